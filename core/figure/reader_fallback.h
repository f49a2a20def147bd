#pragma once

// The exact level and the readers. A row's exact family can be deeper than
// the reader a pattern is written for keeps: ezdxf places each line at its
// distance rounded to 4 decimals (the dashes of a family with a huge
// delta-x over delta-y move), FreeCAD stops after 10000 segments (the dense
// families of arcs read as chords reach that by their lines alone) and
// flips a delta-x the FreeCAD layout cannot mend. Such a row takes the best
// family of the three search levels that ends on the drawn end within a
// millionth of the longer tile side, and a note says so; when there is none,
// a note names the row and the reader.

#include <string>
#include <vector>

#include "core/figure/figure_model.h"
#include "core/figure/figure_writer.h"
#include "core/pat_layout.h"

namespace quiltmark {

// How close to the drawn segment a search level's family must draw it, as a
// share of the longer tile side.
inline constexpr double kReaderFallbackTolerance = 1e-6;

// "Line N: READER cannot keep the exact family (WHY); written with the
// family of accuracy A, which ends on the drawn end".
std::string ReaderFallbackLine(std::size_t rowNumber, const std::string& reader,
                               const std::string& why, int accuracy);

// "Line N: READER cannot keep the exact family (WHY), and no family of the
// written levels ends on the drawn end within a millionth of the tile".
std::string ReaderMissLine(std::size_t rowNumber, const std::string& reader, const std::string& why);

// Replaces, in `rows` (the exact level's conversions of the figure's rows),
// each family that the readers of `target` cannot keep: Any, every reader
// (ezdxf's rounding, FreeCAD's segment limit); FreeCad, FreeCAD's segment
// limit and the delta-x its layout cannot mend; AutoCad, none of these.
// Appends one note per row it replaces or cannot replace to `notes`.
void FitExactRowsToReaders(const FigureModel& figure, std::vector<FigureRowConversion>& rows,
                           PatTarget target, std::vector<std::string>& notes);

}  // namespace quiltmark
