#pragma once

// The picture of the preview window: a pattern's families drawn in a piece
// of the plane that the user moves by dragging and zooms with the wheel
// about the mouse, and, for a figure, its tile borders and drawn segments
// over the hatch in a second colour. When the pattern cannot be drawn it
// shows the message that says why instead of a picture.
//
// The view remembers whether it shows the pattern's default view: while it
// does, a changed pattern brings its own default view along; once the user
// has moved or zoomed, the view stays where the user put it until Fit.

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/pat_library.h"
#include "core/render/pattern_geometry.h"
#include "core/render/viewport.h"
#include "gui/segment_painter.h"

namespace quiltmark {

// What a figure shows over its hatch, in drawing units.
struct FigureOverlay {
    double tileWidth = 0;
    double tileHeight = 0;
    std::vector<Segment> withFamily;     // drawn segments whose row has a family
    std::vector<Segment> withoutFamily;  // drawn segments whose row has none
};

class PreviewView : public QWidget {
    Q_OBJECT
public:
    explicit PreviewView(QWidget* parent = nullptr);

    // The pens: the hatch, the tile borders, the drawn segments with and
    // without a family.
    static SegmentPen HatchPen();
    static SegmentPen TileBorderPen();
    static SegmentPen DrawnSegmentPen();
    static SegmentPen MissingFamilyPen();

    // The most the preview draws before it asks the user to zoom in: a
    // picture of millions of lines shows nothing and would hold up typing.
    static RenderLimits Limits();

    // Shows the families (and the overlay). `home` is the pattern's default
    // view; the view goes there when `fit` is set or while it shows the
    // default view.
    void ShowPattern(std::vector<LineFamily> families, std::optional<FigureOverlay> overlay,
                     const Rect& home, bool fit);
    // Shows the message instead of a picture.
    void ShowMessage(const QString& message);
    // Back to the default view.
    void Fit();

    // True when a picture is shown (no message).
    bool ShowsPicture() const { return message_.isEmpty(); }
    // The message shown instead of a picture; empty while a picture is shown.
    const QString& Message() const { return message_; }
    // The picture as painted, of the widget's size; null while a message is shown.
    const QImage& Image() const { return image_; }
    // The hatch's segments inside the visible part of the plane.
    const std::vector<Segment>& HatchSegments() const { return hatch_; }
    // The viewport of the picture: the view in the widget's pixels.
    Viewport CurrentViewport() const;
    // The part of the plane asked for (the picture shows it, widened to the
    // widget's proportions).
    const Rect& View() const { return view_; }
    void SetView(const Rect& view);
    bool ShowsDefaultView() const { return fitted_; }

signals:
    // The picture was drawn again (pattern, view or size changed).
    void redrawn();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Redraw();
    // Moves the view by a drag of (dx, dy) pixels.
    void Pan(double dx, double dy);
    // Zooms by `factor` (above 1: closer) about the pixel `at`.
    void Zoom(double factor, QPointF at);
    void OverlaySegments(const Rect& visible);

    std::vector<LineFamily> families_;
    std::optional<FigureOverlay> overlay_;
    Rect home_{0, 0, 1, 1};
    Rect view_{0, 0, 1, 1};
    bool fitted_ = true;
    QString patternMessage_ = QStringLiteral(" ");  // the pattern's own message; empty: it draws
    QString message_ = QStringLiteral(" ");         // the message shown, the pattern's or the view's
    QImage image_;
    std::vector<Segment> hatch_;
    std::vector<Segment> tileBorders_, withFamily_, withoutFamily_;
    bool dragging_ = false;
    QPointF dragFrom_;
};

}  // namespace quiltmark
