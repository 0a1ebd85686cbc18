#!/usr/bin/env python3
"""Makes zonehistory/data/ZoneTables.inc, the clock history of every IANA time zone built into the program.

    zonehistory/generator/make_zone_tables.py [--source DIR]

Source: Debian's tzdata source package, version PINNED below (the IANA time-zone database, public domain),
fetched with `apt-get source` through a temporary source list, unless --source names an unpacked copy. Only
this script needs apt, awk, zic (libc-bin) and the network; the build reads the committed table.

The data are prepared as Debian prepares its own zone files: the IANA makefile's tzdata.zi with
PACKRATDATA=backzone PACKRATLIST=zone.tab, so that every zone of zone.tab keeps its own history before 1970
instead of being merged into another zone that has agreed with it since (Amsterdam keeps its +0:20 of 1937,
Oslo its +2 of 1959). One departure: the "rearguard" form, in which summer time is always ahead of standard
time (Ireland's, Namibia's and Morocco's negative summer times are written the other way round); the birth-data
window only knows a standard time and a tick one hour ahead of it. zic compiles the data; this script reads its
output files (RFC 8536) and writes:
  - every transition from 1890 on, and the rule-based ones of the file's closing TZ string up to 2052 (zic
    writes explicit transitions only up to 2037; births run to 2050);
  - for each kind of clock: its offset from universal time to the second, its standard offset (for summer
    times, the offset of the nearest standard time before it, as the database's source says it is kept; zic's
    output does not record it), the summer-time flag and the abbreviation;
  - every zone name and every link name, sorted, links pointing at their zone.
"""
import argparse
import calendar
import os
import re
import struct
import subprocess
import sys
import tempfile

PINNED = "2026b-0+deb12u1"
FIRST_YEAR = 1890           # transitions before it are dropped, keeping the clock then in force
END_UTC = calendar.timegm((2052, 1, 1, 0, 0, 0))
HERE = os.path.dirname(os.path.abspath(__file__))
OUTPUT = os.path.join(HERE, "..", "data", "ZoneTables.inc")
START_UTC = calendar.timegm((FIRST_YEAR, 1, 1, 0, 0, 0))

SOURCES = """Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates bookworm-proposed-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
"""


def fetch_source(work):
    for sub in ("parts", "lists/partial", "cache/archives/partial"):
        os.makedirs(os.path.join(work, sub), exist_ok=True)
    with open(os.path.join(work, "parts", "tzdata-source.sources"), "w") as f:
        f.write(SOURCES)
    options = ["-o", "Dir::Etc::SourceList=/dev/null", "-o", "Dir::Etc::SourceParts=" + os.path.join(work, "parts"),
               "-o", "Dir::State::Lists=" + os.path.join(work, "lists"), "-o", "Dir::Cache=" + os.path.join(work, "cache")]
    subprocess.run(["apt-get", *options, "update"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["apt-get", *options, "source", "--download-only", "tzdata=" + PINNED], check=True, cwd=work,
                   stdout=subprocess.DEVNULL)
    dsc = [name for name in os.listdir(work) if name.endswith(".dsc")][0]
    subprocess.run(["dpkg-source", "-x", dsc, "src"], check=True, cwd=work, stdout=subprocess.DEVNULL)
    return os.path.join(work, "src")


def compile_zones(source, work):
    """tzdata.zi as Debian makes it (but rearguard), compiled by zic; returns (version, zones, links, folder)."""
    subprocess.run(["make", "-s", "AWK=awk", "DATAFORM=rearguard", "PACKRATDATA=backzone", "PACKRATLIST=zone.tab",
                    "VERSION_DEPS=", "tzdata.zi"], check=True, cwd=source)
    out = os.path.join(work, "zoneinfo")
    subprocess.run(["zic", "-b", "fat", "-d", out, "tzdata.zi"], check=True, cwd=source)
    zones, links = [], {}
    with open(os.path.join(source, "tzdata.zi"), encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if fields[:1] == ["Z"]:
                zones.append(fields[1])
            elif fields[:1] == ["L"]:
                links[fields[2]] = fields[1]
    with open(os.path.join(source, "version")) as f:
        version = f.read().strip()
    return version, zones, links, out


def read_tzif(path):
    """The 64-bit part of a TZif file: (transitions [(utc, type)], types [(utoff, isdst, abbr)], footer)."""
    data = open(path, "rb").read()
    assert data[:4] == b"TZif" and data[4] in b"23", path

    def counts(at):
        return struct.unpack(">6l", data[at + 20:at + 44])

    isut, isstd, leap, timecnt, typecnt, charcnt = counts(0)
    at = 44 + timecnt * 5 + typecnt * 6 + charcnt + leap * 8 + isstd + isut
    isut, isstd, leap, timecnt, typecnt, charcnt = counts(at)
    at += 44
    times = struct.unpack(">%dq" % timecnt, data[at:at + 8 * timecnt])
    at += 8 * timecnt
    indices = data[at:at + timecnt]
    at += timecnt
    raw = [struct.unpack(">lBB", data[at + 6 * k:at + 6 * k + 6]) for k in range(typecnt)]
    at += 6 * typecnt
    chars = data[at:at + charcnt]
    at += charcnt + leap * 12 + isstd + isut
    footer = data[at:].strip(b"\n").decode("ascii")
    types = [(utoff, bool(isdst), chars[abbr:chars.index(b"\0", abbr)].decode("ascii")) for utoff, isdst, abbr in raw]
    return list(zip(times, indices)), types, footer


# The closing TZ string (POSIX, with the IANA extensions of RFC 8536): the rule after the last transition.
def parse_posix(text):
    pos = 0

    def name():
        nonlocal pos
        if text[pos] == "<":
            end = text.index(">", pos)
            value = text[pos + 1:end]
            pos = end + 1
        else:
            match = re.match(r"[A-Za-z]+", text[pos:])
            value = match.group(0)
            pos += len(value)
        return value

    def hms(default=None):
        nonlocal pos
        match = re.match(r"([+-]?)(\d+)(?::(\d+))?(?::(\d+))?", text[pos:])
        if not match:
            return default
        pos += len(match.group(0))
        seconds = int(match.group(2)) * 3600 + int(match.group(3) or 0) * 60 + int(match.group(4) or 0)
        return -seconds if match.group(1) == "-" else seconds

    def rule():
        nonlocal pos
        match = re.match(r"M(\d+)\.(\d)\.(\d)|J(\d+)|(\d+)", text[pos:])
        assert match, text
        pos += len(match.group(0))
        if match.group(4) is not None:
            date = ("J", int(match.group(4)))  # day 1..365, 29 February never counted
        elif match.group(5) is not None:
            date = ("n", int(match.group(5)))  # day 0..365, 29 February counted
        else:
            date = (int(match.group(1)), int(match.group(2)), int(match.group(3)))
        time = 7200
        if pos < len(text) and text[pos] == "/":
            pos += 1
            time = hms()
        return date, time

    std = name()
    std_offset = -hms()
    if pos == len(text):
        return {"std": (std, std_offset)}
    dst = name()
    dst_offset = -hms(-(std_offset + 3600)) if pos < len(text) and text[pos] != "," else std_offset + 3600
    assert text[pos] == ","
    pos += 1
    start = rule()
    assert text[pos] == ","
    pos += 1
    end = rule()
    return {"std": (std, std_offset), "dst": (dst, dst_offset), "start": start, "end": end}


def rule_date(year, date):
    """(month, day) of a rule's date in `year`."""
    import datetime
    if date[0] == "J":
        day = date[1] - 1 + (1 if calendar.isleap(year) and date[1] >= 60 else 0)
    elif date[0] == "n":
        day = date[1]
    else:
        return date[0], rule_day(year, *date)
    moment = datetime.date(year, 1, 1) + datetime.timedelta(days=day)
    return moment.month, moment.day


def rule_day(year, month, week, weekday):
    """Day of month of the week-th (5: last) `weekday` (0 Sunday) of the month."""
    first = (calendar.weekday(year, month, 1) + 1) % 7  # 0 Sunday
    day = 1 + (weekday - first) % 7 + (week - 1) * 7
    while day > calendar.monthrange(year, month)[1]:
        day -= 7
    return day


def footer_transitions(footer, after):
    """The transitions the TZ string gives after the instant `after`, up to END_UTC: [(utc, (utoff, isdst, abbr))]."""
    rule = parse_posix(footer)
    if "dst" not in rule:
        return []
    std_name, std_offset = rule["std"]
    dst_name, dst_offset = rule["dst"]
    result = []
    first_year = time_year(after)
    for year in range(first_year, 2053):
        for (date, local_time), offset_before, new in ((rule["start"], std_offset, (dst_offset, True, dst_name)),
                                                       (rule["end"], dst_offset, (std_offset, False, std_name))):
            month, day = rule_date(year, date)
            utc = calendar.timegm((year, month, day, 0, 0, 0)) + local_time - offset_before
            if after < utc < END_UTC:
                result.append((utc, new))
    # Summer time all year is written as a start at the new year and an end at the same instant a year later:
    # changes that fall on one instant cancel out.
    instants = [utc for utc, _ in result]
    result = [change for change in result if instants.count(change[0]) == 1]
    result.sort()
    return result


def time_year(utc):
    import datetime
    return (datetime.datetime(1970, 1, 1) + datetime.timedelta(seconds=utc)).year


def zone_history(path):
    """[(start utc or None for the first, (utoff, isdst, abbr))] from FIRST_YEAR to END_UTC, merged where equal."""
    transitions, types, footer = read_tzif(path)
    periods = [(None, types[0])]
    for utc, index in transitions:
        if utc <= START_UTC:
            periods[0] = (None, types[index])
        else:
            periods.append((utc, types[index]))
    last = transitions[-1][0] if transitions else START_UTC
    for utc, clock in footer_transitions(footer, last):
        periods.append((utc, clock))
    merged = []
    for start, clock in periods:
        if merged and merged[-1][1] == clock:
            continue
        merged.append((start, clock))
    return merged


def with_standard_offsets(periods):
    """[(start, (utoff, stdoff, isdst, abbr))]: a summer time's standard offset is that of the nearest standard
    time before it, or else after it, that it is ahead of by at most three hours (Samoa's summer time of
    2011-2012 began at -10 over -11 and ended at +14 over +13, across the date line); failing both, one hour
    less (where a zone changed its standard time during a summer time, as Argentina did in October 1999 and
    Paris in October 1944, the standard time before is the summer time's own offset)."""
    result = []
    for k, (start, (utoff, isdst, abbr)) in enumerate(periods):
        standard = utoff
        if isdst:
            before = [c[0] for _, c in periods[:k] if not c[1]]
            after = [c[0] for _, c in periods[k + 1:] if not c[1]]
            near = [offset for offset in before[-1:] + after[:1] if 0 < utoff - offset <= 3 * 3600]
            standard = near[0] if near else utoff - 3600
        result.append((start, (utoff, standard, isdst, abbr)))
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--source", help="an unpacked tzdata source package instead of fetching one")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        source = args.source or fetch_source(work)
        if args.source:
            copy = os.path.join(work, "src")
            subprocess.run(["cp", "-r", source, copy], check=True)
            source = copy
        version, zones, links, folder = compile_zones(source, work)
        histories = {zone: with_standard_offsets(zone_history(os.path.join(folder, zone))) for zone in zones}

    kinds, kind_index = [], {}
    for periods in histories.values():
        for _, clock in periods:
            if clock not in kind_index:
                kind_index[clock] = len(kinds)
                kinds.append(clock)
    zone_order = sorted(zones)
    starts, kinds_of_changes, firsts, spans = [], [], [], {}
    for zone in zone_order:
        periods = histories[zone]
        firsts.append(kind_index[periods[0][1]])
        spans[zone] = (len(starts), len(periods) - 1)
        for start, clock in periods[1:]:
            starts.append(start)
            kinds_of_changes.append(kind_index[clock])
    names = sorted(zones + list(links))

    with open(OUTPUT, "w", encoding="ascii", newline="\n") as out:
        w = out.write
        w("// Generated by zonehistory/generator/make_zone_tables.py from Debian's tzdata source package %s\n"
          "// (IANA time-zone database %s, public domain). Do not edit.\n" % (PINNED, version))
        w("inline constexpr char ZoneDataVersion[] = \"%s\";\n" % version)
        w("inline constexpr ZoneClockKind ZoneClockKinds[] = {\n")
        for utoff, standard, isdst, abbr in kinds:
            w("    {%d, %d, %s, \"%s\"},\n" % (utoff, standard, "true" if isdst else "false", abbr))
        w("};\n")
        w("inline constexpr std::int64_t ZoneChangeStarts[] = {\n")
        for k in range(0, len(starts), 8):
            w("    " + ", ".join("%d" % s for s in starts[k:k + 8]) + ",\n")
        w("};\n")
        w("inline constexpr std::uint16_t ZoneChangeKinds[] = {\n")
        for k in range(0, len(kinds_of_changes), 16):
            w("    " + ", ".join("%d" % s for s in kinds_of_changes[k:k + 16]) + ",\n")
        w("};\n")
        w("// Zones in name order: the kind of clock before the first change, then the changes.\n")
        w("inline constexpr ZoneRecord ZoneRecords[] = {\n")
        for k, zone in enumerate(zone_order):
            first, count = spans[zone]
            w("    {%d, %d, %d},  // %s\n" % (firsts[k], first, count, zone))
        w("};\n")
        w("// Every zone and link name in byte order, with the zone record it reads.\n")
        w("inline constexpr ZoneName ZoneNames[] = {\n")
        for name in names:
            w("    {\"%s\", %d},\n" % (name, zone_order.index(links.get(name, name))))
        w("};\n")
    print("%s: %d zones, %d links, %d changes, %d kinds of clock" % (version, len(zones), len(links), len(starts), len(kinds)))


if __name__ == "__main__":
    main()
