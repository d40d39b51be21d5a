#!/usr/bin/env python3
"""The difficulty curve of the bot's sweep: each job's slowest winning pace, as a table and a PNG.

The bot's pace is its least time between two taps. A job's slowest winning pace is the largest
delay of the ladder at which the bot still wins enough seeds, the ladder walked upwards from its
fastest step: the first step that loses too many seeds ends the walk.

    difficulty_curve.py survivors RESULTS --delay D --seeds N --need K
        the "level job" pairs that won at least K of their N seeds at delay D (one pair a line)
    difficulty_curve.py draw RESULTS --ladder "0.5 0.75 ..." --seeds N --need K --out FILE.png
        prints one line per job and a closing tally, writes the picture; exits 1 when a job is
        slower to win than its restaurant asks

RESULTS holds the bot's JSON lines (level, job, result, bot_delay, seed), one run a line. Only the
standard library is used: the PNG is written with zlib and struct.
"""
import argparse
import json
import struct
import sys
import zlib

# Restaurants in map order: (first level, last level, name, the pace its players are expected to keep).
RESTAURANTS = [
    (1, 10, "Restaurant 4", 1.5),
    (11, 30, "Restaurant 1", 1.2),
    (31, 50, "Restaurant 2", 1.0),
    (51, 90, "Restaurant 3", 0.7),
]


def restaurant_of(level):
    for r in RESTAURANTS:
        if r[0] <= level <= r[1]:
            return r
    return None


def read_results(path):
    rows = []
    with open(path) as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line:
                continue
            try:
                row = json.loads(line)
                rows.append((int(row["level"]), int(row["job"]), float(row["bot_delay"]), row.get("seed"),
                             row.get("result")))
            except (ValueError, KeyError, TypeError) as e:
                print(f"difficulty_curve: {path}:{number}: skipped, not a run line ({e})", file=sys.stderr)
    return rows


def tally(rows):
    """(level, job) -> delay -> [wins, runs, results other than a loss]"""
    out = {}
    for level, job, delay, _seed, result in rows:
        cell = out.setdefault((level, job), {}).setdefault(round(delay, 3), [0, 0, set()])
        cell[1] += 1
        if result == "success":
            cell[0] += 1
        elif result in ("unsupported kitchen",) or str(result).startswith("exit "):
            cell[2].add(str(result))
    return out


def slowest_winning(cells, ladder, need):
    """The last ladder step of the unbroken run of winning steps from the fastest; None when the
    fastest step already loses. Also whether the walk reached the top of the ladder."""
    best = None
    for delay in ladder:
        wins, _runs, _ = cells.get(round(delay, 3), [0, 0, set()])
        if wins < need:
            return best, False
        best = delay
    return best, True


# --- drawing -----------------------------------------------------------------------------------

# 5x7 capitals, digits and a little punctuation, seven rows of five cells each.
FONT = {
    '0': '.###. #...# #..## #.#.# ##..# #...# .###.',
    '1': '..#.. .##.. ..#.. ..#.. ..#.. ..#.. .###.',
    '2': '.###. #...# ....# ...#. ..#.. .#... #####',
    '3': '##### ...#. ..#.. ...#. ....# #...# .###.',
    '4': '...#. ..##. .#.#. #..#. ##### ...#. ...#.',
    '5': '##### #.... ####. ....# ....# #...# .###.',
    '6': '..##. .#... #.... ####. #...# #...# .###.',
    '7': '##### ....# ...#. ..#.. .#... .#... .#...',
    '8': '.###. #...# #...# .###. #...# #...# .###.',
    '9': '.###. #...# #...# .#### ....# ...#. .##..',
    'A': '.###. #...# #...# ##### #...# #...# #...#',
    'B': '####. #...# #...# ####. #...# #...# ####.',
    'C': '.###. #...# #.... #.... #.... #...# .###.',
    'D': '###.. #..#. #...# #...# #...# #..#. ###..',
    'E': '##### #.... #.... ####. #.... #.... #####',
    'F': '##### #.... #.... ####. #.... #.... #....',
    'G': '.###. #...# #.... #.### #...# #...# .####',
    'H': '#...# #...# #...# ##### #...# #...# #...#',
    'I': '.###. ..#.. ..#.. ..#.. ..#.. ..#.. .###.',
    'J': '..### ...#. ...#. ...#. ...#. #..#. .##..',
    'K': '#...# #..#. #.#.. ##... #.#.. #..#. #...#',
    'L': '#.... #.... #.... #.... #.... #.... #####',
    'M': '#...# ##.## #.#.# #.#.# #...# #...# #...#',
    'N': '#...# #...# ##..# #.#.# #..## #...# #...#',
    'O': '.###. #...# #...# #...# #...# #...# .###.',
    'P': '####. #...# #...# ####. #.... #.... #....',
    'Q': '.###. #...# #...# #...# #.#.# #..#. .##.#',
    'R': '####. #...# #...# ####. #.#.. #..#. #...#',
    'S': '.#### #.... #.... .###. ....# ....# ####.',
    'T': '##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#..',
    'U': '#...# #...# #...# #...# #...# #...# .###.',
    'V': '#...# #...# #...# #...# #...# .#.#. ..#..',
    'W': '#...# #...# #...# #.#.# #.#.# #.#.# .#.#.',
    'X': '#...# #...# .#.#. ..#.. .#.#. #...# #...#',
    'Y': '#...# #...# .#.#. ..#.. ..#.. ..#.. ..#..',
    'Z': '##### ....# ...#. ..#.. .#... #.... #####',
    '.': '..... ..... ..... ..... ..... .##.. .##..',
    '-': '..... ..... ..... ##### ..... ..... .....',
    ':': '..... .##.. .##.. ..... .##.. .##.. .....',
    '(': '...#. ..#.. .#... .#... .#... ..#.. ...#.',
    ')': '.#... ..#.. ...#. ...#. ...#. ..#.. .#...',
    '/': '..... ....# ...#. ..#.. .#... #.... .....',
    ',': '..... ..... ..... ..... .##.. ..#.. .#...',
    '>': '.#... ..#.. ...#. ....# ...#. ..#.. .#...',
    '=': '..... ..... ##### ..... ##### ..... .....',
    '+': '..... ..#.. ..#.. ##### ..#.. ..#.. .....',
    ' ': '..... ..... ..... ..... ..... ..... .....',
}


class Canvas:
    def __init__(self, width, height, background=(255, 255, 255)):
        self.w, self.h = width, height
        self.px = bytearray(bytes(background) * (width * height))

    def dot(self, x, y, colour):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = 3 * (y * self.w + x)
            self.px[i:i + 3] = bytes(colour)

    def rect(self, x0, y0, x1, y1, colour):
        x0, x1 = max(0, min(x0, x1)), min(self.w, max(x0, x1))
        y0, y1 = max(0, min(y0, y1)), min(self.h, max(y0, y1))
        row = bytes(colour) * (x1 - x0)
        for y in range(y0, y1):
            i = 3 * (y * self.w + x0)
            self.px[i:i + len(row)] = row

    def line(self, x0, y0, x1, y1, colour, width=1, dash=0):
        dx, dy = abs(x1 - x0), abs(y1 - y0)
        steps = max(dx, dy, 1)
        for s in range(steps + 1):
            if dash and (s // dash) % 2:
                continue
            x = round(x0 + (x1 - x0) * s / steps)
            y = round(y0 + (y1 - y0) * s / steps)
            half = width // 2
            self.rect(x - half, y - half, x - half + width, y - half + width, colour)

    def disc(self, cx, cy, r, colour, ring=None):
        for y in range(-r, r + 1):
            for x in range(-r, r + 1):
                d = x * x + y * y
                if d <= r * r:
                    inner = ring is not None and d <= (r - 2) * (r - 2)
                    self.dot(cx + x, cy + y, ring if inner else colour)

    def text(self, x, y, s, colour, scale=2, anchor="left"):
        s = s.upper()
        width = len(s) * 6 * scale - scale
        if anchor == "centre":
            x -= width // 2
        elif anchor == "right":
            x -= width
        for k, ch in enumerate(s):
            glyph = FONT.get(ch, FONT[" "]).replace(" ", "")
            for i, on in enumerate(glyph):
                if on == "#":
                    gx, gy = x + (k * 6 + i % 5) * scale, y + (i // 5) * scale
                    self.rect(gx, gy, gx + scale, gy + scale, colour)
        return width

    def png(self):
        raw = b"".join(b"\x00" + bytes(self.px[3 * y * self.w:3 * (y + 1) * self.w]) for y in range(self.h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


INK, GRID, FAINT = (40, 40, 48), (222, 222, 228), (150, 150, 160)
GOOD, BAD, LINE, REQUIRED = (46, 139, 87), (200, 50, 50), (90, 90, 110), (214, 96, 32)
BANDS = [(240, 246, 255), (255, 246, 232), (238, 250, 240), (250, 240, 250)]


def draw(jobs, ladder, seeds, need, out):
    """jobs: [(level, job, pace or None, reached the top, not played)] in map order."""
    n = len(jobs)
    step = max(6, min(30, 960 // max(n, 1)))
    left, right, top, bottom = 74, 24, 76, 92
    width = left + n * step + right
    height = top + 340 + bottom
    c = Canvas(max(width, 640), height)
    plot_top, plot_bottom = top, top + 340
    y_max = max(ladder) + 0.25

    def ypos(seconds):
        return round(plot_bottom - (plot_bottom - plot_top) * seconds / y_max)

    def xpos(i):
        return left + i * step + step // 2

    c.text(left, 14, f"Slowest winning pace per job (bot wins {need} of {seeds} seeds)", INK)
    c.text(left, 38, f"ladder {min(ladder):g} to {max(ladder):g} s. higher is easier", FAINT)

    # Restaurants: a shaded band each, named at the top, with its required pace as a dashed line.
    for r_index, (first, last, name, required) in enumerate(RESTAURANTS):
        span = [i for i, j in enumerate(jobs) if first <= j[0] <= last]
        if not span:
            continue
        x0, x1 = left + span[0] * step, left + (span[-1] + 1) * step
        c.rect(x0, plot_top, x1, plot_bottom, BANDS[r_index % len(BANDS)])
        c.text((x0 + x1) // 2, plot_top - 16, name, INK, anchor="centre")
    for tick in [k * 0.5 for k in range(int(y_max / 0.5) + 1)]:
        y = ypos(tick)
        c.line(left, y, left + n * step, y, GRID)
        c.text(left - 8, y - 6, f"{tick:.1f}", INK, anchor="right")
    c.text(left - 8, plot_top - 12, "pace (s)", INK, scale=1, anchor="right")
    for first, last, name, required in RESTAURANTS:
        span = [i for i, j in enumerate(jobs) if first <= j[0] <= last]
        if span:
            x0, x1 = left + span[0] * step, left + (span[-1] + 1) * step
            c.line(x0, ypos(required), x1, ypos(required), REQUIRED, width=2, dash=6)
            c.text(x1 - 4, ypos(required) + 5, f"needs {required:g} s", REQUIRED, scale=1, anchor="right")

    # Levels: a faint line between them, the number under each (every fifth when crowded).
    every = 1 if 3 * step >= 24 else 5
    for i, (level, job, *_rest) in enumerate(jobs):
        if i > 0 and jobs[i - 1][0] != level:
            c.line(left + i * step, plot_top, left + i * step, plot_bottom, GRID)
        if job == 1 and (level % every == 0 or every == 1):
            c.text(xpos(i) + step, plot_bottom + 8, str(level), INK, anchor="centre")
    c.text(left + n * step // 2, plot_bottom + 30, "level (three jobs each, in map order)", INK, anchor="centre")
    c.line(left, plot_bottom, left + n * step, plot_bottom, INK)
    c.line(left, plot_top, left, plot_bottom, INK)

    # The curve, then its points: green at or above the restaurant's pace, red below, hollow when
    # not even the fastest step wins, grey when the bot cannot play that kitchen.
    previous = None
    for i, (level, job, pace, capped, unplayed) in enumerate(jobs):
        if pace is not None and not unplayed:
            point = (xpos(i), ypos(pace))
            if previous is not None and restaurant_of(jobs[previous[0]][0]) == restaurant_of(level):
                c.line(previous[1][0], previous[1][1], point[0], point[1], LINE, width=2)
            previous = (i, point)
        else:
            previous = None
    radius = max(2, min(5, step // 3))
    for i, (level, job, pace, capped, unplayed) in enumerate(jobs):
        x = xpos(i)
        required = restaurant_of(level)[3] if restaurant_of(level) else 0
        if unplayed:
            c.line(x - radius, plot_bottom - 2 * radius, x + radius, plot_bottom, FAINT, width=2)
            c.line(x - radius, plot_bottom, x + radius, plot_bottom - 2 * radius, FAINT, width=2)
        elif pace is None:
            c.disc(x, plot_bottom, radius + 1, BAD, ring=(255, 255, 255))
        else:
            c.disc(x, ypos(pace), radius + 1, GOOD if pace >= required else BAD)
            if capped:  # won at the top of the ladder: the true pace is slower still
                c.line(x, ypos(pace) - radius - 2, x, ypos(pace) - radius - 10, INK)
                c.line(x - 3, ypos(pace) - radius - 7, x, ypos(pace) - radius - 10, INK)
                c.line(x + 3, ypos(pace) - radius - 7, x, ypos(pace) - radius - 10, INK)

    legend_y = height - 30
    x = left
    c.disc(x, legend_y + 6, 5, GOOD)
    x += 12 + c.text(x + 10, legend_y, "keeps the pace", INK, scale=1) + 10
    c.disc(x, legend_y + 6, 5, BAD)
    x += 12 + c.text(x + 10, legend_y, "slower than needed", INK, scale=1) + 10
    c.disc(x, legend_y + 6, 5, BAD, ring=(255, 255, 255))
    x += 12 + c.text(x + 10, legend_y, "lost at the fastest step", INK, scale=1) + 10
    c.line(x, legend_y + 6, x + 8, legend_y + 6, INK)
    x += 12 + c.text(x + 10, legend_y, "arrow: won at the slowest step", INK, scale=1) + 10
    c.line(x, legend_y + 6, x + 16, legend_y + 6, REQUIRED, width=2, dash=4)
    c.text(x + 22, legend_y, "required pace", INK, scale=1)
    with open(out, "wb") as f:
        f.write(c.png())


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("command", choices=["survivors", "draw"])
    p.add_argument("results")
    p.add_argument("--delay", type=float)
    p.add_argument("--ladder", default="")
    p.add_argument("--levels", default="1-10")
    p.add_argument("--seeds", type=int, required=True)
    p.add_argument("--need", type=int, required=True)
    p.add_argument("--out")
    a = p.parse_args()
    cells = tally(read_results(a.results))

    if a.command == "survivors":
        for (level, job), by_delay in sorted(cells.items()):
            wins, _runs, _ = by_delay.get(round(a.delay, 3), [0, 0, set()])
            if wins >= a.need:
                print(level, job)
        return 0

    ladder = sorted(float(d) for d in a.ladder.split())
    first, last = (int(v) for v in a.levels.split("-"))
    jobs = []
    passed = failed = 0
    print("job    slowest winning pace   needs   wins at each step (" + " ".join(f"{d:g}" for d in ladder) + ")")
    for level in range(first, last + 1):
        for job in (1, 2, 3):
            by_delay = cells.get((level, job), {})
            if not by_delay:
                continue
            pace, capped = slowest_winning(by_delay, ladder, a.need)
            oddities = sorted(set().union(*(cell[2] for cell in by_delay.values())))
            unplayed = bool(oddities) and pace is None
            r = restaurant_of(level)
            required = r[3] if r else 0
            ok = pace is not None and pace >= required
            passed, failed = passed + ok, failed + (not ok)
            jobs.append((level, job, pace, capped, unplayed))
            shown = "none" if pace is None else (f">= {pace:g} s" if capped else f"{pace:g} s")
            wins = " ".join(f"{by_delay[round(d, 3)][0]}" if round(d, 3) in by_delay else "-" for d in ladder)
            note = f"  ({', '.join(oddities)})" if oddities else ""
            print(f"{f'{level}.{job}':<6} {shown:<22} {required:g} s   {wins}{note}")
    if a.out:
        draw(jobs, ladder, a.seeds, a.need, a.out)
        print(f"curve: {a.out}")
    print(f"sweep: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
