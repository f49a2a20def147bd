/*
 * Holds the pattern to draw as a shared, immutable PreviewScene and renders it on a one-thread
 * pool. Each Redraw bumps generation_, and StartPicture hands the scene and the current viewport
 * to the worker. The result comes back through a queued call to PictureDone on the widget's
 * thread, where a stale generation is dropped and a new picture started. Until a fresh picture
 * arrives, paintEvent stretches the last one to where its piece of the plane lies in the new view.
 * Drags pan and the wheel zooms, both through SetView, which clears fitted_.
 */
#include "app/preview/preview_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>
#include <algorithm>
#include <memory>
#include <cmath>

namespace quiltmark {
namespace {

// One wheel step zooms by this factor.
constexpr double kWheelStep = 1.25;

// A view is usable only with all four edges finite and a positive width and height; NaN fails both
// checks.
bool Usable(const Rect& r) {
    return std::isfinite(r.x0) && std::isfinite(r.y0) && std::isfinite(r.x1) && std::isfinite(r.y1) &&
           r.x1 > r.x0 && r.y1 > r.y0;
}

}  // namespace

PreviewView::PreviewView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PreviewView"));
    setMinimumSize(120, 120);
    setCursor(Qt::OpenHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // One worker thread, so at most one picture is made at a time.
    pool_.setMaxThreadCount(1);
}

PreviewView::~PreviewView() {
    // A picture being made reports to this view: it finishes first.
    pool_.waitForDone();
}

void PreviewView::ShowPattern(std::vector<LineFamily> families, std::optional<FigureOverlay> overlay,
                              const Rect& home, bool fit) {
    auto scene = std::make_shared<PreviewScene>();
    scene->families = std::move(families);
    scene->overlay = std::move(overlay);
    // The scene is replaced rather than edited, because a running worker holds its own shared
    // pointer to the old one.
    scene_ = std::move(scene);
    patternMessage_.clear();
    home_ = Usable(home) ? home : Rect{0, 0, 1, 1};
    // Once the user has panned or zoomed, fitted_ is false and a new pattern keeps the current
    // view unless fit is set.
    if (fit || fitted_) {
        view_ = home_;
        fitted_ = true;
    }
    Redraw();
}

void PreviewView::ShowMessage(const QString& message) {
    scene_.reset();
    // An empty message becomes a blank so patternMessage_ stays non-empty, which WantsPicture
    // reads as no picture.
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

bool PreviewView::WantsPicture() const {
    return scene_ && patternMessage_.isEmpty() && width() > 0 && height() > 0;
}

void PreviewView::Redraw() {
    // Bumped on every request, even one that shows a message, so a picture already under way is
    // known to be stale when it returns.
    ++generation_;
    if (!WantsPicture()) {
        // A message needs no worker; a picture on its way is not shown.
        picture_ = PreviewPicture{};
        message_ = patternMessage_.isEmpty() ? QStringLiteral(" ") : patternMessage_;
        update();
        emit redrawn();
        return;
    }
    StartPicture();
    update();  // the last picture, moved to the new view, until the new one is there
}

void PreviewView::StartPicture() {
    if (rendering_)
        return;  // the newest is asked for when this one is done
    rendering_ = true;
    const unsigned generation = generation_;
    // The worker gets copies of the scene pointer and viewport, never the widget's members; only
    // the finished picture comes back, queued to this thread.
    pool_.start([this, scene = scene_, viewport = CurrentViewport(), generation] {
        auto picture = std::make_shared<PreviewPicture>(PaintPreview(*scene, viewport));
        QMetaObject::invokeMethod(
            this, [this, picture, generation] { PictureDone(*picture, generation); }, Qt::QueuedConnection);
    });
}

void PreviewView::PictureDone(PreviewPicture& picture, unsigned generation) {
    rendering_ = false;
    if (generation != generation_) {
        // Out of date: the pattern, the view or the size changed meanwhile.
        if (WantsPicture())
            StartPicture();
        return;
    }
    picture_ = std::move(picture);
    message_ = picture_.message;
    update();
    emit redrawn();
}

PreviewPicture PreviewView::PictureOfView() const {
    // With no render under way the last finished picture matches the current request; otherwise
    // the current view is painted here, on the calling thread, before returning.
    if (!rendering_ || !WantsPicture())
        return picture_;
    return PaintPreview(*scene_, CurrentViewport());
}

void PreviewView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.image.isNull() && message_.isEmpty()) {
        const Viewport& made = picture_.viewport;
        const Viewport now = CurrentViewport();
        const Rect a = made.Visible(), b = now.Visible();
        // The finished picture is drawn as it is only when the pixel size and the visible plane
        // rectangle match exactly; any difference takes the stretched path.
        if (made.width() == now.width() && made.height() == now.height() && a.x0 == b.x0 && a.y0 == b.y0 &&
            a.x1 == b.x1 && a.y1 == b.y1) {
            painter.drawImage(0, 0, picture_.image);
            return;
        }
        // A newer view is on its way: the last picture where its part of
        // the plane is now, so that a drag or the wheel answers at once.
        const Rect shown = made.Visible();
        // Plane y grows upward and pixel y downward, so the top-left corner comes from (x0, y1)
        // and the bottom-right from (x1, y0).
        const PixelPoint topLeft = now.ToPixel(shown.x0, shown.y1);
        const PixelPoint bottomRight = now.ToPixel(shown.x1, shown.y0);
        painter.fillRect(rect(), Qt::white);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRectF(QPointF(topLeft.x, topLeft.y), QPointF(bottomRight.x, bottomRight.y)),
                          picture_.image);
        return;
    }
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(QColor(170, 0, 0));
    painter.drawText(rect().adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap, message_);
}

void PreviewView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Redraw();
}

void PreviewView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    dragging_ = true;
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
    // angleDelta is in eighths of a degree and one usual notch is 120, so a notch up zooms by 1.25
    // and a notch down by 0.8. A purely horizontal scroll has y 0 and is passed on.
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
    // The scale comes from the width alone; the visible rectangle is widened to the widget's
    // proportions, so the same scale holds vertically.
    const double unitsPerPixel = (visible.x1 - visible.x0) / width();
    // A drag to the right moves the view left so the hatch follows the mouse; a downward drag
    // raises the view because plane y grows upward.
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
    // For example, with x visible from 0 to 10, a width of 100 pixels and the mouse at pixel 25,
    // px is 2.5. Zooming by 2 gives x from 1.25 to 6.25, and 2.5 stays a quarter of the way
    // across.
    const double py = visible.y1 - at.y() * unitsPerPixel;
    const Rect zoomed{px - (px - visible.x0) / factor, py - (py - visible.y0) / factor,
                      px + (visible.x1 - px) / factor, py + (visible.y1 - py) / factor};
    // Not so close that the numbers lose the view, nor so far out that
    // nothing is left.
    const double size = zoomed.x1 - zoomed.x0;
    const double reach = std::max({std::fabs(px), std::fabs(py), 1.0});
    // The lower limit is relative to the largest coordinate at the mouse, at least 1, so doubles
    // still resolve the view. A refused zoom leaves the view unchanged.
    if (size < reach * 1e-9 || size > 1e12)
        return;
    SetView(zoomed);
}

}  // namespace quiltmark
