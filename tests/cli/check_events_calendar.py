#!/usr/bin/env python3
"""Writes a year of `sabian events` for a birth as an iCalendar file twice and as JSON, parses the file with
Debian's python3-icalendar and checks it: one VEVENT per JSON event in the same order, DTSTART in UTC at the
event's moment, a SUMMARY naming the event's Focus symbol, a DESCRIPTION holding its text, UIDs all different,
and the same UIDs (and the same events) on the second run.

    check_events_calendar.py SABIAN WORK_FOLDER
"""
import datetime
import json
import os
import subprocess
import sys

import icalendar

REQUEST = ["events", "--from", "2025-01-01", "--to", "2025-12-31", "--kind",
           "new_moon,full_moon,solar_eclipse,lunar_eclipse,transit,progression",
           "--name", "Ann", "--date", "1985-06-07", "--time", "10:00", "--zone", "27", "--dst",
           "--lon-deg", "74", "--lon-min", "0", "--west", "--lat-deg", "40", "--lat-min", "43"]


def main():
    sabian, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    env = dict(os.environ, XDG_DATA_HOME=os.path.join(folder, "data"))
    listed = json.loads(subprocess.run([sabian] + REQUEST + ["--json"], check=True, env=env,
                                       capture_output=True).stdout)["events"]
    failures = []
    runs = []
    for name in ("first", "second"):
        path = os.path.join(folder, name + ".ics")
        subprocess.run([sabian] + REQUEST + ["--ics", path], check=True, env=env)
        with open(path, "rb") as f:
            runs.append(list(icalendar.Calendar.from_ical(f.read()).walk("VEVENT")))
    events = runs[0]
    if len(events) != len(listed) or len(listed) < 40:
        failures.append(f"{len(events)} VEVENTs for {len(listed)} JSON events")
    uids = [str(event.get("UID")) for event in events]
    if len(set(uids)) != len(uids):
        failures.append("UIDs repeat")
    if [str(event.get("UID")) for event in runs[1]] != uids:
        failures.append("the second run gives other UIDs")
    for event, item in zip(events, listed):
        start = event.decoded("DTSTART")
        moment = datetime.datetime.strptime(item["moment_utc"], "%Y-%m-%dT%H:%M:%SZ").replace(
            tzinfo=datetime.timezone.utc)
        if not isinstance(start, datetime.datetime) or start.utcoffset() != datetime.timedelta(0):
            failures.append(f"DTSTART not in UTC: {start!r}")
        elif start != moment:
            failures.append(f"DTSTART {start} for {item['moment_utc']}")
        focus = [s for s in item["symbols"] if s["panel"] == "Focus"][0]
        if f"symbol {focus['number']}" not in str(event.get("SUMMARY")):
            failures.append(f"SUMMARY {event.get('SUMMARY')!r} without symbol {focus['number']}")
        if focus["text"] not in str(event.get("DESCRIPTION")):
            failures.append(f"DESCRIPTION of {event.get('UID')} without its symbol's text")
    for failure in failures[:20]:
        print(failure)
    print(f"{len(events)} VEVENTs checked: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
