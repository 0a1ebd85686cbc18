#!/usr/bin/env python3
"""Writes the reference tables of the timeline's tests from Debian's `swetest` (packages swetest and
swe-standard-data: the Swiss Ephemeris, a compression of JPL's DE431, with its own Delta T). The tool is only run
here, offline, to make the figures; nothing of it is built into or linked with the program.

    apt-get install swetest swe-standard-data
    tests/timeline/make_timeline_reference.py lunations 400 1 > tests/timeline/lunation_reference.tsv
    tests/timeline/make_timeline_reference.py eclipses > tests/timeline/eclipse_reference.tsv
    tests/timeline/make_timeline_reference.py ingresses 300 1 > tests/timeline/ingress_reference.tsv

lunations N SEED: N New or Full Moons chosen at random from 1900-2100, each found here by the secant method on
  swetest's apparent elongation of the Moon to 0.01 s: the moment (Julian Day UT), the kind, and the longitude of
  the point read (the Sun's at a New Moon, the Moon's at a Full Moon).
eclipses: every solar and lunar eclipse from 1900 to 2100 as swetest lists them: the kind, the type and the
  moment of greatest eclipse (Julian Day UT).
ingresses N SEED: N moments at random from 1900-2100, a body at random for each (Sun to Pluto, the true and the
  mean node), and the body's next entry into a whole degree after it, found here from swetest's longitudes by
  bisection to 0.01 s: the start, the body, the moment, the boundary crossed and the direction.
"""
import random
import subprocess
import sys

EPHEMERIS_FOLDER = "/usr/share/libswe/ephe"
FIRST_JD = 2415020.5  # 1900-01-01 00:00 UT
LAST_JD = 2488434.5   # 2101-01-01 00:00 UT
LAST_DRAWN_JD = 2488069.5  # 2100-01-01 00:00 UT: the random lunations and ingresses are drawn up to it
# swetest's body letters: Sun, Moon, Mercury .. Pluto, mean node, true node.
BODY_LETTERS = {"Sun": "0", "Moon": "1", "Mercury": "2", "Venus": "3", "Mars": "4", "Jupiter": "5",
                "Saturn": "6", "Uranus": "7", "Neptune": "8", "Pluto": "9", "MeanNode": "m", "TrueNode": "t"}


def longitudes(jd_ut, letters):
    command = ["swetest", f"-bj{jd_ut:.8f}", "-ut", f"-p{letters}", "-fl", "-head", f"-edir{EPHEMERIS_FOLDER}"]
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout.split()
    return [float(x) for x in output]


def wrap(angle):
    return (angle + 180.0) % 360.0 - 180.0


def lunations(count, seed):
    rng = random.Random(seed)
    first_k = int((FIRST_JD - 2451550.09766) / 29.530588861) + 1
    last_k = int((LAST_DRAWN_JD - 2451550.09766) / 29.530588861) - 1
    print(f"# {count} New and Full Moons from swetest (seed {seed}): Julian Day UT, kind, longitude of the point read")
    for _ in range(count):
        k = rng.randint(first_k, last_k) + rng.choice([0.0, 0.5])
        target = 180.0 if k % 1 else 0.0
        # Meeus's mean phase (Astronomical Algorithms eq. 49.1, without its small T terms) to start from.
        t0 = 2451550.09766 + 29.530588861 * k
        t1 = t0 + 0.1

        def f(t):
            sun, moon = longitudes(t, "01")
            return wrap(moon - sun - target), sun, moon

        f0, _, _ = f(t0)
        f1, sun, moon = f(t1)
        while abs(t1 - t0) > 1e-7:
            t0, t1, f0 = t1, t1 - f1 * (t1 - t0) / (f1 - f0), f1
            f1, sun, moon = f(t1)
        kind = "full_moon" if target else "new_moon"
        print(f"{t1:.7f}\t{kind}\t{(moon if target else sun):.6f}")


def eclipses():
    print("# Every solar and lunar eclipse 1900-2100 from swetest: kind, type, Julian Day UT of greatest eclipse")
    for option, kind in (("-solecl", "solar_eclipse"), ("-lunecl", "lunar_eclipse")):
        output = subprocess.run(["swetest", option, "-b1.1.1900", "-n500", f"-edir{EPHEMERIS_FOLDER}"], check=True,
                                capture_output=True, text=True).stdout
        for line in output.splitlines():
            if "solar" not in line and "lunar eclipse" not in line:
                continue
            fields = line.split("\t")
            words = fields[0].split()
            jd = float(fields[-1])
            if jd >= LAST_JD:
                continue
            type_ = {"total": "total", "annular": "annular", "ann-tot": "hybrid", "partial": "partial",
                     "penumb.": "penumbral"}[words[0]]
            print(f"{kind}\t{type_}\t{jd:.7f}")


def ingresses(count, seed):
    rng = random.Random(seed)
    print(f"# {count} degree ingresses from swetest (seed {seed}): start (Julian Day UT), body, moment (Julian Day"
          " UT), boundary crossed (degrees), direction")
    for _ in range(count):
        body = rng.choice(list(BODY_LETTERS))
        start = rng.uniform(FIRST_JD, LAST_DRAWN_JD - 400.0)
        letter = BODY_LETTERS[body]
        # Steps short enough that no reversal hides in one (Mercury turns at least 19 days apart, the true node
        # 1.5 days apart; the outer planets turn so slowly that a reversal across a boundary within 5 days would
        # need the boundary within a hair of the station).
        step = {"Sun": 2.0, "Moon": 0.25, "Mercury": 0.5, "Venus": 1.0, "Mars": 1.0, "TrueNode": 0.25}.get(body, 5.0)
        t = start
        value = longitudes(t, letter)[0]
        while True:
            after = longitudes(t + step, letter)[0]
            moved = wrap(after - value)
            low, high = sorted((value, value + moved))
            boundary = int(low // 1 + 1)
            if boundary <= high:
                break
            t, value = t + step, after
        direction = "direct" if moved > 0 else "retrograde"
        a, b = t, t + step
        while b - a > 1e-7:
            middle = (a + b) / 2.0
            offset = wrap(longitudes(middle, letter)[0] - boundary)
            if (offset < 0.0) == (moved > 0):
                a = middle
            else:
                b = middle
        print(f"{start:.7f}\t{body}\t{(a + b) / 2.0:.7f}\t{boundary % 360}\t{direction}")


def main():
    what = sys.argv[1]
    if what == "lunations":
        lunations(int(sys.argv[2]), int(sys.argv[3]))
    elif what == "eclipses":
        eclipses()
    elif what == "ingresses":
        ingresses(int(sys.argv[2]), int(sys.argv[3]))


if __name__ == "__main__":
    main()
