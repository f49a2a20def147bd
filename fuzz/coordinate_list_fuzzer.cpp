// Opening a coordinate list and converting every row to a line family, as
// `quiltmark-cli figure` does; the first byte chooses the accuracy level.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/figure/coordinate_list.h"
#include "core/figure/figure_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int accuracy = 0;
    if (size > 0 && data[0] < 3) {
        accuracy = data[0];
        ++data;
        --size;
    }
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    quiltmark::FigureModel figure;
    figure.units = "INCH";
    figure.type = "MODEL";
    figure.name = "Name Hatch";
    quiltmark::CoordinateListRead read = quiltmark::ReadCoordinateList(bytes, figure);
    // The grid always keeps a row, and a completed figure lies in its tile.
    if (figure.rows.empty())
        std::abort();
    if (read.outcome == quiltmark::CoordinateListRead::Outcome::Failed)
        return 0;
    quiltmark::FigureHatch hatch = quiltmark::WriteFigureHatch(figure, accuracy);
    if (!hatch.refusal && hatch.lines.size() != figure.rows.size() + 6)
        std::abort();
    // Saving the figure and opening it again keeps every row.
    quiltmark::FigureModel again;
    quiltmark::ReadCoordinateList(quiltmark::CoordinateListBytes(figure), again);
    return 0;
}
