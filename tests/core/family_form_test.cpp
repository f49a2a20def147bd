/*
 * Tests ReaderFriendlyFamily, which rewrites a family line into another form of the same family.
 * The table pairs each line with its expected text. A second test reads both forms through
 * ReadPatLibrary and renders them with RenderFamilies in one window near the origin and two far
 * away, checking that they draw the same segments. Table lines that are not families are left
 * unchanged and skipped in the drawing test.
 */
#include "core/family_form.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/pat_library.h"
#include "core/render/pattern_geometry.h"

namespace quiltmark {
namespace {

struct FormCase {
    const char* what;
    std::string line;
    std::string friendly;
};

// The shift is brought within a dash period. In "half a period is kept", the dashes 50 and -50
// give a period of 100, so 250 less two periods is 50, and -250 also becomes +50. A negative
// offset turns positive while the shift changes, and with no dashes the shift becomes 0.0. Spacing
// and decimals as written are kept.
const FormCase kForms[] = {
    {"a figure family far along the lattice, delta-y negative",
     "17.4471884233, 5.0000000000, 7.0000000000, -1992.4840201566, -2.7256963340, 104.8186947677, -3563.9685708011",
     "17.4471884233, 5.0000000000, 7.0000000000, -1676.3032454122, 2.7256963340, 104.8186947677, -3563.9685708011"},
    {"the same with delta-y positive: delta-x beyond half the period",
     "17.4471884233, 5.0000000000, 7.0000000000, 1992.4840201566, 2.7256963340, 104.8186947677, -3563.9685708011",
     "17.4471884233, 5.0000000000, 7.0000000000, -1676.3032454122, 2.7256963340, 104.8186947677, -3563.9685708011"},
    {"half a period is kept", "0, 10, 20, 250, 100, 50, -50", "0, 10, 20, 50, 100, 50, -50"},
    {"minus half a period becomes plus", "0, 10, 20, -250, 100, 50, -50", "0, 10, 20, 50, 100, 50, -50"},
    {"within the rounding of the written values of half a period: kept",
     "45.0000000000, 0.0000000000, 0.0000000000, 70.7106781187, 70.7106781187, 141.4213562373, 0.0000000000",
     "45.0000000000, 0.0000000000, 0.0000000000, 70.7106781187, 70.7106781187, 141.4213562373, 0.0000000000"},
    {"no dashes: delta-x 0", "45, 1, 2, 12.5, -70.25", "45, 1, 2, 0.0, 70.25"},
    {"a brick family turned over, spaced separators kept",
     "90.000, 210.000, 0.000 , 0, -220.000, 50.000, -75.000",
     "90.000, 210.000, 0.000 , 0, 220.000, 50.000, -75.000"},
    {"a dash list with a dot, shift with fewer decimals", "60, 1, 2, 7, 3, 2.5, -1, 0, -1.25",
     "60, 1, 2, 2.25, 3, 2.5, -1, 0, -1.25"},
    {"negative zero offset", "0, 0, 0, 3, -0.000, 1, -1", "0, 0, 0, 1, 0.000, 1, -1"},
    {"already friendly", "0.000, 0, 0, 0, 125.000, 210.000, -10.000", "0.000, 0, 0, 0, 125.000, 210.000, -10.000"},
    {"an exponent: left as written", "0, 0, 0, 1e3, -1, 1, -1", "0, 0, 0, 1e3, -1, 1, -1"},
    {"a comment line", ";No solutions found for line: 2", ";No solutions found for line: 2"},
    {"too few fields", "0, 0, 0, 5", "0, 0, 0, 5"},
};

TEST(ReaderFriendlyFamily, WritesTheEquivalentForm) {
    // The case name is streamed with each failure, since one test walks the whole table.
    for (const FormCase& c : kForms)
        EXPECT_EQ(ReaderFriendlyFamily(c.line), c.friendly) << c.what;
}

// Wraps the line in a one-pattern library under the header "*F, d" so it goes through the same
// reader as a file. at() throws, failing the test, if no family was read.
LineFamily FamilyOf(const std::string& line) {
    const PatLibrary library = ReadPatLibrary("*F, d\n" + line + "\n");
    EXPECT_EQ(library.error, "") << line;
    return library.patterns.at(0).families.at(0);
}

// Orders segments by start point rounded to thousandths, so two renders that list segments
// differently line up index by index. The rounding keeps tiny differences from swapping
// neighbours.
std::vector<Segment> Sorted(std::vector<Segment> segments) {
    std::sort(segments.begin(), segments.end(), [](const Segment& a, const Segment& b) {
        const double ka = std::round(a.x1 * 1000), kb = std::round(b.x1 * 1000);
        if (ka != kb)
            return ka < kb;
        return std::round(a.y1 * 1000) < std::round(b.y1 * 1000);
    });
    return segments;
}

// Both forms draw the same segments near the origin and a million tiles
// away, to the rounding of the arithmetic there.
TEST(ReaderFriendlyFamily, DrawsTheSameSegmentsNearAndFar) {
    constexpr double kTile = 100;
    const Rect windows[] = {
        {-150, -130, 170, 190},
        {1e6 * kTile - 150, 1e6 * kTile + 20, 1e6 * kTile + 170, 1e6 * kTile + 330},
        {-1e6 * kTile, 1e6 * kTile, -1e6 * kTile + 250, 1e6 * kTile + 200},
    };
    for (const FormCase& c : kForms) {
        // A comment line and a line of four fields are not families, so they have nothing to draw.
        if (c.line.front() == ';' || c.line == "0, 0, 0, 5")
            continue;
        const LineFamily written = FamilyOf(c.line);
        const LineFamily friendly = FamilyOf(c.friendly);
        for (const Rect& window : windows) {
            const RenderResult a = RenderFamilies({written}, window);
            const RenderResult b = RenderFamilies({friendly}, window);
            ASSERT_EQ(a.error, "") << c.what;
            ASSERT_EQ(b.error, "") << c.what;
            // Equal counts are asserted first, because the loop below indexes both sorted lists by
            // the same i.
            ASSERT_EQ(a.segments.size(), b.segments.size()) << c.what << " at x " << window.x0;
            // Near the origin every family draws (offset 0: its one line).
            if (&window == &windows[0]) {
                ASSERT_FALSE(a.segments.empty()) << c.what;
            }
            // The far windows lie 1e8 from the origin: a double there holds
            // about 1e-8; the families' written values carry 1e-10.
            const double tolerance = std::fabs(window.x0) > 1e6 ? 1e-4 : 1e-6;
            // Both lists are sorted before the comparison, so matching segments share an index.
            const std::vector<Segment> sa = Sorted(a.segments), sb = Sorted(b.segments);
            for (std::size_t i = 0; i < sa.size(); ++i) {
                EXPECT_NEAR(sa[i].x1, sb[i].x1, tolerance) << c.what << ", segment " << i;
                EXPECT_NEAR(sa[i].y1, sb[i].y1, tolerance) << c.what << ", segment " << i;
                EXPECT_NEAR(sa[i].x2, sb[i].x2, tolerance) << c.what << ", segment " << i;
                EXPECT_NEAR(sa[i].y2, sb[i].y2, tolerance) << c.what << ", segment " << i;
            }
        }
    }
}

}  // namespace
}  // namespace quiltmark
