#pragma once

// The coordinate list: a plain text file that keeps a free figure (tile size,
// units, name, type and every grid row) to open it again later.
//
//   ;%SIZE=100,100
//   ;%UNITS=MM
//   *Name Hatch
//   ;%TYPE=MODEL
//   10.000,20.000,60.000,20.000
//
// Writing and reading work on bytes and on the figure model only; the window
// shows the questions and messages given here and does the file handling.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/figure/figure_model.h"
#include "core/text/translatable.h"

namespace quiltmark {

// A message or question for the user, as data: the caller shows it.
struct FigureMessage {
    enum class Box {
        Warning,   // warning icon, OK
        Error,     // error icon, OK
        Question,  // question icon, OK and Cancel, OK is the default button
    };
    Box box = Box::Warning;
    std::string caption;  // empty: the box has no title of its own (the system's default is shown)
    std::string text;

    friend bool operator==(const FigureMessage&, const FigureMessage&) = default;
};

// --- Writing ---------------------------------------------------------------

// The lines of the list: the size, units, name and type lines, then one line
// per grid row with the four cells exactly as they stand, joined by commas.
std::vector<std::string> CoordinateListLines(const FigureModel& figure);

// The bytes of the list file: every line followed by CR LF.
std::string CoordinateListBytes(const FigureModel& figure);

// Asked before an existing list file is replaced (OK replaces it).
FigureMessage OverwriteListQuestion(std::string_view fullPath);

// Shown when the existing list file could not be removed; nothing is written.
FigureMessage ListNotErasedWarning();

// Shown when saving fails in any other way, with the failure's own reason.
FigureMessage ListSaveFailedWarning(std::string_view reason);

// --- Reading ---------------------------------------------------------------

// Asked once a file has been read and is a list (OK drops the current figure).
FigureMessage OpenListQuestion();

// Shown for a file without the list's size line: it is no coordinate list,
// and the figure stays as it was.
FigureMessage NotACoordinateList(std::string_view path);

struct CoordinateListRead {
    enum class Outcome {
        Completed,      // the whole file was read
        SecondPattern,  // a second pattern followed the data: the rest was dropped
        Failed,         // a size line was wrong: reading stopped there
    };
    Outcome outcome = Outcome::Completed;

    // What to show when reading has ended, if anything: the "Pas op!" error
    // for a second pattern, a warning with the failure for a wrong size.
    std::optional<FigureMessage> message;

    // A size line created a new figure: the tile is set and the grid was
    // emptied before the data lines. The window redoes its canvas for the
    // model's new tile.
    bool newFigure = false;

    // The figure was completed: the empty row after the last data line was
    // removed and every row was clipped to the tile as a redraw does
    // (rows wholly outside removed; without a tile nothing is clipped). Not done when reading failed; the window
    // then keeps what was read without redrawing.
    bool completed = false;

    std::size_t dataLines = 0;  // data lines read into the grid
};

// Reads a list file's bytes into `figure`. Lines end at CR, LF or CR LF.
// Before the first data line, size, units, name and type lines set the tile
// and the header texts; units and type as UnitsText and TypeText
// keep them (a known value upper-cased, any other as the file has it). A data line fills the grid's last row
// with up to four trimmed items and appends a fresh row. A file without a
// size line keeps the current grid: its first data line overwrites the last
// row. A size whose width or height is not a tile side (ReadTileSide: above 0,
// at most three decimals) is refused like one that is not a number.
CoordinateListRead ReadCoordinateList(std::string_view bytes, FigureModel& figure);

// The texts of the reader's messages.
inline constexpr const char* kIncorrectXSize = QT_TRANSLATE_NOOP("Core", "Incorrect X-SIZE in file");
inline constexpr const char* kIncorrectYSize = QT_TRANSLATE_NOOP("Core", "Incorrect Y-SIZE in file");
inline constexpr const char* kSecondPatternCaption = QT_TRANSLATE_NOOP("Core", "Pas op!");
inline constexpr const char* kSecondPatternText =
    QT_TRANSLATE_NOOP("Core", "Dit bestand bevat meerdere arceringen, alleen de eerste wordt gelezen de rest gaat verloren!");

}  // namespace quiltmark
