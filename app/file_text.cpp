/*
 * Converts file bytes into a QString for the window by passing them through DisplayText and
 * reading the result as UTF-8.
 */
#include "app/file_text.h"

#include "core/text/display_text.h"

namespace quiltmark {

QString TextFromFile(const std::string& bytes) {
    return QString::fromStdString(DisplayText(bytes));
}

}  // namespace quiltmark
