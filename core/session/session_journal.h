#pragma once

// What the three tabs hold, as text: the journal the window keeps so that no
// work is lost when it closes, crashes or is killed. Writing and reading are
// pure functions (text in, text out); the window gathers and restores the
// values and puts the text into a file.
//
// The text is one value a line, "key value", the value escaped so that any
// text fits on one line (\\ \t \n \r); grid rows hold their cells separated
// by tabs. It starts with a line that names the layout and ends with "end",
// so a text cut short is known.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/figure/figure_model.h"
#include "core/freelines/free_line_file.h"

namespace quiltmark {

struct BrickSession {
    std::string bond;  // the bond selector's text (a bond's name, or typed text)
    std::string length = "210";
    std::string lengthPlusJoint = "220";
    std::string height = "50";
    std::string heightPlusJoint = "62.5";
    std::string angle = "0";
    std::string name;
    friend bool operator==(const BrickSession&, const BrickSession&) = default;
};

struct LinesSession {
    std::string units;
    std::string name;
    std::string type;
    std::vector<FreeLineRow> rows{FreeLineRow{}};  // at least one
    friend bool operator==(const LinesSession&, const LinesSession&) = default;
};

struct FigureSession {
    FigureModel figure;
    int accuracy = 0;     // the accuracy item shown, -1 for none
    std::string picture;  // the background picture's path, empty for none
};

// The tabs in the order the window shows them.
enum class SessionTab { Figure = 0, Lines = 1, Brick = 2 };
inline constexpr std::size_t kSessionTabs = 3;

// The document a tab saved or opened last (empty path: none) and whether
// the tab holds edits made after that.
struct TabDocument {
    std::string path;
    bool modified = false;
    friend bool operator==(const TabDocument&, const TabDocument&) = default;
};

struct Session {
    SessionTab shown = SessionTab::Figure;
    FigureSession figure;
    LinesSession lines;
    BrickSession brick;
    std::array<TabDocument, kSessionTabs> documents;  // by SessionTab
    // The file name each save dialog proposes next: the pattern dialogs of
    // the three tabs (by SessionTab) and the figure's coordinate list.
    std::array<std::string, kSessionTabs> patternFiles;
    std::string listFile;
};

// True when two figures hold the same document: tile, header texts, rows.
bool SameFigureDocument(const FigureModel& a, const FigureModel& b);

std::string WriteSessionText(const Session& session);

// Reads a journal's text. Nothing, with the reason in `error`, when the text
// is not a whole journal of this layout; unknown keys are skipped (a later
// version may add some).
std::optional<Session> ReadSessionText(std::string_view text, std::string& error);

}  // namespace quiltmark
