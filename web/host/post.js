// Runs a command of the game that may open a dialog: a promise that settles when the game is
// done with it, and no allocation at all when it needs no dialog (the ticks during play).
Module['vostralCall'] = function (command, argument) {
  Module['_vostral_command'](command, argument);
  if (Asyncify.currData) return Asyncify.whenDone();
  return null;
};
