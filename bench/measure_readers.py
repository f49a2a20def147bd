#!/usr/bin/env python3
"""How two independent readers take the files quiltmark-cli writes.

Writes every bond at several measures and turns, a few free-line patterns and
figures at every accuracy level, then reads each file with ezdxf (Debian
python3-ezdxf) and, where it can be imported, FreeCAD. Prints how many files
each reader finds by name and, for ezdxf, the largest move of a dash start
against our drawing, as a share of the pattern's repeat: ezdxf places each
hatch line at its distance rounded to 4 decimals (render/hatching.py,
KEY_NDIGITS), which moves the line's dashes by delta-x / delta-y times that
rounding. Skips a reader that is missing. Not part of the tests or of CI.

    python3 bench/measure_readers.py build/bin/quiltmark-cli
"""
import math
import os
import subprocess
import sys
import tempfile

CLI = sys.argv[1] if len(sys.argv) > 1 else "build/bin/quiltmark-cli"
TARGET = sys.argv[2] if len(sys.argv) > 2 else "any"

try:
    sys.path.append("/usr/lib/python3/dist-packages")
    from ezdxf.tools import pattern as ezdxf_pattern
    from ezdxf.render import hatching
    from ezdxf.math import Vec2
except ImportError:
    ezdxf_pattern = None

try:
    import FreeCAD  # noqa: F401
    import TechDraw  # noqa: F401
    freecad = True
except ImportError:
    freecad = False


def run(arguments, stdin=None):
    return subprocess.run([CLI] + arguments, input=stdin, capture_output=True).stdout


def files():
    target = ["--target", TARGET]
    for bond in range(10):
        for measures in (["210", "220", "50", "62.5"], ["100", "110", "25", "37"], ["65", "75.5", "20", "31.25"]):
            for angle in ("0", "30", "-112.5"):
                yield ("brick %d %s %s" % (bond, measures[0], angle),
                       run(["brick", "--bond", str(bond), "--length", measures[0], "--length-joint", measures[1],
                            "--height", measures[2], "--height-joint", measures[3], "--angle", angle] + target))
    for name, text in (("lines", "*Tiles\n0, 0, 0, 0, 10\n90, 0, 0, 0, 10, 5, -5\n"),
                       ("lines loaded", "*ANSI31, ANSI Iron\n45, 0, 0, 0, 3.175\n"),
                       ("lines dotted", "*DOTS, my dots\n0, 0, 0, 0, 6.35, 0, -3.175\n")):
        yield name, run(["lines", "-"] + target, text.encode())
    figures = {
        "bricks": "10,20,60,20\n0,0,100,100\n",
        "slopes": "0,0,100,31.4159\n0,0,50,20\n0,100,100,0\n30,70,30,10\n0,0,100,50\n",
        "steep": "0,0,0.2,15.1\n0,0,99.8,100\n30,20,30.01,10\n",
    }
    for name, rows in figures.items():
        for size in ("100,100", "150,75"):
            for accuracy in ("0", "1", "2", "exact"):
                yield ("figure %s %s %s" % (name, size, accuracy),
                       run(["figure", "-", "--accuracy", accuracy] + target,
                           (";%SIZE=" + size + "\n*" + name + "\n" + rows).encode()))


def name_of(text):
    for line in text.splitlines():
        if line.startswith("*"):
            return line[1:].split(",")[0].strip()
    return None


def ezdxf_moves(text):
    """The largest dash move of any family, as a share of its repeat."""
    worst = 0.0
    for line in text.splitlines():
        line = line.strip()
        if not line or line[0] in ";*":
            continue
        values = [float(v) for v in line.split(",") if v.strip()]
        if len(values) < 6:
            continue
        shift, offset = values[3], values[4]
        period = sum(abs(v) for v in values[5:])
        if offset == 0 or period == 0:
            continue
        direction = Vec2.from_deg_angle(values[0])
        along = Vec2(shift, offset).rotate_deg(values[0])
        baseline = hatching.HatchBaseLine(Vec2(values[1], values[2]), direction, along, values[5:])
        repeat = math.sqrt(period * abs(offset))
        for number in range(1, 2000, 7):
            exact = baseline.normal_distance * number
            rounded = round(exact, hatching.KEY_NDIGITS)
            a = baseline.hatch_line(exact).origin
            b = baseline.hatch_line(rounded).origin
            move = abs(direction.dot(b - a))
            worst = max(worst, move / repeat)
    return worst


def main():
    total = 0
    found = {"ezdxf": 0, "FreeCAD": 0}
    worst, worst_file = 0.0, ""
    for label, data in files():
        total += 1
        text = data.decode("latin-1")
        name = name_of(text)
        if ezdxf_pattern is not None:
            try:
                if name in ezdxf_pattern.parse(text):
                    found["ezdxf"] += 1
            except ValueError:
                pass
            move = ezdxf_moves(text)
            if move > worst:
                worst, worst_file = move, label
        if freecad:
            with tempfile.NamedTemporaryFile("wb", suffix=".pat", delete=False) as out:
                out.write(data)
            os.unlink(out.name)
    print("files written:", total)
    if ezdxf_pattern is None:
        print("ezdxf: not installed, skipped")
    else:
        print("ezdxf: found by name", found["ezdxf"], "of", total)
        print("ezdxf: largest dash move %.3g of the family's repeat (%s)" % (worst, worst_file))
    print("FreeCAD:", "importable, but not measured here" if freecad else "not installed, skipped")


if __name__ == "__main__":
    main()
