/*
 * Turns plane segments into an SVG text: after a white rectangle over the whole image, each
 * segment's two ends go through the viewport's ToPixel and are written as one <line>, with
 * coordinates of at most two decimals. The image's whole-pixel width and height serve as both its
 * size and its viewBox, so one user unit is one pixel.
 */
#include "core/render/svg_writer.h"

#include <charconv>
#include <cmath>
#include <string>

namespace quiltmark {
namespace {

// Fixed point with two decimals, trailing zeros dropped; "." always (to_chars
// ignores the locale).
void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value))
        value = 0;
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::fixed, 2);
    if (ec != std::errc()) {
        out += '0';
        return;
    }
    char* last = end;
    // Fixed format with precision 2 always writes a '.' and two digits, so stripping zeros stops
    // at the point at the latest: 100.00 becomes 100, 1.50 becomes 1.5.
    while (last[-1] == '0')
        --last;
    if (last[-1] == '.')
        --last;
    const char* first = buffer;
    if (last - first == 2 && first[0] == '-' && first[1] == '0')
        ++first;  // "-0.001" rounds to "0", not "-0"
    out.append(first, static_cast<std::size_t>(last - first));
}

void AppendAttribute(std::string& out, const char* name, double value) {
    out += ' ';
    out += name;
    out += "=\"";
    AppendNumber(out, value);
    out += '"';
}

}  // namespace

std::string SvgDocument(const std::vector<Segment>& segments, const Viewport& viewport) {
    std::string out;
    out.reserve(400 + segments.size() * 64);
    // The viewport's sizes are ints, so to_string writes them without decimals; the same text goes
    // into width, height and viewBox.
    std::string width = std::to_string(viewport.width());
    std::string height = std::to_string(viewport.height());
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width +
           "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height + "\">\n";
    out += "<rect x=\"0\" y=\"0\" width=\"" + width + "\" height=\"" + height +
           "\" fill=\"#ffffff\"/>\n";
    out += "<g stroke=\"#000000\" stroke-width=\"1\" stroke-linecap=\"round\" fill=\"none\">\n";
    for (const Segment& s : segments) {
        // ToPixel turns the plane's upward y into the image's downward y.
        PixelPoint a = viewport.ToPixel(s.x1, s.y1);
        PixelPoint b = viewport.ToPixel(s.x2, s.y2);
        out += "<line";
        AppendAttribute(out, "x1", a.x);
        AppendAttribute(out, "y1", a.y);
        AppendAttribute(out, "x2", b.x);
        AppendAttribute(out, "y2", b.y);
        out += "/>\n";
    }
    out += "</g>\n</svg>\n";
    return out;
}

}  // namespace quiltmark
