#!/usr/bin/env python3
"""Writes reference figures for the full chart's engine: random whole-minute moments of universal time from
1900-01-01 to 2050-12-31 at random places, and for each the apparent geocentric ecliptic longitude of the true
equinox of date of Uranus, Neptune and Pluto, the Moon's mean and true (osculating) ascending node, and the
Ascendant and the Midheaven at that place, in degrees, as Debian's `swetest` (package swetest) computes them from
the JPL-based ephemeris files of the package swe-standard-data. The tool is only run here, offline, to make the
figures; nothing of it is built into or linked with the program.

What swetest gives, checked against its own switches: planets apparent (light time, aberration, nutation; -true
and -nonut change them); both nodes of the true equinox of date (-nonut moves them by the nutation in longitude)
and without light time; the true node is the osculating one, from the Moon's position and velocity; the
Ascendant and the Midheaven from the apparent sidereal time and the true obliquity, for the geographic latitude
(house system Porphyry, 'O', which has the same two angles as any other and is defined at every latitude).

    apt-get install swetest swe-standard-data
    tests/ephemeris_chart/make_chart_reference.py 48 1 > tests/ephemeris_chart/chart_reference.tsv
    tests/ephemeris_chart/make_chart_reference.py 3000 2 > /tmp/chart-reference-3000.tsv   # for chart_agreement
    tests/ephemeris_chart/make_chart_reference.py 300 7 polar > /tmp/chart-reference-polar.tsv

Arguments: the number of moments, the seed of the random choice, and `polar` for places between 60 and 89.99
degrees from the equator instead (chart_agreement --all-latitudes then compares their angles too, which shows
that both programs keep the Ascendant on the same side). Places: latitudes within 60 degrees of the
equator (the range the angles are promised for), longitudes anywhere; the first rows are fixed cases: the two
ends of the range of universal times, the equator, and both sides of the polar circles up to 89 degrees 59
minutes (where the Ascendant follows the convention of ChartAngles.h).
"""
import datetime
import random
import subprocess
import sys

EPHEMERIS_FOLDER = "/usr/share/libswe/ephe"
# swetest's body letters: Uranus, Neptune, Pluto, mean node, true node.
BODIES = "789mt"
NAMES = ["Uranus", "Neptune", "Pluto", "mean Node", "true Node"]


def figures(moment, latitude, longitude):
    command = ["swetest", f"-b{moment.day}.{moment.month}.{moment.year}", f"-ut{moment.hour}:{moment.minute:02d}",
               f"-p{BODIES}", "-fPl", "-head", f"-house{longitude},{latitude},O", f"-edir{EPHEMERIS_FOLDER}"]
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    values = {}
    for line in output.splitlines():
        name, _, value = line.rpartition(" ")
        values[name.strip()] = value
    wanted = NAMES + ["Ascendant", "MC"]
    if any(name not in values for name in wanted):
        raise RuntimeError(f"unexpected swetest output for {moment} {latitude} {longitude}: {output}")
    return [values[name] for name in wanted]


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 48
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    polar = len(sys.argv) > 3 and sys.argv[3] == "polar"
    first = datetime.datetime(1900, 1, 1)
    minutes = int((datetime.datetime(2051, 1, 1) - first).total_seconds() // 60)
    version = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "swetest"], capture_output=True,
                             text=True).stdout
    print(f"# Apparent longitudes of the true equinox of date (degrees), swetest {version} with swe-standard-data, made")
    print("# by tests/ephemeris_chart/make_chart_reference.py; universal time; latitude north and longitude east.")
    print("# year\tmonth\tday\thour\tminute\tlatitude\tlongitude\tUranus\tNeptune\tPluto\tMeanNode\tTrueNode\t"
          "Ascendant\tMidheaven")
    D = datetime.datetime
    fixed = [(D(1899, 12, 31, 11, 0), 51.5, -0.1), (D(2051, 1, 1, 11, 59), -33.9, 151.2),
             (D(1969, 7, 20, 20, 17), 0.0, 0.0), (D(2024, 3, 20, 3, 6), 0.0, -78.5),
             (D(1987, 12, 21, 6, 0), 66.0, 25.7), (D(1955, 6, 21, 18, 30), -67.0, 62.9),
             (D(2001, 1, 15, 9, 45), 78.2, 15.6), (D(1933, 9, 2, 23, 59), -89.0 - 59 / 60, -120.0)]
    for n in range(count):
        if n < len(fixed) and not polar:
            moment, latitude, longitude = fixed[n]
        else:
            moment = first + datetime.timedelta(minutes=rng.randrange(minutes))
            if polar:
                latitude = round(rng.choice([-1, 1]) * rng.uniform(60.0, 89.99), 4)
            else:
                latitude = round(rng.uniform(-60.0, 60.0), 4)
            longitude = round(rng.uniform(-180.0, 180.0), 4)
        print("\t".join([str(moment.year), str(moment.month), str(moment.day), str(moment.hour), str(moment.minute),
                         f"{latitude:.4f}", f"{longitude:.4f}"] + figures(moment, latitude, longitude)))


if __name__ == "__main__":
    main()
