#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace quiltmark {
namespace {

using testing::ReadWholeFile;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteWholeFile;

const std::string kBricksList =
    ";%SIZE=100,100\r\n;%UNITS=MM\r\n*bricks\r\n;%TYPE=MODEL\r\n"
    "10.000,20.000,60.000,20.000\r\n0,0,100,100\r\n";

TEST(FigureCommand, WritesTheFigureAsTheTabDoes) {
    TempFolder folder;
    WriteWholeFile(folder / "bricks.txt", kBricksList);
    auto run = RunCli({"figure", (folder / "bricks.txt").string(), "-o", (folder / "bricks.pat").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadWholeFile(folder / "bricks.pat"),
              ReadWholeFile(std::string(QUILTMARK_TEST_DATA) + "/figure/bricks.pat"));
}

TEST(FigureCommand, ARowWithoutFamilyIsNamedAndWrittenAsAComment) {
    auto run = RunCli({"figure", "-"}, ";%SIZE=100,100\n10,20,60,20\n0,10,0.01,0\n0,0,100,100\n");
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "No solutions found for line: 2\n");
    EXPECT_NE(run.out.find("-50.0000000000\r\n;No solutions found for line: 2\r\n45.0000000000"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.rfind(";%UNITS=INCH\r\n;\r\n*Name Hatch, Figure tile 100 x 100 with 3 segments at "
                            "accuracy accurate\r\n;%TYPE=MODEL\r\n;\r\n0.0", 0),
              0u);
}

TEST(FigureCommand, AccuracyTradesDirectionForRepeat) {
    const std::string list = ";%SIZE=100,100\n0,0,100,31.4159\n";
    auto accurate = RunCli({"figure", "-"}, list);
    auto low = RunCli({"figure", "-", "--accuracy", "2"}, list);
    EXPECT_NE(accurate.out.find("\r\n17.4405958817, 0.0000000000, 0.0000000000, 3668.7872412830, "
                                "0.4221363757, 104.8186947677, -23584.2083008689\r\n"),
              std::string::npos)
        << accurate.out;
    // Its shift 1992.4840201566 lies beyond half the dash period 3668.7872409688.
    EXPECT_NE(low.out.find("\r\n17.4471884233, 0.0000000000, 0.0000000000, -1676.3032454122, "
                           "2.7256963340, 104.8186947677, -3563.9685708011\r\n"),
              std::string::npos)
        << low.out;
}

TEST(FigureCommand, SegmentsAlongTheBorderOrThroughACornerKeepTheirPartInside) {
    // Along the bottom edge from the left, touching a corner only, and
    // leaving through a corner: the second row lies outside and goes.
    auto run = RunCli({"figure", "-"}, ";%SIZE=10,10\n-10,0,5,0\n10,10,20,20\n5,5,15,15\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              ";%UNITS=INCH\r\n;\r\n*Name Hatch, Figure tile 10 x 10 with 2 segments at accuracy "
              "accurate\r\n;%TYPE=MODEL\r\n;\r\n"
              "0.0000000000, 0.0000000000, 0.0000000000, 0.0000000000, 10.0000000000, "
              "5.0000000000, -5.0000000000\r\n"
              "45.0000000000, 5.0000000000, 5.0000000000, 7.0710678119, 7.0710678119, "
              "7.0710678119, -7.0710678119\r\n;\r\n");
}

TEST(FigureCommand, TheAccuracyIsItsNumberOrItsName) {
    const std::string list = ";%SIZE=100,100\n0,0,100,31.4159\n0,0,0.2,15.1\n";
    const char* names[][3] = {{"0", "accurate", "accurate"}, {"1", "middel", "medium"},
                              {"2", "low", "low"}, {"3", "exact", "exact"}};
    for (const auto& level : names) {
        const auto byNumber = RunCli({"figure", "-", "--accuracy", level[0]}, list);
        for (const char* name : {level[1], level[2]}) {
            const auto byName = RunCli({"figure", "-", "--accuracy", name}, list);
            EXPECT_EQ(byName.out, byNumber.out) << name;
            EXPECT_EQ(byName.err, byNumber.err) << name;
        }
        EXPECT_NE(byNumber.out.find(std::string("at accuracy ") + level[2] + "\r\n"), std::string::npos)
            << byNumber.out;
    }
    const auto bad = RunCli({"figure", "-", "--accuracy", "Exact"}, list);
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("bad accuracy 'Exact' (0, 1, 2, 3 or accurate, medium, middel, low, exact)"), std::string::npos) << bad.err;
}

TEST(FigureCommand, TheExactLevelNamesDeviationsWithoutFailing) {
    // A repeat 151 tiles high, which the three search levels cannot reach, a
    // segment 0.1 degrees off the diagonal, and a cancelled last segment.
    const std::string list = ";%SIZE=100,100\n0,0,0.2,15.1\n0,0,99.8,100\n0,0,50,\n";
    auto byName = RunCli({"figure", "-", "--accuracy", "exact"}, list);
    auto byIndex = RunCli({"figure", "-", "--accuracy", "3"}, list);
    EXPECT_EQ(byName.status, 0) << byName.err;
    // ezdxf would move the dashes of the first row's family, and no written
    // level ends within a millionth of the tile: the row is named, the
    // exact family kept. The check's warning for that family follows, as
    // the window's error list shows it before writing.
    const std::string notes =
        "Line 1: ezdxf cannot keep the exact family (it rounds each line's distance to 4 "
        "decimals, which moves this family's dashes), and no family of the written levels ends "
        "on the drawn end within a millionth of the tile\n"
        "Line 2: the pattern ends 0.141 from the drawn end\n"
        "Row 1 (line 6): warning: Line family 1: ezdxf places each line at its distance rounded to 4 decimals";
    EXPECT_EQ(byName.err.substr(0, notes.size()), notes);
    EXPECT_EQ(std::count(byName.err.begin(), byName.err.end(), '\n'), 3) << byName.err;
    EXPECT_EQ(byName.out, byIndex.out);
    EXPECT_EQ(byName.err, byIndex.err);
    // Its shift 7600.6578374177 lies beyond half the dash period 15101.3244452266.
    EXPECT_NE(byName.out.find("\r\n;\r\n89.2411598757, 0.0000000000, 0.0000000000, -7500.6666078089, "
                              "0.6621935736, 15.1013244452, -15086.2231207814\r\n"),
              std::string::npos)
        << byName.out;
    EXPECT_EQ(RunCli({"figure", "-"}, list).err.rfind("No solutions found for line: 1\n", 0), 0u);
    EXPECT_NE(byName.out.find("\r\n45.0000000000, 0.0000000000, 0.0000000000, 70.7106781187, "
                              "70.7106781187, 141.2800056625, -0.1413505748\r\n;Empty cell in line: 3\r\n;\r\n"),
              std::string::npos)
        << byName.out;

    // A row without family still sets the exit status.
    auto failed = RunCli({"figure", "-", "--accuracy", "exact"}, ";%SIZE=100,100\n5,5,5,5\n0,0,99.8,100\n");
    EXPECT_EQ(failed.status, 3);
    EXPECT_EQ(failed.err,
              "Line 1: the segment has no length\nLine 2: the pattern ends 0.141 from the drawn end\n");
}

TEST(FigureCommand, ASecondPatternIsDroppedWithTheWarning) {
    auto run = RunCli({"figure", "-"}, ";%SIZE=100,100\n10,20,60,20\n*second\n0,0,100,100\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "Dit bestand bevat meerdere arceringen, alleen de eerste wordt gelezen de rest gaat "
              "verloren!\n");
    EXPECT_EQ(run.out.find("45.0000000000"), std::string::npos);
}

struct RefusedList {
    const char* text;
    const char* message;
};

TEST(FigureCommand, AListWithoutUsableSizeWritesNothing) {
    const RefusedList cases[] = {
        {";%SIZE=abc,100\n10,20,60,20\n", "Incorrect X-SIZE in file\n"},
        {";%SIZE=100,\n10,20,60,20\n", "Incorrect Y-SIZE in file\n"},
        // A size of more than three decimals is refused, not rounded.
        {";%SIZE=12.5001,7.25\n1,2,3,4\n", "Incorrect X-SIZE in file\n"},
        {";%SIZE=12,6.9282\n1,2,3,4\n", "Incorrect Y-SIZE in file\n"},
        {"10,20,60,20\n", nullptr},
        {"", nullptr},
    };
    for (const RefusedList& c : cases) {
        TempFolder folder;
        WriteWholeFile(folder / "list.txt", c.text);
        auto run = RunCli({"figure", (folder / "list.txt").string(), "-o", (folder / "out.pat").string()});
        EXPECT_EQ(run.status, 1) << c.text;
        if (c.message != nullptr)
            EXPECT_EQ(run.err, c.message);
        else
            EXPECT_NE(run.err.find("tile"), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(folder / "out.pat")) << c.text;
    }
}

// The family lines of a written pattern: between the header and the closing ";".
std::vector<std::string> FamilyLines(const std::string& out) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t end = out.find("\r\n", start);
        lines.push_back(out.substr(start, end - start));
        start = end == std::string::npos ? out.size() : end + 2;
    }
    if (lines.size() < 6)
        return {};
    return std::vector<std::string>(lines.begin() + 5, lines.end() - 1);
}

struct SlopeList {
    const char* list;
    bool convertsAtLevel0;
};

TEST(FigureCommand, TheSlopesPeopleDrawFirstConvertAtEveryLevel) {
    const SlopeList cases[] = {
        {";%SIZE=300,300\n50,50,250,150\n", true},
        {";%SIZE=300,300\n0,0,200,100\n0,0,100,50\n0,0,300,150\n0,0,300,100\n", true},
        {";%SIZE=100,100\n0,0,100,50\n", true},
        {";%SIZE=300,150\n0,0,300,75\n", true},
        {";%SIZE=400,100\n0,0,400,50\n", true},
        {";%SIZE=37,23\n0.5,0.5,36.5,22.5\n", true},
        // No lattice point within the accurate level's reach.
        {";%SIZE=300,300\n0,0,200,199\n0,0,200,201\n", false},
    };
    for (const SlopeList& c : cases) {
        for (const char* accuracy : {"0", "1", "2", "exact"}) {
            TempFolder folder;
            WriteWholeFile(folder / "list.txt", c.list);
            const std::string where = std::string(c.list) + " at " + accuracy;
            auto run = RunCli({"figure", (folder / "list.txt").string(), "--accuracy", accuracy, "-o",
                               (folder / "out.pat").string()});
            if (std::string(accuracy) == "0" && !c.convertsAtLevel0) {
                EXPECT_EQ(run.status, 3) << where;
                // The check's error for a pattern without a family follows, a
                // note as in the window: the rows keep their comment lines.
                EXPECT_EQ(run.err, "No solutions found for line: 1\nNo solutions found for line: 2\n"
                                   "Line 3: error: Pattern \"Name Hatch\" has no line family: it draws "
                                   "nothing, and readers refuse or skip it.\n");
                continue;
            }
            EXPECT_EQ(run.status, 0) << where << run.err;
            EXPECT_EQ(run.err.find("No solutions"), std::string::npos) << where << run.err;
            for (const std::string& line : FamilyLines(ReadWholeFile(folder / "out.pat")))
                EXPECT_FALSE(line.empty()) << where;
            // And the pattern draws.
            auto render = RunCli({"render", (folder / "out.pat").string(), "-o", (folder / "out.svg").string()});
            EXPECT_EQ(render.status, 0) << where << render.err;
            EXPECT_NE(ReadWholeFile(folder / "out.svg").find("<line"), std::string::npos) << where;
        }
    }
}

TEST(FigureCommand, ARowWithoutLengthIsNamedAtEveryLevel) {
    const std::string list = ";%SIZE=100,100\n10,20,60,20\n40.5,7,40.500,7\n0,0,100,100\n";
    for (const char* accuracy : {"0", "1", "2", "exact"}) {
        auto run = RunCli({"figure", "-", "--accuracy", accuracy}, list);
        EXPECT_EQ(run.status, 3) << accuracy;
        EXPECT_EQ(run.err, "Line 2: the segment has no length\n") << accuracy;
        EXPECT_NE(run.out.find("\r\n;Line 2: the segment has no length\r\n45.0000000000"), std::string::npos)
            << run.out;
    }
}

TEST(FigureCommand, TheExactLevelMergesWhatOneFamilyCanDraw) {
    // A square grid drawn as its four edges, and a running bond as its two
    // bed joints and two head joints.
    const std::string grid = ";%SIZE=100,100\n0,0,100,0\n100,0,100,100\n100,100,0,100\n0,100,0,0\n";
    const std::string bond = ";%SIZE=200,100\n0,0,200,0\n0,50,200,50\n0,0,0,50\n100,50,100,100\n";
    for (const std::string& list : {grid, bond}) {
        auto exact = RunCli({"figure", "-", "--accuracy", "exact"}, list);
        EXPECT_EQ(exact.status, 0) << exact.err;
        EXPECT_EQ(FamilyLines(exact.out).size(), 2u) << exact.out;
        // The three search levels keep one family per row.
        for (const char* accuracy : {"0", "1", "2"})
            EXPECT_EQ(FamilyLines(RunCli({"figure", "-", "--accuracy", accuracy}, list).out).size(), 4u);
    }
    EXPECT_EQ(FamilyLines(RunCli({"figure", "-", "--accuracy", "exact"}, bond).out),
              (std::vector<std::string>{
                  "0.0000000000, 0.0000000000, 0.0000000000, 0.0000000000, 50.0000000000",
                  "90.0000000000, 0.0000000000, 0.0000000000, 50.0000000000, 100.0000000000, "
                  "50.0000000000, -50.0000000000"}));
}

TEST(FigureCommand, TheAutoCadReadBackNamesTheRowMergedOrNot) {
    // The slanting row's family, cut to 80 characters, misses the tile
    // lattice. Rows 1 and 2 merge into one family, so the slanting row 3
    // writes the second family line; without the merge it is row 2.
    const std::string miss = ": written in 80 characters, the pattern misses its tile by 0.0053105078\n";
    const std::string slanting = "2148.302,2995.496,4323.142,53.175\n";
    const std::string merged = ";%SIZE=4999,3001\n0,100,500,100\n1000,100,1500,100\n" + slanting;
    const std::string unmerged = ";%SIZE=4999,3001\n0,100,500,100\n" + slanting + "1000,300,1500,300\n";
    auto run = RunCli({"figure", "-", "--accuracy", "exact", "--target", "autocad"}, merged);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "Line 3" + miss);
    EXPECT_NE(run.out.find(";\r\n0, 0, 100, 0, 3001, 500, -500, 500, -3499\r\n-53.52984, "), std::string::npos)
        << run.out;
    run = RunCli({"figure", "-", "--accuracy", "exact", "--target", "autocad"}, unmerged);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "Line 2" + miss);
    EXPECT_NE(run.out.find(";\r\n0, 0, 100, 0, 3001, 500, -4499\r\n-53.52984, "), std::string::npos)
        << run.out;
}

TEST(FigureCommand, NameUnitsAndTypeSetTheHeader) {
    // In place of the list's own header lines.
    auto run =
        RunCli({"figure", "-", "--name", "Oak planks", "--units", "inch", "--type", "Drafting"}, kBricksList);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind(";%UNITS=INCH\r\n;\r\n*Oak planks, Figure tile 100 x 100 with 2 segments at "
                            "accuracy accurate\r\n;%TYPE=DRAFTING\r\n",
                            0),
              0u)
        << run.out;
    // For AutoCAD the name's blanks become "_", as for every writer.
    run = RunCli({"figure", "-", "--name", "Oak planks", "--target", "autocad"}, kBricksList);
    EXPECT_NE(run.out.find("\r\n*Oak_planks,"), std::string::npos) << run.out;
    // Without them the list's header stays.
    run = RunCli({"figure", "-"}, kBricksList);
    EXPECT_EQ(run.out.rfind(";%UNITS=MM\r\n;\r\n*bricks,", 0), 0u) << run.out;
    // A blank name is refused, as everywhere.
    EXPECT_EQ(RunCli({"figure", "-", "--name", " "}, kBricksList).status, 2);
    // A drawing's pattern gets its name, and its units where it names none.
    const std::string drawings = std::string(QUILTMARK_TEST_DATA) + "/dxf/";
    run = RunCli({"figure", drawings + "polylines.dxf", "--name", "Polylines", "--units", "MM"});
    EXPECT_EQ(run.out.rfind(";%UNITS=MM\r\n;\r\n*Polylines,", 0), 0u) << run.out;
    // A drawing that names its units keeps them, and says so.
    run = RunCli({"figure", drawings + "inches.dxf", "--units", "MM"});
    EXPECT_EQ(run.out.rfind(";%UNITS=INCH\r\n", 0), 0u) << run.out;
    EXPECT_NE(run.err.find("The drawing's lengths are in INCH: --units MM is for drawings that name no units."),
              std::string::npos)
        << run.err;
}

TEST(FigureCommand, UsageErrorsExitWithTwo) {
    const std::initializer_list<std::string> cases[] = {
        {"figure"},
        {"figure", "a.txt", "--units", "feet"},
        {"figure", "a.txt", "--type", "sketch"},
        {"figure", "a.txt", "--name"},
        {"figure", "a.txt", "--accuracy", "4"},
        {"figure", "a.txt", "--accuracy", "precise"},
        {"figure", "a.txt", "--accuracy"},
        {"figure", "a.txt", "b.txt"},
    };
    for (const auto& arguments : cases)
        EXPECT_EQ(RunCli(arguments).status, 2);
    EXPECT_EQ(RunCli({"figure", "/nonexistent/list.txt"}).status, 1);
}

}  // namespace
}  // namespace quiltmark
