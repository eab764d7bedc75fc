#!/usr/bin/python3
"""Reference places of the bright stars from a few places (tests/posizioni), from PyEphem.

Each star of posizioni/stelle_luminose.inc, taken as PyEphem's fixed body (J2000 place and
epoch, proper motions in milli-arc-seconds a year), is computed from the observer at the
moment: apparent topocentric altitude with no refraction (pressure 0) and azimuth. Rows
for every star above -2 degrees.

Not part of the test suite. Run with Debian's Python:

    /usr/bin/python3 tools/riferimenti_stelle.py > tests/posizioni/riferimenti_stelle.inc
"""

import math
import re
import sys

try:
    import ephem
except ImportError:
    sys.exit("PyEphem is missing: apt-get install python3-ephem, then run with /usr/bin/python3")

DUBLINO = 2415020.0  # PyEphem counts days from JD 2415020

# Moment (UT), latitude, longitude (degrees, north and east positive), for the comment.
CASI = [
    ("2026/12/13 16:45:00", 41.9028, 12.4964, "Roma, sera"),
    ("2027/03/21 08:30:00", -33.8688, 151.2093, "Sydney, sera"),
    ("2027/06/10 02:10:00", 64.1466, -21.9426, "Reykjavik, notte chiara"),
    ("1650/09/01 04:00:00", 40.7128, -74.0060, "New York, mattina"),
]


def stelle():
    percorso = __file__.rsplit("/", 2)[0] + "/posizioni/stelle_luminose.inc"
    for riga in open(percorso, encoding="utf-8"):
        m = re.match(r'\{(\d+), "[^"]*", ([-\d.]+), ([-\d.]+), ([-\d.]+), ([-\d.]+),', riga)
        if m:
            yield int(m[1]), *(float(m[i]) for i in range(2, 6))


def main():
    print("// Written by tools/riferimenti_stelle.py (PyEphem %s): HR, Julian Day (UT), latitude,"
          % ephem.__version__)
    print("// longitude, geometric altitude, azimuth (degrees).")
    for quando, lat, lon, nome in CASI:
        oss = ephem.Observer()
        oss.lat, oss.lon = math.radians(lat), math.radians(lon)
        oss.elevation = 0
        oss.pressure = 0
        oss.date = ephem.Date(quando)
        gg = float(oss.date) + DUBLINO
        print("// %s, %s UT" % (nome, quando))
        for hr, ar, dec, mar, mdec in stelle():
            s = ephem.FixedBody()
            s._ra, s._dec = math.radians(ar), math.radians(dec)
            s._epoch = ephem.J2000
            s._pmra, s._pmdec = mar * 1000, mdec * 1000
            s.compute(oss)
            alt, az = math.degrees(s.alt), math.degrees(s.az)
            if alt > -2:
                print("{%d, %.6f, %.4f, %.4f, %.4f, %.4f}," % (hr, gg, lat, lon, alt, az))


if __name__ == "__main__":
    main()
