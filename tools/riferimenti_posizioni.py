#!/usr/bin/python3
"""Reference values for the precise positions (tests/posizioni), from swetest and PyEphem.

Debian's swetest computes from the Swiss Ephemeris files of /usr/share/libswe/ephe, which
are built on JPL's DE431. For random moments (UT) over 1900-2100, and fewer over 1000-1900
and 2100-3000, it writes for the Sun, the Moon, Mercury and Venus:

- geocentric: apparent right ascension and declination of date, astrometric ICRS right
  ascension and declination (-j2000 -icrs -noaberr -nodefl), apparent ecliptic longitude
  and latitude of date, distance, phase angle and illuminated fraction; computed here from
  swetest's figures: the apparent diameter from the radii 696 000, 1737.4, 2439.7 and
  6051.8 km, the bright limb's position angle from the apparent places of the Sun and the
  body (Meeus, Astronomical Algorithms, 48.5), and Mallama & Hilton's (2018) magnitude of
  Mercury and Venus on swetest's distances and phase angle;
- from a place (a list from the equator to beyond the polar circles, with heights):
  topocentric apparent right ascension and declination, geometric altitude and azimuth
  (swetest counts azimuth from the south; it is turned here to north through east).

Time: the rows are moments in UT. TT = UT + Delta T by Espenak & Meeus (2006), written
here from the paper's polynomials with its argument y = year + (month - 0.5) / 12, and
swetest is given that TT (its -bj input is ephemeris time), so both sides place the bodies
at the same TT. For the Earth's rotation swetest converts TT back to UT with its own Delta T
and, far from 2000, uses a long-term sidereal time of its own (91" from the IAU 2006 one at
3000). Both are made good by moving the place in longitude until swetest's local sidereal
time (its ARMC) is the IAU 2006 apparent sidereal time of our UT, written here from
Capitaine et al. (2003) with swetest's nutation: the topocentric sky depends on the time of
rotation only through the local sidereal time.

Constellations: random directions over the sphere, and directions a few arc-seconds to a
minute inside the corners of every zone of Roman's (1987) table (CDS VI/42) in B1875.0
coordinates, carried to J2000 by PyEphem; the expected answer is PyEphem's
ephem.constellation (its Serpens Caput and Cauda are the one IAU Serpens, Ser).

Not part of the test suite (CI needs neither tool). Run with Debian's Python, from the
repository root:

    /usr/bin/python3 tools/riferimenti_posizioni.py

It writes tests/posizioni/riferimenti_geocentrici.inc, riferimenti_topocentrici.inc and
riferimenti_costellazioni.inc.
"""

import argparse
import math
import os
import random
import re
import subprocess
import sys

try:
    import ephem
except ImportError:
    sys.exit("PyEphem is missing: apt-get install python3-ephem, then run with /usr/bin/python3")

EFEMERIDI = "/usr/share/libswe/ephe"
UA_KM = 149597870.7
DUBLINO = 2415020.0  # PyEphem counts days from JD 2415020
B1875 = 2405889.25855  # JD of the Besselian epoch B1875.0

CORPI = [("0", "Sole", 696000.0), ("1", "Luna", 1737.4), ("2", "Mercurio", 2439.7),
         ("3", "Venere", 6051.8)]

# Latitude, longitude (degrees, north and east positive), height (m) and a name.
LUOGHI = [
    (41.9028, 12.4964, 50, "Rome"),
    (-33.87, 151.21, 40, "Sydney"),
    (-0.18, -78.47, 2850, "Quito"),
    (71.29, -156.79, 10, "Utqiagvik"),
    (69.65, 18.96, 1000, "Tromso, 1000 m"),
    (-54.80, -68.30, 0, "Ushuaia"),
    (19.43, -99.13, 2240, "Mexico City"),
    (35.68, 139.69, 40, "Tokyo"),
    (-77.85, 166.67, 20, "McMurdo"),
    (64.15, -21.94, 0, "Reykjavik"),
]


def giorno_giuliano(anno, mese, giorno):
    """Julian Day at 0h of a date: Julian calendar before 15 October 1582, Gregorian after."""
    if mese <= 2:
        anno -= 1
        mese += 12
    b = 0
    if (anno, mese, giorno) >= (1582, 10, 15):
        a = anno // 100
        b = 2 - a + a // 4
    return (math.floor(365.25 * (anno + 4716)) + math.floor(30.6001 * (mese + 1)) + giorno
            + b - 1524.5)


def data_civile(jd):
    """Year and month of a Julian Day (Meeus, Astronomical Algorithms, chapter 7)."""
    z = math.floor(jd + 0.5)
    a = z
    if z >= 2299161:
        alfa = math.floor((z - 1867216.25) / 36524.25)
        a = z + 1 + alfa - alfa // 4
    b = a + 1524
    c = math.floor((b - 122.1) / 365.25)
    d = math.floor(365.25 * c)
    e = math.floor((b - d) / 30.6001)
    mese = e - 1 if e < 14 else e - 13
    anno = c - 4716 if mese > 2 else c - 4715
    return anno, mese


def delta_t(jd):
    """Delta T, seconds, by Espenak & Meeus (2006), NASA/TP-2006-214141, section 2.6, at the
    middle of the month of jd (the paper's own decimal year)."""
    anno, mese = data_civile(jd)
    return delta_t_anno(anno + (mese - 0.5) / 12)


def delta_t_anno(y):
    """Delta T, seconds, by Espenak & Meeus (2006) for the decimal year y (500 to 3000)."""
    if y < 1600:
        u = (y - 1000) / 100
        return (1574.2 - 556.01 * u + 71.23472 * u**2 + 0.319781 * u**3
                - 0.8503463 * u**4 - 0.005050998 * u**5 + 0.0083572073 * u**6)
    if y < 1700:
        t = y - 1600
        return 120 - 0.9808 * t - 0.01532 * t**2 + t**3 / 7129
    if y < 1800:
        t = y - 1700
        return 8.83 + 0.1603 * t - 0.0059285 * t**2 + 0.00013336 * t**3 - t**4 / 1174000
    if y < 1860:
        t = y - 1800
        return (13.72 - 0.332447 * t + 0.0068612 * t**2 + 0.0041116 * t**3
                - 0.00037436 * t**4 + 0.0000121272 * t**5 - 0.0000001699 * t**6
                + 0.000000000875 * t**7)
    if y < 1900:
        t = y - 1860
        return (7.62 + 0.5737 * t - 0.251754 * t**2 + 0.01680668 * t**3
                - 0.0004473624 * t**4 + t**5 / 233174)
    if y < 1920:
        t = y - 1900
        return -2.79 + 1.494119 * t - 0.0598939 * t**2 + 0.0061966 * t**3 - 0.000197 * t**4
    if y < 1941:
        t = y - 1920
        return 21.20 + 0.84493 * t - 0.076100 * t**2 + 0.0020936 * t**3
    if y < 1961:
        t = y - 1950
        return 29.07 + 0.407 * t - t**2 / 233 + t**3 / 2547
    if y < 1986:
        t = y - 1975
        return 45.45 + 1.067 * t - t**2 / 260 - t**3 / 718
    if y < 2005:
        t = y - 2000
        return (63.86 + 0.3345 * t - 0.060374 * t**2 + 0.0017275 * t**3
                + 0.000651814 * t**4 + 0.00002373599 * t**5)
    if y < 2050:
        t = y - 2000
        return 62.92 + 0.32217 * t + 0.005589 * t**2
    u = (y - 1820) / 100
    if y < 2150:
        return -20 + 32 * u * u - 0.5628 * (2150 - y)
    return -20 + 32 * u * u


def swetest(*opzioni):
    """swetest's rows for the options, each a list of its comma-separated fields."""
    comando = ["swetest", "-edir" + EFEMERIDI, "-head", "-g,", *opzioni]
    uscita = subprocess.run(comando, capture_output=True, text=True, check=True).stdout
    righe = []
    for riga in uscita.splitlines():
        if riga.strip() and "warning" not in riga.lower() and "error" not in riga.lower():
            righe.append([campo.strip() for campo in riga.split(",")])
    return righe


def dms(testo):
    """Degrees from swetest's d°m's.s\" text."""
    m = re.match(r"\s*(-?)(\d+)°\s*(\d+)'\s*([\d.]+)", testo)
    segno = -1 if m.group(1) else 1
    return segno * (int(m.group(2)) + int(m.group(3)) / 60 + float(m.group(4)) / 3600)


def angolo_lembo(alfa0, delta0, alfa, delta):
    """Meeus 48.5: the bright limb's position angle, degrees 0-360, from the apparent places
    (degrees) of the Sun (0) and the body."""
    a0, d0, a, d = map(math.radians, (alfa0, delta0, alfa, delta))
    y = math.cos(d0) * math.sin(a0 - a)
    x = math.sin(d0) * math.cos(d) - math.cos(d0) * math.sin(d) * math.cos(a0 - a)
    return math.degrees(math.atan2(y, x)) % 360


def magnitudine(corpo, r, delta, i):
    """Mallama & Hilton (2018), Table 3: V of Mercury or Venus."""
    v = 5 * math.log10(r * delta)
    if corpo == "Mercurio":
        return v + (-0.613 + 6.328e-2 * i - 1.6336e-3 * i**2 + 3.3644e-5 * i**3
                    - 3.4265e-7 * i**4 + 1.6893e-9 * i**5 - 3.0334e-12 * i**6)
    if i <= 163.7:
        return v + (-4.384 - 1.044e-3 * i + 3.687e-4 * i**2 - 2.814e-6 * i**3
                    + 8.938e-9 * i**4)
    return v + 236.05828 - 2.81914 * i + 8.39034e-3 * i**2


def diametro(raggio_km, distanza_ua):
    return 2 * math.degrees(math.asin(raggio_km / (distanza_ua * UA_KM))) * 3600


def momenti(generatore, da, a, quanti):
    return [generatore.uniform(da, a) for _ in range(quanti)]


def numero(x):
    return "NAN" if x is None else repr(round(x, 10))


def geocentriche(ut):
    """Rows of the geocentric table at a moment (UT)."""
    tt = ut + delta_t(ut) / 86400
    apparenti = swetest(f"-bj{tt:.8f}", "-p0123", "-fPadlbR+-", "-ep")
    astrometriche = swetest(f"-bj{tt:.8f}", "-p0123", "-fPad", "-ep", "-j2000", "-icrs",
                            "-noaberr", "-nodefl")
    eliocentriche = swetest(f"-bj{tt:.8f}", "-p23", "-fPR", "-ep", "-hel")
    sole = apparenti[0]
    righe = []
    for k, (_, nome, raggio) in enumerate(CORPI):
        p = apparenti[k]
        alfa, delta, lon, lat, dist = map(float, p[1:6])
        alfa0, delta0 = map(float, astrometriche[k][1:3])
        fase_angolo = fase = lembo = mag = None
        if nome != "Sole":
            fase_angolo, fase = float(p[6]), float(p[7])
            lembo = angolo_lembo(float(sole[1]), float(sole[2]), alfa, delta)
        if nome in ("Mercurio", "Venere"):
            r = float(eliocentriche[k - 2][1])
            mag = magnitudine(nome, r, dist, fase_angolo)
        valori = [alfa, delta, alfa0, delta0, lon, lat, dist, fase_angolo, fase,
                  diametro(raggio, dist), lembo, mag]
        righe.append(f"{{{ut!r}, Corpo::{nome}, " + ", ".join(map(numero, valori)) + "},")
    return righe


def tempo_siderale(ut, tt, nutazione, obliquita):
    """Greenwich apparent sidereal time, degrees, by the IAU 2006 expression (Capitaine et
    al. 2003, A&A 412, 567: the Earth rotation angle of UT plus the precession polynomial in
    TT) and the equation of the equinoxes Delta psi cos epsilon, from swetest's nutation and
    true obliquity (degrees)."""
    angolo_rotazione = 360 * ((0.7790572732640 + 1.00273781191135448 * (ut - 2451545.0)) % 1)
    t = (tt - 2451545.0) / 36525
    polinomio = (0.014506 + 4612.156534 * t + 1.3915817 * t**2 - 0.00000044 * t**3
                 - 0.000029956 * t**4 - 0.0000000368 * t**5) / 3600
    equazione = nutazione * math.cos(math.radians(obliquita))
    return (angolo_rotazione + polinomio + equazione) % 360


def intestazione(tt, lon, lat):
    """From swetest's header at a TT and a place: its local sidereal time (ARMC), nutation in
    longitude and true obliquity, degrees. swetest gives houses only for a UT input: the UT is
    TT less swetest's own Delta T."""
    uscita = subprocess.run(["swetest", "-edir" + EFEMERIDI, f"-bj{tt:.8f}", "-p0"],
                            capture_output=True, text=True, check=True).stdout
    dt_swe = float(re.search(r"delta t:\s*([-\d.]+)", uscita)[1])
    uscita = subprocess.run(["swetest", "-edir" + EFEMERIDI, "-ut",
                             f"-bj{tt - dt_swe / 86400:.9f}", "-p0", f"-house{lon},{lat},P"],
                            capture_output=True, text=True, check=True).stdout
    armc = dms(re.search(r"ARMC\s+(\S+\s*\S*'\s*[\d.]+)", uscita)[1])
    nutazione = dms(re.search(r"Nutation\s+(-?\d+°\s*\d+'\s*[\d.]+)", uscita)[1])
    obliquita = dms(re.search(r"Epsilon \(t/m\)\s+(-?\d+°\s*\d+'\s*[\d.]+)", uscita)[1])
    return armc, nutazione, obliquita


def topocentriche(ut, luogo):
    """Rows of the topocentric table at a moment (UT) from a place."""
    lat, lon, quota, _ = luogo
    tt = ut + delta_t(ut) / 86400
    # swetest turns the Earth by its own Delta T and, far from 2000, its own long-term
    # sidereal time: the place is moved in longitude so that its local sidereal time is the
    # IAU 2006 one at our UT.
    armc, nutazione, obliquita = intestazione(tt, lon, lat)
    locale = tempo_siderale(ut, tt, nutazione, obliquita) + lon
    lon_swe = (lon + locale - armc + 180) % 360 - 180
    righe = []
    uscita = swetest(f"-bj{tt:.8f}", "-p0123", "-fPadih", "-ep",
                     f"-topo{lon_swe:.9f},{lat},{quota}")
    for k, (_, nome, _) in enumerate(CORPI):
        alfa, delta, azimut_sud, altezza = map(float, uscita[k][1:5])
        azimut = (azimut_sud + 180) % 360
        valori = [alfa, delta, altezza, azimut]
        righe.append(f"{{{ut!r}, Corpo::{nome}, {{{lat}, {lon}, {quota}}}, "
                     + ", ".join(map(numero, valori)) + "},")
    return righe


def sigla_ephem(ra, dec):
    """PyEphem's constellation of a J2000 direction (degrees): its abbreviation."""
    sigla, _ = ephem.constellation((math.radians(ra), math.radians(dec)), epoch=ephem.J2000)
    return "Ser" if sigla in ("Se1", "Se2") else sigla


def da_1875(ra_ore, dec):
    """A B1875.0 direction (hours, degrees) carried to J2000 by PyEphem, degrees."""
    q = ephem.Equatorial(math.radians(ra_ore * 15), math.radians(dec), epoch=B1875 - DUBLINO)
    j = ephem.Equatorial(q, epoch=ephem.J2000)
    return math.degrees(j.ra), math.degrees(j.dec)


def zone_roman(percorso):
    """The zones of the committed boundary table: (RA min, RA max, hours; Dec min)."""
    testo = open(percorso).read()
    return [(float(a), float(b), float(d))
            for a, b, d in re.findall(r"\{([\d.]+), ([\d.]+), (-?[\d.]+), \w+\}", testo)]


def costellazioni(generatore, zone):
    righe = []
    for _ in range(3000):
        ra = generatore.uniform(0, 360)
        dec = math.degrees(math.asin(generatore.uniform(-1, 1)))
        righe.append((ra, dec))
    # Inside each zone's lower corners, a few arc-seconds to a minute from both edges.
    for ra_min, ra_max, dec_min in zone:
        for ra_ore, verso in ((ra_min, 1), (ra_max, -1)):
            scarto = generatore.uniform(3, 60) / 3600
            dec = dec_min + scarto if dec_min > -90 else -89.5
            coseno = max(math.cos(math.radians(dec)), 0.01)
            ra_1875 = (ra_ore + verso * scarto / 15 / coseno) % 24
            righe.append(da_1875(ra_1875, dec))
    return [f"{{{ra!r}, {dec!r}, \"{sigla_ephem(ra, dec)}\"}}," for ra, dec in righe]


def scrivi(percorso, intestazione, righe):
    with open(percorso, "w") as f:
        f.write(intestazione)
        f.write("\n".join(righe) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seme", type=int, default=15)
    parser.add_argument("--cartella", default="tests/posizioni")
    args = parser.parse_args()
    generatore = random.Random(args.seme)

    inizio, fine = giorno_giuliano(1900, 1, 1), giorno_giuliano(2100, 1, 1)
    secolo_lontano = (momenti(generatore, giorno_giuliano(1000, 1, 1), inizio, 30)
                      + momenti(generatore, fine, giorno_giuliano(3000, 1, 1), 30))
    istanti = momenti(generatore, inizio, fine, 100) + secolo_lontano

    geo = []
    topo = []
    for n, ut in enumerate(istanti):
        geo += geocentriche(ut)
        topo += topocentriche(ut, LUOGHI[n % len(LUOGHI)])

    comune = ("// Generated by tools/riferimenti_posizioni.py from swetest (Swiss Ephemeris "
              "files on JPL DE431)\n// at TT = UT + Delta T (Espenak & Meeus 2006): do not "
              "edit.\n")
    scrivi(os.path.join(args.cartella, "riferimenti_geocentrici.inc"), comune +
           "// UT (JD), body; apparent RA, Dec of date; astrometric ICRS RA, Dec; apparent\n"
           "// ecliptic longitude, latitude of date (degrees); distance (au); phase angle\n"
           "// (degrees), illuminated fraction; diameter (arc-seconds); bright limb (degrees);\n"
           "// Mallama & Hilton magnitude. NAN where it does not apply.\n", geo)
    scrivi(os.path.join(args.cartella, "riferimenti_topocentrici.inc"), comune +
           "// UT (JD), body, place {latitude, longitude, height m}; topocentric apparent RA,\n"
           "// Dec of date; geometric altitude; azimuth from north through east (degrees).\n",
           topo)
    zone = zone_roman("posizioni/confini_costellazioni.inc")
    scrivi(os.path.join(args.cartella, "riferimenti_costellazioni.inc"),
           f"// Generated by tools/riferimenti_posizioni.py from PyEphem {ephem.__version__}: "
           "do not edit.\n// ICRS right ascension, declination (degrees); PyEphem's "
           "constellation.\n", costellazioni(generatore, zone))


if __name__ == "__main__":
    main()
