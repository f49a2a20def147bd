/*
 * Checks how a pattern family line is split at commas. SplitAtCommas keeps, for each piece, the
 * blanks before and after its value. SplitFamilyFields gives only the values and drops a single
 * empty field after a final comma.
 */
#include "core/pat_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quiltmark {
namespace {

// The fields are views into the line, so each piece is copied into owned strings; the defaulted ==
// lets whole vectors of pieces be compared.
struct Piece {
    std::string before, value, after;
    friend bool operator==(const Piece&, const Piece&) = default;
};

void PrintTo(const Piece& p, std::ostream* os) { *os << '[' << p.before << '|' << p.value << '|' << p.after << ']'; }

std::vector<Piece> Pieces(std::string_view line) {
    std::vector<Piece> pieces;
    for (const RawFamilyField& f : SplitAtCommas(line)) {
        // The parts lie side by side and make up the piece between commas.
        EXPECT_EQ(std::string(f.before) + std::string(f.value) + std::string(f.after), std::string(f.raw));
        pieces.push_back({std::string(f.before), std::string(f.value), std::string(f.after)});
    }
    return pieces;
}

// A trailing comma adds an empty piece, and an empty line is one empty piece. A lone blank before
// a comma becomes that piece's before part, and blanks inside a value stay in the value.
TEST(SplitAtCommas, KeepsTheBlanksAroundEachValue) {
    EXPECT_EQ(Pieces("45, 0 ,\t1,"),
              (std::vector<Piece>{{"", "45", ""}, {" ", "0", " "}, {"\t", "1", ""}, {"", "", ""}}));
    EXPECT_EQ(Pieces(""), (std::vector<Piece>{{"", "", ""}}));
    EXPECT_EQ(Pieces(" , x y "), (std::vector<Piece>{{" ", "", ""}, {" ", "x y", " "}}));
}

TEST(SplitFamilyFields, LeavesOutOnlyOneEmptyFieldAfterAFinalComma) {
    using Fields = std::vector<std::string_view>;
    EXPECT_EQ(SplitFamilyFields("0, 0,0, 0,1,"), (Fields{"0", "0", "0", "0", "1"}));
    // Only one empty field is dropped, so "0,1,," keeps the empty field between its last two
    // commas, and both "," and "" give one empty field.
    EXPECT_EQ(SplitFamilyFields("0,1,,"), (Fields{"0", "1", ""}));
    EXPECT_EQ(SplitFamilyFields(","), (Fields{""}));
    EXPECT_EQ(SplitFamilyFields(""), (Fields{""}));
}

}  // namespace
}  // namespace quiltmark
