#pragma once

// What the figure tab offers the preview: the figure converted at the
// chosen accuracy (only the rows that changed are converted again), the tile
// and the drawn segments over it, and the seam list: for each row that needs
// attention a line saying why, the rest counted. Rows with a cell that is no
// number are left out.

#include <functional>
#include <memory>

#include "app/preview/pattern_source.h"

namespace quiltmark {

class FigureConversionCache;
class FigureDocument;

// The offer as a job that may run on another thread: it takes a copy of the
// figure now. The preview runs one job at a time, so `cache` is never shared.
std::function<OfferedPattern()> FigurePreviewJob(const FigureDocument& document, int accuracy,
                                                 std::shared_ptr<FigureConversionCache> cache);

}  // namespace quiltmark
