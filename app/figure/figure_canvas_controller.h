#pragma once

// The canvas side of the figure tab. The mouse and the keys go to the
// drawing tool, which turns them into commands on the document; a digit
// typed while a segment is drawn opens the length box. The view zooms about
// the mouse, pans and fits the tile. The read-outs, the cursor, the drawing
// modes, the pen and the drawing panel's size follow.

#include <QObject>
#include <QPoint>

class QKeyEvent;
class QWidget;

namespace quiltmark {

class DrawTool;
class FigureDocument;
class LengthEntryDialog;
class TabContext;
struct FigureTabControls;

class FigureCanvasController : public QObject {
    Q_OBJECT
public:
    // `tab` is the page the canvas is on.
    FigureCanvasController(const FigureTabControls& controls, FigureDocument& document, DrawTool& tool,
                           const TabContext& context, QWidget& tab);

    // The window's length box, once it has made it.
    void UseLengthEntry(LengthEntryDialog* box) { lengthEntry_ = box; }

    // Draw mode with snapping, as the window starts.
    void ResetModes();

    // The document's tile changed: the view starts anew and the panel takes
    // the new canvas's size.
    void FollowTile();
    // A new tile fills a canvas larger than its start view.
    void FitNewTile();
    // The panel and the canvas fill the tab's share of a larger window.
    void LayoutPanel();
    // The whole tile with a margin.
    void FitCanvas();

    // The selected row drawn red, or not.
    void ShowSelected(bool on);
    // Drops a segment being drawn; true when one was.
    bool CancelSegment();

    // Every key pressed or released in the window: Shift locks the band to
    // an axis, Esc drops a segment being drawn on the shown tab (true: the
    // key was used).
    bool ApplyDrawingKey(QKeyEvent* event);
    void FollowShiftRelease(QKeyEvent* event);
    // A digit typed while a segment is drawn opens the length box (true: it did).
    bool StartTypedLength(QKeyEvent* event);

    bool IsCanvas(const QWidget* receiver) const;

private:
    void TrackMouse(int x, int y);
    void PlacePointOrSelect();
    void ZoomCanvas(QPoint at, int wheelDelta);
    void PanCanvas(int dx, int dy);
    void FollowView();
    void ShowReadout();
    void ShowCursor();
    void ChooseSelectMode();
    void ChooseDrawMode();
    void ApplySnap();
    void Redraw();
    void ShowThickLines();
    void RunTypedLength(const QString& digit);
    bool TabShown() const;

    const FigureTabControls& controls_;
    FigureDocument& document_;
    DrawTool& tool_;
    const TabContext& context_;
    QWidget& tab_;
    LengthEntryDialog* lengthEntry_ = nullptr;
};

}  // namespace quiltmark
