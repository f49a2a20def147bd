// Quiltmark: writes hatch pattern files (.pat) from brick bonds, typed line
// families or a drawn figure.

#include <QApplication>
#include <cstdio>
#include <exception>
#include <new>

#include "app/window/journal.h"
#include "app/window/language.h"
#include "app/window/main_window.h"
#include "app/window/qt_platform.h"

namespace {

int Run(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quiltmark"));
    // The launcher entry (quiltmark.desktop): lets the desktop match the window
    // to its launcher, icon included.
    QApplication::setDesktopFileName(QStringLiteral("quiltmark"));
    // Before the window is made: its texts are set as it is made.
    quiltmark::UseStartLanguage();

    quiltmark::QtPlatform platform;
    quiltmark::MainWindow mainWindow(platform);
    QObject::connect(&mainWindow, &quiltmark::MainWindow::closed, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    mainWindow.show();
    // Opens with the work of the last run, and keeps it from now on.
    quiltmark::Journal journal(mainWindow, platform, quiltmark::Journal::DefaultPath());
    journal.Start();
    return application.exec();
}

}  // namespace

// Every command reports its own failures in a box and the program goes on;
// a failure outside any command (memory running out while the window is
// built) ends the program with a message and status 1, never an abort.
int main(int argc, char* argv[]) {
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("quiltmark: out of memory\n", stderr);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "quiltmark: %s\n", failure.what());
    } catch (...) {
        std::fputs("quiltmark: unknown error\n", stderr);
    }
    return 1;
}
