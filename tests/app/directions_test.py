#!/usr/bin/env python3
"""Checks `velmora --reduce` and `velmora --batch --directions` against a reduction of its own.

Field books are simulated from figures: the true directions from the coordinates, each station's
collimation error, the circle set anew for every round, and noise, give the face-left and
face-right readings. This script reduces them again with exact fractions (sharing nothing with the
program) and compares every angle, every check value and every verdict the program writes; then
plants one blunder at a time and sees the check it belongs to, and only that one, go beyond its
limit; then runs the batch mode on the same figures with empty angle columns.

    python3 directions_test.py VELMORA WORK
"""
import csv
import io
import math
import os
import random
import subprocess
import sys
from fractions import Fraction

POINTS = "ABCP"
FULL = 1296000  # seconds in a full turn
HALF = 648000
# The eight angles: station, first side's target, second side's target (clockwise between them).
ANGLES = [("B", "P", "A"), ("A", "B", "C"), ("A", "C", "P"), ("P", "A", "B"),
          ("P", "B", "C"), ("C", "P", "A"), ("C", "A", "B"), ("B", "C", "P")]
# The direction method's limits (closing, 2C spread or None, round spread), written out again.
LIMITS = {("high", "1"): (6, 9, 6), ("high", "2"): (8, 13, 9),
          ("low", "2"): (12, 18, 12), ("low", "6"): (18, None, 24), ("low", "1"): (12, 18, 12)}
GROUPS = {"二等": "high", "三等": "high", "四等": "high", "一级": "low", "二级": "low"}
CHECK_NAMES = ["2C互差", "归零差", "测回差"]
# The worked example's figure: X north, Y east.
SHAPE = {"A": (5000, 3000), "B": (6200, 4000), "C": (5100, 5200), "P": (3900, 4100)}


def azimuth(frm, to):
    """Seconds, clockwise from north."""
    dx, dy = to[0] - frm[0], to[1] - frm[1]
    return (math.degrees(math.atan2(dy, dx)) * 3600) % FULL


def simulated_figure(rng):
    """The worked example's shape turned, scaled, moved and each point shifted a little."""
    turn = rng.uniform(0, 2 * math.pi)
    scale = rng.uniform(0.3, 3)
    x0, y0 = rng.uniform(-9e4, 9e4), rng.uniform(-9e4, 9e4)
    points = {}
    for name, (x, y) in SHAPE.items():
        x, y = x - 5000 + rng.uniform(-80, 80), y - 4000 + rng.uniform(-80, 80)
        points[name] = (x0 + scale * (x * math.cos(turn) - y * math.sin(turn)),
                        y0 + scale * (x * math.sin(turn) + y * math.cos(turn)))
    return points


def packed(seconds_tenths):
    """A reading in tenths of a second as its packed text D.MMSSs."""
    t = seconds_tenths % (FULL * 10)
    d, t = divmod(t, 36000)
    m, t = divmod(t, 600)
    s, tenth = divmod(t, 10)
    return f"{d}.{m:02d}{s:02d}{tenth}"


def field_book(name, points, rng, noise, rounds=None, closes=None, near_zero=False):
    """Rows (name, station, round, target, left, right) of one figure's stations."""
    rows = []
    for station in POINTS:
        targets = [t for t in POINTS if t != station]
        true = {t: azimuth(points[station], points[t]) for t in targets}
        initial = rng.choice(targets)
        order = sorted(targets, key=lambda t: (true[t] - true[initial]) % FULL)
        collimation = rng.choice([-1, 1]) * rng.uniform(3, 12)
        n = rounds or rng.randint(2, 4)
        close = rng.random() < 0.6 if closes is None else closes
        start = rng.uniform(0, FULL)
        if near_zero and station == "B":
            start = -true[initial] + 0.3  # the initial reading straddles zero
        for r in range(n):
            circle = start + r * FULL / (2 * n) + (rng.uniform(0, 600) if r else 0)
            for target in order + ([order[0]] if close else []):
                left = circle + true[target] + collimation + rng.gauss(0, noise)
                right = circle + true[target] + HALF - collimation + rng.gauss(0, noise)
                rows.append([name, station, str(r + 1), target, round(left * 10), round(right * 10)])
    return rows


def as_text(rows):
    return [[n, s, r, t, packed(left), packed(right)] for n, s, r, t, left, right in rows]


# --- The reduction, with exact fractions ---------------------------------------------------------

def seconds(text):
    d, rest = text.split(".")
    rest = rest.ljust(4, "0")
    frac = rest[4:]
    return (Fraction(int(d) * 3600 + int(rest[0:2]) * 60 + int(rest[2:4])) +
            (Fraction(int(frac), 10 ** len(frac)) if frac else 0))


def into_full(x):
    return x % FULL


def into_half(x):
    x = x % FULL
    return x - FULL if x > HALF else x


def shown(x):
    """Half to even at 0.1", as a number of tenths."""
    q = x * 10
    whole = math.floor(q)
    rest = q - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    return whole


def angle_text(x):
    return packed(shown(x))


def value_text(x):
    t = shown(x)
    return f"{t // 10}.{t % 10}"


def reduce_station(rounds):
    """rounds: list of [(target, L, R)] in order; returns means, worst values."""
    initial = rounds[0][0][0]
    reduced_rounds, worst_2c, worst_closing = [], Fraction(0), None
    for pointings in rounds:
        closes = len(pointings) > 1 and pointings[-1][0] == pointings[0][0]
        two_c, means = [], []
        for target, left, right in pointings:
            c = into_half(left - (right + HALF))
            two_c.append(c)
            means.append((target, into_full(left - c / 2)))
        worst_2c = max(worst_2c, max(two_c) - min(two_c))
        directions = means[:-1] if closes else means
        base = dict(directions)[initial]
        if closes and pointings[0][0] == initial:
            base = into_full(base + into_half(means[-1][1] - base) / 2)
            for k in (1, 2):
                d = abs(into_half(pointings[-1][k] - pointings[0][k]))
                worst_closing = d if worst_closing is None else max(worst_closing, d)
        reduced_rounds.append({t: 0 if t == initial else into_full(m - base)
                               for t, m in directions})
    means, worst_rounds = {}, Fraction(0)
    for target in reduced_rounds[0]:
        first = reduced_rounds[0][target]
        values = [first + into_half(r[target] - first) for r in reduced_rounds]
        means[target] = into_full(sum(values, Fraction(0)) / len(values))
        worst_rounds = max(worst_rounds, max(values) - min(values))
    return means, [worst_2c, worst_closing, worst_rounds]


def oracle(rows, grade, instrument):
    """name -> (angle texts, check texts, verdict) from textual rows."""
    figures = {}
    for name, station, rnd, target, left, right in rows:
        figures.setdefault(name, {}).setdefault(station, {}).setdefault(int(rnd), []).append(
            (target, seconds(left), seconds(right)))
    out = {}
    for name, stations in figures.items():
        reduced = {s: reduce_station([stations[s][r] for r in sorted(stations[s])])
                   for s in POINTS}
        angles = [angle_text(into_full(reduced[s][0][b] - reduced[s][0][a])) for s, a, b in ANGLES]
        checks = [value_text(v) if v is not None else "" for s in POINTS for v in reduced[s][1]]
        verdict = ""
        if grade in GROUPS:
            limits = LIMITS.get((GROUPS[grade], instrument))
            if limits is None:
                verdict = "超限 仪器等级"
            else:
                words = []
                for s in POINTS:
                    closing, two_c, spread = limits
                    beyond = [CHECK_NAMES[k] for k, (v, lim) in
                              enumerate(zip(reduced[s][1], (two_c, closing, spread)))
                              if v is not None and lim is not None and shown(v) > lim * 10]
                    if beyond:
                        words.append(s + " " + " ".join(beyond))
                verdict = "超限 " + " ".join(words) if words else "合格"
        out[name] = (angles, checks, verdict)
    return out


# --- Running the program -------------------------------------------------------------------------

FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)


def write_csv(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f, lineterminator="\r\n")
        w.writerow(header)
        w.writerows(rows)


def run(velmora, *arguments):
    env = dict(os.environ, LANG="C.UTF-8")
    env.pop("LANGUAGE", None)
    env.pop("DISPLAY", None)
    done = subprocess.run([velmora, *arguments], capture_output=True, env=env, timeout=60)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def reduce_rows(velmora, path, *options):
    status, out, err = run(velmora, "--reduce", path, *options)
    return status, list(csv.DictReader(io.StringIO(out))), err


def compare(velmora, work, text_rows, grade, instrument, label):
    path = os.path.join(work, f"{label}.csv")
    write_csv(path, ["name", "station", "round", "target", "left", "right"], text_rows)
    options = ["--instrument", instrument] + (["--grade", grade] if grade else [])
    status, rows, err = reduce_rows(velmora, path, *options)
    check(status == 0 and err == "", f"{label}: status {status}, stderr {err!r}")
    expected = oracle(text_rows, grade, instrument)
    check(len(rows) == len(expected), f"{label}: {len(rows)} rows, expected {len(expected)}")
    for row in rows:
        angles, checks, verdict = expected[row["name"]]
        got_angles = [row[f"b{i}"] for i in range(1, 9)]
        check(got_angles == angles, f"{label} {row['name']}: angles {got_angles} != {angles}")
        got_checks = [row[f"{s}{c}"] for s in POINTS for c in ("_2C", "_closing", "_rounds")]
        check(got_checks == checks, f"{label} {row['name']}: checks {got_checks} != {checks}")
        check(row["verdict"] == verdict,
              f"{label} {row['name']}: verdict {row['verdict']!r} != {verdict!r}")
        check(row["status"] == "ok", f"{label} {row['name']}: status {row['status']}")
    return rows, expected


def simulations(velmora, work):
    rng = random.Random(20261213)
    cases = [("四等", "2"), ("二等", "1"), ("一级", "2"), ("二级", "6"), ("", "2"), ("三等", "6"),
             ("一级", "1")]
    for k, (grade, instrument) in enumerate(cases):
        rows = []
        for f in range(12):
            points = simulated_figure(rng)
            rows += field_book(f"F{k}-{f}", points, rng, noise=rng.choice([0.5, 1.5, 4]),
                               near_zero=f == 0)
        compare(velmora, work, as_text(rows), grade, instrument, f"simulated{k}")


def blunders(velmora, work):
    """One blunder at a time, each beyond only its own check at its own station."""
    rng = random.Random(7)
    points = simulated_figure(rng)
    clean = field_book("P1", points, rng, noise=0.3, rounds=3, closes=True)
    _, expected = compare(velmora, work, as_text(clean), "四等", "2", "clean")
    check(expected["P1"][2] == "合格", f"the clean figure is {expected['P1'][2]}")
    station_rows = lambda s, r: [row for row in clean if row[1] == s and row[2] == str(r)]
    # (what, station, round, pointing, change of L, change of R in tenths, the check beyond)
    planted = [("2C", "A", 2, 1, 80, -80, "2C互差"),
               ("closing", "C", 3, 3, 100, 100, "归零差"),
               ("round", "P", 1, 2, 140, 140, "测回差"),
               ("initial", "B", 2, 0, 0, 140, "2C互差")]
    for what, station, rnd, index, dl, dr, name in planted:
        rows = [list(row) for row in clean]
        target_row = station_rows(station, rnd)[index]
        at = clean.index(target_row)
        rows[at][4] += dl
        rows[at][5] += dr
        _, expected = compare(velmora, work, as_text(rows), "四等", "2", f"blunder-{what}")
        verdict = expected["P1"][2]
        if what == "initial":
            # The initial pointing's face right: its 2C and the face-right closing both move.
            check(verdict == f"超限 {station} 2C互差 归零差", f"blunder {what}: {verdict}")
        else:
            check(verdict == f"超限 {station} {name}", f"blunder {what}: {verdict}")


def batch_with_directions(velmora, work):
    """Empty angle columns take the reduced angles: the same results as the angles pasted."""
    rng = random.Random(11)
    figures, rows = {}, []
    for f in range(5):
        figures[f"G{f}"] = simulated_figure(rng)
        rows += field_book(f"G{f}", figures[f"G{f}"], rng, noise=0.8)
    directions = os.path.join(work, "batch-directions.csv")
    write_csv(directions, ["name", "station", "round", "target", "left", "right"], as_text(rows))
    _, reduced, _ = reduce_rows(velmora, directions)
    angles = {row["name"]: [row[f"b{i}"] for i in range(1, 9)] for row in reduced}
    header = ["name", "Xa", "Ya", "Xb", "Yb", "Xc", "Yc"] + [f"b{i}" for i in range(1, 9)]
    coordinates = lambda p: [f"{p[q][i]:.3f}" for q in "ABC" for i in (0, 1)]
    empty = [[n] + coordinates(p) + [""] * 8 for n, p in figures.items()]
    empty.append(["NOBOOK"] + coordinates(figures["G0"]) + [""] * 8)
    pasted = [[n] + coordinates(p) + angles[n] for n, p in figures.items()]
    write_csv(os.path.join(work, "empty.csv"), header, empty)
    write_csv(os.path.join(work, "pasted.csv"), header, pasted)
    status, from_directions, err = run(velmora, "--batch", os.path.join(work, "empty.csv"),
                                       "--directions", directions)
    check(status == 1 and "列 b1" in err, f"batch --directions: status {status}, stderr {err!r}")
    status, from_pasted, err = run(velmora, "--batch", os.path.join(work, "pasted.csv"))
    check(status == 0, f"batch of pasted angles: status {status}, stderr {err!r}")
    got = from_directions.splitlines()
    check(got[:-1] == from_pasted.splitlines(), "batch --directions differs from pasted angles")
    check(got[-1].split(",")[2] == "error", f"a figure without directions: {got[-1]}")
    # The angles belong where the adjustment expects them: the triangle closures stay small.
    for row in csv.DictReader(io.StringIO(from_pasted)):
        check(row["status"] == "ok" and abs(float(row["w1"])) < 10 and abs(float(row["w2"])) < 10,
              f"batch {row['name']}: {row['status']} w1 {row['w1']} w2 {row['w2']}")


def malformed(velmora, work):
    """A figure with a fault is an error row, told with its line and column; the others reduce."""
    rng = random.Random(3)
    good = field_book("OK", simulated_figure(rng), rng, noise=1, rounds=2, closes=False)
    bad = field_book("BAD", simulated_figure(rng), rng, noise=1, rounds=2, closes=False)
    rows = as_text(good) + as_text(bad)
    rows[len(good) + 4][5] = ""  # a missing face right on the file's line len(good) + 6
    path = os.path.join(work, "malformed.csv")
    write_csv(path, ["name", "station", "round", "target", "left", "right"], rows)
    status, out, err = reduce_rows(velmora, path)
    check(status == 1, f"malformed: status {status}")
    check(err == f"velmora: {path}:{len(good) + 6}: 列 right：这一格是空的\n",
          f"malformed: stderr {err!r}")
    check([r["status"] for r in out] == ["ok", "error"], f"malformed: rows {out}")
    check(all(out[1][f"b{i}"] == "" for i in range(1, 9)), "malformed: angles of an error row")


def usage_errors(velmora, work):
    """Status 2 and the reason for a command line or a file the reduction cannot use."""
    clean = os.path.join(work, "clean.csv")
    cases = [(["--reduce", clean, "--instrument", "3"], "velmora: 没有“3”这一仪器等级；可选：1、2、6\n"),
             (["--reduce", clean, "--grade", "五等"], "velmora: 没有名为“五等”的限差等级"),
             (["--reduce", os.path.join(work, "absent.csv")], "velmora: " + work),
             (["--reduce"], "velmora: --reduce 后面缺少值\nusage: velmora"),
             (["--reduce", clean, "--sheets", work], "velmora: --reduce 不接受 --sheets\nusage: velmora"),
             (["--reduce", clean, "--grade", ""], "velmora: --grade 后面缺少值\nusage: velmora"),
             (["--reduce", clean, "-o", clean, "-o", clean], "velmora: -o 给了两次\nusage: velmora")]
    for arguments, start in cases:
        status, out, err = run(velmora, *arguments)
        check(status == 2 and out == "" and err.startswith(start),
              f"{arguments}: status {status}, stdout {out!r}, stderr {err!r}")


def main():
    velmora, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    simulations(velmora, work)
    blunders(velmora, work)
    batch_with_directions(velmora, work)
    malformed(velmora, work)
    usage_errors(velmora, work)
    for failure in FAILURES:
        print(failure)
    print(f"{len(FAILURES)} failures")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
