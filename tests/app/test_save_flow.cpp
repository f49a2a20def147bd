// The save flow shared by the three pattern writers, the new file written
// next to its target, the trash of the desktop and the file dialog helpers.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QtTest>
#include <sys/stat.h>

#include "app/window/file_dialog.h"
#include "app/window/qt_platform.h"
#include "app/window/save_flow.h"
#include "fresh_home.h"
#include "scripted_platform.h"
#include "test_files.h"

using namespace quiltmark;
using quiltmark::testing::BoxKind;
using quiltmark::testing::ScriptedPlatform;
using namespace quiltmark::testing;

// Registers SaveOutcome with Qt's meta-type system, so that a QVariant can hold its values.
Q_DECLARE_METATYPE(quiltmark::SaveOutcome)

namespace {

// A home folder of its own, empty as on a new machine, for one test.
class NewHome {
public:
    // HOME is read into saved_ before it is changed, so the destructor can put it back. Any folder
    // left at the path by an earlier run is removed and made anew, so the test starts from an
    // empty home with no .local/share in it.
    explicit NewHome(const QString& path) : saved_(qgetenv("HOME")) {
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        qputenv("HOME", QFile::encodeName(path));
    }
    // Puts the earlier HOME back when the object leaves scope, so later tests do not write into
    // this test's home.
    ~NewHome() { qputenv("HOME", saved_); }

private:
    // The value HOME had before the constructor pointed it at the new folder.
    QByteArray saved_;
};

}  // namespace

// Qt Test runs each private slot as one test; init runs before each of them, and a slot named
// X_data supplies the rows that X is run once for.
class TestSaveFlow : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and fails it if an override cursor is still set, for example one left
    // behind by an earlier trash call.
    void init();

    void writersAskAndReportWithTheirOwnMessages_data();
    void writersAskAndReportWithTheirOwnMessages();
    void writesEveryLineWithCarriageReturnAndLineFeed();
    void nothingHappensWhenTheDialogIsCancelled();
    void missingFolderIsReportedAndNothingIsWritten();
    void aNameOf250BytesIsWritten();


    void trashOnAFreshHome();
    void trashShowsTheBusyCursorAndRestoresTheCursor();
    void trashRefusesMissingFilesAndFolders();
    void removalWithoutRecycleDeletesForGood();

    void defaultExtension_data();
    void defaultExtension();
    void fileDialogRemembersTheChosenName();
    void firstProposalIsThePatternsOwnName();
    void qtNameFilters_data();
    void qtNameFilters();

private:
    QString NewFolder();
    // Counts calls to NewFolder, so each call gets its own folder name: the third call gives
    // flow-3.
    int folders_ = 0;
};

void TestSaveFlow::init() {
    // An override cursor left from the previous test would also spoil the cursor checks in the
    // trash tests.
    QVERIFY(!QApplication::overrideCursor());
}

QString TestSaveFlow::NewFolder() {
    // Removing and making the folder again clears anything left by an earlier run, so the Entries
    // checks see only what this test wrote.
    const QString folder = QDir::temp().filePath(QStringLiteral("flow-%1").arg(++folders_));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

void TestSaveFlow::writersAskAndReportWithTheirOwnMessages_data() {
    QTest::addColumn<bool>("brick");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("removalFailed");
    // brick selects BrickSaveMessages; each row gives the exact question and removal error that
    // writer must show.
    QTest::newRow("brick bonds") << true << "Hach bestaat al. Deze wissen?" << "Error deleting hatchfile";
    QTest::newRow("free lines and free figure")
        << false << "Hachfile exist. Delete thid one?" << "An error occurred while deleting the hatchfile";
}

// The file exists, so every save asks first. Call one is answered No and gives Declined. Call two
// is answered Yes, and the scripted removal then fails, giving RemovalFailed. That makes three
// boxes: two questions and one error.
void TestSaveFlow::writersAskAndReportWithTheirOwnMessages() {
    QFETCH(bool, brick);
    QFETCH(QString, question);
    QFETCH(QString, removalFailed);
    const SaveMessages messages = brick ? BrickSaveMessages() : PatternSaveMessages();
    const QString folder = NewFolder();
    const QString path = QDir(folder).filePath(QStringLiteral("x.pat"));
    Put(path, "old\r\n");
    QWidget owner;
    FileDialog dialog(QStringLiteral("SaveDialog"), FileDialogKind::Save, QStringLiteral("Save"),
                      QStringLiteral("hatchfiles|*.pat"), QStringLiteral("pat"));
    const std::vector<std::string> lines = {";%UNITS=MM", ";", "*x", ";%TYPE=MODEL", ";"};

    ScriptedPlatform platform;
    // Each dialog call takes the next file name, each question takes the next answer, and the one
    // removal is scripted to fail.
    platform.fileNames = {path, path};
    platform.okCancelAnswers = {false, true};
    platform.removalAnswers = {false};
    QCOMPARE(SavePattern(platform, dialog, &owner, lines, messages), SaveOutcome::Declined);
    QCOMPARE(SavePattern(platform, dialog, &owner, lines, messages), SaveOutcome::RemovalFailed);

    // The boxes come in order: the question from each call, then the error after the failed
    // removal.
    QCOMPARE(platform.boxes.size(), std::size_t(3));
    for (int i : {0, 1}) {
        QCOMPARE(platform.boxes[i].kind, BoxKind::Question);
        QCOMPARE(platform.boxes[i].text, question);
        QCOMPARE(platform.boxes[i].caption, QStringLiteral("Error"));
        QCOMPARE(platform.boxes[i].mode, 2);
        QCOMPARE(platform.boxes[i].owner, &owner);
    }
    QCOMPARE(platform.boxes[2].kind, BoxKind::Error);
    QCOMPARE(platform.boxes[2].text, removalFailed);
    QCOMPARE(platform.boxes[2].caption, QStringLiteral("Error"));
    QCOMPARE(platform.boxes[2].owner, &owner);
    // After the failed removal the old file still holds its old bytes, and no temporary file is
    // left beside it.
    QCOMPARE(Contents(path), QByteArray("old\r\n"));
    QCOMPARE(Entries(folder), QStringList{QStringLiteral("x.pat")});
}

void TestSaveFlow::writesEveryLineWithCarriageReturnAndLineFeed() {
    const QString folder = NewFolder();
    FileDialog dialog(QStringLiteral("SaveDialog"), FileDialogKind::Save, QStringLiteral("Save"),
                      QStringLiteral("hatchfiles|*.pat"), QStringLiteral("pat"));
    ScriptedPlatform platform;
    // The name has no extension, so the dialog's default "pat" is added and the file is written as
    // figure.pat.
    platform.fileNames = {QDir(folder).filePath(QStringLiteral("figure"))};
    const std::vector<std::string> lines = {";%UNITS=INCH", ";", "*Naam \xC3\xA9", ";%TYPE=DRAFTING",
                                            ";", "", "0, 0, 0, 0, 3.175", ";"};
    QCOMPARE(SavePattern(platform, dialog, nullptr, lines, PatternSaveMessages()), SaveOutcome::Written);
    // Every line ends in CR LF, the empty line too, and the UTF-8 bytes of the name pass through
    // unchanged.
    QCOMPARE(Contents(QDir(folder).filePath(QStringLiteral("figure.pat"))),
             QByteArray(";%UNITS=INCH\r\n;\r\n*Naam \xC3\xA9\r\n;%TYPE=DRAFTING\r\n;\r\n\r\n"
                        "0, 0, 0, 0, 3.175\r\n;\r\n"));
    // A new file causes no question and no removal, because there is nothing to replace.
    QVERIFY(platform.boxes.empty());
    QVERIFY(platform.removals.empty());
}

void TestSaveFlow::nothingHappensWhenTheDialogIsCancelled() {
    FileDialog dialog(QStringLiteral("SaveDialog"), FileDialogKind::Save, QStringLiteral("Save"),
                      QStringLiteral("hatchfiles|*.pat"), QStringLiteral("pat"));
    dialog.SetFileName(QStringLiteral("/somewhere/before.pat"));
    ScriptedPlatform platform;
    // No file name is scripted, so the dialog ends as cancelled. No box is shown, and the name the
    // dialog held before is kept.
    QCOMPARE(SavePattern(platform, dialog, nullptr, {";"}, BrickSaveMessages()), SaveOutcome::Cancelled);
    QVERIFY(platform.boxes.empty());
    QCOMPARE(dialog.FileName(), QStringLiteral("/somewhere/before.pat"));
}

void TestSaveFlow::missingFolderIsReportedAndNothingIsWritten() {
    // The folders not/there are never made, so creating the file must fail.
    const QString path = QDir(NewFolder()).filePath(QStringLiteral("not/there/x.pat"));
    FileDialog dialog(QStringLiteral("SaveDialog"), FileDialogKind::Save, QStringLiteral("Save"),
                      QStringLiteral("hatchfiles|*.pat"), QStringLiteral("pat"));
    ScriptedPlatform platform;
    platform.fileNames = {path};
    QWidget owner;
    // Only the write error is shown; no question comes first, because no old file exists at the
    // path.
    QCOMPARE(SavePattern(platform, dialog, &owner, {";"}, BrickSaveMessages()), SaveOutcome::WriteFailed);
    QCOMPARE(platform.boxes.size(), std::size_t(1));
    QCOMPARE(platform.boxes.front().kind, BoxKind::StandardError);
    QCOMPARE(platform.boxes.front().owner, &owner);
    QVERIFY(platform.boxes.front().text.startsWith(QStringLiteral("Cannot create file \"") + path + "\"."));
    QVERIFY(!QFileInfo::exists(path));
}

void TestSaveFlow::aNameOf250BytesIsWritten() {
    // The temporary file beside it must not need a longer name than the
    // file system allows.
    const QString folder = NewFolder();
    // 246 letters plus ".pat" give a name of 250 characters.
    const QString path = QDir(folder).filePath(QString(246, QLatin1Char('n')) + QStringLiteral(".pat"));
    FileDialog dialog(QStringLiteral("SaveDialog"), FileDialogKind::Save, QStringLiteral("Save"),
                      QStringLiteral("hatchfiles|*.pat"), QStringLiteral("pat"));
    ScriptedPlatform platform;
    platform.fileNames = {path};
    QCOMPARE(SavePattern(platform, dialog, nullptr, {";"}, PatternSaveMessages()), SaveOutcome::Written);
    QCOMPARE(Contents(path), QByteArray(";\r\n"));
    // Exactly one entry shows that no temporary file was left beside the written one.
    QCOMPARE(Entries(folder).size(), 1);
    QVERIFY(platform.boxes.empty());
}

// Uses the real QtPlatform under an empty home, so the trash folders under .local/share must be
// created on the way.
void TestSaveFlow::trashOnAFreshHome() {
    const QString home = QDir::temp().filePath(QStringLiteral("fresh-home"));
    NewHome fresh(home);
    QVERIFY(!QFileInfo::exists(home + QStringLiteral("/.local/share")));
    const QString folder = NewFolder();
    const QString path = QDir(folder).filePath(QStringLiteral("old.pat"));
    Put(path, "old pattern");
    QtPlatform platform;
    QVERIFY(platform.RemoveFileToRecycleBin(path, true));
    QVERIFY(!QFileInfo::exists(path));
    const QString trash = home + QStringLiteral("/.local/share/Trash");
    QCOMPARE(Contents(trash + QStringLiteral("/files/old.pat")), QByteArray("old pattern"));
    // The .trashinfo file records the path the file came from, in the file-name encoding.
    QVERIFY(Contents(trash + QStringLiteral("/info/old.pat.trashinfo")).contains(QFile::encodeName(path)));
    // Nothing went into the current folder.
    QVERIFY(Entries(QDir::currentPath()).isEmpty());
    // The busy cursor the removal shows is taken off again.
    QVERIFY(!QApplication::overrideCursor());
}

void TestSaveFlow::trashShowsTheBusyCursorAndRestoresTheCursor() {
    const QString folder = NewFolder();
    const QString path = QDir(folder).filePath(QStringLiteral("busy.pat"));
    Put(path, "x");
    // A cross cursor already set must survive the call: the removal has to push its busy cursor on
    // top and pop it, not replace what was there.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    int seen = -1;
    // A zero-delay timer fires only when events are processed. seen stays -1 if it never fires,
    // and becomes -2 if no override cursor is set at that moment.
    QTimer::singleShot(0, [&seen] {
        seen = QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -2;
    });
    QtPlatform platform;
    QVERIFY(platform.RemoveFileToRecycleBin(path, true));
    QCOMPARE(seen, int(Qt::WaitCursor));  // pending events ran under the busy cursor
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    // Takes off the test's own cross cursor, so that init of the next test passes.
    QApplication::restoreOverrideCursor();
}

void TestSaveFlow::trashRefusesMissingFilesAndFolders() {
    const QString folder = NewFolder();
    QtPlatform platform;
    // A missing file is refused, and the refusal leaves no busy cursor behind.
    QVERIFY(!platform.RemoveFileToRecycleBin(QDir(folder).filePath(QStringLiteral("missing.pat")), true));
    QVERIFY(!QApplication::overrideCursor());
    QDir(folder).mkdir(QStringLiteral("sub"));
    // A folder is refused both with and without the trash, and it still exists afterwards.
    QVERIFY(!platform.RemoveFileToRecycleBin(QDir(folder).filePath(QStringLiteral("sub")), true));
    QVERIFY(!platform.RemoveFileToRecycleBin(QDir(folder).filePath(QStringLiteral("sub")), false));
    QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("sub"))).isDir());
}

void TestSaveFlow::removalWithoutRecycleDeletesForGood() {
    const QString home = QDir::temp().filePath(QStringLiteral("plain-home"));
    NewHome fresh(home);
    const QString path = QDir(NewFolder()).filePath(QStringLiteral("forgood.pat"));
    Put(path, "x");
    QtPlatform platform;
    // With false the file is deleted for good: it is gone, and nothing has been put into the new
    // home's trash.
    QVERIFY(platform.RemoveFileToRecycleBin(path, false));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(home + QStringLiteral("/.local/share/Trash/files/forgood.pat")));
}

void TestSaveFlow::defaultExtension_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("result");
    // The default extension is added only when the file name has none. A point in a folder name
    // does not count, another extension is kept, and an empty default adds nothing.
    QTest::newRow("no extension") << "/a/bond" << "pat" << "/a/bond.pat";
    QTest::newRow("own extension") << "/a/bond.pat" << "pat" << "/a/bond.pat";
    QTest::newRow("other extension") << "/a/bond.txt" << "pat" << "/a/bond.txt";
    QTest::newRow("point in the folder only") << "/a.b/bond" << "pat" << "/a.b/bond.pat";
    QTest::newRow("no default extension") << "/a/bond" << "" << "/a/bond";
    QTest::newRow("list file") << "/a/figure" << "txt" << "/a/figure.txt";
}

void TestSaveFlow::defaultExtension() {
    QFETCH(QString, chosen);
    QFETCH(QString, extension);
    QFETCH(QString, result);
    QCOMPARE(WithDefaultExtension(chosen, extension), result);
}

void TestSaveFlow::fileDialogRemembersTheChosenName() {
    FileDialog dialog(QStringLiteral("OpenDialogHatchfile"), FileDialogKind::Open, QStringLiteral("Open"),
                      QStringLiteral("hatchfiles|*.pat"), QStringLiteral("pat"));
    ScriptedPlatform platform;
    // The empty second answer acts as a cancel: Exec returns false, and the name chosen first is
    // kept. The third answer, "/p/two", gets ".pat" added.
    platform.fileNames = {QStringLiteral("/p/one.pat"), QString(), QStringLiteral("/p/two")};
    QVERIFY(dialog.Exec(platform, nullptr));
    QVERIFY(!dialog.Exec(platform, nullptr));
    QCOMPARE(dialog.FileName(), QStringLiteral("/p/one.pat"));
    QVERIFY(dialog.Exec(platform, nullptr));
    QCOMPARE(dialog.FileName(), QStringLiteral("/p/two.pat"));
    QCOMPARE(platform.fileDialogs.size(), std::size_t(3));
    // The first dialog is an open dialog. Both later dialogs propose /p/one.pat, which shows that
    // the cancel did not clear the remembered name.
    QVERIFY(!platform.fileDialogs[0].save);
    QCOMPARE(platform.fileDialogs[1].request.fileName, QStringLiteral("/p/one.pat"));
    QCOMPARE(platform.fileDialogs[2].request.fileName, QStringLiteral("/p/one.pat"));
}

void TestSaveFlow::firstProposalIsThePatternsOwnName() {
    // ".pat" is appended, "/" becomes "_", and a name of only blanks gives an empty result.
    QCOMPARE(PatternFileName(QStringLiteral("Halfstone pattern")), QStringLiteral("Halfstone pattern.pat"));
    QCOMPARE(PatternFileName(QStringLiteral("A/B")), QStringLiteral("A_B.pat"));
    QCOMPARE(PatternFileName(QStringLiteral("  ")), QString());
    FileDialog dialog(QStringLiteral("SaveDialog"), FileDialogKind::Save, QStringLiteral("Save"),
                      QStringLiteral("hatchfiles|*.pat"), QStringLiteral("pat"));
    ScriptedPlatform platform;
    platform.fileNames = {QString(), QStringLiteral("/p/chosen"), QString()};
    // A proposal is used only while the dialog remembers no chosen name, and a cancelled proposal
    // is not kept.
    QVERIFY(!dialog.Exec(platform, nullptr, QStringLiteral("ANSI31.pat")));
    QVERIFY(dialog.FileName().isEmpty());  // a cancelled proposal is not kept
    QVERIFY(dialog.Exec(platform, nullptr, QStringLiteral("ANSI31.pat")));
    QVERIFY(!dialog.Exec(platform, nullptr, QStringLiteral("OTHER.pat")));
    QCOMPARE(platform.fileDialogs[0].request.fileName, QStringLiteral("ANSI31.pat"));
    QCOMPARE(platform.fileDialogs[1].request.fileName, QStringLiteral("ANSI31.pat"));
    // Once a name has been chosen, it is proposed instead of the new proposal OTHER.pat.
    QCOMPARE(platform.fileDialogs[2].request.fileName, QStringLiteral("/p/chosen.pat"));
}

void TestSaveFlow::qtNameFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("patterns") << "hatchfiles|*.pat" << QStringList{"hatchfiles (*.pat)"};
    QTest::newRow("text") << "Textfile|*.txt" << QStringList{"Textfile (*.txt)"};
    // Each "description|patterns" pair becomes one Qt filter, "description (patterns)", with ";"
    // between patterns turned into a space.
    QTest::newRow("several patterns and entries")
        << "All (*.jpg;*.bmp)|*.jpg;*.bmp|Bitmaps (*.bmp)|*.bmp"
        << QStringList{"All (*.jpg;*.bmp) (*.jpg *.bmp)", "Bitmaps (*.bmp) (*.bmp)"};
    // A description with no pattern after it gives no filter at all.
    QTest::newRow("description without pattern") << "hatchfiles" << QStringList{};
}

void TestSaveFlow::qtNameFilters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(QtNameFilters(filter), expected);
}

QUILTMARK_TEST_MAIN(TestSaveFlow)
#include "test_save_flow.moc"
