/*
 * Turns the bytes of an SVG file into a Drawing of placed lines, elliptical arcs and cubic curves,
 * plus the rectangles that mark the tile and the page. ReadSvgDrawing parses with libxml2 and
 * fetches no external entities. It maps every id to its element, reads the root's unit and
 * viewBox, then runs an SVG++ traversal from a root BaseContext. ChildContexts picks a
 * ShapeContext, UseContext or ReferencedContext for each child element, and each child starts from
 * its parent's placement and role. All contexts share one Reader: the drawing being filled, the id
 * map, the stack of <use> targets being expanded, the element read last (for error lines) and the
 * count of parts kept. ImportSvg checks the input's size and passes the finished drawing to
 * ImportDrawing.
 */
#include "core/svg/svg_reader.h"

#include "core/file_io.h"

// SVG++ takes its policies as named template arguments: more than Boost's
// default of eight.
#define BOOST_PARAMETER_MAX_ARITY 12

// GCC takes the boost::optional members of SVG++'s attribute adapters, once
// inlined here, for unset (they are set before they are read).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <svgpp/policy/xml/libxml2.hpp>
#include <svgpp/svgpp.hpp>

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quiltmark {
namespace {

// Used to turn an arc's rotation from degrees into radians and to bring an arc's turn into the
// range its sweep flag asks for.
constexpr double kPi = std::numbers::pi;
// The namespace of the inkscape:label attribute, which marks a rect or a group as the tile just as
// an id of "tile" does.
constexpr const char* kInkscapeNamespace = "http://www.inkscape.org/namespaces/inkscape";

// Thrown to stop the traversal once the drawing holds kMaxDrawingParts.
struct TooLarge {};

// Lowers only the ASCII letters A to Z, whatever the locale; the "tile" checks use it, so "TILE"
// and "Tile" match as well.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A null libxml string gives an empty string, so comparisons such as a name against "svg" need no
// null check.
std::string Text(const xmlChar* text) {
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// An attribute's value, without a namespace or in `ns`; nothing when absent.
std::optional<std::string> Attribute(const xmlNode* node, const char* name, const char* ns = nullptr) {
    // libxml2 returns an allocated copy of the value; it is copied into a std::string and then
    // freed before returning.
    xmlChar* value = ns ? xmlGetNsProp(node, reinterpret_cast<const xmlChar*>(name),
                                       reinterpret_cast<const xmlChar*>(ns))
                        : xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!value)
        return std::nullopt;
    std::string text = Text(value);
    xmlFree(value);
    return text;
}

// False as soon as one value is NaN or infinite; an empty list gives true. Placed coordinates that
// overflow make their part be dropped.
bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// What the whole traversal shares.
struct Reader {
    // The result being filled; it belongs to the SvgRead that ReadSvgDrawing returns.
    Drawing& drawing;
    // emplace keeps the first element for an id that occurs more than once, so a later duplicate
    // never replaces it.
    std::map<std::string, xmlNode*> byId;  // the first element of each id
    // UseContext checks this stack both for loops and against kMaxInsertDepth.
    std::vector<xmlNode*> expanding;       // the <use> targets being expanded, outermost first
    // Each context constructor sets it, and expansions set it back, so an exception names the
    // element it came from.
    const xmlNode* current = nullptr;      // the element read last, for the line of a failure
    // Counts every kept line, arc and curve, and each expanded <use>, across the whole drawing.
    std::size_t spent = 0;
    bool tileNamed = false;  // the tile found so far is a rect named "tile"

    // Called before a part is kept. With a limit of N, N parts are kept and the next call marks
    // the drawing too large and throws TooLarge before anything is added. ReadSvgDrawing catches
    // it and returns what was read so far.
    void Spend() {
        if (++spent > kMaxDrawingParts) {
            drawing.tooLarge = true;
            throw TooLarge{};
        }
    }
};

// Where a context's shapes go: not drawn at all, drawn, or (a rect named
// "tile" or a shape in the TILE group) marking the tile.
enum class Role { Drawn, TileGroup, Hidden };

// The context of each processed element that is neither a shape nor a <use>, and the base of those
// that are. It holds the placement built up from the transforms so far, the length factory that
// gives percentages their base, and the role. Because a child copies these from its parent, a
// child's transforms never reach its siblings.
class BaseContext {
public:
    // The root context: role Drawn and outside any <use>.
    BaseContext(Reader& reader, const Placement& place) : reader_(reader), place_(place) {}
    // A child starts from its parent's placement, lengths, role and inUse flag, so a Hidden or
    // TileGroup role passes down to all descendants.
    BaseContext(BaseContext& parent, xmlNode* element)
        : reader_(parent.reader_),
          place_(parent.place_),
          length_factory_(parent.length_factory_),
          role_(parent.role_),
          inUse_(parent.inUse_) {
        reader_.current = element;
        // Only a group met while drawing normally, outside a <use>, becomes the tile group; a TILE
        // group drawn through a <use> draws as ordinary lines.
        if (role_ == Role::Drawn && !inUse_ && IsTileGroup(element))
            role_ = Role::TileGroup;
    }

    // SVG++ calls this on the context's own type; ShapeContext and UseContext hide it with their
    // own.
    void on_exit_element() {}

    // Transform events.
    void transform_matrix(const boost::array<double, 6>& m) {
        // SVG's matrix(a b c d e f) maps x to a x + c y + e, y to b x + d y + f.
        place_ = place_.After(Placement{m[0], m[2], m[1], m[3], m[4], m[5]});
    }
    // SVG's translate(tx ty): the identity with the offset in the last two places, composed onto
    // the placement with After as matrix() is.
    void transform_translate(double x, double y) { place_ = place_.After(Placement{1, 0, 0, 1, x, y}); }
    // translate(tx) with one value moves by tx along x only.
    void transform_translate(double x) { transform_translate(x, 0); }
    void transform_scale(double x, double y) { place_ = place_.After(Placement{x, 0, 0, y, 0, 0}); }
    // scale(s) with one value scales both axes by s.
    void transform_scale(double s) { transform_scale(s, s); }

    // Viewport events: lengths in percent refer to the nearest viewport.
    void set_viewport(double, double, double width, double height) {
        // Sets the base for percentages and also remembers the size; after the traversal,
        // ReadSvgDrawing reads the root's size from here for the page when there is no viewBox.
        length_factory_.set_viewport_size(width, height);
        viewportWidth_ = width;
        viewportHeight_ = height;
    }
    // A viewBox changes only the base for percentages, not the remembered viewport size.
    void set_viewbox_size(double width, double height) { length_factory_.set_viewport_size(width, height); }
    // SVG++ calls this when the element is not to be rendered; the Hidden role then passes to
    // every descendant, and their shapes are dropped at their end.
    void disable_rendering() { role_ = Role::Hidden; }

    // Unitless lengths arrive as plain numbers in user units, and percentages are taken of the
    // viewport size set last.
    typedef svgpp::factory::length::unitless<> length_factory_type;
    const length_factory_type& length_factory() const { return length_factory_; }

    const Placement& place() const { return place_; }
    double viewportWidth() const { return viewportWidth_; }
    double viewportHeight() const { return viewportHeight_; }
    // Lets ReadSvgDrawing give the root a base for percentages before the traversal starts.
    void SetViewportSize(double width, double height) { length_factory_.set_viewport_size(width, height); }
    // What follows is drawn where something else (a <use>, a fill) puts it.
    void DrawReferenced() {
        // Clears a Hidden or TileGroup role taken over from the parent; with inUse_ set, nothing
        // below can mark the tile.
        role_ = Role::Drawn;
        inUse_ = true;
    }

protected:
    // A <g> whose inkscape:label or id reads "tile" in any case; any other element is never the
    // tile group.
    static bool IsTileGroup(const xmlNode* element) {
        if (Text(element->name) != "g")
            return false;
        const std::optional<std::string> label = Attribute(element, "label", kInkscapeNamespace);
        const std::optional<std::string> id = Attribute(element, "id");
        return (label && Lower(*label) == "tile") || (id && Lower(*id) == "tile");
    }

    Reader& reader_;
    // Maps the element's user coordinates into drawing coordinates; every point is placed through
    // it before it is stored.
    Placement place_;
    length_factory_type length_factory_;
    Role role_ = Role::Drawn;
    // True in content drawn through a <use> or a fill pattern; the tile is not looked for there.
    bool inUse_ = false;
    // Zero until SVG++ reports a viewport for this element.
    double viewportWidth_ = 0, viewportHeight_ = 0;
};

// A shape: its outline as lines, arcs and curves, placed; kept until the
// element ends, when it is either drawn or taken as the tile.
class ShapeContext : public BaseContext {
public:
    // Only a rect drawn normally, outside a <use> and before any tile rectangle is found, is
    // checked for the name "tile"; later rects named so draw as ordinary shapes.
    ShapeContext(BaseContext& parent, xmlNode* element) : BaseContext(parent, element), element_(element) {
        if (role_ == Role::Drawn && !inUse_ && Text(element->name) == "rect" && !reader_.drawing.tileRectangles.size()) {
            const std::optional<std::string> id = Attribute(element, "id");
            const std::optional<std::string> label = Attribute(element, "label", kInkscapeNamespace);
            namedTile_ = (id && Lower(*id) == "tile") || (label && Lower(*label) == "tile");
        }
    }

    // Starts a subpath without drawing anything; its start is kept for path_close_subpath.
    void path_move_to(double x, double y, svgpp::tag::coordinate::absolute) {
        x_ = startX_ = x;
        y_ = startY_ = y;
    }
    // The line runs from the current point, which then moves to its end.
    void path_line_to(double x, double y, svgpp::tag::coordinate::absolute) {
        AddLine(x_, y_, x, y);
        x_ = x;
        y_ = y;
    }
    // All four control points are placed as one curve, so a transform that skews the curve keeps
    // it exact.
    void path_cubic_bezier_to(double x1, double y1, double x2, double y2, double x, double y,
                              svgpp::tag::coordinate::absolute) {
        DrawingCurve curve;
        const double xs[4] = {x_, x1, x2, x}, ys[4] = {y_, y1, y2, y};
        for (int i = 0; i < 4; ++i)
            place_.Apply(xs[i], ys[i], curve.x[i], curve.y[i]);
        // The current point moves even when the curve is then dropped, so the next segment still
        // starts at the curve's end.
        x_ = x;
        y_ = y;
        for (int i = 0; i < 4; ++i)
            if (!Finite({curve.x[i], curve.y[i]}))
                return;
        // Counted only once the placed curve is finite.
        reader_.Spend();
        curves_.push_back(curve);
    }
    // Each cubic control point lies two thirds of the way from an end to the quadratic control
    // point. From (0,0) with control (3,3) to (6,0), the cubic controls are (2,2) and (4,2).
    void path_quadratic_bezier_to(double x1, double y1, double x, double y, svgpp::tag::coordinate::absolute) {
        // The same curve as a cubic one.
        path_cubic_bezier_to(x_ + 2.0 / 3 * (x1 - x_), y_ + 2.0 / 3 * (y1 - y_), x + 2.0 / 3 * (x1 - x),
                             y + 2.0 / 3 * (y1 - y), x, y, svgpp::tag::coordinate::absolute());
    }
    void path_elliptical_arc_to(double rx, double ry, double rotation, bool largeArc, bool sweep, double x,
                                double y, svgpp::tag::coordinate::absolute) {
        // The current point moves to the arc's end whether or not the arc is kept.
        AddArc(rx, ry, rotation, largeArc, sweep, x, y);
        x_ = x;
        y_ = y;
    }
    void path_close_subpath() {
        // A closing line is added only when the subpath does not already end at its start, so an
        // explicit last line back to the start gains no zero-length one.
        if (x_ != startX_ || y_ != startY_)
            AddLine(x_, y_, startX_, startY_);
        x_ = startX_;
        y_ = startY_;
    }
    void path_exit() {}

    // A Hidden shape adds nothing. A named tile rect, or any shape in the TILE group, whose
    // outline passes AsRectangle becomes a tile rectangle and is not drawn; one that fails is
    // drawn like any shape. Its parts were counted by Spend either way.
    void on_exit_element() {
        if (role_ == Role::Hidden)
            return;
        if (namedTile_ || role_ == Role::TileGroup) {
            if (std::optional<DrawingRectangle> tile = AsRectangle()) {
                Drawing& drawing = reader_.drawing;
                // The first tile rectangle found decides whether the tile was a named rect or came
                // from the TILE group.
                if (drawing.tileRectangles.empty())
                    reader_.tileNamed = namedTile_;
                drawing.tileRectangles.push_back(*tile);
                if (namedTile_)
                    DrawFillPattern();
                return;
            }
        }
        Drawing& drawing = reader_.drawing;
        // A drawn shape reaches the drawing only here, at the end of its element, all its lines,
        // arcs and curves together.
        drawing.lines.insert(drawing.lines.end(), lines_.begin(), lines_.end());
        drawing.arcs.insert(drawing.arcs.end(), arcs_.begin(), arcs_.end());
        drawing.curves.insert(drawing.curves.end(), curves_.begin(), curves_.end());
    }

private:
    void DrawFillPattern();

    // Both ends are placed before the check, so a line whose placed ends overflow is dropped and
    // not counted.
    void AddLine(double x1, double y1, double x2, double y2) {
        DrawingLine line;
        place_.Apply(x1, y1, line.x1, line.y1);
        place_.Apply(x2, y2, line.x2, line.y2);
        if (!Finite({line.x1, line.y1, line.x2, line.y2}))
            return;
        reader_.Spend();
        lines_.push_back(line);
    }

    // The arc from the current point to (x, y) as SVG defines it by its
    // ends, turned into its centre, its radii and its angles.
    void AddArc(double rx, double ry, double rotation, bool largeArc, bool sweep, double x, double y) {
        // An arc whose ends are the same point is left out, as SVG defines it.
        if (x == x_ && y == y_)
            return;
        // SVG takes the absolute values of negative radii.
        rx = std::fabs(rx);
        ry = std::fabs(ry);
        // A zero radius, or a NaN or infinite radius or rotation, gives a straight line to the
        // end, as SVG draws a zero radius.
        if (!(rx > 0) || !(ry > 0) || !Finite({rx, ry, rotation})) {
            AddLine(x_, y_, x, y);
            return;
        }
        const double phi = rotation * kPi / 180;
        const double c = std::cos(phi), s = std::sin(phi);
        // (x1, y1) is the start point seen from the midpoint of the two ends, turned into the
        // ellipse's own axes.
        const double hx = (x_ - x) / 2, hy = (y_ - y) / 2;
        const double x1 = c * hx + s * hy, y1 = -s * hx + c * hy;
        // Radii too small to reach are scaled up until they just do.
        const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
        // lambda above 1 means the ellipse cannot reach both ends. Scaling the radii by its root
        // makes it exactly 1, with the centre on the midpoint. Radii 1 and 1 from (0,0) to (4,0)
        // give x1 = -2 and lambda = 4, so the radii become 2 and the centre is (2,0).
        if (lambda > 1) {
            rx *= std::sqrt(lambda);
            ry *= std::sqrt(lambda);
        }
        const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        // After scaling, rounding can leave the quotient a little below zero, which is clamped so
        // that no NaN comes out.
        double root = denominator > 0 ? std::sqrt(std::max(0.0, numerator / denominator)) : 0;
        // Of the two centres that fit, the flags choose one: when largeArc equals sweep the root's
        // sign is flipped.
        if (largeArc == sweep)
            root = -root;
        const double cx1 = root * rx * y1 / ry, cy1 = -root * ry * x1 / rx;
        // The centre in the ellipse's axes, turned back by the rotation and moved by the midpoint
        // of the ends.
        const double cx = c * cx1 - s * cy1 + (x_ + x) / 2, cy = s * cx1 + c * cy1 + (y_ + y) / 2;
        // The angles of the two ends on the unit circle, after dividing by the radii.
        const double start = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
        const double end = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx);
        double turn = end - start;
        // A set sweep flag turns toward positive angles, so turn is brought into 0 to 2π, else
        // into -2π to 0. Start 0 and end -π/2 with sweep set give -π/2 + 2π = 3π/2.
        if (sweep && turn < 0)
            turn += 2 * kPi;
        else if (!sweep && turn > 0)
            turn -= 2 * kPi;
        if (!Finite({cx, cy, start, turn}))
            return;
        DrawingArc arc;
        // The unit circle, stretched to the radii, turned and moved.
        arc.place = place_.After(Placement{c * rx, -s * ry, s * rx, c * ry, cx, cy});
        arc.cx = 0;
        arc.cy = 0;
        arc.radius = 1;
        arc.start = start;
        arc.sweep = turn;
        reader_.Spend();
        arcs_.push_back(arc);
    }

    // The shape as an axis-parallel rectangle, when it is one: four lines,
    // each from where the last one ended, the last back to the start.
    std::optional<DrawingRectangle> AsRectangle() const {
        // Exactly four lines and no arcs or curves; a shape with other parts is never taken as a
        // rectangle.
        if (lines_.size() != 4 || !arcs_.empty() || !curves_.empty())
            return std::nullopt;
        // The box starts as the first point and grows over every line's ends.
        DrawingRectangle r{lines_[0].x1, lines_[0].y1, lines_[0].x1, lines_[0].y1};
        // The slack is 1e-9 of the first two sides' summed lengths, so the tolerance follows the
        // drawing's size; a shape of zero size gets zero slack.
        const double size = std::fabs(lines_[0].x1 - lines_[0].x2) + std::fabs(lines_[0].y1 - lines_[0].y2) +
                            std::fabs(lines_[1].x1 - lines_[1].x2) + std::fabs(lines_[1].y1 - lines_[1].y2);
        const double slack = 1e-9 * size;
        for (std::size_t i = 0; i < 4; ++i) {
            const DrawingLine& a = lines_[i];
            const DrawingLine& next = lines_[(i + 1) % 4];
            // Each line must end where the next begins, the fourth where the first begins.
            if (std::fabs(a.x2 - next.x1) > slack || std::fabs(a.y2 - next.y1) > slack)
                return std::nullopt;
            const bool vertical = std::fabs(a.x1 - a.x2) <= slack;
            const bool horizontal = std::fabs(a.y1 - a.y2) <= slack;
            // Each line must be either vertical or horizontal: a slanted line is neither and a
            // zero-length one is both, and either case fails.
            if (vertical == horizontal)
                return std::nullopt;
            r.x0 = std::min({r.x0, a.x1, a.x2});
            r.y0 = std::min({r.y0, a.y1, a.y2});
            r.x1 = std::max({r.x1, a.x1, a.x2});
            r.y1 = std::max({r.y1, a.y1, a.y2});
        }
        // A box with no width or no height is refused.
        if (!(r.x1 > r.x0) || !(r.y1 > r.y0))
            return std::nullopt;
        return r;
    }

    // Kept so that DrawFillPattern can read the element's fill.
    xmlNode* element_;
    // The current point and the start of the subpath, in the element's own coordinates before
    // placement.
    double x_ = 0, y_ = 0, startX_ = 0, startY_ = 0;
    bool namedTile_ = false;
    std::vector<DrawingLine> lines_;
    std::vector<DrawingArc> arcs_;
    std::vector<DrawingCurve> curves_;
};

// A <use>: collects its local href, x, y, width and height while SVG++ reads its attributes, and
// at its end draws the element it refers to.
class UseContext : public BaseContext {
public:
    UseContext(BaseContext& parent, xmlNode* element) : BaseContext(parent, element), element_(element) {}

    template <class IRI>
    void set(svgpp::tag::attribute::xlink::href, svgpp::tag::iri_fragment, const IRI& fragment) {
        // An href of "#id" keeps the id as the target.
        target_.assign(boost::begin(fragment), boost::end(fragment));
    }
    // An href into another file leaves target_ empty, so on_exit_element draws nothing.
    template <class IRI>
    void set(svgpp::tag::attribute::xlink::href, const IRI&) {}  // another file: not read
    void set(svgpp::tag::attribute::x, double value) { x_ = value; }
    void set(svgpp::tag::attribute::y, double value) { y_ = value; }
    void set(svgpp::tag::attribute::width, double value) { width_ = value; }
    // width and height stay unset when absent, so a referenced svg or symbol keeps its own size.
    void set(svgpp::tag::attribute::height, double value) { height_ = value; }

    const std::optional<double>& width() const { return width_; }
    const std::optional<double>& height() const { return height_; }

    void on_exit_element();

private:
    xmlNode* element_;
    std::string target_;
    double x_ = 0, y_ = 0;
    std::optional<double> width_, height_;
};

// An svg or symbol element drawn by a <use>: its viewport is the use's size.
class ReferencedContext : public BaseContext {
public:
    // Built only as the child of a UseContext, for a referenced svg or symbol, and keeps the use
    // to read its size.
    ReferencedContext(UseContext& use, xmlNode* element) : BaseContext(use, element), use_(use) {}

    // SVG++ passes in the referenced element's own size; the use's width and height replace only
    // the ones the use gives.
    void get_reference_viewport_size(double& width, double& height) {
        if (use_.width())
            width = *use_.width();
        if (use_.height())
            height = *use_.height();
    }

private:
    UseContext& use_;
};

// SVG++ asks this for the context type of each child from its parent's type and the element. The
// default is BaseContext, built on the stack from the parent context and the element, as the
// constructors taking (BaseContext&, xmlNode*) expect.
struct ChildContexts {
    template <class Parent, class Element, class Enable = void>
    struct apply {
        typedef svgpp::factory::context::on_stack_with_xml_element<BaseContext> type;
    };
};

// Under a BaseContext, the elements SVG++ counts as shapes get a ShapeContext.
template <class Element>
struct ChildContexts::apply<BaseContext, Element,
                            typename boost::enable_if<boost::mpl::has_key<svgpp::traits::shape_elements, Element>>::type> {
    typedef svgpp::factory::context::on_stack_with_xml_element<ShapeContext> type;
};

template <>
struct ChildContexts::apply<BaseContext, svgpp::tag::element::use_> {
    typedef svgpp::factory::context::on_stack_with_xml_element<UseContext> type;
};

template <>
struct ChildContexts::apply<UseContext, svgpp::tag::element::svg, void> {
    typedef svgpp::factory::context::on_stack_with_xml_element<ReferencedContext> type;
};

template <>
struct ChildContexts::apply<UseContext, svgpp::tag::element::symbol, void> {
    typedef svgpp::factory::context::on_stack_with_xml_element<ReferencedContext> type;
};

template <class Element>
struct ChildContexts::apply<UseContext, Element, void> : ChildContexts::apply<BaseContext, Element> {};

template <class Element>
struct ChildContexts::apply<ReferencedContext, Element, void> : ChildContexts::apply<BaseContext, Element> {};

// Quadratic curves come as cubic ones; arcs stay arcs; every coordinate
// absolute.
struct PathPolicy {
    // The path callbacks receive only absolute coordinates; horizontal and vertical lines arrive
    // as plain lines and shorthand curves as full ones. Quadratic curves and arcs come as
    // themselves: ShapeContext turns the quadratics into cubics and keeps the arcs.
    static const bool absolute_coordinates_only = true;
    static const bool no_ortho_line_to = true;
    static const bool no_quadratic_bezier_shorthand = true;
    static const bool no_cubic_bezier_shorthand = true;
    static const bool quadratic_bezier_as_cubic = false;
    static const bool arc_as_cubic_bezier = false;
};

// Drawings from other programs carry attributes, style properties and
// elements of their own: they are passed over. A value that does not read
// stops the reading (with the line of its element).
struct ErrorPolicy {
    // Returning true lets the traversal go on past unknown or unexpected elements and attributes.
    typedef BaseContext context_type;  // every context is one
    template <class Context, class XMLElement, class Name>
    static bool unknown_element(const Context&, const XMLElement&, const Name&) {
        return true;
    }
    template <class Context, class XMLAttribute, class Name, class Namespace, class Source>
    static bool unknown_attribute(const Context&, const XMLAttribute&, const Name&, Namespace, Source) {
        return true;
    }
    template <class Context, class XMLAttribute, class Name, class Source>
    static bool unknown_attribute(const Context&, const XMLAttribute&, const Name&, Source) {
        return true;
    }
    template <class Context, class Id, class Source>
    static bool unexpected_attribute(const Context&, Id, Source) {
        return true;
    }
    template <class Context, class XMLElement>
    static bool unexpected_element(const Context&, const XMLElement&) {
        return true;
    }
    template <class Context, class AttributeTag>
    static bool required_attribute_not_found(const Context&, AttributeTag) {
        // The three throwing handlers raise std::runtime_error, which ReadSvgDrawing catches and
        // reports with the line and name of the element read last; they never return.
        throw std::runtime_error(std::string("the element lacks its ") +
                                 svgpp::attribute_name<char>::get<AttributeTag>() + " attribute");
    }
    template <class Context, class AttributeTag, class Value>
    static bool parse_failed(const Context&, AttributeTag, const Value&) {
        throw std::runtime_error(std::string("the value of its ") +
                                 svgpp::attribute_name<char>::get<AttributeTag>() + " attribute does not read");
    }
    template <class Context, class AttributeTag>
    static bool negative_value(const Context&, AttributeTag) {
        throw std::runtime_error(std::string("its ") + svgpp::attribute_name<char>::get<AttributeTag>() +
                                 " is below 0");
    }
};

// The viewport's attributes first, so that lengths in percent inside refer to it.
struct AttributeTraversal : svgpp::policy::attribute_traversal::default_policy {
    // The style attribute is not parsed into properties; a fill given in style is found only by
    // FillTarget's own search.
    static const bool parse_style = false;
    // For svg and symbol, the position, size, viewBox and preserveAspectRatio are handled before
    // the other attributes.
    typedef boost::mpl::if_<
        boost::mpl::has_key<boost::mpl::set<svgpp::tag::element::svg, svgpp::tag::element::symbol>, boost::mpl::_1>,
        boost::mpl::vector<svgpp::tag::attribute::x, svgpp::tag::attribute::y, svgpp::tag::attribute::width,
                           svgpp::tag::attribute::height, svgpp::tag::attribute::viewBox,
                           svgpp::tag::attribute::preserveAspectRatio>::type,
        boost::mpl::empty_sequence>
        get_priority_attributes_by_element;
};

// The shape elements plus svg, g and <use> are the elements the traversal handles. A symbol is
// added only for expansions, and a pattern's content is loaded only by DrawFillPattern.
typedef boost::mpl::fold<svgpp::traits::shape_elements,
                         boost::mpl::set<svgpp::tag::element::svg, svgpp::tag::element::g,
                                         svgpp::tag::element::use_>::type,
                         boost::mpl::insert<boost::mpl::_1, boost::mpl::_2>>::type ProcessedElements;

// The geometry attributes of each shape, the viewport attributes, transform on every element, and
// xlink:href on <use> alone.
typedef boost::mpl::fold<
    boost::mpl::protect<boost::mpl::joint_view<svgpp::traits::shapes_attributes_by_element,
                                               svgpp::traits::viewport_attributes>>,
    boost::mpl::set<svgpp::tag::attribute::transform,
                    boost::mpl::pair<svgpp::tag::element::use_, svgpp::tag::attribute::xlink::href>>::type,
    boost::mpl::insert<boost::mpl::_1, boost::mpl::_2>>::type ProcessedAttributes;

// Viewports and viewBoxes come to the contexts as transform calls; lengths are converted by each
// context's length_factory().
typedef svgpp::document_traversal<
    svgpp::processed_elements<ProcessedElements>, svgpp::processed_attributes<ProcessedAttributes>,
    svgpp::viewport_policy<svgpp::policy::viewport::as_transform>, svgpp::context_factories<ChildContexts>,
    svgpp::length_policy<svgpp::policy::length::forward_to_method<BaseContext>>,
    svgpp::path_policy<PathPolicy>, svgpp::error_policy<ErrorPolicy>,
    svgpp::attribute_traversal_policy<AttributeTraversal>>
    Traversal;

void UseContext::on_exit_element() {
    // The element read last may be one inside the use's subtree, so the use becomes current again
    // before its own errors.
    reader_.current = element_;
    // A Hidden use, or one with no local target, draws nothing.
    if (role_ == Role::Hidden || target_.empty())
        return;
    const auto found = reader_.byId.find(target_);
    if (found == reader_.byId.end()) {
        reader_.drawing.CountLeftOut("<use> element of an element the drawing does not have",
                                     "<use> elements of elements the drawing does not have");
        return;
    }
    xmlNode* target = found->second;
    // A use inside what it draws, or nested too deep, is left out.
    bool loop = reader_.expanding.size() >= static_cast<std::size_t>(kMaxInsertDepth);
    // A target that is already being expanded further out would expand without end.
    for (const xmlNode* open : reader_.expanding)
        loop = loop || open == target;
    // So would a target that contains the use itself, as in <g id="a"><use xlink:href="#a"/></g>.
    for (const xmlNode* up = element_; up && !loop; up = up->parent)
        loop = up == target;
    if (loop) {
        reader_.drawing.CountLeftOut(
            "<use> element nested deeper than " + std::to_string(kMaxInsertDepth) + " or inside what it draws",
            "<use> elements nested deeper than " + std::to_string(kMaxInsertDepth) + " or inside what they draw");
        return;
    }
    // Each expansion is counted as one part, so uses that draw nothing still count toward the
    // limit.
    reader_.Spend();
    // The use's x and y move its content after the use's own transform, as SVG places it.
    transform_translate(x_, y_);
    inUse_ = true;
    reader_.expanding.push_back(target);
    // The target is loaded with this use as its parent; symbol is added to the processed elements
    // only here, so a symbol draws only through a <use>.
    Traversal::load_referenced_element<
        svgpp::referencing_element<svgpp::tag::element::use_>,
        svgpp::expected_elements<svgpp::traits::reusable_elements>,
        svgpp::processed_elements<boost::mpl::insert<ProcessedElements, svgpp::tag::element::symbol>::type>>::
        load(target, *this);
    // The target leaves the stack once expanded, so a later sibling use may draw it again.
    reader_.expanding.pop_back();
    reader_.current = element_;
}

// The id in "url(#id)", the value of a fill.
std::optional<std::string> FillTarget(const xmlNode* element) {
    // A "fill:" in the style overrides the fill attribute; everything after it is searched, so
    // "fill:url(#p1);stroke:none" still gives "p1".
    std::optional<std::string> fill = Attribute(element, "fill");
    if (const std::optional<std::string> style = Attribute(element, "style")) {
        const std::size_t at = style->find("fill:");
        if (at != std::string::npos)
            fill = style->substr(at + 5);
    }
    if (!fill)
        return std::nullopt;
    // When "url(#" is absent, searching for ')' from npos gives npos as well, and nothing is
    // returned.
    const std::size_t start = fill->find("url(#");
    const std::size_t end = fill->find(')', start);
    if (start == std::string::npos || end == std::string::npos)
        return std::nullopt;
    return fill->substr(start + 5, end - start - 5);
}

// A number attribute in user units, 0 when absent.
double NumberAttribute(const xmlNode* element, const char* name) {
    const std::optional<std::string> text = Attribute(element, name);
    if (!text)
        return 0;
    // strtod reads the leading number and passes over a unit after it; text that does not read as
    // a number gives 0, as does an infinite or NaN value.
    const double value = std::strtod(text->c_str(), nullptr);
    return std::isfinite(value) ? value : 0;
}

// The rect named "tile" filled with a pattern in user space: one repeat of
// the pattern is the figure (the SVG tiles this program writes are such
// files). What the pattern holds is drawn from the pattern's origin.
void ShapeContext::DrawFillPattern() {
    // The rect needs a fill of the form url(#id) whose id names a pattern.
    const std::optional<std::string> target = FillTarget(element_);
    if (!target)
        return;
    const auto found = reader_.byId.find(*target);
    if (found == reader_.byId.end() || Text(found->second->name) != "pattern")
        return;
    xmlNode* pattern = found->second;
    const std::optional<std::string> units = Attribute(pattern, "patternUnits");
    // Only a pattern in userSpaceOnUse with no patternTransform and no viewBox is drawn, since
    // only then are its content's coordinates user units offset by its x and y.
    if (!units || *units != "userSpaceOnUse" || Attribute(pattern, "patternTransform") ||
        Attribute(pattern, "viewBox"))
        return;
    // A child of the rect's context: the content is placed by the rect's transforms, and the
    // pattern becomes the element read last.
    BaseContext content(*this, pattern);
    content.transform_translate(NumberAttribute(pattern, "x"), NumberAttribute(pattern, "y"));
    content.DrawReferenced();
    // Each element child of the pattern is loaded in turn; text and comment nodes are passed over.
    for (xmlNode* child = pattern->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        Traversal::load_referenced_element<svgpp::expected_elements<svgpp::traits::reusable_elements>,
                                           svgpp::processed_elements<ProcessedElements>>::load(child, content);
    }
    // The pattern's content made its own elements current, so the rect becomes current again.
    reader_.current = element_;
}

// The root's size and its unit.
struct RootSize {
    std::optional<DrawingUnits> units;
    // With no unit found this stays 1, and user units are taken as they are.
    double unitsPerPixel = 1;  // the root's units in one CSS pixel
};

RootSize SizeOfRoot(const xmlNode* root) {
    RootSize size;
    // The unit comes from the width, or from the height when there is no width.
    std::optional<std::string> width = Attribute(root, "width");
    if (!width)
        width = Attribute(root, "height");
    if (!width)
        return size;
    std::string unit;
    // end is the last non-blank character; begin walks back over letters and %. For "210mm", begin
    // stops on "0", so the unit is "mm". Blank text leaves the unit empty.
    std::size_t end = width->find_last_not_of(" \t\r\n");
    std::size_t begin = end;
    while (begin != std::string::npos && begin > 0 &&
           (std::isalpha(static_cast<unsigned char>((*width)[begin])) || (*width)[begin] == '%'))
        --begin;
    if (end != std::string::npos)
        unit = Lower(width->substr(begin + 1, end - begin));
    struct Unit {
        const char* name;
        double pixels;  // CSS pixels in one
        DrawingUnits units;
    };
    // Each unit's size in CSS pixels at 96 to the inch, and the drawing units it maps to.
    static const Unit kUnits[] = {
        {"mm", 96 / 25.4, {"MM", 1, "millimetres"}},
        {"cm", 96 / 2.54, {"MM", 10, "centimetres"}},
        {"in", 96, {"INCH", 1, "inches"}},
        {"px", 1, {"MM", 25.4 / 96, "pixels (96 to the inch)"}},
        {"pt", 96.0 / 72, {"MM", 25.4 / 72, "points (72 to the inch)"}},
        {"pc", 16, {"MM", 25.4 / 6, "picas (6 to the inch)"}},
    };
    // The names differ, so at most one matches; a unit not in the list, such as "%", leaves the
    // units unset and unitsPerPixel at 1.
    for (const Unit& u : kUnits)
        if (unit == u.name) {
            size.units = u.units;
            // For "mm", 1 / (96 / 25.4) gives about 0.2646 millimetres in a pixel.
            size.unitsPerPixel = 1 / u.pixels;
        }
    return size;
}

// Four numbers apart by blanks or commas, as a viewBox holds them.
std::optional<std::array<double, 4>> ViewBox(const xmlNode* root) {
    const std::optional<std::string> text = Attribute(root, "viewBox");
    if (!text)
        return std::nullopt;
    std::array<double, 4> box{};
    const char* p = text->c_str();
    for (double& value : box) {
        // Blanks and commas may come before each number, in any number and mix.
        while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\r' || *p == '\n')
            ++p;
        char* end = nullptr;
        value = std::strtod(p, &end);
        // Fewer than four readable numbers, or one that is not finite, means no viewBox; text
        // after the fourth number is not read.
        if (end == p || !std::isfinite(value))
            return std::nullopt;
        p = end;
    }
    // A viewBox of zero or negative width or height counts as none.
    if (!(box[2] > 0) || !(box[3] > 0))
        return std::nullopt;
    return box;
}

// Walks the subtree in document order, descending only into elements, and climbs back up until a
// node with a next sibling is found. It stops on returning to `node`, so the root's own siblings
// are never visited.
void CollectIds(xmlNode* node, Reader& reader) {
    // A loop, not recursion: a deeply nested file must not exhaust the stack.
    static const std::set<std::string> kLeftOut = {"text", "image", "marker", "filter"};
    xmlNode* at = node;
    while (at) {
        if (at->type == XML_ELEMENT_NODE) {
            if (std::optional<std::string> id = Attribute(at, "id"))
                reader.byId.emplace(*id, at);
            const std::string name = Text(at->name);
            if (kLeftOut.count(name))
                reader.drawing.CountLeftOut("<" + name + "> element", "<" + name + "> elements");
            if (at->children) {
                at = at->children;
                continue;
            }
        }
        while (at && at != node && !at->next)
            at = at->parent;
        if (!at || at == node)
            break;
        at = at->next;
    }
}

// Moves the whole drawing up by `dy`.
void MoveUp(Drawing& drawing, double dy) {
    for (DrawingLine& line : drawing.lines) {
        line.y1 += dy;
        line.y2 += dy;
    }
    for (DrawingArc& arc : drawing.arcs)
        arc.place.f += dy;
    for (DrawingCurve& curve : drawing.curves)
        for (double& y : curve.y)
            y += dy;
    for (DrawingRectangle& r : drawing.tileRectangles) {
        r.y0 += dy;
        r.y1 += dy;
    }
    // The page moves with everything else, so it keeps its place relative to the shapes.
    if (drawing.page) {
        drawing.page->y0 += dy;
        drawing.page->y1 += dy;
    }
}

std::string Failure(std::string_view fileName, long line, const std::string& reason) {
    // A line number below 1 is shown as 1.
    return std::string(fileName) + ": line " + std::to_string(std::max(1L, line)) + ": " + reason;
}

// External entities are never fetched: a drawing cannot make us read
// another file.
xmlParserInputPtr NoExternalEntities(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

// The first error libxml2 meets is where reading stopped; what follows it
// (a premature end, say) only comes of it.
struct FirstError {
    // Set once the first error has been kept; later ones are then passed over.
    bool set = false;
    int line = 1;
    std::string message;
};

// Keeps only the first report at error level or above; warnings are passed over, and trailing
// newlines and spaces are trimmed from the message.
void KeepFirstError(void* data, xmlErrorPtr error) {
    auto* first = static_cast<FirstError*>(data);
    if (first->set || !error || error->level < XML_ERR_ERROR)
        return;
    first->set = true;
    first->line = error->line;
    first->message = error->message ? error->message : "";
    while (!first->message.empty() && (first->message.back() == '\n' || first->message.back() == ' '))
        first->message.pop_back();
}

// Deleters that let unique_ptr free the libxml2 document and parser context on every return path.
struct DocumentFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct ContextFree {
    void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

}  // namespace

SvgRead ReadSvgDrawing(std::string_view bytes, std::string_view fileName) {
    SvgRead result;
    // The loader is a process-wide libxml2 setting and stays set after this returns.
    xmlSetExternalEntityLoader(NoExternalEntities);
    std::unique_ptr<xmlParserCtxt, ContextFree> parser(xmlNewParserCtxt());
    if (!parser) {
        result.error = std::string(fileName) + ": not enough memory to read the drawing";
        return result;
    }
    const std::string name(fileName);
    FirstError first;
    // The handler is global in libxml2: it is cleared right after the parse, so later errors are
    // not sent to `first`, which ends with this function.
    xmlSetStructuredErrorFunc(&first, KeepFirstError);
    // NONET keeps the parser off the network, NOENT substitutes entities, NOWARNING silences
    // warnings, and BIG_LINES keeps line numbers right beyond 65535.
    std::unique_ptr<xmlDoc, DocumentFree> doc(
        xmlCtxtReadMemory(parser.get(), bytes.data(), static_cast<int>(bytes.size()), name.c_str(), nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOENT | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES));
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!doc) {
        result.error = Failure(fileName, first.line,
                               "the file is no readable SVG drawing (" +
                                   (first.message.empty() ? std::string("the XML does not read") : first.message) +
                                   ")");
        return result;
    }
    xmlNode* root = xmlDocGetRootElement(doc.get());
    // An empty document, or a root that is not <svg>, is an error.
    if (!root || Text(root->name) != "svg") {
        result.error = Failure(fileName, root ? xmlGetLineNo(root) : 1,
                               "the file is XML but no SVG drawing (its first element is not <svg>)");
        return result;
    }

    Drawing& drawing = result.drawing;
    // Texts the drawing carries for its messages, worded for SVG files.
    drawing.words.noTile = "no rect named \"tile\" and no layer TILE";
    drawing.words.moreTiles = "marking the tile";
    drawing.words.tileAdvice = "draw a rect named \"tile\"";
    drawing.words.expanded = "lines and curves with its <use> elements expanded";
    drawing.words.nothing = "lines, polylines, polygons, rects, paths, circles or ellipses";
    // current starts at the root, so a failure before any context is built reports the root's
    // line.
    Reader reader{drawing, {}, {}, root};
    try {
        // Ids are collected before the traversal, so a <use> or a fill may refer to an element
        // that comes later in the file.
        CollectIds(root, reader);
        const RootSize size = SizeOfRoot(root);
        drawing.units = size.units;
        const std::optional<std::array<double, 4>> viewBox = ViewBox(root);
        // The root's pixels into its own units, y flipped.
        BaseContext context(reader, Placement{size.unitsPerPixel, 0, 0, -size.unitsPerPixel, 0, 0});
        // A size in percent, or none, is the viewBox's: one user unit a pixel.
        if (viewBox)
            context.SetViewportSize((*viewBox)[2], (*viewBox)[3]);
        else
            context.SetViewportSize(100, 100);
        try {
            // The root's own x, y, width, height and viewBox come to the context as a viewport and
            // transforms before its children are read.
            Traversal::load_document(root, context);
        } catch (const TooLarge&) {
            // The page is then not set and the drawing is not moved up.
            result.ok = true;  // ImportDrawing tells why it stops
            return result;
        }
        // The page: the viewBox, else the root's width and height.
        std::array<double, 4> page{0, 0, context.viewportWidth(), context.viewportHeight()};
        if (viewBox)
            page = *viewBox;
        // A page is set only with a viewBox, or with both width and height given.
        if (viewBox || (Attribute(root, "width") && Attribute(root, "height"))) {
            // All four corners are placed and their bounding box is taken, since the flip of y
            // turns the top edge into the lower one.
            double xs[4], ys[4];
            context.place().Apply(page[0], page[1], xs[0], ys[0]);
            context.place().Apply(page[0] + page[2], page[1], xs[1], ys[1]);
            context.place().Apply(page[0], page[1] + page[3], xs[2], ys[2]);
            context.place().Apply(page[0] + page[2], page[1] + page[3], xs[3], ys[3]);
            DrawingRectangle r{*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4),
                               *std::max_element(xs, xs + 4), *std::max_element(ys, ys + 4)};
            // A corner that overflowed, or a page of no width or height, leaves the drawing
            // without a page and unmoved.
            if (Finite({r.x0, r.y0, r.x1, r.y1}) && r.x1 > r.x0 && r.y1 > r.y0) {
                drawing.page = r;
                drawing.pageName = viewBox ? "the viewBox" : "the page (its width and height)";
                // Flipped about the page: its lower edge at y = 0, as the
                // SVG's top edge was.
                MoveUp(drawing, -r.y0);
            }
        }
    } catch (const std::bad_alloc&) {
        // Out of memory, the whole partial drawing is discarded and only the error is returned.
        result = SvgRead{};
        result.error = std::string(fileName) + ": not enough memory to read the drawing";
        return result;
    } catch (const std::exception& failure) {
        // Other failures, among them those thrown by ErrorPolicy, name the line and the tag of the
        // element read last.
        const long line = reader.current ? xmlGetLineNo(reader.current) : 1;
        const std::string element = reader.current ? "<" + Text(reader.current->name) + "> " : "";
        result = SvgRead{};
        result.error = Failure(fileName, line, element + failure.what());
        return result;
    }

    // Worded from the first tile rectangle found: the named rect or the TILE layer.
    drawing.words.tile = reader.tileNamed ? "the rect named \"tile\"" : "the rectangle in the layer TILE";
    result.ok = true;
    return result;
}

// Checks the size, reads the SVG, then hands the drawing to ImportDrawing, putting the file name
// before any error it reports.
DrawingImport ImportSvg(std::string_view bytes, std::string_view fileName, const DrawingImportOptions& options) {
    DrawingImport failed;
    // Files above kMaxInputBytes are refused before parsing; the size in the message is given in
    // MiB, rounded down by the shift of 20.
    if (bytes.size() > kMaxInputBytes) {
        failed.error = std::string(fileName) + ": the file is larger than " +
                       std::to_string(kMaxInputBytes >> 20) + " MiB";
        return failed;
    }
    SvgRead read = ReadSvgDrawing(bytes, fileName);
    if (!read.ok) {
        failed.error = read.error;
        return failed;
    }
    // A drawing cut short by the part limit is still passed on; ImportDrawing then sees it marked
    // too large.
    DrawingImport import = ImportDrawing(read.drawing, options);
    if (!import.ok)
        import.error = std::string(fileName) + ": " + import.error;
    return import;
}

}  // namespace quiltmark
