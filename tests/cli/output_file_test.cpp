// What -o does to a file that is already there: a careful editor's save.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace quiltmark {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteWholeFile;

// lstat reports a symbolic link's own mode, not its target's, and the mask keeps the permission,
// set-id and sticky bits. A failed lstat is only an EXPECT failure, and the zero-initialised
// struct then yields mode 0.
mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// The output of brick with no options, read from standard output; each file written through -o is
// compared against it, so both runs must give the same bytes.
std::string Brick() { return RunCli({"brick"}).out; }

TEST(OutputFile, AReadOnlyFileIsRefusedAndKept) {
    TempFolder folder;
    const auto path = folder / "kept.pat";
    WriteWholeFile(path, "old\n");
    ::chmod(path.c_str(), 0444);
    auto run = RunCli({"brick", "-o", path.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quiltmark-cli: Cannot write file \"" + path.string() + "\". Permission denied\n");
    EXPECT_EQ(ReadWholeFile(path), "old\n");
    EXPECT_EQ(ModeOf(path), mode_t(0444));
    // A single entry in the folder means the refused run left no temporary or backup file beside
    // the kept one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(OutputFile, ANewFileKeepsTheModeOfTheOldOne) {
    TempFolder folder;
    const auto path = folder / "shared.pat";
    WriteWholeFile(path, "old\n");
    ::chmod(path.c_str(), 0640);
    auto run = RunCli({"brick", "-o", path.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadWholeFile(path), Brick());
    // The old file was given 0640 explicitly, and the file written in its place must carry exactly
    // that mode.
    EXPECT_EQ(ModeOf(path), mode_t(0640));
}

TEST(OutputFile, ASymbolicLinkStaysAndItsTargetIsReplaced) {
    TempFolder folder;
    fs::create_directories(folder / "library");
    const auto target = folder / "library" / "bricks.pat";
    WriteWholeFile(target, "old\n");
    ::chmod(target.c_str(), 0600);
    // A relative link, and a link to that link.
    fs::create_symlink("library/bricks.pat", folder / "link.pat");
    fs::create_symlink(folder / "link.pat", folder / "second.pat");
    for (const char* name : {"link.pat", "second.pat"}) {
        // The target is reset before each run, so each name's run must write the brick output
        // itself.
        WriteWholeFile(target, "old\n");
        auto run = RunCli({"brick", "-o", (folder / name).string()});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(fs::is_symlink(folder / "link.pat"));
        EXPECT_TRUE(fs::is_symlink(folder / "second.pat"));
        EXPECT_EQ(ReadWholeFile(target), Brick()) << name;
        EXPECT_EQ(ModeOf(target), mode_t(0600));
    }
}

TEST(OutputFile, ADanglingLinkGetsItsTargetCreated) {
    TempFolder folder;
    // The link text is relative, so it resolves against the link's own folder and the file to
    // create is folder/new.pat.
    fs::create_symlink("new.pat", folder / "dangling.pat");
    auto run = RunCli({"brick", "-o", (folder / "dangling.pat").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(folder / "dangling.pat"));
    EXPECT_EQ(ReadWholeFile(folder / "new.pat"), Brick());

    // A link to itself leads nowhere.
    fs::create_symlink("loop.pat", folder / "loop.pat");
    run = RunCli({"brick", "-o", (folder / "loop.pat").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Too many levels of symbolic links"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_symlink(folder / "loop.pat"));
}

TEST(OutputFile, ANameOf250BytesIsWritten) {
    TempFolder folder;
    // 246 characters plus ".pat" make a 250-byte name, five bytes under the usual 255-byte limit
    // for one name; the count of one entry afterwards shows nothing else was left in the folder.
    const auto path = folder / (std::string(246, 'n') + ".pat");
    WriteWholeFile(path, "old\n");
    auto run = RunCli({"brick", "-o", path.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadWholeFile(path), Brick());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// a/link1 -> ../b/link2 -> target: the second link is read against its own
// folder b, not against a, where a decoy of the same name waits.
TEST(OutputFile, AChainOfLinksAcrossTwoFoldersReplacesItsTarget) {
    TempFolder folder;
    fs::create_directories(folder / "a");
    fs::create_directories(folder / "b");
    WriteWholeFile(folder / "b" / "target", "old\n");
    WriteWholeFile(folder / "a" / "target", "decoy\n");
    fs::create_symlink("../b/link2", folder / "a" / "link1");
    fs::create_symlink("target", folder / "b" / "link2");
    auto run = RunCli({"brick", "-o", (folder / "a" / "link1").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadWholeFile(folder / "b" / "target"), Brick());
    // The unchanged decoy shows that link2's text "target" was resolved in folder b, not in a,
    // where link1 lives.
    EXPECT_EQ(ReadWholeFile(folder / "a" / "target"), "decoy\n");
    EXPECT_TRUE(fs::is_symlink(folder / "a" / "link1"));
    EXPECT_TRUE(fs::is_symlink(folder / "b" / "link2"));
    // Folder b must hold only link2 and target, so the replacement left no extra file there.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "b"), fs::directory_iterator()), 2);
}

TEST(OutputFile, ALinkIntoAMissingFolderNamesThePathGiven) {
    TempFolder folder;
    const auto link = folder / "link.pat";
    fs::create_symlink("missing/new.pat", link);
    auto run = RunCli({"brick", "-o", link.string()});
    EXPECT_EQ(run.status, 1);
    // The message names the link as it was given on the command line, not the path it points to.
    EXPECT_EQ(run.err, "quiltmark-cli: Cannot create file \"" + link.string() + "\". No such file or directory\n");
    EXPECT_TRUE(fs::is_symlink(link));
}

// The superuser may write into any folder: the tool then runs as "nobody".
// The real user changes too (the shell would otherwise take the superuser's
// rights back); the saved one stays, to return.
class AsNobody {
public:
    // The group ids change before the user ids, because once the user ids leave 0 the process may
    // no longer set arbitrary group ids; the saved ids stay 0 so the destructor can take them
    // back.
    AsNobody() {
        if (::geteuid() == 0)
            switched_ = ::setresgid(65534, 65534, 0) == 0 && ::setresuid(65534, 65534, 0) == 0;
    }
    ~AsNobody() {
        // A failed restore aborts the whole test program rather than let later tests run under the
        // wrong ids.
        if (switched_ && (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0))
            std::abort();
    }

private:
    // True only when both calls succeeded, so the destructor restores ids only after a real
    // switch.
    bool switched_ = false;
};

TEST(OutputFile, AReadOnlyFolderIsNamed) {
    // As the superuser the tool runs as "nobody": from a copy it can reach.
    testing::ProgramCopyForEveryone copy;
    if (::geteuid() == 0 && copy.path().empty())
        GTEST_SKIP() << "no copy of the tool in the temporary folder for \"nobody\" to run";
    const std::string program = ::geteuid() == 0 ? copy.path() : std::string(QUILTMARK_CLI);
    TempFolder folder;
    const auto path = folder / "kept.pat";
    WriteWholeFile(path, "old\n");
    ::chmod(path.c_str(), 0666);
    ::chmod(folder.path().c_str(), 0555);
    // Declared outside the block so the result outlives the AsNobody scope; the ids are restored
    // when the block ends, before any check runs.
    testing::CliRun run;
    {
        AsNobody nobody;
        // access tests against the real ids, which AsNobody changed as well, so this asks whether
        // nobody can run the program; a skip here still leaves the block and restores the ids.
        if (::access(program.c_str(), X_OK) != 0)
            GTEST_SKIP() << "\"nobody\" cannot run " << program << " (the temporary folder is closed to it)";
        run = testing::RunCliArguments({"brick", "-o", path.string()}, {}, program);
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quiltmark-cli: Cannot create file \"" + path.string() +
                           "\". Permission denied: no right to write into the folder \"" +
                           folder.path().string() + "\"\n");
    EXPECT_EQ(ReadWholeFile(path), "old\n");
}

}  // namespace
}  // namespace quiltmark
