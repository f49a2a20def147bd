// "Import drawing…" and "Export drawing…" on the figure tab: a DXF drawing
// read in the helper program into the figure as one step to undo, a bad one
// leaving the figure as it was, the dialog's options, and the way back.

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/figure/dxf_import_dialog.h"
#include "app/figure/free_figure_tab.h"
#include "app/window/main_window.h"
#include "app/figure/figure_size_dialog.h"
#include "app/window/string_grid.h"
#include "app/window/tab_context.h"
#include "figure_controls.h"
#include "figure_steps.h"
#include "fresh_home.h"
#include "scripted_platform.h"
#include "window_fixture.h"
#include "test_files.h"

using namespace quiltmark;
using namespace quiltmark::testing;

namespace {

// QUILTMARK_TEST_DATA must be a string literal, since it is joined to "/dxf/" by adjacent-literal
// concatenation inside QStringLiteral.
QString DrawingFile(const char* name) {
    return QStringLiteral(QUILTMARK_TEST_DATA "/dxf/") + QString::fromLatin1(name);
}

// Same as DrawingFile, under the svg folder of the test data.
QString SvgFile(const char* name) {
    return QStringLiteral(QUILTMARK_TEST_DATA "/svg/") + QString::fromLatin1(name);
}

// Columns 1 to 4 of one grid row; Cell takes the column first, then the row.
QStringList Row(const StringGrid* grid, int row) {
    QStringList cells;
    for (int c = 1; c <= 4; ++c)
        cells << grid->Cell(c, row);
    return cells;
}

// Starts at row 1 because row 0 is the header. A grid with only its header gives an empty list.
QList<QStringList> Rows(const StringGrid* grid) {
    QList<QStringList> rows;
    for (int r = 1; r < grid->RowCount(); ++r)
        rows << Row(grid, r);
    return rows;
}

}  // namespace

class TestDrawingImport : public QObject, private WindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void importsTheHerringboneAsOneStep();
    void importsAnSvgDrawingAsOneStep();
    void aBadDrawingLeavesTheFigure_data();
    void aBadDrawingLeavesTheFigure();
    void dialogOptionsReachTheImport();
    void badDialogValuesAreRefused_data();
    void badDialogValuesAreRefused();
    void exportedDrawingImportsToTheSameRows();
    void exportNeedsAFigure();
    void aFailingHelperLeavesTheFigure();
    void aTileOfDecimalsIsTakenAsGiven();
    void anImportStartsANewDocumentNamedAfterTheDrawing();
    void anImportFillsALargerWindow();

private:
    void NewFigure(const QString& width, const QString& height);
    // Imports `path` with the dialog's fields set to the texts given.
    void Import(const QString& path, const QString& chord = {}, const QString& width = {},
                const QString& height = {});
    // findChild looks the action up by objectName and returns nullptr if no such action exists,
    // which trigger() would then dereference.
    QAction* Action(const char* name) { return form_->findChild<QAction*>(QString::fromLatin1(name)); }

    // Set anew in init for each test; folder_ is a fresh temporary directory whose files go when
    // it is reset in cleanup.
    FreeFigureTab* tab_ = nullptr;
    StringGrid* grid_ = nullptr;
    std::unique_ptr<QTemporaryDir> folder_;
};

void TestDrawingImport::init() {
    OpenWindow();
    tab_ = form_->FigureTab;
    grid_ = FigureControls(tab_).grid;
    folder_ = std::make_unique<QTemporaryDir>();
    // Imports run through a helper program. Without one configured, every import test would fail
    // for that reason alone, so init stops early with a clear message.
    QVERIFY2(!tab_->PictureReading().decoderProgram.isEmpty(), "the helper lies beside the tests");
}

void TestDrawingImport::cleanup() {
    CloseWindow();
    folder_.reset();
}

void TestDrawingImport::NewFigure(const QString& width, const QString& height) {
    AnswerFigureSize(*platform_, width, height);
    QTest::mouseClick(FigureControls(tab_).newButton, Qt::LeftButton);
}

// Queues the answers in the order the action asks for them: first the file dialog gets `path`,
// then the DxfImportDialog run fills the three fields. An empty text leaves an option unset.
void TestDrawingImport::Import(const QString& path, const QString& chord, const QString& width,
                               const QString& height) {
    platform_->fileNames.push_back(path);
    // Captured by copy so the stored run does not refer to the caller's arguments.
    platform_->modalRuns.push_back([=](QDialog& dialog) {
        auto& import = static_cast<DxfImportDialog&>(dialog);
        import.ChordEdit->setText(chord);
        import.TileWidthEdit->setText(width);
        import.TileHeightEdit->setText(height);
        // Accepted is what the import sees as the dialog's result, so it goes ahead with the
        // fields as set.
        return int(QDialog::Accepted);
    });
    Action("ImportDrawingAction")->trigger();
}

// The figure is given a row, INCH units and a name beforehand, so that one Undo can be checked to
// bring back every one of these together.
void TestDrawingImport::importsTheHerringboneAsOneStep() {
    NewFigure(QStringLiteral("100"), QStringLiteral("50"));
    grid_->SetCell(1, 1, QStringLiteral("1"));
    grid_->SetCell(2, 1, QStringLiteral("2"));
    grid_->SetCell(3, 1, QStringLiteral("30"));
    grid_->SetCell(4, 1, QStringLiteral("40"));
    FigureControls(tab_).unitsBox->setCurrentText(QStringLiteral("INCH"));
    FigureControls(tab_).nameEdit->setText(QStringLiteral("parquet"));
    const QList<QStringList> before = Rows(grid_);

    Import(DrawingFile("herringbone.dxf"));
    // The filter is pairs of description and patterns separated by "|", with several patterns in
    // one entry joined by ";".
    QCOMPARE(platform_->fileDialogs.back().request.filter,
             QStringLiteral("Drawing (DXF, SVG)|*.dxf;*.svg|DXF drawing|*.dxf|SVG drawing|*.svg"));
    QVERIFY(platform_->fileDialogs.back().request.fileMustExist);
    QCOMPARE(platform_->modals.back().objectName, QStringLiteral("DxfImportDialog"));
    QCOMPARE(tab_->Figure().tileWidth, 200);
    QCOMPARE(tab_->Figure().tileHeight, 200);
    QCOMPARE(FigureControls(tab_).unitsBox->currentText(), QStringLiteral("MM"));
    QCOMPARE(FigureControls(tab_).nameEdit->text(), QStringLiteral("herringbone"));
    // RowCount counts the header row, hence 1 + 40.
    QCOMPARE(grid_->RowCount(), 1 + 40);  // the header row and 40 data rows
    QCOMPARE(Row(grid_, 1), QStringList({"0.000", "0.000", "50.000", "0.000"}));
    QCOMPARE(Row(grid_, 40), QStringList({"150.000", "200.000", "200.000", "200.000"}));
    // A successful import still shows a Warning box that reports how the tile was found.
    QCOMPARE(platform_->boxes.back().kind, BoxKind::Warning);
    QCOMPARE(platform_->boxes.back().caption, QStringLiteral("Import drawing"));
    QVERIFY2(platform_->boxes.back().text.contains(
                 QStringLiteral("The tile is the rectangle on layer TILE: 200 by 200 MM")),
             qPrintable(platform_->boxes.back().text));
    QVERIFY(FigureControls(tab_).canvas->isEnabled());

    // One step back: the figure as it was, and forward again.
    tab_->Undo();
    QCOMPARE(tab_->Figure().tileWidth, 100);
    QCOMPARE(tab_->Figure().tileHeight, 50);
    QCOMPARE(FigureControls(tab_).unitsBox->currentText(), QStringLiteral("INCH"));
    QCOMPARE(FigureControls(tab_).nameEdit->text(), QStringLiteral("parquet"));
    QCOMPARE(Rows(grid_), before);
    tab_->Redo();
    QCOMPARE(tab_->Figure().tileWidth, 200);
    QCOMPARE(grid_->RowCount(), 1 + 40);  // the header row and 40 data rows
}

// Two imports in a row are two undo steps. The first Undo goes back to the first import's 100-wide
// tile, the second to the 30 from NewFigure.
void TestDrawingImport::importsAnSvgDrawingAsOneStep() {
    NewFigure(QStringLiteral("30"), QStringLiteral("20"));
    const QList<QStringList> before = Rows(grid_);
    Import(SvgFile("inkscape.svg"));
    QCOMPARE(tab_->Figure().tileWidth, 100);
    QCOMPARE(tab_->Figure().tileHeight, 50);
    QCOMPARE(FigureControls(tab_).unitsBox->currentText(), QStringLiteral("MM"));
    QCOMPARE(grid_->RowCount(), 1 + 3);
    QCOMPARE(Row(grid_, 1), QStringList({"0.000", "0.000", "100.000", "0.000"}));
    QCOMPARE(platform_->boxes.back().caption, QStringLiteral("Import drawing"));
    QVERIFY2(platform_->boxes.back().text.contains(QStringLiteral("1 <text> element left out")),
             qPrintable(platform_->boxes.back().text));
    // The options reach an SVG too: a given size starts at the viewBox's corner.
    Import(SvgFile("paths.svg"), QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("40"));
    QCOMPARE(tab_->Figure().tileWidth, 50);
    QCOMPARE(tab_->Figure().tileHeight, 40);
    QVERIFY2(platform_->boxes.back().text.contains(QStringLiteral("each at most 1 MM")),
             qPrintable(platform_->boxes.back().text));
    tab_->Undo();
    QCOMPARE(tab_->Figure().tileWidth, 100);
    tab_->Undo();
    QCOMPARE(tab_->Figure().tileWidth, 30);
    QCOMPARE(Rows(grid_), before);
}

// Each message is checked as a substring of the box text. The missing file is only known to be
// named in it, and the PNG case only down to its line number.
void TestDrawingImport::aBadDrawingLeavesTheFigure_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("truncated") << DrawingFile("truncated.dxf")
                               << "truncated.dxf: line 2348: the file ends without its end marker";
    QTest::newRow("binary") << DrawingFile("binary.dxf") << "binary.dxf: line 1: a binary DXF";
    QTest::newRow("no DXF") << DrawingFile("herringbone.txt") << "herringbone.txt: line 1: a group code";
    QTest::newRow("missing") << DrawingFile("missing.dxf") << "missing.dxf";
    QTest::newRow("damaged SVG") << SvgFile("damaged.svg")
                                 << "damaged.svg: line 6: the file is no readable SVG drawing";
    QTest::newRow("PNG named .svg") << SvgFile("picture.svg") << "picture.svg: line 1: ";
}

// The boxes are cleared after NewFigure so that only the import's box is counted; exactly one
// Error box, with tile and rows unchanged.
void TestDrawingImport::aBadDrawingLeavesTheFigure() {
    QFETCH(QString, file);
    QFETCH(QString, message);
    NewFigure(QStringLiteral("100"), QStringLiteral("50"));
    grid_->SetCell(1, 1, QStringLiteral("1"));
    const QList<QStringList> before = Rows(grid_);
    platform_->boxes.clear();
    Import(file);
    QCOMPARE(platform_->boxes.size(), std::size_t{1});
    QCOMPARE(platform_->boxes[0].kind, BoxKind::Error);
    QCOMPARE(platform_->boxes[0].caption, QStringLiteral("Error"));
    QVERIFY2(platform_->boxes[0].text.contains(message), qPrintable(platform_->boxes[0].text));
    QCOMPARE(tab_->Figure().tileWidth, 100);
    QCOMPARE(Rows(grid_), before);
}

// No NewFigure is needed first, as import is enabled without a figure. Chord 2 on grid_circles
// gives 1 + 8 + 8 * 7 = 65 grid rows, the header included.
void TestDrawingImport::dialogOptionsReachTheImport() {
    Import(DrawingFile("grid_circles.dxf"), QStringLiteral("2"));
    QCOMPARE(grid_->RowCount(), 1 + 8 + 8 * 7);
    QVERIFY(platform_->boxes.back().text.contains(QStringLiteral("each at most 2 MM")));
    // A comma works as the decimal point, as in every field.
    Import(DrawingFile("grid_circles.dxf"), QStringLiteral("0,5"));
    QVERIFY(platform_->boxes.back().text.contains(QStringLiteral("each at most 0.5 MM")));
    // no_tile.dxf has its tile size only from the dialog: 100 by 50 here.
    Import(DrawingFile("no_tile.dxf"), QString(), QStringLiteral("100"), QStringLiteral("50"));
    QCOMPARE(tab_->Figure().tileWidth, 100);
    QCOMPARE(tab_->Figure().tileHeight, 50);
    QCOMPARE(Row(grid_, 1), QStringList({"0.000", "0.000", "75.000", "50.000"}));
    // Without units of its own a drawing takes the figure's.
    FigureControls(tab_).unitsBox->setCurrentText(QStringLiteral("INCH"));
    Import(DrawingFile("polylines.dxf"));
    QCOMPARE(FigureControls(tab_).unitsBox->currentText(), QStringLiteral("INCH"));
    QCOMPARE(grid_->RowCount(), 1 + 22);
}

// Each row gives one or more values the dialog must refuse: a zero or non-numeric chord, a width
// without a height, more than three decimals, a zero height.
void TestDrawingImport::badDialogValuesAreRefused_data() {
    QTest::addColumn<QString>("chord");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::newRow("chord 0") << "0" << "" << "";
    QTest::newRow("chord letters") << "abc" << "" << "";
    QTest::newRow("width only") << "" << "100" << "";
    QTest::newRow("four decimals") << "" << "12.5001" << "10";
    QTest::newRow("height 0") << "" << "100" << "0";
}

// A refused value gives exactly one "Wrong value input" error box, and the 30-wide tile from
// NewFigure stays.
void TestDrawingImport::badDialogValuesAreRefused() {
    QFETCH(QString, chord);
    QFETCH(QString, width);
    QFETCH(QString, height);
    NewFigure(QStringLiteral("30"), QStringLiteral("20"));
    platform_->boxes.clear();
    Import(DrawingFile("no_tile.dxf"), chord, width, height);
    QCOMPARE(platform_->boxes.size(), std::size_t{1});
    QCOMPARE(platform_->boxes[0].text, QStringLiteral("Wrong value input"));
    QCOMPARE(platform_->boxes[0].caption, QStringLiteral("Error"));
    QCOMPARE(tab_->Figure().tileWidth, 30);
}

// Exports under a name without an extension. The file is then looked for as parquet.dxf, which
// relies on the "dxf" default extension checked next.
void TestDrawingImport::exportedDrawingImportsToTheSameRows() {
    Import(DrawingFile("herringbone.dxf"));
    const QList<QStringList> imported = Rows(grid_);
    const QString out = folder_->filePath(QStringLiteral("parquet"));
    platform_->fileNames.push_back(out);
    Action("ExportDrawingAction")->trigger();
    QCOMPARE(platform_->fileDialogs.back().request.defaultExtension, QStringLiteral("dxf"));
    const QByteArray bytes = Contents(out + QStringLiteral(".dxf"));
    // On failure, the first 200 bytes of the file are printed.
    QVERIFY2(bytes.contains("\nLWPOLYLINE\n"), bytes.left(200).constData());
    QVERIFY(bytes.contains("$INSUNITS\n 70\n4\n"));

    // Importing the export into a different figure must give the same tile width and the same rows
    // as the first import.
    NewFigure(QStringLiteral("10"), QStringLiteral("10"));
    Import(out + QStringLiteral(".dxf"));
    QCOMPARE(tab_->Figure().tileWidth, 200);
    QCOMPARE(Rows(grid_), imported);
}

// Import is enabled on a fresh window, and export only once a figure exists.
void TestDrawingImport::exportNeedsAFigure() {
    QVERIFY(Action("ImportDrawingAction")->isEnabled());
    QVERIFY(!Action("ExportDrawingAction")->isEnabled());
    NewFigure(QStringLiteral("30"), QStringLiteral("20"));
    QVERIFY(Action("ExportDrawingAction")->isEnabled());
}

// The helper is replaced by a shell script that kills itself with SIGSEGV, made executable for the
// owner only. PictureReading is copied, changed and set back, so the other limits stay as they
// were.
void TestDrawingImport::aFailingHelperLeavesTheFigure() {
    NewFigure(QStringLiteral("30"), QStringLiteral("20"));
    const QString helper = folder_->filePath(QStringLiteral("helper.sh"));
    Put(helper, "#!/bin/sh\nkill -SEGV $$\n");
    QFile::setPermissions(helper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    PictureLimits limits = tab_->PictureReading();
    limits.decoderProgram = helper;
    tab_->SetPictureReading(limits);
    platform_->boxes.clear();
    Import(DrawingFile("herringbone.dxf"));
    QCOMPARE(platform_->boxes.size(), std::size_t{1});
    QVERIFY2(platform_->boxes[0].text.contains(QStringLiteral("the drawing made its reader fail")),
             qPrintable(platform_->boxes[0].text));
    // After the crash the box says the reader failed, and the figure keeps its 30-wide tile.
    QCOMPARE(tab_->Figure().tileWidth, 30);
}

// A comma or a point as decimal mark both work: "989,95" is taken as 989.95. QCOMPARE compares the
// doubles fuzzily, and the report shows both numbers with a point.
void TestDrawingImport::aTileOfDecimalsIsTakenAsGiven() {
    Import(DrawingFile("no_tile.dxf"), QString(), QStringLiteral("141.42"), QStringLiteral("989,95"));
    QCOMPARE(tab_->Figure().tileWidth, 141.42);
    QCOMPARE(tab_->Figure().tileHeight, 989.95);
    QVERIFY2(platform_->boxes.back().text.contains(QStringLiteral("The tile is 141.42 by 989.95 MM as given")),
             qPrintable(platform_->boxes.back().text));
}

// Saving a pattern first gives the window a file name, shown in its title with the [*] modified
// placeholder. The import must then drop that name and start an unnamed document.
void TestDrawingImport::anImportStartsANewDocumentNamedAfterTheDrawing() {
    NewFigure(QStringLiteral("100"), QStringLiteral("50"));
    grid_->SetCell(1, 1, QStringLiteral("1"));
    grid_->SetCell(2, 1, QStringLiteral("2"));
    grid_->SetCell(3, 1, QStringLiteral("30"));
    grid_->SetCell(4, 1, QStringLiteral("40"));
    FigureControls(tab_).nameEdit->setText(QStringLiteral("parquet"));
    const QString parquet = folder_->filePath(QStringLiteral("parquet.pat"));
    platform_->fileNames.push_back(parquet);
    FigureControls(tab_).createHatchButton->click();
    QVERIFY(QFileInfo::exists(parquet));
    QCOMPARE(form_->windowTitle(), QStringLiteral("parquet.pat[*] - Quiltmark"));

    Import(DrawingFile("herringbone.dxf"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Quiltmark"));
    QCOMPARE(FigureControls(tab_).nameEdit->text(), QStringLiteral("herringbone"));
    // Create Hatch proposes the drawing's pattern its own file beside the last.
    platform_->fileNames.push_back(QString());
    FigureControls(tab_).createHatchButton->click();
    QCOMPARE(platform_->fileDialogs.back().request.fileName, folder_->filePath(QStringLiteral("herringbone.pat")));
}

// The first import at the start size keeps the start view. After the resize, processEvents lets
// the canvas take its new size before the second import fits the tile to it.
void TestDrawingImport::anImportFillsALargerWindow() {
    // At the start size the start view stays: the whole tile at scale 1.
    Import(DrawingFile("herringbone.dxf"));
    QVERIFY(tab_->Tool().Viewport().AtStart());
    // A larger window has a larger canvas: the new tile is fitted to it.
    form_->resize(kWindowStartWidth + 400, kWindowStartHeight + 300);
    QCoreApplication::processEvents();
    Import(DrawingFile("grid_circles.dxf"));
    const CanvasView& view = tab_->Tool().Viewport();
    QVERIFY(!view.AtStart());
    // The tile's corners (0, 0) and (200, 100) must map inside the canvas and span more than 7/10
    // of its width. With integer arithmetic, a canvas 800 wide needs a span above 560.
    const IntPixel low = view.WorldToPixel(0, 0), high = view.WorldToPixel(200, 100);
    const int canvasWidth = FigureControls(tab_).canvas->width();
    QVERIFY2(low.x >= 0 && high.x <= canvasWidth && high.x - low.x > canvasWidth * 7 / 10,
             qPrintable(QStringLiteral("%1 to %2 of %3").arg(low.x).arg(high.x).arg(canvasWidth)));
}

QUILTMARK_TEST_MAIN(TestDrawingImport)
#include "test_drawing_import.moc"
