/*
 * Shows file bytes as text through DisplayText, and gives back the original bytes while the text
 * is unchanged, otherwise UTF-8.
 */
#include "app/window/file_text.h"

#include "core/text/display_text.h"

namespace quiltmark {

QString TextFromFile(const std::string& bytes) {
    return QString::fromStdString(DisplayText(bytes));
}

std::string TextToFile(const QString& text, const std::string& original) {
    if (!original.empty() && text == TextFromFile(original))
        return original;
    return text.toStdString();
}

}  // namespace quiltmark
