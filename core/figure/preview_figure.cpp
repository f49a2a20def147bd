/*
 * Builds the preview's own copy of the figure and sorts its drawable segments by whether their row
 * found a line family. FigureForPreview copies the document's model, then empties and marks each
 * row the document reads as holding an unreadable cell. SegmentsByFamily pairs each row's reading
 * with the conversion at the same index.
 */
#include "core/figure/preview_figure.h"

namespace quiltmark {

PreviewFigure FigureForPreview(const FigureDocument& document) {
    PreviewFigure preview{document.Model(), std::vector<bool>(document.Model().rows.size())};
    for (std::size_t r = 0; r < preview.figure.rows.size(); ++r)
        if (document.Reading(static_cast<int>(r + 1)).HasUnreadable()) {
            preview.unreadable[r] = true;
            // An emptied row does not read as a segment, so SegmentsByFamily leaves it out.
            preview.figure.rows[r] = FigureRow{};
        }
    return preview;
}

DrawnSegments SegmentsByFamily(const std::vector<FigureRow>& rows,
                               const std::vector<FigureRowConversion>& conversions) {
    DrawnSegments drawn;
    for (std::size_t r = 0; r < conversions.size() && r < rows.size(); ++r) {
        const RowReading reading = ReadFigureRow(rows[r]);
        if (!reading.IsSegment())
            continue;
        const Segment segment{reading.values[0], reading.values[1], reading.values[2], reading.values[3]};
        const bool family = conversions[r].outcome == FigureRowConversion::Outcome::Family;
        (family ? drawn.withFamily : drawn.withoutFamily).push_back(segment);
    }
    return drawn;
}

}  // namespace quiltmark
