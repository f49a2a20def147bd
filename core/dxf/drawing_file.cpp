/*
 * Chooses the reader for a drawing file by its name alone: a name ending in ".svg", in any letter
 * case, goes to ImportSvg, and every other name goes to ImportDxf.
 */
#include "core/dxf/drawing_file.h"

#include "core/svg/svg_reader.h"

namespace quiltmark {

bool IsSvgDrawingName(std::string_view fileName) {
    // Names shorter than four characters cannot end in ".svg".
    if (fileName.size() < 4)
        return false;
    const std::string_view end = fileName.substr(fileName.size() - 4);
    const char* svg = ".svg";
    for (std::size_t i = 0; i < 4; ++i) {
        // Lowercases ASCII letters only, so the comparison is case-insensitive for ".SVG", ".Svg"
        // and similar.
        const char c = end[i] >= 'A' && end[i] <= 'Z' ? static_cast<char>(end[i] - 'A' + 'a') : end[i];
        if (c != svg[i])
            return false;
    }
    return true;
}

DrawingImport ImportDrawingFile(std::string_view bytes, std::string_view fileName,
                                const DrawingImportOptions& options) {
    return IsSvgDrawingName(fileName) ? ImportSvg(bytes, fileName, options)
                                      : ImportDxf(bytes, fileName, options);
}

}  // namespace quiltmark
