/*
 * Checks how byte strings are shown and named. DisplayText keeps valid UTF-8 and reads any other
 * string as Latin-1. PictureFileNames turns pattern names into unique file names.
 */
#include "core/text/display_text.h"

#include <string>

#include <gtest/gtest.h>

#include "core/picture_names.h"

namespace quiltmark {
namespace {

TEST(DisplayText, KeepsUtf8AndReadsAnythingElseAsLatin1) {
    struct Case {
        // Overlong forms, surrogates, code points above U+10FFFF and cut-short sequences all fail
        // as UTF-8, so every one of their bytes is read as Latin-1.
        std::string bytes, shown;
    } cases[] = {
        {"plain", "plain"},
        {"Carrel\xc3\xa9", "Carrel\xc3\xa9"},          // UTF-8 é
        {"Carrel\xe9", "Carrel\xc3\xa9"},              // Latin-1 é
        {"\xe2\x80\x93", "\xe2\x80\x93"},              // en dash, 3 bytes
        {"\xf0\x9f\xa7\xb1", "\xf0\x9f\xa7\xb1"},      // brick emoji, 4 bytes
        {"\xc0\xaf", "\xc3\x80\xc2\xaf"},              // overlong "/"
        {"\xed\xa0\x80", "\xc3\xad\xc2\xa0\xc2\x80"},  // a surrogate
        {"\xf4\x90\x80\x80", "\xc3\xb4\xc2\x90\xc2\x80\xc2\x80"},  // above U+10FFFF
        {"\xe2\x80", "\xc3\xa2\xc2\x80"},              // cut short
        {"a\xff", "a\xc3\xbf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayText(c.bytes), c.shown) << c.bytes;
        // A string counts as valid exactly when showing it changes nothing.
        EXPECT_EQ(IsValidUtf8(c.bytes), c.bytes == c.shown) << c.bytes;
    }
    // Code points are counted, not bytes: 6 letters, é, a space and the dash make 9.
    EXPECT_EQ(CharacterCount("Carrel\xc3\xa9 \xe2\x80\x93"), 9u);
}

TEST(PictureFileNames, MakesNamesEveryFileSystemTakesAndNumbersTheAlike) {
    const std::vector<std::string> names = {
        "BRICK", "brick", "a/b:c*d?e\"f<g>h|i\\j", " .dots. ", "", "Carrel\xe9", "con", "Brick",
        "BRICK-2", std::string(300, 'x') + "\xc3\xa9"};
    const std::vector<std::string> files = PictureFileNames(names, "png");
    // Names clash regardless of case. "brick" becomes brick-2, so "BRICK-2" then needs -2-2. An
    // empty name becomes "pattern", and "con" gets an underscore. The 300-x name is cut to 200
    // bytes, and its é is lost with the rest.
    const std::vector<std::string> expected = {
        "BRICK.png", "brick-2.png", "a_b_c_d_e_f_g_h_i_j.png", "dots.png", "pattern.png",
        "Carrel\xc3\xa9.png", "con_.png", "Brick-3.png", "BRICK-2-2.png",
        std::string(200, 'x') + ".png"};
    EXPECT_EQ(files, expected);
}

}  // namespace
}  // namespace quiltmark
