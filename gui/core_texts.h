#pragma once

// The window's side of the texts the core keeps (core/text/translatable.h):
// a core text, or a message the core made from one, in the user's language.

#include <QCoreApplication>
#include <QString>
#include <string>

namespace quiltmark {

// The one context of every core text, as the core marks them.
inline constexpr const char* kCoreTextContext = "Core";

// `text`, a text the core marked with QT_TRANSLATE_NOOP("Core", ...), in the
// language of the window; the text itself when no translation is loaded.
inline QString CoreText(const char* text) {
    return QCoreApplication::translate(kCoreTextContext, text);
}

// A message the core made, in the window's language, line by line. A line
// that is a marked text is translated whole; a line the core filled from a
// marked template (core/text/message_template.h) is filled again from the
// translated template, each value that is itself a marked text (a column's
// name) translated too; a question made of a marked text, a carriage return
// and a file name (as the coordinate list asks) has its first part
// translated. Any other line stays as the core wrote it.
QString CoreMessage(const std::string& message);

}  // namespace quiltmark
