// Every writer of the window asks the one write gate: the same refusal gives
// the same error box, captioned "Error", and no file dialog opens; the
// command-line tool's table (tests/cli) holds the same cases.

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>
#include <utility>

#include "app/bricks/brick_tab.h"
#include "app/figure/free_figure_tab.h"
#include "app/lines/free_lines_tab.h"
#include "lines_controls.h"
#include "app/window/main_window.h"
#include "app/window/string_grid.h"
#include "fresh_home.h"
#include "scripted_platform.h"
#include "window_fixture.h"

using namespace quiltmark;
using namespace quiltmark::testing;

namespace {

// The refusal for a blank name. The test types two spaces, so a name of only spaces counts as
// blank.
const QString kBlankName = QStringLiteral(
    "The hatch has no name: type a name for the pattern, a drawing program lists it by that name.");

}  // namespace

class TestWriteGate : public QObject, private WindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyWriterRefusesAlike_data();
    void everyWriterRefusesAlike();
    void aRowWithoutAFamilyIsANoteAndTheLibraryIsWritten();

private:
};

void TestWriteGate::init() {
    OpenWindow();
}

void TestWriteGate::cleanup() {
    CloseWindow();
}

void TestWriteGate::everyWriterRefusesAlike_data() {
    // The tab number indexes both the tab widgets and their name edits, in the same order.
    QTest::addColumn<int>("tab");  // 0 brick, 1 lines, 2 figure
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("refusal");  // "name" or "value"
    QTest::addColumn<QString>("message");
    // The shared opening of the lines tab's refusal for a cell that is not a number; the row and
    // column label follow it.
    const QString cell = QStringLiteral("A cell does not hold a number, so nothing was written:\n");
    const struct {
        // Each tab has two writers, Create Hatch and Save into library, so there are six
        // blank-name rows.
        int tab;
        const char* button;
    } writers[] = {{0, "CreateHatchButton"},        {0, "SaveIntoLibraryButton"},
                   {1, "VrijeLijnMaakHatch"},       {1, "VrijeLijnSaveIntoLibrary"},
                   {2, "ButtonCreateHatch"},        {2, "SaveIntoLibraryFiguurButton"}};
    // addRow fills %s with the button's object name, so each row is named after its writer.
    for (const auto& w : writers)
        QTest::addRow("%s blank name", w.button) << w.tab << QString::fromLatin1(w.button)
                                                 << QStringLiteral("name") << kBlankName;
    // Value refusals are tested for the brick and lines tabs only; each of their writers gives the
    // same message.
    QTest::addRow("brick Create Hatch, length abc") << 0 << QStringLiteral("CreateHatchButton")
                                                    << QStringLiteral("value") << QStringLiteral("Wrong value input");
    QTest::addRow("brick Save into library, length abc") << 0 << QStringLiteral("SaveIntoLibraryButton")
                                                         << QStringLiteral("value")
                                                         << QStringLiteral("Wrong value input");
    QTest::addRow("lines Create Hatch, Y shift abc") << 1 << QStringLiteral("VrijeLijnMaakHatch")
                                                     << QStringLiteral("value")
                                                     << cell + QStringLiteral("Row 1, Y shift: \"abc\"");
    QTest::addRow("lines Save into library, Y shift abc") << 1 << QStringLiteral("VrijeLijnSaveIntoLibrary")
                                                          << QStringLiteral("value")
                                                          << cell + QStringLiteral("Row 1, Y shift: \"abc\"");
}

void TestWriteGate::everyWriterRefusesAlike() {
    QFETCH(int, tab);
    QFETCH(QString, button);
    QFETCH(QString, refusal);
    QFETCH(QString, message);
    // The tab is brought to the front before its button is clicked, and the name edit is looked up
    // under that tab.
    QWidget* const tabs[] = {form_->BrickPatternTab, form_->LinesTab, form_->FigureTab};
    QWidget* shown = tabs[tab];
    form_->Tabs->setCurrentWidget(shown);
    const char* nameEdits[] = {"NaamEdit", "NaamVrijeLijnArcering", "NaamEditVrij"};
    if (refusal == QStringLiteral("name")) {
        // Two spaces, not an empty text: a name of only spaces must be refused too.
        shown->findChild<QLineEdit*>(QString::fromLatin1(nameEdits[tab]))->setText(QStringLiteral("  "));
    } else if (tab == 0) {
        form_->BrickPatternTab->StoneLengthEdit->setText(QStringLiteral("abc"));
    } else {
        // A number goes into cell (1, 1) and "abc" into cell (5, 1). The expected message names
        // only the "abc" cell, as Row 1, Y shift.
        LinesControls(form_->LinesTab).grid->SetCell(1, 1, QStringLiteral("0"));
        LinesControls(form_->LinesTab).grid->SetCell(5, 1, QStringLiteral("abc"));
    }
    // A file name is queued in case a writer asks for one. The refusal must come before any file
    // dialog, which the empty fileDialogs check confirms.
    platform_->fileNames.push_back(QDir::temp().filePath(QStringLiteral("never-written.pat")));
    shown->findChild<QPushButton*>(button)->click();

    // Exactly one box, an error captioned "Error". No file dialog and no other modal dialog may
    // open.
    QCOMPARE(platform_->boxes.size(), std::size_t(1));
    QCOMPARE(platform_->boxes.front().kind, BoxKind::Error);
    QCOMPARE(platform_->boxes.front().text, message);
    QCOMPARE(platform_->boxes.front().caption, QStringLiteral("Error"));
    QVERIFY(platform_->fileDialogs.empty());
    QVERIFY(platform_->modals.empty());
}

void TestWriteGate::aRowWithoutAFamilyIsANoteAndTheLibraryIsWritten() {
    // Row 1 repeats only 151 tiles high, past what the accurate level
    // searches; row 2 is a plain horizontal line.
    QTemporaryDir folder;
    const QString list = folder.filePath(QStringLiteral("rows.txt"));
    const QString library = folder.filePath(QStringLiteral("office.pat"));
    // The list sets a size and then gives two rows of four numbers. The library already holds a
    // pattern KEEP, which must still be there after the save.
    for (const auto& [path, text] : {std::pair{list, QByteArray(";%SIZE=100,100\n0,0,0.2,15.1\n10,20,60,20\n")},
                                     std::pair{library, QByteArray(";%UNITS=MM\n*KEEP, kept\n0, 0,0, 0,10\n")}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    FreeFigureTab* figure = form_->FigureTab;
    form_->Tabs->setCurrentWidget(figure);
    platform_->fileNames.push_back(list);
    // Opening the list goes through the scripted platform and takes the first queued file name.
    form_->OpenListAction->trigger();
    figure->findChild<QLineEdit*>(QStringLiteral("NaamEditVrij"))->setText(QStringLiteral("ROWS"));
    QStringList shown;
    // A note shown in a modal dialog's text field is captured and accepted, so the save carries on
    // to the library.
    platform_->modalRuns.push_back([&shown](QDialog& dialog) {
        shown << dialog.findChild<QPlainTextEdit*>()->toPlainText();
        return int(QDialog::Accepted);
    });
    platform_->fileNames.push_back(library);
    // The box count is taken after opening the list, so only boxes shown during the save count
    // against it.
    const std::size_t boxes = platform_->boxes.size();  // after opening the list's question
    figure->findChild<QPushButton*>(QStringLiteral("SaveIntoLibraryFiguurButton"))->click();

    // NoBoxSince has already recorded the failure and listed the boxes; returning stops the
    // remaining checks.
    if (!NoBoxSince(boxes))
        return;
    QVERIFY(!shown.isEmpty());
    // The note names row 1 as unsolved, and row 2 does not appear in it.
    QVERIFY2(shown.front().contains(QStringLiteral("No solutions found for line: 1")), qPrintable(shown.front()));
    QVERIFY2(!shown.front().contains(QStringLiteral("line: 2")), qPrintable(shown.front()));
    QFile written(library);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // The library's earlier contents come first and unchanged; the new pattern is added after
    // them.
    QVERIFY(bytes.startsWith(";%UNITS=MM\n*KEEP, kept\n0, 0,0, 0,10\n"));
    QVERIFY2(bytes.contains("*ROWS"), bytes.constData());
    // Besides the new ROWS pattern, the note about row 1 is written into the file as a line
    // starting with ';'.
    QVERIFY2(bytes.contains(";No solutions found for line: 1"), bytes.constData());
}

QUILTMARK_TEST_MAIN(TestWriteGate)
#include "test_write_gate.moc"
