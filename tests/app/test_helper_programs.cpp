// Finding our helper programs: next to the program in the build tree, in the
// libexec folder of an installation.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "app/window/helper_programs.h"
#include "fresh_home.h"

using namespace quiltmark;

namespace {

// The helper name that all rows of the first test build their paths from, so the files created and
// the paths expected always agree.
const QString kHelper = QStringLiteral("quiltmark-test-helper");

// Makes `path` (relative to `root`) with its folders; executable unless told.
void MakeFile(const QString& root, const QString& path, bool executable = true) {
    const QString full = root + QLatin1Char('/') + path;
    // mkpath also creates any missing parent folders; a failing QVERIFY here returns only from
    // MakeFile, though the test is still marked failed.
    QVERIFY(QDir().mkpath(QFileInfo(full).absolutePath()));
    QFile file(full);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    // The file is owner-only either way; an executable file differs from a non-executable one only
    // by ExeOwner, so rows can show that the search skips files it cannot run.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    QVERIFY(file.setPermissions(permissions));
}

}  // namespace

class TestHelperPrograms : public QObject {
    Q_OBJECT

private slots:
    void findsTheHelperWhereItLies_data();
    void findsTheHelperWhereItLies();
    void namesThatAreNotBareFileNamesFindNothing_data();
    void namesThatAreNotBareFileNamesFindNothing();
    void runningProgramLooksInItsOwnFolder();
};

void TestHelperPrograms::findsTheHelperWhereItLies_data() {
    // The helper folder macro is pasted into the literal by string concatenation, so it must
    // expand to a string literal relative to bin.
    const QString installed = QStringLiteral("bin/" QUILTMARK_HELPER_DIR_FROM_BIN "/") + kHelper;
    const QString besideProgram = QStringLiteral("bin/") + kHelper;
    QTest::addColumn<QStringList>("executables");
    QTest::addColumn<QStringList>("otherFiles");
    QTest::addColumn<QString>("expected");  // relative to the root; empty: none
    QTest::newRow("installed") << QStringList{installed} << QStringList{} << installed;
    QTest::newRow("build tree") << QStringList{besideProgram} << QStringList{} << besideProgram;
    // With the helper in both places, the installed one is the expected result.
    QTest::newRow("installed wins over the program folder")
        << QStringList{installed, besideProgram} << QStringList{} << installed;
    QTest::newRow("none") << QStringList{} << QStringList{} << QString();
    QTest::newRow("not executable") << QStringList{} << QStringList{installed, besideProgram}
                                    << QString();
    // A non-executable installed file does not end the search: it goes on to the executable file
    // beside the program.
    QTest::newRow("not executable installed, executable beside")
        << QStringList{besideProgram} << QStringList{installed} << besideProgram;
}

void TestHelperPrograms::findsTheHelperWhereItLies() {
    QFETCH(QStringList, executables);
    QFETCH(QStringList, otherFiles);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("bin"))));
    for (const QString& path : executables)
        MakeFile(root.path(), path);
    for (const QString& path : otherFiles)
        MakeFile(root.path(), path, false);

    // The bin folder stands for the running program's folder, the starting point of both locations
    // searched.
    const QString found = FindHelperProgram(root.filePath(QStringLiteral("bin")), kHelper);
    if (expected.isEmpty())
        QCOMPARE(found, QString());
    else
        QCOMPARE(found, QDir::cleanPath(root.filePath(expected)));
}

void TestHelperPrograms::namesThatAreNotBareFileNamesFindNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("the folder itself") << QStringLiteral(".");
    QTest::newRow("the parent folder") << QStringLiteral("..");
    QTest::newRow("a path out of the folder") << QStringLiteral("../tools/") + kHelper;
    QTest::newRow("an absolute path") << QStringLiteral("/bin/sh");
}

void TestHelperPrograms::namesThatAreNotBareFileNamesFindNothing() {
    QFETCH(QString, name);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("bin"))));
    // An executable helper really lies at tools/, so the "../tools/" row would find it if a
    // relative path were followed; getting nothing shows that such names are refused outright.
    MakeFile(root.path(), QStringLiteral("tools/") + kHelper);
    QCOMPARE(FindHelperProgram(root.filePath(QStringLiteral("bin")), name), QString());
}

void TestHelperPrograms::runningProgramLooksInItsOwnFolder() {
    // In the build tree every program lies in build/bin, this test included.
    const QFileInfo self(QCoreApplication::applicationFilePath());
    // The test program itself lies in the searched folder, so its own file name must resolve to
    // its own cleaned absolute path.
    QCOMPARE(HelperProgramPath(self.fileName()), QDir::cleanPath(self.absoluteFilePath()));
    // A name with no file anywhere in the search gives an empty string.
    QCOMPARE(HelperProgramPath(QStringLiteral("quiltmark-no-such-helper")), QString());
}

QUILTMARK_TEST_MAIN(TestHelperPrograms)
#include "test_helper_programs.moc"
