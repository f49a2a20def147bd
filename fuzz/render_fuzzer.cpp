// The renderer on the first pattern of any bytes. When the first line holds
// four numbers "X0,Y0,X1,Y1" it is the window and the pattern follows;
// otherwise the whole input is the pattern, drawn in its default view. The
// drawing is checked against the window and, when small, written as SVG.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/numbers.h"
#include "core/pat_library.h"
#include "core/render/default_view.h"
#include "core/render/pattern_geometry.h"
#include "core/render/svg_writer.h"
#include "core/render/viewport.h"

namespace {

bool ReadWindow(std::string_view line, quiltmark::Rect& window) {
    double values[4];
    for (int i = 0; i < 4; ++i) {
        std::size_t comma = line.find(',');
        if ((i < 3) != (comma != std::string_view::npos))
            return false;
        quiltmark::ParsedNumber number = quiltmark::ParseNumber(line.substr(0, comma));
        if (!number.ok)
            return false;
        values[i] = number.value;
        line.remove_prefix(i < 3 ? comma + 1 : line.size());
    }
    window = {values[0], values[1], values[2], values[3]};
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    quiltmark::Rect window;
    std::size_t end = bytes.find_first_of("\r\n");
    bool windowGiven = end != std::string_view::npos && ReadWindow(bytes.substr(0, end), window);
    if (windowGiven)
        bytes.remove_prefix(end + 1);

    quiltmark::PatLibrary library = quiltmark::ReadPatLibrary(bytes);
    if (library.patterns.empty())
        return 0;
    const auto& families = library.patterns.front().families;
    if (!windowGiven)
        window = quiltmark::DefaultView(families);

    // Drawn as into an image of 800 pixels on its longer side.
    int width = 0, height = 0;
    quiltmark::FitSize(window, 800, width, height);
    quiltmark::RenderLimits limits;
    if (std::isfinite(window.x1 - window.x0) && window.x1 > window.x0)
        limits.pixelSize = (window.x1 - window.x0) / width;
    quiltmark::RenderResult result = quiltmark::RenderFamilies(families, window, limits);
    if (!result.error.empty() && !result.segments.empty())
        std::abort();
    if (result.segments.size() > limits.maxSegments)
        std::abort();
    for (const quiltmark::Segment& s : result.segments)
        if (!(s.x1 >= window.x0 && s.x1 <= window.x1 && s.x2 >= window.x0 && s.x2 <= window.x1 &&
              s.y1 >= window.y0 && s.y1 <= window.y1 && s.y2 >= window.y0 && s.y2 <= window.y1))
            std::abort();
    if (result.segments.size() <= 10000) {
        quiltmark::Viewport viewport(window, width, height);
        std::string svg = quiltmark::SvgDocument(result.segments, viewport);
        if (svg.find("</svg>") == std::string::npos)
            std::abort();
    }
    return 0;
}
