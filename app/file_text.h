#pragma once

// File texts are bytes. The window shows them as UTF-8 when they are, and
// byte for byte (Latin-1) otherwise, so that nothing is lost on screen.

#include <QString>
#include <string>

namespace quiltmark {

QString TextFromFile(const std::string& bytes);

}  // namespace quiltmark
