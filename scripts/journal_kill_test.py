#!/usr/bin/env python3
"""Kills the program with SIGKILL at random moments while xdotool draws
segments and types a name under Xvfb, and checks after each kill that the
journal holds every edit made more than a second before it; each restart
must come back with what the journal holds (the next edit's journal keeps
it). Usage: journal_kill_test.py PROGRAM TRIALS (DISPLAY and HOME set, a
display without a window manager, the window placed as the program places it)."""
import os, random, signal, subprocess, sys, time

program, trials = sys.argv[1], int(sys.argv[2])
journal = os.path.join(os.environ["HOME"], ".local/share/quiltmark/journal.txt")
random.seed(int(os.environ.get("SEED", "22")))

def xdo(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)

def window_origin():
    for _ in range(50):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Quiltmark$"],
                             capture_output=True, text=True).stdout.split()
        if out:
            geo = subprocess.run(["xdotool", "getwindowgeometry", out[0]], capture_output=True, text=True).stdout
            pos = geo.split("Position: ")[1].split(" ")[0]
            x, y = map(int, pos.split(","))
            return out[0], x, y
        time.sleep(0.1)
    raise SystemExit("no window")

def read_journal():
    rows, name = 0, ""
    try:
        text = open(journal, encoding="utf-8").read()
    except FileNotFoundError:
        return 0, "", False
    for line in text.splitlines():
        if line.startswith("figure.row ") and line[len("figure.row "):].strip("\t"):
            rows += 1
        if line.startswith("figure.name "):
            name = line[len("figure.name "):]
    return rows, name, text.endswith("end\n")

def start():
    proc = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wid, ox, oy = window_origin()
    time.sleep(0.8)
    return proc, wid, ox, oy

results = []
proc, wid, ox, oy = start()
if read_journal()[0] == 0:
    # A new 100 by 100 figure.
    xdo("mousemove", ox + 49, oy + 88, "click", 1)
    time.sleep(0.8)
    xdo("key", "ctrl+a"); xdo("type", "100"); xdo("key", "Tab", "ctrl+a"); xdo("type", "100"); xdo("key", "Return")
    time.sleep(1.5)  # the journal of the new figure
base_rows, base_name, _ = read_journal()
letters = "abcdefghijklmnopqrstuvwxyz"
for trial in range(trials):
    edits = []  # (time done, kind)
    kill_at = time.monotonic() + random.uniform(2.0, 8.0)
    step = 0
    while time.monotonic() < kill_at:
        if step % 4 == 3:
            # A segment: two clicks on the canvas (100 x 100 tile, 300 px).
            x1, y1 = ox + 20 + random.randint(0, 280), oy + 115 + random.randint(0, 130)
            x2, y2 = ox + 20 + random.randint(0, 280), oy + 265 + random.randint(0, 130)
            xdo("mousemove", x1 - 3, y1); xdo("mousemove", x1, y1); xdo("click", 1)
            xdo("mousemove", x2 - 3, y2); xdo("mousemove", x2, y2); xdo("click", 1)
            edits.append((time.monotonic(), "row"))
        else:
            xdo("mousemove", ox + 200, oy + 459, "click", 1)
            xdo("key", "End")
            xdo("type", letters[step % 26])
            edits.append((time.monotonic(), letters[step % 26]))
        step += 1
        time.sleep(random.uniform(0.02, 0.25))
    killed = time.monotonic()
    os.kill(proc.pid, signal.SIGKILL)
    proc.wait()
    rows, name, whole = read_journal()
    old = [e for e in edits if e[0] < killed - 1.0]
    want_rows = base_rows + sum(1 for e in old if e[1] == "row")
    want_name = base_name + "".join(e[1] for e in old if e[1] != "row")
    all_rows = base_rows + sum(1 for e in edits if e[1] == "row")
    all_name = base_name + "".join(e[1] for e in edits if e[1] != "row")
    # Edits the journal lacks, and how long before the kill each was made.
    have = (rows - base_rows, len(name) - len(base_name))
    missing_ages = []
    r = c = 0
    for t, kind in edits:
        if kind == "row":
            r += 1
            if r > have[0]:
                missing_ages.append(killed - t)
        else:
            c += 1
            if c > have[1]:
                missing_ages.append(killed - t)
    ok = whole and rows >= want_rows and name.startswith(want_name) and all_name.startswith(name)
    results.append((trial, len(edits), len(old), rows - base_rows, len(name) - len(base_name),
                    max(missing_ages, default=0.0), ok))
    print(f"trial {trial}: {len(edits)} edits, {len(old)} older than 1 s; journal has "
          f"{rows - base_rows} of {all_rows - base_rows} segments and {len(name) - len(base_name)} of "
          f"{len(all_name) - len(base_name)} letters; oldest missing edit {max(missing_ages, default=0.0):.3f} s "
          f"before the kill; {'OK' if ok else 'LOST WORK'}", flush=True)
    base_rows, base_name = rows, name
    proc, wid, ox, oy = start()
    title = subprocess.run(["xdotool", "getwindowname", wid], capture_output=True, text=True).stdout.strip()
    print(f"  restarted: title '{title}'", flush=True)

os.kill(proc.pid, signal.SIGKILL)
print(f"{sum(r[6] for r in results)} of {len(results)} trials kept every edit older than 1 s; "
      f"{sum(r[1] for r in results)} edits in all; the oldest edit ever missing was "
      f"{max(r[5] for r in results):.3f} s old at the kill")
