#include <string>

#include <gtest/gtest.h>

#include "core/bricks/brick_generator.h"

namespace quiltmark {
namespace {

struct JointCase {
    const char* what;
    StoneTexts stones;
    const char* error;  // nullptr: the pattern is written
};

// A measure with its joint smaller than the measure would write "--" numbers
// that no reader takes: refused, naming the field by its label, and nothing
// is produced. A joint of 0 is a joint.
TEST(BrickGenerator, RefusesANegativeJointNamingTheField) {
    const JointCase cases[] = {
        {"length + joint below the length", {"220", "210", "50", "62.5"},
         "\"Stone length + joint\" (210) is smaller than \"Stone length\" (220): the joint between "
         "the stones would be negative."},
        {"thickness + joint below the thickness", {"210", "220", "50", "4,5"},
         "\"Stone thickness + joint\" (4,5) is smaller than \"Stone thickness\" (50): the joint "
         "between the courses would be negative."},
        {"both", {"210", "-1", "50", "49.999"},
         "\"Stone length + joint\" (-1) is smaller than \"Stone length\" (210): the joint between "
         "the stones would be negative.\n"
         "\"Stone thickness + joint\" (49.999) is smaller than \"Stone thickness\" (50): the joint "
         "between the courses would be negative."},
        {"a text that is no number comes first", {"210", "200", "50", "x"}, "Wrong value input"},
        {"joints of 0", {"210", "210", "50", "50"}, nullptr},
        {"all 0", {"0", "0", "0", "0"}, nullptr},
        {"negative stones with positive joints", {"-10", "0", "-5", "0"}, nullptr},
    };
    for (const JointCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (int bond : {0, 9}) {
            const BrickResult result = GenerateBrickPattern(bond, "n", c.stones, "0");
            if (c.error == nullptr) {
                EXPECT_FALSE(result.error);
                EXPECT_FALSE(result.lines.empty());
            } else {
                ASSERT_TRUE(result.error);
                EXPECT_EQ(*result.error, c.error);
                EXPECT_TRUE(result.lines.empty());
            }
        }
    }
}

}  // namespace
}  // namespace quiltmark
