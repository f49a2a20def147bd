// The preview window: opened by F5 and the tabs' Preview buttons, following
// the shown tab and its edits (a burst of typing drawn once, undo too),
// messages instead of a picture, the figure's overlay and seams, the default
// view with pan, zoom and Fit, and the export of the view.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QUndoStack>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "app/bricks/brick_tab.h"
#include "app/window/control_factory.h"
#include "app/figure/free_figure_tab.h"
#include "app/lines/free_lines_tab.h"
#include "lines_controls.h"
#include "app/window/main_window.h"
#include "app/figure/figure_size_dialog.h"
#include "app/preview/preview_view.h"
#include "app/preview/preview_window.h"
#include "app/window/string_grid.h"
#include "core/pat_layout.h"
#include "core/pat_library.h"
#include "core/render/default_view.h"
#include "core/render/svg_tile.h"
#include "gui/view_export.h"
#include "fresh_home.h"
#include "figure_controls.h"
#include "figure_steps.h"
#include "scripted_platform.h"
#include "window_fixture.h"
#include "test_files.h"

using namespace quiltmark;
using namespace quiltmark::testing;

namespace {

// The darkest and the lightest grey within one pixel of a plane point.
int Darkest(const PreviewView* view, double x, double y) {
    const PixelPoint p = view->CurrentViewport().ToPixel(x, y);
    int darkest = 255;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QPoint at(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
            if (view->Image().rect().contains(at))
                darkest = std::min(darkest, qGray(view->Image().pixel(at)));
        }
    return darkest;
}

bool Dark(const PreviewView* view, double x, double y) {
    return Darkest(view, x, y) < 160;
}

bool White(const PreviewView* view, double x, double y) {
    return Darkest(view, x, y) > 240;
}

QColor ColourAt(const PreviewView* view, double x, double y) {
    const PixelPoint p = view->CurrentViewport().ToPixel(x, y);
    return view->Image().pixelColor(static_cast<int>(p.x), static_cast<int>(p.y));
}

QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

std::vector<LineFamily> FamiliesOf(const std::vector<std::string>& lines) {
    const PatLibrary library = ReadPatLibrary(PatFileBytes(lines));
    return library.patterns.empty() ? std::vector<LineFamily>{} : library.patterns[0].families;
}

void ExpectRect(const Rect& got, const Rect& want) {
    QCOMPARE(got.x0, want.x0);
    QCOMPARE(got.y0, want.y0);
    QCOMPARE(got.x1, want.x1);
    QCOMPARE(got.y1, want.y1);
}

}  // namespace

class TestPreviewWindow : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void f5AndTheButtonsOpenOneWindowThatKeepsItsSize();
    void opensBesideTheMainWindow_data();
    void opensBesideTheMainWindow();
    void followsTheTabAndItsEditsOncePerBurst();
    void aFieldThatIsNoNumberShowsItsMessage_data();
    void aFieldThatIsNoNumberShowsItsMessage();
    void checkForShowsThatReadersNotes_data();
    void checkForShowsThatReadersNotes();
    void figureShowsTilesDrawnSegmentsAndSeams();
    void defaultViewPanZoomAndFit();
    void picturesArePaintedOffTheWindowsThread();
    void exportWritesTheBytesOfTheView();
    void exportWritesAnSvgTile();

private:
    PreviewWindow* OpenWithF5();
    void Settle();
    void NewFigure(int width, int height);
    // Draws a segment on the figure canvas with two clicks.
    void DrawSegment(QPoint from, QPoint to);

};

void TestPreviewWindow::init() {
    OpenWindow();
}

void TestPreviewWindow::cleanup() {
    CloseWindow();
}

PreviewWindow* TestPreviewWindow::OpenWithF5() {
    QTest::keyClick(form_->Tabs->currentWidget(), Qt::Key_F5);
    PreviewWindow* preview = form_->Preview();
    if (preview)
        preview->resize(500, 560);
    Settle();
    return preview;
}

// Lets the changes be told and the edit timer run out.
void TestPreviewWindow::Settle() {
    PreviewWindow* preview = form_->Preview();
    QVERIFY(preview);
    QCoreApplication::processEvents();
    QTRY_VERIFY(!preview->UpdatePending());
}

void TestPreviewWindow::NewFigure(int width, int height) {
    AnswerFigureSize(*platform_, width, height);
    form_->FigureTab->NewFigure();
}

void TestPreviewWindow::DrawSegment(QPoint from, QPoint to) {
    QWidget* canvas = FigureControls(form_->FigureTab).canvas;
    for (const QPoint& at : {from, to})
        ClickOnCanvas(canvas, at);
}

void TestPreviewWindow::f5AndTheButtonsOpenOneWindowThatKeepsItsSize() {
    QVERIFY(!form_->Preview());
    // F5 works from a text field too.
    form_->Tabs->setCurrentWidget(form_->BrickPatternTab);
    QTest::keyClick(form_->BrickPatternTab->NameEdit, Qt::Key_F5);
    PreviewWindow* preview = form_->Preview();
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QVERIFY(preview->isWindow());
    Settle();
    QCOMPARE(preview->SourceLabel->text(), QStringLiteral("Brick pattern"));
    QVERIFY(preview->View->ShowsPicture());

    preview->resize(610, 480);
    preview->close();
    QVERIFY(!preview->isVisible());
    const std::pair<QWidget*, QPushButton*> buttons[] = {
        {form_->FigureTab, FigureControls(form_->FigureTab).previewButton},
        {form_->LinesTab, LinesControls(form_->LinesTab).previewButton},
        {form_->BrickPatternTab, form_->BrickPatternTab->PreviewButton},
    };
    for (const auto& [tab, button] : buttons) {
        form_->Tabs->setCurrentWidget(tab);
        QCOMPARE(button->text(), QStringLiteral("Preview"));
        QCOMPARE(button->toolTip(), QStringLiteral("Preview (F5)"));
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(form_->Preview(), preview);
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->size(), QSize(610, 480));
        preview->close();
    }

    // The next run opens it at the size it had.
    form_.reset();
    form_ = std::make_unique<MainWindow>(*platform_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QTest::keyClick(form_->Tabs->currentWidget(), Qt::Key_F5);
    QVERIFY(form_->Preview());
    QCOMPARE(form_->Preview()->size(), QSize(610, 480));
}

void TestPreviewWindow::opensBesideTheMainWindow_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("width");
    const QRect main(400, 100, 652, 552);  // x 400 to 1051
    QTest::newRow("room on the right") << main << QRect(0, 0, 1920, 1080) << QPoint(1059, 100) << 560;
    QTest::newRow("room on the left only") << QRect(700, 100, 652, 552) << QRect(0, 0, 1600, 1000)
                                           << QPoint(132, 100) << 560;
    QTest::newRow("no screen known") << main << QRect() << QPoint(1059, 100) << 560;
    QTest::newRow("the wider side, narrowed") << main << QRect(0, 0, 1600, 1000) << QPoint(1059, 100)
                                              << 541;
    QTest::newRow("narrowed on the left") << QRect(500, 100, 652, 552) << QRect(0, 0, 1300, 1000)
                                          << QPoint(0, 100) << 492;
    QTest::newRow("no side has room: over it at the edge")
        << QRect(100, 100, 652, 552) << QRect(0, 0, 1000, 800) << QPoint(440, 100) << 560;
}

void TestPreviewWindow::opensBesideTheMainWindow() {
    QFETCH(QRect, main);
    QFETCH(QRect, screen);
    QFETCH(QPoint, at);
    QFETCH(int, width);
    QSize size(560, 660);
    QCOMPARE(PreviewPlace(main, screen, size), at);
    QCOMPARE(size, QSize(width, 660));
}

void TestPreviewWindow::followsTheTabAndItsEditsOncePerBurst() {
    BrickTab* brick = form_->BrickPatternTab;
    form_->Tabs->setCurrentWidget(brick);
    // A pasted comma: the preview reads it and leaves the field as it is.
    brick->ThicknessPlusJointEdit->setText(QStringLiteral("62,5"));
    PreviewWindow* preview = OpenWithF5();
    PreviewView* view = preview->View;
    QCOMPARE(brick->ThicknessPlusJointEdit->text(), QStringLiteral("62,5"));
    ExpectRect(view->View(), DefaultView(FamiliesOf(brick->Pattern().lines)));

    // The half-stone bond: a bed edge, a stone's inside, the head edge at 210.
    QVERIFY(Dark(view, 100, 0));
    QVERIFY(White(view, 100, 25));
    QVERIFY(Dark(view, 210, 25));
    QVERIFY(White(view, 150, 25));

    // A picture out of date by the time it is made is never shown: only the
    // last state is drawn, once.
    {
        QSignalSpy made(view, &PreviewView::redrawn);
        preview->UpdateNow();
        QVERIFY(preview->UpdatePending());
        brick->StoneLengthEdit->setText(QStringLiteral("170"));
        preview->UpdateNow();
        Settle();
        QCOMPARE(made.count(), 1);
        QVERIFY(Dark(view, 170, 25));
        QVERIFY(White(view, 210, 25));
        brick->StoneLengthEdit->setText(QStringLiteral("210"));
        Settle();
    }

    // Typing a shorter stone: drawn once, when the typing stops.
    QSignalSpy redrawn(view, &PreviewView::redrawn);
    brick->StoneLengthEdit->selectAll();
    QTest::keyClicks(brick->StoneLengthEdit, QStringLiteral("150"));
    QVERIFY(preview->UpdatePending());
    QCOMPARE(redrawn.count(), 0);
    Settle();
    QCOMPARE(redrawn.count(), 1);
    QCOMPARE(brick->StoneLengthEdit->text(), QStringLiteral("150"));
    QVERIFY(Dark(view, 150, 25));
    QVERIFY(White(view, 210, 25));

    // Another tab: its own pattern in its own default view.
    FreeLinesTab* lines = form_->LinesTab;
    form_->Tabs->setCurrentWidget(lines);
    Settle();
    QCOMPARE(preview->SourceLabel->text(), QStringLiteral("Free linespattern"));
    const QStringList row = {"0", "0", "0", "0", "10"};
    for (int c = 0; c < row.size(); ++c)
        LinesControls(lines).grid->SetCell(c + 1, 1, row[c]);
    Settle();
    ExpectRect(view->View(), Rect{0, 0, 30, 30});
    QVERIFY(Dark(view, 15, 10));
    QVERIFY(Dark(view, 15, 20));
    QVERIFY(White(view, 15, 15));

    // Undo changes the grid too, and the picture follows.
    redrawn.clear();
    lines->Undo();
    Settle();
    QCOMPARE(redrawn.count(), 1);
    QCOMPARE(LinesControls(lines).grid->Cell(5, 1), QString());
    QVERIFY(White(view, 15, 10));
    QVERIFY(Texts(preview->FindingsList).join(QLatin1Char('\n')).contains(QStringLiteral("error")));
}

void TestPreviewWindow::aFieldThatIsNoNumberShowsItsMessage_data() {
    QTest::addColumn<int>("tab");  // 1 free lines, 2 brick
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("stone thickness") << 2 << "SteenhoogteEdit" << "5O"
                                     << "Wrong value input\nStone thickness: \"5O\" is not a number.";
    QTest::newRow("negative joint") << 2 << "SteenLengteVoegEdit" << "200"
                                    << "Stone length + joint";
    QTest::newRow("free-line cell") << 1 << "" << "1O" << "Row 1 (line 5): ";
}

void TestPreviewWindow::aFieldThatIsNoNumberShowsItsMessage() {
    QFETCH(int, tab);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    form_->Tabs->setCurrentIndex(tab);
    PreviewWindow* preview = OpenWithF5();
    QVERIFY(preview->View->ShowsPicture());
    if (tab == 2) {
        auto* edit = form_->BrickPatternTab->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        edit->setText(text);
    } else {
        const QStringList row = {"0", "0", "0", "0", text};
        for (int c = 0; c < row.size(); ++c)
            LinesControls(form_->LinesTab).grid->SetCell(c + 1, 1, row[c]);
    }
    Settle();
    QVERIFY(!preview->View->ShowsPicture());
    QVERIFY(preview->View->Image().isNull());
    QVERIFY2(preview->View->Message().startsWith(message) || preview->View->Message().contains(message),
             qPrintable(preview->View->Message()));
    QVERIFY(!Texts(preview->FindingsList).isEmpty());
    QCOMPARE(preview->FindingsList->item(0)->foreground().color(), QColor(176, 0, 0));
    // Nothing was saved, no box shown.
    QVERIFY(platform_->fileDialogs.empty());
    QVERIFY(platform_->boxes.empty());
}

// The notes of each reader, as the lines below give them.
const char* const kAutoCadNote = "Rename it (and its file) before loading it into AutoCAD";
const char* const kRevitNote = "Revit: dots (dash length 0) are left out";
const char* const kFreeCadNote = "its delta-y is negative, and FreeCAD draws stray strokes";
const char* const kEzdxfNote = "ezdxf: lines less than 0.0001 apart are refused";

void TestPreviewWindow::checkForShowsThatReadersNotes_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("any program") << "any program" << QStringList{};
    QTest::newRow("AutoCAD") << "AutoCAD" << QStringList{kAutoCadNote};
    QTest::newRow("Revit") << "Revit" << QStringList{kRevitNote};
    QTest::newRow("FreeCAD") << "FreeCAD" << QStringList{kFreeCadNote};
    QTest::newRow("ezdxf") << "ezdxf" << QStringList{kEzdxfNote};
}

void TestPreviewWindow::checkForShowsThatReadersNotes() {
    QFETCH(QString, choice);
    QFETCH(QStringList, notes);
    // A name with a blank (AutoCAD), a family of lines 0.00005 apart
    // (ezdxf), and one with a dot and a negative delta-y (Revit, FreeCAD).
    FreeLinesTab* lines = form_->LinesTab;
    form_->Tabs->setCurrentWidget(lines);
    LinesControls(lines).nameEdit->setText(QStringLiteral("Two words"));
    LinesControls(lines).grid->SetDataRows({{"0", "0", "0", "0", "0.00005"}, {"45", "0", "0", "3", "-5", "0", "-2"}});
    PreviewWindow* preview = OpenWithF5();
    SelectItemByText(*preview->CheckTargetBox, choice);
    QCOMPARE(preview->CheckTargetBox->currentText(), choice);
    Settle();
    const QString shown = Texts(preview->FindingsList).join(QLatin1Char('\n'));
    for (const char* note : {kAutoCadNote, kRevitNote, kFreeCadNote, kEzdxfNote})
        QVERIFY2(shown.contains(QLatin1String(note)) == notes.contains(QLatin1String(note)),
                 qPrintable(choice + QStringLiteral(": ") + QLatin1String(note) + QStringLiteral("\nin:\n") + shown));
}

void TestPreviewWindow::figureShowsTilesDrawnSegmentsAndSeams() {
    FreeFigureTab* figure = form_->FigureTab;
    PreviewWindow* preview = OpenWithF5();
    QCOMPARE(preview->SourceLabel->text(), QStringLiteral("Free figurepattern"));
    // No figure yet: the writer's refusal.
    QVERIFY(preview->View->Message().contains(QStringLiteral("Create a new figure first")));

    // A 100 by 100 tile: three canvas pixels to a drawing unit. A segment
    // drawn with the mouse from (10, 20) to (60, 20).
    NewFigure(100, 100);
    DrawSegment(QPoint(30, 240), QPoint(180, 240));
    StringGrid* grid = FigureControls(figure).grid;
    QCOMPARE(grid->Cell(3, 1), QStringLiteral("60.000"));
    Settle();
    PreviewView* view = preview->View;
    QVERIFY(view->ShowsPicture());
    ExpectRect(view->View(), DefaultTileView(100, 100));
    // Only rows that need attention are named; the rest are counted.
    QCOMPARE(Texts(preview->SeamList), QStringList({"1 more line ends on the drawn end (within 0.0005)"}));

    // A row pasted from a spreadsheet that falls too steeply for any family.
    QTest::mouseClick(FigureControls(figure).addRowButton, Qt::LeftButton);
    grid->SetSelectedCell(1, 2);
    QVERIFY(grid->PasteBlock(QStringLiteral("30\t20\t30.01\t10")));
    Settle();
    QCOMPARE(Texts(preview->SeamList),
             QStringList({"No solutions found for line: 2", "1 more line ends on the drawn end (within 0.0005)"}));
    QCOMPARE(preview->SeamList->item(0)->foreground().color(), QColor(190, 95, 0));
    // The drawn segment in the second colour over its hatch, in every tile.
    for (const auto& [x, y] : {std::pair{35.0, 20.0}, std::pair{135.0, 120.0}, std::pair{235.0, 220.0}}) {
        const QColor drawn = ColourAt(view, x, y);
        QVERIFY2(drawn.blue() > drawn.red() + 60, qPrintable(drawn.name()));
    }
    // The row without a family in the warning colour.
    const QColor missing = ColourAt(view, 30.005, 15);
    QVERIFY2(missing.red() > missing.blue() + 100, qPrintable(missing.name()));
    // A tile border, and the hatch's gap after the dash.
    const QColor border = ColourAt(view, 100, 50);
    QVERIFY2(border.blue() > border.red() + 60, qPrintable(border.name()));
    QVERIFY(White(view, 80, 20));

    // One more segment drawn, from (40, 10) up to (40, 70): only its row is
    // converted, and not while it is being drawn.
    const std::size_t converted = form_->FigureTab->FigureConversionsRun();
    DrawSegment(QPoint(120, 270), QPoint(120, 90));
    QCOMPARE(grid->Cell(4, 3), QStringLiteral("70.000"));
    Settle();
    QCOMPARE(form_->FigureTab->FigureConversionsRun(), converted + 1);
    QCOMPARE(Texts(preview->SeamList),
             QStringList({"No solutions found for line: 2", "2 more lines end on the drawn end (within 0.0005)"}));
    // At the exact level the steep row has the closest family, which ends
    // 0.01 from the drawn end: it is named, the other two still counted.
    FigureControls(figure).accuracyBox->setCurrentIndex(3);
    Settle();
    QCOMPARE(Texts(preview->SeamList),
             QStringList({"Line 2: the pattern ends 0.010 from the drawn end",
                          "2 more lines end on the drawn end (within 0.0005)"}));
    FigureControls(figure).accuracyBox->setCurrentIndex(0);
    Settle();
    QVERIFY(Dark(view, 140, 60));
}

void TestPreviewWindow::defaultViewPanZoomAndFit() {
    form_->Tabs->setCurrentWidget(form_->BrickPatternTab);
    PreviewWindow* preview = OpenWithF5();
    PreviewView* view = preview->View;
    const Rect home = DefaultView(FamiliesOf(form_->BrickPatternTab->Pattern().lines));
    ExpectRect(view->View(), home);
    QVERIFY(view->ShowsDefaultView());

    // The wheel zooms in about the mouse: the plane point under it stays.
    const QPointF at(120, 90);
    const Rect before = view->CurrentViewport().Visible();
    const double unitsBefore = (before.x1 - before.x0) / view->width();
    QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    const Rect after = view->CurrentViewport().Visible();
    const double unitsAfter = (after.x1 - after.x0) / view->width();
    QVERIFY(qAbs(unitsBefore / unitsAfter - 1.25) < 1e-9);
    QVERIFY(qAbs((before.x0 + at.x() * unitsBefore) - (after.x0 + at.x() * unitsAfter)) < 1e-9);
    QVERIFY(qAbs((before.y1 - at.y() * unitsBefore) - (after.y1 - at.y() * unitsAfter)) < 1e-9);
    QVERIFY(!view->ShowsDefaultView());

    // A drag moves the plane with the mouse.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(140, 70), view->mapToGlobal(QPointF(140, 70)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(140, 70));
    const Rect dragged = view->CurrentViewport().Visible();
    QVERIFY(qAbs(dragged.x0 - (after.x0 - 40 * unitsAfter)) < 1e-9);
    QVERIFY(qAbs(dragged.y0 - (after.y0 - 30 * unitsAfter)) < 1e-9);

    // An edit keeps the view the user chose; Fit goes back.
    form_->BrickPatternTab->StoneThicknessEdit->setText(QStringLiteral("40"));
    Settle();
    ExpectRect(view->CurrentViewport().Visible(), dragged);
    QTest::mouseClick(preview->FitButton, Qt::LeftButton);
    ExpectRect(view->View(), home);
    QVERIFY(view->ShowsDefaultView());
}

void TestPreviewWindow::picturesArePaintedOffTheWindowsThread() {
    form_->Tabs->setCurrentWidget(form_->BrickPatternTab);
    PreviewWindow* preview = OpenWithF5();
    PreviewView* view = preview->View;
    const std::vector<LineFamily> families = FamiliesOf(form_->BrickPatternTab->Pattern().lines);
    const Rect home = view->View();
    QVERIFY(Dark(view, 100, 0));

    // A drag answers at once with the last picture moved along; the new
    // one follows.
    QSignalSpy made(view, &PreviewView::redrawn);
    const QImage before = view->Image();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(113, 137), view->mapToGlobal(QPointF(113, 137)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(113, 137));
    QVERIFY(view->Rendering());
    const QImage moved = view->grab().toImage();
    int same = 0, lines = 0;  // the hatch's pixels, found where the drag took them
    for (int y = 0; y + 37 < before.height(); ++y)
        for (int x = 0; x + 13 < before.width(); ++x)
            if (qGray(before.pixel(x, y)) < 128) {
                ++lines;
                same += moved.pixel(x + 13, y + 37) == before.pixel(x, y);
            }
    QVERIFY(lines > 100);
    QVERIFY2(same > lines * 98 / 100, qPrintable(QStringLiteral("%1 of %2").arg(same).arg(lines)));
    QVERIFY(moved.pixel(5, 5) == qRgb(255, 255, 255));  // uncovered: paper until the picture is there
    QCOMPARE(made.count(), 0);

    // A burst of views gives one picture, of the last.
    const Rect last{-50, -20, 400, 300};
    view->SetView(Rect{0, 0, 100, 100});
    view->SetView(Rect{10, 10, 900, 900});
    view->SetView(last);
    QTRY_VERIFY(!view->Rendering());
    QCOMPARE(made.count(), 1);
    ExpectRect(view->View(), last);
    const RenderResult drawn = RenderFamilies(families, view->CurrentViewport().Visible());
    QVERIFY(std::equal(drawn.segments.begin(), drawn.segments.end(), view->HatchSegments().begin(),
                       view->HatchSegments().end(), [](const Segment& a, const Segment& b) {
                           return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
                       }));
    QVERIFY(Dark(view, 100, 0));

    // A picture asked for and overtaken by a message never shows.
    made.clear();
    view->SetView(home);
    QVERIFY(view->Rendering());
    view->ShowMessage(QStringLiteral("Nothing to draw."));
    QTRY_VERIFY(!view->Rendering());
    QCoreApplication::processEvents();
    QCOMPARE(made.count(), 1);
    QCOMPARE(view->Message(), QStringLiteral("Nothing to draw."));
    QVERIFY(view->Image().isNull());
}

void TestPreviewWindow::exportWritesTheBytesOfTheView() {
    form_->Tabs->setCurrentWidget(form_->BrickPatternTab);
    form_->BrickPatternTab->BondList->setCurrentIndex(2);  // cross bond
    PreviewWindow* preview = OpenWithF5();
    PreviewView* view = preview->View;
    QWheelEvent wheel(QPointF(200, 150), view->mapToGlobal(QPointF(200, 150)), QPoint(), QPoint(0, -240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);

    // The same bytes the command-line tool writes for this view.
    const Viewport viewport = view->CurrentViewport();
    const RenderResult drawn =
        RenderFamilies(FamiliesOf(form_->BrickPatternTab->Pattern().lines), viewport.Visible());
    QVERIFY(drawn.error.empty());
    QTemporaryDir folder;
    for (const auto& [name, format] : {std::pair{"view.svg", ViewFileFormat::Svg},
                                       std::pair{"view.png", ViewFileFormat::Png}}) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        platform_->fileNames.push_back(path);
        QTest::mouseClick(preview->ExportButton, Qt::LeftButton);
        const std::string want = ViewFileBytes(drawn.segments, viewport, format);
        QVERIFY(!want.empty());
        QCOMPARE(Contents(path), QByteArray::fromStdString(want));
    }
    QCOMPARE(platform_->fileDialogs.back().request.title, QStringLiteral("Export view"));
    QVERIFY(platform_->boxes.empty());

    // Over an existing file only after a yes; Cancel is the default.
    const QString existing = folder.filePath(QStringLiteral("old.png"));
    Put(existing, "old");
    platform_->fileNames.push_back(existing);
    QTest::mouseClick(preview->ExportButton, Qt::LeftButton);
    QCOMPARE(Contents(existing), QByteArray("old"));
    QCOMPARE(platform_->boxes.back().kind, BoxKind::Question);
    QCOMPARE(platform_->boxes.back().mode, 2);
    // Zoomed out too far there is no picture, only the message; zoomed in
    // again, the view exports at once, before its new picture is shown.
    const Rect near = view->View();
    view->SetView(Rect{-1e7, -1e7, 1e7, 1e7});
    Settle();
    QVERIFY(!view->ShowsPicture());
    const std::size_t dialogs = platform_->fileDialogs.size();
    QTest::mouseClick(preview->ExportButton, Qt::LeftButton);
    QCOMPARE(platform_->boxes.back().kind, BoxKind::Error);
    QVERIFY(platform_->boxes.back().text.startsWith(QStringLiteral("There is no picture to export:")));
    QCOMPARE(platform_->fileDialogs.size(), dialogs);  // no file asked for
    view->SetView(near);
    QVERIFY(view->Rendering());
    const QString again = folder.filePath(QStringLiteral("again.svg"));
    platform_->fileNames.push_back(again);
    const std::size_t boxes = platform_->boxes.size();
    QTest::mouseClick(preview->ExportButton, Qt::LeftButton);
    QCOMPARE(platform_->boxes.size(), boxes);
    QCOMPARE(Contents(again), QByteArray::fromStdString(ViewFileBytes(drawn.segments, viewport, ViewFileFormat::Svg)));
    Settle();

    // Another extension is refused with a message.
    platform_->fileNames.push_back(folder.filePath(QStringLiteral("view.jpg")));
    QTest::mouseClick(preview->ExportButton, Qt::LeftButton);
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("view.jpg"))));
    QCOMPARE(platform_->boxes.back().kind, BoxKind::Error);
}

// "SVG tile" in Export writes the pattern's repeat, as `render --tile` does;
// a pattern without one is refused with its message and nothing written.
void TestPreviewWindow::exportWritesAnSvgTile() {
    form_->Tabs->setCurrentWidget(form_->BrickPatternTab);
    form_->BrickPatternTab->BondList->setCurrentIndex(0);
    PreviewWindow* preview = OpenWithF5();
    QCOMPARE(preview->ExportDialog.Filter(), QStringLiteral("PNG image|*.png|SVG picture|*.svg|SVG tile|*.svg"));
    std::string text;
    for (const std::string& line : form_->BrickPatternTab->Pattern().lines)
        text += line + "\r\n";
    const SvgTile want = PatternSvgTile(ReadPatLibrary(text).patterns.front());
    QCOMPARE(want.error, std::string());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tile.svg"));
    platform_->fileNames.push_back(path);
    platform_->chosenFilters.push_back(QStringLiteral("SVG tile"));
    QTest::mouseClick(preview->ExportButton, Qt::LeftButton);
    QVERIFY(platform_->boxes.empty());
    QCOMPARE(Contents(path), QByteArray::fromStdString(want.document));

    // Turned 30 degrees the bond has no repeat on a rectangle.
    form_->BrickPatternTab->AngleEdit->setText(QStringLiteral("30"));
    Settle();
    const QString turned = folder.filePath(QStringLiteral("turned.svg"));
    platform_->fileNames.push_back(turned);
    platform_->chosenFilters.push_back(QStringLiteral("SVG tile"));
    QTest::mouseClick(preview->ExportButton, Qt::LeftButton);
    QVERIFY(!QFile::exists(turned));
    QCOMPARE(platform_->boxes.back().kind, BoxKind::Error);
    QVERIFY2(platform_->boxes.back().text.startsWith(QStringLiteral("no SVG tile: Line family 1")),
             qPrintable(platform_->boxes.back().text));
}

QUILTMARK_TEST_MAIN(TestPreviewWindow)
#include "test_preview_window.moc"
