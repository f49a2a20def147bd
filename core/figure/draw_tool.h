#pragma once

// Drawing on the figure canvas with the mouse, as a small state machine:
//
//   Idle --click--> FirstPointPlaced --click--> Idle (a segment is drawn)
//   FirstPointPlaced --digit--> TypingLength --length--> Idle (a segment)
//   FirstPointPlaced/TypingLength --Escape or cancelled length--> ...
//   Selecting: clicks select the row under the mouse, never draw.
//
// The tool takes the canvas's events in pixels with their keys, keeps the
// rubber band and the position read-out for the canvas to paint, and hands
// every change of the figure to `push` as a command. Nothing is written into
// the figure before a segment is finished, so a cancelled segment leaves no
// trace. The rules in pixels (axis band, snap square, selection distance)
// are those of drawing_rules.h at the canvas's scale.

#include <functional>
#include <optional>
#include <string>

#include "core/figure/canvas_view.h"
#include "core/figure/drawing_rules.h"
#include "core/figure/figure_commands.h"
#include "core/figure/figure_document.h"
#include "core/render/viewport.h"
#include "core/text/translatable.h"

namespace quiltmark {

class DrawTool {
public:
    enum class State { Idle, FirstPointPlaced, TypingLength, Selecting };

    using Push = std::function<void(FigureCommand)>;
    DrawTool(const FigureDocument& document, Push push);

    State state() const { return state_; }
    // A segment's first point is placed and its end is awaited.
    bool Drawing() const { return state_ == State::FirstPointPlaced || state_ == State::TypingLength; }

    // The document's tile changed: the canvas's view starts anew and a
    // segment being drawn is dropped.
    void FollowTile();
    const CanvasView& Viewport() const { return viewport_; }
    // Zooming and panning the canvas; a segment being drawn keeps its start.
    CanvasView& View() { return viewport_; }
    // The view moved under a segment being drawn: its start pixel follows.
    void FollowView();
    // The segment end a click at the last mouse position would snap to.
    const std::optional<PlanePoint>& SnapTarget() const { return snapTarget_; }
    double Scale() const { return viewport_.scale(); }
    double SnapRadius() const { return 7 * viewport_.scale(); }

    bool SnapOn() const { return snapOn_; }
    void SetSnap(bool on) { snapOn_ = on; }
    // Selection mode on or off; a segment being drawn is cancelled.
    void SetSelectionMode(bool on);
    bool SelectionMode() const { return state_ == State::Selecting; }

    // The mouse is over `pixel`: the band, the snap target and the read-outs follow.
    void TrackMouse(IntPixel pixel);
    // A click at `pixel`: places a segment's first point or its end, or in
    // selection mode returns the row under it (0: none); drawing returns 0.
    int PlacePointOrSelect(IntPixel pixel);
    // A key pressed anywhere in the window: the shift state, and Escape on
    // the figure tab drops a segment being drawn (true: the key was used).
    bool ApplyKey(bool shift, bool escape, bool figureTabActive);
    // A key released: whether shift is still held.
    void SetShiftHeld(bool shift) { shiftDown_ = shift; }
    // Drops a segment being drawn; false when none was.
    bool Cancel();

    // A digit typed while a segment is drawn opens the length box.
    bool BeginTypedLength(char key);
    enum class TypedLength {
        Finished,    // the segment ended at the typed length along the band
        NotANumber,  // "No valid number entered": the segment stays started
        Cancelled,   // the box was closed otherwise, or the length was 0: the segment stays started
    };
    TypedLength EndTypedLength(bool accepted, const std::string& text);

    // For the canvas: the band from the first point to the (locked) cursor.
    bool BandVisible() const { return bandVisible_; }
    IntPixel BandFrom() const { return startPixel_; }
    IntPixel BandTo() const { return cursorPixel_; }
    const std::string& Readout() const { return readout_; }
    // While drawing: "Length 120.000\nAngle 33.690°", the band's length and
    // direction in drawing units and degrees.
    const std::string& LengthReadout() const { return lengthReadout_; }
    // The two lines of LengthReadout: "Length 50.000" and "Angle 30.000°".
    static constexpr const char* kLengthReadoutText = QT_TRANSLATE_NOOP("Core", "Length %1");
    static constexpr const char* kAngleReadoutText = QT_TRANSLATE_NOOP("Core", "Angle %1°");
    IntPixel CursorPixel() const { return cursorPixel_; }
    IntPixel MousePixel() const { return mousePixel_; }
    PlanePoint StartPoint() const { return startPoint_; }

    static constexpr const char* kNoValidNumber = QT_TRANSLATE_NOOP("Core", "No valid number entered");

private:
    PlanePoint SnappedPoint(PlanePoint click, bool& snapped) const;
    void Finish(PlanePoint end);

    const FigureDocument& document_;
    Push push_;
    CanvasView viewport_;
    std::optional<PlanePoint> snapTarget_;
    State state_ = State::Idle;
    bool snapOn_ = true;
    bool shiftDown_ = false;
    IntPixel startPixel_, cursorPixel_, mousePixel_;
    PlanePoint startPoint_;
    BandDirection direction_;
    bool bandVisible_ = false;
    std::string readout_;
    std::string lengthReadout_;
};

}  // namespace quiltmark
