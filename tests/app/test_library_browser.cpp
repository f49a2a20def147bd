// The library browser and the library commands of the tabs: the list and
// its pictures, the filter, loading a pattern into the lines tab, and saving
// a tab's pattern into a library, which keeps every other byte of it.

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "app/bricks/brick_tab.h"
#include "app/figure/free_figure_tab.h"
#include "app/lines/free_lines_tab.h"
#include "lines_controls.h"
#include "app/library/library_browser.h"
#include "app/window/main_window.h"
#include "app/window/string_grid.h"
#include "core/pat_layout.h"
#include "core/pat_library.h"
#include "core/pat_library_put.h"
#include "figure_controls.h"
#include "fresh_home.h"
#include "scripted_platform.h"
#include "window_fixture.h"
#include "test_files.h"

using namespace quiltmark;
using namespace quiltmark::testing;

namespace {

// Drives the lines tab's Library... and Save into library commands against a scripted platform,
// and also builds a LibraryBrowser directly. Before each click the test queues file names, modal
// runs and OK/Cancel answers on platform_, then reads back the file dialogs, boxes, modals and
// removals the platform recorded. init opens a new window per test. Every test that writes copies
// the office library into its own numbered temp folder, so the shared data file is only ever read.
// BrowseWith joins the two sides: it queues the library path and hands the browser to a lambda,
// and the lambda's return value becomes the dialog's result. Saved libraries are then compared
// byte for byte with the old file around the replaced pattern.
const QString kOffice = QStringLiteral(QUILTMARK_TEST_DATA "/library/office.pat");

// The office library's patterns in file order: BRICK, Tegel, DASHES,
// BROKEN, STRIPES.
QByteArray Office() { return Contents(kOffice); }

// Reads the seven data columns of one grid row, leaving out column 0, which holds the row number.
// In the lines grid these are angle, X start, Y start, X shift, Y shift, Pen Down and Pen Up.
QStringList Row(const StringGrid* grid, int row) {
    QStringList cells;
    for (int c = 1; c <= 7; ++c)
        cells << grid->Cell(c, row);
    return cells;
}

}  // namespace

// The form_ and platform_ used below are not declared here, so they come from WindowFixture;
// OpenWindow makes them and CloseWindow ends them.
class TestLibraryBrowser : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsEveryPatternAndDrawsItsPicture();
    void filter_data();
    void filter();
    void aThousandPatternsListAtOnce();

    void loadsTheChosenPatternIntoTheLinesTab();
    void doubleClickLoadsAndTheNameGoesBackAsItCame();
    void cancelledBrowserChangesNothing();

    void saveIntoLibraryReplacesAfterAQuestionAndKeepsEveryOtherByte();
    void declinedReplacementKeepsTheLibrary();
    void newNameIsAppendedWithoutAQuestion();
    void namelessPatternIsRefusedBeforeAnyDialog();
    void brickAndFigureTabsSaveTheirPattern();
    void eachTabSavesTheLayoutOfWriteFor();

private:
    QString Folder();
    // Runs the lines tab's Library... on `library`; `choose` works the
    // browser as the user would and gives its result.
    void BrowseWith(const QString& library, std::function<int(LibraryBrowser&)> choose);

    // Set by init to the window's lines tab, which init also makes the current tab, so its buttons
    // act on the shown page.
    FreeLinesTab* lines_ = nullptr;
    // Counts the folders Folder has made in the whole run. init never resets it, so each test and
    // each call within a test gets a name of its own.
    int folders_ = 0;
};

void TestLibraryBrowser::init() {
    OpenWindow();
    lines_ = form_->LinesTab;
    form_->Tabs->setCurrentWidget(lines_);
}

void TestLibraryBrowser::cleanup() {
    CloseWindow();
}

// Gives a new empty folder under the system temp directory on each call: library-1, library-2 and
// so on. A leftover of the same name from an earlier run is removed before the folder is made
// again, so a test never finds old files in it.
QString TestLibraryBrowser::Folder() {
    const QString folder = QDir::temp().filePath(QStringLiteral("library-%1").arg(++folders_));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

void TestLibraryBrowser::BrowseWith(const QString& library,
                                    std::function<int(LibraryBrowser&)> choose) {
    // Queue order matters: the open-file dialog takes the path first, then the modal run answers
    // the browser. Any modal that is not a LibraryBrowser is rejected, so choose is only ever
    // handed a browser.
    platform_->fileNames.push_back(library);
    platform_->modalRuns.push_back([choose](QDialog& dialog) {
        auto* browser = qobject_cast<LibraryBrowser*>(&dialog);
        if (!browser)
            return int(QDialog::Rejected);
        return choose(*browser);
    });
    // The click uses up both queued entries. When it returns, the pattern the lambda accepted, if
    // any, is already in the tab.
    LinesControls(lines_).libraryButton->click();
}

void TestLibraryBrowser::listsEveryPatternAndDrawsItsPicture() {
    LibraryBrowser browser(form_.get());
    // ShowLibrary fills the list at once and draws the pictures afterwards, emitting
    // allPicturesReady when the last one is done. The spy is made before ShowLibrary so that no
    // emission is missed.
    QSignalSpy done(&browser, &LibraryBrowser::allPicturesReady);
    browser.ShowLibrary(kOffice, Office().toStdString());
    // Every pattern is shown, the damaged one included, and the first is chosen, so Open is
    // enabled from the start.
    QCOMPARE(browser.ShownPatterns(), (std::vector<int>{0, 1, 2, 3, 4}));
    QCOMPARE(browser.LibraryCountLabel->text(), QStringLiteral("5 patterns"));
    QCOMPARE(browser.ChosenIndex(), 0);
    QVERIFY(browser.LibraryOpenButton->isEnabled());

    // A row's display text is the name, an en dash and the description, then a second line with
    // the family count and the file line the pattern starts on. A pattern without a description,
    // like STRIPES, shows its name alone.
    const QAbstractItemModel* model = browser.LibraryPatternList->model();
    auto text = [&](int row) { return model->index(row, 0).data().toString(); };
    QCOMPARE(text(0), QStringLiteral("BRICK  \u2013  Brick courses 210 x 50\n2 families \u00b7 line 5"));
    // Latin-1 and UTF-8 descriptions both show as what they say.
    QCOMPARE(text(1), QStringLiteral("Tegel  \u2013  Carrel\u00e9 30 x 30 (Latin-1)\n2 families \u00b7 line 10"));
    QCOMPARE(text(2), QStringLiteral("DASHES  \u2013  Dash dot \u2013 UTF-8\n1 family \u00b7 line 14"));
    // The damaged pattern is listed with the check's error, the one after it
    // is there too.
    QCOMPARE(text(3), QStringLiteral("BROKEN  \u2013  a family that does not read\nLine 18: Line family "
                                     "2: the shift (field 4) is no number a reader takes: \"x\"."));
    QCOMPARE(text(4), QStringLiteral("STRIPES\n1 family \u00b7 line 21"));

    // wait returns false when the signal came before waiting began. The picture count alone then
    // shows that all five were drawn, so either outcome passes.
    QVERIFY(done.wait(10000) || browser.PicturesReady() == 5);
    QCOMPARE(browser.PicturesReady(), 5);
    for (int i = 0; i < 5; ++i) {
        const QImage picture = browser.Picture(i);
        QCOMPARE(picture.size(), QSize(LibraryBrowser::kPictureSide, LibraryBrowser::kPictureSide));
        // Every pattern draws black lines; the damaged one those read
        // before its bad line.
        int dark = 0;
        // Counts pixels darker than mid-grey. More than 20 per picture shows that lines were drawn
        // rather than a blank square.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                dark += qGray(picture.pixel(x, y)) < 128;
        QVERIFY2(dark > 20, qPrintable(QString::number(i)));
        // The list's decoration role carries the same image that Picture returns for that index.
        QCOMPARE(model->index(i, 0).data(Qt::DecorationRole).value<QImage>(), picture);
    }
    // STRIPES: horizontal lines, so a row is either all line or all white.
    const QImage stripes = browser.Picture(4);
    // Compares column 5 with column 50 on every row. With horizontal stripes both are dark or both
    // are light, row by row.
    for (int y = 0; y < stripes.height(); ++y)
        QCOMPARE(qGray(stripes.pixel(5, y)) < 200, qGray(stripes.pixel(50, y)) < 200);
}

// Expected indexes are in file order: 0 BRICK, 1 Tegel, 2 DASHES, 3 BROKEN, 4 STRIPES. Matching
// ignores case and looks at the name and the description as displayed, so typing É finds the
// Latin-1 é.
void TestLibraryBrowser::filter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::vector<int>>("shown");
    QTest::newRow("nothing typed") << QString() << std::vector<int>{0, 1, 2, 3, 4};
    QTest::newRow("a name, in another case") << QStringLiteral("tEGEL") << std::vector<int>{1};
    QTest::newRow("a description") << QStringLiteral("utf-8") << std::vector<int>{2};
    QTest::newRow("a Latin-1 description as shown") << QStringLiteral("CARREL\u00c9") << std::vector<int>{1};
    // "x 50" matches only BRICK's "210 x 50"; Tegel's "30 x 30" has no 50.
    QTest::newRow("names and descriptions") << QStringLiteral("x 50") << std::vector<int>{0};
    // "es" is found in BRICK (courses), DASHES, BROKEN (does) and STRIPES. Tegel is left out,
    // which shows that the family-count line is not searched: Tegel's "2 families" would otherwise
    // match.
    QTest::newRow("part of a word in several") << QStringLiteral("es") << std::vector<int>{0, 2, 3, 4};
    QTest::newRow("nothing matches") << QStringLiteral("zzz") << std::vector<int>{};
}

void TestLibraryBrowser::filter() {
    QFETCH(QString, text);
    QFETCH(std::vector<int>, shown);
    LibraryBrowser browser(form_.get());
    browser.ShowLibrary(kOffice, Office().toStdString());
    // Choosing STRIPES first lets every row also check what happens to a selection that the filter
    // hides or keeps.
    browser.SelectPattern(4);
    // As typed, one key after the other.
    QTest::keyClicks(browser.LibraryFilterEdit, text);
    QCOMPARE(browser.ShownPatterns(), shown);
    // A pattern shown is selected (the one selected before while it is
    // shown), so that Enter opens it; with none, Open is disabled.
    const bool keeps = std::find(shown.begin(), shown.end(), 4) != shown.end();
    QCOMPARE(browser.ChosenIndex(), shown.empty() ? -1 : keeps ? 4 : shown.front());
    QCOMPARE(browser.LibraryOpenButton->isEnabled(), !shown.empty());
    // The label reads a plain "5 patterns" while all are shown, so the "N shown" form is checked
    // only when the filter hid some.
    if (shown.size() < 5)
        QCOMPARE(browser.LibraryCountLabel->text(),
                 QStringLiteral("5 patterns, %1 shown").arg(shown.size()));
}

// Builds 1000 one-family patterns in memory. Pattern i is named P<i> with the description "pattern
// <i>"; its angle is i mod 180 and its Y shift is 1 + i mod 7, so the shift ranges from 1 to 7 and
// is never zero.
void TestLibraryBrowser::aThousandPatternsListAtOnce() {
    std::string library = ";%UNITS=MM\r\n";
    for (int i = 0; i < 1000; ++i)
        library += "*P" + std::to_string(i) + ", pattern " + std::to_string(i) + "\r\n" +
                   std::to_string(i % 180) + ", 0,0, 0," + std::to_string(1 + i % 7) + ", 3,-1\r\n";
    LibraryBrowser browser(form_.get());
    QSignalSpy done(&browser, &LibraryBrowser::allPicturesReady);
    browser.ShowLibrary(QStringLiteral("many.pat"), library);
    // The list is whole at once; the pictures follow.
    QCOMPARE(browser.ShownPatterns().size(), std::size_t{1000});
    // Matching is by substring, so "pattern 99" finds pattern 99 and 990 to 999 but not 199, whose
    // text has "pattern 1" before the 99. The names P<i> hold no "pattern" and add nothing.
    browser.SetFilter(QStringLiteral("pattern 99"));
    QCOMPARE(browser.ShownPatterns(), (std::vector<int>{99, 990, 991, 992, 993, 994, 995, 996, 997, 998, 999}));
    // Up to a minute for a thousand pictures. As in the first test, the count covers a signal that
    // came before the wait.
    QVERIFY(done.wait(60000) || browser.PicturesReady() == 1000);
    QCOMPARE(browser.PicturesReady(), 1000);
}

void TestLibraryBrowser::loadsTheChosenPatternIntoTheLinesTab() {
    BrowseWith(kOffice, [](LibraryBrowser& browser) {
        browser.SetFilter(QStringLiteral("dashes"));
        browser.LibraryOpenButton->click();
        return browser.result();
    });
    // One file dialog and one modal: the browser opens only after the open-file dialog has given a
    // path.
    QCOMPARE(platform_->fileDialogs.size(), std::size_t{1});
    QCOMPARE(platform_->fileDialogs[0].request.title, QStringLiteral("Open library"));
    QCOMPARE(platform_->fileDialogs[0].request.filter, QStringLiteral("hatchfiles|*.pat"));
    QCOMPARE(platform_->modals.size(), std::size_t{1});
    QCOMPARE(platform_->modals[0].objectName, QStringLiteral("LibraryBrowser"));

    // Name (with its description), units and type that apply to it, and the
    // family; the dash lengths the grid cannot hold are named, as loading a
    // file names them.
    QCOMPARE(LinesControls(lines_).nameEdit->text(), QStringLiteral("DASHES,Dash dot \u2013 UTF-8"));
    QCOMPARE(LinesControls(lines_).unitsBox->currentText(), QStringLiteral("MM"));
    QCOMPARE(LinesControls(lines_).typeBox->currentText(), QStringLiteral("DRAFTING"));
    // RowCount includes the header row, so 2 means DASHES loaded a single family.
    QCOMPARE(LinesControls(lines_).grid->RowCount(), 2);
    QCOMPARE(Row(LinesControls(lines_).grid, 1),
             (QStringList{"0", "0", "0", "2.5", "5", "6", "-2"}));
    // The only box is the warning that names what row 1 could not hold.
    QCOMPARE(platform_->boxes.size(), std::size_t{1});
    QCOMPARE(platform_->boxes[0].kind, BoxKind::Warning);
    QVERIFY(platform_->boxes[0].text.contains(QStringLiteral("row 1")));

    // One step to undo, as loading a file is.
    lines_->Undo();
    // One Undo brings back the start state, the default name and an empty first row, so the load
    // was a single step.
    QCOMPARE(LinesControls(lines_).nameEdit->text(), QStringLiteral("Name hatch"));
    QCOMPARE(Row(LinesControls(lines_).grid, 1), QStringList(7, QString()));
}

void TestLibraryBrowser::doubleClickLoadsAndTheNameGoesBackAsItCame() {
    BrowseWith(kOffice, [](LibraryBrowser& browser) {
        browser.show();
        // If the window is never exposed, no mouse event can reach the list. The run is then
        // rejected, and the checks below fail.
        if (!QTest::qWaitForWindowExposed(&browser))
            return int(QDialog::Rejected);
        QListView* list = browser.LibraryPatternList;
        const QRect item = list->visualRect(list->model()->index(1, 0));
        // The single click selects row 1 (Tegel), and the double click on the same spot opens it,
        // so result() gives the accepted state back to the scripted run.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
        return browser.result();
    });
    QCOMPARE(LinesControls(lines_).nameEdit->text(), QStringLiteral("Tegel, Carrel\u00e9 30 x 30 (Latin-1)"));
    // Three rows: the header and Tegel's two families.
    QCOMPARE(LinesControls(lines_).grid->RowCount(), 3);
    QCOMPARE(Row(LinesControls(lines_).grid, 2), (QStringList{"90", "0", "0", "0", "300", "", ""}));
    // The Latin-1 name is written back as the bytes it came in, while it is
    // unchanged.
    const std::string written = PatFileBytes(lines_->PatternLines());
    QVERIFY(written.find("*Tegel, Carrel\xe9 30 x 30 (Latin-1)\r\n") != std::string::npos);
    // Editing the name drops the kept bytes, so the new name is written as UTF-8 and é becomes the
    // two bytes C3 A9.
    LinesControls(lines_).nameEdit->setText(QStringLiteral("Tegel, Carrel\u00e9 25 x 25"));
    QVERIFY(PatFileBytes(lines_->PatternLines()).find("*Tegel, Carrel\xc3\xa9 25 x 25\r\n") !=
            std::string::npos);
}

void TestLibraryBrowser::cancelledBrowserChangesNothing() {
    BrowseWith(kOffice, [](LibraryBrowser& browser) {
        // A pattern is chosen, but Close rejects the dialog, so nothing is loaded and no box is
        // shown.
        browser.SelectPattern(2);
        browser.LibraryCloseButton->click();
        return browser.result();
    });
    QCOMPARE(LinesControls(lines_).nameEdit->text(), QStringLiteral("Name hatch"));
    QVERIFY(platform_->boxes.empty());
    // A library that cannot be read is said, and no browser opens.
    platform_->fileNames.push_back(QDir(Folder()).filePath(QStringLiteral("missing.pat")));
    LinesControls(lines_).libraryButton->click();
    // Still one modal, the browser from the first run. The unreadable file gives a box and opens
    // no new browser.
    QCOMPARE(platform_->modals.size(), std::size_t{1});
    QCOMPARE(platform_->boxes.size(), std::size_t{1});
    QVERIFY(platform_->boxes[0].text.startsWith(QStringLiteral("Cannot read file")));
}

void TestLibraryBrowser::saveIntoLibraryReplacesAfterAQuestionAndKeepsEveryOtherByte() {
    const QString path = QDir(Folder()).filePath(QStringLiteral("office.pat"));
    const QByteArray old = Office();
    // Works on a copy in a fresh folder, so the save changes only that copy and the trash receives
    // that copy.
    Put(path, old);
    BrowseWith(path, [](LibraryBrowser& browser) {
        browser.SetFilter(QStringLiteral("dashes"));
        browser.LibraryOpenButton->click();
        return browser.result();
    });
    // Column 5 of row 1 is DASHES's Y shift; it changes from 5 to 7.5, so the save has a change to
    // write.
    LinesControls(lines_).grid->SetCell(5, 1, QStringLiteral("7.5"));
    // Clears the load's warning, so the boxes checked next are only those from the save.
    platform_->boxes.clear();

    // The save dialog proposes the library opened last.
    platform_->fileNames.push_back(path);
    // true answers the replace question with OK.
    platform_->okCancelAnswers.push_back(true);
    LinesControls(lines_).saveIntoLibraryButton->click();
    QCOMPARE(platform_->fileDialogs.back().request.title, QStringLiteral("Save into library"));
    QCOMPARE(platform_->fileDialogs.back().request.fileName, path);
    QCOMPARE(platform_->boxes.size(), std::size_t{1});
    QCOMPARE(platform_->boxes[0].kind, BoxKind::Question);
    QCOMPARE(platform_->boxes[0].text,
             QStringLiteral("The library holds a pattern named \"DASHES\" already. Replace it?"));
    QCOMPARE(platform_->boxes[0].caption, QStringLiteral("Library"));
    QCOMPARE(platform_->boxes[0].mode, 2);

    // Outside the pattern every byte is the old library's.
    const QByteArray now = Contents(path);
    // begin and end mark DASHES in the old file, and BROKEN follows it. Everything before begin
    // and everything from BROKEN on must be unchanged, even though the new pattern may differ in
    // length, so the tail is located in each file separately.
    const qsizetype begin = old.indexOf("*DASHES");
    const qsizetype end = old.indexOf("*BROKEN");
    QCOMPARE(now.left(begin), old.left(begin));
    QCOMPARE(now.mid(now.indexOf("*BROKEN")), old.mid(end));
    // The new DASHES is the kept name line with its UTF-8 en dash, the type line, and one family
    // written from the grid with the edited 7.5.
    QCOMPARE(now.mid(begin, now.indexOf("*BROKEN") - begin),
             QByteArray("*DASHES,Dash dot \xe2\x80\x93 UTF-8\r\n;%TYPE=DRAFTING\r\n"
                        "0, 0, 0, 2.5, 7.5, 6, -2\r\n"));
    // The old library went to the trash first.
    QCOMPARE(platform_->removals.size(), std::size_t{1});
    QCOMPARE(Contents(FreshHome::Home() + QStringLiteral("/.local/share/Trash/files/office.pat")), old);

    // The browser shows the change.
    std::vector<double> offsets;
    // Opens the written file and rejects the browser at once. For each pattern it records the
    // first family's offset, or -1 for a pattern with no family.
    BrowseWith(path, [&offsets](LibraryBrowser& browser) {
        for (const PatPattern& pattern : browser.Library().patterns)
            offsets.push_back(pattern.families.empty() ? -1 : pattern.families[0].offset);
        return int(QDialog::Rejected);
    });
    // Only the third value, DASHES, changed, to 7.5. BROKEN still yields 10 from the family read
    // before its bad line.
    QCOMPARE(offsets, (std::vector<double>{62.5, 300, 7.5, 10, 0.125}));
}

void TestLibraryBrowser::declinedReplacementKeepsTheLibrary() {
    const QString path = QDir(Folder()).filePath(QStringLiteral("office.pat"));
    Put(path, Office());
    // "stripes" matches STRIPES despite the case, so the question is asked; the name in it is the
    // one typed, not the one in the library.
    LinesControls(lines_).nameEdit->setText(QStringLiteral("stripes"));
    platform_->fileNames.push_back(path);  // Cancel is the default answer
    LinesControls(lines_).saveIntoLibraryButton->click();
    QCOMPARE(platform_->boxes.size(), std::size_t{1});
    QCOMPARE(platform_->boxes[0].text,
             QStringLiteral("The library holds a pattern named \"stripes\" already. Replace it?"));
    // With the answer Cancel the file keeps every byte and nothing goes to the trash.
    QCOMPARE(Contents(path), Office());
    QVERIFY(platform_->removals.empty());
}

void TestLibraryBrowser::newNameIsAppendedWithoutAQuestion() {
    const QString folder = Folder();
    const QString path = QDir(folder).filePath(QStringLiteral("office.pat"));
    Put(path, Office());
    LinesControls(lines_).nameEdit->setText(QStringLiteral("HERRINGBONE, at 45 degrees"));
    // Only the angle (45) and column 5, the Y shift (10), get values; the other data cells stay
    // empty.
    LinesControls(lines_).grid->SetCell(1, 1, QStringLiteral("45"));
    LinesControls(lines_).grid->SetCell(5, 1, QStringLiteral("10"));
    platform_->fileNames.push_back(path);
    LinesControls(lines_).saveIntoLibraryButton->click();
    // No question is asked because no pattern of that name exists. The family line written below
    // is just "45, 10", with the empty cells not written.
    QVERIFY(platform_->boxes.empty());
    // The library's units and type in force at its end (INCH, DRAFTING)
    // differ from the tab's (INCH, MODEL): only the type is written.
    QCOMPARE(Contents(path),
             Office() + "*HERRINGBONE, at 45 degrees\r\n;%TYPE=MODEL\r\n45, 10\r\n");

    // A library that does not exist yet is made.
    const QString fresh = QDir(folder).filePath(QStringLiteral("new"));
    platform_->fileNames.push_back(fresh);
    LinesControls(lines_).saveIntoLibraryButton->click();
    // The dialog's default extension is added to "new", and the new library starts with the tab's
    // units line before the pattern.
    QCOMPARE(Contents(fresh + QStringLiteral(".pat")),
             QByteArray(";%UNITS=INCH\r\n*HERRINGBONE, at 45 degrees\r\n;%TYPE=MODEL\r\n45, 10\r\n"));
    QCOMPARE(platform_->removals.size(), std::size_t{1});
}

void TestLibraryBrowser::namelessPatternIsRefusedBeforeAnyDialog() {
    // A name of blanks only counts as no name.
    LinesControls(lines_).nameEdit->setText(QStringLiteral("  "));
    LinesControls(lines_).saveIntoLibraryButton->click();
    // The refusal comes before the save dialog, so this test needs no queued file name.
    QVERIFY(platform_->fileDialogs.empty());
    QCOMPARE(platform_->boxes.size(), std::size_t{1});
    // The message every writer gives for a pattern without a name.
    QCOMPARE(platform_->boxes[0].text,
             QStringLiteral("The hatch has no name: type a name for the pattern, a drawing program lists "
                            "it by that name."));
}

void TestLibraryBrowser::brickAndFigureTabsSaveTheirPattern() {
    const QString path = QDir(Folder()).filePath(QStringLiteral("mixed.pat"));
    Put(path, Office());

    BrickTab* brick = form_->BrickPatternTab;
    form_->Tabs->setCurrentWidget(brick);
    // Index 8 is Flemish pattern, the name that the library read below finds as the sixth pattern.
    brick->BondList->setCurrentIndex(8);
    // The expected file is made by passing the tab's own pattern bytes through
    // PutPatternIntoLibrary, so the button must write that function's result unchanged.
    const std::string brickFile = PatFileBytes(brick->Pattern().lines);
    platform_->fileNames.push_back(path);
    brick->SaveIntoLibraryButton->click();
    QCOMPARE(Contents(path).toStdString(), PutPatternIntoLibrary(Office().toStdString(), brickFile).bytes);

    FreeFigureTab* figure = form_->FigureTab;
    form_->Tabs->setCurrentWidget(figure);
    // Opening a coordinate list takes a file name from the queue; OpenListAction acts on the
    // figure tab, which was made current just above.
    platform_->fileNames.push_back(QStringLiteral(QUILTMARK_TEST_DATA "/figure/two_segments.txt"));
    form_->OpenListAction->trigger();
    FigureControls(figure).nameEdit->setText(QStringLiteral("TWO SEGMENTS"));
    platform_->fileNames.push_back(path);
    FigureControls(figure).saveIntoLibraryButton->click();

    // The five office patterns plus the brick and figure patterns make seven, in the order they
    // were saved.
    const PatLibrary library = ReadPatLibrary(Contents(path).toStdString());
    QCOMPARE(library.patterns.size(), std::size_t{7});
    QCOMPARE(QString::fromStdString(library.patterns[5].name), QStringLiteral("Flemish pattern"));
    QCOMPARE(QString::fromStdString(library.patterns[6].name), QStringLiteral("TWO SEGMENTS"));
    QCOMPARE(library.patterns[6].families.size(), std::size_t{2});
    QCOMPARE(QString::fromStdString(library.patterns[6].headers.units), QStringLiteral("MM"));
    QCOMPARE(QString::fromStdString(library.patterns[6].headers.type), QStringLiteral("MODEL"));
    // The office library's own patterns are as they were.
    QVERIFY(Contents(path).startsWith(Office()));
}

// With Write for: AutoCAD the library gets AutoCAD's layout, as Create
// Hatch writes it: names without blanks, no line over 80 characters.
void TestLibraryBrowser::eachTabSavesTheLayoutOfWriteFor() {
    // The path is new, so the first of the three saves makes the file and the next two append to
    // it.
    const QString path = QDir(Folder()).filePath(QStringLiteral("autocad.pat"));
    BrickTab* brick = form_->BrickPatternTab;
    FreeFigureTab* figure = form_->FigureTab;
    platform_->fileNames.push_back(QStringLiteral(QUILTMARK_TEST_DATA "/figure/two_segments.txt"));
    form_->OpenListAction->trigger();
    FigureControls(figure).nameEdit->setText(QStringLiteral("Two segments"));
    LinesControls(lines_).nameEdit->setText(QStringLiteral("Dash dot"));
    // Long decimals in all seven columns make the family line longer than 80 characters, so the
    // 80-character limit of the chosen layout has something to act on.
    const QStringList family = {"33.6900675260", "10.1234567890", "20.1234567890", "-27.7350098113",
                                "5.5470019623",  "36.0555127546", "-36.0555127546"};
    for (int c = 0; c < family.size(); ++c)
        LinesControls(lines_).grid->SetCell(c + 1, 1, family[c]);
    // For any reader the lines tab's family is longer than 80 characters.
    std::size_t longest = 0;
    for (const std::string& line : lines_->PatternLines())
        longest = std::max(longest, line.size());
    QVERIFY(longest > 80);

    for (QComboBox* box : {brick->WriteForBox, LinesControls(lines_).writeForBox, FigureControls(figure).writeForBox})
        box->setCurrentIndex(1);  // AutoCAD
    // Saves the brick, lines and figure patterns in that order, each click taking its own queued
    // path.
    for (QPushButton* button : {brick->SaveIntoLibraryButton, LinesControls(lines_).saveIntoLibraryButton,
                                FigureControls(figure).saveIntoLibraryButton}) {
        platform_->fileNames.push_back(path);
        button->click();
    }
    for (QComboBox* box : {brick->WriteForBox, LinesControls(lines_).writeForBox, FigureControls(figure).writeForBox})
        box->setCurrentIndex(0);  // kept between runs: put back

    const QByteArray written = Contents(path);
    const PatLibrary library = ReadPatLibrary(written.toStdString());
    QCOMPARE(library.patterns.size(), std::size_t{3});
    // Blanks in names become underscores; "Halfstone pattern" is the brick tab's default name.
    QCOMPARE(QString::fromStdString(library.patterns[0].name), QStringLiteral("Halfstone_pattern"));
    QCOMPARE(QString::fromStdString(library.patterns[1].name), QStringLiteral("Dash_dot"));
    QCOMPARE(QString::fromStdString(library.patterns[2].name), QStringLiteral("Two_segments"));
    for (const QByteArray& line : written.split('\n'))
        QVERIFY2(line.size() <= 80 + 1, line.constData());  // with its CR
    // The lines tab's family is AutoCAD's, as Create Hatch writes it.
    const std::vector<std::string> autocad = lines_->PatternLines(PatTarget::AutoCad);
    // The written library must contain that line byte for byte, so the save into a library and
    // Create Hatch agree on the layout.
    QVERIFY(written.contains(QByteArray::fromStdString(autocad[4])));
}

QUILTMARK_TEST_MAIN(TestLibraryBrowser)

#include "test_library_browser.moc"
