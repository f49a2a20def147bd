#pragma once

// Web pages shipped with the program. They live in the program's resources
// and are written out to the user's cache folder when opened, so that the
// default browser can show them.

#include <QString>
#include <QUrl>

namespace quiltmark {

// The project's own page, behind the About box's link.
inline constexpr const char* kAboutPage = "about.html";

// How a pattern file is built, behind the free-line tab's help button.
inline constexpr const char* kPatFormatPage = "pat-format.html";

// A file URL of the shipped page `name` (a file of the resource folder
// ":/pages"); empty when the page does not exist or cannot be written out.
QUrl ShippedPageUrl(const QString& name);

}  // namespace quiltmark
