/*
 * Draws a black-on-white picture of one brick bond. It generates the bond's pattern lines and
 * reads them back through the pattern-file bytes, so the picture shows what a reader of the
 * written file would get. It then widens the first pattern's default window to the picture's
 * proportions, renders the line families into segments and maps each segment to pixels through a
 * viewport. A failure at any step leaves the picture plain white: an index out of range, a
 * generator error, no pattern read back or a render error.
 */
#include "app/bond_pictures.h"

#include <QPainter>

#include "core/bricks/brick_generator.h"
#include "core/pat_layout.h"
#include "core/pat_library.h"
#include "core/render/pattern_geometry.h"
#include "core/render/viewport.h"

namespace quiltmark {
namespace {

// Widens the window (keeping its lower left corner) to the picture's shape,
// so that the lines fill the whole picture.
Rect FitToShape(Rect window, int width, int height) {
    // Only one side grows. For example, a window 10 wide and 5 high for a 200 by 200 picture gives
    // shape 1.0; since w/h is 2, y1 becomes y0 + 10, giving a 10 by 10 window.
    const double w = window.x1 - window.x0;
    const double h = window.y1 - window.y0;
    // A degenerate window or picture is returned unchanged, which also keeps both divisions below
    // away from zero.
    if (w <= 0 || h <= 0 || width <= 0 || height <= 0)
        return window;
    const double shape = static_cast<double>(width) / height;
    if (w / h < shape)
        window.x1 = window.x0 + h * shape;
    else
        window.y1 = window.y0 + w / shape;
    return window;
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
    const Rect window = FitToShape(DefaultWindow(families), width, height);
    const RenderResult drawn = RenderFamilies(families, window);
    if (!drawn.error.empty())
        return image;
    // The viewport takes the same fitted window the segments were rendered for, so their ends land
    // inside the picture.
    const Viewport viewport(window, width, height);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    for (const Segment& s : drawn.segments) {
        const PixelPoint a = viewport.ToPixel(s.x1, s.y1);
        const PixelPoint b = viewport.ToPixel(s.x2, s.y2);
        painter.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
    }
    return image;
}

}  // namespace quiltmark
