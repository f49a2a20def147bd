#pragma once

// What a drawing program will make of a pattern file, told before the file
// is used: the faults that make it unusable (errors), the patterns that read
// but draw badly or not at all (warnings), and the rules of one program
// (target notes). A pure function of the file's text: the preview checks the
// lines a tab would write, the command-line tool checks files.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/pat_library.h"

namespace quiltmark {

enum class CheckLevel {
    Error,       // the file will not be usable
    Warning,     // it reads, but a family draws nothing, everything or too much
    TargetNote,  // a rule of the chosen target program
};

// Which program's rules add target notes. Any: none, only what holds for
// every reader (the warnings name what breaks a known reader: AutoCAD,
// FreeCAD's TechDraw, ezdxf).
enum class CheckTarget { Any, AutoCad, Revit, FreeCad, Ezdxf };

struct CheckFinding {
    CheckLevel level = CheckLevel::Error;
    std::size_t line = 0;    // 1-based line in the text the finding is about
    std::size_t family = 0;  // 1-based line family within its pattern, 0 when none
    std::string text;        // one sentence or two for the user, without level or line
    // 1-based field of the family line an error is about (a field that is
    // empty or no number), 0 when none: such a line cannot be read at all.
    std::size_t field = 0;
};

// Checks every pattern of a file's bytes. Lines end at CR, LF or CR LF, as
// every reader takes them. Findings come in line order; within one line
// errors first. A file written by this program gets no error or warning
// for what its own layout holds (ten decimals, a name with blanks): at most
// a target note that says so.
std::vector<CheckFinding> CheckPatternText(std::string_view bytes, CheckTarget target);

// The same for the lines a writer holds before saving, checked as the file
// they make (each line followed by CR LF).
std::vector<CheckFinding> CheckPatternLines(const std::vector<std::string>& lines, CheckTarget target);

// ezdxf (0.18) places each line at its distance rounded to 4 decimals: true
// when that moves the family's dashes by more than a thousandth of the
// family's repeat (the check's warning).
bool EzdxfMovesDashes(const LineFamily& family);

// FreeCAD's TechDraw (0.20) stops drawing a pattern after this many segments
// ("PAT segment count exceeded", the MaxSeg setting of its PAT parameters).
inline constexpr double kFreeCadMaxSegments = 10000;

// The segments FreeCAD draws of one family over a square face of `area`:
// every line that crosses the face, at least one segment each even where no
// dash falls on it, or its dashes where they are more.
double FreeCadSegmentsOverFace(const LineFamily& family, double area);

// True when any finding is an error.
bool HasCheckError(const std::vector<CheckFinding>& findings);

// "error", "warning", "note".
const char* CheckLevelName(CheckLevel level);

}  // namespace quiltmark
