#!/usr/bin/env python3
"""Parses the calendar file of calendar_sample with Debian's python3-icalendar and checks it: one VEVENT per
event, the UIDs as made and all different, the summaries and descriptions back as given once unfolded and
unescaped, DTSTART in UTC, lines of at most 75 octets ending in CRLF; and a second run gives the same file.

    check_calendar.py CALENDAR_SAMPLE_PROGRAM WORK_FOLDER
"""
import datetime
import os
import subprocess
import sys

import icalendar


def unescaped_field(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out.append("\n" if text[i + 1] == "n" else text[i + 1])
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def run(program, folder, name):
    ics = os.path.join(folder, name + ".ics")
    expected = os.path.join(folder, name + ".txt")
    subprocess.run([program, ics, expected], check=True)
    with open(ics, "rb") as f:
        raw = f.read()
    with open(expected, encoding="utf-8") as f:
        rows = [[unescaped_field(field) for field in line.rstrip("\n").split("\t")] for line in f]
    return raw, rows


def main():
    program, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    raw, rows = run(program, folder, "first")
    failures = []

    lines = raw.split(b"\r\n")
    if lines[-1] != b"":
        failures.append("the file does not end in CRLF")
    for number, line in enumerate(lines[:-1], 1):
        if b"\n" in line or b"\r" in line:
            failures.append(f"line {number}: a bare line break")
        if len(line) > 75:
            failures.append(f"line {number}: {len(line)} octets")
        line.decode("utf-8")  # each physical line is whole UTF-8: no sequence split by folding

    calendar = icalendar.Calendar.from_ical(raw)
    events = list(calendar.walk("VEVENT"))
    if len(events) != len(rows) or len(rows) < 100:
        failures.append(f"{len(events)} VEVENTs for {len(rows)} events")
    uids = [str(event.get("UID")) for event in events]
    if len(set(uids)) != len(uids):
        failures.append("UIDs repeat")
    for event, (uid, summary, description) in zip(events, rows):
        if str(event.get("UID")) != uid:
            failures.append(f"UID {event.get('UID')} for {uid}")
        if str(event.get("SUMMARY")) != summary:
            failures.append(f"SUMMARY {event.get('SUMMARY')!r} for {summary!r}")
        if str(event.get("DESCRIPTION")) != description:
            failures.append(f"DESCRIPTION of {uid} differs")
        start = event.decoded("DTSTART")
        if not isinstance(start, datetime.datetime) or start.utcoffset() != datetime.timedelta(0):
            failures.append(f"DTSTART of {uid} not in UTC: {start!r}")

    again, rows_again = run(program, folder, "second")
    if again != raw or [row[0] for row in rows_again] != [row[0] for row in rows]:
        failures.append("a second run gives another file")

    for failure in failures[:20]:
        print(failure)
    print(f"{len(events)} VEVENTs checked: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
