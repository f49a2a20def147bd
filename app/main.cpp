#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quiltmark"));
    window.setFixedSize(652, 552);
    window.show();
    return application.exec();
}
