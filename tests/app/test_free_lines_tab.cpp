// The free-line tab: the grid's row commands, the writer through the save
// flow, loading the first pattern of a file, and the help page.

#include <QClipboard>
#include <QComboBox>
#include <QApplication>
#include <QSignalSpy>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/window/error_list_dialog.h"
#include "app/lines/free_lines_tab.h"
#include "lines_controls.h"
#include "app/window/main_window.h"
#include "app/window/string_grid.h"
#include "fresh_home.h"
#include "scripted_platform.h"
#include "window_fixture.h"
#include "test_files.h"

using namespace quiltmark;
using quiltmark::testing::BoxKind;
using quiltmark::testing::ScriptedPlatform;
using namespace quiltmark::testing;

// Each private slot is a Qt Test case; Qt Test runs init before every case and cleanup after it,
// so each case gets a newly opened window. A slot named with "_data" feeds rows to the case of the
// same name. The scripted platform from the fixture answers dialogs: a queued entry in fileNames
// is the name a file dialog returns, boxes records every message box, and a function in modalRuns
// plays a modal dialog and returns its result code.
class TestFreeLinesTab : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Each row gives the angles before, the 1-based current row, the angles expected after the
    // click and the row expected current afterwards.
    void addRow_data();
    void addRow();
    void removeRow_data();
    void removeRow();

    void clickingARowNumberSelectsThatRow();
    void writesTheJoinedRows();
    void refusesCellsThatAreNoNumbers();
    void warnsOfWhatItsReaderDrawsWrongBeforeWriting();
    void writesForFreeCadInTheFormFreeCadDrawsRight();
    void existingFileAsksTheFreeLineQuestion();
    void typedUnitsAndTypeKeepTheirCase();

    void loadsTheFirstPattern();
    void warnsOfASecondPattern();
    void warnsOfDroppedDashesAfterTheSecondPattern();
    void loadingReplacesEveryRow();
    void fileWithoutFamiliesLeavesOneEmptyRow();
    void unreadableFileChangesNothing();
    void cancelledOpenChangesNothing();
    void loadsAndWritesBackUnchanged();
    void loadsManyFamilies();

    void helpOpensTheShippedPage();

    void transformAndTidyAreStepsToUndo();
    void transformRefusesAScaleOfZero();
    void everyEditIsOneStepToUndoAndRedo();

private:
    // The grid's rows, their numbers and the three header fields, as shown.
    QStringList Shown() const;
    // The data rows, each as its seven cells joined by ",".
    QStringList Rows() const;
    // Fills the grid with one row per text, each text going into "Angle".
    void FillAngles(const QStringList& angles);
    // Reads column 1 of every data row and flags any row whose column 7 is not the marker
    // FillAngles wrote for that angle.
    QStringList Angles() const;
    // Reads column 0 of every data row, the row numbers the tab shows.
    QStringList Numbers() const;
    // Returns an empty folder under the system temp folder, with a new name on every call in a
    // run.
    QString NewFolder();

    // Set in init to the tab of the window just opened, so the pointer is only valid until cleanup
    // closes that window.
    FreeLinesTab* tab_ = nullptr;
    StringGrid* grid_ = nullptr;
    // Counts the folders handed out; Qt Test keeps one object for all cases, so the count runs on
    // across cases and names stay distinct.
    int folders_ = 0;
};

// Opens a fresh window and picks out the tab and its grid; the tab is made current before the
// tests click and type into its widgets.
void TestFreeLinesTab::init() {
    OpenWindow();
    tab_ = form_->LinesTab;
    grid_ = LinesControls(tab_).grid;
    form_->Tabs->setCurrentWidget(tab_);
}

void TestFreeLinesTab::cleanup() {
    CloseWindow();
}

// Grid row 0 is the header, so n angles need n + 1 rows, with data in rows 1 to n. Column 0 gets
// the row number, column 1 the angle and column 7 "-" plus the angle as a marker. For {"10", "20"}
// this gives three rows, and row 2 holds "2", "20" and "-20".
void TestFreeLinesTab::FillAngles(const QStringList& angles) {
    grid_->SetRowCount(static_cast<int>(angles.size()) + 1);
    for (int r = 1; r <= angles.size(); ++r) {
        grid_->SetCell(0, r, QString::number(r));
        grid_->SetCell(1, r, angles[r - 1]);
        grid_->SetCell(7, r, QStringLiteral("-") + angles[r - 1]);
    }
}

QStringList TestFreeLinesTab::Angles() const {
    QStringList angles;
    for (int r = 1; r < grid_->RowCount(); ++r) {
        angles << grid_->Cell(1, r);
        // The last field moves with its row.
        const QString penUp = grid_->Cell(7, r);
        // An empty angle must have an empty column 7; any other mismatch is appended after "?".
        // For example, angle "20" next to Pen Up "-30" reads "20?-30", so a cell that did not move
        // with its row fails the comparison visibly.
        if (penUp != (angles.last().isEmpty() ? QString() : QStringLiteral("-") + angles.last()))
            angles.last() += QStringLiteral("?") + penUp;
    }
    return angles;
}

// Empty cells stay as empty fields. A row holding only five values reads "45,0,0,0,5,,".
QStringList TestFreeLinesTab::Rows() const {
    QStringList rows;
    for (int r = 1; r < grid_->RowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c <= 7; ++c)
            cells << grid_->Cell(c, r);
        rows << cells.join(QLatin1Char(','));
    }
    return rows;
}

// Five strings: the rows joined by "|", the row numbers joined by a space, the name, the units and
// the type. The undo test compares whole snapshots of this form.
QStringList TestFreeLinesTab::Shown() const {
    const LinesControls controls(tab_);
    return QStringList{Rows().join(QLatin1Char('|')), Numbers().join(QLatin1Char(' ')),
                       controls.nameEdit->text(), controls.unitsBox->currentText(),
                       controls.typeBox->currentText()};
}

QStringList TestFreeLinesTab::Numbers() const {
    QStringList numbers;
    for (int r = 1; r < grid_->RowCount(); ++r)
        numbers << grid_->Cell(0, r);
    return numbers;
}

QString TestFreeLinesTab::NewFolder() {
    // Names run lines-1, lines-2 and so on. Removing the folder first clears what an earlier run
    // left at that name.
    const QString folder = QDir::temp().filePath(QStringLiteral("lines-%1").arg(++folders_));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

void TestFreeLinesTab::addRow_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("currentAfter");
    // With the last row current, the new empty row is appended as row 4 and row 3 stays current.
    // With a middle row current, the empty row goes in at that position, pushing "20" and "30"
    // down, and the current row keeps its number.
    QTest::newRow("last row current appends") << QStringList{"10", "20", "30"} << 3
                                              << QStringList{"10", "20", "30", ""} << 3;
    QTest::newRow("middle row current inserts there") << QStringList{"10", "20", "30"} << 2
                                                      << QStringList{"10", "", "20", "30"} << 2;
    QTest::newRow("first row current") << QStringList{"10", "20"} << 1 << QStringList{"", "10", "20"} << 1;
    QTest::newRow("single row") << QStringList{"10"} << 1 << QStringList{"10", ""} << 1;
}

void TestFreeLinesTab::addRow() {
    QFETCH(QStringList, before);
    QFETCH(int, current);
    QFETCH(QStringList, after);
    QFETCH(int, currentAfter);
    FillAngles(before);
    // The row is made current before the click because the Add button works from the current row.
    grid_->SetRow(current);
    LinesControls(tab_).addRowButton->click();
    QCOMPARE(Angles(), after);
    QCOMPARE(grid_->Row(), currentAfter);
    // Every row must be renumbered 1 to n after the insert, including the rows that were pushed
    // down.
    QStringList numbers;
    for (int r = 1; r <= after.size(); ++r)
        numbers << QString::number(r);
    QCOMPARE(Numbers(), numbers);
}

void TestFreeLinesTab::removeRow_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("currentAfter");
    // Removing the last row makes the new last row current (3 becomes 2). When only one row is
    // left, Remove keeps it and its value.
    QTest::newRow("middle row") << QStringList{"10", "20", "30"} << 2 << QStringList{"10", "30"} << 2;
    QTest::newRow("last row") << QStringList{"10", "20", "30"} << 3 << QStringList{"10", "20"} << 2;
    QTest::newRow("first row") << QStringList{"10", "20"} << 1 << QStringList{"20"} << 1;
    QTest::newRow("the only row stays") << QStringList{"10"} << 1 << QStringList{"10"} << 1;
}

void TestFreeLinesTab::removeRow() {
    QFETCH(QStringList, before);
    QFETCH(int, current);
    QFETCH(QStringList, after);
    QFETCH(int, currentAfter);
    FillAngles(before);
    grid_->SetRow(current);
    LinesControls(tab_).removeRowButton->click();
    QCOMPARE(Angles(), after);
    QCOMPARE(grid_->Row(), currentAfter);
    QCOMPARE(Numbers().size(), after.size());
    // Checking the count and the last number together shows that the remaining rows were
    // renumbered without a gap.
    QCOMPARE(Numbers().last(), QString::number(after.size()));
}

// The selection starts at column 3 of row 1. item(2, 0) takes Qt's row-then-column order, and the
// expected Row() of 3 shows that grid row r is Qt row r - 1. Clicking the number cell moves the
// current row and sets the column to 1, and the following Remove then drops "A3".
void TestFreeLinesTab::clickingARowNumberSelectsThatRow() {
    FillAngles({"A1", "A2", "A3"});
    grid_->SetSelectedCell(3, 1);
    const QRect number = grid_->visualItemRect(grid_->item(2, 0));
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, number.center());
    QCOMPARE(grid_->Row(), 3);
    QCOMPARE(grid_->Col(), 1);
    LinesControls(tab_).removeRowButton->click();
    QCOMPARE(Angles(), QStringList({"A1", "A2"}));
}

// The path has no extension, and the expected file name adds ".pat". The expected bytes show the
// header order: units, a lone ";", the name with its family count, then the type. They also show
// CRLF endings, the empty cells left out of each written line, and the name's letters kept as
// UTF-8 with its spaces untrimmed. Row 3, which lacks an angle, is not counted among the 2
// families.
void TestFreeLinesTab::writesTheJoinedRows() {
    grid_->SetRowCount(4);
    const QStringList rows[] = {{"0", "0", "0", "0", "3.175", "", ""},
                                {"45", "", "0", "0", "5", "2", "-1"},
                                {"", "1", "2", "3", "4", "5", "-6"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 7; ++c)
            grid_->SetCell(c, r, rows[r - 1][c - 1]);
    LinesControls(tab_).unitsBox->setCurrentText(QStringLiteral("INCH"));
    LinesControls(tab_).typeBox->setCurrentText(QStringLiteral("DRAFTING"));
    LinesControls(tab_).nameEdit->setText(QStringLiteral(" Tegels één "));
    const QString path = QDir(NewFolder()).filePath(QStringLiteral("tiles"));
    platform_->fileNames.push_back(path);
    LinesControls(tab_).createHatchButton->click();

    // No message box was shown, so nothing was refused or asked.
    QVERIFY(platform_->boxes.empty());
    QCOMPARE(Contents(path + QStringLiteral(".pat")),
             QByteArray(";%UNITS=INCH\r\n;\r\n* Tegels \xc3\xa9\xc3\xa9n , 2 line families\r\n;%TYPE=DRAFTING\r\n"
                        "0, 0, 0, 0, 3.175\r\n45, 0, 0, 5, 2, -1\r\n\r\n;\r\n"));
    // Writing leaves the grid as it was.
    QCOMPARE(grid_->Cell(2, 2), QString());
    QCOMPARE(grid_->RowCount(), 4);
}

// What the check finds wrong for the chosen reader is listed before the
// save dialog; closing the list goes on with the writing.
void TestFreeLinesTab::warnsOfWhatItsReaderDrawsWrongBeforeWriting() {
    // The row has a delta-y of 1000 against a delta-x of 0.01; the check for the reader at index 0
    // warns about it.
    grid_->SetRowCount(2);
    const QStringList row = {"0", "0", "0", "1000", "0.01", "1", "-1"};
    for (int c = 1; c <= 7; ++c)
        grid_->SetCell(c, 1, row[c - 1]);
    LinesControls(tab_).writeForBox->setCurrentIndex(0);
    QStringList listed;
    // This starts as true, so the check below also fails if the scripted dialog never ran.
    bool saveAskedYet = true;
    // The list dialog is played by recording its lines and whether a file dialog had been asked
    // before it. It then returns Rejected, and the file is still written.
    platform_->modalRuns.push_back([&](QDialog& dialog) {
        listed = static_cast<ErrorListDialog&>(dialog).Lines();
        saveAskedYet = !platform_->fileDialogs.empty();
        return int(QDialog::Rejected);
    });
    const QString path = QDir(NewFolder()).filePath(QStringLiteral("deep.pat"));
    platform_->fileNames.push_back(path);
    LinesControls(tab_).createHatchButton->click();

    QCOMPARE(platform_->modals.size(), std::size_t{1});
    QCOMPARE(platform_->modals[0].objectName, QStringLiteral("ErrorForm"));
    QVERIFY(!saveAskedYet);
    QCOMPARE(listed.size(), 1);
    QVERIFY2(listed[0].startsWith(QStringLiteral("Row 1 (line 5): warning: Line family 1: ezdxf places each line")),
             qPrintable(listed[0]));
    QVERIFY(QFile::exists(path));
}

// Written for FreeCAD, a family FreeCAD would lay the wrong way is written
// in the form it draws right, and nothing is listed.
void TestFreeLinesTab::writesForFreeCadInTheFormFreeCadDrawsRight() {
    // Angle 210 is written as 210 - 180 = 30, with the dash pair 6, -4 reversed to -4, 6. In this
    // form the line family is the same for FreeCAD.
    grid_->SetRowCount(2);
    const QStringList row = {"210", "0", "0", "0", "7", "6", "-4"};
    for (int c = 1; c <= 7; ++c)
        grid_->SetCell(c, 1, row[c - 1]);
    LinesControls(tab_).writeForBox->setCurrentIndex(2);
    QCOMPARE(LinesControls(tab_).writeForBox->currentText(), QStringLiteral("FreeCAD"));
    const QString path = QDir(NewFolder()).filePath(QStringLiteral("turned.pat"));
    platform_->fileNames.push_back(path);
    LinesControls(tab_).createHatchButton->click();
    // The write-for box is put back to index 0 after the write.
    LinesControls(tab_).writeForBox->setCurrentIndex(0);

    QVERIFY(platform_->modals.empty());
    // The expected line has no spaces after its commas, and the file must not end in a blank line.
    QVERIFY2(Contents(path).contains("\r\n30,0,0,0,7,-4,6\r\n"), Contents(path).constData());
    QVERIFY(!Contents(path).endsWith("\r\n\r\n"));
}

// Row 1 has a word as its angle, and row 2 has a Pen Up value with a letter after the digit.
void TestFreeLinesTab::refusesCellsThatAreNoNumbers() {
    grid_->SetRowCount(3);
    const QStringList rows[] = {{"abc", "0", "0", "0", "10", "5", "-3"}, {"45", "0", "0", "0", "5", "2", "1x"}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 7; ++c)
            grid_->SetCell(c, r, rows[r - 1][c - 1]);
    // Every bad cell is gathered into one error box that names the row and the column heading. No
    // file dialog opens.
    QTest::mouseClick(LinesControls(tab_).createHatchButton, Qt::LeftButton);
    QVERIFY(platform_->fileDialogs.empty());  // nothing is written
    QCOMPARE(platform_->boxes.size(), std::size_t{1});
    QCOMPARE(platform_->boxes[0].kind, BoxKind::Error);
    QCOMPARE(platform_->boxes[0].text, QStringLiteral("These cells do not hold a number, so nothing was written:\n"
                                                      "Row 1, Angle: \"abc\"\n"
                                                      "Row 2, Pen Up: \"1x\""));
}

// The existing file makes the writer ask before deleting it. The OK answer goes ahead, and the
// false removal answer makes the deletion fail, which gives the error box and leaves the old bytes
// in place.
void TestFreeLinesTab::existingFileAsksTheFreeLineQuestion() {
    const QString path = QDir(NewFolder()).filePath(QStringLiteral("old.pat"));
    Put(path, "old\r\n");
    platform_->fileNames.push_back(path);
    platform_->okCancelAnswers.push_back(true);
    platform_->removalAnswers.push_back(false);
    LinesControls(tab_).createHatchButton->click();
    QCOMPARE(platform_->boxes.size(), std::size_t(2));
    QCOMPARE(platform_->boxes[0].text, QStringLiteral("Hachfile exist. Delete thid one?"));
    QCOMPARE(platform_->boxes[0].mode, 2);
    QCOMPARE(platform_->boxes[1].kind, BoxKind::Error);
    QCOMPARE(platform_->boxes[1].text, QStringLiteral("An error occurred while deleting the hatchfile"));
    QCOMPARE(platform_->boxes[1].caption, QStringLiteral("Error"));
    QCOMPARE(Contents(path), QByteArray("old\r\n"));
}

// The units and type boxes offer their items and take nothing typed; a file's
// other value is kept, shown as an extra item while the box holds it, and
// written again unchanged.
void TestFreeLinesTab::typedUnitsAndTypeKeepTheirCase() {
    // The units box takes no typed text, so typing "cm" leaves it on "INCH".
    LinesControls(tab_).unitsBox->setFocus();
    QTest::keyClicks(LinesControls(tab_).unitsBox, QStringLiteral("cm"));
    QCOMPARE(LinesControls(tab_).unitsBox->currentText(), QStringLiteral("INCH"));
    const QString folder = NewFolder();
    const QString source = QDir(folder).filePath(QStringLiteral("cm.pat"));
    Put(source, ";%UNITS=cm\r\n*A\r\n;%TYPE=drafting\r\n0, 0, 0, 0, 10\r\n");
    // A file's units value that is not one of the items is added as an extra item, giving 3 items.
    // The type "drafting" matches the item "DRAFTING" regardless of case, so the type box keeps
    // its 2 items.
    tab_->LoadPatternFile(source);
    QCOMPARE(LinesControls(tab_).unitsBox->currentText(), QStringLiteral("cm"));
    QCOMPARE(LinesControls(tab_).unitsBox->count(), 3);
    QCOMPARE(LinesControls(tab_).typeBox->currentText(), QStringLiteral("DRAFTING"));
    QCOMPARE(LinesControls(tab_).typeBox->count(), 2);
    const QString path = QDir(folder).filePath(QStringLiteral("kept.pat"));
    platform_->fileNames.push_back(path);
    // The extra "cm" is written back unchanged, and a single family makes the name line read "1
    // line family" in the singular.
    LinesControls(tab_).createHatchButton->click();
    QCOMPARE(Contents(path), QByteArray(";%UNITS=cm\r\n;\r\n*A, 1 line family\r\n;%TYPE=DRAFTING\r\n0, 0, 0, 0, 10\r\n;\r\n"));
    // Another choice drops the extra item.
    LinesControls(tab_).unitsBox->setCurrentIndex(0);
    QCOMPARE(LinesControls(tab_).unitsBox->currentText(), QStringLiteral("MM"));
    QCOMPARE(LinesControls(tab_).unitsBox->count(), 2);
}

// The first file dialog gets the open request checked: its title, the filter and whether the file
// must exist.
void TestFreeLinesTab::loadsTheFirstPattern() {
    platform_->fileNames.push_back(FixturePath("two_families.pat"));
    form_->OpenPatternAction->trigger();

    QCOMPARE(platform_->fileDialogs.size(), std::size_t(1));
    const auto& request = platform_->fileDialogs.front().request;
    QCOMPARE(request.title, QStringLiteral("Open"));
    QCOMPARE(request.filter, QStringLiteral("hatchfiles|*.pat"));
    QVERIFY(request.fileMustExist);
    QVERIFY(platform_->boxes.empty());
    QCOMPARE(LinesControls(tab_).nameEdit->text(), QStringLiteral("Halfstone pattern"));
    QCOMPARE(LinesControls(tab_).unitsBox->currentText(), QStringLiteral("MM"));
    QCOMPARE(LinesControls(tab_).typeBox->currentText(), QStringLiteral("MODEL"));
    // Two families plus the header row make 3 rows. The last loaded row ends up current.
    QCOMPARE(grid_->RowCount(), 3);
    const QStringList first = {"0.000", "0", "0", "0", "125.000", "210.000", "-10.000"};
    for (int c = 1; c <= 7; ++c)
        QCOMPARE(grid_->Cell(c, 1), first[c - 1]);
    QCOMPARE(grid_->Cell(3, 2), QStringLiteral("50.000"));
    QCOMPARE(Numbers(), (QStringList{"1", "2"}));
    QCOMPARE(grid_->Row(), 2);
}

// The second family has six dash values, 6, -1, 0, -1, 2, -2. Columns 6 and 7 hold only the first
// pair, so the rest is dropped and row 2 is named in the warning. The second pattern also gives
// the error box, which comes first.
void TestFreeLinesTab::warnsOfDroppedDashesAfterTheSecondPattern() {
    const QString path = QDir(NewFolder()).filePath(QStringLiteral("dashes.pat"));
    Put(path, "*FL4,x\n0, 0,0, 0,5\n30, 0,0, 0,8, 6,-1,0,-1,2,-2\n*SECOND\n0, 0,0, 0,1\n");
    platform_->fileNames.push_back(path);
    form_->OpenPatternAction->trigger();
    QCOMPARE(platform_->boxes.size(), std::size_t(2));
    QCOMPARE(platform_->boxes[0].caption, QStringLiteral("Attention!"));
    QCOMPARE(platform_->boxes[0].kind, BoxKind::Error);
    QCOMPARE(platform_->boxes[1].kind, BoxKind::Warning);
    QCOMPARE(platform_->boxes[1].caption, QStringLiteral("Attention!"));
    QVERIFY(platform_->boxes[1].text.endsWith(QStringLiteral("were left out: row 2.")));
    QCOMPARE(grid_->Cell(7, 2), QStringLiteral("-1"));
}

// Only the first pattern of a file with several is loaded, after an error box. Its name line
// becomes the name text as it stands, commas included.
void TestFreeLinesTab::warnsOfASecondPattern() {
    platform_->fileNames.push_back(FixturePath("library.pat"));
    form_->OpenPatternAction->trigger();
    QCOMPARE(platform_->boxes.size(), std::size_t(1));
    QCOMPARE(platform_->boxes[0].kind, BoxKind::Error);
    QCOMPARE(platform_->boxes[0].text,
             QStringLiteral("This file contans more than one hatch, only the first is loaded others are lost!"));
    QCOMPARE(platform_->boxes[0].caption, QStringLiteral("Attention!"));
    QCOMPARE(LinesControls(tab_).nameEdit->text(), QStringLiteral("ANSI31, ANSI Iron, Brick, Stone masonry"));
    // Units and type were not in the file: the selectors keep theirs.
    QCOMPARE(LinesControls(tab_).unitsBox->currentText(), QStringLiteral("INCH"));
    // One family is loaded, and it has no dash values, so columns 6 and 7 stay empty.
    QCOMPARE(grid_->RowCount(), 2);
    QCOMPARE(grid_->Cell(5, 1), QStringLiteral("3.175"));
    QCOMPARE(grid_->Cell(6, 1), QString());
}

// Five filled rows with row 2 current are all replaced by the file's two families.
void TestFreeLinesTab::loadingReplacesEveryRow() {
    FillAngles({"1", "2", "3", "4", "5"});
    grid_->SetRow(2);
    platform_->fileNames.push_back(FixturePath("two_families.pat"));
    form_->OpenPatternAction->trigger();
    QCOMPARE(grid_->RowCount(), 3);
    QCOMPARE(grid_->Cell(7, 2), QStringLiteral("-10.000"));
    QCOMPARE(Numbers(), (QStringList{"1", "2"}));
}

// A file with a header but no families leaves one empty row, still numbered 1. The type read as
// "drafting" is shown as the item "DRAFTING".
void TestFreeLinesTab::fileWithoutFamiliesLeavesOneEmptyRow() {
    FillAngles({"1", "2"});
    const QString path = QDir(NewFolder()).filePath(QStringLiteral("header.pat"));
    Put(path, ";%UNITS=MM\n*Only a name\n;%TYPE=drafting\n");
    platform_->fileNames.push_back(path);
    form_->OpenPatternAction->trigger();
    QCOMPARE(grid_->RowCount(), 2);
    for (int c = 1; c <= 7; ++c)
        QCOMPARE(grid_->Cell(c, 1), QString());
    QCOMPARE(grid_->Cell(0, 1), QStringLiteral("1"));
    QCOMPARE(LinesControls(tab_).nameEdit->text(), QStringLiteral("Only a name"));
    QCOMPARE(LinesControls(tab_).typeBox->currentText(), QStringLiteral("DRAFTING"));
    QCOMPARE(LinesControls(tab_).unitsBox->currentText(), QStringLiteral("MM"));
}

// The read fails, so one error box is shown with no owner. The grid and the name keep what they
// held.
void TestFreeLinesTab::unreadableFileChangesNothing() {
    FillAngles({"1", "2"});
    const QString folder = NewFolder();
    // A folder chosen as the file cannot be read.
    platform_->fileNames.push_back(folder);
    form_->OpenPatternAction->trigger();
    QCOMPARE(platform_->boxes.size(), std::size_t(1));
    QCOMPARE(platform_->boxes[0].text, QStringLiteral("Error reading hatchfile"));
    QCOMPARE(platform_->boxes[0].caption, QStringLiteral("Error"));
    QCOMPARE(platform_->boxes[0].owner, nullptr);
    QCOMPARE(Angles(), (QStringList{"1", "2"}));
    QCOMPARE(LinesControls(tab_).nameEdit->text(), QStringLiteral("Name hatch"));
}

// No file name is queued, so the scripted open dialog returns none. Nothing is loaded and no box
// is shown.
void TestFreeLinesTab::cancelledOpenChangesNothing() {
    FillAngles({"7"});
    form_->OpenPatternAction->trigger();
    QCOMPARE(platform_->fileDialogs.size(), std::size_t(1));
    QVERIFY(platform_->boxes.empty());
    QCOMPARE(Angles(), QStringList{"7"});
}

// The byte-for-byte comparison covers the name line with its text after the comma, origins that
// are not whole numbers, a negative origin and the CRLF endings, all surviving a load and a write.
void TestFreeLinesTab::loadsAndWritesBackUnchanged() {
    const QByteArray original =
        ";%UNITS=MM\r\n;\r\n*Tegels \xc3\xa9\xc3\xa9n, met voeg\r\n;%TYPE=MODEL\r\n"
        "0, 0, 0, 0, 3.175\r\n45, 1.5, -2, 0, 5, 2, -1\r\n;\r\n";
    const QString folder = NewFolder();
    Put(QDir(folder).filePath(QStringLiteral("in.pat")), original);
    platform_->fileNames.push_back(QDir(folder).filePath(QStringLiteral("in.pat")));
    form_->OpenPatternAction->trigger();
    platform_->fileNames.push_back(QDir(folder).filePath(QStringLiteral("out.pat")));
    LinesControls(tab_).createHatchButton->click();
    QCOMPARE(Contents(QDir(folder).filePath(QStringLiteral("out.pat"))), original);
}

// 50000 families, with angles cycling through 0 to 359.
void TestFreeLinesTab::loadsManyFamilies() {
    QByteArray big = "*BIG\n";
    for (int i = 0; i < 50000; ++i)
        big += QByteArray::number(i % 360) + ", 0, 0, 0, 1\n";
    const QString path = QDir(NewFolder()).filePath(QStringLiteral("big.pat"));
    Put(path, big);
    platform_->fileNames.push_back(path);
    form_->OpenPatternAction->trigger();
    // 50000 data rows plus the header row make 50001. Row 50000 holds family i = 49999, and 49999
    // % 360 = 319.
    QCOMPARE(grid_->RowCount(), 50001);
    QCOMPARE(grid_->Cell(0, 50000), QStringLiteral("50000"));
    QCOMPARE(grid_->Cell(1, 50000), QStringLiteral("319"));
    QCOMPARE(grid_->Row(), 50000);
}

// Help opens one URL, which must be a local file. Its text must hold the two phrases the test
// looks for.
void TestFreeLinesTab::helpOpensTheShippedPage() {
    LinesControls(tab_).helpButton->click();
    QCOMPARE(platform_->openedUrls.size(), std::size_t(1));
    const QUrl page = platform_->openedUrls.front();
    QVERIFY(page.isLocalFile());
    const QByteArray html = Contents(page.toLocalFile());
    QVERIFY(html.contains("How is a PAT file built?"));
    QVERIFY(html.contains("Pen Down"));
}

// Tidy, then a transform (scale, turn and inches to millimetres): each is
// one step that undo takes back and redo makes again, the preview's
// pattern following.
void TestFreeLinesTab::transformAndTidyAreStepsToUndo() {
    // Two identical families with a dash period of 0.25 + 0.125 = 0.375, loaded as INCH.
    tab_->LoadLibraryPattern(
        ";%UNITS=INCH\r\n*Tiles, tiles\r\n;%TYPE=MODEL\r\n"
        "0, 1, 2, 0.25, 0.5, 0.25, -0.125\r\n0, 1, 2, 0.25, 0.5, 0.25, -0.125\r\n");
    const QStringList loaded{"0,1,2,0.25,0.5,0.25,-0.125", "0,1,2,0.25,0.5,0.25,-0.125"};
    QCOMPARE(Rows(), loaded);
    QSignalSpy changed(tab_, &FreeLinesTab::patternChanged);

    // Tidy drops the copy. Delta-x 0.25 is above half the period (0.1875), so 0.375 is taken off,
    // giving -0.125. The box reports each kind of change with its count.
    LinesControls(tab_).tidyButton->click();
    // The duplicate dropped; delta-x into half the dash period of 0.375.
    const QStringList tidied{"0,1,2,-0.125,0.5,0.25,-0.125"};
    QCOMPARE(Rows(), tidied);
    QCOMPARE(platform_->boxes.size(), std::size_t(1));
    QCOMPARE(platform_->boxes.back().text,
             QStringLiteral("2 families -> 1: 1 duplicate dropped, 0 families folded, 1 delta-x reduced, "
                            "0 delta-y turned"));
    QVERIFY(changed.count() > 0);

    // The transform dialog is filled in with scale 2, angle 90 and units MM, then accepted.
    platform_->modalRuns.push_back([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("TransformScale"))->setText(QStringLiteral("2"));
        dialog.findChild<QLineEdit*>(QStringLiteral("TransformAngle"))->setText(QStringLiteral("90"));
        dialog.findChild<QComboBox*>(QStringLiteral("TransformUnits"))->setCurrentText(QStringLiteral("MM"));
        return int(QDialog::Accepted);
    });
    changed.clear();
    LinesControls(tab_).transformButton->click();
    QCOMPARE(platform_->modals.back().objectName, QStringLiteral("TransformDialog"));
    // Scaled by 2 * 25.4, then the origin (1, 2) turned to (-2, 1).
    const QStringList transformed{"90,-101.6,50.8,-6.35,25.4,12.7,-6.35"};
    QCOMPARE(Rows(), transformed);
    QCOMPARE(LinesControls(tab_).unitsBox->currentText(), QStringLiteral("MM"));
    QVERIFY(changed.count() > 0);
    // The preview pattern writes its values separated by ", ", unlike the grid rows compared
    // above.
    const std::vector<std::string> preview = tab_->OfferPattern().lines;
    QVERIFY(std::find(preview.begin(), preview.end(), "90, -101.6, 50.8, -6.35, 25.4, 12.7, -6.35") !=
            preview.end());

    // Undoing the transform brings back the INCH units as well as the rows.
    tab_->Undo();
    QCOMPARE(Rows(), tidied);
    QCOMPARE(LinesControls(tab_).unitsBox->currentText(), QStringLiteral("INCH"));
    tab_->Undo();
    QCOMPARE(Rows(), loaded);
    tab_->Redo();
    QCOMPARE(Rows(), tidied);
    tab_->Redo();
    QCOMPARE(Rows(), transformed);
    QCOMPARE(LinesControls(tab_).unitsBox->currentText(), QStringLiteral("MM"));
}

void TestFreeLinesTab::transformRefusesAScaleOfZero() {
    // One family with five values, so Rows() shows two empty dash fields.
    tab_->LoadLibraryPattern("*Lines, lines\r\n45, 0, 0, 0, 5\r\n");
    const int steps = tab_->UndoStack().count();
    platform_->modalRuns.push_back([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("TransformScale"))->setText(QStringLiteral("0"));
        return int(QDialog::Accepted);
    });
    LinesControls(tab_).transformButton->click();
    QCOMPARE(Rows(), QStringList{"45,0,0,0,5,,"});
    QCOMPARE(platform_->boxes.size(), std::size_t(1));
    QVERIFY(platform_->boxes.back().text.contains(QStringLiteral("scale must be a number above 0")));
    // The refused transform pushes no step, so the undo stack count is unchanged.
    QCOMPARE(tab_->UndoStack().count(), steps);
}

// A cell typed, a row added, a block pasted and a file opened, each the way
// the user does it: every one is one step, undone back to exactly what was
// shown before it and redone to exactly what it showed.
void TestFreeLinesTab::everyEditIsOneStepToUndoAndRedo() {
    const LinesControls controls(tab_);
    // shown[0] is the state before any edit; each edit appends one snapshot, so shown[k] is the
    // state after edit k.
    std::vector<QStringList> shown{Shown()};
    const std::function<void()> edits[] = {
        [&] {
            // Typing "1" into cell (2, 1) opens an editor with that character. The next keys go to
            // that editor, and Tab commits "1.25".
            grid_->SetSelectedCell(2, 1);
            grid_->setFocus();
            QTest::keyClick(grid_, '1');
            auto* editor = grid_->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            QTest::keyClicks(editor, QStringLiteral(".25"));
            QTest::keyClick(editor, Qt::Key_Tab);
        },
        [&] { controls.addRowButton->click(); },
        [&] {
            grid_->SetSelectedCell(3, 2);
            // Tab-separated cells and CRLF rows are pasted from column 3 of row 2. The second line
            // runs past the last row, so a row 3 is added with 9, 10 and 11 in columns 3 to 5.
            QApplication::clipboard()->setText(QStringLiteral("7\t-8\r\n9\t10\t11\r\n"));
            grid_->setFocus();
            QTest::keyClick(grid_, Qt::Key_V, Qt::ControlModifier);
        },
        [&] {
            platform_->fileNames.push_back(FixturePath("two_families.pat"));
            form_->OpenPatternAction->trigger();
        },
    };
    for (const auto& edit : edits) {
        edit();
        // Lets posted events run before the snapshot is taken.
        QCoreApplication::processEvents();
        shown.push_back(Shown());
    }
    QCOMPARE(shown[1][0], QStringLiteral(",1.25,,,,,"));
    QCOMPARE(shown[2][1], QStringLiteral("1 2"));
    QCOMPARE(shown[3][0], QStringLiteral(",1.25,,,,,|,,7,-8,,,|,,9,10,11,,"));
    QCOMPARE(shown[4][2], QStringLiteral("Halfstone pattern"));
    QCOMPARE(shown[4][3], QStringLiteral("MM"));
    // Four edits make exactly four steps on the stack.
    QCOMPARE(tab_->UndoStack().count(), 4);

    grid_->setFocus();
    // Each Ctrl+Z must bring back exactly the snapshot before that step, including the name and
    // units that the file load replaced.
    for (std::size_t step = shown.size() - 1; step > 0; --step) {
        QTest::keyClick(grid_, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Shown(), shown[step - 1]);
    }
    QVERIFY(!tab_->UndoStack().canUndo());
    // Each Ctrl+Y must give back exactly the snapshot after that step, and then nothing is left to
    // redo.
    for (std::size_t step = 1; step < shown.size(); ++step) {
        QTest::keyClick(grid_, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Shown(), shown[step]);
    }
    QVERIFY(!tab_->UndoStack().canRedo());
}

QUILTMARK_TEST_MAIN(TestFreeLinesTab)

#include "test_free_lines_tab.moc"
