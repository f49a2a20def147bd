// What -o does to a file that is already there: a careful editor's save.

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

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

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
    const auto path = folder / (std::string(246, 'n') + ".pat");
    WriteWholeFile(path, "old\n");
    auto run = RunCli({"brick", "-o", path.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadWholeFile(path), Brick());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace quiltmark
