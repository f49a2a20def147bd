#include "core/file_io.h"

#include <algorithm>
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
        folder_ = fs::temp_directory_path() /
                  ("quiltmark-file-io-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return "<missing>";
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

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
    const mode_t mask = ::umask(022);
    PendingFile second;
    EXPECT_TRUE(second.Write(fresh, "new", error));
    EXPECT_TRUE(second.Commit(error));
    ::umask(mask);
    ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0644));
}

TEST_F(FileIoTest, AFailedWriteNamesTheFileAndLeavesNothing) {
    const std::string path = Path("no-such-folder/x.pat");
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path, "bytes", error));
    EXPECT_EQ(error, "Cannot create file \"" + path + "\". No such file or directory");
    EXPECT_TRUE(Entries().empty());

    EXPECT_FALSE(WriteFileAtomically(folder_.string(), "bytes", error));
    EXPECT_TRUE(fs::is_directory(folder_));
}

TEST_F(FileIoTest, WriteReplacesAndReadGivesTheBytesBack) {
    const std::string path = Path("data.bin");
    Put(path, "old");
    const std::string bytes("a\0b\r\n\xff", 6);
    std::string error, read;
    ASSERT_TRUE(WriteFileAtomically(path, bytes, error)) << error;
    ASSERT_TRUE(ReadFileBytes(path, read, error)) << error;
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.bin"});
}

TEST_F(FileIoTest, DevicesAreWrittenInPlace) {
    std::string error;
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
    EXPECT_EQ(bytes, "kept");
}

}  // namespace
}  // namespace quiltmark
