#pragma once

// File texts are bytes. The window shows them as UTF-8 when they are, and
// byte for byte (Latin-1) otherwise, so that nothing is lost on screen.

#include <QString>
#include <string>

namespace quiltmark {

QString TextFromFile(const std::string& bytes);

// The bytes to write for a text shown from `original`: the original bytes
// while the text is as they showed it (a Latin-1 name goes back as it came),
// the text in UTF-8 once it was changed.
std::string TextToFile(const QString& text, const std::string& original);

}  // namespace quiltmark
