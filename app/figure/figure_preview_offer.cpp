/*
 * Builds what the figure tab offers the preview. The figure is converted through a
 * FigureConversionCache at the chosen accuracy, and the offer gets the hatch lines, the rows
 * behind each line, the tile with the segments drawn with and without a family, the home view and
 * the seam notes. A refusal from the conversion replaces all of that with its message alone.
 * FigurePreviewJob copies the figure when the job is made and converts it later, so the job never
 * reads the live document.
 */
#include "app/figure/figure_preview_offer.h"

#include "app/figure/free_figure_tab.h"
#include "core/figure/figure_conversion_cache.h"
#include "core/figure/preview_figure.h"
#include "core/figure/seam_findings.h"
#include "core/render/default_view.h"
#include "gui/core_texts.h"

namespace quiltmark {

namespace {

// The seam list's line for a row that needs attention, in the window's language.
SeamNote SeamNoteOf(const SeamFinding& finding) {
    const int number = static_cast<int>(finding.row);
    // Every kind except Deviation gives a note with the flag set; the counted line after the
    // findings also has it clear.
    switch (finding.kind) {
    case SeamFinding::Kind::UnreadableCell:
        return {FreeFigureTab::tr("Line %1: a cell is no number, the row is left out").arg(number), true};
    case SeamFinding::Kind::Deviation:
        return {CoreMessage(DeviationLine(finding.row, finding.distance)), false};
    case SeamFinding::Kind::Unmeasurable:
        return {FreeFigureTab::tr("Line %1: the dash end cannot be measured").arg(number), true};
    case SeamFinding::Kind::EmptyCellAsZero:
        return {FreeFigureTab::tr("Line %1: a cell is empty and counts as 0").arg(number), true};
    case SeamFinding::Kind::RowError:
        return {CoreMessage(finding.error), true};
    // This kind breaks out to the reply after the switch, which also answers any kind not listed.
    case SeamFinding::Kind::EmptyNoFamily:
        break;
    }
    return {FreeFigureTab::tr("Line %1: a cell is empty, no line family").arg(number), true};
}

OfferedPattern FigureOffer(const PreviewFigure& preview, int accuracy, FigureConversionCache& cache) {
    const FigureModel& figure = preview.figure;
    OfferedPattern offered;
    const FigureHatch hatch = cache.Write(figure, accuracy);
    // A refused conversion gives an offer with only the message: no lines, overlay, home view or
    // seams.
    if (hatch.refusal) {
        offered.message = CoreMessage(*hatch.refusal);
        return offered;
    }
    offered.lines = hatch.lines;
    // The findings name the rows each line draws (several at the exact level).
    offered.rows = GridLines{hatch.lineRows};
    // The cache's rows are read after Write has converted this figure, so the overlay and the
    // seams match the lines offered.
    DrawnSegments drawn = SegmentsByFamily(figure.rows, cache.Rows());
    offered.overlay = FigureOverlay{figure.tileWidth, figure.tileHeight, std::move(drawn.withFamily),
                                    std::move(drawn.withoutFamily)};
    offered.home = DefaultTileView(figure.tileWidth, figure.tileHeight);
    // emplace makes the seam list present even when it stays empty, so a figure with no findings
    // still offers a list.
    std::vector<SeamNote>& seams = offered.seams.emplace();
    // Only the rows that need attention are named; the rest are counted.
    const SeamFindings found = FindSeams(figure.rows, cache.Rows(), preview.unreadable);
    for (const SeamFinding& finding : found.findings)
        seams.push_back(SeamNoteOf(finding));
    // A count of 1 takes the singular line; a count of 3 gives "3 more lines end on the drawn end
    // (within …)".
    if (found.onTheEnd > 0)
        seams.push_back({(found.onTheEnd == 1 ? FreeFigureTab::tr("1 more line ends on the drawn end (within %1)")
                                                    .arg(kListedSeam)
                                              : FreeFigureTab::tr("%1 more lines end on the drawn end (within %2)")
                                                    .arg(found.onTheEnd)
                                                    .arg(kListedSeam)),
                         false});
    return offered;
}

}  // namespace

std::function<OfferedPattern()> FigurePreviewJob(const FigureDocument& document, int accuracy,
                                                 std::shared_ptr<FigureConversionCache> cache) {
    // preview is captured by value when the job is made; the cache moves into the lambda and is
    // shared by no other job.
    return [preview = FigureForPreview(document), accuracy, cache = std::move(cache)] {
        return FigureOffer(preview, accuracy, *cache);
    };
}

}  // namespace quiltmark
