// A pattern without a name is listed by no drawing program: every command
// that writes one refuses an empty or blank name and writes nothing.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "cli_runner.h"
#include "core/pattern_name.h"

namespace quiltmark {
namespace {

namespace fs = std::filesystem;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteWholeFile;

const std::string kRefusal = std::string(kBlankPatternNameMessage) + "\n";

TEST(BlankName, BrickRefusesAnEmptyOrBlankName) {
    for (const char* name : {"", " ", "\t  "}) {
        TempFolder folder;
        const auto out = folder / "nameless.pat";
        auto run = RunCli({"brick", "--name", name, "-o", out.string()});
        EXPECT_EQ(run.status, 2) << '"' << name << '"';
        EXPECT_EQ(run.err, kRefusal);
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(out));
        EXPECT_TRUE(fs::is_empty(folder.path()));
    }
    auto named = RunCli({"brick", "--name", " x "});
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_NE(named.out.find("\r\n* x , Halfstone pattern"), std::string::npos) << named.out;
}

TEST(BlankName, LinesAndFigureRefuseAFileWithABlankName) {
    TempFolder folder;
    WriteWholeFile(folder / "lines.pat", ";%UNITS=MM\r\n*  \r\n0, 0, 0, 0, 10\r\n");
    WriteWholeFile(folder / "figure.txt", ";%SIZE=10,10\r\n* \r\n0,0,10,10\r\n");
    for (auto [command, input] : {std::pair{"lines", "lines.pat"}, std::pair{"figure", "figure.txt"}}) {
        const auto out = folder / "out.pat";
        auto run = RunCli({command, (folder / input).string(), "-o", out.string()});
        EXPECT_EQ(run.status, 2) << command;
        EXPECT_EQ(run.err, kRefusal) << command;
        EXPECT_FALSE(fs::exists(out)) << command;
    }
}

TEST(BlankName, CheckNotesUnitsAndTypeTheReadersDoNotKnow) {
    TempFolder folder;
    const auto file = folder / "cm.pat";
    WriteWholeFile(file, ";%UNITS=CM\r\n;\r\n*A, a\r\n;%TYPE=WHATEVER\r\n0, 0, 0, 0, 10\r\n;\r\n");
    auto run = RunCli({"check", file.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, file.string() + ":1: note: AutoCAD and Revit do not know the units \"CM\"; they take "
                                       "INCH or MM.\n" +
                           file.string() + ":4: note: AutoCAD and Revit do not know the type \"WHATEVER\"; "
                                           "they take MODEL or DRAFTING.\n");
}

TEST(BlankName, LinesKeepsUnitsAndTypeTheReadersDoNotKnow) {
    TempFolder folder;
    WriteWholeFile(folder / "cm.pat", ";%UNITS=cm\r\n*A\r\n;%TYPE=Whatever\r\n0, 0, 0, 0, 10\r\n");
    auto run = RunCli({"lines", (folder / "cm.pat").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, ";%UNITS=cm\r\n;\r\n*A, 1 line family\r\n;%TYPE=Whatever\r\n0, 0, 0, 0, 10\r\n;\r\n");
}

}  // namespace
}  // namespace quiltmark
