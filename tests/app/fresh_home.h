#pragma once

// Window tests run in a fresh, empty home folder, as on a new machine: HOME,
// the runtime folder and the temporary folder point into one temporary
// folder, and the XDG data, cache and config variables are unset, so that
// nothing lands in the real home and the trash starts from nothing.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtTest>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace quiltmark::testing {

class FreshHome {
public:
    FreshHome() {
        char pattern[] = "/tmp/quiltmark-test-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        root_ = made ? made : "/tmp";
        ::chmod(root_.c_str(), 0755);
        const std::string home = root_ + "/home";
        const std::string runtime = root_ + "/runtime";
        const std::string temporary = root_ + "/tmp";
        const std::string work = root_ + "/work";
        ::mkdir(home.c_str(), 0755);
        ::mkdir(runtime.c_str(), 0700);
        ::mkdir(temporary.c_str(), 0755);
        ::mkdir(work.c_str(), 0755);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        ::setenv("TMPDIR", temporary.c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_CACHE_HOME");
        ::unsetenv("XDG_CONFIG_HOME");
        // The current folder is a folder of its own, so that a file put into
        // "./files" by mistake is seen.
        if (::chdir(work.c_str()) != 0)
            std::abort();
    }
    ~FreshHome() { QDir(QString::fromStdString(root_)).removeRecursively(); }

    static QString Home() { return QString::fromLocal8Bit(qgetenv("HOME")); }

private:
    std::string root_;
};

}  // namespace quiltmark::testing

// QTEST_MAIN, in a fresh home.
#define QUILTMARK_TEST_MAIN(TestObject)                         \
    int main(int argc, char* argv[]) {                          \
        quiltmark::testing::FreshHome freshHome;                \
        QApplication application(argc, argv);                   \
        QTEST_SET_MAIN_SOURCE_PATH                              \
        TestObject test;                                        \
        return QTest::qExec(&test, argc, argv);                 \
    }
