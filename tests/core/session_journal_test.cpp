/*
 * Checks the session journal. WriteSessionText turns a Session into line-based key and value pairs
 * between a versioned header and an end line. ReadSessionText parses that text back, or fails with
 * a reason that names the line. A worked example fixes the exact text and its round trip. Further
 * tests cover the accuracy bounds, the defaults of a minimal journal, the refusal of damaged texts
 * and what SameFigureDocument compares.
 */
#include "core/session/session_journal.h"

#include <gtest/gtest.h>

namespace quiltmark {
namespace {

// Touches every part of a session: names containing tab, backslash, newline and carriage return to
// exercise escaping, an empty figure row, a comma inside a number kept as text, and two of the
// three document slots filled.
Session Example() {
    Session session;
    session.shown = SessionTab::Lines;
    FigureModel& figure = session.figure.figure;
    figure.tileWidth = 150;
    figure.tileHeight = 75;
    figure.units = "MM";
    figure.name = "Tegels \xc3\xa9\xc3\xa9n";
    figure.type = "sketch";  // a value the file had: kept
    figure.rows = {{"10", "20.5", "60", "20"}, {"", "", "", ""}};
    session.figure.accuracy = 3;
    session.figure.picture = "/home/u/plan.jpg";
    session.lines.units = "INCH";
    session.lines.name = "a\tb\\c\nd";
    session.lines.type = "DRAFTING";
    session.lines.rows = {{"45", "0", "0", "0", "5", "2", "-1"}};
    session.brick.bond = "Flemish pattern";
    session.brick.length = "200,5";
    session.brick.name = "Tiles\r\nwall";  // pasted with a Windows line end
    session.documents[0] = {"/w/figure.txt", true};
    session.documents[2] = {"/w/bond.pat", false};
    session.patternFiles[2] = "/w/bond.pat";
    session.listFile = "/w/figure.txt";
    return session;
}

// Values the example leaves alone, such as the brick joints, height and angle, are written from a
// default Session. Each of the three tabs writes document, modified and pattern-file lines, left
// empty where unset. Tab, backslash, newline and carriage return are escaped as \t, \\, \n and \r.
const char* const kExampleText =
    "quiltmark journal 1\n"
    "tab lines\n"
    "figure.tile 150 75\n"
    "figure.units MM\n"
    "figure.name Tegels \xc3\xa9\xc3\xa9n\n"
    "figure.type sketch\n"
    "figure.accuracy 3\n"
    "figure.picture /home/u/plan.jpg\n"
    "figure.row 10\t20.5\t60\t20\n"
    "figure.row \t\t\t\n"
    "lines.units INCH\n"
    "lines.name a\\tb\\\\c\\nd\n"
    "lines.type DRAFTING\n"
    "lines.row 45\t0\t0\t0\t5\t2\t-1\n"
    "brick.bond Flemish pattern\n"
    "brick.length 200,5\n"
    "brick.length-joint 220\n"
    "brick.height 50\n"
    "brick.height-joint 62.5\n"
    "brick.angle 0\n"
    "brick.name Tiles\\r\\nwall\n"
    "figure.document /w/figure.txt\n"
    "figure.modified 1\n"
    "figure.pattern-file \n"
    "lines.document \n"
    "lines.modified 0\n"
    "lines.pattern-file \n"
    "brick.document /w/bond.pat\n"
    "brick.modified 0\n"
    "brick.pattern-file /w/bond.pat\n"
    "figure.list-file /w/figure.txt\n"
    "end\n";

// Compares field by field. The figure goes through SameFigureDocument, which the last test shows
// weighs the tile, the header and the rows.
void ExpectSame(const Session& a, const Session& b) {
    EXPECT_EQ(a.shown, b.shown);
    EXPECT_TRUE(SameFigureDocument(a.figure.figure, b.figure.figure));
    EXPECT_EQ(a.figure.accuracy, b.figure.accuracy);
    EXPECT_EQ(a.figure.picture, b.figure.picture);
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_EQ(a.brick, b.brick);
    EXPECT_EQ(a.documents, b.documents);
    EXPECT_EQ(a.patternFiles, b.patternFiles);
    EXPECT_EQ(a.listFile, b.listFile);
}

TEST(SessionJournal, WritesTheWorkedExample) {
    EXPECT_EQ(WriteSessionText(Example()), kExampleText);
}

TEST(SessionJournal, ReadsBackWhatItWrote) {
    std::string error;
    const auto read = ReadSessionText(kExampleText, error);
    ASSERT_TRUE(read) << error;
    ExpectSame(*read, Example());
    // Line ends of either kind, and a key a later version may add.
    std::string crlf;
    // Turns every \n into \r\n, so the reader must accept both kinds of line end.
    for (char c : std::string(kExampleText)) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    // An unknown key placed before the end line must be skipped, not refused.
    crlf.insert(crlf.find("end\r\n"), "figure.zoom 2\r\n");
    const auto again = ReadSessionText(crlf, error);
    ASSERT_TRUE(again) << error;
    ExpectSame(*again, Example());
}

TEST(SessionJournal, NoAccuracyReadsBack) {
    Session session = Example();
    session.figure.accuracy = -1;  // no accuracy item shown
    const std::string text = WriteSessionText(session);
    // An accuracy of -1 is written out as is, not left out of the text.
    EXPECT_NE(text.find("\nfigure.accuracy -1\n"), std::string::npos) << text;
    std::string error;
    const auto read = ReadSessionText(text, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->figure.accuracy, -1);
    // The exact level is the highest, and nothing lies below "none".
    for (const char* value : {"3", "-1"}) {
        const auto level =
            ReadSessionText(std::string("quiltmark journal 1\nfigure.accuracy ") + value + "\nend\n", error);
        ASSERT_TRUE(level) << value << ": " << error;
        // to_string of the read value must give back the original text, so both bounds, 3 and -1,
        // survive unchanged, while -2 just below them is refused with its line named.
        EXPECT_EQ(std::to_string(level->figure.accuracy), value);
    }
    EXPECT_FALSE(ReadSessionText("quiltmark journal 1\nfigure.accuracy -2\nend\n", error));
    EXPECT_NE(error.find("line 2 (figure.accuracy)"), std::string::npos) << error;
}

TEST(SessionJournal, EveryGridKeepsARow) {
    std::string error;
    // A journal with only its header and end line still gives each grid one empty row and shows
    // the figure tab.
    const auto read = ReadSessionText("quiltmark journal 1\nend\n", error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->figure.figure.rows, std::vector<FigureRow>{FigureRow{}});
    EXPECT_EQ(read->lines.rows, std::vector<FreeLineRow>{FreeLineRow{}});
    EXPECT_EQ(read->shown, SessionTab::Figure);
}

struct Damaged {
    const char* what;
    std::string text;
    std::string reason;
};

TEST(SessionJournal, ADamagedJournalIsRefusedWithItsReason) {
    const std::string head = "quiltmark journal 1\n";
    const Damaged cases[] = {
        {"empty", "", "it does not start with \"quiltmark journal 1\""},
        {"another layout", "quiltmark journal 2\nend\n", "it does not start"},
        {"cut short", head + "tab brick\nfigure.row 1\t2\t3\t4", "it ends before its last line"},
        {"three cells", head + "figure.row 1\t2\t3\nend\n", "line 2 (figure.row) does not read"},
        {"five cells", head + "figure.row 1\t2\t3\t4\t5\nend\n", "line 2 (figure.row)"},
        {"six line cells", head + "lines.row 1\t2\t3\t4\t5\t6\nend\n", "line 2 (lines.row)"},
        {"bad escape", head + "brick.name a\\x\nend\n", "line 2 (brick.name)"},
        {"escape at the end", head + "brick.name a\\\nend\n", "line 2 (brick.name)"},
        {"unknown tab", head + "tab preview\nend\n", "line 2 (tab)"},
        {"tile without height", head + "figure.tile 100\nend\n", "line 2 (figure.tile)"},
        {"negative tile", head + "figure.tile -1 5\nend\n", "line 2 (figure.tile)"},
        {"accuracy word", head + "figure.accuracy fine\nend\n", "line 2 (figure.accuracy)"},
        {"modified word", head + "lines.modified yes\nend\n", "line 2 (lines.modified)"},
        {"no value", head + "tab\nend\n", "line 2 holds no value"},
        {"text after the end", head + "end\ntab brick\n", "line 3 follows the end"},
    };
    for (const Damaged& c : cases) {
        std::string error;
        // Every case must fail, and its error must contain the expected reason.
        EXPECT_FALSE(ReadSessionText(c.text, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SessionJournal, SameFigureDocumentLooksAtTileHeaderAndRows) {
    FigureModel a = Example().figure.figure;
    FigureModel b = a;
    EXPECT_TRUE(SameFigureDocument(a, b));
    b.tileHeight = 76;
    EXPECT_FALSE(SameFigureDocument(a, b));
    b = a;
    // Only the last cell of the empty second row changes, and that alone makes the documents
    // differ.
    b.rows[1][3] = "1";
    EXPECT_FALSE(SameFigureDocument(a, b));
    b = a;
    b.type = "MODEL";
    EXPECT_FALSE(SameFigureDocument(a, b));
}

}  // namespace
}  // namespace quiltmark
