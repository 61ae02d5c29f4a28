// The message box and the name dialog as modal dialogs of the page, with the desktop's texts,
// buttons and keys: Enter confirms, Esc cancels. Each returns a promise that settles when the
// player closes it.

/** @param {string} id */
function element(id) {
  return /** @type {HTMLElement} */ (document.getElementById(id));
}

/**
 * Shows the dialog modally and settles with its return value once it is closed.
 * @param {HTMLDialogElement} dialog
 * @returns {Promise<string>}
 */
function showModal(dialog) {
  return new Promise((resolve) => {
    dialog.returnValue = '';
    dialog.addEventListener('close', () => resolve(dialog.returnValue), { once: true });
    dialog.showModal();
  });
}

/** A box with a caption, a text shown as it is (tabs and line breaks kept) and OK. */
export async function showMessage(/** @type {string} */ caption, /** @type {string} */ text) {
  const dialog = /** @type {HTMLDialogElement} */ (element('messageBox'));
  element('messageCaption').textContent = caption;
  element('messageText').textContent = text;
  await showModal(dialog);
}

/**
 * The name dialog: the prompt, the edit box holding text, OK and ｷｬﾝｾﾙ.
 * @param {string} title
 * @param {string} caption
 * @param {string} text
 * @returns {Promise<string | null>} the confirmed text, or null for a cancel
 */
export async function enterName(title, caption, text) {
  const dialog = /** @type {HTMLDialogElement} */ (element('inputBox'));
  const input = /** @type {HTMLInputElement} */ (element('inputText'));
  element('inputTitle').textContent = title || 'Vostral';
  element('inputCaption').textContent = caption;
  input.value = text;
  const closed = showModal(dialog);
  input.focus();
  input.select();
  const result = await closed;
  return result === 'ok' ? input.value : null;
}

/** Whether one of the page's dialogs is open. */
export function dialogOpen() {
  return document.querySelector('dialog[open]') !== null;
}
