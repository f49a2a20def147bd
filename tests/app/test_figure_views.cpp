// The figure tab's grid and canvas as views of one figure document: after
// every edit, undo and redo they show exactly what it holds. The tile is 600
// by 150 (2 units a pixel), so that x and y, and pixels and units, differ.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWheelEvent>
#include <QtTest>
#include <memory>

#include "app/figure/figure_canvas.h"
#include "app/figure/free_figure_tab.h"
#include "app/window/main_window.h"
#include "app/figure/figure_size_dialog.h"
#include "app/window/string_grid.h"
#include "app/window/tab_context.h"
#include "core/figure/draw_tool.h"
#include "core/numbers.h"
#include "fresh_home.h"
#include "figure_controls.h"
#include "figure_steps.h"
#include "scripted_platform.h"
#include "window_fixture.h"
#include "test_files.h"

using namespace quiltmark;
using namespace quiltmark::testing;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);

QStringList Row(const StringGrid* grid, int row) {
    QStringList cells;
    for (int c = 1; c <= 4; ++c)
        cells << grid->Cell(c, row);
    return cells;
}

}  // namespace

class TestFigureViews : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editingACellLeavesNoGhost();
    void cellsThatAreNoNumbersAreMarkedAndRefused();
    void pastedRowsAreDrawnAtOnce();
    void undoAndRedoAreOnTheCanvasAtOnce();
    void theSelectionFollowsItsRow();
    void theReadoutIsClearedByNewAndFollowsUndo();
    void homeFitsTheTileAndTheWheelZoomsAboutTheMouse();
    void aNewTileFillsALargerWindow();
    void zoomAndPanBetweenTheClicksKeepTheBandOnTheFirstPoint();

private:
    void NewFigure(int width, int height);
    void Click(int x, int y);
    // Types `text` into a cell through its editor and commits it with Enter.
    void Type(int column, int row, const QString& text);

    FreeFigureTab* tab_ = nullptr;
    StringGrid* grid_ = nullptr;
    FigureCanvasWidget* canvas_ = nullptr;
    std::unique_ptr<QTemporaryDir> folder_;
};

void TestFigureViews::init() {
    OpenWindow();
    tab_ = form_->FigureTab;
    grid_ = FigureControls(tab_).grid;
    canvas_ = FigureControls(tab_).canvas;
    folder_ = std::make_unique<QTemporaryDir>();
}

void TestFigureViews::cleanup() {
    CloseWindow();
    folder_.reset();
}

void TestFigureViews::NewFigure(int width, int height) {
    AnswerFigureSize(*platform_, width, height);
    QTest::mouseClick(FigureControls(tab_).newButton, Qt::LeftButton);
}

void TestFigureViews::Click(int x, int y) {
    ClickOnCanvas(canvas_, QPoint(x, y));
}

void TestFigureViews::Type(int column, int row, const QString& text) {
    grid_->SetSelectedCell(column, row);
    grid_->setFocus();
    QTest::keyClick(grid_, text.at(0).toLatin1());
    auto* editor = grid_->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestFigureViews::editingACellLeavesNoGhost() {
    NewFigure(600, 150);
    Click(50, 20);   // (100, 110), drawn on pixel row 21
    Click(150, 20);  // (300, 110)
    QCOMPARE(Row(grid_, 1), QStringList({"100.000", "110.000", "300.000", "110.000"}));
    QCOMPARE(canvas_->Picture().pixel(100, 21), kBlack);
    // The end moves down: the old line is gone, the new one is there.
    Type(4, 1, QStringLiteral("30"));
    QCOMPARE(Row(grid_, 1), QStringList({"100.000", "110.000", "300.000", "30.000"}));
    const QImage once = canvas_->grab().toImage();
    QCOMPARE(once.pixel(140, 21), kWhite);
    QVERIFY(once.pixel(150, 61) != kWhite);  // (300, 30), red: its cell is selected
    Type(3, 1, QStringLiteral("200"));
    const QImage twice = canvas_->grab().toImage();
    QCOMPARE(twice.pixel(140, 21), kWhite);
    QCOMPARE(twice.pixel(150, 61), kWhite);
    QVERIFY(twice.pixel(100, 61) != kWhite);  // (200, 30)
    QCOMPARE(twice, canvas_->Picture().convertToFormat(twice.format()));
}

void TestFigureViews::cellsThatAreNoNumbersAreMarkedAndRefused() {
    NewFigure(600, 150);
    Click(50, 20);
    Click(150, 20);
    Type(1, 1, QStringLiteral("abc"));
    QCOMPARE(grid_->Cell(1, 1), QStringLiteral("abc"));
    QTableWidgetItem* cell = grid_->item(0, 1);
    QCOMPARE(cell->background().color(), QColor(255, 205, 205));
    QVERIFY(cell->toolTip().contains(QStringLiteral("\"abc\" is not a number")));
    // The row is not drawn: no segment from x = 0 either.
    QCOMPARE(canvas_->Picture().pixel(100, 21), kWhite);
    QCOMPARE(canvas_->Picture().pixel(25, 21), kWhite);
    // Create Hatch and Save list refuse, naming the cell; nothing is written.
    QTest::mouseClick(FigureControls(tab_).createHatchButton, Qt::LeftButton);
    form_->SaveListAction->trigger();
    QVERIFY(platform_->fileDialogs.empty());
    QCOMPARE(platform_->boxes.size(), std::size_t{2});
    for (const RecordedBox& box : platform_->boxes) {
        QCOMPARE(box.kind, BoxKind::Error);
        QCOMPARE(box.text, QStringLiteral("A cell does not hold a number, so nothing was written:\n"
                                          "Row 1, X start: \"abc\""));
    }
    // Mended, the row is drawn again and the mark is gone.
    Type(1, 1, QStringLiteral("120"));
    QCOMPARE(cell->background().style(), Qt::NoBrush);
    QVERIFY(cell->toolTip().isEmpty());
    QVERIFY(canvas_->Picture().pixel(100, 21) != kWhite);
}

void TestFigureViews::pastedRowsAreDrawnAtOnce() {
    NewFigure(600, 150);
    grid_->SetSelectedCell(1, 1);
    grid_->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("100\t110\t300\t110\n40\t20\t40\t140\n"));
    QTest::keyClick(grid_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(grid_->RowCount(), 3);
    const QImage shown = canvas_->grab().toImage();
    QCOMPARE(shown.pixel(100, 21), kBlack);  // row 1
    QCOMPARE(shown.pixel(20, 40), kBlack);   // row 2, vertical at x = 40
    QCOMPARE(tab_->UndoStack().count(), 2);  // the figure and the paste
}

void TestFigureViews::undoAndRedoAreOnTheCanvasAtOnce() {
    NewFigure(600, 150);
    Click(50, 20);
    Click(150, 20);
    form_->SaveListAction->setEnabled(true);
    tab_->Undo();
    QCOMPARE(canvas_->grab().toImage().pixel(100, 21), kWhite);
    tab_->Redo();
    QCOMPARE(canvas_->grab().toImage().pixel(100, 21), kBlack);
    // An opened list is there at once too, and undone whole.
    platform_->fileNames.push_back(QStringLiteral(QUILTMARK_TEST_DATA "/figure/two_segments.txt"));
    form_->OpenListAction->trigger();
    QCOMPARE(tab_->Document().TileWidth(), 100);
    QCOMPARE(canvas_->grab().toImage().pixel(100, 241), kBlack);  // (30, 20) at 1/3 unit a pixel
    tab_->Undo();
    QCOMPARE(tab_->Document().TileWidth(), 600);
    QCOMPARE(canvas_->size(), QSize(302, 77));
    QCOMPARE(canvas_->grab().toImage().pixel(100, 21), kBlack);
}

void TestFigureViews::theSelectionFollowsItsRow() {
    NewFigure(600, 150);
    for (int r = 0; r < 3; ++r) {
        Click(20 + 40 * r, 10);
        Click(20 + 40 * r, 60);
    }
    grid_->SetSelectedCell(1, 2);  // the segment at x = 120
    QCOMPARE(tab_->Document().SelectedRow(), 2);
    grid_->SetSelectedCell(1, 1);
    form_->AddRowAction->trigger();  // a row opens at 1: the selection stays on the new empty row
    QCOMPARE(grid_->Row(), 1);
    grid_->SetSelectedCell(1, 3);  // the segment at x = 120, now row 3
    form_->DeleteRowAction->trigger();
    QCOMPARE(grid_->RowCount(), 4);
    QCOMPARE(grid_->Row(), 3);  // now the segment at x = 200
    QCOMPARE(tab_->Document().SelectedRow(), 3);
    const QImage picture = canvas_->Picture();
    QCOMPARE(picture.pixel(100, 40), qRgb(255, 0, 0));  // the selected one is red
    QCOMPARE(picture.pixel(20, 40), kBlack);
    QCOMPARE(picture.pixel(60, 40), kWhite);  // the deleted one is gone
}

void TestFigureViews::theReadoutIsClearedByNewAndFollowsUndo() {
    NewFigure(600, 150);
    QMouseEvent move(QEvent::MouseMove, QPoint(30, 60), canvas_->mapToGlobal(QPoint(30, 60)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas_, &move);
    QCOMPARE(FigureControls(tab_).positionReadout->text(), QStringLiteral("X:60.000, Y:30.000"));
    NewFigure(300, 200);
    QCOMPARE(FigureControls(tab_).positionReadout->text(), QString());
    QApplication::sendEvent(canvas_, &move);
    QCOMPARE(FigureControls(tab_).positionReadout->text(), QStringLiteral("X:30.000, Y:140.000"));
    tab_->Undo();  // back to 600 by 150
    QCOMPARE(FigureControls(tab_).positionReadout->text(), QString());
}

void TestFigureViews::homeFitsTheTileAndTheWheelZoomsAboutTheMouse() {
    NewFigure(600, 150);
    Click(50, 20);
    Click(150, 20);
    // The click gave the canvas the keys.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    const CanvasView& view = tab_->Tool().Viewport();
    QVERIFY(!view.AtStart());
    const IntPixel low = view.WorldToPixel(0, 0), high = view.WorldToPixel(600, 150);
    QVERIFY(low.x > 0 && high.x < canvas_->width());
    QVERIFY(high.y > 0 && low.y < canvas_->height());
    // The wheel zooms about the mouse: the point under it stays.
    const PlanePoint before = view.MouseToPlane(120, 30);
    QWheelEvent wheel(QPointF(120, 30), canvas_->mapToGlobal(QPointF(120, 30)), QPoint(), QPoint(0, 240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas_, &wheel);
    const PlanePoint after = view.MouseToPlane(120, 30);
    QVERIFY(qAbs(after.x - before.x) < 1e-9 && qAbs(after.y - before.y) < 1e-9);
    QVERIFY(view.Zoom() > 1.2);
}

void TestFigureViews::aNewTileFillsALargerWindow() {
    // At the start size New keeps the start view: the tile at scale 1.
    NewFigure(600, 150);
    QVERIFY(tab_->Tool().Viewport().AtStart());
    const int startWidth = canvas_->width();
    // In a larger window the canvas grows, and a new tile is fitted to it.
    form_->resize(kWindowStartWidth + 400, kWindowStartHeight + 300);
    QCoreApplication::processEvents();
    QVERIFY(canvas_->width() > startWidth + 200);
    AnswerFigureSize(*platform_, QStringLiteral("12"), QStringLiteral("6.928"));
    QTest::mouseClick(FigureControls(tab_).newButton, Qt::LeftButton);
    const CanvasView& view = tab_->Tool().Viewport();
    QVERIFY(!view.AtStart());
    const IntPixel low = view.WorldToPixel(0, 0), high = view.WorldToPixel(12, 6.928);
    QVERIFY2(low.x >= 0 && high.x <= canvas_->width() && high.x - low.x > canvas_->width() * 7 / 10,
             qPrintable(QStringLiteral("%1 to %2 of %3").arg(low.x).arg(high.x).arg(canvas_->width())));
    QVERIFY(high.y >= 0 && low.y <= canvas_->height());
    // Drawn segments land where the fitted view shows them.
    const PlanePoint middle = view.MouseToPlane((low.x + high.x) / 2, (low.y + high.y) / 2);
    QVERIFY(qAbs(middle.x - 6) < 0.1 && qAbs(middle.y - 3.464) < 0.1);
}

void TestFigureViews::zoomAndPanBetweenTheClicksKeepTheBandOnTheFirstPoint() {
    NewFigure(600, 150);
    Click(50, 20);
    const DrawTool& tool = tab_->Tool();
    const PlanePoint start = tool.StartPoint();
    // The wheel zooms in about a point beside the first one, then a middle
    // drag moves the view right and down.
    QWheelEvent wheel(QPointF(60, 25), canvas_->mapToGlobal(QPointF(60, 25)), QPoint(), QPoint(0, 240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas_, &wheel);
    QVERIFY(tool.Viewport().Zoom() > 1.5);
    const IntPixel zoomed = tool.Viewport().WorldToPixel(start.x, start.y);
    MoveOnCanvas(canvas_, QPoint(zoomed.x + 40, zoomed.y + 30));
    QVERIFY(tool.BandFrom() == zoomed);
    const QPoint grab(150, 50), drop(180, 62);
    QMouseEvent press(QEvent::MouseButtonPress, grab, canvas_->mapToGlobal(grab), Qt::MiddleButton,
                      Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(canvas_, &press);
    QMouseEvent drag(QEvent::MouseMove, drop, canvas_->mapToGlobal(drop), Qt::NoButton, Qt::MiddleButton,
                     Qt::NoModifier);
    QApplication::sendEvent(canvas_, &drag);
    QMouseEvent release(QEvent::MouseButtonRelease, drop, canvas_->mapToGlobal(drop), Qt::MiddleButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas_, &release);
    QVERIFY(tool.Drawing());
    QCOMPARE(tool.StartPoint().x, start.x);
    QCOMPARE(tool.StartPoint().y, start.y);
    // The band starts where the first point is now; 3 pixels below it the
    // band locks horizontal, judged from there.
    const IntPixel from = tool.Viewport().WorldToPixel(start.x, start.y);
    QVERIFY(from.x != zoomed.x && from.y != zoomed.y);
    QVERIFY(canvas_->rect().contains(from.x + 60, from.y + 3));
    MoveOnCanvas(canvas_, QPoint(from.x + 60, from.y + 3));
    QVERIFY(tool.BandFrom() == from);
    QVERIFY((tool.BandTo() == IntPixel{from.x + 60, from.y}));
    Click(from.x + 60, from.y + 3);
    const FigureRow row = tab_->Figure().rows.back();
    QCOMPARE(QString::fromStdString(row[1]), QString::fromStdString(FormatNumber(start.y)));
    QCOMPARE(QString::fromStdString(row[3]), QString::fromStdString(row[1]));
    QVERIFY(row[2] != row[0]);
}

QUILTMARK_TEST_MAIN(TestFigureViews)
#include "test_figure_views.moc"
