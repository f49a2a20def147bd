// The window's icon and the icon installed for the desktop's launcher are one
// picture: the SVG in desktop/icons, and the PNGs beside it are its renderings.

#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QtTest>
#include <cstdlib>

#include "gui/icons.h"
#include "fresh_home.h"

using namespace quiltmark;

namespace {

// How far one colour channel may differ: rounding in the renderer, never a
// different picture.
constexpr int kTolerance = 8;

int CountDifferentPixels(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    int different = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > kTolerance || std::abs(qGreen(p) - qGreen(q)) > kTolerance ||
                std::abs(qBlue(p) - qBlue(q)) > kTolerance || std::abs(qAlpha(p) - qAlpha(q)) > kTolerance)
                ++different;
        }
    }
    return different;
}

}  // namespace

class TestProgramIcon : public QObject {
    Q_OBJECT

private slots:
    void installedPicturesAreTheWindowIcon_data();
    void installedPicturesAreTheWindowIcon();
    void windowIconHasTheSmallSizes();
};

void TestProgramIcon::installedPicturesAreTheWindowIcon_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("48") << 48;
    QTest::newRow("128") << 128;
}

void TestProgramIcon::installedPicturesAreTheWindowIcon() {
    QFETCH(int, size);
    const QString name = QStringLiteral("quiltmark-%1.png").arg(size);
    const QImage installed(QStringLiteral(QUILTMARK_DESKTOP_FILES "/icons/") + name);
    QVERIFY2(!installed.isNull(), qPrintable(name + QStringLiteral(" is missing")));
    QCOMPARE(installed.size(), QSize(size, size));

    const QImage window = MakeIcon(IconKind::Program).pixmap(size, size).toImage();
    QCOMPARE(window.size(), QSize(size, size));
    const int different = CountDifferentPixels(window, installed);
    if (different != 0) {
        // After a change to the SVG the PNGs are drawn anew: this one.
        const QString fresh = QDir(QCoreApplication::applicationDirPath()).filePath(name);
        window.convertToFormat(QImage::Format_ARGB32).save(fresh);
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ from desktop/icons/%2; the SVG's rendering is in %3")
                             .arg(different)
                             .arg(name, fresh)));
    }
}

void TestProgramIcon::windowIconHasTheSmallSizes() {
    // Title bars and task bars ask for 16 to 32 pixels: drawn for each, not
    // scaled down from a large picture, and never empty.
    const QIcon icon = MakeIcon(IconKind::Program);
    for (int size : {16, 24, 32}) {
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        // The middle of the first brick (14, 9 of the SVG's 48) is brick red.
        const QRgb brick = image.pixel(14 * size / 48, 9 * size / 48);
        QVERIFY2(qRed(brick) > 150 && qGreen(brick) < 110 && qAlpha(brick) == 255,
                 qPrintable(QStringLiteral("size %1: %2").arg(size).arg(brick, 8, 16)));
    }
}

QUILTMARK_TEST_MAIN(TestProgramIcon)
#include "test_program_icon.moc"
