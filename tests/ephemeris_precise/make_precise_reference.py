#!/usr/bin/env python3
"""Writes reference positions for the precise engine's tests: random whole-minute moments of universal time
from 1900-01-01 to 2050-12-31 and, for each, the apparent geocentric ecliptic longitude of the true equinox of
date of the Sun, Moon, Mercury, Venus, Mars, Jupiter and Saturn in degrees, as Debian's `swetest` (package
swetest) computes them from the JPL-based ephemeris files of the package swe-standard-data. The tool is only run
here, offline, to make the figures; nothing of it is built into or linked with the program.

    apt-get install swetest swe-standard-data
    tests/ephemeris_precise/make_precise_reference.py 40 1 > tests/ephemeris_precise/precise_reference.tsv
    tests/ephemeris_precise/make_precise_reference.py 3000 2 > /tmp/reference-3000.tsv   # for precise_agreement

Arguments: the number of moments and the seed of the random choice.
"""
import datetime
import random
import subprocess
import sys

EPHEMERIS_FOLDER = "/usr/share/libswe/ephe"
# swetest's body letters in the order of the table's columns: Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn.
BODIES = "0123456"


def longitudes(moment):
    command = ["swetest", f"-b{moment.day}.{moment.month}.{moment.year}", f"-ut{moment.hour}:{moment.minute:02d}",
               f"-p{BODIES}", "-fl", "-head", f"-edir{EPHEMERIS_FOLDER}"]
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout.split()
    if len(output) != len(BODIES):
        raise RuntimeError(f"unexpected swetest output for {moment}: {output}")
    return output


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 40
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    first = datetime.datetime(1900, 1, 1)
    minutes = int((datetime.datetime(2051, 1, 1) - first).total_seconds() // 60)
    version = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "swetest"], capture_output=True,
                             text=True).stdout
    print(f"# Apparent geocentric ecliptic longitudes of the true equinox of date (degrees), swetest {version} with")
    print("# swe-standard-data, made by tests/ephemeris_precise/make_precise_reference.py; universal time.")
    print("# year\tmonth\tday\thour\tminute\tSun\tMoon\tMercury\tVenus\tMars\tJupiter\tSaturn")
    # The two ends of the universal times a reading of 1900-2050 can give (a zone of -13 h or +12 h), then
    # random moments.
    ends = [datetime.datetime(1899, 12, 31, 11, 0), datetime.datetime(2051, 1, 1, 11, 59)]
    for n in range(count):
        moment = ends[n] if n < len(ends) else first + datetime.timedelta(minutes=rng.randrange(minutes))
        print("\t".join([str(moment.year), str(moment.month), str(moment.day), str(moment.hour), str(moment.minute)]
                        + longitudes(moment)))


if __name__ == "__main__":
    main()
