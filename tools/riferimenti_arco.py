#!/usr/bin/python3
"""Reference stretches of twilight (tests/cielo/riferimenti_arco.inc), from PyEphem.

For each place and local noon (UT, a fixed offset of the zone): the Sun's transit nearest
noon; the sunset after it and the sunrise before it (centre at -0.8333 degrees), the end of
nautical twilight after it and its start before it (centre at -12 degrees), observer
pressure 0 (no refraction), and, where the Sun does not reach -12 degrees, its lower
culminations after and before the transit (PyEphem's antitransits). 0 where an event does
not happen within 24 hours.

    /usr/bin/python3 tools/riferimenti_arco.py > tests/cielo/riferimenti_arco.inc
"""

import math
import sys

try:
    import ephem
except ImportError:
    sys.exit("PyEphem is missing: apt-get install python3-ephem, then run with /usr/bin/python3")

DUBLINO = 2415020.0

# Latitude, longitude, local noon (UT), name.
CASI = [
    (41.9, 12.5, "2026/12/13 11:00", "Roma, dicembre"),
    (41.9, 12.5, "2027/06/21 10:00", "Roma, giugno"),
    (-33.87, 151.21, "2027/03/21 01:00", "Sydney, marzo"),
    (60.17, 24.94, "2026/06/21 09:00", "Helsinki, giugno: nessun crepuscolo nautico"),
    (64.15, -21.94, "2026/05/01 12:00", "Reykjavik, maggio: nessun crepuscolo nautico"),
    (69.65, 18.96, "2026/06/21 10:00", "Tromsø, giugno: il Sole sempre alto"),
]


def jd(d):
    return float(d) + DUBLINO if d is not None else 0.0


def evento(oss, sole, funzione, orizzonte, da, limite):
    oss.horizon = orizzonte
    oss.date = da
    try:
        t = funzione(sole, use_center=True)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None
    return t if abs(t - da) <= limite else None


def main():
    print("// Written by tools/riferimenti_arco.py (PyEphem %s): latitude, longitude, local date and noon,"
          % ephem.__version__)
    print("// sunset, end of nautical twilight, the Sun's lower culmination after the transit;")
    print("// sunrise, start of nautical twilight, lower culmination before (Julian Days, UT; 0:")
    print("// none within 24 hours of the transit, or a culmination not asked for).")
    for lat, lon, mezzogiorno, nome in CASI:
        oss = ephem.Observer()
        oss.lat, oss.lon = math.radians(lat), math.radians(lon)
        oss.elevation = 0
        oss.pressure = 0
        sole = ephem.Sun()
        oss.date = ephem.Date(mezzogiorno) - 0.5
        transito = oss.next_transit(sole)
        tramonto = evento(oss, sole, oss.next_setting, "-0:49.998", transito, 1)
        nautico_sera = evento(oss, sole, oss.next_setting, "-12", transito, 1)
        alba = evento(oss, sole, oss.previous_rising, "-0:49.998", transito, 1)
        nautico_mattina = evento(oss, sole, oss.previous_rising, "-12", transito, 1)
        oss.date = transito
        dopo = oss.next_antitransit(sole) if nautico_sera is None else None
        oss.date = transito
        prima = oss.previous_antitransit(sole) if nautico_mattina is None else None
        print("// %s" % nome)
        anno, mese, giorno = (int(x) for x in mezzogiorno.split()[0].split("/"))
        print("{%.4f, %.4f, {%d, %d, %d}, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f}," % (
            lat, lon, anno, mese, giorno, jd(ephem.Date(mezzogiorno)), jd(tramonto), jd(nautico_sera), jd(dopo),
            jd(alba), jd(nautico_mattina), jd(prima)))


if __name__ == "__main__":
    main()
