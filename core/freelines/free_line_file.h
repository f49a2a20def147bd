#pragma once

// The free-line tab's pattern: seven cell texts per row, written joined and
// read back from the first pattern of a file.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pat_layout.h"
#include "core/text/translatable.h"

namespace quiltmark {

// Angle, X start, Y start, X shift, Y shift, Pen Down, Pen Up, as typed.
using FreeLineRow = std::array<std::string, 7>;

// The grid's column headers over the seven cells, in their order.
const std::vector<std::string>& FreeLineColumnNames();
inline constexpr const char* kFreeLineColumns[7] = {
    QT_TRANSLATE_NOOP("Core", "Angle"),   QT_TRANSLATE_NOOP("Core", "X start"),
    QT_TRANSLATE_NOOP("Core", "Y start"), QT_TRANSLATE_NOOP("Core", "X shift"),
    QT_TRANSLATE_NOOP("Core", "Y shift"), QT_TRANSLATE_NOOP("Core", "Pen Down"),
    QT_TRANSLATE_NOOP("Core", "Pen Up")};

// One line per row: the angle cell, then ", " and each further cell that is
// not empty, as long as the line so far is not empty. A row with an empty
// angle gives an empty line.
std::string JoinFreeLineRow(const FreeLineRow& row);

// The whole file's lines: header, one line per row, closing ";". The name
// line carries FreeLinesDescription, unless the name holds a comma: then
// the text after it is the pattern's own description (a loaded file's, which
// the name field keeps) and is written back as it is.
std::vector<std::string> FreeLinePatternLines(const std::string& units, const std::string& name,
                                              const std::string& type,
                                              const std::vector<FreeLineRow>& rows,
                                              PatTarget target = PatTarget::Any);
// The same lines, each with the row it writes (entry r - 1 is row r).
PatternLayout FreeLinePatternLayout(const std::string& units, const std::string& name,
                                    const std::string& type, const std::vector<FreeLineRow>& rows,
                                    PatTarget target = PatTarget::Any);

// "N line families" ("1 line family"), N the rows that give a line.
std::string FreeLinesDescription(std::size_t families);

// What the first pattern of a file sets. Name, units and type are present only
// when the file sets them; units and type as UnitsText and TypeText keep
// them (a known value upper-cased, any other as the file has it).
struct FreeLineFile {
    std::optional<std::string> name;
    std::optional<std::string> units;
    std::optional<std::string> type;
    std::vector<FreeLineRow> rows;  // one per line family, in file order
    bool secondPatternMet = false;  // reading stopped at a second pattern
    // Rows (1-based) whose family had more dash lengths than the grid's
    // seven columns hold: the further lengths were left out.
    std::vector<std::size_t> droppedDashRows;
};

// Reads the first pattern of a file's bytes, line by line (CR, LF or CR LF).
FreeLineFile ReadFreeLineFile(std::string_view bytes);

// The warning that names the families whose further dash lengths were left
// out on loading; empty when there are none.
std::string DroppedDashesWarning(const std::vector<std::size_t>& rows);
// %1 the rows, each named by kDroppedDashesRowText, separated by ", ".
inline constexpr const char* kDroppedDashesText =
    QT_TRANSLATE_NOOP("Core", "The grid holds one pen-down and one pen-up length per line family, so the further "
                              "dash lengths of these families were left out: %1.");
inline constexpr const char* kDroppedDashesRowText = QT_TRANSLATE_NOOP("Core", "row %1");

// The free-line tab's start values, written where a file sets none.
inline constexpr const char* kStartLinesUnits = "INCH";
inline constexpr const char* kStartLinesType = "MODEL";
inline constexpr const char* kStartLinesName = "Name hatch";

inline constexpr const char* kSecondHatchWarning =
    QT_TRANSLATE_NOOP("Core", "This file contans more than one hatch, only the first is loaded others are lost!");
inline constexpr const char* kSecondHatchCaption = QT_TRANSLATE_NOOP("Core", "Attention!");
inline constexpr const char* kErrorReadingHatchfile = QT_TRANSLATE_NOOP("Core", "Error reading hatchfile");

}  // namespace quiltmark
