// The picture behind the figure: every format the picture dialog offers,
// damaged and hostile files, the decoder's limits, and the picture really
// showing behind the segments.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/figure/figure_canvas.h"
#include "app/figure/free_figure_tab.h"
#include "app/window/main_window.h"
#include "app/figure/figure_size_dialog.h"
#include "app/window/string_grid.h"
#include "fresh_home.h"
#include "gui/background_picture.h"
#include "picture_files.h"
#include "figure_controls.h"
#include "figure_steps.h"
#include "scripted_platform.h"
#include "window_fixture.h"
#include "test_files.h"

using namespace quiltmark;
using namespace quiltmark::testing;

// Registers the function type with Qt's meta-types so the data tables can hold a builder. Each
// row's file bytes are then made only when that row runs.
Q_DECLARE_METATYPE(std::function<QByteArray()>)

class TestBackgroundPicture : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsEveryFormat_data();
    void showsEveryFormat();
    void refusesWhatItCannotShow_data();
    void refusesWhatItCannotShow();
    void aFailedLoadKeepsTheClearCommandAsItWas();
    void decoderLimits_data();
    void decoderLimits();
    void pictureShowsBehindTheSegments();
    void clearingMakesTheCanvasOpaqueWhiteAgain();
    void newFigureRemovesThePicture();
    void dialogOffersEveryFormatAndStartsWithAllPictures();

private:
    void NewFigure(int width, int height);
    QString Write(const QString& name, const QByteArray& bytes);
    void Load(const QString& path);

    // The window's figure tab, set anew in each init and not owned here.
    FreeFigureTab* tab_ = nullptr;
    // A fresh temporary folder for each test's files. cleanup removes it after the window closes.
    std::unique_ptr<QTemporaryDir> folder_;
};

// QtTest runs this before every test function and every data row. It opens the window, checks that
// a decoder program was found, and starts a 300 by 300 figure, so each case begins blank at a
// known size.
void TestBackgroundPicture::init() {
    OpenWindow();
    tab_ = form_->FigureTab;
    folder_ = std::make_unique<QTemporaryDir>();
    // With an empty decoder path, loads fail with the missing-decoder message, as the last row of
    // decoderLimits shows.
    QVERIFY2(!tab_->PictureReading().decoderProgram.isEmpty(), "the decoder lies beside the tests");
    NewFigure(300, 300);
}

void TestBackgroundPicture::cleanup() {
    CloseWindow();
    folder_.reset();
}

// The answer must be queued before NewFigure, because NewFigure runs the size dialog through the
// platform's ExecModal, which takes the front of modalRuns. With an empty queue the dialog would
// be rejected.
void TestBackgroundPicture::NewFigure(int width, int height) {
    AnswerFigureSize(*platform_, width, height);
    tab_->NewFigure();
}

QString TestBackgroundPicture::Write(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(folder_->path()).filePath(name);
    Put(path, bytes);
    return path;
}

// The path becomes the next file dialog answer, and triggering the action then opens it. Any error
// lands in platform_->boxes instead of a real box.
void TestBackgroundPicture::Load(const QString& path) {
    platform_->fileNames.push_back(path);
    form_->OpenPictureAction->trigger();
}

void TestBackgroundPicture::showsEveryFormat_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::function<QByteArray()>>("bytes");
    // One name below is in capitals, so loading it shows that the extension is matched in any
    // case.
    QTest::newRow("JPEG .jpg") << "cross.jpg" << std::function([] { return RasterPicture("JPG"); });
    QTest::newRow("JPEG .jpeg") << "cross.JPEG" << std::function([] { return RasterPicture("JPG"); });
    QTest::newRow("bitmap") << "cross.bmp" << std::function([] { return RasterPicture("BMP"); });
    // At 64 by 32, the icon keeps the two-to-one shape of the other pictures.
    QTest::newRow("icon") << "cross.ico"
                          << std::function([] { return RasterPicture("ICO", QSize(64, 32)); });
    QTest::newRow("PNG") << "cross.png" << std::function([] { return RasterPicture("PNG"); });
    QTest::newRow("Windows metafile") << "cross.wmf" << std::function(WindowsMetafile);
    QTest::newRow("enhanced metafile") << "cross.emf" << std::function(EnhancedMetafile);
    QTest::newRow("SVG") << "cross.svg" << std::function(SvgDrawing);
}

void TestBackgroundPicture::showsEveryFormat() {
    QFETCH(QString, name);
    QFETCH(std::function<QByteArray()>, bytes);
    // Calls the row's builder, so the file is made now and only for this row.
    Load(Write(name, bytes()));
    // On failure, the first box's text is printed as the reason.
    QVERIFY2(platform_->boxes.empty(),
             qPrintable(platform_->boxes.empty() ? QString() : platform_->boxes[0].text));
    QVERIFY(tab_->HasBackgroundPicture());
    // Two to one, fitted to the 302 pixel wide panel.
    const QSize shown = FigureControls(tab_).pictureLabel->pixmap().size();
    // A two-to-one picture fitted 302 wide is 151 high. The one pixel of slack allows for
    // rounding.
    QCOMPARE(shown.width(), 302);
    QVERIFY(qAbs(shown.height() - 151) <= 1);
    QVERIFY(FigureControls(tab_).canvas->PictureBehind());
    QVERIFY(form_->ClearPictureAction->isEnabled());
    // The cross: dark in the middle, light near the middle of the top edge.
    const QImage picture = FigureControls(tab_).pictureLabel->pixmap().toImage();
    // In the 302 by 151 picture both diagonals pass the centre (151, 75), so it is dark. On row 3
    // the diagonals lie near x 6 and x 296, far from x 151, so that point is light.
    QVERIFY(qGray(picture.pixel(shown.width() / 2, shown.height() / 2)) < 100);
    QVERIFY(qGray(picture.pixel(shown.width() / 2, 3)) > 150);
}

void TestBackgroundPicture::refusesWhatItCannotShow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");  // the start of the message
    // The rows cover an extension that is refused outright, content that does not fit its
    // extension, files cut short, and headers that claim a huge size.
    QTest::newRow("pcx") << "old.pcx" << QByteArray("x") << "Unknown picture file extension (.pcx)";
    QTest::newRow("ani") << "busy.ani" << QByteArray("x") << "Unknown picture file extension (.ani)";
    QTest::newRow("text as jpg") << "text.jpg" << QByteArray("no picture") << "The picture could not be read";
    QTest::newRow("text as png") << "text.png" << QByteArray("no picture") << "The picture could not be read";
    QTest::newRow("text as bmp") << "text.bmp" << QByteArray("no picture") << "The picture could not be read";
    QTest::newRow("text as ico") << "text.ico" << QByteArray("no picture") << "The picture could not be read";
    QTest::newRow("text as wmf") << "text.wmf" << QByteArray("no picture at all, only text")
                                 << "The file is not a valid Windows metafile";
    QTest::newRow("text as emf") << "text.emf" << QByteArray(200, 'x')
                                 << "The file is not a valid enhanced metafile";
    QTest::newRow("text as svg") << "text.svg" << QByteArray("no picture")
                                 << "The drawing could not be read";
    QTest::newRow("truncated jpg") << "cut.jpg" << RasterPicture("JPG").left(200) << "The picture could not be read";
    QTest::newRow("truncated png") << "cut.png" << RasterPicture("PNG").left(60) << "The picture could not be read";
    QTest::newRow("truncated bmp") << "cut.bmp" << RasterPicture("BMP").left(40) << "The picture could not be read";
    QTest::newRow("truncated ico") << "cut.ico" << RasterPicture("ICO", QSize(64, 32)).left(30)
                                   << "The picture could not be read";
    QTest::newRow("truncated wmf") << "cut.wmf" << WindowsMetafile().left(60)
                                   << "The file is not a valid Windows metafile";
    // Cut at 100 bytes, the enhanced metafile keeps its whole 88-byte header and 12 bytes of
    // records. Its expected message differs from that of the 200 bytes of text above.
    QTest::newRow("truncated emf") << "cut.emf" << EnhancedMetafile().left(100)
                                   << "The enhanced metafile is damaged";
    QTest::newRow("truncated svg") << "cut.svg" << SvgDrawing().left(100) << "The drawing could not be read";
    // The expected message quotes the size written into the altered header.
    QTest::newRow("huge png") << "huge.png" << HugePngHeader() << "The picture is 100000 by 100000 pixels";
    QTest::newRow("huge jpg") << "huge.jpg" << HugeJpegHeader() << "The picture is 65000 by 65000 pixels";
}

void TestBackgroundPicture::refusesWhatItCannotShow() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    Load(Write(name, bytes));
    // Each refusal must give exactly one standard error box, and must leave no picture, no picture
    // behind the canvas and the clear command disabled.
    QCOMPARE(platform_->boxes.size(), std::size_t{1});
    QCOMPARE(platform_->boxes[0].kind, BoxKind::StandardError);
    QVERIFY2(platform_->boxes[0].text.startsWith(message), qPrintable(platform_->boxes[0].text));
    QVERIFY(!tab_->HasBackgroundPicture());
    QVERIFY(!FigureControls(tab_).canvas->PictureBehind());
    QVERIFY(!form_->ClearPictureAction->isEnabled());
}

void TestBackgroundPicture::aFailedLoadKeepsTheClearCommandAsItWas() {
    Load(Write(QStringLiteral("good.png"), RasterPicture("PNG")));
    QVERIFY(form_->ClearPictureAction->isEnabled());
    // The .pcx file fails on its extension alone, after a good picture is already shown.
    Load(Write(QStringLiteral("bad.pcx"), QByteArray("x")));
    QCOMPARE(platform_->boxes.size(), std::size_t{1});
    // The picture shown stays, and so does the command that clears it.
    QVERIFY(form_->ClearPictureAction->isEnabled());
    QVERIFY(FigureControls(tab_).canvas->PictureBehind());
    QVERIFY(tab_->HasBackgroundPicture());
}

void TestBackgroundPicture::decoderLimits_data() {
    QTest::addColumn<QString>("decoder");  // a stand-in decoder, as a shell script
    QTest::addColumn<QString>("message");
    // Each row becomes the text of a shell script that runs as the decoder. This script sleeps 30
    // seconds against the 500 millisecond limit set below.
    QTest::newRow("takes too long") << "exec sleep 30" << "The picture could not be read: reading it took longer than";
    // The memory limit reaches the decoder as its address space limit.
    QTest::newRow("runs within the memory limit") << "echo \"$(ulimit -v) KiB\" >&2; exit 1"
                                                  << "204800 KiB";
    // The script kills its own shell with SIGSEGV, so the decoder ends by a signal.
    QTest::newRow("crashes") << "kill -SEGV $$" << "The picture could not be read: it made the picture decoder fail";
    // Two lines go to the error stream, and the message must start with the second one.
    QTest::newRow("says why") << "echo 'Qt warns here' >&2; echo 'The reason.' >&2; exit 1" << "The reason.";
    // The script exits normally, but its output is not a picture.
    QTest::newRow("gives no picture") << "echo not a png" << "The picture decoder gave no picture.";
    // An empty script text leaves decoderProgram cleared, so no program is named at all.
    QTest::newRow("missing") << "" << "The picture decoder (quiltmark-picture-decoder) is missing";
}

void TestBackgroundPicture::decoderLimits() {
    QFETCH(QString, decoder);
    QFETCH(QString, message);
    // Starting from the tab's current limits means that fields not set here keep their values.
    PictureLimits limits = tab_->PictureReading();
    limits.timeoutMs = 500;
    // 200 << 20 is 209715200 bytes, which is 204800 KiB, the value the memory row expects ulimit
    // -v to print.
    limits.memoryBytes = 200LL << 20;
    limits.decoderProgram.clear();
    if (!decoder.isEmpty()) {
        // The "#!/bin/sh" line makes the text run as a shell script, and the next line gives the
        // owner permission to run it.
        limits.decoderProgram = Write(QStringLiteral("decoder.sh"),
                                      "#!/bin/sh\n" + decoder.toUtf8() + "\n");
        QFile::setPermissions(limits.decoderProgram, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    tab_->SetPictureReading(limits);
    // An enhanced metafile, whose load goes through the decoder, so each row's script decides how
    // the load fails.
    Load(Write(QStringLiteral("drawing.emf"), EnhancedMetafile()));
    QCOMPARE(platform_->boxes.size(), std::size_t{1});
    QVERIFY2(platform_->boxes[0].text.startsWith(message), qPrintable(platform_->boxes[0].text));
    QVERIFY(!tab_->HasBackgroundPicture());
    QVERIFY(!FigureControls(tab_).canvas->PictureBehind());
    // The figure survives: the program goes on drawing.
    emit FigureControls(tab_).canvas->mouseMoved(10, 10);
    QCOMPARE(FigureControls(tab_).positionReadout->text(), QStringLiteral("X:10.000, Y:290.000"));
}

void TestBackgroundPicture::pictureShowsBehindTheSegments() {
    QImage blue(100, 100, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 255));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    blue.save(&buffer, "PNG");
    Load(Write(QStringLiteral("blue.png"), png));
    // Two clicks make one segment, from (100, 200) to (200, 200) on the canvas.
    emit FigureControls(tab_).canvas->clicked(100, 200);
    emit FigureControls(tab_).canvas->clicked(200, 200);
    const QImage panel = FigureControls(tab_).drawingPanel->grab().toImage();
    // The canvas starts 1 pixel inside the panel.
    QCOMPARE(panel.pixel(1 + 50, 1 + 50), qRgb(0, 0, 255));   // blank canvas: the picture
    QCOMPARE(panel.pixel(1 + 150, 1 + 201), qRgb(0, 0, 0));   // the segment
    // A segment from the tile's corner (0, 0) leaves the picture as it is.
    emit FigureControls(tab_).canvas->clicked(0, 300);
    emit FigureControls(tab_).canvas->clicked(60, 300);
    QCOMPARE(FigureControls(tab_).grid->Cell(1, 2), QStringLiteral("0.000"));
    QCOMPARE(FigureControls(tab_).grid->Cell(2, 2), QStringLiteral("0.000"));
    const QImage after = FigureControls(tab_).drawingPanel->grab().toImage();
    // The blue picture still shows at blank points away from the new segment, both before it and
    // beyond it.
    QCOMPARE(after.pixel(1 + 50, 1 + 50), qRgb(0, 0, 255));
    QCOMPARE(after.pixel(1 + 250, 1 + 250), qRgb(0, 0, 255));
    QCOMPARE(after.pixel(1 + 30, 1 + 301), qRgb(0, 0, 0));
}

void TestBackgroundPicture::clearingMakesTheCanvasOpaqueWhiteAgain() {
    Load(Write(QStringLiteral("cross.svg"), SvgDrawing()));
    QVERIFY(tab_->HasBackgroundPicture());
    form_->ClearPictureAction->trigger();
    QVERIFY(!tab_->HasBackgroundPicture());
    QVERIFY(!FigureControls(tab_).canvas->PictureBehind());
    QVERIFY(!form_->ClearPictureAction->isEnabled());
    const QImage panel = FigureControls(tab_).drawingPanel->grab().toImage();
    // With no picture, a blank point of the canvas is plain white again.
    QCOMPARE(panel.pixel(1 + 150, 1 + 75), qRgb(255, 255, 255));
}

void TestBackgroundPicture::newFigureRemovesThePicture() {
    Load(Write(QStringLiteral("cross.wmf"), WindowsMetafile()));
    QVERIFY(tab_->HasBackgroundPicture());
    // A four-to-one figure. Even without a picture the label follows its shape: 302 by 77.
    NewFigure(600, 150);
    QVERIFY(!tab_->HasBackgroundPicture());
    QVERIFY(!FigureControls(tab_).canvas->PictureBehind());
    QVERIFY(!form_->ClearPictureAction->isEnabled());
    QCOMPARE(FigureControls(tab_).pictureLabel->size(), QSize(302, 77));
}

void TestBackgroundPicture::dialogOffersEveryFormatAndStartsWithAllPictures() {
    // With fileNames empty the dialog is cancelled, but its request is still recorded for the
    // checks below.
    form_->OpenPictureAction->trigger();  // cancelled
    QCOMPARE(platform_->fileDialogs.size(), std::size_t{1});
    const FileDialogRequest& request = platform_->fileDialogs[0].request;
    QCOMPARE(request.selectedFilter, QStringLiteral("All pictures"));
    // The filter is a list of label and pattern pairs separated by "|". The first entry also
    // offers .pcx and .ani, which are then refused by extension, while the selected All pictures
    // entry adds .png and .svg.
    QVERIFY(request.filter.startsWith(QStringLiteral("All (*.pcx;*.ani;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|")));
    QVERIFY(request.filter.contains(QStringLiteral("|All pictures|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.png;*.svg|")));
    QVERIFY(request.fileMustExist);
    QVERIFY(platform_->boxes.empty());
}

// Builds main inside a FreshHome, so whatever the window writes lands in a temporary folder.
QUILTMARK_TEST_MAIN(TestBackgroundPicture)
#include "test_background_picture.moc"
