/*
 * Tests writing a file through a temporary file beside it that is renamed into place, and reading
 * a file back under a size limit. PendingFile takes Write, then Commit or Discard. FileReplacement
 * takes Prepare, then Commit, and exposes the resolved Target. WriteFileAtomically does both steps
 * in one call. The fixture gives each test an empty folder of its own, and Entries shows any
 * temporary file left behind. The tests check that the old bytes stay until Commit, that mode,
 * owner, group and links survive, and the exact error texts; those needing the superuser or a
 * second group skip otherwise.
 */
#include "core/file_io.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace quiltmark {
namespace {

namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep separate test runs, and separate tests, out of each
        // other's folders.
        folder_ = fs::temp_directory_path() /
                  ("quiltmark-file-io-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything a crashed earlier run left under the same name, so Entries starts empty.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    // Returns "<missing>" rather than an empty string, so a missing file never matches expected
    // empty contents.
    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return "<missing>";
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The unnamed stream is closed at the end of the statement, so the bytes are on disk before
    // the next line runs.
    static void Put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Sorted so comparisons do not depend on directory order; a leftover temporary file shows up
    // here as an extra name.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

// Write must put the temporary file in the target's own folder, and the target keeps "old" until
// Commit; afterwards only new.pat remains, so the temporary file was renamed rather than copied.
TEST_F(FileIoTest, PendingFileAppearsOnlyWhenCommitted) {
    const std::string path = Path("new.pat");
    Put(path, "old");
    PendingFile file;
    std::string error;
    ASSERT_TRUE(file.Write(path, "brand new\r\n", error)) << error;
    EXPECT_EQ(fs::path(file.TemporaryPath()).parent_path(), folder_);
    EXPECT_EQ(Contents(file.TemporaryPath()), "brand new\r\n");
    EXPECT_EQ(Contents(path), "old");
    ASSERT_TRUE(file.Commit(error)) << error;
    EXPECT_EQ(Contents(path), "brand new\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"new.pat"});
}

// Leaving scope without Commit removes the temporary file, as does Discard; a Commit after Discard
// fails and creates nothing.
TEST_F(FileIoTest, PendingFileIsRemovedWhenDiscarded) {
    const std::string path = Path("gone.pat");
    std::string error;
    {
        PendingFile file;
        ASSERT_TRUE(file.Write(path, "x", error));
        EXPECT_EQ(Entries().size(), 1u);
    }
    EXPECT_TRUE(Entries().empty());
    PendingFile file;
    ASSERT_TRUE(file.Write(path, "x", error));
    file.Discard();
    EXPECT_TRUE(Entries().empty());
    EXPECT_FALSE(file.Commit(error));
    EXPECT_TRUE(Entries().empty());
}

TEST_F(FileIoTest, PendingFileKeepsTheModeOfTheFileItReplaces) {
    const std::string path = Path("mode.pat");
    Put(path, "old");
    ::chmod(path.c_str(), 0640);
    PendingFile file;
    std::string error;
    ASSERT_TRUE(file.Write(path, "new", error));
    ASSERT_TRUE(file.Commit(error));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0640));

    // A new file gets the mode a plain create gives, not the private mode of
    // a temporary file.
    const std::string fresh = Path("fresh.pat");
    // With umask 022 a plain create gives 0666 & ~022 = 0644, so the expected mode is fixed
    // whatever umask the runner had; the old mask is restored afterwards.
    const mode_t mask = ::umask(022);
    PendingFile second;
    EXPECT_TRUE(second.Write(fresh, "new", error));
    EXPECT_TRUE(second.Commit(error));
    ::umask(mask);
    ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0644));
}

// The owner and the group another user gave the file; the superuser can
// give it any, a user only a group of their own. Through a link too.
TEST_F(FileIoTest, AReplacedFileKeepsItsOwnerAndGroup) {
    // The target owner and group must differ from the process's own, so that keeping them is
    // visible.
    uid_t owner = ::geteuid();
    gid_t group = ::getegid();
    if (::geteuid() == 0) {
        owner = 65534;  // nobody
        group = 65533;  // a group that is neither nobody's nor the superuser's
    } else {
        gid_t groups[64];
        const int count = ::getgroups(64, groups);
        // Stops at the first supplementary group that differs from the effective group; if none
        // does, the test skips.
        for (int i = 0; i < count && group == ::getegid(); ++i)
            group = groups[i];
        if (group == ::getegid())
            GTEST_SKIP() << "needs the superuser, or a user in a second group, to give a file away";
    }
    const std::string path = Path("shared.pat");
    Put(path, "old");
    ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    // A relative link beside the file, so the second write also checks that ownership survives
    // when the path given is a link.
    fs::create_symlink("shared.pat", Path("link.pat"));
    std::string error;
    // Both WriteFileAtomically and FileReplacement through the link must leave owner, group and
    // mode 0664 as they were.
    ASSERT_TRUE(WriteFileAtomically(path, "new", error)) << error;
    FileReplacement replacement;
    ASSERT_TRUE(replacement.Prepare(Path("link.pat"), "newer", error)) << error;
    ASSERT_TRUE(replacement.Commit(error)) << error;
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(Contents(path), "newer");
    EXPECT_EQ(info.st_uid, owner);
    EXPECT_EQ(info.st_gid, group);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0664));
}

TEST_F(FileIoTest, AFailedWriteNamesTheFileAndLeavesNothing) {
    const std::string path = Path("no-such-folder/x.pat");
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path, "bytes", error));
    // The message is the given path in quotes followed by the system's error text.
    EXPECT_EQ(error, "Cannot create file \"" + path + "\". No such file or directory");
    EXPECT_TRUE(Entries().empty());

    // Writing onto a folder's path must fail and leave the folder in place.
    EXPECT_FALSE(WriteFileAtomically(folder_.string(), "bytes", error));
    EXPECT_TRUE(fs::is_directory(folder_));
}

TEST_F(FileIoTest, WriteReplacesAndReadGivesTheBytesBack) {
    const std::string path = Path("data.bin");
    Put(path, "old");
    // The length 6 is needed because the literal holds a NUL, which would otherwise end the string
    // at "a".
    const std::string bytes("a\0b\r\n\xff", 6);
    std::string error, read;
    ASSERT_TRUE(WriteFileAtomically(path, bytes, error)) << error;
    ASSERT_TRUE(ReadFileBytes(path, read, error)) << error;
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.bin"});
}

TEST_F(FileIoTest, DevicesAreWrittenInPlace) {
    std::string error;
    // A character device is written in place: it is still a device afterwards, not a regular file
    // renamed over it.
    EXPECT_TRUE(WriteFileAtomically("/dev/null", "nothing", error)) << error;
    struct stat info {};
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST_F(FileIoTest, ReadingAFolderOrAMissingFileFails) {
    std::string bytes = "kept", error;
    EXPECT_FALSE(ReadFileBytes(folder_.string(), bytes, error));
    EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
    EXPECT_FALSE(ReadFileBytes(Path("missing"), bytes, error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    // A failed read leaves the output string as it was.
    EXPECT_EQ(bytes, "kept");
}

TEST_F(FileIoTest, InputsLargerThanTheLimitAreRefusedUnread) {
    // A file larger than the limit takes no room: it is sparse.
    const std::string huge = Path("huge.pat");
    Put(huge, "*HUGE\n");
    // resize_file makes the file sparse, so one byte over the limit costs no disk space; the size
    // alone gets it refused before reading.
    fs::resize_file(huge, kMaxInputBytes + 1);
    std::string bytes = "kept", error;
    EXPECT_FALSE(ReadFileBytes(huge, bytes, error));
    EXPECT_EQ(error, "Cannot read file \"" + huge + "\". File too large (more than 64 MiB)");
    EXPECT_EQ(bytes, "kept");
    // A device without end is read up to the limit only.
    EXPECT_FALSE(ReadFileBytes("/dev/zero", bytes, error));
    EXPECT_EQ(error, "Cannot read file \"/dev/zero\". File too large (more than 64 MiB)");
    // The limit itself is read.
    fs::resize_file(huge, kMaxInputBytes);
    ASSERT_TRUE(ReadFileBytes(huge, bytes, error)) << error;
    EXPECT_EQ(bytes.size(), kMaxInputBytes);
}

TEST(TemporaryName, StaysWithinTheLengthOfAFileName) {
    // The pattern is "." + name + ".XXXXXX", eight bytes longer than the name.
    EXPECT_EQ(TemporaryNamePattern("x.pat"), ".x.pat.XXXXXX");
    const std::string longest(255, 'n');
    // A 255-byte name is cut to 247 bytes so the pattern fits in 255; the ".pat" ending goes with
    // the cut.
    EXPECT_EQ(TemporaryNamePattern(longest), "." + std::string(247, 'n') + ".XXXXXX");
    EXPECT_EQ(TemporaryNamePattern(std::string(247, 'n')).size(), 255u);
    // A name cut short is not cut inside a character: "é" is two bytes.
    std::string accented = std::string(246, 'n') + "\xc3\xa9" + "e.pat";
    // Cutting at 247 bytes would split the two-byte "é" at bytes 247 and 248, so the cut falls
    // back to 246.
    EXPECT_EQ(TemporaryNamePattern(accented), "." + std::string(246, 'n') + ".XXXXXX");
}

TEST_F(FileIoTest, LongNamesAreWritten) {
    // Both lengths push the temporary name past 255 bytes, so the cut name must still lead to a
    // working write and commit.
    for (std::size_t length : {250u, 255u}) {
        const std::string path = Path(std::string(length - 4, 'n') + ".pat");
        Put(path, "old");
        std::string error;
        ASSERT_TRUE(WriteFileAtomically(path, "new", error)) << length << ": " << error;
        EXPECT_EQ(Contents(path), "new");
        PendingFile file;
        ASSERT_TRUE(file.Write(path, "newer", error)) << error;
        ASSERT_TRUE(file.Commit(error)) << error;
        EXPECT_EQ(Contents(path), "newer");
        fs::remove(path);
        EXPECT_TRUE(Entries().empty());
    }
}

TEST_F(FileIoTest, AFileWithoutWritePermissionIsKept) {
    const std::string path = Path("read-only.pat");
    Put(path, "old");
    ::chmod(path.c_str(), 0444);
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path, "new", error));
    // An existing file the user cannot write gives "Cannot write file", not "Cannot create file",
    // and no temporary file is left.
    EXPECT_EQ(error, "Cannot write file \"" + path + "\". Permission denied");
    EXPECT_EQ(Contents(path), "old");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0444));
    EXPECT_EQ(Entries(), std::vector<std::string>{"read-only.pat"});
}

TEST_F(FileIoTest, LinksAreFollowedAndStayLinks) {
    fs::create_directories(folder_ / "real");
    const std::string target = Path("real/target.pat");
    Put(target, "old");
    ::chmod(target.c_str(), 0604);
    fs::create_symlink("real/target.pat", folder_ / "relative");
    fs::create_symlink(target, folder_ / "absolute");
    fs::create_symlink("relative", folder_ / "chain");
    std::string error;
    // Relative, absolute and chained links all lead to the same target, whose content and mode
    // 0604 must come through each write.
    for (const char* link : {"relative", "absolute", "chain"}) {
        ASSERT_TRUE(WriteFileAtomically(Path(link), link, error)) << error;
        EXPECT_EQ(Contents(target), link);
        struct stat info {};
        ASSERT_EQ(::stat(target.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode_t(0604));
    }
    for (const char* link : {"relative", "absolute", "chain"})
        EXPECT_TRUE(fs::is_symlink(folder_ / link)) << link;
    EXPECT_EQ(Entries(), (std::vector<std::string>{"absolute", "chain", "real", "relative"}));

    // A dangling link: its target is created.
    fs::create_symlink("real/new.pat", folder_ / "dangling");
    // For a dangling link the missing target is created, and the link stays a link.
    ASSERT_TRUE(WriteFileAtomically(Path("dangling"), "fresh", error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder_ / "dangling"));
    EXPECT_EQ(Contents(Path("real/new.pat")), "fresh");

    // A link that leads into a loop is refused.
    fs::create_symlink("loop-b", folder_ / "loop-a");
    fs::create_symlink("loop-a", folder_ / "loop-b");
    EXPECT_FALSE(WriteFileAtomically(Path("loop-a"), "x", error));
    // The loop's error names the path given, not a resolved target.
    EXPECT_EQ(error, "Cannot create file \"" + Path("loop-a") + "\". Too many levels of symbolic links");
}

// a/link1 -> ../b/link2 -> target: each relative link is read against the
// folder of the link itself. A decoy beside the first link catches a second
// link resolved against the wrong folder.
TEST_F(FileIoTest, AChainOfLinksAcrossTwoFoldersReachesItsTarget) {
    fs::create_directories(folder_ / "a");
    fs::create_directories(folder_ / "b");
    Put(Path("b/target"), "old");
    ::chmod(Path("b/target").c_str(), 0640);
    // If link2's relative target were resolved against folder a instead of b, this decoy would be
    // overwritten.
    Put(Path("a/target"), "decoy");
    fs::create_symlink("../b/link2", folder_ / "a" / "link1");
    fs::create_symlink("target", folder_ / "b" / "link2");

    FileReplacement replacement;
    std::string error;
    ASSERT_TRUE(replacement.Prepare(Path("a/link1"), "new", error)) << error;
    // Compared through canonical, since Target may hold a path spelled differently from the one
    // built here.
    EXPECT_EQ(fs::canonical(replacement.Target()), fs::canonical(Path("b/target")));
    EXPECT_TRUE(replacement.ReplacesAFile());
    // Prepare alone must not touch the target.
    EXPECT_EQ(Contents(Path("b/target")), "old");  // nothing changes before Commit
    ASSERT_TRUE(replacement.Commit(error)) << error;

    EXPECT_EQ(Contents(Path("b/target")), "new");
    EXPECT_EQ(Contents(Path("a/target")), "decoy");
    EXPECT_TRUE(fs::is_symlink(folder_ / "a" / "link1"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "b" / "link2"));
    struct stat info {};
    ASSERT_EQ(::stat(Path("b/target").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0640));
    std::vector<std::string> inB;
    for (const auto& entry : fs::directory_iterator(folder_ / "b"))
        inB.push_back(entry.path().filename().string());
    std::sort(inB.begin(), inB.end());
    // Folder b must hold only the link and the target, with no temporary file left behind.
    EXPECT_EQ(inB, (std::vector<std::string>{"link2", "target"}));
}

TEST_F(FileIoTest, ALinkIntoAMissingFolderNamesThePathGiven) {
    fs::create_symlink("gone/new.pat", folder_ / "link.pat");
    FileReplacement replacement;
    std::string error;
    EXPECT_FALSE(replacement.Prepare(Path("link.pat"), "x", error));
    // The error names the link as given, not the missing folder it points into, and the link
    // itself is left alone.
    EXPECT_EQ(error, "Cannot create file \"" + Path("link.pat") + "\". No such file or directory");
    EXPECT_FALSE(WriteFileAtomically(Path("link.pat"), "x", error));
    EXPECT_EQ(error, "Cannot create file \"" + Path("link.pat") + "\". No such file or directory");
    EXPECT_EQ(Entries(), std::vector<std::string>{"link.pat"});
}

TEST_F(FileIoTest, AReplacementNotCommittedLeavesNothing) {
    Put(Path("kept.pat"), "old");
    {
        FileReplacement replacement;
        std::string error;
        ASSERT_TRUE(replacement.Prepare(Path("kept.pat"), "new", error)) << error;
        EXPECT_TRUE(replacement.ReplacesAFile());
        // The prepared bytes wait in a second entry until Commit; destroying the replacement
        // removes that entry.
        EXPECT_EQ(Entries().size(), 2u);  // the new bytes wait beside the old file
    }
    EXPECT_EQ(Contents(Path("kept.pat")), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"kept.pat"});

    FileReplacement fresh;
    std::string error;
    ASSERT_TRUE(fresh.Prepare(Path("fresh.pat"), "x", error)) << error;
    // For a path that does not exist yet, ReplacesAFile is false and Target is the path as given.
    EXPECT_FALSE(fresh.ReplacesAFile());
    EXPECT_EQ(fresh.Target(), Path("fresh.pat"));
}

// The effective user becomes "nobody" while it lives, when the test runs as
// the superuser (who may write anywhere).
class AsNobody {
public:
    // Only the superuser switches; others keep their user, for whom the permission tests already
    // apply.
    AsNobody() {
        if (::geteuid() == 0)
            switched_ = ::seteuid(65534) == 0;
    }
    ~AsNobody() {
        // Aborts if it cannot switch back, since the remaining tests would otherwise run as
        // "nobody".
        if (switched_ && ::seteuid(0) != 0)
            std::abort();
    }

private:
    bool switched_ = false;
};

TEST_F(FileIoTest, AFolderWithoutWriteRightIsNamed) {
    const std::string path = Path("kept.pat");
    Put(path, "old");
    ::chmod(path.c_str(), 0666);
    ::chmod(folder_.c_str(), 0555);
    std::string error;
    bool written;
    {
        AsNobody nobody;
        written = WriteFileAtomically(path, "new", error);
    }
    ::chmod(folder_.c_str(), 0755);
    EXPECT_FALSE(written);
    // The message adds which folder lacks the write right to the system's error text.
    EXPECT_EQ(error, "Cannot create file \"" + path + "\". Permission denied: no right to write into the folder \"" +
                         folder_.string() + "\"");
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"kept.pat"});
}

TEST_F(FileIoTest, AFileTheUserMayNotWriteIsKept) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to write as another user";
    const std::string path = Path("someone-elses.pat");
    Put(path, "old");
    ::chmod(path.c_str(), 0644);
    ::chmod(folder_.c_str(), 0777);
    std::string error;
    bool written;
    {
        AsNobody nobody;
        written = WriteFileAtomically(path, "new", error);
    }
    ::chmod(folder_.c_str(), 0755);
    EXPECT_FALSE(written);
    EXPECT_EQ(error, "Cannot write file \"" + path + "\". Permission denied");
    EXPECT_EQ(Contents(path), "old");
}

}  // namespace
}  // namespace quiltmark
