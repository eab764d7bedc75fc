#!/usr/bin/python3
"""Reference occultations of Mercury and Venus by the Moon from places, on JPL DE431.

Debian's swetest (Swiss Ephemeris files built on DE431) gives the geocentric apparent right
ascension and declination of the Moon and the planets every six hours (TT) over each span;
each conjunction in right ascension of the Moon with a planet closer than 2.5 degrees in
declination (the Moon's parallax, its radius and the planet's reach 1.32 degrees) is a
candidate. Around it the topocentric apparent places of the Moon, the planet and the Sun
from the place are taken every 20 seconds over six hours either side, and the contacts are
solved here under the program's definitions: the topocentric centre distance equals the
Moon's apparent radius (1737.4 km) plus the planet's (2439.7 km, 6051.8 km) for I and IV,
less it for II and III; the deepest moment is the least distance; a graze that never hides
the whole disc has no II and III. An occultation counts when the Moon's centre is above
-0.8333 degrees (geometric altitude) at one of its moments; the sky is day while the Sun's
centre is above -6 degrees at the deepest moment, night below -18, twilight between.

Time: as in tools/riferimenti_posizioni.py, whose Delta T (Espenak & Meeus 2006) and
sidereal time this imports: swetest is given TT = UT + Delta T, and the place is moved in
longitude so that swetest's local sidereal time (its ARMC, taken once at each candidate)
is the IAU 2006 one at our UT. The altitudes are swetest's geometric ones there.

A grazing place is found for one occultation: along the meridian of a place that sees it,
the latitude where the least distance equals the Moon's radius (bisection).

Not part of the test suite. Run with Debian's Python from the repository root:

    /usr/bin/python3 tools/riferimenti_occultazioni.py

It writes tests/cielo/occultazioni_riferimento.inc.
"""
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from riferimenti_posizioni import delta_t, intestazione, tempo_siderale  # noqa: E402

EFEMERIDI = "/usr/share/libswe/ephe"
UA_KM = 149597870.7
RAGGIO_LUNA = 1737.4
PIANETI = {"Mercurio": ("2", 2439.7), "Venere": ("3", 6051.8)}
PASSO_GEO = 0.25            # days between geocentric samples
DECLINAZIONE_CANDIDATA = 2.5  # degrees
SEMIFINESTRA = 0.25         # days either side of the geocentric conjunction
PASSO = 20 / 86400          # days between topocentric samples
LUNA_SORTA = -0.8333
SOLE_GIORNO = -6
SOLE_NOTTE = -18

# Places: name, latitude, longitude (degrees), height (m); and the spans searched there
# (UT years, from 1 January of the first to 1 January of the second).
LUOGHI = [
    ("Roma", 41.9028, 12.4964, 20.0, (2020, 2026)),
    ("Sydney", -33.8688, 151.2093, 40.0, (1900, 1906)),
    ("New York", 40.7128, -74.0060, 10.0, (1970, 1976)),
    ("Quito", -0.1807, -78.4678, 2850.0, (2060, 2066)),
    ("Città del Capo", -33.9249, 18.4241, 10.0, (2090, 2096)),
    ("Tokyo", 35.6762, 139.6503, 40.0, (1950, 1956)),
    ("Tromsø", 69.6492, 18.9553, 10.0, (2040, 2046)),
]


def jd_anno(anno):
    """Julian Day of 1 January of a Gregorian year at 0h."""
    a = anno - 1
    return 1721425.5 + 365 * a + a // 4 - a // 100 + a // 400


def swetest(corpo, inizio_tt, n, passo, formato, *altro):
    """n rows of floats of one body from inizio_tt (TT) every passo days."""
    righe = []
    fatte = 0
    while fatte < n:
        quante = min(30000, n - fatte)
        uscita = subprocess.run(
            ["swetest", "-edir" + EFEMERIDI, "-bj%.9f" % (inizio_tt + fatte * passo),
             "-n%d" % quante, "-s%.12f" % passo, "-p" + corpo, "-f" + formato, "-head", *altro],
            check=True, capture_output=True, text=True).stdout
        for riga in uscita.splitlines():
            if riga.strip() and not riga.startswith("warning"):
                righe.append([float(x) for x in riga.split()])
        fatte += quante
    return righe


def giro(x):
    return (x + 180) % 360 - 180


def candidati(pianeta, da_ut, a_ut):
    """The geocentric conjunctions in right ascension (TT Julian Days) in the span with the
    Moon closer than DECLINAZIONE_CANDIDATA in declination."""
    inizio = da_ut + delta_t(da_ut) / 86400 - 1
    n = int((a_ut - da_ut + 2) / PASSO_GEO) + 1
    luna = swetest("1", inizio, n, PASSO_GEO, "ad")
    corpo = swetest(PIANETI[pianeta][0], inizio, n, PASSO_GEO, "ad")
    trovati = []
    for i in range(1, n):
        d0 = giro(luna[i - 1][0] - corpo[i - 1][0])
        d1 = giro(luna[i][0] - corpo[i][0])
        if d0 < 0 <= d1:
            f = -d0 / (d1 - d0)
            dec = (luna[i - 1][1] - corpo[i - 1][1]) * (1 - f) + (luna[i][1] - corpo[i][1]) * f
            if abs(dec) < DECLINAZIONE_CANDIDATA:
                trovati.append(inizio + (i - 1 + f) * PASSO_GEO)
    return trovati


def versore(ar, dec):
    a, d = math.radians(ar), math.radians(dec)
    return (math.cos(d) * math.cos(a), math.cos(d) * math.sin(a), math.sin(d))


def angolo(u, v):
    """The angle between two unit vectors, degrees."""
    x = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
    return math.degrees(math.atan2(math.sqrt(sum(c * c for c in x)),
                                   sum(a * b for a, b in zip(u, v))))


def raggio(km, ua):
    return math.degrees(math.asin(km / (ua * UA_KM)))


def scena(pianeta, centro_tt, luogo):
    """Topocentric samples around a TT: (UT, distance, Moon's radius, planet's radius, Moon's
    altitude, Sun's altitude), degrees."""
    lat, lon, quota = luogo
    ut_centro = centro_tt - delta_t(centro_tt) / 86400
    armc, nutazione, obliquita = intestazione(centro_tt, lon, lat)
    locale = tempo_siderale(ut_centro, centro_tt, nutazione, obliquita) + lon
    lon_swe = giro(lon + locale - armc)
    topo = "-topo%.9f,%.6f,%.1f" % (lon_swe, lat, quota)
    n = int(2 * SEMIFINESTRA / PASSO) + 1
    inizio = centro_tt - SEMIFINESTRA
    luna = swetest("1", inizio, n, PASSO, "adRh", topo)
    corpo = swetest(PIANETI[pianeta][0], inizio, n, PASSO, "adR", topo)
    sole = swetest("0", inizio, n, PASSO, "h", topo)
    dt = delta_t(centro_tt) / 86400
    righe = []
    for i in range(n):
        ml, pl = luna[i], corpo[i]
        righe.append((inizio - dt + i * PASSO, angolo(versore(ml[0], ml[1]), versore(pl[0], pl[1])),
                      raggio(RAGGIO_LUNA, ml[2]), raggio(PIANETI[pianeta][1], pl[2]), ml[3],
                      sole[i][0]))
    return righe


def interpola(righe, t, k):
    """Column k of the samples, linearly at UT t."""
    i = max(0, min(len(righe) - 2, int((t - righe[0][0]) / PASSO)))
    f = (t - righe[i][0]) / (righe[i + 1][0] - righe[i][0])
    return righe[i][k] * (1 - f) + righe[i + 1][k] * f


def minimo(righe):
    """The least distance's index, its moment (parabola through three samples) and value."""
    k = min(range(len(righe)), key=lambda i: righe[i][1])
    if k == 0 or k == len(righe) - 1:
        return k, righe[k][0], righe[k][1]
    a, b, c = righe[k - 1][1], righe[k][1], righe[k + 1][1]
    s = 0.5 * (a - c) / (a - 2 * b + c)
    return k, righe[k][0] + s * PASSO, b - 0.25 * (a - c) * s


def contatti(righe, segno):
    """The contacts before and after the least distance where the distance equals the
    Moon's radius plus segno times the planet's."""
    k, _, _ = minimo(righe)
    f = [r[1] - r[2] - segno * r[3] for r in righe]
    prima = dopo = None
    for i in range(k, 0, -1):
        if f[i] <= 0 < f[i - 1]:
            prima = righe[i - 1][0] + f[i - 1] / (f[i - 1] - f[i]) * PASSO
            break
    for i in range(k, len(f) - 1):
        if f[i] <= 0 < f[i + 1]:
            dopo = righe[i][0] + f[i] / (f[i] - f[i + 1]) * PASSO
            break
    return prima, dopo


def occultazione(pianeta, centro_tt, luogo):
    """The occultation seen from the place near a conjunction, or None."""
    righe = scena(pianeta, centro_tt, luogo)
    k, t_min, d_min = minimo(righe)
    if k in (0, len(righe) - 1) or not d_min < righe[k][2] + righe[k][3]:
        return None
    c1, c4 = contatti(righe, 1)
    c2 = c3 = None
    if d_min < righe[k][2] - righe[k][3]:
        c2, c3 = contatti(righe, -1)
    istanti = [c1, c2, t_min, c3, c4]
    luna = [interpola(righe, t, 4) if t else None for t in istanti]
    sole = [interpola(righe, t, 5) if t else None for t in istanti]
    if not any(h is not None and h > LUNA_SORTA for h in luna):
        return None
    cielo = "Giorno" if sole[2] > SOLE_GIORNO else "Crepuscolo" if sole[2] > SOLE_NOTTE else "Notte"
    return {"pianeta": pianeta, "istanti": istanti, "luna": luna, "sole": sole, "cielo": cielo,
            "minima": d_min * 3600, "raggio": righe[k][2]}


def radente(pianeta, centro_tt, luogo):
    """Along the place's meridian, the latitude where the least distance equals the Moon's
    radius (the middle of the grazing band): the first sign change north of the place in
    2-degree steps (else south), refined by bisection."""
    def scarto(lat):
        righe = scena(pianeta, centro_tt, (lat, luogo[1], luogo[2]))
        k, _, d = minimo(righe)
        return d - righe[k][2]
    fa = scarto(luogo[0])
    a = b = luogo[0]
    for passo in (2, -2):
        a = luogo[0]
        b = a + passo
        while abs(b) < 85 and (scarto(b) > 0) == (fa > 0):
            a, b = b, b + passo
        if abs(b) < 85:
            break
    for _ in range(14):
        m = (a + b) / 2
        fm = scarto(m)
        if (fm > 0) == (fa > 0):
            a, fa = m, fm
        else:
            b = m
    return (a + b) / 2


def numero(x):
    return "0" if x is None else "%.7f" % x


def main():
    voci = []
    for nome, lat, lon, quota, (da, a) in LUOGHI:
        da_ut, a_ut = jd_anno(da), jd_anno(a)
        trovate = []
        for pianeta in PIANETI:
            for tc in candidati(pianeta, da_ut, a_ut):
                o = occultazione(pianeta, tc, (lat, lon, quota))
                if o and da_ut <= o["istanti"][2] < a_ut:
                    o["centro"] = tc
                    trovate.append(o)
        trovate.sort(key=lambda o: o["istanti"][2])
        print(nome, da, a, [(o["pianeta"], round(o["istanti"][2], 4), o["cielo"]) for o in trovate],
              file=sys.stderr)
        voci.append((nome, lat, lon, quota, da_ut, a_ut, trovate))

    # A graze: the first occultation of Venus found, from the middle of its grazing band on
    # the meridian of the place that saw it; its span the day around it.
    for nome, lat, lon, quota, _, _, trovate in list(voci):
        venere = [o for o in trovate if o["pianeta"] == "Venere"]
        if venere:
            o = venere[0]
            lat_r = radente("Venere", o["centro"], (lat, lon, quota))
            g = occultazione("Venere", o["centro"], (lat_r, lon, quota))
            print("radente", nome, lat_r, g and g["istanti"], file=sys.stderr)
            if g and g["istanti"][1] is None:
                t = g["istanti"][2]
                voci.append((nome + " (radente)", lat_r, lon, quota, t - 0.5, t + 0.5, [g]))
            break

    with open("tests/cielo/occultazioni_riferimento.inc", "w") as f:
        f.write("// Generated by tools/riferimenti_occultazioni.py from swetest (JPL DE431): do not edit.\n")
        f.write("// Spans searched from places: the name, latitude, longitude (degrees), height (m),\n")
        f.write("// the span [from, to) (Julian Days, UT) and how many occultations it holds.\n")
        f.write("#define SPAZI_OCCULTAZIONI \\\n")
        for nome, lat, lon, quota, da_ut, a_ut, trovate in voci:
            f.write('    {"%s", {%.6f, %.6f, %.1f}, %.5f, %.5f, %d}, \\\n' % (
                nome, lat, lon, quota, da_ut, a_ut, len(trovate)))
        f.write("\n")
        f.write("// The occultations: the place's name, the planet, contacts I, II, deepest, III, IV\n")
        f.write("// (Julian Days, UT; 0 when absent), the Moon's and the Sun's geometric altitude at\n")
        f.write("// each (degrees; 0 when absent), the sky at the deepest moment.\n")
        f.write("#define OCCULTAZIONI_RIFERIMENTO \\\n")
        for nome, _, _, _, _, _, trovate in voci:
            for o in trovate:
                f.write('    {"%s", Corpo::%s, {%s}, {%s}, {%s}, Luce::%s}, \\\n' % (
                    nome, o["pianeta"], ", ".join(numero(x) for x in o["istanti"]),
                    ", ".join("%.3f" % (x or 0) for x in o["luna"]),
                    ", ".join("%.3f" % (x or 0) for x in o["sole"]), o["cielo"]))
        f.write("\n")


if __name__ == "__main__":
    main()
