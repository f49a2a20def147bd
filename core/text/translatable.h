#pragma once

// Marks a text that the window shows in the user's language. The core has no
// Qt: it keeps the text as a plain const char*, the command-line tool prints
// it as it stands, and the window translates it in the context named here
// (always "Core", see gui/core_texts.h). Qt's lupdate finds the texts by this
// macro's name; the definition is Qt's own, so that a file that sees both
// agrees with it.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
