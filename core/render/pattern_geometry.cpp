#include "core/render/pattern_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "core/pat/dash_period.h"

namespace quiltmark {
namespace {

// Line and repeat numbers beyond this can no longer be counted one by one in
// a double.
constexpr double kLargestCount = 4503599627370496.0;  // 2^52

// "about 2500000", "about 1e+20"; no number for a count beyond the doubles.
std::string About(double value) {
    if (!std::isfinite(value))
        return "countless";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, value < 1e15 ? "about %.0f" : "about %.3g", value);
    return buffer;
}

std::string FamilyName(std::size_t index) { return "Line family " + std::to_string(index + 1); }

// Unit vector of an angle in degrees, exact for the multiples of 90.
void Direction(double degrees, double& c, double& s) {
    double a = std::fmod(degrees, 360.0);
    if (a < 0)
        a += 360.0;
    if (a == 0) {
        c = 1, s = 0;
    } else if (a == 90) {
        c = 0, s = 1;
    } else if (a == 180) {
        c = -1, s = 0;
    } else if (a == 270) {
        c = 0, s = -1;
    } else {
        double r = a * (std::numbers::pi / 180.0);
        c = std::cos(r);
        s = std::sin(r);
    }
}

// Limits the parameter t of the line p + t*dir to where lo <= coordinate <= hi.
bool ClipAxis(double p, double dir, double lo, double hi, double& t0, double& t1) {
    if (dir == 0)
        return p >= lo && p <= hi;
    double a = (lo - p) / dir;
    double b = (hi - p) / dir;
    if (a > b)
        std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    return true;
}

class FamilyRenderer {
public:
    FamilyRenderer(const LineFamily& family, std::size_t index, const Rect& window,
                   const RenderLimits& limits, std::vector<Segment>& out)
        : f_(family), index_(index), w_(window), limits_(limits), out_(out) {}

    // Checks the family and finds the lines that cross the window. Empty on
    // success, the message otherwise.
    std::string Prepare() {
        if (!IsFinite(f_))
            return FamilyName(index_) + " has a value that is not a finite number.";
        Direction(f_.angle, ux_, uy_);
        vx_ = -uy_;
        vy_ = ux_;

        // The dash list: where each element starts within one repeat.
        double total = 0;
        std::size_t drawn = 0;
        starts_.reserve(f_.dashes.size());
        ends_.reserve(f_.dashes.size());
        for (double d : f_.dashes) {
            starts_.push_back(total);
            total += std::fabs(d);
            ends_.push_back(total);
            if (d >= 0)
                ++drawn;
        }
        if (!std::isfinite(total))
            return FamilyName(index_) + " has dashes too long to draw.";
        continuous_ = f_.dashes.empty() || total == 0;
        if (!continuous_ && drawn == 0)
            return {};  // gaps only: nothing is drawn, no lines to visit
        period_ = total;
        drawn_ = static_cast<double>(drawn);

        // The window's extent across the lines, measured from the origin.
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        for (double x : {w_.x0, w_.x1}) {
            for (double y : {w_.y0, w_.y1}) {
                double across = (x - f_.x) * vx_ + (y - f_.y) * vy_;
                lo = std::min(lo, across);
                hi = std::max(hi, across);
            }
        }
        if (!std::isfinite(lo) || !std::isfinite(hi))
            return TooFar();

        double kFirst = 0, kLast = 0;
        if (f_.offset == 0) {
            if (lo > 0 || hi < 0)
                return {};
        } else {
            double a = lo / f_.offset, b = hi / f_.offset;
            if (a > b)
                std::swap(a, b);
            kFirst = std::ceil(a);
            kLast = std::floor(b);
            double lines = kLast - kFirst + 1;
            if (std::isnan(lines))
                lines = HUGE_VAL;  // both ends beyond the doubles: an offset next to nothing
            if (lines <= 0)
                return {};
            if (lines > static_cast<double>(limits_.maxLinesPerFamily))
                return FamilyName(index_) + " is too dense to draw: " + About(lines) +
                       " lines cross the window (at most " +
                       std::to_string(limits_.maxLinesPerFamily) + ").";
            if (std::fabs(kFirst) > kLargestCount || std::fabs(kLast) > kLargestCount)
                return TooFar();
        }
        kFirst_ = kFirst;
        kLast_ = kLast;
        visible_ = true;
        return DensityProblem();
    }

    // Walks the lines once without drawing, to know the cost before any of
    // it is spent: adds to `totals` a lower and an upper bound of the
    // segments, and the steps the walk takes. Stops with the message as soon
    // as a limit is passed for certain; empty otherwise.
    struct Totals {
        double atLeast = 0;  // segments that will certainly be drawn
        double atMost = 0;   // segments that may be drawn
        double steps = 0;
    };
    std::string Measure(Totals& totals) {
        if (!visible_)
            return {};
        const double count = static_cast<double>(f_.dashes.size());
        for (double k = kFirst_; k <= kLast_; k += 1) {
            LineSpan span;
            switch (FindSpan(k, span)) {
                case SpanKind::TooFar:
                    return TooFar();
                case SpanKind::Outside:
                    totals.steps += kStepsPerLine;
                    break;
                case SpanKind::Inside:
                    if (continuous_) {
                        totals.steps += kStepsPerLine;
                        totals.atLeast += span.t1 > span.t0 ? 1 : 0;
                        totals.atMost += 1;
                    } else {
                        // Every repeat but the first and the last lies
                        // wholly inside; the walk looks one repeat further.
                        double repeats = span.last - span.first + 1;
                        totals.steps += kStepsPerLine + (repeats + 1) * count;
                        totals.atLeast += std::max(0.0, repeats - 2) * drawn_;
                        totals.atMost += (repeats + 1) * drawn_;
                    }
                    break;
            }
            if (totals.atLeast > static_cast<double>(limits_.maxSegments))
                return TooManySegments();
            if (totals.steps > static_cast<double>(limits_.maxSteps))
                return TooManySteps();
        }
        return {};
    }

    // Draws the prepared lines. Empty on success, the message otherwise.
    std::string Draw() {
        if (!visible_)
            return {};
        for (double k = kFirst_; k <= kLast_; k += 1) {
            std::string problem = DrawLine(k);
            if (!problem.empty())
                return problem;
        }
        return {};
    }

private:
    std::string TooFar() const {
        return FamilyName(index_) + " lies too far from the window to draw it exactly.";
    }

    std::string TooManySegments() const {
        return "Too many segments to draw: more than " + std::to_string(limits_.maxSegments) +
               " in this window (the limit is passed at line family " +
               std::to_string(index_ + 1) + ").";
    }

    std::string TooManySteps() const {
        return "Too much to draw: more than " + std::to_string(limits_.maxSteps) +
               " steps along the lines and dashes of this window (the limit is passed at line "
               "family " +
               std::to_string(index_ + 1) + ").";
    }

    // Lines or dash repeats closer together than a pixel only draw noise.
    std::string DensityProblem() const {
        const double pixel = limits_.pixelSize;
        if (!(pixel > 0))
            return {};
        auto tooFine = [&](const char* what, double distance, const char* after) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.2g", distance / pixel);
            return FamilyName(index_) + " is denser than the pixels of the image: its " + what +
                   " " + buffer + " pixels" + after +
                   ". Choose a smaller window or a larger image, or draw it as SVG.";
        };
        if (f_.offset != 0 && std::fabs(f_.offset) < pixel)
            return tooFine("lines lie", std::fabs(f_.offset), " apart");
        if (!continuous_ && period_ < pixel)
            return tooFine("dash list repeats every", period_, "");
        return {};
    }

    enum class SpanKind { Outside, Inside, TooFar };

    // Where line k crosses the window: from parameter t0 to t1 along it, and
    // for dashes the repeats `first` to `last` of the dash list that hold t0
    // and t1. The line's start point goes to px_, py_.
    struct LineSpan {
        double t0 = 0, t1 = 0, start = 0, first = 0, last = 0;
    };
    SpanKind FindSpan(double k, LineSpan& span) {
        double across = k * f_.offset;
        px_ = f_.x + across * vx_;
        py_ = f_.y + across * vy_;
        double t0 = -HUGE_VAL, t1 = HUGE_VAL;
        if (!ClipAxis(px_, ux_, w_.x0, w_.x1, t0, t1) || !ClipAxis(py_, uy_, w_.y0, w_.y1, t0, t1))
            return SpanKind::Outside;
        if (!std::isfinite(t0) || !std::isfinite(t1))
            return SpanKind::TooFar;
        if (t1 < t0)
            return SpanKind::Outside;
        span.t0 = t0;
        span.t1 = t1;
        if (continuous_)
            return SpanKind::Inside;
        // The dash list starts at t = k*shift and repeats every period_.
        span.start = k * f_.shift;
        span.first = std::floor((t0 - span.start) / period_);
        span.last = std::floor((t1 - span.start) / period_);
        if (!std::isfinite(span.start) || !std::isfinite(span.first) || !std::isfinite(span.last) ||
            std::fabs(span.first) > kLargestCount || std::fabs(span.last) > kLargestCount)
            return SpanKind::TooFar;
        return SpanKind::Inside;
    }

    // The part of one line from parameter a to b, kept inside the window
    // against rounding.
    struct LinePart {
        double px, py, ux, uy, x0, y0, x1, y1;
        Segment operator()(double a, double b) const {
            return Segment{std::clamp(px + a * ux, x0, x1), std::clamp(py + a * uy, y0, y1),
                           std::clamp(px + b * ux, x0, x1), std::clamp(py + b * uy, y0, y1)};
        }
    };

    void Emit(double a, double b) {
        out_.push_back(LinePart{px_, py_, ux_, uy_, w_.x0, w_.y0, w_.x1, w_.y1}(a, b));
    }

    std::string DrawLine(double k) {
        LineSpan span;
        switch (FindSpan(k, span)) {
            case SpanKind::Outside:
                return {};
            case SpanKind::TooFar:
                return TooFar();
            case SpanKind::Inside:
                break;
        }
        const double t0 = span.t0, t1 = span.t1;
        if (continuous_) {
            if (t1 > t0) {
                if (out_.size() >= limits_.maxSegments)
                    return TooManySegments();
                Emit(t0, t1);
            }
            return {};
        }

        const double start = span.start;
        double first = span.first;
        const double last = span.last;
        double repeats = last - first + 1;
        // Every repeat but the first and the last lies wholly inside.
        double atLeast = std::max(0.0, repeats - 2) * drawn_;
        if (static_cast<double>(out_.size()) + atLeast > static_cast<double>(limits_.maxSegments))
            return TooManySegments();

        // The element that holds t0 within the first repeat.
        double base = start + first * period_;
        std::size_t count = f_.dashes.size();
        std::size_t i = static_cast<std::size_t>(
            std::lower_bound(ends_.begin(), ends_.end(), t0 - base) - ends_.begin());
        if (i == count) {
            i = 0;
            first += 1;
        }
        // Everything the walk needs in locals, so that appending a segment
        // does not make the compiler fetch it again.
        const double* dashes = f_.dashes.data();
        const double* starts = starts_.data();
        const double period = period_;
        const LinePart part{px_, py_, ux_, uy_, w_.x0, w_.y0, w_.x1, w_.y1};
        std::vector<Segment>& out = out_;
        for (double n = first; n <= last + 1; n += 1, i = 0) {
            base = start + n * period;
            for (; i < count; ++i) {
                double s = base + starts[i];
                if (s > t1)
                    return CheckCount();
                double d = dashes[i];
                if (d > 0) {
                    double a = std::max(s, t0), b = std::min(s + d, t1);
                    if (b > a)
                        out.push_back(part(a, b));
                } else if (d == 0 && s >= t0) {
                    out.push_back(part(s, s));
                }
            }
        }
        return CheckCount();
    }

    std::string CheckCount() const {
        return out_.size() > limits_.maxSegments ? TooManySegments() : std::string();
    }

    const LineFamily& f_;
    std::size_t index_;
    const Rect& w_;
    const RenderLimits& limits_;
    std::vector<Segment>& out_;

    double ux_ = 1, uy_ = 0, vx_ = 0, vy_ = 1;
    double px_ = 0, py_ = 0;
    std::vector<double> starts_, ends_;
    bool visible_ = false;
    double kFirst_ = 0, kLast_ = -1;
    bool continuous_ = true;
    double period_ = 0;
    double drawn_ = 0;
};

}  // namespace

void FamilyDirection(double degrees, double& c, double& s) { Direction(degrees, c, s); }

RenderResult RenderFamilies(const std::vector<LineFamily>& families, const Rect& window,
                            const RenderLimits& limits) {
    RenderResult result;
    if (!std::isfinite(window.x0) || !std::isfinite(window.y0) || !std::isfinite(window.x1) ||
        !std::isfinite(window.y1)) {
        result.error = "The window has a corner that is not a finite number.";
        return result;
    }
    if (!(window.x0 < window.x1) || !(window.y0 < window.y1)) {
        result.error =
            "The window is empty: its right edge must lie right of its left edge and its top "
            "above its bottom.";
        return result;
    }
    if (!std::isfinite(window.x1 - window.x0) || !std::isfinite(window.y1 - window.y0)) {
        result.error = "The window is too large: its width or height is not a finite number.";
        return result;
    }
    std::vector<FamilyRenderer> renderers;
    renderers.reserve(families.size());
    for (std::size_t i = 0; i < families.size(); ++i) {
        renderers.emplace_back(families[i], i, window, limits, result.segments);
        std::string problem = renderers.back().Prepare();
        if (!problem.empty()) {
            result.error = std::move(problem);
            return result;
        }
    }
    // The cost is known before any segment is made: refused here, nothing
    // has been allocated for the segments yet.
    FamilyRenderer::Totals totals;
    for (FamilyRenderer& renderer : renderers) {
        std::string problem = renderer.Measure(totals);
        if (!problem.empty()) {
            result.error = std::move(problem);
            return result;
        }
    }
    result.segments.reserve(static_cast<std::size_t>(
        std::min(totals.atMost, static_cast<double>(limits.maxSegments))));
    for (FamilyRenderer& renderer : renderers) {
        std::string problem = renderer.Draw();
        if (!problem.empty()) {
            result.error = std::move(problem);
            result.segments.clear();
            result.segments.shrink_to_fit();
            return result;
        }
    }
    return result;
}

double FinestSpacing(const std::vector<LineFamily>& families) {
    double finest = 0;
    const auto take = [&finest](double spacing) {
        if (spacing > 0 && std::isfinite(spacing) && (finest == 0 || spacing < finest))
            finest = spacing;
    };
    for (const LineFamily& f : families) {
        if (!IsFinite(f))
            continue;
        if (!DashListDraws(f.dashes))
            continue;  // gaps only: draws nothing
        take(std::fabs(f.offset));
        take(DashPeriod(f.dashes));
    }
    return finest;
}

Rect WindowOfVisibleLines(const std::vector<LineFamily>& families, const Rect& window,
                          double pixelSize, double* zoom) {
    // A little over a pixel, so that rounding never leaves it just under.
    constexpr double kMargin = 1.001;
    const double finest = FinestSpacing(families);
    double factor = 1;
    if (finest > 0 && pixelSize > finest)
        factor = pixelSize * kMargin / finest;
    if (zoom != nullptr)
        *zoom = factor;
    if (factor == 1)
        return window;
    return Rect{window.x0, window.y0, window.x0 + (window.x1 - window.x0) / factor,
                window.y0 + (window.y1 - window.y0) / factor};
}

Rect DefaultWindow(const std::vector<LineFamily>& families) {
    double repeat = 0;
    for (const LineFamily& f : families) {
        for (double size : {std::fabs(f.offset), DashPeriod(f.dashes)})
            if (std::isfinite(size))
                repeat = std::max(repeat, size);
    }
    double side = 3 * repeat;
    if (!(side > 0) || !std::isfinite(side))
        side = 1;
    return Rect{0, 0, side, side};
}

}  // namespace quiltmark
