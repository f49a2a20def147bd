#pragma once

// The picture of the preview window: a pattern's families drawn in a piece
// of the plane that the user moves by dragging and zooms with the wheel
// about the mouse, and, for a figure, its tile borders and drawn segments
// over the hatch in a second colour. When the pattern cannot be drawn it
// shows the message that says why instead of a picture.
//
// The picture is made on a worker thread: a new pattern, view or size asks
// for one, and the view goes on showing the last finished picture, moved
// and scaled to the view asked for, until it arrives. A picture asked for
// while another is being made waits for it, and only the newest is made.
//
// The view remembers whether it shows the pattern's default view: while it
// does, a changed pattern brings its own default view along; once the user
// has moved or zoomed, the view stays where the user put it until Fit.

#include <QPoint>
#include <QString>
#include <QThreadPool>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "gui/preview_picture.h"

namespace quiltmark {

class PreviewView : public QWidget {
    Q_OBJECT
public:
    explicit PreviewView(QWidget* parent = nullptr);
    ~PreviewView() override;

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
    // The last finished picture, of the widget's size when it was asked for;
    // null while a message is shown.
    const QImage& Image() const { return picture_.image; }
    // The hatch's segments inside the visible part of the plane, of the last
    // finished picture.
    const std::vector<Segment>& HatchSegments() const { return picture_.hatch; }
    // True while a newer picture is being made.
    bool Rendering() const { return rendering_; }
    // The picture of the view as it is now: the last finished one when it is
    // up to date, else made at once.
    PreviewPicture PictureOfView() const;
    // The viewport of the view: the view in the widget's pixels.
    Viewport CurrentViewport() const;
    // The part of the plane asked for (the picture shows it, widened to the
    // widget's proportions).
    const Rect& View() const { return view_; }
    void SetView(const Rect& view);
    bool ShowsDefaultView() const { return fitted_; }

signals:
    // A new picture or message is shown (pattern, view or size changed).
    void redrawn();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Asks for the picture of the current pattern, view and size.
    void Redraw();
    void StartPicture();
    void PictureDone(PreviewPicture& picture, unsigned generation);
    bool WantsPicture() const;
    // Moves the view by a drag of (dx, dy) pixels.
    void Pan(double dx, double dy);
    // Zooms by `factor` (above 1: closer) about the pixel `at`.
    void Zoom(double factor, QPointF at);

    std::shared_ptr<const PreviewScene> scene_;  // null while the pattern has a message
    Rect home_{0, 0, 1, 1};
    Rect view_{0, 0, 1, 1};
    bool fitted_ = true;
    QString patternMessage_ = QStringLiteral(" ");  // the pattern's own message; empty: it draws
    QString message_ = QStringLiteral(" ");         // the message shown, the pattern's or the picture's
    PreviewPicture picture_;                        // the last finished picture
    QThreadPool pool_;
    unsigned generation_ = 0;  // counts the pictures asked for
    bool rendering_ = false;
    bool dragging_ = false;
    QPointF dragFrom_;
};

}  // namespace quiltmark
