/*
 * Writes the figure's hatch while reusing row conversions from the previous call. Conversions are
 * keyed by a row's four texts; each Write builds a fresh map of the rows it meets and then
 * replaces the kept map with it, so only rows of the latest figure stay kept. A change of tile or
 * accuracy drops every kept result, since each conversion depends on both. DashEndDistance
 * separately measures how far a family line's first dash ends from the row's far point.
 */
#include "core/figure/figure_conversion_cache.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/figure/segment_search.h"
#include "core/numbers.h"
#include "core/pat/family_fields.h"

namespace quiltmark {

FigureHatch FigureConversionCache::Write(const FigureModel& figure, int accuracy) {
    rows_.clear();
    // rows_ stays empty and kept_ is left untouched, so a later figure can still reuse it.
    if (FigureRefusal(figure))
        return WriteFigureHatch(figure, accuracy);
    if (figure.tileWidth != tileWidth_ || figure.tileHeight != tileHeight_ || accuracy != accuracy_) {
        kept_.clear();
        tileWidth_ = figure.tileWidth;
        tileHeight_ = figure.tileHeight;
        accuracy_ = accuracy;
    }
    // Duplicate rows in one figure are converted once; conversions_ counts only fresh conversions.
    std::map<FigureRow, FigureRowConversion> used;
    rows_.reserve(figure.rows.size());
    for (const FigureRow& row : figure.rows) {
        auto found = used.find(row);
        if (found == used.end()) {
            auto kept = kept_.find(row);
            if (kept != kept_.end()) {
                // Moved out because kept_ is replaced at the end; a second copy of the row is then
                // found in `used`, never in kept_.
                found = used.emplace(row, std::move(kept->second)).first;
            } else {
                found = used.emplace(row, ConvertFigureRow(row, tileWidth_, tileHeight_, accuracy_)).first;
                ++conversions_;
            }
        }
        rows_.push_back(found->second);
    }
    kept_ = std::move(used);
    return AssembleFigureHatch(figure, rows_, accuracy);
}

namespace {

// The fields of a family line, read as numbers (a final comma leaves an
// empty field that is none); false when one is not.
bool ReadFields(std::string_view line, std::vector<double>& values) {
    values.clear();
    for (const FamilyField& field : ReadFamilyFields(line).pieces) {
        if (!field.IsNumber())
            return false;
        values.push_back(field.number.value);
    }
    return true;
}

}  // namespace

std::optional<double> DashEndDistance(const FigureRow& row, std::string_view familyLine) {
    std::vector<double> fields;
    if (!ReadFields(familyLine, fields) || fields.size() < 6)
        return std::nullopt;
    // The fields read as angle in degrees, origin x and y, two more fields, then the first dash;
    // fewer than six means no dash.
    const double angle = fields[0] * std::numbers::pi / 180.0;
    const double originX = fields[1], originY = fields[2], dash = fields[5];
    const double endX = originX + dash * std::cos(angle);
    const double endY = originY + dash * std::sin(angle);
    const double x1 = ParseNumber(row[0]).value, y1 = ParseNumber(row[1]).value;
    const double x2 = ParseNumber(row[2]).value, y2 = ParseNumber(row[3]).value;
    // The point further from the origin is the drawn end, the second on a tie: origin (0,0), angle
    // 0 and dash 4 with row (0,0)-(3,0) end the dash at (4,0), a distance of 1.
    const bool secondIsFurther =
        std::hypot(x2 - originX, y2 - originY) >= std::hypot(x1 - originX, y1 - originY);
    const double drawnX = secondIsFurther ? x2 : x1;
    const double drawnY = secondIsFurther ? y2 : y1;
    const double distance = std::hypot(endX - drawnX, endY - drawnY);
    // Non-finite fields or cells give no distance.
    if (!std::isfinite(distance))
        return std::nullopt;
    return distance;
}

}  // namespace quiltmark
