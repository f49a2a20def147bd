#pragma once

// What a tab offers the preview: the pattern text it would write now, which
// of its lines are rows of the tab's grid, what to draw over the hatch, and
// whether a drawing is in progress. The preview knows the tabs only through
// this, so a tab's widgets stay its own.

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gui/preview_picture.h"
#include "core/pattern_preview.h"
#include "core/render/pattern_geometry.h"

namespace quiltmark {

// One line of the figure's seam list.
struct SeamNote {
    QString text;
    bool warn = false;  // shown in the warning colour
};

struct OfferedPattern {
    // The file's lines; ignored when `message` is set.
    std::vector<std::string> lines;
    // Shown instead of a picture (and as the one finding) when set.
    std::optional<QString> message;
    GridLines rows;
    std::optional<FigureOverlay> overlay;
    // The view to start from; the families' default view when not set.
    std::optional<Rect> home;
    // The seam list, for tabs that have one.
    std::optional<std::vector<SeamNote>> seams;
};

class PatternSource {
public:
    virtual ~PatternSource() = default;
    virtual OfferedPattern OfferPattern() = 0;
    // OfferPattern as a job that may run on another thread: it takes what it
    // needs from the tab now. By default the offer is made at once.
    virtual std::function<OfferedPattern()> PatternJob() {
        return [offered = OfferPattern()] { return offered; };
    }
    // While true the picture waits: the pattern is about to change again.
    virtual bool DrawingInProgress() const { return false; }
};

}  // namespace quiltmark
