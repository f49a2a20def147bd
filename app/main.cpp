// Quiltmark: writes hatch pattern files (.pat) from brick bonds, typed line
// families or a drawn figure.

#include <QApplication>

#include "app/cursors.h"
#include "app/main_form.h"
#include "app/qt_platform.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quiltmark"));
    // The launcher entry (quiltmark.desktop): lets the desktop match the window
    // to its launcher, icon included.
    QApplication::setDesktopFileName(QStringLiteral("quiltmark"));
    quiltmark::RegisterCursors();

    quiltmark::QtPlatform platform;
    quiltmark::TMainForm mainForm(platform);
    QObject::connect(&mainForm, &quiltmark::TMainForm::closed, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    mainForm.show();
    return application.exec();
}
