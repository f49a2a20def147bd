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
    // An error always says where; no error, no line.
    if (library.error.empty() != (library.errorLine == 0))
        std::abort();
    for (const quiltmark::PatPattern& pattern : library.patterns)
        if (pattern.line == 0 || (library.errorLine != 0 && pattern.line >= library.errorLine))
            std::abort();
    return 0;
}
