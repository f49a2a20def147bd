#pragma once

// The one question every writer asks before a pattern leaves the program:
// may it be written, and what must the user be told? The tabs' Create Hatch
// and "Save into library...", the preview's Export and the command-line
// tool's brick, lines, figure and add all ask it, so the tool and the window
// refuse and warn alike.
//
// A refusal means nothing is written: a pattern without a name, what the
// writer itself cannot make (a stone value or a cell that is no number, a
// tile that does not read), or a family field in the lines that no reader
// takes. Notes do not stop the writing: rows without a family, deviations,
// and what the check finds for the reader the lines are laid out for.

#include <string>
#include <vector>

#include "core/pat_layout.h"
#include "core/text/translatable.h"

namespace quiltmark {

enum class RefusalKind {
    BlankName,  // the pattern has no name
    Writer,     // the writer's own refusal: a value or a tile that does not read
    Field,      // a family line holds a field no reader takes
};

struct WriteRefusal {
    RefusalKind kind = RefusalKind::Writer;
    std::string text;
};

struct PatternToWrite {
    // Each member has an initialiser, so that a writer names only what it has.
    std::string name{};                   // the pattern's name, as the user gave it
    std::vector<std::string> lines{};     // the file's lines, as they would be written
    PatTarget target = PatTarget::Any;    // the reader they are laid out for
    std::vector<std::string> refusals{};  // what the writer refused, each a message
    std::vector<std::string> notes{};     // the writer's notes, in its order
    // For each line, the grid rows it writes (empty where the lines are no
    // grid's rows), so that a reader's warning names the row to mend.
    std::vector<std::vector<std::size_t>> lineRows{};
};

struct WriteVerdict {
    std::vector<WriteRefusal> refusals;  // in the order the user reads them
    std::vector<std::string> notes;      // empty whenever there is a refusal

    bool MayWrite() const { return refusals.empty(); }
    // The refusals as one message, one per line.
    std::string RefusalText() const;
};

// A blank name first, then the writer's refusals, then the lines' fields; the
// notes are the writer's, then the reader warnings of the lines.
WriteVerdict JudgeWrite(const PatternToWrite& pattern);

// The caption of the box that shows the refusals.
inline constexpr const char* kWriteRefusedCaption = QT_TRANSLATE_NOOP("Core", "Error");
// %1 the file line, %2 what is wrong with it.
inline constexpr const char* kUnreadableFieldText = QT_TRANSLATE_NOOP("Core", "Line %1: %2");

}  // namespace quiltmark
