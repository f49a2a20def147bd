// Hot exit: the journal keeps what every tab holds, is written within a
// second of an edit and when the window closes, and opens the next window
// with it. A journal that does not read is set aside with one message. The
// title names the shown tab's document with the modified mark.
//
// Every test runs in a fresh home (QUILTMARK_TEST_MAIN) and gives its journal
// a path of its own, so no journal reaches another test or the real home.

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QUndoStack>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/bricks/brick_tab.h"
#include "app/window/control_factory.h"
#include "app/figure/free_figure_tab.h"
#include "app/lines/free_lines_tab.h"
#include "lines_controls.h"
#include "app/window/journal.h"
#include "app/window/main_window.h"
#include "app/window/string_grid.h"
#include "app/window/tab_documents.h"
#include "app/window/tab_sessions.h"
#include "core/session/session_journal.h"
#include "figure_controls.h"
#include "fresh_home.h"
#include "scripted_platform.h"
#include "test_files.h"

using namespace quiltmark;
using namespace quiltmark::testing;

namespace {

// One run of the program: a window, its platform and its journal.
struct Run {
    explicit Run(const QString& journalPath) {
        platform = std::make_unique<ScriptedPlatform>();
        form = std::make_unique<MainWindow>(*platform);
        form->show();
        journal = new Journal(*form, *platform, journalPath);
        journal->Start();
    }
    std::unique_ptr<ScriptedPlatform> platform;
    std::unique_ptr<MainWindow> form;
    Journal* journal = nullptr;  // owned by the window
};

QString JournalText(const Run& run) {
    return QString::fromStdString(WriteSessionText(CaptureSession(*run.form)));
}

}  // namespace

class TestJournal : public QObject {
    Q_OBJECT

private slots:
    void init();

    void theJournalLivesInTheApplicationsDataFolder();
    void withoutAJournalTheStartValuesAreShown();
    void everyTabComesBackAfterAClose();
    void anEditIsWrittenWithinASecond();
    void aRunOfEditsDoesNotPutTheWriteOff();
    void typingWithoutAPauseIsWrittenWhileItGoesOn();
    void anUnreadableJournalIsSetAsideWithOneMessage();
    void anUnwritableJournalIsSaidOnce();
    void theTitleNamesTheShownTabsDocument();
    void theTitleComesBackWithTheJournal();

private:
    QString folder_;
    int count_ = 0;
    QString NewPath() { return QDir(folder_).filePath(QStringLiteral("journal-%1.txt").arg(++count_)); }
};

void TestJournal::init() {
    folder_ = QDir::temp().filePath(QStringLiteral("journal-tests"));
    QDir().mkpath(folder_);
}

void TestJournal::theJournalLivesInTheApplicationsDataFolder() {
    QCoreApplication::setApplicationName(QStringLiteral("quiltmark"));
    QCOMPARE(Journal::DefaultPath(), FreshHome::Home() + QStringLiteral("/.local/share/quiltmark/journal.txt"));
}

void TestJournal::withoutAJournalTheStartValuesAreShown() {
    const QString path = NewPath();
    Run run(path);
    QVERIFY(run.platform->boxes.empty());
    QCOMPARE(run.form->Tabs->currentWidget(), run.form->FigureTab);
    QCOMPARE(run.form->BrickPatternTab->NameEdit->text(), QStringLiteral("Halfstone pattern"));
    QCOMPARE(FigureControls(run.form->FigureTab).nameEdit->text(), QStringLiteral("Name Hatch"));
    QCOMPARE(LinesControls(run.form->LinesTab).unitsBox->currentText(), QStringLiteral("INCH"));
    QCOMPARE(run.form->windowTitle(), QStringLiteral("Quiltmark"));
    QVERIFY(!QFileInfo::exists(path));  // nothing written before an edit
}

void TestJournal::everyTabComesBackAfterAClose() {
    const QString path = NewPath();
    const QString picture = QDir(folder_).filePath(QStringLiteral("plan.png"));
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(picture));
    QString written;
    {
        Run first(path);
        MainWindow& form = *first.form;
        BrickTab& brick = *form.BrickPatternTab;
        brick.BondList->setCurrentIndex(8);
        brick.StoneLengthEdit->setText(QStringLiteral("200.5"));
        brick.AngleEdit->setText(QStringLiteral("30"));
        // Pasted with a Windows line end: it comes back, not set aside.
        brick.NameEdit->setText(QStringLiteral("Gevel \xc3\xa9\xc3\xa9n\r\nmuur"));
        FreeLinesTab& lines = *form.LinesTab;
        LinesControls(&lines).grid->SetDataRows({{"45", "0", "0", "0", "5", "2", "-1"}, {"0", "1", "2", "3", "4"}});
        LinesControls(&lines).nameEdit->setText(QStringLiteral("Lijnen\tmet tab"));
        SelectItemByText(*LinesControls(&lines).unitsBox, QStringLiteral("cm"));
        LinesControls(&lines).typeBox->setCurrentIndex(1);
        FigureModel figure = StartFigure();
        figure.tileWidth = 150;
        figure.tileHeight = 75;
        figure.units = "MM";
        figure.name = "Figuur";
        figure.rows = {{"10", "20", "60", "20"}, {"0", "0", "150", "75"}};
        form.FigureTab->RestoreFigure(figure, 2);
        QVERIFY(form.FigureTab->OpenPictureFile(picture));
        form.Tabs->setCurrentWidget(&lines);
        written = JournalText(first);
        QVERIFY(written.contains(QStringLiteral("brick.name Gevel \xc3\xa9\xc3\xa9n\\r\\nmuur\n")));
        form.close();  // written at once, without waiting for the timer
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(Contents(path), written.toUtf8());
    }
    Run second(path);
    QVERIFY(second.platform->boxes.empty());  // no question
    QCOMPARE(JournalText(second), written);
    MainWindow& form = *second.form;
    QCOMPARE(form.Tabs->currentWidget(), form.LinesTab);
    QCOMPARE(form.BrickPatternTab->BondIndex(), 8);
    QVERIFY(form.BrickPatternTab->BondPictures[8]->isVisibleTo(form.BrickPatternTab));
    QCOMPARE(form.BrickPatternTab->NameEdit->text(), QStringLiteral("Gevel \xc3\xa9\xc3\xa9n\r\nmuur"));
    QCOMPARE(LinesControls(form.LinesTab).unitsBox->currentText(), QStringLiteral("cm"));
    QCOMPARE(LinesControls(form.LinesTab).grid->Cell(5, 2), QStringLiteral("4"));
    QCOMPARE(form.FigureTab->Figure().rows.size(), std::size_t(2));
    QCOMPARE(form.FigureTab->Accuracy(), 2);
    QVERIFY(form.FigureTab->HasBackgroundPicture());
    QCOMPARE(form.FigureTab->BackgroundPicturePath(), picture);
    QVERIFY(form.AddRowAction->isEnabled());  // a figure, not only its numbers
    // What came back is where the history starts: nothing to undo.
    QVERIFY(!form.LinesTab->UndoStack().canUndo());
    QVERIFY(!form.FigureTab->UndoStack().canUndo());
}

void TestJournal::anEditIsWrittenWithinASecond() {
    const QString path = NewPath();
    Run run(path);
    QVERIFY(Journal::kDelayMs <= 1000);
    LinesControls(run.form->LinesTab).nameEdit->setText(QStringLiteral("first edit"));
    QVERIFY(run.journal->Pending());
    QTRY_VERIFY_WITH_TIMEOUT(Contents(path).contains("lines.name first edit\n"), 5000);
    QVERIFY(!run.journal->Pending());
    // Each kind of edit schedules a write: a figure row, the tab shown, the bond.
    for (auto edit : std::initializer_list<std::function<void()>>{
             [&] { run.form->Tabs->setCurrentIndex(2); },
             [&] { run.form->BrickPatternTab->BondList->setCurrentIndex(3); },
             [&] { LinesControls(run.form->LinesTab).grid->SetCell(1, 1, QStringLiteral("30")); },
             [&] { run.form->FigureTab->NewFigure(20, 10); }}) {
        run.journal->WriteNow();
        QVERIFY(!run.journal->Pending());
        edit();
        QVERIFY(run.journal->Pending());
    }
}

void TestJournal::aRunOfEditsDoesNotPutTheWriteOff() {
    // The write is due a fixed time after the first edit of a run: typing
    // that never pauses is still written.
    Run run(NewPath());
    QLineEdit* name = run.form->BrickPatternTab->NameEdit;
    name->setText(QStringLiteral("a"));
    QTest::qWait(200);
    QVERIFY(run.journal->Pending());
    name->setText(QStringLiteral("ab"));
    QTRY_VERIFY_WITH_TIMEOUT(Contents(run.journal->Path()).contains("brick.name ab\n"), 5000);
}

void TestJournal::typingWithoutAPauseIsWrittenWhileItGoesOn() {
    // A key every 100 ms, far less than the write delay, for twice the
    // delay and more: the journal holds a name typed so far before the
    // typing stops, and the first write comes within a second of the first
    // key. (A busy machine can only make the pauses longer, which lets a
    // write in earlier, never later.)
    Run run(NewPath());
    QLineEdit* name = run.form->BrickPatternTab->NameEdit;
    QElapsedTimer clock;
    clock.start();
    QString typed;
    qint64 firstWrite = -1;
    while (clock.elapsed() < 2 * Journal::kDelayMs + 400) {
        typed += QLatin1Char('a' + typed.size() % 26);
        name->setText(typed);
        QTest::qWait(100);
        if (firstWrite < 0 && Contents(run.journal->Path()).contains("brick.name a"))
            firstWrite = clock.elapsed();
    }
    const QByteArray during = Contents(run.journal->Path());
    QVERIFY2(during.contains("brick.name a"), "nothing written while the typing went on");
    QVERIFY2(!during.contains("brick.name " + typed.toUtf8() + "\n"), "the last key came after the write");
    QVERIFY2(firstWrite <= 1000, qPrintable(QStringLiteral("first write after %1 ms").arg(firstWrite)));
}

void TestJournal::anUnreadableJournalIsSetAsideWithOneMessage() {
    const QString path = NewPath();
    Put(path, "quiltmark journal 1\nbrick.name half\n");  // cut short
    Run run(path);
    QCOMPARE(run.platform->boxes.size(), std::size_t(1));
    QCOMPARE(run.platform->boxes.front().kind, BoxKind::Warning);
    const QString aside = run.journal->SetAsidePath();
    QVERIFY(!aside.isEmpty());
    QVERIFY2(run.platform->boxes.front().text.contains(aside), qPrintable(run.platform->boxes.front().text));
    QCOMPARE(Contents(aside), QByteArray("quiltmark journal 1\nbrick.name half\n"));
    QVERIFY(!QFileInfo::exists(path));
    // The start went on, with the start values; the next edit starts a journal.
    QCOMPARE(run.form->BrickPatternTab->NameEdit->text(), QStringLiteral("Halfstone pattern"));
    run.form->BrickPatternTab->NameEdit->setText(QStringLiteral("new"));
    QVERIFY(run.journal->WriteNow());
    std::string error;
    QVERIFY(ReadSessionText(Contents(path).toStdString(), error));
}

void TestJournal::anUnwritableJournalIsSaidOnce() {
    const QString blocker = QDir(folder_).filePath(QStringLiteral("a-file"));
    Put(blocker, "x");
    Run run(blocker + QStringLiteral("/journal.txt"));  // its folder cannot be made
    run.form->BrickPatternTab->NameEdit->setText(QStringLiteral("x"));
    QVERIFY(!run.journal->WriteNow());
    QVERIFY(!run.journal->WriteNow());
    QCOMPARE(run.platform->boxes.size(), std::size_t(1));
    QCOMPARE(run.platform->boxes.front().kind, BoxKind::Warning);
}

void TestJournal::theTitleNamesTheShownTabsDocument() {
    Run run(NewPath());
    MainWindow& form = *run.form;
    const QString saved = QDir(folder_).filePath(QStringLiteral("lijnen.pat"));
    QFile::remove(saved);
    form.Tabs->setCurrentWidget(form.LinesTab);
    QCOMPARE(form.windowTitle(), QStringLiteral("Quiltmark"));
    run.platform->fileNames.push_back(saved);
    LinesControls(form.LinesTab).grid->SetDataRows({{"0", "0", "0", "0", "10"}});
    LinesControls(form.LinesTab).createHatchButton->click();
    QCOMPARE(form.windowTitle(), QStringLiteral("lijnen.pat[*] - Quiltmark"));
    QVERIFY(!form.isWindowModified());
    LinesControls(form.LinesTab).nameEdit->setText(QStringLiteral("changed"));
    QVERIFY(form.isWindowModified());
    // Another tab: its own document (none yet), the program's name alone.
    form.Tabs->setCurrentWidget(form.BrickPatternTab);
    QCOMPARE(form.windowTitle(), QStringLiteral("Quiltmark"));
    form.Tabs->setCurrentWidget(form.LinesTab);
    QCOMPARE(form.windowTitle(), QStringLiteral("lijnen.pat[*] - Quiltmark"));
    QVERIFY(form.isWindowModified());
    // Back to what was saved: no longer modified.
    LinesControls(form.LinesTab).nameEdit->setText(QStringLiteral("Name hatch"));
    QVERIFY(!form.isWindowModified());
    // An opened file is the document too.
    const QString opened = QDir(folder_).filePath(QStringLiteral("geopend.pat"));
    Put(opened, "*Geopend\r\n0, 0, 0, 0, 5\r\n");
    run.platform->fileNames.push_back(opened);
    form.OpenPatternAction->trigger();
    QCOMPARE(form.windowTitle(), QStringLiteral("geopend.pat[*] - Quiltmark"));
    QVERIFY(!form.isWindowModified());
}

void TestJournal::theTitleComesBackWithTheJournal() {
    const QString path = NewPath();
    const QString list = QDir(folder_).filePath(QStringLiteral("figuur.txt"));
    QFile::remove(list);
    {
        Run first(path);
        MainWindow& form = *first.form;
        QVERIFY(form.FigureTab->NewFigure(100, 100));
        first.platform->fileNames.push_back(list);
        form.SaveListAction->trigger();
        QCOMPARE(form.windowTitle(), QStringLiteral("figuur.txt[*] - Quiltmark"));
        QVERIFY(!form.isWindowModified());
        FigureControls(form.FigureTab).nameEdit->setText(QStringLiteral("Getekend"));
        QVERIFY(form.isWindowModified());
        form.close();
    }
    Run second(path);
    QCOMPARE(second.form->windowTitle(), QStringLiteral("figuur.txt[*] - Quiltmark"));
    QVERIFY(second.form->isWindowModified());
    QCOMPARE(FigureControls(second.form->FigureTab).nameEdit->text(), QStringLiteral("Getekend"));
    // The save dialog proposes the list again.
    QCOMPARE(second.form->SaveListDialog.FileName(), list);
}

QUILTMARK_TEST_MAIN(TestJournal)
#include "test_journal.moc"
