// The free-figure tab in the window: a new figure, drawing with real mouse
// and key events on the canvas, the grid's commands, typed lengths, the
// coordinate list, Create Hatch and the help page.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>
#include <memory>

#include "app/window/error_list_dialog.h"
#include "app/figure/figure_canvas.h"
#include "app/figure/free_figure_tab.h"
#include "app/figure/length_entry_dialog.h"
#include "app/window/main_window.h"
#include "app/figure/figure_size_dialog.h"
#include "app/window/page_window.h"
#include "app/window/string_grid.h"
#include "core/figure/draw_tool.h"
#include "fresh_home.h"
#include "figure_controls.h"
#include "figure_steps.h"
#include "scripted_platform.h"
#include "window_fixture.h"
#include "test_files.h"

using namespace quiltmark;
using namespace quiltmark::testing;

namespace {

// Gathers the four coordinate cells of one grid row, X start to Y end, as the grid shows them.
// Column 0 is left out because it holds the row number.
QStringList Row(const StringGrid* grid, int row) {
    QStringList cells;
    for (int c = 1; c <= 4; ++c)
        cells << grid->Cell(c, row);
    return cells;
}

// Colours as QImage::pixel returns them, for comparing canvas pixels in the checks below.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);

}  // namespace

// Each slot below runs in a window that the fixture opens in init and closes in cleanup, so no
// slot sees what another one drew, queued or wrote.
class TestFreeFigureTab : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    // Leaves the temporary folder unmade; Folder() makes it only for the tests that write files.
    void init();
    void cleanup();

    // QtTest runs the slot of the same name once per row added here, each row named by its size
    // text.
    void newFigureSizesTheCanvas_data();
    void newFigureSizesTheCanvas();
    void newFigureTakesUpToThreeDecimals();
    void newFigureRefusesBadSizes_data();
    void newFigureRefusesBadSizes();
    void cancelledNewLeavesTheFigureAsItWas();
    void newIsIgnoredWhileASegmentIsDrawn();

    void drawsASegmentWithTheMouse();
    void snapClosesAFigure();
    void escapeCancelsTheStartedSegment();
    void selectionModeDrawsTheRowRed();
    void selectingARowInTheGridDrawsItRed();
    void thickPenRedrawsWithTheOtherWidth();
    void snapBoxChangesTheCursor();

    void typedLengthEndsTheSegment();
    void typedTextThatIsNoNumberIsRefused();

    void enterDrawsAndClipsTheRow();
    void addAndDeleteRows();
    void clickingARowNumberSelectsAndHighlightsThatRow();

    void savesTheList();
    void overwritingTheListAsksFirst();
    void opensTheList();
    void openingAskFirst();
    void openingWarnsOfASecondPattern();
    void openingStopsAtABadSize();
    void openingAFileThatIsNoListKeepsTheFigure();

    void createHatchWritesTheWorkedExample();
    void errorListFollowsACancelledSave();
    void createHatchWithoutFigureWritesNothing();
    void exactLevelListsTheRowsThatEndAwayFromTheDrawnEnd();

    void helpOpensTheShippedPage();
    void helpShowsThePageInAWindowWithoutBrowser();

private:
    // Creates a new figure through the size dialog.
    void NewFigure(const QString& width, const QString& height);
    // Sends a mouse move with no button held, in canvas pixels; a started segment's band follows
    // it.
    void Move(int x, int y);
    void Click(int x, int y);
    QString Folder();

    FreeFigureTab* tab_ = nullptr;
    StringGrid* grid_ = nullptr;
    FigureCanvasWidget* canvas_ = nullptr;
    std::unique_ptr<QTemporaryDir> folder_;
};

void TestFreeFigureTab::init() {
    OpenWindow();
    tab_ = form_->FigureTab;
    grid_ = FigureControls(tab_).grid;
    canvas_ = FigureControls(tab_).canvas;
}

void TestFreeFigureTab::cleanup() {
    CloseWindow();
    folder_.reset();
}

// The folder is made on first use and is removed by cleanup's reset. Each test that writes
// therefore gets an empty folder of its own.
QString TestFreeFigureTab::Folder() {
    if (!folder_)
        folder_ = std::make_unique<QTemporaryDir>();
    return folder_->path();
}

// The size answer has to be queued before the click, because the click opens the size dialog at
// once and that dialog takes the answer. A click with nothing queued leaves the dialog cancelled.
void TestFreeFigureTab::NewFigure(const QString& width, const QString& height) {
    AnswerFigureSize(*platform_, width, height);
    QTest::mouseClick(FigureControls(tab_).newButton, Qt::LeftButton);
}

void TestFreeFigureTab::Move(int x, int y) {
    MoveOnCanvas(canvas_, QPoint(x, y));
}

void TestFreeFigureTab::Click(int x, int y) {
    ClickOnCanvas(canvas_, QPoint(x, y));
}

// The panel fits the tile's larger side into 300 pixels and adds 4. So 600 by 150 gives 2 units a
// pixel: 150 / 2 + 4 = 79 high. The snap radius is 7 pixels in units, so 7 * 600 / 300 = 14. The
// last row's spaces around " 1 " are accepted. Its 1-unit width shrinks to 0 pixels, so the panel
// is only the 4-pixel border wide.
void TestFreeFigureTab::newFigureSizesTheCanvas_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<double>("snapRadius");
    QTest::newRow("300 by 300") << "300" << "300" << QSize(304, 304) << 7.0;
    QTest::newRow("600 by 150") << "600" << "150" << QSize(304, 79) << 14.0;
    QTest::newRow("1 by 1") << "1" << "1" << QSize(304, 304) << 7.0 / 300;
    QTest::newRow("1 by 2147483647") << " 1 " << "2147483647" << QSize(4, 304)
                                     << 7 * (2147483647 / 300.0);
}

// The pasted three lines give the grid four rows. New must replace them with a single empty row 1,
// which RowCount reports as 2.
void TestFreeFigureTab::newFigureSizesTheCanvas() {
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QSize, panel);
    QFETCH(double, snapRadius);
    tab_->PasteBlock(QStringLiteral("1\t2\n3\t4\n5"));
    QCOMPARE(grid_->RowCount(), 4);
    NewFigure(width, height);
    QVERIFY(platform_->boxes.empty());
    QCOMPARE(FigureControls(tab_).drawingPanel->size(), panel);
    // Canvas, picture and label are each the panel less 2 pixels on both axes.
    QCOMPARE(canvas_->size(), panel - QSize(2, 2));
    QCOMPARE(canvas_->Picture().size(), panel - QSize(2, 2));
    QCOMPARE(FigureControls(tab_).pictureLabel->size(), panel - QSize(2, 2));
    QCOMPARE(tab_->Tool().SnapRadius(), snapRadius);
    QCOMPARE(grid_->RowCount(), 2);
    QCOMPARE(Row(grid_, 1), QStringList({"", "", "", ""}));
    QVERIFY(canvas_->isEnabled());
    QVERIFY(FigureControls(tab_).redrawButton->isEnabled());
    // These are looked up by object name, so these checks hold the names to the actions the window
    // builds.
    for (const char* name : {"AddfiguurLijn", "DeleteFiguurLijnAction", "SafeVrijFiguurlist",
                             "OpenPictureAction"})
        QVERIFY2(form_->findChild<QAction*>(QString::fromLatin1(name))->isEnabled(), name);
    QVERIFY(!form_->ClearPictureAction->isEnabled());
    QCOMPARE(canvas_->Picture().pixel(0, 0), kWhite);
}

// Each row must be refused. 2147483648 is one past the 2147483647 that the sizing data above
// accepts. 0.0004 is below the three decimals a size may carry.
void TestFreeFigureTab::newFigureRefusesBadSizes_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::newRow("four decimals") << "12.5001" << "10";
    QTest::newRow("below a thousandth") << "100" << "0.0004";
    QTest::newRow("letters") << "abc" << "10";
    QTest::newRow("empty") << "" << "10";
    QTest::newRow("0 by 0") << "0" << "0";
    QTest::newRow("no height") << "100" << "0";
    QTest::newRow("negative") << "-5" << "10";
    QTest::newRow("beyond 32 bits") << "2147483648" << "10";
}

// QCOMPARE compares the doubles fuzzily, so 989.950 and 989.95 match.
void TestFreeFigureTab::newFigureTakesUpToThreeDecimals() {
    // A regular hexagon's tile, typed with a decimal comma as any field takes it.
    NewFigure(QStringLiteral(" 12 "), QStringLiteral("6,928"));
    QVERIFY(platform_->boxes.empty());
    QCOMPARE(tab_->Document().TileWidth(), 12);
    QCOMPARE(tab_->Document().TileHeight(), 6.928);
    NewFigure(QStringLiteral("141.42"), QStringLiteral("989.950"));
    QCOMPARE(tab_->Document().TileWidth(), 141.42);
    QCOMPARE(tab_->Document().TileHeight(), 989.95);
}

void TestFreeFigureTab::newFigureRefusesBadSizes() {
    QFETCH(QString, width);
    QFETCH(QString, height);
    // The cell is set after a valid figure so there is something for the refused New to leave
    // alone. SetCell stores it in the program's form, "10.000".
    NewFigure(QStringLiteral("100"), QStringLiteral("100"));
    grid_->SetCell(1, 1, QStringLiteral("10"));
    NewFigure(width, height);
    QCOMPARE(platform_->boxes.size(), std::size_t{1});
    QCOMPARE(platform_->boxes[0].kind, BoxKind::Error);
    QCOMPARE(platform_->boxes[0].text, QStringLiteral("Wrong value input"));
    QCOMPARE(platform_->boxes[0].caption, QStringLiteral("Error"));
    // Nothing changed: the figure, its rows and its commands are as they were.
    QCOMPARE(grid_->Cell(1, 1), QStringLiteral("10.000"));
    QCOMPARE(tab_->Document().TileWidth(), 100);
    QVERIFY(canvas_->isEnabled());
    QVERIFY(form_->AddRowAction->isEnabled());
    // Two entries mean the refused New pushed nothing onto the undo stack.
    QCOMPARE(tab_->UndoStack().count(), 2);  // the first figure and the cell
}

void TestFreeFigureTab::cancelledNewLeavesTheFigureAsItWas() {
    NewFigure(QStringLiteral("300"), QStringLiteral("300"));
    // On a 300 tile at one unit a pixel, y is flipped: pixel row 200 is y = 300 - 200 = 100.
    Click(100, 200);
    Click(200, 200);
    const QImage drawn = canvas_->Picture();
    QTest::mouseClick(FigureControls(tab_).newButton, Qt::LeftButton);  // no answer: cancelled
    // Both clicks on New opened the size dialog. The second had no answer queued, so it was
    // cancelled.
    QCOMPARE(platform_->modals.size(), std::size_t{2});
    QCOMPARE(Row(grid_, 1), QStringList({"100.000", "100.000", "200.000", "100.000"}));
    QCOMPARE(canvas_->Picture(), drawn);
    QVERIFY(canvas_->isEnabled());
    QVERIFY(FigureControls(tab_).redrawButton->isEnabled());
    for (QAction* action : {form_->AddRowAction, form_->DeleteRowAction, form_->SaveListAction})
        QVERIFY(action->isEnabled());
    // The canvas still draws.
    Click(100, 100);
    Click(200, 100);
    QCOMPARE(grid_->RowCount(), 3);
}

void TestFreeFigureTab::newIsIgnoredWhileASegmentIsDrawn() {
    NewFigure(QStringLiteral("300"), QStringLiteral("300"));
    Click(100, 200);
    // Only the first point is placed at this stage, so the segment is still being drawn.
    QVERIFY(tab_->Drawing());
    QTest::mouseClick(FigureControls(tab_).newButton, Qt::LeftButton);
    // Only the first New's dialog was shown, so the click while drawing opened nothing.
    QCOMPARE(platform_->modals.size(), std::size_t{1});
    QVERIFY(canvas_->isEnabled());
}

void TestFreeFigureTab::drawsASegmentWithTheMouse() {
    NewFigure(QStringLiteral("300"), QStringLiteral("300"));
    // Pixel (30, 260) reads as x 30, y 300 - 260 = 40.
    Move(30, 260);
    QCOMPARE(FigureControls(tab_).positionReadout->text(), QStringLiteral("X:30.000, Y:40.000"));
    Click(100, 200);
    // Nothing is written before the segment is finished.
    QCOMPARE(Row(grid_, 1), QStringList({"", "", "", ""}));

    // 2 pixels below the start row: the band locks horizontal on row 201.
    Move(150, 203);
    QCOMPARE(FigureControls(tab_).positionReadout->text(), QStringLiteral("X:150.000, Y:99.000 L:0.000"));
    QVERIFY(canvas_->BandVisible());
    // grab() shows the widget with the band over it, while Picture() holds only the figure. The
    // two are compared here to keep the band out of the figure.
    QCOMPARE(canvas_->grab().toImage().pixel(125, 201), kBlack);  // the band on screen
    QCOMPARE(canvas_->Picture().pixel(125, 201), kWhite);           // not in the figure
    Move(150, 150);
    QCOMPARE(canvas_->grab().toImage().pixel(125, 201), kWhite);    // no trace left
    Move(150, 203);
    // The end is clicked 3 pixels below the start, but the locked band keeps y at 100.
    QTest::mouseClick(canvas_, Qt::LeftButton, Qt::NoModifier, QPoint(150, 203));
    QCOMPARE(Row(grid_, 1), QStringList({"100.000", "100.000", "150.000", "100.000"}));
    QVERIFY(!tab_->Drawing());
    QCOMPARE(canvas_->Picture().pixel(125, 201), kBlack);
    // Pixel row 196 is more than the pen's width away from row 201, so it stays white.
    QCOMPARE(canvas_->Picture().pixel(125, 196), kWhite);
    // The next segment goes into a new row; its band over the figure leaves
    // the figure as it was.
    Click(125, 150);
    Move(125, 250);
    QCOMPARE(canvas_->grab().toImage().pixel(125, 201), kWhite);  // black inverted
    Move(60, 60);
    QCOMPARE(canvas_->grab().toImage().pixel(125, 201), kBlack);
    QCOMPARE(grid_->RowCount(), 2);  // the second segment is not finished
}

void TestFreeFigureTab::snapClosesAFigure() {
    NewFigure(QStringLiteral("300"), QStringLiteral("300"));
    // Three sides of a square, then the fourth ends a few pixels off the start.
    Click(50, 250);
    Click(250, 250);
    Click(250, 250);
    Click(250, 50);
    Click(250, 50);
    Click(50, 50);
    Click(50, 50);
    // This end is 4 pixels right of and 5 above (50, 250), about 6.4 pixels away. That is inside
    // the 7-pixel snap radius, so row 4 ends exactly at (50, 50).
    Click(54, 245);
    QCOMPARE(grid_->RowCount(), 5);
    QCOMPARE(Row(grid_, 1), QStringList({"50.000", "50.000", "250.000", "50.000"}));
    QCOMPARE(Row(grid_, 2), QStringList({"250.000", "50.000", "250.000", "250.000"}));
    QCOMPARE(Row(grid_, 3), QStringList({"250.000", "250.000", "50.000", "250.000"}));
    QCOMPARE(Row(grid_, 4), QStringList({"50.000", "250.000", "50.000", "50.000"}));
}

void TestFreeFigureTab::escapeCancelsTheStartedSegment() {
    NewFigure(QStringLiteral("300"), QStringLiteral("300"));
    Click(100, 200);
    Move(150, 150);
    // The key goes straight to the canvas, so Escape is handled there without the grid.
    QTest::keyClick(canvas_, Qt::Key_Escape);
    QVERIFY(!tab_->Drawing());
    QCOMPARE(Row(grid_, 1), QStringList({"", "", "", ""}));
    QVERIFY(!canvas_->BandVisible());
    QCOMPARE(tab_->UndoStack().count(), 1);  // only the new figure
    // The figure must still draw after Escape. The pixel y of 20 becomes 300 - 20 = 280.
    Click(20, 20);
    Click(60, 20);
    QCOMPARE(grid_->RowCount(), 2);
    QCOMPARE(Row(grid_, 1), QStringList({"20.000", "280.000", "60.000", "280.000"}));
}

void TestFreeFigureTab::selectionModeDrawsTheRowRed() {
    NewFigure(QStringLiteral("300"), QStringLiteral("300"));
    Click(100, 200);
    Click(200, 200);
    Click(100, 100);
    Click(200, 100);
    // Row 2 is selected first so that picking row 1 on the canvas can be seen to move the
    // selection.
    grid_->SetSelectedCell(1, 2);
    QTest::mouseClick(FigureControls(tab_).selectModeButton, Qt::LeftButton);
    QVERIFY(tab_->Tool().SelectionMode());
    QCOMPARE(canvas_->cursor().shape(), Qt::ArrowCursor);
    // The first segment lies along y 100 and is drawn on pixel row 201.
    Click(150, 196);  // 4 pixels from the first segment (drawn on row 201)
    QCOMPARE(grid_->Row(), 1);
    QCOMPARE(canvas_->Picture().pixel(150, 201), kRed);
    QCOMPARE(canvas_->Picture().pixel(150, 101), kBlack);
    // A miss at 9 pixels keeps the selection where it was. The pick distance thus lies somewhere
    // between 4 and 9 pixels.
    Click(150, 110);  // 9 pixels from the second: nothing
    QCOMPARE(grid_->Row(), 1);
    QCOMPARE(grid_->RowCount(), 3);  // clicks never start segments here
    QTest::mouseClick(FigureControls(tab_).drawModeButton, Qt::LeftButton);
    QVERIFY(!tab_->Tool().SelectionMode());
}

void TestFreeFigureTab::selectingARowInTheGridDrawsItRed() {
    NewFigure(QStringLiteral("300"), QStringLiteral("300"));
    Click(100, 200);
    Click(200, 200);
    Click(100, 100);
    Click(200, 100);
    // setCurrentCell is QTableWidget's own, zero-based by row, so row 0 is grid row 1. The change
    // of current cell alone has to reach the canvas.
    grid_->setCurrentCell(0, 2);
    QCOMPARE(canvas_->Picture().pixel(150, 201), kRed);
    grid_->setCurrentCell(1, 1);
    QCOMPARE(canvas_->Picture().pixel(150, 201), kBlack);
    QCOMPARE(canvas_->Picture().pixel(150, 101), kRed);
}

void TestFreeFigureTab::thickPenRedrawsWithTheOtherWidth() {
    NewFigure(QStringLiteral("300"), QStringLiteral("300"));
    Click(100, 200);
    Click(200, 200);
    // The default pen is 3 pixels wide, so row 202, one below the line's row 201, is black.
    QCOMPARE(canvas_->Picture().pixel(150, 202), kBlack);  // 3 pixels wide
    // The click unchecks the box, and the figure is redrawn at width 1 without being changed.
    QTest::mouseClick(FigureControls(tab_).thickLinesBox, Qt::LeftButton);
    QCOMPARE(canvas_->PenWidth(), 1);
    QCOMPARE(canvas_->Picture().pixel(150, 201), kBlack);
    QCOMPARE(canvas_->Picture().pixel(150, 202), kWhite);
}

void TestFreeFigureTab::snapBoxChangesTheCursor() {
    // No figure is made first, so this is the canvas's cursor with snap on.
    const QImage drawCursor = canvas_->cursor().bitmap().toImage();
    QTest::mouseClick(FigureControls(tab_).snapBox, Qt::LeftButton);
    QVERIFY(!tab_->Tool().SnapOn());
    QVERIFY(canvas_->cursor().bitmap().toImage() != drawCursor);
    QTest::mouseClick(FigureControls(tab_).snapBox, Qt::LeftButton);
    QVERIFY(tab_->Tool().SnapOn());
    // Turning snap back on must restore the very same cursor bitmap.
    QCOMPARE(canvas_->cursor().bitmap().toImage(), drawCursor);
}

void TestFreeFigureTab::typedLengthEndsTheSegment() {
    NewFigure(QStringLiteral("300"), QStringLiteral("300"));
    Click(100, 200);
    // From (100, 200) the mouse goes 50 pixels left and 50 up. With y flipped, that is 50 units
    // left and 50 up in the figure.
    Move(50, 150);  // up and left, 45 degrees
    QString shown;
    QRect placed;
    // The scripted platform runs this on the next modal dialog instead of showing it. It records
    // what the length box opened with and where, types 10 and accepts.
    platform_->modalRuns.push_back([&](QDialog& dialog) {
        auto& box = static_cast<LengthEntryDialog&>(dialog);
        shown = box.LengthEdit->text();
        placed = box.geometry();
        box.LengthEdit->setText(QStringLiteral("10"));
        return int(QDialog::Accepted);
    });
    // A digit typed into the grid goes to the box, not into the cell.
    grid_->setFocus();
    QTest::keyClick(grid_, '1');
    // The box opens holding the digit that opened it.
    QCOMPARE(shown, QStringLiteral("1"));
    // The box sits at the window's position, moved by the mouse point (50, 150) plus (10, 120).
    QCOMPARE(placed, QRect(form_->pos() + QPoint(50 + 10, 150 + 120), QSize(122, 22)));
    // The length of 10 along the 45-degree direction gives 10 / √2 ≈ 7.071 on each axis, so the
    // end is (100 - 7.071, 100 + 7.071).
    QCOMPARE(Row(grid_, 1), QStringList({"100.000", "100.000", "92.929", "107.071"}));
    QVERIFY(!tab_->Drawing());
    // The box's field is emptied afterwards, so the next length starts blank.
    QVERIFY(form_->LengthEntry->LengthEdit->text().isEmpty());
    // Without a segment started, digits reach the grid as usual.
    QTest::keyClick(grid_, '7');
    // The count is still 2, the size dialog and the length box, so '7' opened nothing.
    QCOMPARE(platform_->modals.size(), std::size_t{2});
}

void TestFreeFigureTab::typedTextThatIsNoNumberIsRefused() {
    NewFigure(QStringLiteral("300"), QStringLiteral("300"));
    Click(100, 200);
    Move(150, 200);
    // This run accepts a text that is no number; the warning must follow it.
    platform_->modalRuns.push_back([](QDialog& dialog) {
        static_cast<LengthEntryDialog&>(dialog).LengthEdit->setText(QStringLiteral("5x"));
        return int(QDialog::Accepted);
    });
    QTest::keyClick(canvas_, '5');
    QCOMPARE(platform_->boxes.size(), std::size_t{1});
    QCOMPARE(platform_->boxes[0].kind, BoxKind::Warning);
    QCOMPARE(platform_->boxes[0].text, QStringLiteral("No valid number entered"));
    QCOMPARE(platform_->boxes[0].caption, QString());
    QVERIFY(tab_->Drawing());
    // A refused length leaves the first point placed and the band still running.
    QCOMPARE(tab_->Tool().state(), DrawTool::State::FirstPointPlaced);
    // Cancelled: the segment stays started too; a click still ends it.
    QTest::keyClick(canvas_, '5');
    QVERIFY(tab_->Drawing());
    Click(150, 200);
    QCOMPARE(Row(grid_, 1), QStringList({"100.000", "100.000", "150.000", "100.000"}));
}

void TestFreeFigureTab::enterDrawsAndClipsTheRow() {
    // A 100 tile is drawn at 3 pixels a unit.
    NewFigure(QStringLiteral("100"), QStringLiteral("100"));
    const QStringList texts = {"20", "110", "60", "70"};
    for (int c = 1; c <= 4; ++c)
        grid_->SetCell(c, 1, texts[c - 1]);
    grid_->SetSelectedCell(1, 1);
    grid_->setFocus();
    // Enter on a selected cell draws its row. It also clips the row to the tile.
    QTest::keyClick(grid_, Qt::Key_Return);
    // The row runs from (20, 110) to (60, 70), falling 1 in y for each 1 in x. It crosses the top
    // y = 100 at x = 30, so the start becomes (30, 100).
    QCOMPARE(Row(grid_, 1), QStringList({"30.000", "100.000", "60.000", "70.000"}));
    // The cut segment's middle (45, 85) is pixel 45 × 3 = 135 across and (100 - 85) × 3 = 45 down,
    // drawn on row 46.
    QCOMPARE(canvas_->Picture().pixel(135, 46), kBlack);  // the middle of the cut segment

    // Typed into the cell editor and committed by Enter: drawn at once.
    tab_->AddRow();
    const QStringList typed = {"120", "10", "150", "90"};
    for (int c = 1; c <= 4; ++c) {
        grid_->SetSelectedCell(c, 2);
        grid_->setFocus();
        // The first key opens the cell editor; the rest is typed into it.
        QTest::keyClick(grid_, typed[c - 1].at(0).toLatin1());
        auto* editor = grid_->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, typed[c - 1].mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed editor
        // The fourth cell is not checked, because committing it removes the whole row.
        if (c < 4)  // committed at once, in the program's form
            QCOMPARE(grid_->Cell(c, 2), typed[c - 1] + QStringLiteral(".000"));
    }
    // The row lies right of the tile: emptied and, not being row 1, removed.
    QCOMPARE(grid_->RowCount(), 2);
    QCOMPARE(Row(grid_, 1), QStringList({"30.000", "100.000", "60.000", "70.000"}));
}

void TestFreeFigureTab::addAndDeleteRows() {
    NewFigure(QStringLiteral("300"), QStringLiteral("300"));
    // Each pass adds a vertical segment at pixel x 10, 20 and then 30, so the rows hold x = 10, 20
    // and 30.
    for (int r = 1; r <= 3; ++r) {
        Click(10 * r, 100);
        Click(10 * r, 200);
    }
    QCOMPARE(grid_->RowCount(), 4);
    grid_->SetSelectedCell(2, 1);
    // With the cursor on row 1, the new empty row goes in at 1 and the segments move down one.
    form_->AddRowAction->trigger();
    QCOMPARE(grid_->RowCount(), 5);
    QCOMPARE(Row(grid_, 1), QStringList({"", "", "", ""}));
    QCOMPARE(Row(grid_, 2).at(0), QStringLiteral("10.000"));
    // The row-number column is renumbered after the insert.
    QCOMPARE(grid_->Cell(0, 4), QStringLiteral("4"));
    // Row 3 now holds the segment at x = 20.
    grid_->SetSelectedCell(1, 3);
    form_->DeleteRowAction->trigger();
    QCOMPARE(grid_->RowCount(), 4);
    QCOMPARE(Row(grid_, 3).at(0), QStringLiteral("30.000"));
    QCOMPARE(grid_->Cell(0, 3), QStringLiteral("3"));
    // The removed segment is gone from the canvas; the selection went on to
    // the row that took its place.
    QCOMPARE(canvas_->Picture().pixel(20, 150), kWhite);
    QCOMPARE(canvas_->Picture().pixel(30, 150), kRed);
}

// The setup mirrors addAndDeleteRows: three vertical segments in rows 1 to 3.
void TestFreeFigureTab::clickingARowNumberSelectsAndHighlightsThatRow() {
    NewFigure(QStringLiteral("300"), QStringLiteral("300"));
    for (int r = 1; r <= 3; ++r) {
        Click(10 * r, 100);
        Click(10 * r, 200);
    }
    grid_->SetSelectedCell(2, 1);
    // Item (2, 0) is the row-number cell of grid row 3, the segment at x = 30. Clicking it must
    // select that row.
    const QRect number = grid_->visualItemRect(grid_->item(2, 0));
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, number.center());
    QCOMPARE(grid_->Row(), 3);
    QCOMPARE(canvas_->Picture().pixel(30, 150), kRed);
    // Deleting acts on the row chosen by the number click, so the x = 20 segment stays in row 2.
    form_->DeleteRowAction->trigger();
    QCOMPARE(grid_->RowCount(), 3);
    QCOMPARE(Row(grid_, 2).at(0), QStringLiteral("20.000"));
}

void TestFreeFigureTab::savesTheList() {
    NewFigure(QStringLiteral("100"), QStringLiteral("100"));
    // Index 0 is the units setting the fixture was written with, so the saved text can match it
    // byte for byte.
    FigureControls(tab_).unitsBox->setCurrentIndex(0);
    const QStringList rows[] = {{"10.000", "20.000", "60.000", "20.000"},
                                {"0.000", "0.000", "100.000", "100.000"}};
    // New leaves only row 1, so a second row is added before both are filled.
    tab_->AddRow();
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 4; ++c)
            grid_->SetCell(c, r, rows[r - 1][c - 1]);
    // The name is given without an extension, and the saved file is expected to have .txt added.
    const QString path = QDir(Folder()).filePath(QStringLiteral("figure"));
    platform_->fileNames.push_back(path);
    form_->SaveListAction->trigger();
    QCOMPARE(Contents(path + QStringLiteral(".txt")), Contents(FixturePath("../figure/two_segments.txt")));
    QCOMPARE(platform_->fileDialogs.back().request.filter, QStringLiteral("Textfile|*.txt"));
    QVERIFY(platform_->boxes.empty());
}

void TestFreeFigureTab::overwritingTheListAsksFirst() {
    NewFigure(QStringLiteral("100"), QStringLiteral("100"));
    const QString path = QDir(Folder()).filePath(QStringLiteral("old.txt"));
    Put(path, "old");
    platform_->fileNames.push_back(path);
    // A false answer refuses the overwrite, so the old bytes must stay.
    platform_->okCancelAnswers.push_back(false);
    form_->SaveListAction->trigger();
    QCOMPARE(Contents(path), QByteArray("old"));
    QCOMPARE(platform_->boxes.size(), std::size_t{1});
    QCOMPARE(platform_->boxes[0].kind, BoxKind::Question);
    QCOMPARE(platform_->boxes[0].caption, QStringLiteral("Question"));
    QCOMPARE(platform_->boxes[0].mode, 1);
    QCOMPARE(platform_->boxes[0].text, QStringLiteral("File already exists Overwrite?\r") + path);

    // With no answer queued, the question takes OK.
    platform_->fileNames.push_back(path);  // OK is the default answer
    form_->SaveListAction->trigger();
    QVERIFY(Contents(path).startsWith(";%SIZE=100,100\r\n"));
    // The old file goes through a removal that asks for the recycle bin before the new one is
    // written.
    QCOMPARE(platform_->removals.size(), std::size_t{1});
    QVERIFY(platform_->removals[0].recycle);

    platform_->fileNames.push_back(path);
    // This time the removal fails, which must end in a warning rather than a write.
    platform_->removalAnswers.push_back(false);
    form_->SaveListAction->trigger();
    QCOMPARE(platform_->boxes.back().kind, BoxKind::Warning);
    QCOMPARE(platform_->boxes.back().text, QStringLiteral("File can not be erased"));
    QCOMPARE(platform_->boxes.back().caption, QString());
}

void TestFreeFigureTab::opensTheList() {
    // No figure is made first, and a single file dialog is expected.
    platform_->fileNames.push_back(QStringLiteral(QUILTMARK_TEST_DATA "/figure/two_segments.txt"));
    form_->OpenListAction->trigger();
    // Asked once the file has proved to be a list.
    QCOMPARE(platform_->fileDialogs.size(), std::size_t{1});
    QCOMPARE(platform_->boxes[0].text, QStringLiteral("Open list and drop current figure?"));
    QCOMPARE(platform_->boxes[0].caption, QStringLiteral("Open"));
    QCOMPARE(platform_->boxes[0].mode, 1);
    QCOMPARE(platform_->boxes.size(), std::size_t{1});
    QCOMPARE(tab_->Document().TileWidth(), 100);
    QCOMPARE(FigureControls(tab_).drawingPanel->size(), QSize(304, 304));
    QCOMPARE(FigureControls(tab_).unitsBox->currentText(), QStringLiteral("MM"));
    QCOMPARE(FigureControls(tab_).nameEdit->text(), QStringLiteral("Name Hatch"));
    QCOMPARE(grid_->RowCount(), 3);
    QCOMPARE(Row(grid_, 1), QStringList({"10.000", "20.000", "60.000", "20.000"}));
    QCOMPARE(Row(grid_, 2), QStringList({"0.000", "0.000", "100.000", "100.000"}));
    QVERIFY(canvas_->isEnabled());
    // The first segment runs along y = 20. On a 100 tile at 3 pixels a unit, that is drawn on
    // pixel row (100 - 20) × 3 + 1 = 241.
    QCOMPARE(canvas_->Picture().pixel(100, 241), kBlack);  // (30, 20) of the first segment
}

void TestFreeFigureTab::openingAskFirst() {
    NewFigure(QStringLiteral("300"), QStringLiteral("300"));
    Click(100, 200);
    Click(200, 200);
    // Nothing is queued, so the file dialog is cancelled.
    form_->OpenListAction->trigger();  // the dialog is cancelled: no question
    QCOMPARE(platform_->fileDialogs.size(), std::size_t{1});
    QCOMPARE(platform_->fileDialogs[0].request.filter, QStringLiteral("Textfile|*.txt"));
    QVERIFY(platform_->fileDialogs[0].request.fileMustExist);
    QVERIFY(platform_->boxes.empty());
    // Cancel at the question keeps the figure.
    platform_->fileNames.push_back(QStringLiteral(QUILTMARK_TEST_DATA "/figure/two_segments.txt"));
    // The file is a list, so the question comes, and it is answered Cancel.
    platform_->okCancelAnswers.push_back(false);
    form_->OpenListAction->trigger();
    QCOMPARE(platform_->boxes.size(), std::size_t{1});
    QCOMPARE(tab_->Document().TileWidth(), 300);
    QCOMPARE(Row(grid_, 1), QStringList({"100.000", "100.000", "200.000", "100.000"}));
}

void TestFreeFigureTab::openingWarnsOfASecondPattern() {
    platform_->fileNames.push_back(QStringLiteral(QUILTMARK_TEST_DATA "/figure/second_pattern.txt"));
    form_->OpenListAction->trigger();
    // The first box is the question to drop the figure; the second is the warning about the
    // further patterns.
    QCOMPARE(platform_->boxes.size(), std::size_t{2});
    QCOMPARE(platform_->boxes[1].kind, BoxKind::Error);
    QCOMPARE(platform_->boxes[1].caption, QStringLiteral("Pas op!"));
    QCOMPARE(platform_->boxes[1].text,
             QStringLiteral("Dit bestand bevat meerdere arceringen, alleen de eerste wordt gelezen "
                            "de rest gaat verloren!"));
    QCOMPARE(FigureControls(tab_).nameEdit->text(), QStringLiteral("first"));
    QCOMPARE(grid_->RowCount(), 3);
    // Only the first pattern's rows are read.
    QCOMPARE(Row(grid_, 2), QStringList({"0", "0", "100", "100"}));
}

void TestFreeFigureTab::openingStopsAtABadSize() {
    NewFigure(QStringLiteral("300"), QStringLiteral("300"));
    Click(100, 200);
    Click(200, 200);
    const QString path = QDir(Folder()).filePath(QStringLiteral("bad.txt"));
    // The size line has one value only, so the Y size is missing.
    Put(path, ";%SIZE=150\r\n10,10,20,20\r\n");
    platform_->fileNames.push_back(path);
    form_->OpenListAction->trigger();
    QCOMPARE(platform_->boxes.back().kind, BoxKind::Warning);
    QCOMPARE(platform_->boxes.back().text, QStringLiteral("Incorrect Y-SIZE in file"));
    QCOMPARE(tab_->Document().TileWidth(), 300);
    QCOMPARE(Row(grid_, 1), QStringList({"100.000", "100.000", "200.000", "100.000"}));
    // No question was asked, because the file failed as a list before it.
    QCOMPARE(platform_->boxes.size(), std::size_t{1});  // no question: it is no list
}

void TestFreeFigureTab::openingAFileThatIsNoListKeepsTheFigure() {
    NewFigure(QStringLiteral("300"), QStringLiteral("200"));
    Click(100, 100);
    Click(200, 100);
    const QString path = QDir(Folder()).filePath(QStringLiteral("notes.txt"));
    // Neither text is accepted as a list. The loop checks the same outcome for both.
    for (const char* text : {"hello\r\nworld\r\n", "10,10,500,20\r\n1,2,3,4\r\n"}) {
        Put(path, text);
        platform_->fileNames.push_back(path);
        // The boxes are cleared so that each pass counts only its own messages.
        platform_->boxes.clear();
        form_->OpenListAction->trigger();
        QCOMPARE(platform_->boxes.size(), std::size_t{1});  // no question before the message
        QCOMPARE(platform_->boxes[0].kind, BoxKind::Error);
        QVERIFY2(platform_->boxes[0].text.contains(path), qPrintable(platform_->boxes[0].text));
        QCOMPARE(grid_->RowCount(), 2);
        QCOMPARE(Row(grid_, 1), QStringList({"100.000", "100.000", "200.000", "100.000"}));
        QCOMPARE(tab_->Document().TileHeight(), 200);
        // The undo stack still holds only the figure and its one segment.
        QCOMPARE(tab_->UndoStack().count(), 2);
    }
}

void TestFreeFigureTab::createHatchWritesTheWorkedExample() {
    platform_->fileNames.push_back(QStringLiteral(QUILTMARK_TEST_DATA "/figure/two_segments.txt"));
    form_->OpenListAction->trigger();
    // The name entered here is the one that must appear in the written hatch, which the fixture
    // compares.
    FigureControls(tab_).nameEdit->setText(QStringLiteral("bricks"));
    const QString path = QDir(Folder()).filePath(QStringLiteral("bricks"));
    platform_->fileNames.push_back(path);
    QTest::mouseClick(FigureControls(tab_).createHatchButton, Qt::LeftButton);
    QCOMPARE(Contents(path + QStringLiteral(".pat")),
             Contents(QStringLiteral(QUILTMARK_TEST_DATA "/figure/bricks.pat")));
    QCOMPARE(platform_->fileDialogs.back().request.filter, QStringLiteral("hatchfiles|*.pat"));
    // No modal dialog was shown, so no row needed an error list.
    QCOMPARE(platform_->modals.size(), std::size_t{0});  // no error list
}

void TestFreeFigureTab::errorListFollowsACancelledSave() {
    NewFigure(QStringLiteral("100"), QStringLiteral("100"));
    tab_->AddRow();
    tab_->AddRow();
    const QStringList rows[] = {{"10", "20", "60", "20"},
                                {"30", "20", "30.01", "10"},  // falls too steeply for any repeat
                                {"30", "10", "30", "70"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            grid_->SetCell(c, r, rows[r - 1][c - 1]);
    // Text left in the error list must not reach the listed lines, which hold only this run's
    // errors.
    form_->ErrorList->ErrorMemo->setPlainText(QStringLiteral("left over"));
    QStringList listed;
    platform_->modalRuns.push_back([&](QDialog& dialog) {
        listed = static_cast<ErrorListDialog&>(dialog).Lines();
        return int(QDialog::Accepted);
    });
    // The save dialog is cancelled.
    QTest::mouseClick(FigureControls(tab_).createHatchButton, Qt::LeftButton);
    QCOMPARE(platform_->fileDialogs.size(), std::size_t{1});
    QCOMPARE(listed, QStringList({"No solutions found for line: 2"}));
    QCOMPARE(platform_->modals.back().objectName, QStringLiteral("ErrorForm"));
}

void TestFreeFigureTab::createHatchWithoutFigureWritesNothing() {
    // Before any New there is no figure, so Create Hatch stops before asking for a file.
    QTest::mouseClick(FigureControls(tab_).createHatchButton, Qt::LeftButton);
    QVERIFY(platform_->fileDialogs.empty());
    QCOMPARE(platform_->boxes.size(), std::size_t{1});
    QCOMPARE(platform_->boxes[0].kind, BoxKind::Error);
    QCOMPARE(platform_->boxes[0].caption, QStringLiteral("Error"));
    QVERIFY(platform_->boxes[0].text.startsWith(QStringLiteral("The figure cannot be converted")));
    QVERIFY(platform_->modals.empty());
}

void TestFreeFigureTab::exactLevelListsTheRowsThatEndAwayFromTheDrawnEnd() {
    NewFigure(QStringLiteral("100"), QStringLiteral("100"));
    tab_->AddRow();
    tab_->AddRow();
    const QStringList rows[] = {{"0", "0", "50", "20"},          // repeats exactly
                                {"0", "0", "99.8", "100"},       // 0.1 degrees off the diagonal
                                {"", "", "", ""}};               // an empty row: no message
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            grid_->SetCell(c, r, rows[r - 1][c - 1]);
    // Index 3 is the exact level, which the next two checks confirm by text and by value.
    FigureControls(tab_).accuracyBox->setCurrentIndex(3);
    QCOMPARE(FigureControls(tab_).accuracyBox->currentText(), QStringLiteral("exact"));
    QCOMPARE(tab_->Accuracy(), 3);
    QStringList listed;
    platform_->modalRuns.push_back([&](QDialog& dialog) {
        listed = static_cast<ErrorListDialog&>(dialog).Lines();
        return int(QDialog::Accepted);
    });
    const QString path = QDir(Folder()).filePath(QStringLiteral("exact.pat"));
    platform_->fileNames.push_back(path);
    QTest::mouseClick(FigureControls(tab_).createHatchButton, Qt::LeftButton);
    // Row 1 repeats exactly and row 3 is empty, so only row 2 is listed.
    QCOMPARE(listed.size(), 1);
    QVERIFY2(listed[0].startsWith(QStringLiteral("Line 2: the pattern ends ")), qPrintable(listed[0]));
    // The file is split on '\n' alone, so each line keeps its '\r'.
    const QList<QByteArray> lines = Contents(path).split('\n');
    QVERIFY(lines.size() > 8);
    QVERIFY(!lines[6].trimmed().isEmpty());   // row 2 has its family
    // Row 3's empty cells are written as a comment line in place of a family.
    QCOMPARE(lines[7], QByteArray(";Empty cell in line: 3\r"));  // row 3 has an empty cell
}

void TestFreeFigureTab::helpOpensTheShippedPage() {
    // The platform is left to open the page, which is expected to be the shipped file. That file
    // must cover the topics listed below.
    form_->FigureHelpAction->trigger();
    QCOMPARE(platform_->openedUrls.size(), std::size_t{1});
    const QUrl page = platform_->openedUrls[0];
    QVERIFY(page.isLocalFile());
    QVERIFY(page.fileName() == QStringLiteral("figure-help.html"));
    const QByteArray html = Contents(page.toLocalFile());
    for (const char* topic : {"Snap on", "Shift", "No solutions found", "accuracy", "Esc"})
        QVERIFY2(html.contains(topic), topic);
}

void TestFreeFigureTab::helpShowsThePageInAWindowWithoutBrowser() {
    // A false answer means the URL could not be opened. The page must then be shown in the
    // window's own page window.
    platform_->openUrlAnswers.push_back(false);
    form_->FigureHelpAction->trigger();
    auto* window = form_->findChild<PageWindow*>();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->Browser()->toPlainText().contains(QStringLiteral("Drawing a free figure")));
    // The window is closed here so that it does not outlive the test.
    window->close();
}

// The moc output is included because the test class is declared in this .cpp file.
QUILTMARK_TEST_MAIN(TestFreeFigureTab)
#include "test_free_figure_tab.moc"
