#pragma once

// What each writer hands the write gate: its lines, the name the user gave,
// its own refusals and notes. The window and the tool build the request the
// same way, so they are told the same things.

#include <string>
#include <string_view>
#include <vector>

#include "core/bricks/brick_generator.h"
#include "core/figure/figure_writer.h"
#include "core/freelines/free_line_file.h"
#include "core/write/write_gate.h"

namespace quiltmark {

// A brick bond: a stone value that is no number, or a negative joint, is the
// writer's refusal.
PatternToWrite BrickToWrite(const BrickResult& brick, const std::string& name, PatTarget target);

// A figure: a tile that does not read and cells that are no numbers are
// refusals; the rows without a family and the deviations are notes.
PatternToWrite FigureToWrite(const FigureHatch& hatch, const std::string& name, PatTarget target);

// The free-line grid's rows under `name`, laid out as `layout`
// (FreeLinePatternLayout): a cell that is no number is refused, each such
// cell named as the grid names it.
PatternToWrite FreeLinesToWrite(const std::vector<FreeLineRow>& rows, const std::string& name,
                                const PatternLayout& layout, PatTarget target);

// A pattern's bytes as they stand (a pattern put into a library), read as
// every reader reads lines.
PatternToWrite FileToWrite(const std::string& name, std::string_view bytes);

}  // namespace quiltmark
