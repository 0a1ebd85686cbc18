#!/usr/bin/env python3
"""Writes the reference tables of the timeline's tests from Debian's `swetest` (packages swetest and
swe-standard-data: the Swiss Ephemeris, a compression of JPL's DE431, with its own Delta T). The tool is only run
here, offline, to make the figures; nothing of it is built into or linked with the program.

    apt-get install swetest swe-standard-data
    tests/timeline/make_timeline_reference.py lunations 400 1 > tests/timeline/lunation_reference.tsv
    tests/timeline/make_timeline_reference.py eclipses > tests/timeline/eclipse_reference.tsv
    tests/timeline/make_timeline_reference.py ingresses 300 1 > tests/timeline/ingress_reference.tsv
    tests/timeline/make_timeline_reference.py progressions 60 1 > tests/timeline/progression_reference.tsv

lunations N SEED: N New or Full Moons chosen at random from 1900-2100, each found here by the secant method on
  swetest's apparent elongation of the Moon to 0.01 s: the moment (Julian Day UT), the kind, and the longitude of
  the point read (the Sun's at a New Moon, the Moon's at a Full Moon).
eclipses: every solar and lunar eclipse from 1900 to 2100 as swetest lists them: the kind, the type and the
  moment of greatest eclipse (Julian Day UT).
ingresses N SEED: N moments at random from 1900-2100, a body at random for each (Sun to Pluto, the true and the
  mean node), and the body's next entry into a whole degree after it, found here from swetest's longitudes by
  bisection to 0.01 s: the start, the body, the moment, the boundary crossed and the direction.
progressions N SEED: N births at random (1900-2050, latitudes within 60 degrees) with a target up to 80 years
  later: the secondary progressions worked from swetest's values by the rules written out in progressions():
  birth, latitude, longitude, target (Julian Days UT, degrees), then the progressed Sun to Pluto, mean node, true
  node, and the Naibod and solar-arc Midheaven and Ascendant.
"""
import math
import random
import re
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


def true_obliquity(jd_ut):
    output = subprocess.run(["swetest", f"-bj{jd_ut:.8f}", "-ut", "-pe", f"-edir{EPHEMERIS_FOLDER}"], check=True,
                            capture_output=True, text=True).stdout
    line = next(line for line in output.splitlines() if line.startswith("Epsilon"))
    degrees, minutes, seconds = re.search(r"(\d+)\u00b0\s*(\d+)'\s*([\d.]+)", line).groups()
    return int(degrees) + int(minutes) / 60.0 + float(seconds) / 3600.0


def birth_armc(jd_ut, latitude, longitude):
    output = subprocess.run(["swetest", f"-bj{jd_ut:.8f}", "-ut", f"-house{longitude},{latitude},P", "-p0", "-fPl",
                             "-head", f"-edir{EPHEMERIS_FOLDER}"], check=True, capture_output=True, text=True).stdout
    values = {line[:16].strip(): float(line[16:]) for line in output.splitlines() if line[:16].strip()}
    return values["ARMC"], values["MC"]


def progressions(count, seed):
    rng = random.Random(seed)
    radians, degrees = math.radians, math.degrees

    def midheaven(armc, obliquity):  # the ecliptic point on the meridian: tan MC = tan ARMC / cos e
        return degrees(math.atan2(math.sin(radians(armc)), math.cos(radians(armc)) * math.cos(radians(obliquity))))

    def ascendant(armc, obliquity, latitude):  # the ecliptic's rising point
        return degrees(math.atan2(math.cos(radians(armc)),
                                  -(math.sin(radians(armc)) * math.cos(radians(obliquity))
                                    + math.tan(radians(latitude)) * math.sin(radians(obliquity)))))

    def right_ascension(longitude, obliquity):
        return degrees(math.atan2(math.sin(radians(longitude)) * math.cos(radians(obliquity)),
                                  math.cos(radians(longitude))))

    print(f"# {count} secondary progressions from swetest (seed {seed}): birth JD UT, latitude, longitude, target"
          " JD UT; progressed Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, mean node,"
          " true node; Naibod MC, Ascendant; solar-arc MC, Ascendant (degrees)")
    for _ in range(count):
        birth = rng.uniform(FIRST_JD, 2469807.5)
        latitude = round(rng.uniform(-60.0, 60.0), 4)
        longitude = round(rng.uniform(-180.0, 180.0), 4)
        target = birth + rng.uniform(0.0, min(80.0 * 365.25, LAST_JD - 1.0 - birth))
        # A day for a year: the progressed moment is as many days after the birth as the target is tropical
        # years after it.
        years = (target - birth) / 365.24219
        progressed = birth + years
        bodies = longitudes(progressed, "0123456789mt")
        obliquity = true_obliquity(progressed)
        armc, mc = birth_armc(birth, latitude, longitude)
        # Naibod: the birth's ARMC plus 0.98564733 degrees a year, the true obliquity of the progressed moment.
        naibod = armc + years * 0.98564733
        # Solar arc: the birth's MC plus the progressed Sun's arc; the Ascendant from that MC's ARMC.
        arc = (bodies[0] - longitudes(birth, "0")[0]) % 360.0
        solar_mc = mc + arc
        solar_armc = right_ascension(solar_mc, obliquity)
        angles = [midheaven(naibod, obliquity), ascendant(naibod, obliquity, latitude), solar_mc,
                  ascendant(solar_armc, obliquity, latitude)]
        fields = [f"{birth:.7f}", f"{latitude}", f"{longitude}", f"{target:.7f}"]
        fields += [f"{value % 360.0:.7f}" for value in bodies + angles]
        print("\t".join(fields))


def main():
    what = sys.argv[1]
    if what == "lunations":
        lunations(int(sys.argv[2]), int(sys.argv[3]))
    elif what == "eclipses":
        eclipses()
    elif what == "ingresses":
        ingresses(int(sys.argv[2]), int(sys.argv[3]))
    elif what == "progressions":
        progressions(int(sys.argv[2]), int(sys.argv[3]))


if __name__ == "__main__":
    main()
