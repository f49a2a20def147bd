#include "gui/bond_pictures.h"

#include "core/bricks/brick_generator.h"
#include "core/pat_layout.h"
#include "core/pat_library.h"
#include "core/render/pattern_geometry.h"
#include "core/render/viewport.h"
#include "gui/segment_painter.h"

namespace quiltmark {
namespace {

// Every picture shows the same piece of the plane, 960 by 600 drawing units
// from the origin: with the start values about nine and a half courses of
// stones 70 pixels long, so that the bonds can be told apart at a glance.
Rect PictureWindow(int width, int height) {
    constexpr double kUnitsPerPixel = 3.0;
    return Rect{0.0, 0.0, width * kUnitsPerPixel, height * kUnitsPerPixel};
}

}  // namespace

QImage RenderBondPicture(int bondIndex, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (bondIndex < 0 || bondIndex >= kBondCount)
        return image;
    const BrickResult bond =
        GenerateBrickPattern(bondIndex, kBondNames[static_cast<std::size_t>(bondIndex)], {}, "0");
    if (bond.error)
        return image;
    const PatLibrary library = ReadPatLibrary(PatFileBytes(bond.lines));
    if (library.patterns.empty())
        return image;
    const std::vector<LineFamily>& families = library.patterns.front().families;
    const Rect window = PictureWindow(width, height);
    const RenderResult drawn = RenderFamilies(families, window);
    if (!drawn.error.empty())
        return image;
    // Crisp lines, one pixel wide, without antialiasing: at this size the
    // joints are a few pixels and would blur into grey.
    PaintSegments(image, Viewport(window, width, height),
                  {{&drawn.segments, SegmentPen{Qt::black, 1.0, false}}});
    return image;
}

}  // namespace quiltmark
