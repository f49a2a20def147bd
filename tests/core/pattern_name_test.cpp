/*
 * Checks IsBlankPatternName: empty text, blanks, tabs, line ends or a control character count as
 * blank, while text with any other character does not.
 */
#include "core/pattern_name.h"

#include <gtest/gtest.h>

namespace quiltmark {
namespace {

TEST(PatternName, BlankNamesAreTold) {
    for (const char* blank : {"", " ", "   ", "\t", " \t \r\n", "\x1f"})
        EXPECT_TRUE(IsBlankPatternName(blank)) << '"' << blank << '"';
    for (const char* name : {"a", " a", "a ", "\tBrick\t", "_", "\xc3\xa9", "*"})
        EXPECT_FALSE(IsBlankPatternName(name)) << '"' << name << '"';
}

}  // namespace
}  // namespace quiltmark
