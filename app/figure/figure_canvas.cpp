/*
 * Paints the figure document through the drawing tool's view and turns mouse, wheel and key input
 * into signals. On screen, paintEvent lays down white, then the background pixmap moved and scaled
 * with the view, then the figure from PaintFigure, then the snap marker and the inverted rubber
 * band. PaintFigure draws the tile outline once the view has moved, the eight neighbouring repeats
 * in grey, the rows in black and the selected row in red. Picture reuses PaintFigure on a white
 * image of the widget's size. Document and tool are only read, through const references, and each
 * setter ends with update() so the next paint shows the change.
 */
#include "app/figure/figure_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "core/figure/draw_tool.h"
#include "core/figure/figure_document.h"
#include "app/window/key_commands.h"

namespace quiltmark {

FigureCanvasWidget::FigureCanvasWidget(const FigureDocument& document, const DrawTool& tool, QWidget* parent)
    : QWidget(parent), document_(document), tool_(tool) {
    setObjectName(QStringLiteral("HatchImage"));
    // Tracking lets mouseMoved fire with no button held, so the band and the snap marker follow
    // the pointer between clicks.
    setMouseTracking(true);
    // Focus comes only from a click; without it the pan key would never reach keyPressEvent.
    setFocusPolicy(Qt::ClickFocus);
    // This size holds until FollowTile finds a tile; LayoutPanel uses the same 300 by 300 when
    // there is none.
    resize(300, 300);
}

void FigureCanvasWidget::SetPenWidth(int pixels) {
    penWidth_ = pixels;
    update();
}

void FigureCanvasWidget::SetHighlight(bool on) {
    // An unchanged value returns early, so no repaint is scheduled.
    if (highlight_ == on)
        return;
    highlight_ = on;
    update();
}

void FigureCanvasWidget::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void FigureCanvasWidget::FollowTile() {
    const CanvasView& viewport = tool_.Viewport();
    // With no tile the widget keeps its size; the max with 1 keeps a zero-sized canvas from
    // collapsing the widget.
    if (document_.HasTile())
        resize(std::max(viewport.canvasWidth(), 1), std::max(viewport.canvasHeight(), 1));
    update();
}

void FigureCanvasWidget::SetShowRepeat(bool on) {
    showRepeat_ = on;
    update();
}

bool FigureCanvasWidget::BandVisible() const {
    return tool_.BandVisible();
}

void FigureCanvasWidget::PaintFigure(QPainter& painter) const {
    if (!document_.HasTile())
        return;
    const CanvasView& viewport = tool_.Viewport();
    // The lines of one colour go to the painter in one call, in the order
    // they are painted; those wholly outside the canvas are left out, which
    // is most of the repeat once the view is zoomed in.
    const QRect room = rect().adjusted(-penWidth_, -penWidth_, penWidth_, penWidth_);
    std::vector<QLine> lines;
    const auto add = [&](int row, double dx, double dy) {
        const RowReading& reading = document_.Reading(row);
        if (!reading.IsSegment())
            return;
        const IntPixel from = viewport.WorldToPixel(reading.values[0] + dx, reading.values[1] + dy);
        const IntPixel to = viewport.WorldToPixel(reading.values[2] + dx, reading.values[3] + dy);
        // Only the segment's bounding box is tested: it is dropped when it lies wholly left,
        // right, above or below the room, so a segment crossing the canvas with both ends outside
        // is still drawn.
        if (std::max(from.x, to.x) < room.left() || std::min(from.x, to.x) > room.right() ||
            std::max(from.y, to.y) < room.top() || std::min(from.y, to.y) > room.bottom())
            return;
        lines.emplace_back(from.x, from.y, to.x, to.y);
    };
    // One drawLines call per colour; the batch is cleared afterwards so the next colour starts
    // empty, and an empty batch sets no pen.
    const auto paint = [&](const QColor& colour) {
        if (lines.empty())
            return;
        painter.setPen(QPen(colour, penWidth_, Qt::SolidLine, Qt::SquareCap));
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        lines.clear();
    };
    if (!viewport.AtStart()) {
        // Where the tile ends, once the view shows more than the tile.
        const IntPixel low = viewport.WorldToPixel(0, 0);
        const IntPixel high = viewport.WorldToPixel(document_.TileWidth(), document_.TileHeight());
        painter.setPen(QPen(QColor(120, 170, 230), 1, Qt::DashLine));
        // The rectangle takes its top from the far corner (TileWidth, TileHeight) and its bottom
        // from the origin, so the world's y axis runs up the screen.
        painter.drawRect(QRect(QPoint(low.x, high.y), QPoint(high.x, low.y)));
    }
    if (showRepeat_) {
        // The repeat: the eight neighbouring tiles, faint, so that a segment
        // leaving the tile visibly goes on at the other side.
        const double w = document_.TileWidth(), h = document_.TileHeight();
        // Offsets run over i and j from -1 to 1, skipping (0,0): eight shifted copies of every row
        // from 1 to RowCount.
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j)
                if (i != 0 || j != 0)
                    for (int row = 1; row <= document_.RowCount(); ++row)
                        add(row, i * w, j * h);
        paint(QColor(190, 190, 190));
    }
    // Rows are numbered from 1, so 0 matches no row and nothing is singled out while the highlight
    // is off.
    const int selected = highlight_ ? document_.SelectedRow() : 0;
    for (int row = document_.RowCount(); row >= 1; --row)
        if (row != selected)
            add(row, 0, 0);
    paint(QColor(0, 0, 0));
    // The selected row is batched alone and painted last, so its red lies over any black segment
    // crossing it.
    if (selected) {
        add(selected, 0, 0);
        paint(QColor(255, 0, 0));
    }
}

QImage FigureCanvasWidget::Picture() const {
    // Only the figure goes into the image: no background picture, snap marker or band.
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintFigure(painter);
    return image;
}

void FigureCanvasWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!picture_.isNull()) {
        // Centred in the canvas of the start view, which the view has moved
        // and scaled; the figure is painted over it.
        const CanvasView& view = tool_.Viewport();
        const double zoom = view.Zoom();
        // The picture is centred in the start canvas, then mapped through zoom and offset: a 400
        // by 300 canvas with a 400 by 200 picture gives corner (0, 50); at zoom 2 and offset (10,
        // 20) it is drawn at (10, 120), 800 by 400.
        const QPointF corner((view.canvasWidth() - picture_.width()) / 2.0, (view.canvasHeight() - picture_.height()) / 2.0);
        // Smooth scaling is switched on only once the view has left its start.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !view.AtStart());
        painter.drawPixmap(QRectF(view.OffsetX() + zoom * corner.x(), view.OffsetY() + zoom * corner.y(),
                                  zoom * picture_.width(), zoom * picture_.height()),
                           picture_, QRectF(picture_.rect()));
    }
    PaintFigure(painter);
    if (const std::optional<PlanePoint>& target = tool_.SnapTarget()) {
        // Where a click now would snap to.
        const IntPixel at = tool_.Viewport().WorldToPixel(target->x, target->y);
        painter.setPen(QPen(QColor(0, 150, 0), 1));
        painter.setBrush(Qt::NoBrush);
        // A 9 by 9 box running from 4 pixels before the snap pixel to 4 after, so it is centred on
        // it.
        painter.drawRect(QRect(at.x - 4, at.y - 4, 9, 9));
    }
    if (tool_.BandVisible()) {
        // Each pixel under the band becomes the inverse of what lies there.
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        painter.setPen(QPen(Qt::black, penWidth_, Qt::SolidLine, Qt::SquareCap));
        const IntPixel from = tool_.BandFrom(), to = tool_.BandTo();
        painter.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
    }
}

void FigureCanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (panning_) {
        // panFrom_ moves with the mouse so each dragged signal carries only the step since the
        // last move; no mouseMoved is sent while panning.
        const QPoint step = at - panFrom_;
        panFrom_ = at;
        emit dragged(step.x(), step.y());
        return;
    }
    emit mouseMoved(at.x(), at.y());
}

void FigureCanvasWidget::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    // A pan press does not set pressed_, so its release can never become a click.
    if (event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && spaceDown_)) {
        panning_ = true;
        panFrom_ = event->position().toPoint();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    // Any press of another button clears pressed_, so a left press followed by a right press gives
    // no click.
    pressed_ = event->button() == Qt::LeftButton;
}

void FigureCanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    // The release of any button ends a pan.
    if (panning_) {
        panning_ = false;
        unsetCursor();
        return;
    }
    // A click is a press and a release of the left button on the canvas.
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    // pressed_ is cleared first, so a release outside the widget drops the click for good.
    if (!rect().contains(event->position().toPoint()))
        return;
    const QPoint at = event->position().toPoint();
    emit clicked(at.x(), at.y());
}

}  // namespace quiltmark

namespace quiltmark {

void FigureCanvasWidget::wheelEvent(QWheelEvent* event) {
    // Only the vertical wheel delta is passed on; accepting the event keeps it from reaching a
    // parent.
    emit wheelTurned(event->position().toPoint(), event->angleDelta().y());
    event->accept();
}

void FigureCanvasWidget::keyPressEvent(QKeyEvent* event) {
    // Auto-repeated presses and releases are ignored so that holding the pan key keeps spaceDown_
    // set; other keys go to QWidget.
    if (event->key() == held_keys::kPanView && !event->isAutoRepeat()) {
        spaceDown_ = true;
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FigureCanvasWidget::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == held_keys::kPanView && !event->isAutoRepeat()) {
        spaceDown_ = false;
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

}  // namespace quiltmark
