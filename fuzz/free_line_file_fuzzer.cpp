// The free-line tab's loader on any bytes, followed by its writer, as
// `quiltmark-cli lines` runs them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/freelines/free_line_file.h"
#include "core/pat_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    quiltmark::FreeLineFile file = quiltmark::ReadFreeLineFile(bytes);
    if (file.rows.empty())
        file.rows.emplace_back();
    const auto lines = quiltmark::FreeLinePatternLines(
        file.units.value_or("INCH"), file.name.value_or("Name hatch"), file.type.value_or("MODEL"),
        file.rows);
    // Header, one line per row, closing ";".
    if (lines.size() != file.rows.size() + 5)
        std::abort();
    // And the written file reads again.
    quiltmark::ReadFreeLineFile(quiltmark::PatFileBytes(lines));
    return 0;
}
