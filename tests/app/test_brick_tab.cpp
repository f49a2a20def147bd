// The brick tab end to end: the bond selector with its pictures and name,
// the stone fields, and the pattern file written through the save flow with
// scripted answers.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "gui/bond_pictures.h"
#include "app/bricks/brick_tab.h"
#include "app/window/main_window.h"
#include "core/bricks/brick_generator.h"
#include "core/pat_layout.h"
#include "fresh_home.h"
#include "scripted_platform.h"
#include "window_fixture.h"
#include "test_files.h"

using namespace quiltmark;
using quiltmark::testing::BoxKind;
using quiltmark::testing::FreshHome;
using quiltmark::testing::ScriptedPlatform;
using namespace quiltmark::testing;

namespace {

// Reads a stored expected file from the app folder under the test data directory. It returns an
// empty array when the file cannot be opened, and the save rows treat an empty array as "ask the
// generator".
QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(QUILTMARK_TEST_DATA "/app/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Builds the bytes the core generator writes for the same inputs the tab gets. `stones` needs four
// entries in the order length, length + joint, height, height + joint, which is the order of
// `StoneFields()`. The raw texts go in unchanged, commas included, so the comparison also covers
// how the generator reads them.
QByteArray GeneratorBytes(int bond, const QString& name, const QStringList& stones, const QString& angle) {
    StoneTexts texts;
    texts.length = stones[0].toStdString();
    texts.lengthPlusJoint = stones[1].toStdString();
    texts.height = stones[2].toStdString();
    texts.heightPlusJoint = stones[3].toStdString();
    const BrickResult result = GenerateBrickPattern(bond, name.toStdString(), texts, angle.toStdString());
    return QByteArray::fromStdString(PatFileBytes(result.lines));
}

// A folder in which the test itself may not create files. Root ignores the
// folder's mode, so the test then also gives up its rights for the moment.
class WithoutWriteRight {
public:
    // Removes every write bit from the folder with mode 0555. When the effective user id is 0, it
    // also switches to another effective user id. `switched_` records whether that switch
    // succeeded, so the destructor switches back only when needed.
    explicit WithoutWriteRight(const QString& folder) : folder_(QFile::encodeName(folder)) {
        ::chmod(folder_.constData(), 0555);
        if (::geteuid() == 0)
            switched_ = ::seteuid(65534) == 0;
    }
    // Regains the old user id before restoring mode 0755, because the folder was made by that
    // user. Aborting when the switch back fails stops the rest of the run from going on under the
    // other id.
    ~WithoutWriteRight() {
        if (switched_ && ::seteuid(0) != 0)
            std::abort();
        ::chmod(folder_.constData(), 0755);
    }

private:
    // Encoded once in the constructor, so the destructor restores exactly the path that was
    // locked.
    QByteArray folder_;
    bool switched_ = false;
};

}  // namespace

// Each slot runs on a fresh main window from `WindowFixture`. That fixture supplies `form_`, the
// scripted `platform_`, and the file helpers `Put`, `Contents` and `Entries`. `platform_` takes
// queued answers (`fileNames`, `okCancelAnswers`, `removalAnswers`) and records what the tab asked
// (`boxes`, `fileDialogs`, `removals`). The slots check both the recorded requests and the files
// on disk.
class TestBrickTab : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    // Runs before every test slot. The C locale makes points the decimal separator whatever the
    // machine's setting, so texts such as "62.5" are valid input. The brick tab is made current so
    // that its pictures can report `isVisible()`.
    void init();
    // Closes the window before restoring the locale, so a slot that switched to Dutch does not
    // affect the next one.
    void cleanup();

    void bondSelectorShowsPictureAndName_data();
    void bondSelectorShowsPictureAndName();
    void bondSelectorByKeyboard();
    void noSelectionCountsAsTheFirstBond();
    void typedTextThatIsNoBondCountsAsTheFirst();
    void picturesShowWhatEachBondWrites();

    void savesWhatTheGeneratorWrites_data();
    void savesWhatTheGeneratorWrites();
    void saveDialogProposesTheNameChosenLast();
    void writeForAutoCadIsRememberedAndNamesTheFile();
    void cancelledSaveDialogWritesNothing();
    void existingFileKeptWhenCancelIsChosen();
    void existingFileGoesToTheTrashWhenOkIsChosen();
    void failedRemovalKeepsTheOldFile();
    void unwritableFolderReportsAndKeepsTheOldFile();

    void wrongValueInput_data();
    void wrongValueInput();
    void negativeJointIsRefused();
    void commaLocaleShowsCommasAndWritesPoints();
    void undoAndRedoWalkTheEditsBackAndForth();

private:
    // The counter gives each call its own numbered folder within a run. Removing first clears
    // leftovers from an earlier run. The chmod to 0755 makes the folder writable even if an
    // earlier run left it locked.
    QString NewFolder();
    // Changing the index from code goes through the same change handling as a user's choice, so
    // the name and picture follow.
    void ChooseBond(int index);

    // Points into `form_` and is reset in `init`; it must be reassigned whenever `form_` is
    // replaced.
    BrickTab* tab_ = nullptr;
    QLocale savedLocale_;
    // Never reset, so every test in one run gets folder names no other test used.
    int folders_ = 0;
};

void TestBrickTab::init() {
    savedLocale_ = QLocale();
    QLocale::setDefault(QLocale::c());
    OpenWindow();
    tab_ = form_->BrickPatternTab;
    form_->Tabs->setCurrentWidget(tab_);
}

void TestBrickTab::cleanup() {
    CloseWindow();
    QLocale::setDefault(savedLocale_);
}

QString TestBrickTab::NewFolder() {
    const QString folder = QDir::temp().filePath(QStringLiteral("save-%1").arg(++folders_));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    return folder;
}

void TestBrickTab::ChooseBond(int index) {
    tab_->BondList->setCurrentIndex(index);
}

// One row per bond, named after its entry in `kBondNames`. The picture label's object name is
// "UitlegImage" followed by the matching `pictures` entry, so that array must list the bonds in
// index order.
void TestBrickTab::bondSelectorShowsPictureAndName_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");
    const char* pictures[] = {"Halfsteensverband", "Tegelverband", "Kruisverband", "Engelsverband",
                              "Kettingverband",    "Koppenverband", "Klezoorverband", "Staandverband",
                              "Vlaamsverband",     "Wildverband"};
    for (int i = 0; i < kBondCount; ++i)
        QTest::newRow(kBondNames[static_cast<std::size_t>(i)])
            << i << QString::fromLatin1(kBondNames[static_cast<std::size_t>(i)])
            << QStringLiteral("UitlegImage") + QString::fromLatin1(pictures[i]);
}

void TestBrickTab::bondSelectorShowsPictureAndName() {
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, picture);
    // Starts on a different bond (5 when the target is 4, else 4) so that choosing `index` is a
    // real change. The typed name then shows that a chosen bond overwrites a name typed by hand.
    ChooseBond(index == 4 ? 5 : 4);
    tab_->NameEdit->setText(QStringLiteral("A name I typed"));
    ChooseBond(index);
    QCOMPARE(tab_->NameEdit->text(), name);
    // Exactly one picture, the chosen bond's, may be visible.
    for (int i = 0; i < kBondCount; ++i) {
        const QLabel* shown = tab_->BondPictures[static_cast<std::size_t>(i)];
        QCOMPARE(shown->isVisible(), i == index);
    }
    // Looking the label up by object name ties the entry in `BondPictures` to the named widget.
    const auto* named = tab_->findChild<QLabel*>(picture);
    QVERIFY(named);
    QCOMPARE(named, tab_->BondPictures[static_cast<std::size_t>(index)]);
    // Choosing a bond must never raise a message box.
    QVERIFY(platform_->boxes.empty());
}

// With focus on the list, Down moves from the start index 0 to 1. The name and picture must follow
// just as with `setCurrentIndex`.
void TestBrickTab::bondSelectorByKeyboard() {
    tab_->BondList->setFocus();
    QTest::keyClick(tab_->BondList, Qt::Key_Down);
    QCOMPARE(tab_->BondList->currentIndex(), 1);
    QCOMPARE(tab_->NameEdit->text(), QStringLiteral("Tile pattern"));
    QVERIFY(tab_->BondPictures[1]->isVisible());
    QVERIFY(!tab_->BondPictures[0]->isVisible());
}

// Starts on bond 3 so that falling back to bond 0 is observable when the selection is cleared with
// -1.
void TestBrickTab::noSelectionCountsAsTheFirstBond() {
    ChooseBond(3);
    tab_->BondList->setCurrentIndex(-1);
    QCOMPARE(tab_->NameEdit->text(), QStringLiteral("Halfstone pattern"));
    QVERIFY(tab_->BondPictures[0]->isVisible());
    QVERIFY(!tab_->BondPictures[3]->isVisible());
}

// The bond list is editable. Text that matches no bond leaves `BondIndex()` at -1, while the name,
// the picture and the saved file all follow bond 0. The fresh window still holds the start values,
// so the file must equal the start-value fixture.
void TestBrickTab::typedTextThatIsNoBondCountsAsTheFirst() {
    ChooseBond(3);
    QComboBox* bonds = tab_->BondList;
    bonds->setFocus();
    bonds->lineEdit()->selectAll();
    QTest::keyClicks(bonds, QStringLiteral("xyz"));
    QCOMPARE(bonds->currentText(), QStringLiteral("xyz"));
    QCOMPARE(tab_->BondIndex(), -1);
    QCOMPARE(tab_->NameEdit->text(), QStringLiteral("Halfstone pattern"));
    QVERIFY(tab_->BondPictures[0]->isVisible());
    QVERIFY(!tab_->BondPictures[3]->isVisible());

    const QString path = QDir(NewFolder()).filePath(QStringLiteral("typed.pat"));
    platform_->fileNames.push_back(path);
    tab_->CreateHatchButton->click();
    QCOMPARE(Contents(path), Fixture("halfstone_start.pat"));

    // Typing a bond's name exactly chooses that bond.
    bonds->lineEdit()->selectAll();
    // After the exact name is typed, the index follows it without an explicit choice.
    QTest::keyClicks(bonds, QStringLiteral("Tile pattern"));
    QCOMPARE(tab_->BondIndex(), 1);
    QCOMPARE(tab_->NameEdit->text(), QStringLiteral("Tile pattern"));
}

// All pictures share one place and size of 320 by 200, to the right of the parameter box. Each
// must equal `RenderBondPicture(i)`, contain enough black lines (over 500 pixels) and white ground
// (over 20000 of the 64000 pixels), and differ from every picture checked before it.
void TestBrickTab::picturesShowWhatEachBondWrites() {
    QList<QImage> seen;
    const QRect place = tab_->BondPictures[0]->geometry();
    QCOMPARE(place.size(), QSize(320, 200));
    QVERIFY(place.left() > tab_->ParametersBox->geometry().right());  // right of the inputs
    for (int i = 0; i < kBondCount; ++i) {
        const QLabel* picture = tab_->BondPictures[static_cast<std::size_t>(i)];
        QCOMPARE(picture->geometry(), place);
        const QImage image = picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(320, 200));
        QCOMPARE(image, RenderBondPicture(i).convertToFormat(QImage::Format_RGB32));
        int black = 0, white = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                black += pixel == qRgb(0, 0, 0);
                white += pixel == qRgb(255, 255, 255);
            }
        QVERIFY2(black > 500, kBondNames[static_cast<std::size_t>(i)]);
        QVERIFY2(white > 20000, kBondNames[static_cast<std::size_t>(i)]);
        for (const QImage& other : seen)
            QVERIFY2(image != other, kBondNames[static_cast<std::size_t>(i)]);
        seen << image;
    }
    // The pictures show the plane from the origin, y upwards, 3 drawing units
    // to a pixel. In the half-stone bond the first stone lies from (0, 0) to
    // (210, 50); the course above starts at x = 110 and y = 62.5, and its
    // stone from -110 to 100 covers x = 60.
    const QImage& halfstone = seen[0];
    // Maps drawing units to pixels at 3 units per pixel, with y flipped because image rows grow
    // downward. For example, (105, 50) gives px 35 and py 200 - 16 = 184. The 3 by 3 search
    // absorbs rounding, and `valid()` keeps the search inside the image at the edges.
    auto blackNear = [](const QImage& image, double x, double y) {
        const int px = static_cast<int>(x / 3.0), py = 200 - static_cast<int>(y / 3.0);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.valid(px + dx, py + dy) && image.pixel(px + dx, py + dy) == qRgb(0, 0, 0))
                    return true;
        return false;
    };
    // Pairs of edge points and interior points prove the lines sit where the stones' edges are,
    // not just anywhere.
    QVERIFY(blackNear(halfstone, 105, 50));     // top edge of the first stone
    QVERIFY(blackNear(halfstone, 210, 25));     // its right edge
    QVERIFY(blackNear(halfstone, 60, 62.5));    // bottom edge of the stone above
    QVERIFY(blackNear(halfstone, 100, 90));     // right edge of that stone
    QVERIFY(!blackNear(halfstone, 105, 25));    // inside the first stone
    QVERIFY(!blackNear(halfstone, 60, 90));     // inside the stone above
    // The tile bond stacks the stones in straight columns: a right edge at
    // x = 210 in the second course too.
    QVERIFY(blackNear(seen[1], 210, 90));
    // In the tile bond x = 100 lies inside a second-course stone, so no line may be there.
    QVERIFY(!blackNear(seen[1], 100, 90));
    // Index 10 must render an image in which every pixel has equal red, green and blue.
    QVERIFY(RenderBondPicture(10).allGray());
}

// `chosen` is the name the scripted dialog returns and `written` is the single file that must
// appear. For example, "halfstone" becomes "halfstone.pat", while "vlaams.PAT" is kept without a
// second extension. An empty `expected` is replaced by `GeneratorBytes` at run time.
void TestBrickTab::savesWhatTheGeneratorWrites_data() {
    QTest::addColumn<int>("bond");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("stones");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("expected");  // empty: what the generator gives
    const QStringList start = {"210", "220", "50", "62.5"};
    QTest::newRow("start values, half-stone bond")
        << 0 << "Halfstone pattern" << start << "0" << "halfstone" << "halfstone.pat"
        << Fixture("halfstone_start.pat");
    QTest::newRow("tile bond turned by 30 degrees")
        << 1 << "Tile pattern" << start << "30" << "tile.pat" << "tile.pat"
        << Fixture("tile_angle30.pat");
    QTest::newRow("wild bond") << 9 << "Wild pattern" << start << "0" << "wild.pat" << "wild.pat"
                               << QByteArray();
    QTest::newRow("Flemish bond, own measures")
        << 8 << "Vlaams" << QStringList{"188", "198", "48", "60.5"} << "-15" << "vlaams.PAT"
        << "vlaams.PAT" << QByteArray();
    QTest::newRow("accented name") << 2 << "Bäckstein – ü" << start << "0" << "kruis.pat"
                                   << "kruis.pat" << QByteArray();
    QTest::newRow("name with spaces") << 1 << "  spaced  " << start << "0" << "spaced.pat"
                                      << "spaced.pat" << QByteArray();
    QTest::newRow("pasted comma in a stone field")
        << 5 << "Heads pattern" << QStringList{"210,5", "220", "50", "62,5"} << "0" << "heads.pat"
        << "heads.pat" << QByteArray();
    // The same fixture as the start row shows that an angle of "abc" is written as angle 0.
    QTest::newRow("angle not a number counts as 0")
        << 0 << "Halfstone pattern" << start << "abc" << "noangle.pat" << "noangle.pat"
        << Fixture("halfstone_start.pat");
    QTest::newRow("angle with a comma") << 4 << "Chain pattern" << start << "22,5" << "chain.pat"
                                        << "chain.pat" << QByteArray();
    QTest::newRow("full turn") << 6 << "Three kwartstone pattern" << start << "360" << "klezoor.pat"
                               << "klezoor.pat" << QByteArray();
}

// Fills the tab exactly as the row describes, saves through the scripted dialog, then checks the
// dialog request, the file and the fields left behind.
void TestBrickTab::savesWhatTheGeneratorWrites() {
    QFETCH(int, bond);
    QFETCH(QString, name);
    QFETCH(QStringList, stones);
    QFETCH(QString, angle);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QByteArray, expected);
    // The generator gets the same raw texts as the tab, commas included, so both must read them
    // the same way.
    if (expected.isEmpty())
        expected = GeneratorBytes(bond, name, stones, angle);

    ChooseBond(bond);
    tab_->NameEdit->setText(name);
    const auto fields = tab_->StoneFields();
    for (int i = 0; i < 4; ++i)
        fields[static_cast<std::size_t>(i)]->setText(stones[i]);
    tab_->AngleEdit->setText(angle);

    const QString folder = NewFolder();
    platform_->fileNames.push_back(QDir(folder).filePath(chosen));
    // A mouse click goes through the button's event handling rather than calling its slot.
    QTest::mouseClick(tab_->CreateHatchButton, Qt::LeftButton);

    QVERIFY(platform_->boxes.empty());
    // Exactly one save dialog, owned by the main window, with the title, filter and default
    // extension the tab passes.
    QCOMPARE(platform_->fileDialogs.size(), std::size_t(1));
    const auto& dialog = platform_->fileDialogs.front();
    QVERIFY(dialog.save);
    QCOMPARE(dialog.owner, form_.get());
    QCOMPARE(dialog.request.title, QStringLiteral("Save"));
    QCOMPARE(dialog.request.filter, QStringLiteral("hatchfiles|*.pat"));
    QCOMPARE(dialog.request.defaultExtension, QStringLiteral("pat"));
    // The folder must hold only the written file, so nothing else is left next to it.
    QCOMPARE(Entries(folder), QStringList{written});
    QCOMPARE(Contents(QDir(folder).filePath(written)), expected);
    // The angle field is never rewritten; the stone fields keep their
    // normalised texts (point locale: a comma becomes a point).
    QCOMPARE(tab_->AngleEdit->text(), angle);
    // The expected field text has its first comma replaced by a point, e.g. "62,5" becomes "62.5".
    // Each row's stone texts hold at most one comma.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(fields[static_cast<std::size_t>(i)]->text(),
                 QString(stones[i]).replace(stones[i].indexOf(QLatin1Char(',')), 1, QStringLiteral(".")));
    // The dialog keeps the full written path, extension included. The next save proposes this
    // path, as `saveDialogProposesTheNameChosenLast` checks.
    QCOMPARE(form_->BrickSaveDialog.FileName(), QDir(folder).filePath(written));
}

// The second entry of the write-for list changes both the proposed file name (blanks become
// underscores) and the file's bytes. The choice must survive into a new window.
void TestBrickTab::writeForAutoCadIsRememberedAndNamesTheFile() {
    QCOMPARE(tab_->WriteForBox->currentText(), QStringLiteral("Any reader"));
    tab_->WriteForBox->setCurrentIndex(1);
    QCOMPARE(tab_->WriteForBox->currentText(), QStringLiteral("AutoCAD"));
    const QString folder = NewFolder();
    platform_->fileNames = {QDir(folder).filePath(QStringLiteral("acad"))};
    tab_->CreateHatchButton->click();
    // AutoCAD finds a pattern of its own file by a name without blanks that
    // matches the file name.
    QCOMPARE(platform_->fileDialogs.at(0).request.fileName, QStringLiteral("Halfstone_pattern.pat"));
    // Expected bytes come from the generator with `PatTarget::AutoCad` and empty `StoneTexts`. The
    // header check below shows what that gives: the start measures 210 x 50 with joints 10 and
    // 12.5.
    const std::string expected = quiltmark::PatFileBytes(
        quiltmark::GenerateBrickPattern(0, "Halfstone pattern", {}, "0", quiltmark::PatTarget::AutoCad).lines);
    QCOMPARE(Contents(QDir(folder).filePath(QStringLiteral("acad.pat"))), QByteArray::fromStdString(expected));
    QVERIFY(expected.find("*Halfstone_pattern, Halfstone pattern 210 x 50 joints 10 and 12.5\r\n") !=
            std::string::npos);

    // The next window starts with the choice made last; the other tabs keep theirs.
    form_ = std::make_unique<MainWindow>(*platform_);
    tab_ = form_->BrickPatternTab;
    QCOMPARE(tab_->WriteForBox->currentIndex(), 1);
    // The tab whose child is named "VrijeLijnMaakHatch" has its own `WriteForBox`, which must
    // still be at 0.
    QCOMPARE(form_->findChild<QWidget*>(QStringLiteral("VrijeLijnMaakHatch"))
                 ->parentWidget()
                 ->findChild<QComboBox*>(QStringLiteral("WriteForBox"))
                 ->currentIndex(),
             0);
    // Sets the choice back to the first entry, so the next window starts from "Any reader" again.
    tab_->WriteForBox->setCurrentIndex(0);
}

// Two clicks take the two queued answers. The first saves "first", and the empty second name
// cancels. The first proposal is the pattern's name with ".pat", and the second is the full path
// saved before.
void TestBrickTab::saveDialogProposesTheNameChosenLast() {
    const QString folder = NewFolder();
    platform_->fileNames = {QDir(folder).filePath(QStringLiteral("first")), QString()};
    tab_->CreateHatchButton->click();
    tab_->CreateHatchButton->click();
    QCOMPARE(platform_->fileDialogs.size(), std::size_t(2));
    // Nothing saved yet: the pattern's own name.
    QCOMPARE(platform_->fileDialogs[0].request.fileName, QStringLiteral("Halfstone pattern.pat"));
    QCOMPARE(platform_->fileDialogs[1].request.fileName, QDir(folder).filePath(QStringLiteral("first.pat")));
    QCOMPARE(Entries(folder), QStringList{QStringLiteral("first.pat")});
}

void TestBrickTab::cancelledSaveDialogWritesNothing() {
    const QString folder = NewFolder();
    // The empty `fileNames` queue makes the scripted dialog return no name.
    tab_->CreateHatchButton->click();  // no file name queued: the dialog is cancelled
    QCOMPARE(platform_->fileDialogs.size(), std::size_t(1));
    QVERIFY(platform_->boxes.empty());
    QVERIFY(Entries(folder).isEmpty());
    // A cancelled save leaves the remembered file name empty.
    QCOMPARE(form_->BrickSaveDialog.FileName(), QString());
}

// An existing file triggers a question before anything is removed or written. Without a queued
// answer the default button is taken, and the file stays as it was.
void TestBrickTab::existingFileKeptWhenCancelIsChosen() {
    const QString folder = NewFolder();
    const QString path = QDir(folder).filePath(QStringLiteral("bond.pat"));
    Put(path, "old pattern\r\n");
    platform_->fileNames.push_back(path);
    // No answer queued: the box answers with its default button, as when
    // Enter is pressed at once.
    tab_->CreateHatchButton->click();
    QCOMPARE(platform_->boxes.size(), std::size_t(1));
    const auto& question = platform_->boxes.front();
    QCOMPARE(question.kind, BoxKind::Question);
    QCOMPARE(question.text, QStringLiteral("Hach bestaat al. Deze wissen?"));
    QCOMPARE(question.caption, QStringLiteral("Error"));
    // The box mode must be exactly 2, the value the tab passes to the platform.
    QCOMPARE(question.mode, 2);
    QCOMPARE(question.owner, form_.get());
    QVERIFY(platform_->removals.empty());
    QCOMPARE(Contents(path), QByteArray("old pattern\r\n"));
    QCOMPARE(Entries(folder), QStringList{QStringLiteral("bond.pat")});
}

// After OK, the old file goes to the desktop trash in the fresh home, as a file in `files` with a
// `.trashinfo` entry in `info`. The new pattern takes its place.
void TestBrickTab::existingFileGoesToTheTrashWhenOkIsChosen() {
    const QString folder = NewFolder();
    const QString path = QDir(folder).filePath(QStringLiteral("replace-me.pat"));
    Put(path, "old pattern\r\n");
    platform_->fileNames.push_back(path);
    platform_->okCancelAnswers.push_back(true);
    tab_->CreateHatchButton->click();

    QCOMPARE(platform_->boxes.size(), std::size_t(1));
    QCOMPARE(platform_->removals.size(), std::size_t(1));
    QCOMPARE(platform_->removals.front().path, path);
    QVERIFY(platform_->removals.front().recycle);
    QVERIFY(platform_->removals.front().result);
    QCOMPARE(Contents(path), Fixture("halfstone_start.pat"));
    QCOMPARE(Entries(folder), QStringList{QStringLiteral("replace-me.pat")});
    const QString trash = FreshHome::Home() + QStringLiteral("/.local/share/Trash");
    QCOMPARE(Contents(trash + QStringLiteral("/files/replace-me.pat")), QByteArray("old pattern\r\n"));
    QVERIFY(QFileInfo::exists(trash + QStringLiteral("/info/replace-me.pat.trashinfo")));
    // A `files` folder in the working directory would mean the trash path was resolved relative to
    // it.
    QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("files"))));
}

// The removal answer `false` makes the recycle fail. The second box reports it, and neither the
// old file is replaced nor a new one added.
void TestBrickTab::failedRemovalKeepsTheOldFile() {
    const QString folder = NewFolder();
    const QString path = QDir(folder).filePath(QStringLiteral("locked.pat"));
    Put(path, "old pattern\r\n");
    platform_->fileNames.push_back(path);
    platform_->okCancelAnswers.push_back(true);
    platform_->removalAnswers.push_back(false);
    tab_->CreateHatchButton->click();

    QCOMPARE(platform_->boxes.size(), std::size_t(2));
    const auto& error = platform_->boxes.back();
    QCOMPARE(error.kind, BoxKind::Error);
    QCOMPARE(error.text, QStringLiteral("Error deleting hatchfile"));
    QCOMPARE(error.caption, QStringLiteral("Error"));
    QCOMPARE(error.owner, form_.get());
    QCOMPARE(Contents(path), QByteArray("old pattern\r\n"));
    QCOMPARE(Entries(folder), QStringList{QStringLiteral("locked.pat")});
}

// The file itself is writable, so only the locked folder can refuse the write.
void TestBrickTab::unwritableFolderReportsAndKeepsTheOldFile() {
    const QString folder = NewFolder();
    const QString path = QDir(folder).filePath(QStringLiteral("kept.pat"));
    Put(path, "old pattern\r\n");
    ::chmod(QFile::encodeName(path).constData(), 0666);  // the file itself may be written
    platform_->fileNames.push_back(path);
    platform_->okCancelAnswers.push_back(true);
    {
        // The scope ends right after the click, so write rights and the user id are back before
        // the checks read the folder.
        WithoutWriteRight readOnly(folder);
        tab_->CreateHatchButton->click();
    }
    // Said at once, before the overwrite question.
    QCOMPARE(platform_->boxes.size(), std::size_t(1));
    const auto& report = platform_->boxes.back();
    QCOMPARE(report.kind, BoxKind::StandardError);
    QVERIFY2(report.text.contains(QStringLiteral("Cannot create file")), qPrintable(report.text));
    QVERIFY2(report.text.contains(path), qPrintable(report.text));
    // "ermission" matches the message whether "Permission" is capitalised or not.
    QVERIFY2(report.text.contains(QStringLiteral("ermission")), qPrintable(report.text));
    // The folder is what refused: the message says so.
    QVERIFY2(report.text.contains(QStringLiteral("folder \"") + folder + QStringLiteral("\"")),
             qPrintable(report.text));
    QCOMPARE(report.owner, form_.get());
    QVERIFY(platform_->removals.empty());  // the old file was never touched
    QCOMPARE(Contents(path), QByteArray("old pattern\r\n"));
    QCOMPARE(Entries(folder), QStringList{QStringLiteral("kept.pat")});
}

// `shown` is what the fields must hold after the refused save. In the point locale commas become
// points even when the input is refused: "210,5" becomes "210.5" while "50mm" stays. Only the
// first comma changes, so "62,5,1" becomes "62.5,1". In the comma locale points become commas
// instead.
void TestBrickTab::wrongValueInput_data() {
    QTest::addColumn<bool>("commaLocale");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("length not a number") << false << QStringList{"abc", "220", "50", "62.5"}
                                         << QStringList{"abc", "220", "50", "62.5"};
    QTest::newRow("empty length + joint") << false << QStringList{"210", "", "50", "62.5"}
                                          << QStringList{"210", "", "50", "62.5"};
    QTest::newRow("thickness with a unit") << false << QStringList{"210,5", "220", "50mm", "62,5"}
                                           << QStringList{"210.5", "220", "50mm", "62.5"};
    QTest::newRow("two separators") << false << QStringList{"210", "220", "50", "62,5,1"}
                                    << QStringList{"210", "220", "50", "62.5,1"};
    QTest::newRow("comma locale") << true << QStringList{"210.5", "220", "", "62.5"}
                                  << QStringList{"210,5", "220", "", "62,5"};
}

// Each row has at least one stone text the tab refuses. The error must come before any save
// dialog, so no file is written. The angle "12,5" is left exactly as typed.
void TestBrickTab::wrongValueInput() {
    QFETCH(bool, commaLocale);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    if (commaLocale)
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    const auto fields = tab_->StoneFields();
    for (int i = 0; i < 4; ++i)
        fields[static_cast<std::size_t>(i)]->setText(typed[i]);
    tab_->AngleEdit->setText(QStringLiteral("12,5"));
    const QString folder = NewFolder();
    platform_->fileNames.push_back(QDir(folder).filePath(QStringLiteral("never.pat")));
    tab_->CreateHatchButton->click();

    QCOMPARE(platform_->boxes.size(), std::size_t(1));
    QCOMPARE(platform_->boxes.front().kind, BoxKind::Error);
    QCOMPARE(platform_->boxes.front().text, QStringLiteral("Wrong value input"));
    QCOMPARE(platform_->boxes.front().caption, QStringLiteral("Error"));
    QCOMPARE(platform_->boxes.front().owner, form_.get());
    QVERIFY(platform_->fileDialogs.empty());
    QVERIFY(Entries(folder).isEmpty());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(fields[static_cast<std::size_t>(i)]->text(), shown[i]);
    QCOMPARE(tab_->AngleEdit->text(), QStringLiteral("12,5"));
}

// A stone length + joint below the stone length would write "--" numbers:
// the generator's refusal reaches the error box, and no save dialog follows.
void TestBrickTab::negativeJointIsRefused() {
    // Bond 9 is the wild bond of the save rows. A length + joint of 210 under a length of 220 is
    // the case the generator refuses.
    ChooseBond(9);
    tab_->StoneLengthEdit->setText(QStringLiteral("220"));
    tab_->LengthPlusJointEdit->setText(QStringLiteral("210"));
    const QString folder = NewFolder();
    platform_->fileNames.push_back(QDir(folder).filePath(QStringLiteral("never.pat")));
    QTest::mouseClick(tab_->CreateHatchButton, Qt::LeftButton);

    QCOMPARE(platform_->boxes.size(), std::size_t(1));
    const auto& box = platform_->boxes.front();
    QCOMPARE(box.kind, BoxKind::Error);
    QCOMPARE(box.text, QStringLiteral("\"Stone length + joint\" (210) is smaller than \"Stone length\" "
                                      "(220): the joint between the stones would be negative."));
    QCOMPARE(box.caption, QStringLiteral("Error"));
    QCOMPARE(box.owner, form_.get());
    QVERIFY(platform_->fileDialogs.empty());
    QVERIFY(Entries(folder).isEmpty());
    // The refused value stays in its field as typed.
    QCOMPARE(tab_->LengthPlusJointEdit->text(), QStringLiteral("210"));
}

// Under the Dutch locale the separator is a comma. The start value 62.5 is shown as "62,5" after
// the click, but the file is byte for byte the start-value fixture with points.
void TestBrickTab::commaLocaleShowsCommasAndWritesPoints() {
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    QCOMPARE(LocaleDecimalSeparator(), ',');
    const QString folder = NewFolder();
    platform_->fileNames.push_back(QDir(folder).filePath(QStringLiteral("comma.pat")));
    tab_->CreateHatchButton->click();
    QVERIFY(platform_->boxes.empty());
    QCOMPARE(tab_->ThicknessPlusJointEdit->text(), QStringLiteral("62,5"));
    QCOMPARE(Contents(QDir(folder).filePath(QStringLiteral("comma.pat"))), Fixture("halfstone_start.pat"));
}

// Ctrl+Z and Ctrl+Y act on the tab's document, in its fields too: typing on
// in one field is one step, a bond chosen (which renames) is another.
void TestBrickTab::undoAndRedoWalkTheEditsBackAndForth() {
    // Both keys go to the stone length field, so the field's own undo must hand over to the tab's
    // document.
    const auto undo = [this] { QTest::keyClick(tab_->StoneLengthEdit, Qt::Key_Z, Qt::ControlModifier); };
    const auto redo = [this] { QTest::keyClick(tab_->StoneLengthEdit, Qt::Key_Y, Qt::ControlModifier); };
    tab_->StoneLengthEdit->setFocus();
    tab_->StoneLengthEdit->selectAll();
    // Typing "190" over the selected start value is one undo step, and choosing bond 3 with its
    // rename is a second.
    QTest::keyClicks(tab_->StoneLengthEdit, QStringLiteral("190"));
    ChooseBond(3);
    QCOMPARE(tab_->NameEdit->text(), QStringLiteral("Englisch pattern"));

    // The first undo reverts only the bond and its name, leaving the typed "190". The second undo
    // restores "210". The third has nothing left and changes nothing.
    undo();
    QCOMPARE(tab_->BondIndex(), 0);
    QCOMPARE(tab_->NameEdit->text(), QStringLiteral("Halfstone pattern"));
    QVERIFY(tab_->BondPictures[0]->isVisible());
    QCOMPARE(tab_->StoneLengthEdit->text(), QStringLiteral("190"));
    undo();
    QCOMPARE(tab_->StoneLengthEdit->text(), QStringLiteral("210"));
    undo();  // nothing more to undo: nothing changes
    QCOMPARE(tab_->StoneLengthEdit->text(), QStringLiteral("210"));

    // Two redos replay both steps in order, bringing back "190", bond 3, its name and its picture.
    redo();
    redo();
    QCOMPARE(tab_->StoneLengthEdit->text(), QStringLiteral("190"));
    QCOMPARE(tab_->BondIndex(), 3);
    QCOMPARE(tab_->NameEdit->text(), QStringLiteral("Englisch pattern"));
    QVERIFY(tab_->BondPictures[3]->isVisible());
    QVERIFY(platform_->boxes.empty());
}

QUILTMARK_TEST_MAIN(TestBrickTab)
#include "test_brick_tab.moc"
