#include "core/figure/family_merge.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>

#include "core/numbers.h"
#include "core/pat/family_line.h"
#include "core/pat/lattice_repeat.h"

namespace quiltmark {
namespace {

// A part drawn on one line, from `start` for `length` along it; starts lie
// in [0, repeat) of the tile lattice's repeat along the line.
struct Part {
    SearchReal start = 0;
    SearchReal length = 0;
};

// What one line draws within one repeat of the tile lattice along it.
struct LinePattern {
    bool full = false;        // the whole line
    std::vector<Part> parts;  // ascending starts, disjoint, not touching
};

// One line of a direction: its place across the lines (reduced into one
// spacing of the tile lattice's lines), what it draws, and its segments.
struct Line {
    SearchReal across = 0;
    LinePattern pattern;
    std::vector<std::size_t> segments;  // ascending
    std::size_t lineClass = 0;
};

// A translation a along the lines and d across them.
struct Move {
    SearchReal along = 0;
    SearchReal across = 0;
};

// The segments of one lattice direction and the geometry of its lines.
class Direction {
public:
    Direction(LatticeDirection direction, bool falling, double w, double h)
        : direction_(direction) {
        const SegmentFamily own = LatticeFamily(direction, 0, 0, 0, w, h);
        angle_ = falling ? -own.angle : own.angle;
        repeat_ = RepeatDistance(direction.runCount, direction.riseCount, w, h);
        spacing_ = static_cast<SearchReal>(w) * h / repeat_;
        // The tile lattice's vector to the next line: `shift` along, the
        // spacing across; mirrored for a falling direction, where the
        // family's offset is negative.
        step_ = falling ? -own.shift : own.shift;
        const SearchReal dx = static_cast<SearchReal>(direction.runCount) * w;
        const SearchReal dy = static_cast<SearchReal>(direction.riseCount) * h * (falling ? -1 : 1);
        ux_ = dx / repeat_;
        uy_ = dy / repeat_;
        tolerance_ = TileRepeatTolerance(w, h);
        allowed_ = tolerance_.absolute;
    }

    void Add(std::size_t index, const LatticeSegment& s) {
        // A falling vertical family runs downwards: its part starts below.
        const bool downwards = direction_.runCount == 0 && s.falling;
        const SearchReal along = s.x * ux_ + s.y * uy_ - (downwards ? s.length : 0);
        const SearchReal across = -s.x * uy_ + s.y * ux_;
        const SearchReal scale = std::fabs(along) + std::fabs(across);
        allowed_ = std::max(allowed_, tolerance_.perSize * scale);
        raw_.push_back({index, along, across, s.length, s.x, s.y, downwards});
    }

    std::vector<MergedFamily> Families();

private:
    struct Raw {
        std::size_t index;
        SearchReal along, across, length, x, y;
        bool downwards;
    };

    // Whole spacings below `across`, so that across - n spacing lies in
    // [0, spacing), places within the tolerance of a spacing counting as it.
    SearchReal Spacings(SearchReal across) const {
        SearchReal n = std::floor(across / spacing_);
        if (across - n * spacing_ > spacing_ - allowed_)
            n += 1;
        return n;
    }
    SearchReal Reduce(SearchReal along) const { return along - std::floor(along / repeat_) * repeat_; }
    // The signed distance from b to a along a line, within half a repeat.
    SearchReal Apart(SearchReal a, SearchReal b) const {
        return std::remainder(a - b, repeat_);
    }

    LinePattern Pattern(std::vector<Part> parts) const;
    bool SamePattern(const LinePattern& a, const LinePattern& b, SearchReal along) const;
    std::vector<SearchReal> Alignments(const LinePattern& from, const LinePattern& to) const;
    // The line a move carries line `from` to, or -1 when there is none with
    // the carried pattern.
    long Image(std::size_t from, Move move) const;
    long FindLine(SearchReal across) const;
    MergedFamily Family(const std::vector<std::size_t>& orbit, std::size_t lines, SearchReal period,
                        SearchReal step) const;

    LatticeDirection direction_;
    SearchReal angle_ = 0, repeat_ = 0, spacing_ = 0, step_ = 0, ux_ = 0, uy_ = 0;
    // The merge takes places this close as one: the tile's tolerance, or
    // the rounding of the largest segment's place where that is more.
    RepeatTolerance<SearchReal> tolerance_;
    SearchReal allowed_ = 0;
    std::vector<Raw> raw_;
    std::vector<Line> lines_;  // ascending across
};

LinePattern Direction::Pattern(std::vector<Part> parts) const {
    LinePattern pattern;
    for (const Part& p : parts)
        if (p.length >= repeat_ - allowed_)
            pattern.full = true;
    if (pattern.full)
        return pattern;
    std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.start < b.start; });
    // Overlapping or touching parts are joined.
    std::vector<Part> joined;
    for (const Part& p : parts) {
        if (!joined.empty() && p.start <= joined.back().start + joined.back().length + allowed_) {
            Part& last = joined.back();
            last.length = std::max(last.length, p.start + p.length - last.start);
        } else {
            joined.push_back(p);
        }
    }
    // Around the end of the repeat the last part may reach the first ones.
    while (joined.size() > 1 &&
           joined.back().start + joined.back().length >= joined.front().start + repeat_ - allowed_) {
        Part& last = joined.back();
        last.length = std::max(last.length, joined.front().start + repeat_ + joined.front().length - last.start);
        joined.erase(joined.begin());
    }
    if (joined.size() == 1 && joined.front().length >= repeat_ - allowed_) {
        pattern.full = true;
        return pattern;
    }
    pattern.parts = std::move(joined);
    return pattern;
}

// True when `b` is `a` moved by `along` along the line.
bool Direction::SamePattern(const LinePattern& a, const LinePattern& b, SearchReal along) const {
    if (a.full || b.full)
        return a.full == b.full;
    const std::size_t n = a.parts.size();
    if (n != b.parts.size() || n == 0)
        return false;
    // The part of b that the first part of a is carried onto.
    const SearchReal first = Reduce(a.parts[0].start + along);
    std::size_t j = static_cast<std::size_t>(
        std::lower_bound(b.parts.begin(), b.parts.end(), first,
                         [](const Part& p, SearchReal v) { return p.start < v; }) -
        b.parts.begin());
    std::size_t match = n;
    for (std::size_t candidate : {j % n, (j + n - 1) % n})
        if (std::fabs(Apart(b.parts[candidate].start, first)) <= allowed_)
            match = candidate;
    if (match == n)
        return false;
    for (std::size_t q = 0; q < n; ++q) {
        const Part& from = a.parts[q];
        const Part& to = b.parts[(match + q) % n];
        if (std::fabs(Apart(to.start, from.start + along)) > allowed_ ||
            std::fabs(to.length - from.length) > allowed_)
            return false;
    }
    return true;
}

// The moves along the line that could carry pattern `from` onto `to`: the
// first part of `from` onto each part of `to` as long as it.
std::vector<SearchReal> Direction::Alignments(const LinePattern& from, const LinePattern& to) const {
    if (from.full || to.full)
        return from.full == to.full ? std::vector<SearchReal>{0} : std::vector<SearchReal>{};
    std::vector<SearchReal> moves;
    for (const Part& p : to.parts)
        if (std::fabs(p.length - from.parts[0].length) <= allowed_)
            moves.push_back(Reduce(p.start - from.parts[0].start));
    return moves;
}

long Direction::FindLine(SearchReal across) const {
    auto it = std::lower_bound(lines_.begin(), lines_.end(), across - allowed_,
                               [](const Line& l, SearchReal v) { return l.across < v; });
    if (it != lines_.end() && std::fabs(it->across - across) <= allowed_)
        return it - lines_.begin();
    return -1;
}

long Direction::Image(std::size_t from, Move move) const {
    const SearchReal across = lines_[from].across + move.across;
    const SearchReal n = Spacings(across);
    const long to = FindLine(across - n * spacing_);
    if (to < 0)
        return -1;
    // Reduced into the spacing, the line's places along it move back by n steps.
    const SearchReal along = move.along - n * step_;
    return SamePattern(lines_[from].pattern, lines_[static_cast<std::size_t>(to)].pattern, along) ? to : -1;
}

MergedFamily Direction::Family(const std::vector<std::size_t>& orbit, std::size_t lineCount,
                               SearchReal period, SearchReal step) const {
    MergedFamily family;
    for (std::size_t l : orbit)
        family.members.insert(family.members.end(), lines_[l].segments.begin(), lines_[l].segments.end());
    std::sort(family.members.begin(), family.members.end());
    family.angle = angle_;
    family.offset = spacing_ / static_cast<SearchReal>(lineCount);
    family.shift = step;

    // The origin: the start of the part that holds the first segment's start.
    const Raw* first = nullptr;
    for (const Raw& r : raw_)
        if (r.index == family.members.front())
            first = &r;
    const Line* line = nullptr;
    for (std::size_t l : orbit)
        if (std::binary_search(lines_[l].segments.begin(), lines_[l].segments.end(), first->index))
            line = &lines_[l];
    const SearchReal n = Spacings(first->across);
    const SearchReal start = Reduce(first->along - n * step_);
    SearchReal back = 0;  // from the part's start to the segment's start
    std::size_t part = 0;
    if (!line->pattern.full) {
        const auto& parts = line->pattern.parts;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const SearchReal into = Reduce(start - parts[p].start + allowed_) - allowed_;
            if (into <= parts[p].length + allowed_) {
                part = p;
                back = into;
                break;
            }
        }
        // The parts within one period, from that part on, and the gaps between them.
        const SearchReal begin = parts[part].start;
        SearchReal end = begin;
        for (std::size_t q = 0; q < parts.size(); ++q) {
            const Part& p = parts[(part + q) % parts.size()];
            const SearchReal from = q == 0 ? begin : begin + Reduce(p.start - begin);
            if (q > 0 && from >= begin + period - allowed_)
                break;
            if (q > 0)
                family.dashes.push_back(-(from - end));
            family.dashes.push_back(p.length);
            end = from + p.length;
        }
        family.dashes.push_back(-(begin + period - end));
    }
    const SearchReal dx = first->downwards ? -ux_ : ux_;
    const SearchReal dy = first->downwards ? -uy_ : uy_;
    // A downward segment starts at its top: its part's start lies one length lower.
    const SearchReal bottomX = first->downwards ? first->x + dx * first->length : first->x;
    const SearchReal bottomY = first->downwards ? first->y + dy * first->length : first->y;
    family.x = bottomX - back * ux_;
    family.y = bottomY - back * uy_;
    // What is 0 up to rounding is written as 0, not as -0.0000000000.
    for (SearchReal* value : {&family.x, &family.y, &family.shift})
        if (std::fabs(*value) <= allowed_)
            *value = 0;
    return family;
}

std::vector<MergedFamily> Direction::Families() {
    // The lines, each segment reduced into one spacing of the tile lattice's lines.
    std::vector<std::tuple<SearchReal, SearchReal, std::size_t>> reduced;  // across, along, raw index
    for (std::size_t r = 0; r < raw_.size(); ++r) {
        const SearchReal n = Spacings(raw_[r].across);
        reduced.emplace_back(raw_[r].across - n * spacing_, Reduce(raw_[r].along - n * step_), r);
    }
    std::sort(reduced.begin(), reduced.end());
    std::vector<std::vector<Part>> parts;
    for (const auto& [across, along, r] : reduced) {
        if (lines_.empty() || across - lines_.back().across > allowed_) {
            lines_.push_back(Line{across, {}, {}, 0});
            parts.emplace_back();
        }
        lines_.back().segments.push_back(raw_[r].index);
        parts.back().push_back({along, raw_[r].length});
    }
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        lines_[l].pattern = Pattern(std::move(parts[l]));
        std::sort(lines_[l].segments.begin(), lines_[l].segments.end());
    }

    // Classes: lines whose patterns are the same up to a move along the line.
    std::vector<std::size_t> representatives;
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        std::size_t c = 0;
        for (; c < representatives.size(); ++c) {
            const LinePattern& rep = lines_[representatives[c]].pattern;
            bool same = false;
            for (SearchReal along : Alignments(rep, lines_[l].pattern))
                if (SamePattern(rep, lines_[l].pattern, along)) {
                    same = true;
                    break;
                }
            if (same)
                break;
        }
        if (c == representatives.size())
            representatives.push_back(l);
        lines_[l].lineClass = c;
    }

    std::vector<MergedFamily> families;
    for (std::size_t c = 0; c < representatives.size(); ++c) {
        std::vector<std::size_t> members;
        for (std::size_t l = 0; l < lines_.size(); ++l)
            if (lines_[l].lineClass == c)
                members.push_back(l);
        // The moves that carry the class onto itself form a lattice: the
        // shortest one along the lines gives the period, the one to the
        // nearest line across (its lines lie in order of their place across,
        // the first line lowest) generates the rest.
        const std::size_t base = members.front();
        auto keepsClass = [&](Move move) {
            for (std::size_t l : members) {
                const long to = Image(l, move);
                if (to < 0 || lines_[static_cast<std::size_t>(to)].lineClass != c)
                    return false;
            }
            return true;
        };
        SearchReal period = repeat_;
        for (SearchReal along : Alignments(lines_[base].pattern, lines_[base].pattern))
            if (along > allowed_ && along < period - allowed_ && keepsClass({along, 0}))
                period = along;
        const SearchReal repeats = std::max<SearchReal>(1, std::nearbyint(repeat_ / period));
        period = repeat_ / repeats;
        std::optional<Move> next;
        for (std::size_t m = 1; m < members.size() && !next; ++m)
            for (SearchReal along : Alignments(lines_[base].pattern, lines_[members[m]].pattern))
                if (keepsClass({along, lines_[members[m]].across - lines_[base].across})) {
                    next = Move{along, lines_[members[m]].across - lines_[base].across};
                    break;
                }
        const std::size_t lineCount =
            next ? static_cast<std::size_t>(std::max<SearchReal>(1, std::nearbyint(spacing_ / next->across))) : 1;

        std::vector<bool> taken(lines_.size(), false);
        for (std::size_t start : members) {
            if (taken[start])
                continue;
            std::vector<std::size_t> orbit{start};
            taken[start] = true;
            for (std::size_t j = 1; j < lineCount; ++j) {
                const long to = Image(start, {next->along * j, next->across * j});
                if (to >= 0 && !taken[static_cast<std::size_t>(to)]) {
                    taken[static_cast<std::size_t>(to)] = true;
                    orbit.push_back(static_cast<std::size_t>(to));
                }
            }
            if (orbit.size() != lineCount) {
                // Rounding lost a line of the orbit: the line alone is one family.
                for (std::size_t l : orbit)
                    taken[l] = false;
                orbit.assign(1, start);
                taken[start] = true;
            }
            std::sort(orbit.begin(), orbit.end());
            // The orbit's lines lie 1 / q of the spacing apart; the move to
            // the next of them, taken q times, is a move of the tile lattice
            // plus whole periods: that fixes its part along exactly.
            const std::size_t q = orbit.size();
            SearchReal step = step_;
            if (q > 1) {
                const SearchReal whole = std::nearbyint((q * next->along - step_) / period);
                step = (step_ + whole * period) / static_cast<SearchReal>(q);
            }
            if (!lines_[start].pattern.full) {
                step = step - std::floor(step / period) * period;
            } else {
                step = 0;
            }
            MergedFamily family = Family(orbit, q, period, step);
            family.merged = !(family.members.size() == 1 && q == 1 && repeats == 1);
            families.push_back(std::move(family));
        }
    }
    return families;
}

bool IsFinite(const LatticeSegment& s) {
    return std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.length) && s.length > 0;
}

}  // namespace

std::vector<MergedFamily> MergeLatticeSegments(const std::vector<LatticeSegment>& segments,
                                               double tileWidth, double tileHeight) {
    std::vector<MergedFamily> families;
    if (!IsConvertibleTile(tileWidth, tileHeight))
        return families;
    // One direction per lattice direction and sense; straight lines up and
    // down, and left and right, are one direction.
    std::map<std::tuple<std::int64_t, std::int64_t, bool>, Direction> directions;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        const LatticeSegment& segment = segments[s];
        const std::int64_t k = segment.direction.runCount, i = segment.direction.riseCount;
        if (k < 0 || i < 0 || (k == 0 && i == 0) || std::gcd(k, i) != 1 || !IsFinite(segment)) {
            MergedFamily alone;
            alone.members = {s};
            families.push_back(alone);
            continue;
        }
        const bool falling = segment.falling && k != 0 && i != 0;
        const LatticeDirection direction{k, i, false};
        auto it = directions.find({k, i, falling});
        if (it == directions.end())
            it = directions.emplace(std::make_tuple(k, i, falling), Direction(direction, falling, tileWidth, tileHeight))
                     .first;
        it->second.Add(s, segment);
    }
    for (auto& [key, direction] : directions)
        for (MergedFamily& family : direction.Families())
            families.push_back(std::move(family));
    std::sort(families.begin(), families.end(),
              [](const MergedFamily& a, const MergedFamily& b) { return a.members.front() < b.members.front(); });
    return families;
}

std::string FormatMergedFamily(const MergedFamily& family) {
    std::vector<SearchReal> values = {family.angle, family.x, family.y, family.shift, family.offset};
    values.insert(values.end(), family.dashes.begin(), family.dashes.end());
    return FigureFamilyLine(values);
}

}  // namespace quiltmark
