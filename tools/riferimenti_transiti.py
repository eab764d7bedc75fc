#!/usr/bin/python3
"""Reference transits of Mercury and Venus from JPL DE431 positions.

Debian's swetest (Swiss Ephemeris reading the DE431-based files in /usr/share/libswe/ephe)
gives the apparent geocentric and topocentric right ascension, declination and distance of
the Sun and the planet every minute around each inferior conjunction; the contacts are
solved here under the program's definitions: the apparent centre distance equals the Sun's
apparent radius (696 000 km at its distance) plus the planet's (2439.7 km, 6051.8 km) for I
and IV, less it for II and III; the greatest transit is the least centre distance. Times in
UT by the Delta T of Espenak & Meeus (2006) (tools/riferimenti_posizioni.py), taken at the
decimal year as the program takes it, so that only the ephemeris differs.

swetest's own Delta T differs from that one: geocentric places are asked at TT = UT + our
Delta T; topocentric ones at our UT with -ut (the Earth turned right), then moved by the
geocentric motion over the two Delta Ts' difference. The Sun's altitude is the geometric
altitude of its topocentric centre over the WGS84 horizon, from swetest's local apparent
sidereal time (ARMC).

Writes tests/transiti/riferimenti_transiti.inc (run from the repository's root):
    /usr/bin/python3 tools/riferimenti_transiti.py
"""
import math
import subprocess
import sys

from riferimenti_posizioni import delta_t_anno

SWETEST = ["swetest", "-edir/usr/share/libswe/ephe"]
RAGGIO_SOLE = 696000.0
RAGGI = {"Mercurio": 2439.7, "Venere": 6051.8}
NUMERO = {"Mercurio": "2", "Venere": "3"}
UA_KM = 149597870.7
AS = 180 * 3600 / math.pi
J1600 = 2305447.5  # 1601-01-01 0h UT
ANNI = {"Mercurio": (1601, 2301), "Venere": (1601, 3000)}


def delta_t(jd):
    """Espenak & Meeus (2006), seconds, for the decimal year 2000 + (JD - 2451544.5) / 365.2425."""
    return delta_t_anno(2000 + (jd - 2451544.5) / 365.2425)


def swetest(corpo, jd, n, passo, formato, altri=()):
    """Rows of numbers from swetest: n steps of passo days from jd (TT unless -ut in altri)."""
    righe = []
    fatte = 0
    while fatte < n:
        quante = min(30000, n - fatte)
        args = SWETEST + ["-bj%.9f" % (jd + fatte * passo), "-p" + corpo, "-f" + formato,
                          "-head", "-n%d" % quante, "-s%.12f" % passo] + list(altri)
        uscita = subprocess.run(args, capture_output=True, text=True, check=True).stdout
        for linea in uscita.splitlines():
            campi = linea.split()
            if campi:
                righe.append([float(c) for c in campi])
        fatte += quante
    return righe


def versore(ar, dec):
    a, d = math.radians(ar), math.radians(dec)
    return (math.cos(d) * math.cos(a), math.cos(d) * math.sin(a), math.sin(d))


def angolo(u, v):
    """The angle between two unit vectors, arc-seconds (atan2 of the cross and dot products)."""
    x = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
    return math.atan2(math.sqrt(sum(c * c for c in x)), sum(a * b for a, b in zip(u, v))) * AS


def raggio(km, ua):
    return math.asin(km / (ua * UA_KM)) * AS


def congiunzioni(pianeta):
    """The inferior conjunctions in ecliptic longitude of the span, sampled daily, with the
    difference of latitudes and the sum of the radii there (arc-seconds)."""
    da = J1600 if ANNI[pianeta][0] == 1601 else None
    giorni = int((ANNI[pianeta][1] - ANNI[pianeta][0]) * 365.25) + 2
    sole = swetest("0", da, giorni, 1.0, "lbr")
    corpo = swetest(NUMERO[pianeta], da, giorni, 1.0, "lbr")
    trovate = []
    for i in range(1, giorni):
        d0 = (corpo[i - 1][0] - sole[i - 1][0] + 180) % 360 - 180
        d1 = (corpo[i][0] - sole[i][0] + 180) % 360 - 180
        if d0 > 0 >= d1 and corpo[i][2] < sole[i][2]:
            f = d0 / (d0 - d1)
            beta = ((corpo[i - 1][1] - sole[i - 1][1]) * (1 - f) + (corpo[i][1] - sole[i][1]) * f)
            raggi = raggio(RAGGIO_SOLE, sole[i][2]) + raggio(RAGGI[pianeta], corpo[i][2])
            trovate.append((da + i - 1 + f, abs(beta) * 3600, raggi))
    return trovate


def campioni(pianeta, centro, luogo=None):
    """Minute samples (UT Julian Day, Sun's and planet's unit vectors and distances) over
    0.75 days either side of the centre (a TT Julian Day)."""
    n = 2 * 1080 + 1
    passo = 1 / 1440
    inizio = centro - 0.75
    dt = delta_t(inizio + 0.75) / 86400
    geo = {c: swetest(c, inizio, n, passo, "adr") for c in ("0", NUMERO[pianeta])}
    if luogo is None:
        return [(inizio - dt + i * passo, versore(*geo["0"][i][:2]), geo["0"][i][2],
                 versore(*geo[NUMERO[pianeta]][i][:2]), geo[NUMERO[pianeta]][i][2])
                for i in range(n)], dt
    topo_arg = "-topo%.6f,%.6f,%.1f" % (luogo[1], luogo[0], luogo[2])
    ut = inizio - dt
    righe = []
    topo = {c: swetest(c, ut, n, passo, "adr", ["-ut", topo_arg]) for c in geo}
    geo_ut = {c: swetest(c, ut, n, passo, "adr", ["-ut"]) for c in geo}
    for i in range(n):
        vettori = []
        for c in ("0", NUMERO[pianeta]):
            # the geocentric motion between swetest's TT and ours, added to the topocentric place
            ar = topo[c][i][0] + ((geo[c][i][0] - geo_ut[c][i][0] + 180) % 360 - 180)
            dec = topo[c][i][1] + (geo[c][i][1] - geo_ut[c][i][1])
            vettori.append((versore(ar, dec), topo[c][i][2] + geo[c][i][2] - geo_ut[c][i][2]))
        righe.append((ut + i * passo, vettori[0][0], vettori[0][1], vettori[1][0], vettori[1][1]))
    return righe, dt


def contatti(pianeta, righe):
    """Contacts I, II, greatest, III, IV (UT Julian Days or None) and the least distance."""
    t = [r[0] for r in righe]
    d = [angolo(r[1], r[3]) for r in righe]
    esterno = [di - raggio(RAGGIO_SOLE, r[2]) - raggio(RAGGI[pianeta], r[4]) for di, r in zip(d, righe)]
    interno = [di - raggio(RAGGIO_SOLE, r[2]) + raggio(RAGGI[pianeta], r[4]) for di, r in zip(d, righe)]
    k = min(range(1, len(d) - 1), key=lambda i: d[i])
    # the parabola through the least sample and its neighbours
    a, b, c = d[k - 1], d[k], d[k + 1]
    s = 0.5 * (a - c) / (a - 2 * b + c)
    massimo = t[k] + s * (t[1] - t[0])
    minima = b - 0.25 * (a - c) * s

    def radici(f):
        prima = dopo = None
        for i in range(1, len(f)):
            if f[i - 1] > 0 >= f[i] and i <= k + 1:
                prima = t[i - 1] + f[i - 1] / (f[i - 1] - f[i]) * (t[i] - t[i - 1])
            if f[i - 1] <= 0 < f[i] and i - 1 >= k - 1:
                dopo = t[i - 1] + f[i - 1] / (f[i - 1] - f[i]) * (t[i] - t[i - 1])
        return prima, dopo

    c1, c4 = radici(esterno)
    c2, c3 = radici(interno)
    if c1 is None:
        return None
    return [c1, c2, massimo, c3, c4], minima


def sole_orizzonte(t, sole, luogo):
    """The Sun's geometric altitude and azimuth (degrees) at UT t from the place, given its
    topocentric unit vector."""
    uscita = subprocess.run(SWETEST + ["-bj%.9f" % t, "-ut", "-p0", "-fPl", "-head",
                                       "-house%.6f,%.6f,P" % (luogo[1], luogo[0])],
                            capture_output=True, text=True, check=True).stdout
    armc = next(float(l.split()[1]) for l in uscita.splitlines() if l.startswith("ARMC"))
    ar = math.atan2(sole[1], sole[0])
    dec = math.asin(sole[2])
    h = math.radians(armc) - ar
    fi = math.radians(luogo[0])
    alt = math.asin(math.sin(fi) * math.sin(dec) + math.cos(fi) * math.cos(dec) * math.cos(h))
    az = math.atan2(-math.cos(dec) * math.sin(h),
                    math.sin(dec) * math.cos(fi) - math.cos(dec) * math.sin(fi) * math.cos(h))
    return math.degrees(alt), math.degrees(az) % 360


def interpola_sole(righe, t):
    i = min(range(len(righe) - 1), key=lambda j: abs(righe[j][0] - t))
    j = i + 1 if righe[i][0] <= t else i - 1
    f = (t - righe[i][0]) / (righe[j][0] - righe[i][0])
    v = [righe[i][1][n] * (1 - f) + righe[j][1][n] * f for n in range(3)]
    m = math.sqrt(sum(x * x for x in v))
    return [x / m for x in v]


# Places for the contacts from the surface: name, latitude, longitude, height (m).
LUOGHI = [
    ("Roma", 41.9028, 12.4964, 20.0),
    ("Sydney", -33.8688, 151.2093, 40.0),
    ("New York", 40.7128, -74.0060, 10.0),
    ("Tahiti", -17.5516, -149.5585, 0.0),
    ("Pechino", 39.9042, 116.4074, 50.0),
    ("Tromsø", 69.6492, 18.9553, 10.0),
    ("Quito", -0.1807, -78.4678, 2850.0),
]
# Transits seen from places: planet, the greatest transit's UT year, place.
DAL_LUOGO = [
    ("Mercurio", 2016, "Roma"), ("Mercurio", 2019, "New York"), ("Mercurio", 2032, "Roma"),
    ("Mercurio", 2039, "Sydney"), ("Mercurio", 2049, "Pechino"), ("Mercurio", 1999, "Sydney"),
    ("Venere", 1769, "Tahiti"), ("Venere", 2004, "Roma"), ("Venere", 2012, "Tromsø"),
    ("Venere", 2117, "Pechino"), ("Venere", 2125, "Quito"),
]


def anno(jd):
    return 2000 + (jd - 2451544.5) / 365.2425


def main():
    geocentrici = []
    for pianeta in ("Mercurio", "Venere"):
        for tc, beta, raggi in congiunzioni(pianeta):
            if beta > 1.1 * raggi + 120:
                continue
            righe, _ = campioni(pianeta, tc)
            trovato = contatti(pianeta, righe)
            if trovato:
                geocentrici.append((pianeta, tc, trovato))
                print(pianeta, "%.1f" % anno(trovato[0][2]), "%.1f\"" % trovato[1], file=sys.stderr)
    locali = []
    for pianeta, anno_transito, nome in DAL_LUOGO:
        luogo = next(l[1:] for l in LUOGHI if l[0] == nome)
        tc = next(g[1] for g in geocentrici
                  if g[0] == pianeta and int(anno(g[2][0][2])) == anno_transito)
        righe, _ = campioni(pianeta, tc, luogo)
        trovato = contatti(pianeta, righe)
        sole = []
        if trovato:
            for t in trovato[0]:
                sole.append(sole_orizzonte(t, interpola_sole(righe, t), luogo) if t else None)
        locali.append((pianeta, anno_transito, nome, luogo, trovato, sole))

    with open("tests/transiti/riferimenti_transiti.inc", "w") as f:
        f.write("// Generated by tools/riferimenti_transiti.py from swetest (JPL DE431): do not edit.\n")
        f.write("// Geocentric transits of Mercury 1601-2300 and Venus 1601-3000: the planet, the\n")
        f.write("// contacts I, II, greatest, III, IV (Julian Days, UT by Espenak & Meeus; 0 when\n")
        f.write("// absent) and the least centre distance (arc-seconds).\n")
        f.write("#define RIFERIMENTI_GEOCENTRICI \\\n")
        for pianeta, _, (istanti, minima) in geocentrici:
            f.write("    {Corpo::%s, {%s}, %.3f}, \\\n" % (
                pianeta, ", ".join("%.7f" % (x or 0) for x in istanti), minima))
        f.write("\n")
        f.write("// From places: the planet, the place's name, latitude, longitude (degrees), height\n")
        f.write("// (m), the contacts as above, the least distance, the Sun's geometric altitude at\n")
        f.write("// each contact (degrees; 0 when absent).\n")
        f.write("#define RIFERIMENTI_DAL_LUOGO \\\n")
        for pianeta, _, nome, luogo, trovato, sole in locali:
            istanti, minima = trovato
            f.write('    {Corpo::%s, "%s", {%.4f, %.4f, %.1f}, {%s}, %.3f, {%s}}, \\\n' % (
                pianeta, nome, luogo[0], luogo[1], luogo[2],
                ", ".join("%.7f" % (x or 0) for x in istanti), minima,
                ", ".join("%.4f" % (s[0] if s else 0) for s in sole)))
        f.write("\n")


if __name__ == "__main__":
    main()
