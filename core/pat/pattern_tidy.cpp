#include "core/pat/pattern_tidy.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "core/pat/dash_period.h"
#include "core/family_form.h"
#include "core/pat/family_text.h"

namespace quiltmark {
namespace {

using Span = std::pair<double, double>;

// The largest number of repeats of one dash list in a repeat of the folded
// list, and of dashes in a folded list: beyond them a fold only makes a
// pattern harder to read.
constexpr int kMaxRepeats = 64;
constexpr std::size_t kMaxFoldedSpans = 2048;

// A family as a set of points. Its lines run along u = (cos dir, sin dir),
// dir in [0, 180); line k lies `across0 + k spacing` across them (along
// n = (-sin dir, cos dir)) and its dashes start at `along0 + k move` along
// them, repeating every `period`. `spans` are the drawn parts of one
// repeat, from that start, joined and ascending within [0, period].
struct Form {
    bool finite = true;
    bool empty = false;  // draws nothing
    bool solid = false;
    double dir = 0;
    double ux = 1, uy = 0, nx = 0, ny = 1;
    double along0 = 0, across0 = 0;
    double spacing = 0;  // 0: one line
    double move = 0;
    double period = 0;
    std::vector<Span> spans;
};

void UnitVector(double degrees, double& c, double& s) {
    if (degrees == 0) {
        c = 1, s = 0;
    } else if (degrees == 90) {
        c = 0, s = 1;
    } else {
        const double radians = degrees * std::numbers::pi / 180;
        c = std::cos(radians);
        s = std::sin(radians);
    }
}

// Joins overlapping or touching spans; `spans` sorted on return.
std::vector<Span> Joined(std::vector<Span> spans, double tol) {
    std::sort(spans.begin(), spans.end());
    std::vector<Span> joined;
    for (const Span& s : spans) {
        if (!joined.empty() && s.first <= joined.back().second + tol)
            joined.back().second = std::max(joined.back().second, s.second);
        else
            joined.push_back(s);
    }
    return joined;
}

// Puts the span [a, a + length] into [0, period], split at the repeat.
void AddPeriodic(std::vector<Span>& spans, double a, double length, double period, double tol) {
    a -= std::floor(a / period) * period;
    if (a >= period - tol)
        a -= period;
    if (a < 0)
        a = std::max(a, 0.0) ;
    double b = a + length;
    if (b > period + tol) {
        spans.emplace_back(a, period);
        spans.emplace_back(0, b - period);
    } else {
        spans.emplace_back(a, std::min(b, period));
    }
}

bool Covers(const std::vector<Span>& spans, double period, double tol) {
    return spans.size() == 1 && spans[0].first <= tol && spans[0].second >= period - tol;
}

Form MakeForm(const LineFamily& f, double tol) {
    Form form;
    if (!IsFinite(f)) {
        form.finite = false;
        return form;
    }
    double dir = std::fmod(f.angle, 360.0);
    if (dir < 0)
        dir += 360;
    const bool reversed = dir >= 180;
    if (reversed)
        dir -= 180;
    if (dir >= 180)
        dir = 0;
    form.dir = dir;
    UnitVector(dir, form.ux, form.uy);
    form.nx = -form.uy;
    form.ny = form.ux;
    form.along0 = f.x * form.ux + f.y * form.uy;
    form.across0 = f.x * form.nx + f.y * form.ny;
    const double sign = reversed ? -1 : 1;
    double across = sign * f.offset, along = sign * f.shift;
    if (across < 0)
        across = -across, along = -along;
    form.spacing = across;
    form.move = across == 0 ? 0 : along;

    const double period = DashPeriod(f.dashes);
    bool drawn = false;
    for (double d : f.dashes)
        drawn = drawn || d >= 0;
    if (f.dashes.empty() || period == 0) {
        form.solid = true;
        return form;
    }
    if (!drawn) {
        form.empty = true;
        return form;
    }
    form.period = period;
    double start = 0;
    for (double d : f.dashes) {
        if (d >= 0)
            AddPeriodic(form.spans, reversed ? -(start + d) : start, d, period, tol);
        start += std::fabs(d);
    }
    form.spans = Joined(std::move(form.spans), tol);
    if (Covers(form.spans, period, tol)) {
        form.solid = true;
        form.period = 0;
        form.spans.clear();
    }
    return form;
}

bool NearWhole(double value, double tol) { return std::fabs(value - std::round(value)) <= tol; }

bool SameDirection(const Form& a, const Form& b) {
    const double d = std::fabs(a.dir - b.dir);
    return d <= 1e-9 || d >= 180 - 1e-9;
}

// The lines of `inner` are among those of `outer`.
bool LinesWithin(const Form& inner, const Form& outer, double tol) {
    if (!SameDirection(inner, outer))
        return false;
    if (outer.spacing == 0)
        return inner.spacing == 0 && std::fabs(inner.across0 - outer.across0) <= tol;
    const double relTol = tol / outer.spacing;
    return NearWhole(inner.spacing / outer.spacing, relTol) &&
           NearWhole((inner.across0 - outer.across0) / outer.spacing, relTol);
}

bool SameLines(const Form& a, const Form& b, double tol) {
    return LinesWithin(a, b, tol) && std::fabs(a.spacing - b.spacing) <= tol;
}

bool SameSpans(const std::vector<Span>& a, const std::vector<Span>& b, double tol) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i].first - b[i].first) > tol || std::fabs(a[i].second - b[i].second) > tol)
            return false;
    return true;
}

// `spans` of one repeat of `period`, moved by `by` and repeated over `total`.
std::vector<Span> Repeated(const std::vector<Span>& spans, double period, double by, double total,
                           double tol) {
    std::vector<Span> out;
    const int count = static_cast<int>(std::llround(total / period));
    for (int r = 0; r < count; ++r)
        for (const Span& s : spans)
            AddPeriodic(out, s.first + by + r * period, s.second - s.first, total, tol);
    return Joined(std::move(out), tol);
}

// The dash list that draws `spans` within one repeat from its start. Each
// dash and gap is the difference of two places rounded to the decimals the
// family is written with, so that the written dashes add up to the written
// period exactly: a period off by a rounding would move the dashes of the
// n-th repeat by n roundings, a millionth of the repeat a million repeats
// out.
std::vector<double> DashList(const std::vector<Span>& spans, double period, double tol) {
    const double scale = std::pow(10.0, kComputedFamilyDecimals);
    auto written = [scale](double place) {
        const double rounded = std::round(place * scale) / scale;
        return std::isfinite(rounded) ? rounded : place;
    };
    std::vector<double> dashes;
    double cursor = 0;
    for (const Span& s : spans) {
        const double first = written(s.first), second = written(s.second);
        if (first > cursor + tol)
            dashes.push_back(-(first - cursor));
        dashes.push_back(std::max(0.0, second - std::max(first, cursor)));
        cursor = std::max(cursor, second);
    }
    const double end = written(period);
    if (end > cursor + tol)
        dashes.push_back(-(end - cursor));
    return dashes;
}

struct Group {
    Form form;
    LineFamily family;   // what the group draws, as it is written
    std::vector<std::size_t> members;
    bool folded = false;
    std::size_t source = 0;  // the member written when not folded
};

// A fold of the dashed family `b` (the points `bf`) into the group's
// dashed family on the same lines: the group's new dashes, or nothing when
// no single dash list draws both.
struct Fold {
    std::vector<Span> spans;   // over `period`, from the group's start
    std::vector<Span> mine;    // the group's own spans over `period`
    std::vector<Span> theirs;  // b's spans over `period`
    double period = 0;
    double move = 0;
};

std::optional<Fold> TryFold(const Form& g, const Form& b, double tol, const TidyOptions& options) {
    // One repeat holding `ng` of the group's and `nb` of b's.
    int ng = 0, nb = 0;
    for (int k = 1; k <= kMaxRepeats && ng == 0; ++k) {
        const double other = std::round(k * b.period / g.period);
        if (other >= 1 && other <= kMaxRepeats && std::fabs(other * g.period - k * b.period) <= tol)
            ng = static_cast<int>(other), nb = k;
    }
    if (ng == 0)
        return std::nullopt;
    if (g.spans.size() * static_cast<std::size_t>(ng) + b.spans.size() * static_cast<std::size_t>(nb) >
        kMaxFoldedSpans)
        return std::nullopt;
    Fold fold;
    fold.period = ng * g.period;
    // Where b's dashes start on the group's line 0, and the move per line
    // that suits both: the group's modulo its period and b's modulo b's.
    double rel = b.along0 - g.along0;
    fold.move = g.move;
    if (g.spacing > 0) {
        const double j = std::round((g.across0 - b.across0) / b.spacing);
        rel += j * b.move;
        bool found = false;
        for (int i = 0; i < nb * ng && !found; ++i) {
            const double move = g.move + i * g.period;
            if (std::fabs(std::remainder(move - b.move, b.period)) <= tol * (1 + i)) {
                fold.move = move;
                found = true;
            }
        }
        if (!found)
            return std::nullopt;
    }
    fold.mine = Repeated(g.spans, g.period, 0, fold.period, tol);
    fold.theirs = Repeated(b.spans, b.period, rel, fold.period, tol);
    std::vector<Span> all = fold.mine;
    all.insert(all.end(), fold.theirs.begin(), fold.theirs.end());
    fold.spans = Joined(std::move(all), tol);
    if (options.maxDashes > 0 && !SameSpans(fold.spans, fold.mine, tol) &&
        !SameSpans(fold.spans, fold.theirs, tol) &&
        DashList(fold.spans, fold.period, tol).size() > options.maxDashes)
        return std::nullopt;
    return fold;
}

}  // namespace

TidyResult TidyFamilies(const std::vector<LineFamily>& families, const TidyOptions& options) {
    TidyResult result;
    TidySummary& summary = result.summary;
    summary.before = families.size();
    double measure = 0;
    for (const LineFamily& f : families) {
        if (!IsFinite(f))
            continue;
        measure = std::max({measure, std::fabs(f.offset), DashPeriod(f.dashes), std::fabs(f.x), std::fabs(f.y)});
    }
    const double tol = 1e-9 * (measure > 0 ? measure : 1);

    std::vector<Group> groups;
    auto newGroup = [&](std::size_t i, const Form& form) {
        Group g;
        g.form = form;
        g.family = families[i];
        g.members = {i};
        g.source = i;
        groups.push_back(std::move(g));
    };
    for (std::size_t i = 0; i < families.size(); ++i) {
        const Form b = MakeForm(families[i], tol);
        if (!b.finite) {
            newGroup(i, b);
            continue;
        }
        if (b.empty) {
            ++summary.duplicatesDropped;
            continue;
        }
        bool placed = false;
        for (Group& g : groups) {
            const Form& a = g.form;
            if (!a.finite || !SameDirection(a, b))
                continue;
            if (a.solid && LinesWithin(b, a, tol)) {
                g.members.push_back(i);
                if (b.solid && SameLines(a, b, tol))
                    ++summary.duplicatesDropped;
                else
                    ++summary.familiesFolded;
                placed = true;
                break;
            }
            if (a.solid || b.solid || !SameLines(a, b, tol))
                continue;
            std::optional<Fold> fold = TryFold(a, b, tol, options);
            if (!fold)
                continue;
            g.members.push_back(i);
            placed = true;
            const bool addsNothing = SameSpans(fold->spans, fold->mine, tol);
            if (addsNothing && SameSpans(fold->spans, fold->theirs, tol)) {
                ++summary.duplicatesDropped;
                // The same points: the shorter dash list is the one to keep.
                if (families[i].dashes.size() < g.family.dashes.size()) {
                    g.form = b;
                    g.family = families[i];
                    g.source = i;
                    g.folded = false;
                }
                break;
            }
            ++summary.familiesFolded;
            if (addsNothing)
                break;
            if (SameSpans(fold->spans, fold->theirs, tol)) {
                // The new family draws all the group drew: it stands for it.
                g.form = b;
                g.family = families[i];
                g.source = i;
                g.folded = false;
                break;
            }
            LineFamily made;
            made.angle = a.dir;
            made.x = g.family.x;
            made.y = g.family.y;
            // The group's origin is where its start on line 0 lies.
            made.x = a.along0 * a.ux + a.across0 * a.nx;
            made.y = a.along0 * a.uy + a.across0 * a.ny;
            made.offset = a.spacing;
            made.shift = a.spacing > 0 ? fold->move : 0;
            made.dashes = DashList(fold->spans, fold->period, tol);
            made = ReaderFriendlyFamily(made);
            // Keep the origin as written where it is the same point.
            if (std::hypot(made.x - g.family.x, made.y - g.family.y) <= tol) {
                made.x = g.family.x;
                made.y = g.family.y;
            }
            g.family = made;
            g.form = MakeForm(made, tol);
            g.folded = true;
            break;
        }
        if (placed)
            continue;
        if (b.solid) {
            // A continuous family takes in the groups on its lines, and
            // stands where the first of them stood.
            std::vector<std::size_t> members;
            std::size_t first = groups.size();
            for (std::size_t k = 0; k < groups.size(); ++k) {
                Group& g = groups[k];
                if (!g.form.finite || !LinesWithin(g.form, b, tol))
                    continue;
                if (g.form.solid && SameLines(g.form, b, tol))
                    ++summary.duplicatesDropped;
                else
                    ++summary.familiesFolded;
                members.insert(members.end(), g.members.begin(), g.members.end());
                if (first == groups.size())
                    first = k;
                g.members.clear();
            }
            if (first < groups.size()) {
                // Dropping the one that came later counts the pair once.
                Group& g = groups[first];
                members.push_back(i);
                std::sort(members.begin(), members.end());
                g.members = std::move(members);
                g.form = b;
                g.family = families[i];
                g.source = i;
                g.folded = false;
                groups.erase(std::remove_if(groups.begin(), groups.end(),
                                            [](const Group& x) { return x.members.empty(); }),
                             groups.end());
                continue;
            }
        }
        newGroup(i, b);
    }
    // A pattern whose families all draw nothing keeps its first.
    if (groups.empty() && !families.empty()) {
        newGroup(0, MakeForm(families[0], tol));
        --summary.duplicatesDropped;
    }
    for (Group& g : groups) {
        TidiedFamily out;
        std::sort(g.members.begin(), g.members.end());
        out.members = g.members;
        out.folded = g.folded;
        out.source = g.source;
        if (g.folded || !IsFinite(g.family)) {
            out.family = g.family;
        } else {
            FriendlyChanges changes;
            out.family = ReaderFriendlyFamily(g.family, &changes);
            summary.shiftsReduced += changes.shiftReduced ? 1 : 0;
            summary.offsetsTurned += changes.offsetTurned ? 1 : 0;
        }
        result.families.push_back(std::move(out));
    }
    summary.after = result.families.size();
    return result;
}

}  // namespace quiltmark
