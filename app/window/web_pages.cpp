#include "app/window/web_pages.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "app/window/language.h"
#include "app/window/page_window.h"
#include "app/window/platform.h"

// The resources live in a static library: they must be registered by hand.
static void RegisterShippedPages() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(quiltmark);
        return true;
    }();
    (void)registered;
}

namespace quiltmark {

namespace {
QString& KeyboardRows() {
    static QString rows;
    return rows;
}
}  // namespace

void SetShippedPageKeyboard(const QString& rows) {
    KeyboardRows() = rows;
}

QUrl ShippedPageUrl(const QString& name) {
    RegisterShippedPages();
    // The page in the window's language: the Dutch pages lie in "nl", the
    // English ones (also shown with the source texts) at the top.
    const QString language = LanguageInUse() == QLatin1String(kDutch) ? QStringLiteral("nl/") : QString();
    QFile page(QStringLiteral(":/pages/") + language + name);
    if (!page.open(QIODevice::ReadOnly))
        return {};
    QByteArray content = page.readAll();
    content.replace("<!--keyboard-->", KeyboardRows().toUtf8());
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    folder += QStringLiteral("/quiltmark/pages/") + language;
    if (!QDir().mkpath(folder))
        return {};
    const QString path = QDir(folder).filePath(name);
    QFile existing(path);
    if (!existing.open(QIODevice::ReadOnly) || existing.readAll() != content) {
        existing.close();
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
            return {};
    }
    return QUrl::fromLocalFile(path);
}

void OpenPage(Platform& platform, const QUrl& page, QWidget* owner) {
    if (page.isEmpty() || platform.OpenUrl(page))
        return;
    auto* window = new PageWindow(page, owner);
    window->show();
}

void OpenShippedPage(Platform& platform, const QString& name, QWidget* owner) {
    OpenPage(platform, ShippedPageUrl(name), owner);
}

}  // namespace quiltmark
