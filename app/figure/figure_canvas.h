#pragma once

// The figure canvas (Canvas): paints the figure document as it stands,
// every time, at the tile's scale: the segments in black, the selected one in
// red while a selection is shown, and the drawing tool's rubber band over
// them with inverted pixels. The background picture is its own widget under
// the canvas; while one is shown the canvas leaves its background clear, so
// the picture shows through wherever no segment is drawn. The widget turns
// mouse events into signals; a click on it takes the keyboard focus, so
// that Delete acts on the selected segment.

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace quiltmark {

class DrawTool;
class FigureDocument;

class FigureCanvasWidget : public QWidget {
    Q_OBJECT
public:
    FigureCanvasWidget(const FigureDocument& document, const DrawTool& tool, QWidget* parent = nullptr);

    // Line width on screen: 3 pixels for the thick pen, else 1.
    void SetPenWidth(int pixels);
    int PenWidth() const { return penWidth_; }
    // The selected row drawn red; off until the user selects a row.
    void SetHighlight(bool on);
    bool Highlight() const { return highlight_; }
    // The background picture, fitted to the canvas of the start view; it is
    // painted under the figure and zooms and pans with it. A null pixmap:
    // none.
    void SetPicture(const QPixmap& picture);
    bool PictureBehind() const { return !picture_.isNull(); }

    // Takes the canvas size of the document's tile.
    void FollowTile();
    // The eight neighbouring tiles show the figure in a light colour.
    void SetShowRepeat(bool on);
    bool ShowRepeat() const { return showRepeat_; }

    // The figure as painted, on white, without the band.
    QImage Picture() const;
    bool BandVisible() const;

signals:
    void mouseMoved(int x, int y);
    void clicked(int x, int y);
    // The wheel turned over `at` (steps of 120 upwards: zoom in).
    void wheelTurned(QPoint at, int delta);
    // A pan by the middle button, or the left one with Space held.
    void dragged(int dx, int dy);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void PaintFigure(class QPainter& painter) const;

    const FigureDocument& document_;
    const DrawTool& tool_;
    int penWidth_ = 3;
    bool highlight_ = false;
    QPixmap picture_;
    bool pressed_ = false;
    bool showRepeat_ = true;
    bool spaceDown_ = false;
    bool panning_ = false;
    QPoint panFrom_;
};

}  // namespace quiltmark
