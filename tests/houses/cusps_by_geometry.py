#!/usr/bin/env python3
"""Works out house cusps from the definitions of the systems, for the expected values of test_house_cusps.cpp, by
another road than HouseCusps.cpp takes: unit vectors of the sky, the house circles built from the points they pass
through (the horizon's north point and a point of the equator or of the prime vertical; the zenith for the
horizon), and the ecliptic scanned in 0.01 degree steps for the sign changes of a condition, refined by
bisection. Placidus: the hour angle of an ecliptic point against a fraction of its own semi-arc; Koch: the
Ascendant (a scanned horizon crossing) at the moments that trisect the Midheaven degree's semi-arc.

    tests/houses/work_houses_by_geometry.py ARMC LATITUDE OBLIQUITY      (degrees)

It scans for the crossing on the eastern side, so it serves inside the polar circles only.
"""
import math
import sys

rad = math.radians


def normalised(v):
    length = math.sqrt(sum(x * x for x in v))
    return [x / length for x in v]


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def ecliptic_point(longitude, obliquity):
    """The unit vector, equatorial coordinates, of a point of the ecliptic."""
    l, e = rad(longitude), rad(obliquity)
    return [math.cos(l), math.sin(l) * math.cos(e), math.sin(l) * math.sin(e)]


def local_frame(armc, latitude):
    """The zenith, the north point and the east point of the horizon, as equatorial unit vectors."""
    t, f = rad(armc), rad(latitude)
    zenith = [math.cos(f) * math.cos(t), math.cos(f) * math.sin(t), math.sin(f)]
    east = normalised(cross([0, 0, 1], zenith))
    north = cross(zenith, east)
    return zenith, north, east


def roots(condition):
    """The longitudes where condition changes sign: a scan in 0.01 degree steps, then bisection."""
    found = []
    steps = 36000
    before = condition(0.0)
    for i in range(1, steps + 1):
        longitude = i * 360 / steps
        now = condition(longitude)
        if before == 0 or before * now < 0:
            a, b = (i - 1) * 360 / steps, longitude
            fa = condition(a)
            for _ in range(80):
                m = (a + b) / 2
                fm = condition(m)
                if fa * fm <= 0:
                    b = m
                else:
                    a, fa = m, fm
            found.append((a + b) / 2)
        before = now
    return found


def crossing(normal, obliquity, wanted):
    """The point of the ecliptic on the great circle of the given pole that wanted(longitude) accepts."""
    return [l for l in roots(lambda l: dot(ecliptic_point(l, obliquity), normal)) if wanted(l)][0]


def ascendant(armc, latitude, obliquity):
    zenith, north, east = local_frame(armc, latitude)
    return crossing(zenith, obliquity, lambda l: dot(ecliptic_point(l, obliquity), east) > 0)


def house_circle_cusp(armc, latitude, obliquity, through, above):
    """The cusp on the circle through the north point and the point `through`, on the eastern side, above or
    below the horizon."""
    zenith, north, east = local_frame(armc, latitude)

    def wanted(l):
        p = ecliptic_point(l, obliquity)
        return dot(p, east) > 0 and (dot(p, zenith) > 0) == above

    return crossing(cross(north, through), obliquity, wanted)


def regiomontanus(armc, latitude, obliquity, h):
    """Through the point of the equator h degrees east of the meridian."""
    zenith, north, east = local_frame(armc, latitude)
    meridian = [math.cos(rad(armc)), math.sin(rad(armc)), 0]  # the equator's point on the meridian
    through = [math.cos(rad(h)) * meridian[i] + math.sin(rad(h)) * east[i] for i in range(3)]
    return house_circle_cusp(armc, latitude, obliquity, through, h < 90)


def campanus(armc, latitude, obliquity, h):
    """Through the point of the prime vertical h degrees from the zenith towards the east."""
    zenith, north, east = local_frame(armc, latitude)
    through = [math.cos(rad(h)) * zenith[i] + math.sin(rad(h)) * east[i] for i in range(3)]
    return house_circle_cusp(armc, latitude, obliquity, through, h < 90)


def placidus(armc, latitude, obliquity, fraction, above):
    """The eastern point whose hour angle is the fraction of its diurnal semi-arc (above the horizon), or that
    has gone (1 - fraction) of its nocturnal semi-arc since the lower meridian (below)."""
    def condition(l):
        p = ecliptic_point(l, obliquity)
        declination = math.asin(p[2])
        right_ascension = math.atan2(p[1], p[0])
        hour_angle = math.degrees(math.remainder(rad(armc) - right_ascension, 2 * math.pi))  # negative east
        semi_arc = math.degrees(math.acos(-math.tan(rad(latitude)) * math.tan(declination)))
        target = -fraction * semi_arc if above else -(180 - fraction * (180 - semi_arc))
        return math.remainder(rad(hour_angle - target), 2 * math.pi)

    zenith, north, east = local_frame(armc, latitude)
    return [l for l in roots(condition)
            if dot(ecliptic_point(l, obliquity), east) > 0 and abs(condition(l)) < 1e-6][0]


def koch(armc, latitude, obliquity, thirds):
    """The Ascendant when the sidereal time differs by `thirds` thirds of the Midheaven degree's semi-arc."""
    midheaven = math.degrees(math.atan2(math.sin(rad(armc)), math.cos(rad(armc)) * math.cos(rad(obliquity))))
    declination = math.asin(ecliptic_point(midheaven, obliquity)[2])
    semi_arc = math.degrees(math.acos(-math.tan(rad(latitude)) * math.tan(declination)))
    return ascendant(armc + thirds * semi_arc / 3, latitude, obliquity)


def main():
    armc, latitude, obliquity = map(float, sys.argv[1:4])
    shown = lambda values: " ".join("%.6f" % (v % 360) for v in values)
    print("ascendant", shown([ascendant(armc, latitude, obliquity)]))
    print("cusps 11 12 2 3:")
    print("placidus", shown([placidus(armc, latitude, obliquity, 1 / 3, True),
                             placidus(armc, latitude, obliquity, 2 / 3, True),
                             placidus(armc, latitude, obliquity, 2 / 3, False),
                             placidus(armc, latitude, obliquity, 1 / 3, False)]))
    print("koch", shown([koch(armc, latitude, obliquity, k) for k in (-2, -1, 1, 2)]))
    print("regiomontanus", shown([regiomontanus(armc, latitude, obliquity, h) for h in (30, 60, 120, 150)]))
    print("campanus", shown([campanus(armc, latitude, obliquity, h) for h in (30, 60, 120, 150)]))


main()
