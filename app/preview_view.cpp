/*
 * Keeps a pattern's families, an optional figure overlay, a default view and the current view, and
 * turns them into one image of the widget's size. Every change of pattern, view or size goes
 * through Redraw, which renders the families clipped to the visible plane under Limits, adds tile
 * borders and tiled copies of the drawn segments, and paints all four segment lists into that
 * image. paintEvent only copies the image or shows the message. Drags and wheel steps reach
 * SetView through Pan and Zoom, which clears the fitted flag; ShowPattern follows a new default
 * view only while that flag is set.
 */
#include "app/preview_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace quiltmark {
namespace {

// Beyond these the overlay would be a grey wash: tile borders closer than a
// few pixels, or more drawn segments than a picture can show.
constexpr double kMaxTileBorders = 400;
// Compared with tile copies times drawn rows, not with the segments alone.
constexpr double kMaxOverlaySegments = 200000;

// One wheel step zooms by this factor.
constexpr double kWheelStep = 1.25;

// Rejects NaN or infinite edges and empty or inverted rectangles, such as x0 = x1 = 2; it guards
// both the pattern's default view and any view set from outside.
bool Usable(const Rect& r) {
    return std::isfinite(r.x0) && std::isfinite(r.y0) && std::isfinite(r.x1) && std::isfinite(r.y1) &&
           r.x1 > r.x0 && r.y1 > r.y0;
}

}  // namespace

PreviewView::PreviewView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PreviewView"));
    setMinimumSize(120, 120);
    setCursor(Qt::OpenHandCursor);
    // Each paint either draws the image, made at the widget's size, or fills the whole rect, so Qt
    // need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

SegmentPen PreviewView::HatchPen() {
    return SegmentPen{Qt::black, 1.0, true};
}

SegmentPen PreviewView::TileBorderPen() {
    return SegmentPen{QColor(0, 140, 255, 150), 1.0, true};
}

SegmentPen PreviewView::DrawnSegmentPen() {
    // Wide and see-through: the hatch shows through it where the two agree,
    // and a seam shows as black beside it.
    return SegmentPen{QColor(0, 110, 255, 110), 4.0, true};
}

SegmentPen PreviewView::MissingFamilyPen() {
    return SegmentPen{QColor(235, 90, 0, 210), 4.0, true};
}

RenderLimits PreviewView::Limits() {
    // About a tenth of a second of drawing at most. No pixel-size limit: the
    // families of a figure lie closer than a pixel and still draw once a tile.
    RenderLimits limits;
    limits.maxLinesPerFamily = 20000;
    limits.maxSegments = 2000000;
    limits.maxSteps = 20000000;
    return limits;
}

void PreviewView::ShowPattern(std::vector<LineFamily> families, std::optional<FigureOverlay> overlay,
                              const Rect& home, bool fit) {
    families_ = std::move(families);
    overlay_ = std::move(overlay);
    patternMessage_.clear();
    // An unusable default view falls back to the unit square, so view_ always stays usable.
    home_ = Usable(home) ? home : Rect{0, 0, 1, 1};
    // While the default view is shown, each new pattern brings its own; after a pan or zoom the
    // user's view is kept until fit is asked for.
    if (fit || fitted_) {
        view_ = home_;
        fitted_ = true;
    }
    Redraw();
}

void PreviewView::ShowMessage(const QString& message) {
    families_.clear();
    overlay_.reset();
    // An empty message becomes a space: an empty patternMessage_ means the pattern draws, so a
    // message must never be empty.
    patternMessage_ = message.isEmpty() ? QStringLiteral(" ") : message;
    Redraw();
}

void PreviewView::Fit() {
    view_ = home_;
    fitted_ = true;
    Redraw();
}

void PreviewView::SetView(const Rect& view) {
    if (!Usable(view))
        return;
    view_ = view;
    fitted_ = false;
    Redraw();
}

Viewport PreviewView::CurrentViewport() const {
    return Viewport(view_, width(), height());
}

void PreviewView::Redraw() {
    hatch_.clear();
    tileBorders_.clear();
    withFamily_.clear();
    withoutFamily_.clear();
    // Starts from the pattern's own message; a render error below may replace an empty one.
    message_ = patternMessage_;
    if (message_.isEmpty()) {
        const Viewport viewport = CurrentViewport();
        RenderResult drawn = RenderFamilies(families_, viewport.Visible(), Limits());
        if (!drawn.error.empty()) {
            message_ = QString::fromStdString(drawn.error) +
                       QStringLiteral("\n\nThere are too many lines to show here: zoom in, or "
                                      "press Fit.");
        } else {
            hatch_ = std::move(drawn.segments);
            OverlaySegments(viewport.Visible());
            // The image is reused while the widget's size is unchanged.
            if (image_.size() != size())
                image_ = QImage(size(), QImage::Format_RGB32);
            PaintSegments(image_, viewport,
                          {{&hatch_, HatchPen()},
                           {&tileBorders_, TileBorderPen()},
                           {&withFamily_, DrawnSegmentPen()},
                           {&withoutFamily_, MissingFamilyPen()}});
        }
    }
    // With any message, Image() is null and HatchSegments() empty.
    if (!message_.isEmpty()) {
        image_ = QImage();
        hatch_.clear();
    }
    update();
    // Emitted after every redraw, also when only a message is shown.
    emit redrawn();
}

void PreviewView::OverlaySegments(const Rect& visible) {
    if (!overlay_)
        return;
    const double w = overlay_->tileWidth, h = overlay_->tileHeight;
    if (!(w > 0) || !(h > 0))
        return;
    // Tile indices covering the view: w = 10 and x from -3 to 25 give i0 = -1 and i1 = 3, so
    // borders at -10, 0, 10, 20 and 30.
    const double i0 = std::floor(visible.x0 / w), i1 = std::ceil(visible.x1 / w);
    const double j0 = std::floor(visible.y0 / h), j1 = std::ceil(visible.y1 / h);
    if (i1 - i0 <= kMaxTileBorders && j1 - j0 <= kMaxTileBorders) {
        for (double i = i0; i <= i1; ++i)
            tileBorders_.push_back({i * w, visible.y0, i * w, visible.y1});
        for (double j = j0; j <= j1; ++j)
            tileBorders_.push_back({visible.x0, j * h, visible.x1, j * h});
    }
    // The drawn segments in every tile the view touches (a segment may reach
    // in from the tile before), or in the first tile alone when that is too many.
    const double rows =
        static_cast<double>(overlay_->withFamily.size() + overlay_->withoutFamily.size());
    // The loops below run from i0 - 1 to i1, one column more than the view touches: i0 = -1 and i1
    // = 3 give 6 columns, since a segment may reach in from the tile before.
    const double copies = (i1 - i0 + 2) * (j1 - j0 + 2);
    // For example 6 by 6 copies of 100 rows is 3600 segments, well under the limit.
    const bool everyTile = copies * rows <= kMaxOverlaySegments;
    auto place = [&](const std::vector<Segment>& from, std::vector<Segment>& to) {
        if (!everyTile) {
            // Too many copies: only the untranslated first tile is drawn.
            to = from;
            return;
        }
        to.reserve(static_cast<std::size_t>(copies) * from.size());
        for (double i = i0 - 1; i <= i1; ++i)
            for (double j = j0 - 1; j <= j1; ++j)
                for (const Segment& s : from)
                    to.push_back({s.x1 + i * w, s.y1 + j * h, s.x2 + i * w, s.y2 + j * h});
    };
    place(overlay_->withFamily, withFamily_);
    place(overlay_->withoutFamily, withoutFamily_);
}

void PreviewView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!image_.isNull() && message_.isEmpty()) {
        painter.drawImage(0, 0, image_);
        return;
    }
    // No picture: the message in dark red, centred and wrapped, 16 pixels in from each edge.
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(QColor(170, 0, 0));
    painter.drawText(rect().adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap, message_);
}

void PreviewView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The viewport depends on the widget's pixel size, so the picture must be made again.
    Redraw();
}

void PreviewView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    dragging_ = true;
    // dragFrom_ moves with every mouse move, so Pan always gets the step since the last event.
    dragFrom_ = event->position();
    setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void PreviewView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPointF to = event->position();
    Pan(to.x() - dragFrom_.x(), to.y() - dragFrom_.y());
    dragFrom_ = to;
    event->accept();
}

void PreviewView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        setCursor(Qt::OpenHandCursor);
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void PreviewView::wheelEvent(QWheelEvent* event) {
    // A usual wheel notch is 120, giving a factor of 1.25 (closer) or 1/1.25 = 0.8 for -120.
    const int steps = event->angleDelta().y();
    if (steps == 0) {
        event->ignore();
        return;
    }
    Zoom(std::pow(kWheelStep, steps / 120.0), event->position());
    event->accept();
}

void PreviewView::Pan(double dx, double dy) {
    if ((dx == 0 && dy == 0) || width() <= 0)
        return;
    const Rect visible = CurrentViewport().Visible();
    // Dragging right moves the view left, and since pixel rows run down while plane y runs up, y
    // is shifted the other way.
    const double unitsPerPixel = (visible.x1 - visible.x0) / width();
    SetView(Rect{visible.x0 - dx * unitsPerPixel, visible.y0 + dy * unitsPerPixel,
                 visible.x1 - dx * unitsPerPixel, visible.y1 + dy * unitsPerPixel});
}

void PreviewView::Zoom(double factor, QPointF at) {
    if (!(factor > 0) || width() <= 0 || height() <= 0)
        return;
    const Rect visible = CurrentViewport().Visible();
    const double unitsPerPixel = (visible.x1 - visible.x0) / width();
    // The plane point under the mouse stays under the mouse.
    const double px = visible.x0 + at.x() * unitsPerPixel;
    // Measured down from y1, because pixel rows count from the top.
    const double py = visible.y1 - at.y() * unitsPerPixel;
    // Each edge's distance from the point shrinks by the factor: x from 0 to 100, px = 25 and
    // factor 2 give 12.5 to 62.5, with px still a quarter across.
    const Rect zoomed{px - (px - visible.x0) / factor, py - (py - visible.y0) / factor,
                      px + (visible.x1 - px) / factor, py + (visible.y1 - py) / factor};
    // Not so close that the numbers lose the view, nor so far out that
    // nothing is left.
    const double size = zoomed.x1 - zoomed.x0;
    // The smallest width is relative to the point's size (at least 1), so a zoom that would leave
    // the width below a billionth of it, or above 1e12, is ignored and the view stays.
    const double reach = std::max({std::fabs(px), std::fabs(py), 1.0});
    if (size < reach * 1e-9 || size > 1e12)
        return;
    SetView(zoomed);
}

}  // namespace quiltmark
