#include "core/render/default_view.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "core/pat/dash_period.h"
#include "core/pat/lattice_repeat.h"

namespace quiltmark {
namespace {

// The common repeat is the lattice of the translations that carry every
// family onto itself (MissOfTranslation); it is found by walking the vectors
// of one family's own lattice, shortest first, which holds every common
// repeat.

// Exact searches allow for the rounding of numbers written with three or ten
// decimals; the near search lets a family come back within 1/500 of the
// translation (under a pixel when 3 repeats fill 800 pixels), but never
// within more than 1/20 of its own offset or dash repeat.
constexpr double kExactTolerance = 1e-9;
constexpr double kNearTolerance = 2e-3;
constexpr double kNearShare = 0.05;

// Candidates tried before giving up, each against every family: a few
// milliseconds. Repeats of the program's own patterns are among the first
// few; free lines whose periods meet only after a thousand lines are not.
constexpr std::size_t kMaxCandidates = 5000;

constexpr double kRepeatsShown = 3;
constexpr double kMaxAspect = 4;

struct Vec {
    double x = 0, y = 0;
};

double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
double Length(Vec a) { return std::hypot(a.x, a.y); }
Vec Add(Vec a, Vec b, double k = 1) { return {a.x + k * b.x, a.y + k * b.y}; }
Vec Scale(Vec a, double k) { return {a.x * k, a.y * k}; }

// Unit vector of an angle in degrees, exact for the multiples of 90, as the
// renderer turns its lines.
Vec Direction(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a < 0)
        a += 360.0;
    if (a == 0)
        return {1, 0};
    if (a == 90)
        return {0, 1};
    if (a == 180)
        return {-1, 0};
    if (a == 270)
        return {0, -1};
    const double r = a * (std::numbers::pi / 180.0);
    return {std::cos(r), std::sin(r)};
}

struct Family {
    Vec u, v;             // along and across the lines
    double offset = 0;
    double shift = 0;
    double period = 0;    // 0: continuous lines
};

// The families that draw something, as the search needs them; false when
// one of them has no repeat across its lines.
bool Prepare(const std::vector<LineFamily>& families, std::vector<Family>& out) {
    for (const LineFamily& f : families) {
        if (!IsFinite(f))
            continue;
        const double total = DashPeriod(f.dashes);
        if (!DashListDraws(f.dashes) || !std::isfinite(total))
            continue;
        if (f.offset == 0)
            return false;
        Family family;
        family.u = Direction(f.angle);
        family.v = {-family.u.y, family.u.x};
        family.offset = f.offset;
        family.shift = f.shift;
        family.period = total;  // a dash list of length 0 draws a continuous line
        out.push_back(family);
    }
    return !out.empty();
}

// Whether w carries the family onto itself within `tolerance` (a distance).
bool Carries(const Family& f, Vec w, double tolerance) {
    const RepeatFrame<double> frame{f.u.x, f.u.y, f.offset, f.shift, f.period};
    const TranslationMiss<double> miss = MissOfTranslation(frame, Dot(w, f.u), Dot(w, f.v));
    const RepeatTolerance<double> allowed{tolerance, 0};
    return allowed.Allows(miss.across, 0) && allowed.Allows(miss.along, 0);
}

// A basis of a lattice that holds every common repeat: the lattice of the
// dashed family with the largest cell, or, for continuous lines only, the
// crossings of two families that are not parallel. Among cells of one size
// (all families of a figure have the tile's) a family along an axis gives
// the repeat without the rounding of a cosine.
std::optional<std::pair<Vec, Vec>> SearchLattice(const std::vector<Family>& families) {
    double largest = 0;
    for (const Family& f : families)
        largest = std::max(largest, std::fabs(f.period * f.offset));
    const Family* best = nullptr;
    for (const Family& f : families) {
        if (!(f.period > 0) || std::fabs(f.period * f.offset) < largest * (1 - 1e-6))
            continue;
        const bool alongAxis = f.u.x == 0 || f.u.y == 0;
        if (best == nullptr || (alongAxis && best->u.x != 0 && best->u.y != 0))
            best = &f;
    }
    if (best != nullptr)
        return std::make_pair(Scale(best->u, best->period),
                              Add(Scale(best->u, best->shift), Scale(best->v, best->offset)));

    const Family* first = nullptr;
    for (const Family& f : families)
        if (first == nullptr || std::fabs(f.offset) > std::fabs(first->offset))
            first = &f;
    const Family* second = nullptr;
    for (const Family& f : families)
        if (std::fabs(Cross(f.u, first->u)) > 1e-9 &&
            (second == nullptr || std::fabs(f.offset) > std::fabs(second->offset)))
            second = &f;
    if (second == nullptr)
        return std::nullopt;
    // w . v1 = i * offset1 and w . v2 = j * offset2: solve for (i, j) = (1, 0)
    // and (0, 1).
    const Vec v1 = first->v, v2 = second->v;
    const double det = Cross(v1, v2);
    auto solve = [&](double p, double q) {
        return Vec{(p * v2.y - q * v1.y) / det, (q * v1.x - p * v2.x) / det};
    };
    return std::make_pair(solve(first->offset, 0), solve(0, second->offset));
}

// Lagrange's reduction: the two shortest vectors of the lattice.
void Reduce(Vec& a, Vec& b) {
    for (int step = 0; step < 200; ++step) {
        if (Dot(a, a) > Dot(b, b))
            std::swap(a, b);
        const double m = NearestWhole(Dot(a, b) / Dot(a, a));
        if (m == 0 || !std::isfinite(m))
            return;
        b = Add(b, a, -m);
    }
}

struct Candidate {
    double length2;
    Vec w;
};

class RepeatSearch {
public:
    RepeatSearch(std::vector<Family> families, double relative, bool near)
        : families_(std::move(families)), relative_(relative), near_(near) {
        for (const Family& f : families_)
            scale_ = std::max({scale_, std::fabs(f.offset), f.period});
    }

    std::optional<PatternRepeat> Run(Vec g1, Vec g2) {
        Reduce(g1, g2);
        const double area = std::fabs(Cross(g1, g2));
        if (!(area > 0) || !std::isfinite(area))
            return std::nullopt;
        std::optional<Vec> a, b;
        std::size_t tried = 0;
        double inner = 0;
        for (double radius = Length(g2); tried < kMaxCandidates; radius *= 2) {
            // Coefficients of the vectors within the radius.
            const double iMax = std::ceil(radius * Length(g2) / area);
            const double jMax = std::ceil(radius * Length(g1) / area);
            if ((2 * iMax + 1) * (jMax + 1) > 4.0 * kMaxCandidates)
                return std::nullopt;
            std::vector<Candidate> shell;
            for (double j = 0; j <= jMax; ++j)
                for (double i = -iMax; i <= iMax; ++i) {
                    if (j == 0 && i <= 0)
                        continue;  // -w repeats as w does
                    const Vec w = Add(Scale(g1, i), g2, j);
                    const double length2 = Dot(w, w);
                    if (length2 > inner * inner && length2 <= radius * radius)
                        shell.push_back({length2, w});
                }
            std::sort(shell.begin(), shell.end(),
                      [](const Candidate& p, const Candidate& q) { return p.length2 < q.length2; });
            for (const Candidate& c : shell) {
                if (++tried > kMaxCandidates)
                    return std::nullopt;
                if (a && std::fabs(Cross(*a, c.w)) <= 1e-6 * Length(*a) * Length(c.w))
                    continue;  // parallel to the first: no new direction
                if (!CarriesAll(c.w))
                    continue;
                if (!a) {
                    a = c.w;
                } else {
                    b = c.w;
                    return Finish(*a, *b);
                }
            }
            inner = radius;
        }
        return std::nullopt;
    }

private:
    bool CarriesAll(Vec w) {
        const double length = Length(w);
        for (std::size_t i = 0; i < families_.size(); ++i) {
            const Family& f = families_[i];
            double tolerance = relative_ * (length + scale_);
            if (near_)
                tolerance = std::min(relative_ * length,
                                     kNearShare * (f.period > 0 ? std::min(std::fabs(f.offset), f.period)
                                                                : std::fabs(f.offset)));
            if (!Carries(f, w, tolerance)) {
                // The family that refused is the likeliest to refuse the
                // next candidate too.
                std::swap(families_[i], families_[0]);
                return false;
            }
        }
        return true;
    }

    PatternRepeat Finish(Vec a, Vec b) const {
        Reduce(a, b);
        // Rightwards, or straight up when the x part is only rounding.
        auto rightwards = [](Vec w) {
            const double x = std::fabs(w.x) <= 1e-9 * Length(w) ? 0 : w.x;
            return x > 0 || (x == 0 && w.y > 0) ? w : Scale(w, -1);
        };
        a = rightwards(a);
        const double cosine = Dot(a, b) / (Length(a) * Length(b));
        if (std::fabs(cosine) <= 1e-9)
            b = rightwards(b);
        else if (cosine < 0)
            b = Scale(b, -1);
        return PatternRepeat{a.x, a.y, b.x, b.y, !near_};
    }

    std::vector<Family> families_;
    double relative_;
    bool near_;
    double scale_ = 0;
};

// Widens a view so that one side is at most kMaxAspect times the other;
// false when the view has no finite area.
bool Widen(Rect& view) {
    const double width = view.x1 - view.x0, height = view.y1 - view.y0;
    if (width > kMaxAspect * height)
        view.y1 = view.y0 + width / kMaxAspect;
    else if (height > kMaxAspect * width)
        view.x1 = view.x0 + height / kMaxAspect;
    return view.x1 > view.x0 && view.y1 > view.y0 && std::isfinite(view.x1 - view.x0) &&
           std::isfinite(view.y1 - view.y0);
}

}  // namespace

bool TranslationCarriesFamily(const LineFamily& family, double wx, double wy, double tolerance) {
    std::vector<Family> prepared;
    if (!Prepare({family}, prepared))
        return false;  // lines that do not repeat across
    if (prepared.empty())
        return true;  // draws nothing
    return Carries(prepared.front(), Vec{wx, wy}, tolerance);
}

std::optional<PatternRepeat> FindPatternRepeat(const std::vector<LineFamily>& lineFamilies) {
    std::vector<Family> families;
    if (!Prepare(lineFamilies, families))
        return std::nullopt;
    const auto lattice = SearchLattice(families);
    if (!lattice)
        return std::nullopt;
    if (auto exact = RepeatSearch(families, kExactTolerance, false).Run(lattice->first, lattice->second))
        return exact;
    return RepeatSearch(families, kNearTolerance, true).Run(lattice->first, lattice->second);
}

Rect DefaultView(const std::vector<LineFamily>& families) {
    const std::optional<PatternRepeat> repeat = FindPatternRepeat(families);
    if (!repeat)
        return DefaultWindow(families);
    const Vec a = Scale(Vec{repeat->ax, repeat->ay}, kRepeatsShown);
    const Vec b = Scale(Vec{repeat->bx, repeat->by}, kRepeatsShown);
    Rect view;
    for (Vec corner : {Vec{0, 0}, a, b, Add(a, b)}) {
        view.x0 = std::min(view.x0, corner.x);
        view.y0 = std::min(view.y0, corner.y);
        view.x1 = std::max(view.x1, corner.x);
        view.y1 = std::max(view.y1, corner.y);
    }
    if (!Widen(view))
        return DefaultWindow(families);
    return view;
}

Rect DefaultTileView(double tileWidth, double tileHeight) {
    Rect view{0, 0, kRepeatsShown * tileWidth, kRepeatsShown * tileHeight};
    if (!(tileWidth > 0) || !(tileHeight > 0) || !Widen(view))
        return Rect{0, 0, 1, 1};
    return view;
}

}  // namespace quiltmark
