#!/usr/bin/python3
"""Reference values for the sky from a place (tests/cielo), from PyEphem.

For places from the equator to beyond the polar circles, in both hemispheres, and local
dates from 1900 to 2100, it writes what PyEphem (VSOP87 positions with light time,
aberration, nutation and Delta T; topocentric) gives under the library's definitions:

- local noon: 12:00 in the place's time zone, a fixed offset from UT (whole hours from the
  longitude, or the half and quarter hours of India, Nepal, Australia's Northern Territory
  and the Chatham Islands);
- the anchor of the date: the Sun's upper transit nearest local noon;
- the Sun's set and rise (centre at -0.8333 degrees), the end and start of civil twilight
  (centre at -6), each planet's set and rise (centre at -0.5667); observer pressure 0 (no
  refraction), the body's centre. Setting events are the first down-crossing within 24 hours
  after the transit, rising ones the last up-crossing within 24 hours before it; none
  otherwise;
- each planet's altitude and azimuth at the end and the start of civil twilight;
- each planet's magnitude at noon by Mallama & Hilton (2018) from PyEphem's own distances.

The crossings are found on PyEphem's altitudes sampled every ten minutes, with each
sampled turn near the altitude located by golden-section search, then refined by
bisection; PyEphem's own next_setting and previous_rising are checked against them. An
event whose curve grazes the altitude within the method's accuracy, or that lies within
ten minutes of the 24-hour limits, is marked uncertain: the tests do not ask the method to
decide it. Where the Sun stays above -6 degrees all night, the planets' evening and morning
places are taken at the Sun's lower culmination after and before the transit.

Not part of the test suite (CI must not need PyEphem). Run with Debian's Python:

    /usr/bin/python3 tools/riferimenti_cielo.py > tests/cielo/riferimenti_cielo.inc
"""

import argparse
import math
import random
import sys

try:
    import ephem
except ImportError:
    sys.exit("PyEphem is missing: apt-get install python3-ephem, then run with /usr/bin/python3")

DUBLINO = 2415020.0  # PyEphem counts days from JD 2415020 (1899 Dec 31, 12h)
PASSO = 10 / 1440    # sampling step, days
BORDO = 10 / 1440    # events this close to the 24-hour limits are uncertain, days

ORIZZONTE_SOLE = -0.8333
CREPUSCOLO_CIVILE = -6.0
ORIZZONTE_PIANETA = -0.5667
# How near (degrees) an extremum of the altitude may come to the event's altitude before the
# event is left undecided: about the difference of the two computations' places.
INCERTEZZA = {"Sun": 0.005, "Mercury": 0.01, "Venus": 0.01}

# Latitude, longitude (degrees, north and east positive), the zone's offset from UT (hours;
# None for the longitude's whole hours), a name for the comment, and dates that must be in.
LUOGHI = [
    (-0.18, -78.47, None, "Quito", []),
    (1.29, 103.85, None, "Singapore", []),
    (19.43, -99.13, None, "Mexico City", []),
    (22.57, 88.36, 5.5, "Kolkata", []),
    (27.72, 85.32, 5.75, "Kathmandu", []),
    (-12.46, 130.84, 9.5, "Darwin", []),
    (-43.95, -176.55, 12.75, "Chatham Islands", []),
    (41.9028, 12.4964, None, "Rome", []),
    (-33.87, 151.21, None, "Sydney", []),
    (-33.92, 18.42, None, "Cape Town", []),
    (-54.80, -68.30, None, "Ushuaia", []),
    (59.33, 18.07, None, "Stockholm", []),
    (64.15, -21.94, None, "Reykjavik", []),
    (69.65, 18.96, None, "Tromso", []),
    (71.3, -156.8, -9, "Utqiagvik", [(2024, 11, 15)]),
    (-77.85, 166.67, None, "McMurdo", []),
    (78.22, 15.65, None, "Longyearbyen", []),
    (-89.5, 0.0, None, "near the South Pole", []),
]


def gradi(angolo):
    return math.degrees(float(angolo))


class Cielo:
    """PyEphem's altitude of one body at one place."""

    def __init__(self, corpo, lat, lon):
        self.corpo = corpo
        self.o = ephem.Observer()
        self.o.lat = ephem.degrees(math.radians(lat))
        self.o.lon = ephem.degrees(math.radians(lon))
        self.o.elevation = 0
        self.o.pressure = 0

    def posizione(self, jd):
        self.o.date = ephem.Date(jd - DUBLINO)
        self.corpo.compute(self.o)
        return gradi(self.corpo.alt), gradi(self.corpo.az)

    def altezza(self, jd):
        return self.posizione(jd)[0]


def radice(f, a, fa, b):
    """Bisection of f between a and b (opposite signs) to 1e-8 day."""
    for _ in range(60):
        if b - a < 1e-8:
            break
        m = (a + b) / 2
        fm = f(m)
        if (fm >= 0) == (fa >= 0):
            a, fa = m, fm
        else:
            b = m
    return (a + b) / 2


def estremo(f, a, b, minimo):
    """Golden-section search for the extremum of f in [a, b]: (x, f(x))."""
    segno = 1 if minimo else -1
    r = (math.sqrt(5) - 1) / 2
    c, d = b - r * (b - a), a + r * (b - a)
    fc, fd = segno * f(c), segno * f(d)
    for _ in range(60):
        if b - a < 1e-7:
            break
        if fc < fd:
            b, d, fd = d, c, fc
            c = b - r * (b - a)
            fc = segno * f(c)
        else:
            a, c, fc = c, d, fd
            d = a + r * (b - a)
            fd = segno * f(d)
    x = (a + b) / 2
    return x, f(x)


def attraversamenti(cielo, altezza, inizio, fine, incertezza):
    """The crossings of altitude in [inizio, fine]: (list of (jd, +1 up / -1 down),
    whether the curve grazes the altitude within incertezza)."""
    n = round((fine - inizio) / PASSO)
    xs = [inizio + i * (fine - inizio) / n for i in range(-1, n + 2)]
    ys = [cielo.altezza(x) for x in xs]
    punti = list(zip(xs[1:-1], ys[1:-1]))
    incerto = False
    for i in range(1, len(xs) - 1):
        minimo = ys[i - 1] > ys[i] <= ys[i + 1]
        massimo = ys[i - 1] < ys[i] >= ys[i + 1]
        if (minimo or massimo) and abs(ys[i] - altezza) < 3:
            x, y = estremo(cielo.altezza, xs[i - 1], xs[i + 1], minimo)
            if abs(y - altezza) < incertezza:
                incerto = True
            if inizio < x < fine:
                punti.append((x, y))
    punti.sort()
    eventi = []
    g = lambda t: cielo.altezza(t) - altezza
    for (x0, y0), (x1, y1) in zip(punti, punti[1:]):
        if (y0 >= altezza) != (y1 >= altezza):
            eventi.append((radice(g, x0, y0 - altezza, x1), 1 if y1 >= altezza else -1))
    return eventi, incerto


def evento(cielo, altezza, mezzogiorno, discesa, incertezza):
    """The first down-crossing after the anchor or the last up-crossing before it, within
    24 hours: (jd or None, uncertain, altitude rate at the event in degrees a minute)."""
    if discesa:
        eventi, incerto = attraversamenti(cielo, altezza, mezzogiorno, mezzogiorno + 1, incertezza)
        scelti = [t for t, verso in eventi if verso < 0]
        t = scelti[0] if scelti else None
    else:
        eventi, incerto = attraversamenti(cielo, altezza, mezzogiorno - 1, mezzogiorno, incertezza)
        scelti = [t for t, verso in eventi if verso > 0]
        t = scelti[-1] if scelti else None
    # An event near the 24-hour limits may fall on either side for a small error.
    for s, _ in eventi:
        if min(abs(s - mezzogiorno), abs(abs(s - mezzogiorno) - 1)) < BORDO:
            incerto = True
    velocita = 0.0
    if t is not None:
        h = 30 / 86400
        velocita = (cielo.altezza(t + h) - cielo.altezza(t - h)) / (2 * h) / 1440
    return t, incerto, velocita


def transito(sole, mezzogiorno, superiore=True, vicino=None):
    """The Sun's upper (or lower) transit nearest the given moment (local noon)."""
    o = sole.o
    o.date = ephem.Date((mezzogiorno if vicino is None else vicino) - DUBLINO)
    passaggi = (o.previous_transit, o.next_transit) if superiore else \
        (o.previous_antitransit, o.next_antitransit)
    prima, dopo = (float(f(sole.corpo)) + DUBLINO for f in passaggi)
    centro = mezzogiorno if vicino is None else vicino
    return prima if centro - prima < dopo - centro else dopo


def controllo_pyephem(cielo, altezza, mezzogiorno, discesa, t):
    """PyEphem's own next_setting / previous_rising, where it finds one within 24 hours:
    True when it agrees with t (to a second) or finds none."""
    o = cielo.o
    o.horizon = ephem.degrees(math.radians(altezza))
    o.date = ephem.Date(mezzogiorno - DUBLINO)
    try:
        if discesa:
            s = float(o.next_setting(cielo.corpo, use_center=True)) + DUBLINO
        else:
            s = float(o.previous_rising(cielo.corpo, use_center=True)) + DUBLINO
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return True
    if abs(s - mezzogiorno) > 1:
        return t is None
    return t is not None and abs(s - t) < 1 / 86400


def magnitudine(nome, r, delta, R):
    """Mallama & Hilton (2018), from r, delta and R in AU."""
    a = math.degrees(math.acos(max(-1, min(1, (r * r + delta * delta - R * R) / (2 * r * delta)))))
    v = 5 * math.log10(r * delta)
    if nome == "Mercury":
        return v - 0.613 + 6.328e-2 * a - 1.6336e-3 * a**2 + 3.3644e-5 * a**3 - 3.4265e-7 * a**4 \
            + 1.6893e-9 * a**5 - 3.0334e-12 * a**6
    if a <= 163.7:
        return v - 4.384 - 1.044e-3 * a + 3.687e-4 * a**2 - 2.814e-6 * a**3 + 8.938e-9 * a**4
    return v + 236.05828 - 2.81914 * a + 8.39034e-3 * a**2


def gg(anno, mese, giorno, ore):
    return float(ephem.Date((anno, mese, giorno, ore))) + DUBLINO


def numero(x):
    return "NAN" if x is None else repr(round(x, 9))


def notte_chiara(sole, ancora, verso):
    """The Sun's lower culmination after (verso +1) or before (-1) the transit, when the Sun
    stays above -6 degrees there; else None."""
    t = transito(sole, ancora, False, ancora + verso * 0.5)
    return t if sole.altezza(t) > CREPUSCOLO_CIVILE else None


def riga(lat, lon, fuso, nome, anno, mese, giorno, avvisi):
    fuso = round(lon / 15) if fuso is None else fuso
    mezzogiorno = gg(anno, mese, giorno, 12 - fuso)
    sole = Cielo(ephem.Sun(), lat, lon)
    ancora = transito(sole, mezzogiorno)
    eventi = []
    for altezza, discesa in [(ORIZZONTE_SOLE, True), (CREPUSCOLO_CIVILE, True),
                             (CREPUSCOLO_CIVILE, False), (ORIZZONTE_SOLE, False)]:
        eventi.append((sole, altezza, discesa) + evento(sole, altezza, ancora, discesa,
                                                         INCERTEZZA["Sun"]))
    pianeti = [Cielo(ephem.Mercury(), lat, lon), Cielo(ephem.Venus(), lat, lon)]
    for p in pianeti:
        for discesa in (True, False):
            eventi.append((p, ORIZZONTE_PIANETA, discesa) +
                          evento(p, ORIZZONTE_PIANETA, ancora, discesa,
                                 INCERTEZZA[p.corpo.name]))
    for c, altezza, discesa, t, _, _ in eventi:
        if not controllo_pyephem(c, altezza, ancora, discesa, t):
            avvisi.append(f"{nome} {anno}-{mese}-{giorno} {c.corpo.name} {altezza} {discesa}: "
                          "PyEphem's own search differs")
    fine, inizio = eventi[1][3], eventi[2][3]
    if fine is None:
        fine = notte_chiara(sole, ancora, 1)
    if inizio is None:
        inizio = notte_chiara(sole, ancora, -1)
    posizioni = []
    for p in pianeti:
        for t in (fine, inizio):
            posizioni.append((None, None) if t is None else p.posizione(t))
    magnitudini = []
    for p in pianeti:
        p.posizione(mezzogiorno)
        sole.posizione(mezzogiorno)
        magnitudini.append(magnitudine(p.corpo.name, p.corpo.sun_distance, p.corpo.earth_distance,
                                       sole.corpo.earth_distance))
    incerti = sum(1 << i for i, e in enumerate(eventi) if e[4])
    return ("    {%s, %s, {%d, %d, %d}, %s, %s, // %s\n"
            "     {%s},\n     {%s},\n     0x%02x,\n     {{%s}},\n     {%s}},\n") % (
        repr(lat), repr(lon), anno, mese, giorno, repr(mezzogiorno), numero(ancora), nome,
        ", ".join(numero(e[3]) for e in eventi),
        ", ".join(repr(round(e[5], 4)) for e in eventi),
        incerti,
        ", ".join(f"{{{numero(a)}, {numero(z)}}}" for a, z in posizioni),
        ", ".join(repr(round(m, 4)) for m in magnitudini))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--date", type=int, default=16, help="dates per place")
    parser.add_argument("--seme", type=int, default=9, help="seed of the dates")
    args = parser.parse_args()
    caso = random.Random(args.seme)
    avvisi = []
    print("// Generated by tools/riferimenti_cielo.py from PyEphem %s: do not edit.\n"
          "// lat, lon, local date, noon (JD UT), the Sun's upper transit (JD UT);\n"
          "// events (JD UT, NAN when none): Sun set, end of civil twilight, start of civil\n"
          "//   twilight, sunrise, Mercury set, Mercury rise, Venus set, Venus rise;\n"
          "// their altitude rates (degrees a minute); the uncertain events (bit per event);\n"
          "// altitude and azimuth (degrees) of Mercury at the end and the start of twilight\n"
          "//   (or the Sun's lower culminations of a night without), then of Venus;\n"
          "//   magnitudes at noon of Mercury and Venus." % ephem.__version__)
    for lat, lon, fuso, nome, obbligate in LUOGHI:
        date = set(obbligate)
        # The solstices and equinoxes of random years, then random dates.
        for mese, giorno in [(3, 20), (6, 21), (9, 23), (12, 21)]:
            date.add((caso.randint(1900, 2100), mese, giorno))
        while len(date) < args.date:
            date.add((caso.randint(1900, 2100), caso.randint(1, 12), caso.randint(1, 28)))
        for anno, mese, giorno in sorted(date):
            sys.stdout.write(riga(lat, lon, fuso, nome, anno, mese, giorno, avvisi))
    for a in avvisi:
        print(a, file=sys.stderr)


if __name__ == "__main__":
    main()
