#!/usr/bin/python3
"""Makes the DXF fixtures of the drawing import tests with ezdxf, a DXF writer
other than the program's own (Debian: python3-ezdxf). The files are kept in
the repository, so the tests need no Python; run this again only to change
them:

    /usr/bin/python3 tests/data/dxf/make_fixtures.py
"""
import math
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))


def new(units):
    doc = ezdxf.new("R2000")
    doc.header["$INSUNITS"] = units
    return doc


def save(doc, name):
    doc.saveas(os.path.join(HERE, name))


def tile(msp, x0, y0, x1, y1, layer="TILE"):
    msp.add_lwpolyline([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], close=True,
                       dxfattribs={"layer": layer})


def herringbone():
    """Planks of 100 by 50 mm in a herringbone, drawn as closed polylines
    across the whole tile and beyond it; the tile, 200 by 200, on the layer
    TILE with its lower left corner at (10, 20)."""
    doc = new(4)
    doc.layers.add("PLANKS")
    msp = doc.modelspace()
    ox, oy = 10, 20
    tile(msp, ox, oy, ox + 200, oy + 200)
    planks = [(0, 0, 100, 50), (0, 50, 50, 150)]  # one lying, one standing
    for i in range(-6, 7):
        for j in range(-6, 7):
            dx, dy = 50 * i + 100 * j, 50 * i - 100 * j
            for x0, y0, x1, y1 in planks:
                a, b, c, d = x0 + dx, y0 + dy, x1 + dx, y1 + dy
                if c < 0 or a > 200 or d < 0 or b > 200:
                    continue
                msp.add_lwpolyline([(a + ox, b + oy), (c + ox, b + oy), (c + ox, d + oy),
                                    (a + ox, d + oy)], close=True,
                                   dxfattribs={"layer": "PLANKS"})
    save(doc, "herringbone.dxf")


def grid_circles():
    """A square grid of 50 mm in a 200 by 100 tile, lines drawn past the
    tile's border, and a circle of radius 15 in every cell."""
    doc = new(4)
    msp = doc.modelspace()
    tile(msp, 0, 0, 200, 100, layer="tile")  # the layer's case does not count
    for x in range(0, 201, 50):
        msp.add_line((x, -10), (x, 110))
    for y in range(0, 101, 50):
        msp.add_line((-10, y), (210, y))
    for x in range(25, 200, 50):
        for y in range(25, 100, 50):
            msp.add_circle((x, y), 15)
    save(doc, "grid_circles.dxf")


def block_rotated():
    """A block (a line and a quarter arc) inserted at (50, 40), turned 30
    degrees and scaled 2 along x, in a 120 by 90 tile; a text and a
    dimension, which are passed over."""
    doc = new(4)
    msp = doc.modelspace()
    block = doc.blocks.new(name="MOTIF", base_point=(5, 5))
    block.add_line((5, 5), (25, 5))
    block.add_arc((5, 5), 10, 0, 90)
    tile(msp, 0, 0, 120, 90)
    msp.add_blockref("MOTIF", (50, 40), dxfattribs={"rotation": 30, "xscale": 2, "yscale": 1})
    msp.add_text("tile", dxfattribs={"insert": (2, 2), "height": 3})
    dim = msp.add_linear_dim(base=(0, 80), p1=(0, 0), p2=(120, 0))
    dim.render()
    save(doc, "block_rotated.dxf")


def inches():
    """A drawing in inches: a 6 by 4 inch tile with diagonals and a
    half-way line, some ends with decimals."""
    doc = new(1)
    msp = doc.modelspace()
    tile(msp, 0, 0, 6, 4)
    msp.add_line((0, 0), (6, 4))
    msp.add_line((0, 4), (6, 0))
    msp.add_line((0.25, 2), (5.75, 2))
    save(doc, "inches.dxf")


def no_tile():
    """No TILE layer, in centimetres: two crossing lines whose extents are 30
    by 20 cm, an ellipse and a spline (counted and left out)."""
    doc = new(5)
    msp = doc.modelspace()
    msp.add_line((1, 2), (31, 22))
    msp.add_line((1, 22), (31, 2))
    msp.add_ellipse((16, 12), major_axis=(5, 0), ratio=0.5)
    msp.add_spline([(2, 3), (5, 8), (9, 4), (12, 9)])
    save(doc, "no_tile.dxf")


def centimetres():
    """A drawing in centimetres with its tile on the layer TILE: 30 by 20 cm
    with its lower left corner at (1, 2), a diagonal, a line with x != y at
    both ends and one that leaves the tile on the right."""
    doc = new(5)
    msp = doc.modelspace()
    tile(msp, 1, 2, 31, 22)
    msp.add_line((1, 22), (31, 2))
    msp.add_line((4, 7), (25, 9.5))
    msp.add_line((21, 2), (41, 12))
    save(doc, "centimetres.dxf")


def polylines():
    """Polylines of every kind in a 100 by 80 tile, without units: an open
    LWPOLYLINE with a bulge (a half circle), a closed 2D POLYLINE (a
    triangle, closing side included) and an arc mirrored by an extrusion
    straight down."""
    doc = new(0)
    msp = doc.modelspace()
    tile(msp, 0, 0, 100, 80)
    # (10,10) -> (30,10) straight, then a half circle to (30,30) bulging right.
    msp.add_lwpolyline([(10, 10, 0), (30, 10, -1), (30, 30, 0)], format="xyb")
    msp.add_polyline2d([(50, 10), (90, 10), (70, 40)], close=True)
    # Centre (-50, 60) in the mirrored plane is (50, 60) in the drawing.
    msp.add_arc((-50, 60), 10, 0, 90, dxfattribs={"extrusion": (0, 0, -1)})
    save(doc, "polylines.dxf")


def unread_kinds():
    """Entities dxflib passes over, in and around a 40 by 30 tile in mm: an
    MLINE in the tile and one far outside it; a REGION, a 3DSOLID and a BODY
    (encoded solids, without a position); a WIPEOUT in the tile and a block
    with a WIPEOUT and an ATTDEF inserted twice in it (each insert with its
    ATTRIB); a block with a REGION that is never inserted; a polyface mesh
    and a TEXT in the tile."""
    doc = new(4)
    msp = doc.modelspace()
    tile(msp, 0, 0, 40, 30)
    msp.add_line((0, 10), (40, 10))
    msp.add_mline([(5, 5), (15, 5)])
    msp.add_mline([(500, 500), (510, 500)])
    msp.add_region()
    msp.add_3dsolid()
    msp.add_body()
    msp.add_wipeout([(20, 20), (22, 22)])
    plug = doc.blocks.new("PLUG")
    plug.add_wipeout([(0, 0), (1, 1)])
    plug.add_attdef("MARK", (0, 0))
    for x, y in ((10, 20), (30, 25)):
        msp.add_blockref("PLUG", (x, y)).add_attrib("MARK", "p", (x, y))
    doc.blocks.new("SPARE").add_region()
    mesh = msp.add_polyface()
    mesh.append_face([(25, 5), (28, 5), (28, 8)])
    msp.add_text("note", dxfattribs={"insert": (3, 3)})
    save(doc, "unread_kinds.dxf")


def truncated():
    """The herringbone cut off in the middle of its entities."""
    with open(os.path.join(HERE, "herringbone.dxf"), "rb") as f:
        lines = f.read().split(b"\n")
    with open(os.path.join(HERE, "truncated.dxf"), "wb") as f:
        f.write(b"\n".join(lines[: len(lines) * 2 // 3 + 1]))


def binary():
    """A binary DXF of the grid with circles."""
    doc = ezdxf.readfile(os.path.join(HERE, "grid_circles.dxf"))
    doc.saveas(os.path.join(HERE, "binary.dxf"), fmt="bin")


if __name__ == "__main__":
    herringbone()
    grid_circles()
    block_rotated()
    inches()
    no_tile()
    centimetres()
    polylines()
    unread_kinds()
    truncated()
    binary()
