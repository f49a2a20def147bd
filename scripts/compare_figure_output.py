#!/usr/bin/env python3
"""Runs random figures through two builds of quiltmark-cli and compares what
they write, byte for byte: the pattern on standard output, the notes on
standard error and the exit status, at every accuracy level and for every
target. A change that should not touch the writers' bytes must report 0
changed bytes.

    scripts/compare_figure_output.py OLD_CLI NEW_CLI [--figures N] [--seed S] [--line-places]

The summary counts the changed bytes that lie in the patterns apart, and the
cases that differ for each target.
"""

import argparse
import concurrent.futures
import random
import re
import subprocess
import sys

LEVELS = ["0", "1", "2", "exact"]
TARGETS = ["any", "autocad", "freecad"]


def number(rng, low, high, decimals):
    value = rng.uniform(low, high)
    return f"{value:.{decimals}f}" if decimals else str(int(round(value)))


def random_figure(rng):
    """A coordinate list: a tile (sometimes with decimals, never square on
    purpose) and a few rows of every kind the writers treat apart."""
    width = number(rng, 10, 5000, rng.choice([0, 0, 0, 1, 3]))
    height = number(rng, 10, 5000, rng.choice([0, 0, 0, 2]))
    w, h = float(width), float(height)
    rows = []
    for _ in range(rng.randint(1, 8)):
        kind = rng.random()
        d = rng.choice([0, 0, 1, 3])
        if kind < 0.25:  # horizontal, often on a shared line (merges at the exact level)
            y = number(rng, 0, h, 0) if rng.random() < 0.5 else rng.choice(["0", str(int(h / 2))])
            x1 = number(rng, -w / 4, w, d)
            rows.append(f"{x1},{y},{number(rng, float(x1), w * 1.2, d)},{y}")
        elif kind < 0.4:  # vertical
            x = number(rng, 0, w, rng.choice([0, 2]))
            rows.append(f"{x},{number(rng, 0, h, d)},{x},{number(rng, 0, h, d)}")
        elif kind < 0.5:  # along the tile diagonal, or its multiples
            k = rng.choice([1, 2, 3])
            x0, y0 = rng.uniform(0, w), rng.uniform(0, h)
            s = rng.uniform(0.1, 1)
            rows.append(f"{x0:.3f},{y0:.3f},{x0 + s * w / k:.3f},{y0 + rng.choice([1, -1]) * s * h:.3f}")
        elif kind < 0.9:  # any slope
            rows.append(",".join(number(rng, -w / 2, w * 1.5 if i % 2 == 0 else h * 1.5, d) for i in range(4)))
        elif kind < 0.95:  # no length
            x, y = number(rng, 0, w, d), number(rng, 0, h, d)
            rows.append(f"{x},{y},{x},{y}")
        else:  # an empty cell
            rows.append(f"{number(rng, 0, w, d)},{number(rng, 0, h, d)},,{number(rng, 0, h, d)}")
    return f";%SIZE={width},{height}\n" + "".join(r + "\n" for r in rows), len(rows)


def run(cli, text, level, target):
    done = subprocess.run([cli, "figure", "-", "--accuracy", level, "--target", target],
                          input=text.encode(), capture_output=True, timeout=300)
    return done.returncode, done.stdout, done.stderr


def changed_bytes(a, b):
    """Bytes that differ, position by position, plus the difference in length."""
    return sum(x != y for x, y in zip(a, b)) + abs(len(a) - len(b))


# "Row 3 (line 8): " and "Rows 1, 3 (line 6): " as a line's place alone, "Line 8: ".
ROW_PLACE = re.compile(rb"^Rows? [0-9, ]+ \(line ([0-9]+)\): ", re.MULTILINE)


def compare(args):
    old, new, text, level, target, line_places = args
    a, b = run(old, text, level, target), run(new, text, level, target)
    errors = (a[2], b[2])
    if line_places:
        errors = tuple(ROW_PLACE.sub(rb"Line \1: ", e) for e in errors)
    pattern = changed_bytes(a[1], b[1])
    changed = pattern + changed_bytes(*errors) + (a[0] != b[0])
    return changed, pattern, text, level, target


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--figures", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=32)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--line-places", action="store_true",
                        help="compare the notes' places as lines, so that a note that now names "
                             "its row (\"Row 3 (line 8): \") counts as unchanged")
    options = parser.parse_args()
    rng = random.Random(options.seed)
    cases, rows = [], 0
    for _ in range(options.figures):
        text, count = random_figure(rng)
        rows += count
        cases += [(options.old, options.new, text, level, target, options.line_places)
                  for level in LEVELS for target in TARGETS]
    total = patterns = 0
    differing = []
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for changed, pattern, text, level, target in pool.map(compare, cases):
            total += changed
            patterns += pattern
            if changed:
                differing.append((text, level, target))
    print(f"{options.figures} figures, {rows} rows, {len(cases)} cases "
          f"({len(LEVELS)} levels x {len(TARGETS)} targets): {total} changed bytes in {len(differing)} cases, "
          f"{patterns} of them in the patterns")
    for target in TARGETS:
        count = sum(1 for _, _, t in differing if t == target)
        if count:
            print(f"  --target {target}: {count} cases differ")
    for text, level, target in differing[:5]:
        print(f"--accuracy {level} --target {target}:\n{text}", file=sys.stderr)
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main())
