/*
 * Chooses an image file format from a file name's extension and turns segments into that file's
 * bytes. SVG text comes from SvgDocument. A PNG is painted by SegmentImage with the default pen on
 * white, then encoded into memory.
 */
#include "gui/view_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "core/render/svg_writer.h"
#include "gui/segment_painter.h"

namespace quiltmark {
namespace {

// Lowers only ASCII capitals, and only in text, so end must already be lower case. Example:
// "Cross.PNG" against ".png" compares "PNG" letter by letter as "png" and matches.
bool EndsWithNoCase(std::string_view text, std::string_view end) {
    if (text.size() < end.size())
        return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
        char c = text[text.size() - end.size() + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != end[i])
            return false;
    }
    return true;
}

// Gives an empty string in two cases: the image could not be made (a null image), or the PNG
// writer failed.
std::string PngBytes(const std::vector<Segment>& segments, const Viewport& viewport) {
    const QImage image = SegmentImage(viewport, {{&segments, SegmentPen{}}});
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

std::optional<ViewFileFormat> ViewFileFormatFor(std::string_view fileName) {
    if (EndsWithNoCase(fileName, ".png"))
        return ViewFileFormat::Png;
    if (EndsWithNoCase(fileName, ".svg"))
        return ViewFileFormat::Svg;
    return std::nullopt;
}

std::string ViewFileBytes(const std::vector<Segment>& segments, const Viewport& viewport,
                          ViewFileFormat format) {
    // Any format other than Svg becomes a PNG.
    return format == ViewFileFormat::Svg ? SvgDocument(segments, viewport) : PngBytes(segments, viewport);
}

}  // namespace quiltmark
