/*
 * Replaces the exact-level families that the target's readers cannot keep, using the search-level
 * families. ReaderFit reads each row's family back from its reader-friendly written form. It first
 * replaces every family that Keeps rejects, then, if all families together draw more than
 * kFreeCadMaxSegments over a face of 3 by 3 tiles, replaces the densest rows until the total fits.
 * Replace tries levels 2, 1 and 0 and adds one note per row either way. Rows it could not replace
 * are remembered, and the count pass skips them. An AutoCad target is left as it is.
 */
#include "core/figure/reader_fallback.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <set>

#include "core/family_form.h"
#include "core/figure/exact_search.h"
#include "core/figure/written_family.h"
#include "core/numbers.h"
#include "core/pat_library.h"
#include "core/pattern_check.h"

namespace quiltmark {
namespace {

constexpr const char* kEzdxf = "ezdxf";
constexpr const char* kFreeCad = "FreeCAD";

struct RowEnds {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Every one of the four cells must parse, or there are no ends; Replace then tries no level and
// notes a miss.
std::optional<RowEnds> EndsOf(const FigureRow& row) {
    double values[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const ParsedNumber number = ParseNumber(row[i]);
        if (!number.ok)
            return std::nullopt;
        values[i] = number.value;
    }
    return RowEnds{values[0], values[1], values[2], values[3]};
}

// The family as the file holds it: in its reader-friendly form.
std::optional<LineFamily> WrittenFamily(const FigureRowConversion& row) {
    if (row.outcome != FigureRowConversion::Outcome::Family)
        return std::nullopt;
    return ReadFamilyLine(ReaderFriendlyFamily(row.line));
}

// How far the first dash of the family lies from the drawn segment, its ends
// compared either way round and each difference taken over the tile lattice
// (a copy of the segment in another tile is the same segment).
double EndDistance(const LineFamily& family, const RowEnds& ends, double tileWidth, double tileHeight) {
    const double radians = family.angle * std::numbers::pi / 180;
    const double ux = std::cos(radians), uy = std::sin(radians);
    double along = 0;
    // Only the first dash of positive length is measured. Negative entries (gaps) and zero entries
    // move the start along by their size. For dashes {-2, 3} the dash runs from 2 to 5 along the
    // angle.
    for (double d : family.dashes) {
        if (d > 0) {
            const double sx = family.x + along * ux, sy = family.y + along * uy;
            const double ex = sx + d * ux, ey = sy + d * uy;
            const auto apart = [&](double ax, double ay, double bx, double by) {
                double dx = ax - bx, dy = ay - by;
                // Each difference is folded onto the nearest lattice copy: with a tile width of
                // 10, dx 13 becomes 3 and dx 17 becomes -3.
                dx -= tileWidth * std::round(dx / tileWidth);
                dy -= tileHeight * std::round(dy / tileHeight);
                return std::hypot(dx, dy);
            };
            // Both pairings of the ends are tried. Each pairing counts its worse end, and the
            // better pairing wins.
            return std::min(std::max(apart(sx, sy, ends.x1, ends.y1), apart(ex, ey, ends.x2, ends.y2)),
                            std::max(apart(sx, sy, ends.x2, ends.y2), apart(ex, ey, ends.x1, ends.y1)));
        }
        along += std::fabs(d);
    }
    // A family with no positive dash is infinitely far, so it never passes the tolerance.
    return std::numeric_limits<double>::infinity();
}

class ReaderFit {
public:
    // For a 20 by 10 tile the tolerance is 1e-6 × 20 = 2e-5. The area is a face of 3 by 3 tiles.
    ReaderFit(const FigureModel& figure, PatTarget target, std::vector<std::string>& notes)
        : figure_(figure), target_(target), notes_(notes),
          tolerance_(kReaderFallbackTolerance * std::max(figure.tileWidth, figure.tileHeight)),
          area_(9.0 * figure.tileWidth * figure.tileHeight) {}

    void Run(std::vector<FigureRowConversion>& rows) {
        if (target_ == PatTarget::AutoCad)
            return;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const std::optional<LineFamily> family = WrittenFamily(rows[r]);
            std::string why;
            // Keeps fills `why` and reader_ for the first fault it finds. Rows without a written
            // family are skipped.
            if (family && !Keeps(*family, why))
                Replace(rows, r, why, [this](const LineFamily& f) {
                    std::string unused;
                    return Keeps(f, unused);
                });
        }
        // This runs after the per-family pass, so the counts see the families that were put in.
        FitSegmentCount(rows);
    }

private:
    // The faults of one family for the target's readers, `why` naming the
    // first with its reader.
    bool Keeps(const LineFamily& family, std::string& why) const {
        // ezdxf's rounding is checked only for Any, and FreeCAD's delta-x fault only for FreeCad.
        if (target_ == PatTarget::Any && EzdxfMovesDashes(family)) {
            reader_ = kEzdxf;
            why = "it rounds each line's distance to 4 decimals, which moves this family's dashes";
            return false;
        }
        if (target_ == PatTarget::FreeCad && !FreeCadLayoutMends(FreeCadFaultsOf(family))) {
            reader_ = kFreeCad;
            why = "it applies delta-x with the opposite sign, and the dashes repeat only after more "
                  "than " + std::to_string(kFreeCadMaxSplit) + " lines";
            return false;
        }
        return true;
    }

    // FreeCAD draws at most kFreeCadMaxSegments over a face of 3 by 3 tiles:
    // the rows that draw the most take search-level families, one by one,
    // until the pattern fits.
    void FitSegmentCount(std::vector<FigureRowConversion>& rows) {
        std::vector<double> counts(rows.size(), 0);
        double total = 0;
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (const std::optional<LineFamily> family = WrittenFamily(rows[r]))
                total += counts[r] = FreeCadSegmentsOverFace(*family, area_);
        if (total <= kFreeCadMaxSegments)
            return;
        std::vector<std::size_t> order;
        // Only rows whose conversion carries a lattice segment are candidates.
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (rows[r].lattice)
                order.push_back(r);
        // Densest rows first; equal counts keep row order.
        std::stable_sort(order.begin(), order.end(),
                         [&counts](std::size_t a, std::size_t b) { return counts[a] > counts[b]; });
        const std::string why = "it stops after " +
                                std::to_string(static_cast<long long>(kFreeCadMaxSegments)) +
                                " segments, and this pattern draws about " +
                                std::to_string(static_cast<long long>(total)) + " over 3 by 3 tiles";
        for (std::size_t r : order) {
            if (total <= kFreeCadMaxSegments)
                break;
            // A row the first pass could not replace is not noted a second time.
            if (named_.count(r) != 0)
                continue;  // named already, for the other fault
            const double before = counts[r];
            // The fault is FreeCAD's here, whatever reader Keeps named last.
            reader_ = kFreeCad;
            // The replacement must pass Keeps and draw strictly fewer segments than the row does
            // now.
            const bool replaced = Replace(rows, r, why, [&](const LineFamily& f) {
                std::string unused;
                return Keeps(f, unused) && FreeCadSegmentsOverFace(f, area_) < before;
            });
            if (replaced) {
                // The total moves by the difference: a row counted 5000 and replaced by one of
                // 1500 lowers it by 3500. Its family is present, since `fits` accepted it.
                counts[r] = FreeCadSegmentsOverFace(*WrittenFamily(rows[r]), area_);
                total += counts[r] - before;
            }
        }
    }

    // Puts the best search-level family of row r in its place when one ends
    // on the drawn end within the tolerance and `fits`; notes either way.
    template <typename Fits>
    bool Replace(std::vector<FigureRowConversion>& rows, std::size_t r, const std::string& why, Fits fits) {
        // Copied first, because `fits` calls Keeps, which can overwrite the mutable reader_.
        const std::string reader = reader_;
        std::optional<FigureRowConversion> best;
        int bestAccuracy = 0;
        double bestDistance = std::numeric_limits<double>::infinity();
        const std::optional<RowEnds> ends = EndsOf(figure_.rows[r]);
        // Levels are tried from 2 down to 0. The strict < below keeps the higher level on a tie.
        for (int accuracy : {2, 1, 0}) {
            if (!ends)
                break;
            FigureRowConversion written =
                ConvertFigureRow(figure_.rows[r], figure_.tileWidth, figure_.tileHeight, accuracy);
            const std::optional<LineFamily> family = WrittenFamily(written);
            if (!family || !fits(*family))
                continue;
            // The distance is the worse of the read-back family's lattice miss (infinite when
            // there is none) and its end distance. Both must lie within the tolerance.
            const std::optional<double> miss =
                WrittenLatticeMiss(ReaderFriendlyFamily(written.line), figure_.tileWidth, figure_.tileHeight);
            const double distance =
                std::max(miss.value_or(std::numeric_limits<double>::infinity()),
                         EndDistance(*family, *ends, figure_.tileWidth, figure_.tileHeight));
            if (distance <= tolerance_ && distance < bestDistance) {
                best = std::move(written);
                bestAccuracy = accuracy;
                bestDistance = distance;
            }
        }
        if (!best) {
            // Row numbers in notes count from 1.
            notes_.push_back(ReaderMissLine(r + 1, reader, why));
            named_.insert(r);
            return false;
        }
        rows[r] = std::move(*best);
        notes_.push_back(ReaderFallbackLine(r + 1, reader, why, bestAccuracy));
        return true;
    }

    const FigureModel& figure_;
    PatTarget target_;
    std::vector<std::string>& notes_;
    double tolerance_;
    double area_;
    mutable std::string reader_;
    std::set<std::size_t> named_;  // rows named as kept by none of the three search levels
};

}  // namespace

std::string ReaderFallbackLine(std::size_t rowNumber, const std::string& reader,
                               const std::string& why, int accuracy) {
    return "Line " + std::to_string(rowNumber) + ": " + reader + " cannot keep the exact family (" +
           why + "); written with the family of accuracy " + std::to_string(accuracy) +
           ", which ends on the drawn end";
}

std::string ReaderMissLine(std::size_t rowNumber, const std::string& reader, const std::string& why) {
    return "Line " + std::to_string(rowNumber) + ": " + reader + " cannot keep the exact family (" +
           why + "), and no family of the written levels ends on the drawn end within a millionth "
                 "of the tile";
}

void FitExactRowsToReaders(const FigureModel& figure, std::vector<FigureRowConversion>& rows,
                           PatTarget target, std::vector<std::string>& notes) {
    // A temporary fit; its notes reach the caller through the reference.
    ReaderFit(figure, target, notes).Run(rows);
}

}  // namespace quiltmark
