// Marks a text of the game for translation where it is written, without a toolkit: lupdate
// finds every QT_TRANSLATE_NOOP(context, text) in the sources and lists it in the .ts files,
// while the compiler sees the text itself. Qt defines the same macro the same way.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
