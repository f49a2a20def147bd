/*
 * Turns a DXF file into a Drawing of lines and arcs. ReadDxfDrawing runs CheckDxfGroups first,
 * then feeds dxflib only the bytes up to the end marker. DrawingCollector receives dxflib's
 * callbacks and files each entity under the model or under the block being defined, building a
 * POLYLINE from its vertices until the next entity ends it. AddUnreadEntities then adds, from the
 * raw pairs, the kinds dxflib gives no callback for. Expander finally walks the model and places
 * each block's content through its inserts, with a shared budget on parts and a limit on nesting.
 */
#include "core/dxf/dxf_reader.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <new>
#include <numbers>
#include <istream>
#include <streambuf>

#include "core/dxf/dxf_groups.h"

namespace quiltmark {
namespace {

constexpr double kPi = std::numbers::pi;

// Changes ASCII letters only; all other bytes stay as they are.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool Finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

struct Insert {
    std::string block;  // upper case: block names do not depend on case
    Placement ocs;      // the insert's plane (a mirror for a downward extrusion)
    double x = 0, y = 0, scaleX = 1, scaleY = 1, degrees = 0;
    // Copies of a rectangular array of the block; always at least 1 each.
    int columns = 1, rows = 1;
    double columnSpacing = 0, rowSpacing = 0;
};

// The entities of one block, or of the drawing itself.
struct Content {
    // The block's base point, subtracted before scaling; it stays 0, 0 for the model and for a
    // block whose base point is not finite.
    double baseX = 0, baseY = 0;
    std::vector<DrawingLine> lines;
    std::vector<DrawingArc> arcs;
    std::vector<Insert> inserts;
    std::vector<SkippedEntity> skipped;
    // Counted only; these entities are never drawn.
    std::size_t ellipses = 0, splines = 0, notFlat = 0;
};

// The box of a few points; none when a point is not finite.
SkippedEntity Skipped(const std::string& kind, std::initializer_list<std::array<double, 2>> points) {
    SkippedEntity entity;
    entity.kind = kind;
    // The box grows point by point. A single non-finite point drops the box but keeps the kind.
    for (const auto& [x, y] : points) {
        if (!Finite({x, y}))
            return SkippedEntity{kind, false};
        entity.x0 = entity.hasBox ? std::min(entity.x0, x) : x;
        entity.y0 = entity.hasBox ? std::min(entity.y0, y) : y;
        entity.x1 = entity.hasBox ? std::max(entity.x1, x) : x;
        entity.y1 = entity.hasBox ? std::max(entity.y1, y) : y;
        entity.hasBox = true;
    }
    return entity;
}

// The box placed: the box around its four corners placed.
SkippedEntity Placed(const SkippedEntity& entity, const Placement& place) {
    if (!entity.hasBox)
        return entity;
    // Every corner is placed and a new box is taken around them, since after a turn or mirror the
    // old x0, y0 need not stay the lower corner.
    double x[4], y[4];
    place.Apply(entity.x0, entity.y0, x[0], y[0]);
    place.Apply(entity.x1, entity.y0, x[1], y[1]);
    place.Apply(entity.x0, entity.y1, x[2], y[2]);
    place.Apply(entity.x1, entity.y1, x[3], y[3]);
    return Skipped(entity.kind, {{x[0], y[0]}, {x[1], y[1]}, {x[2], y[2]}, {x[3], y[3]}});
}

class DrawingCollector : public DL_CreationAdapter {
public:
    // Entities outside any block; current_ points here except between addBlock and endBlock.
    Content model;
    // Keyed by upper-case name; each entry is filled from the name's first definition only.
    std::map<std::string, Content> blocks;
    // Rectangles on layer TILE outside blocks, in file order; they are never drawn as lines.
    std::vector<DrawingRectangle> tileRectangles;
    std::optional<int> insunits;

    // Ends a polyline still open when the file ends; it must run after dxflib returns and before
    // the content is used.
    void Finish() { EndPolyline(); }

    void setVariableInt(const std::string& key, int value, int code) override {
        (void)code;
        // Only $INSUNITS is kept; if it comes more than once, the last value wins.
        if (key == "$INSUNITS")
            insunits = value;
    }

    void addBlock(const DL_BlockData& data) override {
        EndPolyline();
        const std::string name = Upper(data.name);
        // A second definition of a name replaces nothing: the first counts.
        auto [it, added] = blocks.try_emplace(name);
        // A repeated definition reads into discarded_, so its entities reach neither the drawing
        // nor the first definition.
        current_ = added ? &it->second : &discarded_;
        // A non-finite base point leaves the block's base at 0, 0.
        if (added && Finite({data.bpx, data.bpy})) {
            current_->baseX = data.bpx;
            current_->baseY = data.bpy;
        }
        // Emptied on every block, so nothing from one discarded definition carries into the next.
        discarded_ = Content{};
        inBlock_ = true;
    }
    void endBlock() override {
        EndPolyline();
        // Entities after the block belong to the model again.
        current_ = &model;
        inBlock_ = false;
    }

    void addLine(const DL_LineData& data) override {
        EndPolyline();
        // A line with any non-finite end is dropped without being counted.
        if (!Finite({data.x1, data.y1, data.x2, data.y2}))
            return;
        current_->lines.push_back({data.x1, data.y1, data.x2, data.y2});
    }

    void addArc(const DL_ArcData& data) override {
        EndPolyline();
        std::optional<Placement> plane = Plane();
        // An arc outside the drawing plane is counted in notFlat, not drawn.
        if (!plane) {
            ++current_->notFlat;
            return;
        }
        // !(radius > 0) also refuses a NaN radius; a zero or negative radius drops the arc.
        if (!Finite({data.cx, data.cy, data.radius, data.angle1, data.angle2}) || !(data.radius > 0))
            return;
        // dxflib gives degrees, and the sweep runs counter-clockwise from angle1 to angle2,
        // wrapped into (0, 360]. E.g. 350 to 10: fmod gives -340, plus 360 is 20 degrees. Equal
        // angles give a full circle.
        double sweep = std::fmod(data.angle2 - data.angle1, 360.0);
        if (sweep <= 0)
            sweep += 360.0;
        // Start and sweep are stored in radians.
        current_->arcs.push_back(
            {*plane, data.cx, data.cy, data.radius, data.angle1 * kPi / 180, sweep * kPi / 180});
    }

    void addCircle(const DL_CircleData& data) override {
        EndPolyline();
        std::optional<Placement> plane = Plane();
        if (!plane) {
            ++current_->notFlat;
            return;
        }
        if (!Finite({data.cx, data.cy, data.radius}) || !(data.radius > 0))
            return;
        // A circle is kept as an arc from 0 that sweeps a full turn.
        current_->arcs.push_back({*plane, data.cx, data.cy, data.radius, 0, 2 * kPi});
    }

    void addEllipse(const DL_EllipseData&) override {
        EndPolyline();
        // Ellipses and splines are counted, not drawn.
        ++current_->ellipses;
    }
    void addSpline(const DL_SplineData&) override {
        EndPolyline();
        ++current_->splines;
    }

    void addPolyline(const DL_PolylineData& data) override {
        EndPolyline();
        // The vertices come in later addVertex calls; the outline is built in EndPolyline once the
        // next entity, endSequence or Finish ends it.
        polyline_ = Polyline{};
        polyline_.open = true;
        // Flag bit 1 marks a closed polyline.
        polyline_.closed = (data.flags & 1) != 0;
        // Polygon and polyface meshes are surfaces, no outlines.
        polyline_.surface = (data.flags & (16 | 64)) != 0;
        // Taken in the polyline's own callback and upper-cased, so the TILE match does not depend
        // on case.
        polyline_.layer = Upper(getAttributes().getLayer());
        std::optional<Placement> plane = Plane();
        // The vertices are placed later by this plane, the POLYLINE's own.
        polyline_.flat = plane.has_value();
        if (plane)
            polyline_.plane = *plane;
    }
    void addVertex(const DL_VertexData& data) override {
        // Vertices that arrive with no open polyline are ignored.
        if (!polyline_.open)
            return;
        if (!Finite({data.x, data.y}))
            return;
        // A non-finite bulge reads as a straight side.
        const double bulge = std::isfinite(data.bulge) ? data.bulge : 0.0;
        polyline_.vertices.push_back({data.x, data.y, bulge});
    }
    void endSequence() override { EndPolyline(); }

    void addInsert(const DL_InsertData& data) override {
        EndPolyline();
        std::optional<Placement> plane = Plane();
        if (!plane) {
            ++current_->notFlat;
            return;
        }
        // Any non-finite number drops the insert. Its block name is looked up only during
        // expansion.
        if (!Finite({data.ipx, data.ipy, data.sx, data.sy, data.angle, data.colSp, data.rowSp}))
            return;
        Insert insert;
        insert.block = Upper(data.name);
        insert.ocs = *plane;
        insert.x = data.ipx;
        insert.y = data.ipy;
        insert.scaleX = data.sx;
        insert.scaleY = data.sy;
        insert.degrees = data.angle;
        // Counts below 1 read as a single copy.
        insert.columns = std::max(1, data.cols);
        insert.rows = std::max(1, data.rows);
        insert.columnSpacing = data.colSp;
        insert.rowSpacing = data.rowSp;
        current_->inserts.push_back(std::move(insert));
    }

    // Every other entity ends a polyline that is still open, and is kept
    // for the notes with the points it gives.
    void addPoint(const DL_PointData& d) override { Skip(Skipped("POINT", {{d.x, d.y}})); }
    void addText(const DL_TextData& d) override { Skip(Skipped("TEXT", {{d.ipx, d.ipy}})); }
    void addMText(const DL_MTextData& d) override { Skip(Skipped("MTEXT", {{d.ipx, d.ipy}})); }
    void addArcAlignedText(const DL_ArcAlignedTextData& d) override {
        Skip(Skipped("ARCALIGNEDTEXT", {{d.cx, d.cy}}));
    }
    void addAttribute(const DL_AttributeData& d) override { Skip(Skipped("ATTRIB", {{d.ipx, d.ipy}})); }
    // Hatches, xlines, rays and leaders are noted without a box.
    void addHatch(const DL_HatchData&) override { Skip(SkippedEntity{"HATCH", false}); }
    void addSolid(const DL_SolidData& d) override { Skip(Corners("SOLID", d)); }
    void addTrace(const DL_TraceData& d) override { Skip(Corners("TRACE", d)); }
    void add3dFace(const DL_3dFaceData& d) override { Skip(Corners("3DFACE", d)); }
    void addXLine(const DL_XLineData&) override { Skip(SkippedEntity{"XLINE", false}); }
    void addRay(const DL_RayData&) override { Skip(SkippedEntity{"RAY", false}); }
    void addLeader(const DL_LeaderData&) override { Skip(SkippedEntity{"LEADER", false}); }
    void addLeaderVertex(const DL_LeaderVertexData& d) override {
        // The leader's box grows with each of its vertices.
        if (current_->skipped.empty() || current_->skipped.back().kind != "LEADER")
            return;
        // The leader to grow is the last skipped entity; vertices that follow anything else are
        // ignored.
        SkippedEntity& leader = current_->skipped.back();
        if (!Finite({d.x, d.y}))
            return;
        // The old box's two corners plus the new point give the box around both.
        leader = leader.hasBox ? Skipped("LEADER", {{leader.x0, leader.y0}, {leader.x1, leader.y1}, {d.x, d.y}})
                               : Skipped("LEADER", {{d.x, d.y}});
    }
    void addImage(const DL_ImageData& d) override { Skip(Skipped("IMAGE", {{d.ipx, d.ipy}})); }
    // Each dimension kind is noted by the box of its two points dpx, dpy and mpx, mpy.
    void addDimAlign(const DL_DimensionData& d, const DL_DimAlignedData&) override { Dimension(d); }
    void addDimLinear(const DL_DimensionData& d, const DL_DimLinearData&) override { Dimension(d); }
    void addDimRadial(const DL_DimensionData& d, const DL_DimRadialData&) override { Dimension(d); }
    void addDimDiametric(const DL_DimensionData& d, const DL_DimDiametricData&) override { Dimension(d); }
    void addDimAngular(const DL_DimensionData& d, const DL_DimAngular2LData&) override { Dimension(d); }
    void addDimAngular3P(const DL_DimensionData& d, const DL_DimAngular3PData&) override { Dimension(d); }
    void addDimOrdinate(const DL_DimensionData& d, const DL_DimOrdinateData&) override { Dimension(d); }
    // dxflib calls endSection() for every entity of a section, the
    // vertices of a POLYLINE included: it ends no polyline.

private:
    struct Polyline {
        // open marks a POLYLINE that has begun and not yet ended; flat is false when its plane is
        // neither straight up nor straight down.
        bool open = false, closed = false, surface = false, flat = true;
        std::string layer;
        Placement plane;
        std::vector<std::array<double, 3>> vertices;  // x, y, bulge to the next vertex
    };

    // Like every entity callback, ends an open polyline first.
    void Skip(const SkippedEntity& entity) {
        EndPolyline();
        current_->skipped.push_back(entity);
    }
    void Dimension(const DL_DimensionData& d) { Skip(Skipped("DIMENSION", {{d.dpx, d.dpy}, {d.mpx, d.mpy}})); }
    static SkippedEntity Corners(const char* kind, const DL_TraceData& d) {
        return Skipped(kind, {{d.x[0], d.y[0]}, {d.x[1], d.y[1]}, {d.x[2], d.y[2]}, {d.x[3], d.y[3]}});
    }

    // The entity's plane: the drawing plane, or its mirror image for an
    // extrusion straight down (as CAD programs write mirrored arcs); nothing
    // for an entity in any other plane.
    std::optional<Placement> Plane() {
        const DL_Extrusion* entityExtrusion = getExtrusion();
        // With no extrusion from dxflib, the entity lies in the drawing plane.
        if (entityExtrusion == nullptr)
            return Placement{};
        double direction[3] = {0, 0, 1};
        entityExtrusion->getDirection(direction);
        const double length = std::hypot(direction[0], direction[1], direction[2]);
        // A zero, NaN or infinite direction is taken as straight up.
        if (!(length > 0) || !std::isfinite(length))
            return Placement{};
        // The z of the unit direction: within 1e-9 of +1 is the plane itself, within 1e-9 of -1
        // its mirror. E.g. (0, 0, -3) gives z = -1.
        const double z = direction[2] / length;
        if (z > 1 - 1e-9)
            return Placement{};
        if (z < -1 + 1e-9)
            return Placement{-1, 0, 0, 1, 0, 0};
        return std::nullopt;
    }

    void AddSide(const Placement& plane, const std::array<double, 3>& from,
                 const std::array<double, 3>& to) {
        const double bulge = from[2];
        // A zero bulge is a straight side; so is a bulge above 1e6, whose arc would sweep nearly a
        // full circle.
        if (bulge == 0 || std::fabs(bulge) > 1e6) {
            double x1, y1, x2, y2;
            plane.Apply(from[0], from[1], x1, y1);
            plane.Apply(to[0], to[1], x2, y2);
            current_->lines.push_back({x1, y1, x2, y2});
            return;
        }
        // A bulge is the tangent of a quarter of the arc's angle, positive
        // counter-clockwise; the centre lies off the chord's middle along its
        // left normal by (1 - b^2) / (4 b) of the chord.
        const double dx = to[0] - from[0], dy = to[1] - from[1];
        // Two equal vertices give no side.
        if (dx == 0 && dy == 0)
            return;
        // E.g. bulge 1 from (0, 0) to (2, 0): k = 0, so the centre is (1, 0), the radius 1, the
        // start angle pi and the sweep pi, counter-clockwise through (1, -1).
        const double k = (1 - bulge * bulge) / (4 * bulge);
        const double cx = (from[0] + to[0]) / 2 - dy * k;
        const double cy = (from[1] + to[1]) / 2 + dx * k;
        const double radius = std::hypot(from[0] - cx, from[1] - cy);
        const double start = std::atan2(from[1] - cy, from[0] - cx);
        // Takes the bulge's sign: a negative bulge sweeps clockwise.
        const double sweep = 4 * std::atan(bulge);
        if (!Finite({cx, cy, radius, start}) || !(radius > 0))
            return;
        // Centre and angles stay in the polyline's own coordinates; the plane goes with the arc.
        current_->arcs.push_back({plane, cx, cy, radius, start, sweep});
    }

    // A closed, four-sided, axis-parallel polyline without bulges: the tile.
    std::optional<DrawingRectangle> AsTileRectangle(const Polyline& p) const {
        // Only a flat polyline on layer TILE in the model can be the tile; one inside a block is
        // drawn like any outline.
        if (p.layer != "TILE" || inBlock_ || !p.flat)
            return std::nullopt;
        std::vector<std::array<double, 3>> corners = p.vertices;
        bool closed = p.closed;
        // Closed by repeating the first corner at the end.
        if (corners.size() == 5 && corners[4][0] == corners[0][0] && corners[4][1] == corners[0][1]) {
            // Five vertices whose last equals the first are the same four corners, written out
            // closed.
            corners.pop_back();
            closed = true;
        }
        // Anything other than four corners, closed either way, is no tile.
        if (!closed || corners.size() != 4)
            return std::nullopt;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto& a = corners[i];
            const auto& b = corners[(i + 1) % 4];
            // A bulge on any side makes that side an arc.
            if (a[2] != 0)
                return std::nullopt;
            // Each side changes exactly one coordinate. E.g. (0, 0), (4, 0), (4, 3), (0, 3)
            // passes; a diamond fails.
            const bool vertical = a[0] == b[0] && a[1] != b[1];
            const bool horizontal = a[1] == b[1] && a[0] != b[0];
            if (!vertical && !horizontal)
                return std::nullopt;
        }
        double x[4], y[4];
        // Corners are placed by the plane first, so a mirrored rectangle still yields its box in
        // drawing coordinates.
        for (std::size_t i = 0; i < 4; ++i)
            p.plane.Apply(corners[i][0], corners[i][1], x[i], y[i]);
        DrawingRectangle r{*std::min_element(x, x + 4), *std::min_element(y, y + 4),
                           *std::max_element(x, x + 4), *std::max_element(y, y + 4)};
        // Refuses a box of zero width or height after placement.
        if (!(r.x1 > r.x0) || !(r.y1 > r.y0))
            return std::nullopt;
        return r;
    }

    void EndPolyline() {
        if (!polyline_.open)
            return;
        // Moved out and reset first, so nothing below can find the polyline still open.
        Polyline p = std::move(polyline_);
        polyline_ = Polyline{};
        if (p.surface) {
            // A polygon or polyface mesh, placed by the box of its vertices
            // (a polyface mesh's face records give (0, 0) among them).
            if (p.flat) {
                // The box is built vertex by vertex in the polyline's own coordinates, then placed
                // as a whole.
                SkippedEntity mesh{"POLYLINE mesh", false};
                for (const auto& vertex : p.vertices)
                    mesh = mesh.hasBox ? Skipped(mesh.kind, {{mesh.x0, mesh.y0}, {mesh.x1, mesh.y1},
                                                             {vertex[0], vertex[1]}})
                                       : Skipped(mesh.kind, {{vertex[0], vertex[1]}});
                current_->skipped.push_back(Placed(mesh, p.plane));
            } else {
                ++current_->notFlat;
            }
            return;
        }
        // A non-flat outline is counted, not drawn.
        if (!p.flat) {
            ++current_->notFlat;
            return;
        }
        // A tile rectangle is kept as the tile only and adds no lines.
        if (std::optional<DrawingRectangle> tile = AsTileRectangle(p)) {
            tileRectangles.push_back(*tile);
            return;
        }
        const std::size_t n = p.vertices.size();
        // Side i runs from vertex i to i + 1, each bulge belonging to the vertex where its side
        // starts.
        for (std::size_t i = 0; i + 1 < n; ++i)
            AddSide(p.plane, p.vertices[i], p.vertices[i + 1]);
        // The closing side; with two corners only when it is an arc (a
        // straight one would draw the first side again).
        if (p.closed && n >= 2 && (n > 2 || p.vertices[n - 1][2] != 0))
            AddSide(p.plane, p.vertices[n - 1], p.vertices[0]);
    }

    // Where callbacks file entities: the model, a block's entry, or discarded_ for a repeated
    // block name.
    Content* current_ = &model;
    Content discarded_;
    // True between addBlock and endBlock; tile rectangles are taken only while it is false.
    bool inBlock_ = false;
    Polyline polyline_;
};

// The entity kinds dxflib hands to a callback. It passes over every other
// kind without a word (MLINE, REGION, 3DSOLID, BODY, WIPEOUT, MESH, ATTDEF,
// MULTILEADER, ...): those are found in the pairs themselves.
bool ReadByDxflib(std::string_view kind) {
    // Kinds listed here already reach DrawingCollector through callbacks, so AddUnreadEntities
    // leaves them out and nothing is noted twice.
    static constexpr std::string_view kinds[] = {
        "3DFACE", "ARC",  "ARCALIGNEDTEXT", "ATTRIB", "CIRCLE", "DIMENSION", "ELLIPSE", "HATCH",
        "IMAGE",  "INSERT", "LEADER",       "LINE",   "LWPOLYLINE", "MTEXT",  "POINT",   "POLYLINE",
        "RAY",    "SEQEND", "SOLID",        "SPLINE", "TEXT",   "TRACE",     "VERTEX",  "XLINE"};
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

// Adds the entities dxflib passed over to the drawing and the blocks they
// belong to, for the notes. A block's attribute definitions (ATTDEF) are
// shown by its inserts' ATTRIBs, which dxflib reads, and what lies on a
// layout's paper (a VIEWPORT, mostly) is no part of the model: they are not
// counted.
void AddUnreadEntities(std::string_view bytes, Content& model, std::map<std::string, Content>& blocks) {
    ListDxfEntities(
        bytes,
        [](std::string_view kind, bool inBlock) {
            // An ATTDEF is noted in the model but not inside a block.
            return !ReadByDxflib(kind) && !(inBlock && kind == "ATTDEF");
        },
        [&](const DxfEntityMark& mark) {
            if (mark.paperSpace)
                return;
            Content* content = &model;
            if (!mark.block.empty()) {
                auto block = blocks.find(mark.block);
                // Entities of a repeated definition, or of a block with no entry, are dropped,
                // just as dxflib's entities of a repeated definition went to discarded_.
                if (!mark.firstDefinition || block == blocks.end())
                    return;
                content = &block->second;
            }
            // Notes for each content stop at kMaxDrawingParts.
            if (content->skipped.size() >= kMaxDrawingParts)
                return;
            // The box stays in the block's coordinates; Expander places it along with the rest of
            // the block.
            content->skipped.push_back({mark.kind, mark.hasBox, mark.x0, mark.y0, mark.x1, mark.y1});
        });
}

// The bytes as a stream for dxflib, without copying them.
class MemoryBuffer : public std::streambuf {
public:
    explicit MemoryBuffer(std::string_view bytes) {
        char* begin = const_cast<char*>(bytes.data());
        // Sets only the get area over the caller's bytes, which must outlive the stream.
        setg(begin, begin, begin + bytes.size());
    }
};

// Puts the entities of `content` into the drawing, placed by `place`, and
// those of its inserts after them.
class Expander {
public:
    Expander(const std::map<std::string, Content>& blocks, Drawing& drawing)
        : blocks_(blocks), drawing_(drawing) {}

    // depth counts the inserts above this content; the model is at 0.
    void Expand(const Content& content, const Placement& place, int depth) {
        // Once the budget is spent, nothing more is added, counts included.
        if (drawing_.tooLarge)
            return;
        // Added once for each placed copy. E.g. a block holding one spline, inserted as a 3 by 2
        // array, adds 6.
        drawing_.ellipses += content.ellipses;
        drawing_.splines += content.splines;
        drawing_.notFlat += content.notFlat;
        for (const SkippedEntity& entity : content.skipped)
            if (drawing_.skipped.size() < kMaxDrawingParts)
                drawing_.skipped.push_back(Placed(entity, place));
        for (const DrawingLine& line : content.lines) {
            // Each line and arc costs one unit of the shared budget; when it runs out, the rest of
            // this content is dropped.
            if (!Spend())
                return;
            DrawingLine placed;
            place.Apply(line.x1, line.y1, placed.x1, placed.y1);
            place.Apply(line.x2, line.y2, placed.x2, placed.y2);
            drawing_.lines.push_back(placed);
        }
        for (const DrawingArc& arc : content.arcs) {
            if (!Spend())
                return;
            DrawingArc placed = arc;
            // Centre, radius and angles stay in the arc's own plane; only its placement is
            // composed with the current one.
            placed.place = place.After(arc.place);
            drawing_.arcs.push_back(placed);
        }
        for (const Insert& insert : content.inserts) {
            auto block = blocks_.find(insert.block);
            if (block == blocks_.end()) {
                // A block name with no definition is counted and its insert skipped.
                ++drawing_.missingBlocks;
                continue;
            }
            // An insert beyond kMaxInsertDepth, or of a block already on the current path (a block
            // inserting itself, directly or through others), is counted and not expanded, so the
            // recursion always ends.
            if (depth >= kMaxInsertDepth ||
                std::find(path_.begin(), path_.end(), insert.block) != path_.end()) {
                ++drawing_.tooDeepInserts;
                continue;
            }
            path_.push_back(insert.block);
            // DXF insert angles are in degrees; cos and sin are taken once for all copies.
            const double radians = insert.degrees * kPi / 180;
            const double cosine = std::cos(radians), sine = std::sin(radians);
            for (int row = 0; row < insert.rows && !drawing_.tooLarge; ++row) {
                for (int column = 0; column < insert.columns && !drawing_.tooLarge; ++column) {
                    // Each array copy also costs a unit, so a huge array of an empty block still
                    // uses up the budget.
                    if (!Spend())
                        break;
                    // Scale about the block's base point, then move by the
                    // array's spacing, turn, and move to the insert point.
                    const double offsetX = column * insert.columnSpacing;
                    const double offsetY = row * insert.rowSpacing;
                    // The block's base point lands on the copy's array offset before the turn.
                    // E.g. scale 2, base (1, 1), column 1 with spacing 5: the base point goes to
                    // (5, 0).
                    const Placement scale{insert.scaleX, 0, 0, insert.scaleY,
                                          offsetX - insert.scaleX * block->second.baseX,
                                          offsetY - insert.scaleY * block->second.baseY};
                    const Placement turn{cosine, -sine, sine, cosine, insert.x, insert.y};
                    // Composed from the outside in: the current placement, then the insert's
                    // plane, then the turn after the scale.
                    Expand(block->second, place.After(insert.ocs).After(turn.After(scale)), depth + 1);
                }
            }
            // Popped after all copies, so the same block may appear again under sibling inserts.
            path_.pop_back();
        }
    }

private:
    bool Spend() {
        // spent_ counts across the whole expansion; the first call past kMaxDrawingParts sets
        // tooLarge, and every later call fails.
        if (++spent_ > kMaxDrawingParts) {
            drawing_.tooLarge = true;
            return false;
        }
        return true;
    }

    const std::map<std::string, Content>& blocks_;
    Drawing& drawing_;
    std::vector<std::string> path_;
    std::size_t spent_ = 0;
};

}  // namespace

DxfRead ReadDxfDrawing(std::string_view bytes, std::string_view fileName) {
    DxfRead result;
    // On a failed pair check, dxflib never sees the bytes.
    const DxfGroupCheck check = CheckDxfGroups(bytes);
    if (!check.ok) {
        result.error = DxfReadFailure(fileName, check.line, check.reason);
        return result;
    }
    try {
        DrawingCollector collector;
        {
            // Only what comes up to the end marker, read in place.
            MemoryBuffer buffer(bytes.substr(0, check.size));
            // The buffer, stream and reader live only in this scope, and dxf.in reads until it
            // returns.
            std::istream stream(&buffer);
            DL_Dxf dxf;
            if (!dxf.in(stream, &collector)) {
                // dxflib names no line, so the failure is put at the end marker's line.
                result.error = DxfReadFailure(fileName, check.lines, "dxflib could not read the file");
                return result;
            }
        }
        // Ends a POLYLINE still open after dxflib's last callback.
        collector.Finish();
        // The same prefix dxflib read, so both passes see the same entities.
        AddUnreadEntities(bytes.substr(0, check.size), collector.model, collector.blocks);
        result.drawing.tileRectangles = std::move(collector.tileRectangles);
        result.drawing.insunits = collector.insunits;
        // Expansion starts at the model, with no placement and depth 0.
        Expander(collector.blocks, result.drawing).Expand(collector.model, Placement{}, 0);
    } catch (const std::bad_alloc&) {
        // A memory failure during reading or expansion discards everything built so far.
        result = DxfRead{};
        result.error = std::string(fileName) + ": not enough memory to read the drawing";
        return result;
    } catch (const std::exception& failure) {
        // Any other exception also discards the partial drawing, and its message is put at the end
        // marker's line.
        result = DxfRead{};
        result.error = DxfReadFailure(fileName, check.lines, failure.what());
        return result;
    }
    // Set only when reading and expansion both completed; a drawing cut short by the budget is
    // still ok, with tooLarge set.
    result.ok = true;
    return result;
}

}  // namespace quiltmark
