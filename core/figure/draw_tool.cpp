/*
 * Runs the drawing tool's state machine over a document it only reads. Mouse moves update the
 * band, the read-outs and the snap target. A click places a first point and a second click its
 * end, or a digit opens a typed length instead. A finished segment becomes a DrawSegmentCommand,
 * which is handed to push_ unless it changes nothing. The axis lock compares pixels, so
 * startPixel_ must be recomputed through FollowView whenever the view moves.
 */
#include "core/figure/draw_tool.h"

#include <cmath>
#include <cstdlib>

#include "core/numbers.h"
#include "core/text/message_template.h"

namespace quiltmark {
namespace {

// Strictly inside: a pixel 5 rows off the start still locks, one 6 rows off does not.
constexpr int kAxisBand = 6;  // pixels: the axis lock holds strictly inside this band

bool IsDigitKey(char key) { return key >= '0' && key <= '9'; }

}  // namespace

DrawTool::DrawTool(const FigureDocument& document, Push push)
    : document_(document), push_(std::move(push)) {
    FollowTile();
}

void DrawTool::FollowTile() {
    viewport_ = document_.HasTile() ? CanvasView(document_.TileWidth(), document_.TileHeight()) : CanvasView();
    // Cancel clears the length read-out only while drawing, so both read-outs are cleared here as
    // well.
    Cancel();
    readout_.clear();
    lengthReadout_.clear();
    snapTarget_.reset();
}

void DrawTool::FollowView() {
    // The start stays in plane coordinates; only its pixel is recomputed for the new scale and
    // offsets, and then the last mouse pixel is tracked again.
    if (Drawing())
        startPixel_ = viewport_.WorldToPixel(startPoint_.x, startPoint_.y);
    TrackMouse(mousePixel_);
}

void DrawTool::SetSelectionMode(bool on) {
    Cancel();
    state_ = on ? State::Selecting : State::Idle;
}

bool DrawTool::Cancel() {
    if (!Drawing())
        return false;
    state_ = State::Idle;
    bandVisible_ = false;
    lengthReadout_.clear();
    return true;
}

void DrawTool::TrackMouse(IntPixel pixel) {
    if (!document_.HasTile())
        return;
    mousePixel_ = pixel;
    cursorPixel_ = pixel;
    const PlanePoint at = viewport_.MouseToPlane(pixel.x, pixel.y);
    double dx = at.x - startPoint_.x;
    double dy = at.y - startPoint_.y;

    if (Drawing() && snapOn_) {
        bool horizontal = false, vertical = false;
        // Shift locks to the axis the mouse moved farther along in pixels; equal distances lock
        // vertically. Without shift the horizontal band is tested first, so near the start it
        // wins.
        if (shiftDown_) {
            horizontal = std::abs(pixel.x - startPixel_.x) > std::abs(pixel.y - startPixel_.y);
            vertical = !horizontal;
        } else if (startPixel_.y - kAxisBand < pixel.y && pixel.y < startPixel_.y + kAxisBand) {
            horizontal = true;
        } else if (startPixel_.x - kAxisBand < pixel.x && pixel.x < startPixel_.x + kAxisBand) {
            vertical = true;
        }
        // The lock moves the cursor pixel onto the start's row or column and zeroes that delta, so
        // the read-out, direction and length show the locked band.
        if (horizontal) {
            cursorPixel_.y = startPixel_.y;
            dy = 0;
        } else if (vertical) {
            cursorPixel_.x = startPixel_.x;
            dx = 0;
        }
    }

    // The coordinates shown are those of the locked cursor, not of the raw mouse.
    const PlanePoint cursor = viewport_.MouseToPlane(cursorPixel_.x, cursorPixel_.y);
    readout_ = "X:" + FormatNumber(cursor.x) + ", Y:" + FormatNumber(cursor.y);
    bandVisible_ = Drawing();
    if (Drawing()) {
        direction_ = RubberDirection(dx, dy);
        readout_ += " L:" + FormatNumber(DirectionDegrees(direction_));
        // The length being drawn and the direction of "L:" again, each
        // named, so that "L" is not taken for the length.
        lengthReadout_ = FillTemplate(kLengthReadoutText, {FormatNumber(std::hypot(dx, dy))}) + "\n" +
                         FillTemplate(kAngleReadoutText, {FormatNumber(DirectionDegrees(direction_))});
    } else {
        lengthReadout_.clear();
    }
    bool snapped = false;
    // The snap target is sought from the raw mouse pixel. It is shown only while placing points,
    // not in selection or while typing a length.
    const PlanePoint target = SnappedPoint(viewport_.MouseToPlane(pixel.x, pixel.y), snapped);
    if (snapped && state_ != State::Selecting && state_ != State::TypingLength)
        snapTarget_ = target;
    else
        snapTarget_.reset();
}

PlanePoint DrawTool::SnappedPoint(PlanePoint p, bool& snapped) const {
    // The first segment end in row order within the snap square wins, the
    // start of the segment being drawn included.
    snapped = false;
    if (!snapOn_)
        return p;
    const double radius = SnapRadius();
    for (int row = 1; row <= document_.RowCount(); ++row) {
        const RowReading& reading = document_.Reading(row);
        const auto number = [&](int c) { return reading.kinds[static_cast<std::size_t>(c)] == CellKind::Number; };
        if (number(0) && number(1) &&
            SnapToPoint({reading.values[0], reading.values[1]}, p, true, radius)) {
            snapped = true;
            return p;
        }
        if (number(2) && number(3) &&
            SnapToPoint({reading.values[2], reading.values[3]}, p, true, radius)) {
            snapped = true;
            return p;
        }
    }
    // The start of the segment being drawn is tried last, after every row.
    if (Drawing() && SnapToPoint(startPoint_, p, true, radius))
        snapped = true;
    return p;
}

int DrawTool::PlacePointOrSelect(IntPixel pixel) {
    if (!document_.HasTile())
        return 0;
    // Tracking the click pixel first makes cursorPixel_ hold this click's axis lock.
    if (mousePixel_ != pixel)
        TrackMouse(pixel);
    const PlanePoint click = viewport_.MouseToPlane(pixel.x, pixel.y);
    if (state_ == State::Selecting) {
        // The first row, in order, whose cells all read and whose segment passes within 5 pixels
        // is returned as its 1-based number.
        for (int row = 1; row <= document_.RowCount(); ++row)
            if (!document_.Reading(row).HasUnreadable() && HitTestRow(document_.Row(row), click, Scale()))
                return row;
        return 0;
    }
    if (state_ == State::TypingLength)
        return 0;
    bool snapped = false;
    const PlanePoint p = SnappedPoint(click, snapped);
    if (state_ == State::Idle) {
        state_ = State::FirstPointPlaced;
        startPoint_ = p;
        // The band starts at the snapped point's pixel, not at the click's.
        startPixel_ = viewport_.WorldToPixel(p.x, p.y);
        return 0;
    }
    // The axis rule: a locked band keeps the start's x or y, unless the click
    // snapped to an end (and shift is not held).
    PlanePoint end = p;
    // A snap without shift keeps the snapped end. With shift, or with no snap, a cursor on the
    // start's row or column takes the start's y or x.
    if (snapOn_ && (shiftDown_ || !snapped)) {
        if (cursorPixel_.y == startPixel_.y)
            end.y = startPoint_.y;
        else if (cursorPixel_.x == startPixel_.x)
            end.x = startPoint_.x;
    }
    Finish(end);
    return 0;
}

void DrawTool::Finish(PlanePoint end) {
    // The tool is idle again before the command is built and pushed.
    state_ = State::Idle;
    bandVisible_ = false;
    lengthReadout_.clear();
    FigureCommand command = DrawSegmentCommand(document_, startPoint_, end);
    if (!command.ChangesNothing())
        push_(std::move(command));
}

bool DrawTool::ApplyKey(bool shift, bool escape, bool figureTabActive) {
    shiftDown_ = shift;
    if (escape && figureTabActive && Drawing()) {
        Cancel();
        return true;
    }
    return false;
}

bool DrawTool::BeginTypedLength(char key) {
    // Only a digit from '0' to '9', and only after a first point, opens the length box.
    if (state_ != State::FirstPointPlaced || !IsDigitKey(key))
        return false;
    state_ = State::TypingLength;
    return true;
}

DrawTool::TypedLength DrawTool::EndTypedLength(bool accepted, const std::string& text) {
    if (state_ != State::TypingLength)
        return TypedLength::Cancelled;
    // Every way out of the box returns to FirstPointPlaced first, so a refused or invalid length
    // keeps the start.
    state_ = State::FirstPointPlaced;
    if (!accepted)
        return TypedLength::Cancelled;
    const ParsedNumber length = ParseNumber(text);
    if (!length.ok)
        return TypedLength::NotANumber;
    if (length.value == 0)
        return TypedLength::Cancelled;  // no length, no segment
    // The end lies along direction_, the band direction from the last mouse move.
    Finish(TypedEndPoint(startPoint_, length.value, direction_));
    return TypedLength::Finished;
}

}  // namespace quiltmark
