// The pattern library reader on any bytes: it must never crash, and what it
// reports must hang together.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/pat_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    quiltmark::PatLibrary library = quiltmark::ReadPatLibrary(bytes);
    // An error always says where; no error, no line. A damaged pattern never
    // hides the rest: patterns follow each other in the file, each with its
    // own bytes, and an error of a pattern lies within it.
    if (library.error.empty() != (library.errorLine == 0))
        std::abort();
    std::size_t previousLine = 0, previousEnd = 0;
    for (const quiltmark::PatPattern& pattern : library.patterns) {
        if (pattern.line <= previousLine || pattern.begin < previousEnd || pattern.end < pattern.begin ||
            pattern.end > bytes.size())
            std::abort();
        if (pattern.error.empty() != (pattern.errorLine == 0) ||
            (pattern.errorLine != 0 && (pattern.errorLine < pattern.line || pattern.errorLine > pattern.lastLine)))
            std::abort();
        previousLine = pattern.line;
        previousEnd = pattern.end;
    }
    return 0;
}
