/*
 * Checks FillTemplate, which puts values into the %1 to %9 places of a text, through one table of
 * cases run as a parameterised suite. Each case is named after its first field, so a failing row
 * reports its own name.
 */
#include "core/text/message_template.h"

#include <gtest/gtest.h>

namespace quiltmark {
namespace {

// One row holds a case name, the template, the values in place order, and the text that filling
// must give.
struct TemplateCase {
    const char* name;
    const char* text;
    std::vector<std::string> values;
    const char* filled;
};

// ctest names each case after what it holds.
inline void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.name; }

class FillTemplateTest : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(FillTemplateTest, FillsEachPlaceOnce) {
    EXPECT_EQ(FillTemplate(GetParam().text, GetParam().values), GetParam().filled);
}

// A place is one digit after a percent sign. In "%9%10", %9 gives "9" and %1 gives "1" with the
// "0" left as text, so the result is "910". A place past the last value, and any percent sign with
// no digit 1 to 9 after it, are left as written.
INSTANTIATE_TEST_SUITE_P(
    Places, FillTemplateTest,
    ::testing::Values(
        TemplateCase{"OnePlace", "No solutions found for line: %1", {"12"}, "No solutions found for line: 12"},
        TemplateCase{"PlacesOutOfOrder", "%2 before %1", {"one", "two"}, "two before one"},
        TemplateCase{"PlaceUsedTwice", "%1 and %1", {"x"}, "x and x"},
        // A value is never read again: a cell holding "%2" stays "%2".
        TemplateCase{"ValueWithAPlaceMark", "Row %1, %2", {"%2", "X start"}, "Row %2, X start"},
        TemplateCase{"PlaceWithoutValue", "%1 of %3", {"a"}, "a of %3"},
        TemplateCase{"PercentNotAPlace", "100% and %0 and %", {"a"}, "100% and %0 and %"},
        TemplateCase{"NineTheLastPlace", "%9%10", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "910"}),
    [](const ::testing::TestParamInfo<TemplateCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace quiltmark
