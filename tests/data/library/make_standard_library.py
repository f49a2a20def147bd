#!/usr/bin/python3
"""Makes standard.pat, a library of the 172 standard hatch patterns that
ezdxf ships (Debian: python3-ezdxf), from ezdxf's own pattern data rather
than from this program. The pattern transform and tidy tests draw every
pattern of it. The file is kept in the repository, so the tests need no
Python; run this again only to change it:

    /usr/bin/python3 tests/data/library/make_standard_library.py

ezdxf keeps each family as [angle, origin, offset, dashes] in millimetres,
with the offset (delta-x along the lines, delta-y across them) turned by the
family's angle into drawing axes; it is turned back here, and rounded to the
10 digits ezdxf rounds to when it reads a pattern file.
"""
import math
import os

from ezdxf.tools._iso_pattern import ISO_PATTERN

HERE = os.path.dirname(os.path.abspath(__file__))


def number(value):
    text = "%.10f" % round(value, 10)
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def family(line):
    angle, (x, y), (ox, oy), dashes = line
    a = math.radians(-angle)
    dx = ox * math.cos(a) - oy * math.sin(a)
    dy = ox * math.sin(a) + oy * math.cos(a)
    return ", ".join(number(v) for v in [angle, x, y, dx, dy] + list(dashes))


def main():
    lines = [";; The standard hatch patterns of ezdxf " +
             "(ezdxf.tools._iso_pattern), in millimetres",
             ";%UNITS=MM"]
    for name, families in ISO_PATTERN.items():
        lines.append("*%s, ezdxf standard pattern %s" % (name, name))
        lines.extend(family(f) for f in families)
    with open(os.path.join(HERE, "standard.pat"), "w", newline="\r\n") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
