// Editing habits people bring from every editor: undo and redo of every grid
// edit, the keyboard shortcuts, pasting a block from a spreadsheet, and Alt
// with a letter typing nothing.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/bricks/brick_tab.h"
#include "app/figure/figure_canvas.h"
#include "app/figure/free_figure_tab.h"
#include "app/lines/free_lines_tab.h"
#include "lines_controls.h"
#include "app/window/main_window.h"
#include "app/figure/figure_size_dialog.h"
#include "app/window/string_grid.h"
#include "fresh_home.h"
#include "figure_controls.h"
#include "figure_steps.h"
#include "scripted_platform.h"
#include "window_fixture.h"
#include "test_files.h"

using namespace quiltmark;
using namespace quiltmark::testing;

// Registers std::function<void()> with the meta-type system so it can be a QTest data column
// holding the edit to run.
Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// Everything of a tab's document that undo must bring back.
struct Snapshot {
    // The data rows of the tab's grid; the header row is not included.
    QList<QStringList> rows;
    // Not the grid header: the texts of the name, units and type fields.
    QStringList header;
    double tileWidth = 0, tileHeight = 0;
    // The canvas picture. The defaulted operator== compares QImage by content, so undo must
    // restore pixels too; an empty QImage stands for "no canvas" on the lines tab.
    QImage canvas;
    bool operator==(const Snapshot&) const = default;
};

}  // namespace

class TestEditingHabits : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void figureEditsUndoAndRedo_data();
    void figureEditsUndoAndRedo();
    void aDrawnSegmentIsOneStep();
    void undoWhileDrawingCancelsTheSegmentFirst();
    void lineEditsUndoAndRedo_data();
    void lineEditsUndoAndRedo();
    void textFieldsKeepTheirOwnUndo();

    void shortcutsReachTheirCommands_data();
    void shortcutsReachTheirCommands();
    void helpPagesListTheKeyCommands();
    void insertAndCtrlDeleteWorkInTheFocusedGrid();
    void deleteRemovesTheSegmentSelectedOnTheCanvas();
    void altWithALetterTypesNothing();

    void pastingABlockFillsCellsAndAddsRows();

private:
    void NewFigure(int width, int height);
    void Click(int x, int y);
    void Type(StringGrid* grid, int column, int row, const QString& text);
    Snapshot FigureState() const;
    Snapshot LinesState() const;
    QString Folder();

    FreeFigureTab* figure_ = nullptr;
    FreeLinesTab* lines_ = nullptr;
    std::unique_ptr<QTemporaryDir> folder_;
};

void TestEditingHabits::init() {
    OpenWindow();
    figure_ = form_->FigureTab;
    lines_ = form_->LinesTab;
}

void TestEditingHabits::cleanup() {
    CloseWindow();
    folder_.reset();
}

// Creates the temporary directory on first call only; cleanup removes it.
QString TestEditingHabits::Folder() {
    if (!folder_)
        folder_ = std::make_unique<QTemporaryDir>();
    return folder_->path();
}

// The size dialog's answer must be in place before NewFigure asks for it; processEvents then lets
// the new figure be drawn.
void TestEditingHabits::NewFigure(int width, int height) {
    AnswerFigureSize(*platform_, width, height);
    figure_->NewFigure();
    QCoreApplication::processEvents();
}

void TestEditingHabits::Click(int x, int y) {
    ClickOnCanvas(FigureControls(figure_).canvas, QPoint(x, y));
    QCoreApplication::processEvents();
}

// The first character typed on the grid opens its cell editor, found as a QLineEdit in the
// viewport, and the rest goes into that editor. `text` must not be empty, because of text.at(0).
void TestEditingHabits::Type(StringGrid* grid, int column, int row, const QString& text) {
    grid->SetSelectedCell(column, row);
    grid->setFocus();
    QTest::keyClick(grid, text.at(0).toLatin1());
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, text.mid(1));
    // Tab commits the cell. Deferred deletes are then flushed so the closed editor is gone, and
    // the next Type cannot find a stale one.
    QTest::keyClick(editor, Qt::Key_Tab);  // commits without drawing
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

Snapshot TestEditingHabits::FigureState() const {
    return Snapshot{FigureControls(figure_).grid->DataRows(),
                    {FigureControls(figure_).nameEdit->text(),
                     FigureControls(figure_).unitsBox->currentText(),
                     FigureControls(figure_).typeBox->currentText()},
                    figure_->Document().TileWidth(),
                    figure_->Document().TileHeight(),
                    FigureControls(figure_).canvas->Picture()};
}

// The lines tab has no tile or canvas, so both snapshots carry zeros and an empty image there and
// compare equal on those members.
Snapshot TestEditingHabits::LinesState() const {
    return Snapshot{LinesControls(lines_).grid->DataRows(),
                    {LinesControls(lines_).nameEdit->text(), LinesControls(lines_).unitsBox->currentText(),
                     LinesControls(lines_).typeBox->currentText()},
                    0, 0, QImage()};
}

// Each row is an edit run after figureEditsUndoAndRedo has set up two segments. It must be exactly
// one undo step.
void TestEditingHabits::figureEditsUndoAndRedo_data() {
    QTest::addColumn<std::function<void()>>("edit");
    QTest::newRow("typing a cell") << std::function<void()>([this] {
        Type(FigureControls(figure_).grid, 2, 1, QStringLiteral("12.5"));
    });
    QTest::newRow("adding a row") << std::function<void()>([this] {
        FigureControls(figure_).grid->SetSelectedCell(1, 1);
        form_->AddRowAction->trigger();
    });
    QTest::newRow("deleting a row") << std::function<void()>([this] {
        FigureControls(figure_).grid->SetSelectedCell(1, 1);
        form_->DeleteRowAction->trigger();
    });
    QTest::newRow("a drawn segment") << std::function<void()>([this] {
        Click(100, 100);
        Click(200, 120);
    });
    // The 500 is put in directly, as if typed earlier, and Return on the grid makes the step. Undo
    // must bring back the cell as it was before the 500.
    QTest::newRow("a clipped row") << std::function<void()>([this] {
        StringGrid* grid = FigureControls(figure_).grid;
        grid->SetSelectedCell(1, 2);
        grid->setFocus();
        grid->SetCell(3, 2, QStringLiteral("500"));  // as typed earlier
        QTest::keyClick(grid, Qt::Key_Return);
    });
    QTest::newRow("a new figure") << std::function<void()>([this] { NewFigure(600, 150); });
    QTest::newRow("opening a list") << std::function<void()>([this] {
        platform_->fileNames.push_back(QStringLiteral(QUILTMARK_TEST_DATA "/figure/second_pattern.txt"));
        form_->OpenListAction->trigger();
    });
}

// Four clicks draw two segments, each made by a pair of clicks. Every edit must change the
// snapshot, and one Ctrl+Z must restore it exactly, canvas pixels included.
void TestEditingHabits::figureEditsUndoAndRedo() {
    QFETCH(std::function<void()>, edit);
    NewFigure(300, 300);
    Click(50, 250);
    Click(250, 250);
    Click(10, 10);
    Click(20, 40);
    QCoreApplication::processEvents();
    const Snapshot start = FigureState();
    edit();
    QCoreApplication::processEvents();
    const Snapshot edited = FigureState();
    QVERIFY(!(edited == start));
    FigureControls(figure_).grid->setFocus();
    QTest::keyClick(FigureControls(figure_).grid, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(FigureState() == start);
    // Redone, the data is back; the canvas is drawn anew from it.
    const auto data = [](Snapshot state) {
        state.canvas = QImage();
        return state;
    };
    // Both redo keys are tried, Ctrl+Shift+Z and Ctrl+Y, with an undo between them.
    QTest::keyClick(FigureControls(figure_).grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(data(FigureState()) == data(edited));
    QTest::keyClick(FigureControls(figure_).grid, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(FigureState() == start);
    QTest::keyClick(FigureControls(figure_).grid, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(data(FigureState()) == data(edited));
}

// A segment is a pair of clicks: the first alone adds no step, and the second adds exactly one.
// After undo, the pixel at (150, 100), midway along the segment from (100, 100) to (200, 100), is
// white again.
void TestEditingHabits::aDrawnSegmentIsOneStep() {
    NewFigure(300, 300);
    QUndoStack& stack = figure_->UndoStack();
    const int before = stack.count();
    Click(100, 100);
    QCOMPARE(stack.count(), before);  // the first click alone is no step
    Click(200, 100);
    QCOMPARE(stack.count(), before + 1);
    figure_->Undo();
    QCOMPARE(FigureControls(figure_).grid->DataRows(), QList<QStringList>({{"", "", "", ""}}));
    QCOMPARE(FigureControls(figure_).canvas->Picture().pixel(150, 100), qRgb(255, 255, 255));
    // Undoing the new figure brings back the state before any figure.
    figure_->Undo();
    QCOMPARE(figure_->Document().TileWidth(), 0);
    QVERIFY(!FigureControls(figure_).canvas->isEnabled());
    QVERIFY(!form_->AddRowAction->isEnabled());
    figure_->Redo();
    QCOMPARE(figure_->Document().TileWidth(), 300);
    QVERIFY(FigureControls(figure_).canvas->isEnabled());
}

// The third click starts a segment that is not finished. The first Undo only cancels that and
// keeps the finished segment.
void TestEditingHabits::undoWhileDrawingCancelsTheSegmentFirst() {
    NewFigure(300, 300);
    Click(10, 10);
    Click(20, 20);
    Click(100, 100);
    QVERIFY(figure_->Drawing());
    figure_->Undo();  // only the segment being drawn goes
    QVERIFY(!figure_->Drawing());
    // Canvas y is flipped against the tile height of 300. Clicks at (10, 10) and (20, 20) give 300
    // - 10 = 290 and 300 - 20 = 280.
    QCOMPARE(FigureControls(figure_).grid->DataRows(), QList<QStringList>({{"10.000", "290.000", "20.000", "280.000"}}));
    figure_->Undo();
    QCOMPARE(FigureControls(figure_).grid->DataRows(), QList<QStringList>({{"", "", "", ""}}));
}

// The edits run on the lines grid after lineEditsUndoAndRedo has filled two rows. Pasting three
// lines into a two-row grid needs more rows than there are.
void TestEditingHabits::lineEditsUndoAndRedo_data() {
    QTest::addColumn<std::function<void()>>("edit");
    QTest::newRow("typing a cell") << std::function<void()>([this] {
        Type(LinesControls(lines_).grid, 3, 2, QStringLiteral("7.5"));
    });
    QTest::newRow("adding a row") << std::function<void()>([this] {
        LinesControls(lines_).grid->SetSelectedCell(1, 1);
        LinesControls(lines_).addRowButton->click();
    });
    QTest::newRow("deleting a row") << std::function<void()>([this] {
        LinesControls(lines_).grid->SetSelectedCell(1, 1);
        LinesControls(lines_).removeRowButton->click();
    });
    QTest::newRow("pasting a block") << std::function<void()>([this] {
        LinesControls(lines_).grid->SetSelectedCell(2, 2);
        QApplication::clipboard()->setText(QStringLiteral("1\t2\n3\t4\n5\t6\n"));
        LinesControls(lines_).grid->setFocus();
        QTest::keyClick(LinesControls(lines_).grid, Qt::Key_V, Qt::ControlModifier);
    });
    QTest::newRow("loading a file") << std::function<void()>([this] {
        platform_->fileNames.push_back(FixturePath("library.pat"));
        form_->OpenPatternAction->trigger();
    });
}

// One added row gives two data rows. All seven columns are filled as "row.column", e.g. row 2
// column 3 holds "2.3", so every edit changes a filled value.
void TestEditingHabits::lineEditsUndoAndRedo() {
    QFETCH(std::function<void()>, edit);
    form_->Tabs->setCurrentWidget(lines_);
    StringGrid* grid = LinesControls(lines_).grid;
    LinesControls(lines_).addRowButton->click();
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 7; ++c)
            grid->SetCell(c, r, QStringLiteral("%1.%2").arg(r).arg(c));
    QCoreApplication::processEvents();
    const Snapshot start = LinesState();
    edit();
    QCoreApplication::processEvents();
    const Snapshot edited = LinesState();
    QVERIFY(!(edited == start));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(LinesState() == start);
    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(LinesState() == edited);
}

// The name field keeps its own undo. Ctrl+Z there restores the default "Name Hatch" and leaves the
// grid's 20.000 from the click at x 20 untouched.
void TestEditingHabits::textFieldsKeepTheirOwnUndo() {
    NewFigure(300, 300);
    Click(10, 10);
    Click(20, 20);
    QLineEdit* name = FigureControls(figure_).nameEdit;
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Tiles"));
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(name->text(), QStringLiteral("Name Hatch"));  // the text's own undo
    QCOMPARE(FigureControls(figure_).grid->Cell(3, 1), QStringLiteral("20.000"));  // the grid untouched
    // Ctrl+Delete at the end removes nothing. At Home it removes the first word, giving "Hatch".
    // The grid still has 2 rows (the header and one segment), so the key never reached the grid's
    // delete-row command.
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClick(name, Qt::Key_Delete, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_Home);
    QTest::keyClick(name, Qt::Key_Delete, Qt::ControlModifier);  // deletes a word
    QCOMPARE(name->text(), QStringLiteral("Hatch"));
    QCOMPARE(FigureControls(figure_).grid->RowCount(), 2);
}

// Page is the tab index: 0 figure, 1 lines, 2 brick. Expected is a prefix of the first record the
// scripted platform made, or "nothing" when it made none.
void TestEditingHabits::shortcutsReachTheirCommands_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");  // what the scripted platform sees
    const int ctrl = int(Qt::ControlModifier);
    QTest::newRow("Ctrl+E on the figure tab") << 0 << int(Qt::Key_E) << ctrl << "save:hatchfiles|*.pat";
    QTest::newRow("Ctrl+E on the lines tab") << 1 << int(Qt::Key_E) << ctrl << "save:hatchfiles|*.pat";
    QTest::newRow("Ctrl+E on the brick tab") << 2 << int(Qt::Key_E) << ctrl << "save:hatchfiles|*.pat";
    QTest::newRow("Ctrl+S on the figure tab") << 0 << int(Qt::Key_S) << ctrl << "save:Textfile|*.txt";
    QTest::newRow("Ctrl+S on the lines tab") << 1 << int(Qt::Key_S) << ctrl << "save:hatchfiles|*.pat";
    QTest::newRow("Ctrl+S on the brick tab") << 2 << int(Qt::Key_S) << ctrl << "save:hatchfiles|*.pat";
    QTest::newRow("Ctrl+O on the figure tab") << 0 << int(Qt::Key_O) << ctrl << "open:Textfile|*.txt";
    QTest::newRow("Ctrl+O on the lines tab") << 1 << int(Qt::Key_O) << ctrl << "open:hatchfiles|*.pat";
    QTest::newRow("Ctrl+O on the brick tab") << 2 << int(Qt::Key_O) << ctrl << "nothing";
    QTest::newRow("Ctrl+N") << 2 << int(Qt::Key_N) << ctrl << "modal:NewVrijHatch";
    QTest::newRow("F1 on the figure tab") << 0 << int(Qt::Key_F1) << 0 << "page:figure-help.html";
    QTest::newRow("F1 on the lines tab") << 1 << int(Qt::Key_F1) << 0 << "page:pat-format.html";
    QTest::newRow("F1 on the brick tab") << 2 << int(Qt::Key_F1) << 0 << "nothing";
}

void TestEditingHabits::shortcutsReachTheirCommands() {
    QFETCH(int, page);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    // The figure tab gets a figure first, so its commands have something to act on. The modals are
    // cleared afterwards, because NewFigure's own size dialog would otherwise be the first modal
    // seen.
    if (page == 0)
        NewFigure(300, 300);
    platform_->modals.clear();
    form_->Tabs->setCurrentIndex(page);
    QWidget* target = form_->Tabs->currentWidget();
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Records are looked at in a fixed order: message boxes, then file dialogs, then modals, then
    // opened pages. Only the first record of the first non-empty list counts.
    QString seen = QStringLiteral("nothing");
    if (!platform_->boxes.empty())
        seen = QStringLiteral("box:") + platform_->boxes[0].text;
    else if (!platform_->fileDialogs.empty())
        seen = (platform_->fileDialogs[0].save ? QStringLiteral("save:") : QStringLiteral("open:")) +
               platform_->fileDialogs[0].request.filter;
    else if (!platform_->modals.empty())
        seen = QStringLiteral("modal:") + platform_->modals[0].objectName;
    else if (!platform_->openedUrls.empty())
        seen = QStringLiteral("page:") + platform_->openedUrls[0].fileName();
    QVERIFY2(seen.startsWith(expected), qPrintable(seen));
    // Ctrl+N, pressed on the brick tab, must also switch to the figure tab.
    if (key == Qt::Key_N)
        QCOMPARE(form_->Tabs->currentIndex(), 0);
}

// Insert adds a row and Ctrl+Delete removes one in whichever grid has the focus: on the lines tab
// 2 → 3 → 2, then the same on a new figure's grid.
void TestEditingHabits::insertAndCtrlDeleteWorkInTheFocusedGrid() {
    form_->Tabs->setCurrentWidget(lines_);
    StringGrid* grid = LinesControls(lines_).grid;
    grid->SetSelectedCell(1, 1);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Insert);
    QCOMPARE(grid->RowCount(), 3);
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(grid->RowCount(), 2);

    form_->Tabs->setCurrentWidget(figure_);
    NewFigure(300, 300);
    StringGrid* figureGrid = FigureControls(figure_).grid;
    figureGrid->setFocus();
    QTest::keyClick(figureGrid, Qt::Key_Insert);
    QCOMPARE(figureGrid->RowCount(), 3);
    QTest::keyClick(figureGrid, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(figureGrid->RowCount(), 2);
    // In the window, Ctrl+Q closes it.
    QTest::keyClick(figureGrid, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form_->isVisible());
}

// Two segments are drawn. Then (15, 15), the midpoint of the first one, is clicked in select mode,
// which selects grid row 1.
void TestEditingHabits::deleteRemovesTheSegmentSelectedOnTheCanvas() {
    NewFigure(300, 300);
    Click(10, 10);
    Click(20, 20);
    Click(100, 100);
    Click(200, 100);
    QTest::mouseClick(FigureControls(figure_).selectModeButton, Qt::LeftButton);
    Click(15, 15);
    QCOMPARE(FigureControls(figure_).grid->Row(), 1);
    // The click gave the canvas the keys: Delete is sent to whatever has the focus.
    QVERIFY(FigureControls(figure_).canvas->hasFocus());
    // The key goes to whatever widget has the focus, here the canvas. After the first row is
    // removed, its pixel at (15, 15) is white.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCOMPARE(FigureControls(figure_).grid->DataRows(), QList<QStringList>({{"100.000", "200.000", "200.000", "200.000"}}));
    QCOMPARE(FigureControls(figure_).canvas->Picture().pixel(15, 15), qRgb(255, 255, 255));
}

// Alt+A must type nothing into the field. The following B, without Shift, then leaves just "b".
void TestEditingHabits::altWithALetterTypesNothing() {
    QLineEdit* name = FigureControls(figure_).nameEdit;
    name->setFocus();
    name->clear();
    QTest::keyClick(name, Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(name, Qt::Key_B);
    QCOMPARE(name->text(), QStringLiteral("b"));
}

// The paste starts at column 2 of row 1. The first line fills columns 2 to 4. The second line adds
// a row and its 7 and 8 fall beyond the fourth column and are dropped. Column 1 stays empty, and
// \r\n counts as a line break.
void TestEditingHabits::pastingABlockFillsCellsAndAddsRows() {
    NewFigure(300, 300);
    StringGrid* grid = FigureControls(figure_).grid;
    grid->SetSelectedCell(2, 1);
    grid->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("1\t2\t3\r\n4\t5\t6\t7\t8\r\n"));
    const int steps = figure_->UndoStack().count();
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // Numbers are shown in the program's form; the pasted rows are on the canvas at once.
    QCOMPARE(grid->DataRows(),
             QList<QStringList>({{"", "1.000", "2.000", "3.000"}, {"", "4.000", "5.000", "6.000"}}));
    // The whole paste, added row included, is a single undo step, and one Undo empties the grid
    // back to one blank row.
    QCOMPARE(figure_->UndoStack().count(), steps + 1);
    figure_->Undo();
    QCOMPARE(grid->DataRows(), QList<QStringList>({{"", "", "", ""}}));
}

// Each of the 18 keys must have a "<tr><td>key</td>" row. 18 "<tr>" in all means no key has more
// than one row, even when several tabs share it.
void TestEditingHabits::helpPagesListTheKeyCommands() {
    const QString rows = form_->Keys().HelpRows();
    for (const char* keys : {"Ctrl+E", "Ctrl+S", "Ctrl+O", "Ctrl+N", "Ctrl+Z", "Ctrl+Shift+Z, Ctrl+Y", "Insert",
                             "Ctrl+Delete", "Delete", "Ctrl+V", "Home", "Esc", "Shift", "0 to 9", "Enter", "F1", "F5",
                             "Ctrl+Q"})
        QVERIFY2(rows.contains(QStringLiteral("<tr><td>%1</td>").arg(QString::fromLatin1(keys))), keys);
    QCOMPARE(rows.count(QStringLiteral("<tr>")), 18);  // a key shared by the tabs has one row
    // The commands belong to the tab they act on.
    QCOMPARE(figure_->findChildren<QAction*>(QStringLiteral("UndoKey")).size(), 1);
    QCOMPARE(lines_->findChildren<QAction*>(QStringLiteral("UndoKey")).size(), 1);
    // Both help pages show the list as it is.
    form_->FigureHelpAction->trigger();
    form_->Tabs->setCurrentWidget(lines_);
    lines_->ShowHelp();
    QCOMPARE(platform_->openedUrls.size(), std::size_t{2});
    for (const QUrl& page : platform_->openedUrls)
        QVERIFY2(QString::fromUtf8(Contents(page.toLocalFile())).contains(rows), qPrintable(page.fileName()));
}

QUILTMARK_TEST_MAIN(TestEditingHabits)
#include "test_editing_habits.moc"
