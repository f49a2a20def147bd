// One save policy for every write of the window: Create Hatch on each tab,
// Save list and the preview's Export all go through the one save flow, which
// follows links (and keeps them), refuses read-only files, names a folder
// that refuses new files, and keeps the old file's permissions. Each writer
// has its own wording of the overwrite question; the old file (for a link,
// the file it leads to) goes to the trash first, for every writer.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "app/bricks/brick_tab.h"
#include "app/figure/free_figure_tab.h"
#include "app/lines/free_lines_tab.h"
#include "lines_controls.h"
#include "app/window/main_window.h"
#include "app/preview/preview_window.h"
#include "app/window/string_grid.h"
#include "core/pattern_name.h"
#include "figure_controls.h"
#include "figure_steps.h"
#include "fresh_home.h"
#include "scripted_platform.h"
#include "window_fixture.h"
#include "test_files.h"

using namespace quiltmark;
using namespace quiltmark::testing;

namespace {

enum Writer { Brick, Lines, FigurePattern, FigureList, Export };

// The superuser may write into any folder: for the moment the test gives up
// its rights, so that a folder without write permission refuses it too.
class AsNobody {
public:
    AsNobody() {
        if (::geteuid() == 0)
            switched_ = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    }
    ~AsNobody() {
        if (switched_ && (::seteuid(0) != 0 || ::setegid(0) != 0))
            std::abort();
    }

private:
    bool switched_ = false;
};

mode_t ModeOf(const QString& path) {
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

QString TrashFile(const QString& name) {
    return FreshHome::Home() + QStringLiteral("/.local/share/Trash/files/") + name;
}

}  // namespace

class TestSavePolicy : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aLinkStaysAndTheTrashGetsTheOldContents_data();
    void aLinkStaysAndTheTrashGetsTheOldContents();
    void aReadOnlyFileIsRefusedAndKept_data();
    void aReadOnlyFileIsRefusedAndKept();
    void aReadOnlyFolderIsNamed_data();
    void aReadOnlyFolderIsNamed();
    void aNameOf250BytesIsWritten_data();
    void aNameOf250BytesIsWritten();
    void aChainOfLinksAcrossTwoFolders_data();
    void aChainOfLinksAcrossTwoFolders();
    void aLinkIntoAMissingFolderNamesThePathGiven_data();
    void aLinkIntoAMissingFolderNamesThePathGiven();

    void aBlankNameIsRefusedOnEveryTab_data();
    void aBlankNameIsRefusedOnEveryTab();
    void eachTabProposesItsOwnFile();
    void anotherPatternIsProposedItsOwnFile_data();
    void anotherPatternIsProposedItsOwnFile();
    void aNewFigureStartsANewDocument();
    void aListsOtherUnitsAndTypeAreKept();

private:
    void Writers();
    QString NewFolder();
    QString Name(Writer writer, const QString& base) const;
    // Runs the writer with `path` chosen in its save dialog.
    void Write(Writer writer, const QString& path);
    // What the writer writes into a new file.
    QByteArray Written(Writer writer);
    // The message the writer showed last.
    QString LastMessage() const;

    int folders_ = 0;
};

void TestSavePolicy::init() {
    OpenWindow();
    // A figure with one segment, so that its writers have something to write.
    FigureModel figure = StartFigure();
    figure.tileWidth = 100;
    figure.tileHeight = 50;
    figure.rows = {{"10", "20", "60", "20"}};
    form_->FigureTab->RestoreFigure(figure, 0);
    QCOMPARE(form_->FigureTab->Figure().rows.size(), std::size_t(1));
}

void TestSavePolicy::cleanup() {
    CloseWindow();
}

QString TestSavePolicy::NewFolder() {
    const QString folder = QDir::temp().filePath(QStringLiteral("policy-%1").arg(++folders_));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    return folder;
}

QString TestSavePolicy::Name(Writer writer, const QString& base) const {
    switch (writer) {
    case FigureList: return base + QStringLiteral(".txt");
    case Export: return base + QStringLiteral(".svg");
    default: return base + QStringLiteral(".pat");
    }
}

void TestSavePolicy::Write(Writer writer, const QString& path) {
    platform_->fileNames.push_back(path);
    switch (writer) {
    case Brick:
        form_->Tabs->setCurrentWidget(form_->BrickPatternTab);
        form_->BrickPatternTab->CreateHatchButton->click();
        break;
    case Lines:
        form_->Tabs->setCurrentWidget(form_->LinesTab);
        LinesControls(form_->LinesTab).createHatchButton->click();
        break;
    case FigurePattern:
        form_->Tabs->setCurrentWidget(form_->FigureTab);
        FigureControls(form_->FigureTab).createHatchButton->click();
        break;
    case FigureList:
        form_->Tabs->setCurrentWidget(form_->FigureTab);
        form_->SaveListAction->trigger();
        break;
    case Export:
        form_->Tabs->setCurrentWidget(form_->BrickPatternTab);
        form_->ShowPreview();
        form_->Preview()->UpdateNow();
        // The picture is made off the window's thread.
        QTRY_VERIFY(!form_->Preview()->UpdatePending());
        form_->Preview()->ExportButton->click();
        break;
    }
}

QByteArray TestSavePolicy::Written(Writer writer) {
    const QString path = QDir(NewFolder()).filePath(Name(writer, QStringLiteral("control")));
    const std::size_t boxes = platform_->boxes.size();
    Write(writer, path);
    // Writing a new file says nothing.
    NoBoxSince(boxes);
    const QByteArray bytes = Contents(path);
    platform_->boxes.resize(boxes);
    return bytes;
}

QString TestSavePolicy::LastMessage() const {
    return platform_->boxes.empty() ? QString() : platform_->boxes.back().text;
}

void TestSavePolicy::Writers() {
    QTest::addColumn<int>("writer");
    QTest::newRow("brick Create Hatch") << int(Brick);
    QTest::newRow("lines Create Hatch") << int(Lines);
    QTest::newRow("figure Create Hatch") << int(FigurePattern);
    QTest::newRow("figure Save list") << int(FigureList);
    QTest::newRow("preview Export") << int(Export);
}

void TestSavePolicy::aLinkStaysAndTheTrashGetsTheOldContents_data() { Writers(); }

void TestSavePolicy::aLinkStaysAndTheTrashGetsTheOldContents() {
    QFETCH(int, writer);
    const Writer w = Writer(writer);
    const QByteArray expected = Written(w);
    QVERIFY(expected.size() > 10);
    const QString folder = NewFolder();
    QDir().mkpath(folder + QStringLiteral("/library"));
    const QString target = folder + QStringLiteral("/library/") + Name(w, QStringLiteral("kept-by-link"));
    Put(target, "old contents");
    ::chmod(QFile::encodeName(target).constData(), 0640);
    const QString link = folder + QStringLiteral("/") + Name(w, QStringLiteral("link"));
    QVERIFY(QFile::link(QStringLiteral("library/") + QFileInfo(target).fileName(), link));

    platform_->okCancelAnswers = {true};
    Write(w, link);

    QVERIFY2(QFileInfo(link).isSymLink(), "the link stays a link");
    QCOMPARE(Contents(target), expected);
    QCOMPARE(ModeOf(target), mode_t(0640));
    QCOMPARE(platform_->boxes.size(), std::size_t(1));
    QCOMPARE(platform_->boxes.front().kind, BoxKind::Question);
    // The file the link leads to went to the trash, whole, and not the link.
    QCOMPARE(platform_->removals.size(), std::size_t(1));
    QCOMPARE(QFileInfo(platform_->removals.front().path).canonicalFilePath(),
             QFileInfo(target).canonicalFilePath());
    const QString trashed = TrashFile(QFileInfo(target).fileName());
    QVERIFY(!QFileInfo(trashed).isSymLink());
    QCOMPARE(Contents(trashed), QByteArray("old contents"));
    QCOMPARE(Entries(folder + QStringLiteral("/library")), QStringList{QFileInfo(target).fileName()});
}

void TestSavePolicy::aReadOnlyFileIsRefusedAndKept_data() { Writers(); }

void TestSavePolicy::aReadOnlyFileIsRefusedAndKept() {
    QFETCH(int, writer);
    const Writer w = Writer(writer);
    const QString folder = NewFolder();
    const QString path = QDir(folder).filePath(Name(w, QStringLiteral("protected")));
    Put(path, "old");
    ::chmod(QFile::encodeName(path).constData(), 0444);
    platform_->okCancelAnswers = {true};
    Write(w, path);
    // Said at once, naming the file, before any question; nothing moved.
    QCOMPARE(platform_->boxes.size(), std::size_t(1));
    QVERIFY(platform_->boxes.front().kind != BoxKind::Question);
    QCOMPARE(LastMessage(), QStringLiteral("Cannot write file \"") + path + QStringLiteral("\". Permission denied"));
    QVERIFY(platform_->removals.empty());
    QCOMPARE(Contents(path), QByteArray("old"));
    QCOMPARE(ModeOf(path), mode_t(0444));
    QCOMPARE(Entries(folder), QStringList{QFileInfo(path).fileName()});
}

void TestSavePolicy::aReadOnlyFolderIsNamed_data() { Writers(); }

void TestSavePolicy::aReadOnlyFolderIsNamed() {
    QFETCH(int, writer);
    const Writer w = Writer(writer);
    const QString folder = NewFolder();
    const QString kept = QDir(folder).filePath(Name(w, QStringLiteral("kept")));
    Put(kept, "old");
    ::chmod(QFile::encodeName(kept).constData(), 0666);
    ::chmod(QFile::encodeName(folder).constData(), 0555);
    for (const QString& path : {kept, QDir(folder).filePath(Name(w, QStringLiteral("new")))}) {
        platform_->okCancelAnswers = {true};
        {
            AsNobody nobody;
            Write(w, path);
        }
        QCOMPARE(LastMessage(), QStringLiteral("Cannot create file \"") + path +
                                    QStringLiteral("\". Permission denied: no right to write into the folder \"") +
                                    folder + QStringLiteral("\""));
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    QVERIFY(platform_->removals.empty());
    QCOMPARE(Contents(kept), QByteArray("old"));
    QCOMPARE(Entries(folder), QStringList{QFileInfo(kept).fileName()});
}

void TestSavePolicy::aNameOf250BytesIsWritten_data() { Writers(); }

void TestSavePolicy::aNameOf250BytesIsWritten() {
    QFETCH(int, writer);
    const Writer w = Writer(writer);
    const QByteArray expected = Written(w);
    const QString folder = NewFolder();
    const QString path = QDir(folder).filePath(Name(w, QString(246, QLatin1Char('n'))));
    QCOMPARE(QFile::encodeName(QFileInfo(path).fileName()).size(), 250);
    Write(w, path);
    QCOMPARE(Contents(path), expected);
    QVERIFY(platform_->boxes.empty());
    // And once more over it: the old one goes to the trash.
    platform_->okCancelAnswers = {true};
    Write(w, path);
    QCOMPARE(Contents(path), expected);
    QCOMPARE(Entries(folder), QStringList{QFileInfo(path).fileName()});
    QCOMPARE(platform_->boxes.size(), std::size_t(1));
    QCOMPARE(platform_->boxes.front().kind, BoxKind::Question);
}

void TestSavePolicy::aChainOfLinksAcrossTwoFolders_data() { Writers(); }

// a/link1 -> ../b/link2 -> target: the second link is read against its own
// folder b; a decoy of the target's name in a catches a slip.
void TestSavePolicy::aChainOfLinksAcrossTwoFolders() {
    QFETCH(int, writer);
    const Writer w = Writer(writer);
    const QByteArray expected = Written(w);
    const QString folder = NewFolder();
    QDir().mkpath(folder + QStringLiteral("/a"));
    QDir().mkpath(folder + QStringLiteral("/b"));
    const QString target = folder + QStringLiteral("/b/") + Name(w, QStringLiteral("target"));
    const QString decoy = folder + QStringLiteral("/a/") + Name(w, QStringLiteral("target"));
    Put(target, "old");
    Put(decoy, "decoy");
    const QString link1 = folder + QStringLiteral("/a/") + Name(w, QStringLiteral("link1"));
    QVERIFY(QFile::link(QStringLiteral("../b/") + Name(w, QStringLiteral("link2")), link1));
    QVERIFY(QFile::link(Name(w, QStringLiteral("target")), folder + QStringLiteral("/b/") +
                                                               Name(w, QStringLiteral("link2"))));
    platform_->okCancelAnswers = {true};
    Write(w, link1);
    QCOMPARE(Contents(target), expected);
    QCOMPARE(Contents(decoy), QByteArray("decoy"));
    QVERIFY(QFileInfo(link1).isSymLink());
    QCOMPARE(Entries(folder + QStringLiteral("/b")).size(), 2);
    QCOMPARE(platform_->removals.size(), std::size_t(1));
    QCOMPARE(QFileInfo(platform_->removals.front().path).canonicalFilePath(),
             QFileInfo(target).canonicalFilePath());
}

void TestSavePolicy::aLinkIntoAMissingFolderNamesThePathGiven_data() { Writers(); }

void TestSavePolicy::aLinkIntoAMissingFolderNamesThePathGiven() {
    QFETCH(int, writer);
    const Writer w = Writer(writer);
    const QString folder = NewFolder();
    const QString link = QDir(folder).filePath(Name(w, QStringLiteral("link")));
    QVERIFY(QFile::link(QStringLiteral("missing/") + Name(w, QStringLiteral("new")), link));
    Write(w, link);
    QCOMPARE(platform_->boxes.size(), std::size_t(1));
    QCOMPARE(LastMessage(), QStringLiteral("Cannot create file \"") + link +
                                QStringLiteral("\". No such file or directory"));
    QVERIFY(QFileInfo(link).isSymLink());
    // Nothing else in the folder (a dangling link counts as a system entry).
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(link).fileName()});
}

void TestSavePolicy::aBlankNameIsRefusedOnEveryTab_data() {
    QTest::addColumn<int>("writer");
    QTest::addColumn<QString>("name");
    for (const auto& [writer, tab] : {std::pair{Brick, "brick"}, std::pair{Lines, "lines"},
                                      std::pair{FigurePattern, "figure"}}) {
        QTest::addRow("%s, empty", tab) << int(writer) << QString();
        QTest::addRow("%s, blanks", tab) << int(writer) << QStringLiteral(" \t ");
    }
}

void TestSavePolicy::aBlankNameIsRefusedOnEveryTab() {
    QFETCH(int, writer);
    QFETCH(QString, name);
    QLineEdit* field = writer == Brick   ? form_->BrickPatternTab->NameEdit
                       : writer == Lines ? LinesControls(form_->LinesTab).nameEdit
                                         : FigureControls(form_->FigureTab).nameEdit;
    field->setText(name);
    const QString folder = NewFolder();
    Write(Writer(writer), QDir(folder).filePath(QStringLiteral("nameless.pat")));
    // No save dialog is shown, nothing is written.
    QVERIFY(platform_->fileDialogs.empty());
    QCOMPARE(platform_->fileNames.size(), std::size_t(1));
    QCOMPARE(platform_->boxes.size(), std::size_t(1));
    QCOMPARE(platform_->boxes.front().kind, BoxKind::Error);
    QCOMPARE(platform_->boxes.front().caption, QStringLiteral("Error"));
    QCOMPARE(platform_->boxes.front().text, QString::fromLatin1(kBlankPatternNameMessage));
    QVERIFY(Entries(folder).isEmpty());
}

void TestSavePolicy::eachTabProposesItsOwnFile() {
    const QString folder = NewFolder();
    const QString figureFile = QDir(folder).filePath(QStringLiteral("figure.pat"));
    Write(FigurePattern, figureFile);
    Write(Lines, QString());  // cancelled
    Write(Brick, QString());
    Write(FigurePattern, QString());
    QCOMPARE(platform_->fileDialogs.size(), std::size_t(4));
    // The other tabs propose their patterns' own names, never the figure's file.
    QCOMPARE(platform_->fileDialogs[1].request.fileName, QStringLiteral("Name hatch.pat"));
    QCOMPARE(platform_->fileDialogs[2].request.fileName, QStringLiteral("Halfstone pattern.pat"));
    QCOMPARE(platform_->fileDialogs[3].request.fileName, figureFile);
    QCOMPARE(form_->FigureSaveDialog.FileName(), figureFile);
    QVERIFY(form_->LinesSaveDialog.FileName().isEmpty());
    QVERIFY(form_->BrickSaveDialog.FileName().isEmpty());
}

void TestSavePolicy::anotherPatternIsProposedItsOwnFile_data() {
    QTest::addColumn<int>("writer");
    QTest::newRow("brick") << int(Brick);
    QTest::newRow("lines") << int(Lines);
    QTest::newRow("figure") << int(FigurePattern);
}

// Saving never proposes to replace another pattern's file: a pattern whose
// name is not the one saved last is proposed a file of its own name in the
// folder saved to last (its blanks "_" for AutoCAD, whose own rule names it).
void TestSavePolicy::anotherPatternIsProposedItsOwnFile() {
    QFETCH(int, writer);
    QLineEdit* name = nullptr;
    QComboBox* writeFor = nullptr;
    switch (writer) {
    case Brick:
        name = form_->BrickPatternTab->NameEdit;
        writeFor = form_->BrickPatternTab->WriteForBox;
        break;
    case Lines:
        name = LinesControls(form_->LinesTab).nameEdit;
        writeFor = LinesControls(form_->LinesTab).writeForBox;
        LinesControls(form_->LinesTab).grid->SetCell(5, 1, QStringLiteral("10"));
        break;
    default:
        name = FigureControls(form_->FigureTab).nameEdit;
        writeFor = FigureControls(form_->FigureTab).writeForBox;
        break;
    }
    const QString folder = NewFolder();
    name->setText(QStringLiteral("Oak"));
    const QString oak = QDir(folder).filePath(QStringLiteral("my oak.pat"));
    Write(Writer(writer), oak);
    QVERIFY(QFileInfo::exists(oak));
    // The same pattern again: the file chosen for it.
    Write(Writer(writer), QString());
    QCOMPARE(platform_->fileDialogs.back().request.fileName, oak);
    // Renamed: its own name, in the same folder.
    name->setText(QStringLiteral("Oak planks"));
    Write(Writer(writer), QString());
    QCOMPARE(platform_->fileDialogs.back().request.fileName, QDir(folder).filePath(QStringLiteral("Oak planks.pat")));
    writeFor->setCurrentIndex(1);  // AutoCAD
    Write(Writer(writer), QString());
    QCOMPARE(platform_->fileDialogs.back().request.fileName, QDir(folder).filePath(QStringLiteral("Oak_planks.pat")));
    // Saved under that name, it is the one proposed from then on.
    const QString planks = QDir(folder).filePath(QStringLiteral("Oak_planks.pat"));
    Write(Writer(writer), planks);
    QVERIFY(Contents(planks).contains("*Oak_planks,"));
    Write(Writer(writer), QString());
    QCOMPARE(platform_->fileDialogs.back().request.fileName, planks);
    // The old pattern's file was never touched.
    QVERIFY(Contents(oak).contains("*Oak,"));
    writeFor->setCurrentIndex(0);  // kept between runs: put back
}

// New starts a new document: no file yet, the title names none, and the
// save dialogs propose no file of the old figure.
void TestSavePolicy::aNewFigureStartsANewDocument() {
    const QString folder = NewFolder();
    const QString pattern = QDir(folder).filePath(QStringLiteral("tiles.pat"));
    const QString list = QDir(folder).filePath(QStringLiteral("tiles.txt"));
    Write(FigurePattern, pattern);
    Write(FigureList, list);
    QCOMPARE(form_->windowTitle(), QStringLiteral("tiles.txt[*] - Quiltmark"));
    AnswerFigureSize(*platform_, QStringLiteral("12"), QStringLiteral("6.928"));
    QTest::mouseClick(FigureControls(form_->FigureTab).newButton, Qt::LeftButton);
    QCOMPARE(form_->FigureTab->Figure().tileHeight, 6.928);
    QCOMPARE(form_->windowTitle(), QStringLiteral("Quiltmark"));
    QVERIFY(!form_->isWindowModified());
    FigureControls(form_->FigureTab).nameEdit->setText(QStringLiteral("hexagon"));
    Write(FigurePattern, QString());
    QCOMPARE(platform_->fileDialogs.back().request.fileName, QDir(folder).filePath(QStringLiteral("hexagon.pat")));
    Write(FigureList, QString());
    QCOMPARE(platform_->fileDialogs.back().request.fileName, folder + QLatin1Char('/'));
    // Nothing was written over the old figure's files.
    QVERIFY(Contents(list).startsWith(";%SIZE=100,50\r\n"));
}

// A list with units and a type the boxes do not offer keeps them: shown as
// an extra item and written again unchanged, in the list and in the pattern.
void TestSavePolicy::aListsOtherUnitsAndTypeAreKept() {
    const QString folder = NewFolder();
    const QString list = QDir(folder).filePath(QStringLiteral("cm.txt"));
    Put(list, ";%SIZE=100,50\r\n;%UNITS=cm\r\n*Tegel\r\n;%TYPE=sketch\r\n10,20,60,20\r\n");
    platform_->fileNames.push_back(list);
    platform_->okCancelAnswers = {true};  // drop the current figure
    form_->OpenListAction->trigger();
    FreeFigureTab& tab = *form_->FigureTab;
    QCOMPARE(FigureControls(&tab).unitsBox->currentText(), QStringLiteral("cm"));
    QCOMPARE(FigureControls(&tab).unitsBox->count(), 3);
    QCOMPARE(FigureControls(&tab).typeBox->currentText(), QStringLiteral("sketch"));
    QVERIFY(!FigureControls(&tab).unitsBox->isEditable());
    const QString copy = QDir(folder).filePath(QStringLiteral("copy.txt"));
    Write(FigureList, copy);
    QCOMPARE(Contents(copy), QByteArray(";%SIZE=100,50\r\n;%UNITS=cm\r\n*Tegel\r\n;%TYPE=sketch\r\n10,20,60,20\r\n"));
    const QString pattern = QDir(folder).filePath(QStringLiteral("cm.pat"));
    Write(FigurePattern, pattern);
    QVERIFY(Contents(pattern).startsWith(";%UNITS=cm\r\n;\r\n*Tegel, Figure tile 100 x 50"));
    QVERIFY(Contents(pattern).contains("\r\n;%TYPE=sketch\r\n"));
    // Choosing an item drops the file's value from the box.
    FigureControls(&tab).unitsBox->setCurrentIndex(0);
    QCOMPARE(FigureControls(&tab).unitsBox->count(), 2);
    QCOMPARE(tab.Figure().units, std::string("MM"));
}

QUILTMARK_TEST_MAIN(TestSavePolicy)
#include "test_save_policy.moc"
