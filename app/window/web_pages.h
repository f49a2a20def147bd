#pragma once

// Web pages shipped with the program. They live in the program's resources
// and are written out to the user's cache folder when opened, so that the
// default browser can show them.

#include <QString>
#include <QUrl>

class QWidget;

namespace quiltmark {

// The project's own page, behind the About box's link.
inline constexpr const char* kAboutPage = "about.html";

// How a pattern file is built, behind the free-line tab's help button.
inline constexpr const char* kPatFormatPage = "pat-format.html";

// How to draw a figure, behind the free-figure tab's help button.
inline constexpr const char* kFigureHelpPage = "figure-help.html";

// A file URL of the shipped page `name` (a file of the resource folder
// ":/pages"); empty when the page does not exist or cannot be written out.
QUrl ShippedPageUrl(const QString& name);

class Platform;

// Opens the shipped page `name` in the default browser; where the desktop
// cannot open it (no browser), the page is shown in a window of the
// program instead.
// The keyboard table rows the shipped pages show where they hold the
// "<!--keyboard-->" mark: made from the window's key commands.
void SetShippedPageKeyboard(const QString& rows);

void OpenShippedPage(Platform& platform, const QString& name, QWidget* owner);

// Opens `page` in the default browser, or in a window of the program.
void OpenPage(Platform& platform, const QUrl& page, QWidget* owner);

}  // namespace quiltmark
