#!/usr/bin/python3
"""The almanac's events from an independent reference: positions from Debian's swetest
(Swiss Ephemeris files built on JPL's DE431), events solved here under the almanac's own
definitions, instants turned from TT to UT by the Delta T of Espenak & Meeus (2006), written
from the paper in tools/riferimenti_posizioni.py.

    tools/riferimenti_almanacco.py --da 1900 --a 2100 > eventi_riferimento.csv
    tools/riferimenti_almanacco.py --confronta NOSTRI.csv RIFERIMENTO.csv

The first form writes the reference events as CSV (istante_tt, istante_ut, pianeta,
evento, valore). The second compares effemeridi --eventi --formato csv with them: every
reference event found, none invented, and the largest differences by kind.
"""
import argparse
import bisect
import csv
import math
import subprocess
import sys
from datetime import datetime, timezone

# Delta T (Espenak & Meeus 2006) and Mallama & Hilton's magnitudes, as the positions'
# reference writes them.
from riferimenti_posizioni import delta_t, magnitudine

EFEMERIDI = "/usr/share/libswe/ephe"
PASSO = 0.25  # days between samples (TT): the Moon's cubic interpolation to 0.1"


def ut_da_tt(jd_tt):
    ut = jd_tt
    for _ in range(3):
        ut = jd_tt - delta_t(ut) / 86400
    return ut


def swetest(corpo, inizio_tt, giorni, formato, *altro):
    """Samples (TT) of one body every PASSO days: a list of float rows."""
    righe = []
    blocco = 36000  # swetest writes at most 36525 lines a run
    fatto = 0
    campioni = int(round(giorni / PASSO))
    while fatto < campioni:
        n = min(blocco, campioni - fatto)
        uscita = subprocess.run(
            ["swetest", "-edir" + EFEMERIDI, "-bj%.6f" % (inizio_tt + fatto * PASSO), "-n%d" % n,
             "-s%g" % PASSO, "-p" + corpo, "-f" + formato, "-head", *altro],
            check=True, capture_output=True, text=True).stdout
        for riga in uscita.splitlines():
            # swetest also writes warnings on its phase data (Venus's magnitude near
            # inferior conjunction), which this does not read.
            if riga.strip() and not riga.startswith("warning"):
                righe.append([float(x) for x in riga.split()])
        fatto += n
    return righe


def giro(x):
    """An angle in degrees to -180..180."""
    return (x + 180) % 360 - 180


def lagrange(ts, ys, t):
    """The four-point Lagrange interpolant through (ts, ys) at t."""
    v = 0.0
    for i in range(len(ts)):
        w = 1.0
        for j in range(len(ts)):
            if j != i:
                w *= (t - ts[j]) / (ts[i] - ts[j])
        v += w * ys[i]
    return v


def radici(ts, ys):
    """The zero crossings of samples, each refined on the cubic through four samples."""
    trovate = []
    for i in range(1, len(ys) - 2):
        if ys[i] == 0 or (ys[i] < 0) != (ys[i + 1] < 0):
            a, b = ts[i], ts[i + 1]
            f = lambda t: lagrange(ts[i - 1:i + 3], ys[i - 1:i + 3], t)
            fa = f(a)
            for _ in range(60):
                m = (a + b) / 2
                fm = f(m)
                if (fm < 0) == (fa < 0):
                    a, fa = m, fm
                else:
                    b = m
            trovate.append(((a + b) / 2, i))
    return trovate


def estremi(ts, ys):
    """The strict local extrema of samples, refined as the zero of the interpolant's slope."""
    trovati = []
    for i in range(2, len(ys) - 2):
        massimo = ys[i] > ys[i - 1] and ys[i] > ys[i + 1]
        minimo = ys[i] < ys[i - 1] and ys[i] < ys[i + 1]
        if not (massimo or minimo):
            continue
        tt, yy = ts[i - 2:i + 3], ys[i - 2:i + 3]
        h = 1e-4
        d = lambda t: lagrange(tt, yy, t + h) - lagrange(tt, yy, t - h)
        a, b = ts[i - 1], ts[i + 1]
        da = d(a)
        for _ in range(60):
            m = (a + b) / 2
            dm = d(m)
            if (dm < 0) == (da < 0):
                a, da = m, dm
            else:
                b = m
        t = (a + b) / 2
        trovati.append((t, lagrange(tt, yy, t), massimo))
    return trovati


def eventi(da_tt, giorni):
    margine = 6
    inizio = da_tt - margine
    n = int(giorni + 2 * margine)
    # J, longitude, speed in longitude, right ascension, declination, distance, phase
    # angle, phase, elongation (degrees; RA in degrees).
    sole = swetest("0", inizio, n, "Jlad R")
    luna = swetest("1", inizio, n, "Jlad")
    ts = [r[0] for r in sole]
    risultati = []
    pianeti = {}
    for chiave, numero in (("mercurio", "2"), ("venere", "3")):
        geo = swetest(numero, inizio, n, "JlsadR+*")
        elio = swetest(numero, inizio, n, "JR", "-hel", "-true")
        pianeti[chiave] = geo
        lon = [r[1] for r in geo]
        vel = [r[2] for r in geo]
        ra = [r[3] for r in geo]
        dist = [r[5] for r in geo]
        fase_ang = [r[6] for r in geo]
        elong = [r[7] for r in geo]
        r_elio = [r[1] for r in elio]
        dist_sole = [r[4] for r in sole]
        diff = [giro(lon[k] - sole[k][1]) for k in range(len(ts))]
        for t, v, massimo in estremi(ts, elong):
            if massimo:
                k = bisect.bisect_left(ts, t)
                est = diff[k] > 0
                risultati.append((t, chiave, "massima-elongazione-" + ("est" if est else "ovest"), v))
        for t, i in radici(ts, diff):
            inferiore = dist[i] < dist_sole[i]
            risultati.append((t, chiave, "congiunzione-" + ("inferiore" if inferiore else "superiore"), ""))
        for t, i in radici(ts, vel):
            inizio_retro = vel[i - 1] > 0  # the sample before the root (vel[i] may be 0)
            risultati.append((t, chiave, "stazionario-" + ("inizio" if inizio_retro else "fine") + "-retrogrado",
                              lagrange(ts[i - 1:i + 3], [lon[i - 1] + giro(lon[j] - lon[i - 1]) for j in range(i - 1, i + 3)], t) % 360))
        for t, i in radici(ts, [a - 90 for a in fase_ang]):
            risultati.append((t, chiave, "dicotomia", ""))
        # The heliocentric distance is flat near Venus's apsides: sampled daily, so that
        # the nine decimals swetest writes still tell the neighbours apart.
        giornalieri = int(round(1 / PASSO))
        for t, v, massimo in estremi(ts[::giornalieri], r_elio[::giornalieri]):
            risultati.append((t, chiave, "afelio" if massimo else "perielio", ""))
        if chiave == "venere":
            mag = [magnitudine("Venere", r_elio[k], dist[k], fase_ang[k]) for k in range(len(ts))]
            for t, v, massimo in estremi(ts, mag):
                k = bisect.bisect_left(ts, t)
                if not massimo and elong[k] > 20:
                    risultati.append((t, chiave, "massimo-splendore", v))
        seno = [math.sin(math.radians(ra[k] - luna[k][2])) for k in range(len(ts))]
        for t, i in radici(ts, seno):
            if math.cos(math.radians(ra[i] - luna[i][2])) > 0:
                risultati.append((t, chiave, "congiunzione-con-la-luna", ""))
    m, v = pianeti["mercurio"], pianeti["venere"]
    seno = [math.sin(math.radians(m[k][3] - v[k][3])) for k in range(len(ts))]
    for t, i in radici(ts, seno):
        if math.cos(math.radians(m[i][3] - v[i][3])) > 0:
            risultati.append((t, "mercurio", "congiunzione-con-venere", ""))
    return sorted(r for r in risultati if da_tt <= r[0] < da_tt + giorni)


def jd_da_iso(testo):
    d = datetime.fromisoformat(testo.replace("Z", "+00:00"))
    return (d - datetime(2000, 1, 1, 12, tzinfo=timezone.utc)).total_seconds() / 86400 + 2451545.0


def confronta(nostri, riferimento):
    with open(nostri) as f:
        noi = [(jd_da_iso(r["istante"]), r["pianeta"], r["evento"], r) for r in csv.DictReader(f)]
    with open(riferimento) as f:
        rif = [(float(r["istante_ut"]), r["pianeta"], r["evento"], r) for r in csv.DictReader(f)]
    peggiori = {}
    mancanti = 0
    usati = set()
    for t, p, e, r in rif:
        candidati = [(abs(x[0] - t), k) for k, x in enumerate(noi) if x[1] == p and x[2] == e and abs(x[0] - t) < 2]
        if not candidati:
            mancanti += 1
            print("mancante:", p, e, t, file=sys.stderr)
            continue
        d, k = min(candidati)
        usati.add(k)
        chiave = (p, e)
        valore = 0.0
        if e.startswith("massima-elongazione"):
            valore = abs(abs(float(noi[k][3]["elongazione"])) - float(r["valore"])) * 3600
        if e == "massimo-splendore":
            valore = abs(float(noi[k][3]["magnitudine"]) - float(r["valore"]))
        vecchio = peggiori.get(chiave, (0, 0))
        peggiori[chiave] = (max(vecchio[0], d * 1440), max(vecchio[1], valore))
    inventati = [x for k, x in enumerate(noi) if k not in usati]
    for x in inventati:
        print("inventato:", x[1], x[2], x[0], file=sys.stderr)
    print("riferimento %d, nostri %d, mancanti %d, inventati %d" % (len(rif), len(noi), mancanti, len(inventati)))
    for (p, e), (minuti, valore) in sorted(peggiori.items()):
        print("%-9s %-30s %7.2f min  %s" % (p, e, minuti, ("%.4f" % valore) if valore else ""))


def main():
    a = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    a.add_argument("--da", type=int, default=1900, help="first year (1 January, 0h TT)")
    a.add_argument("--a", type=int, default=2100, help="last year, excluded")
    a.add_argument("--confronta", nargs=2, metavar=("NOSTRI", "RIFERIMENTO"))
    a.add_argument("--cpp", type=int, metavar="OGNI",
                   help="write every OGNI-th event as a C++ initializer row for the tests")
    o = a.parse_args()
    if o.confronta:
        confronta(*o.confronta)
        return
    da = 2415020.5 + (o.da - 1900) * 365.25
    da = da - (da - 2451544.5) % 1  # a 0h
    giorni = int(round((o.a - o.da) * 365.2425))
    trovati = eventi(da, giorni)
    if o.cpp:
        print("// tools/riferimenti_almanacco.py --da %d --a %d --cpp %d" % (o.da, o.a, o.cpp))
        print("// evento, pianeta, instant (Julian Day, UT), value (greatest elongation in degrees,")
        print("// greatest brilliancy in magnitudes; NAN otherwise)")
        for t, p, e, v in trovati[::o.cpp]:
            print('{"%s", "%s", %.6f, %s},' % (e, p, ut_da_tt(t), "NAN" if v == "" else "%.6f" % v))
        return
    w = csv.writer(sys.stdout, lineterminator="\n")
    w.writerow(["istante_tt", "istante_ut", "pianeta", "evento", "valore"])
    for t, p, e, v in trovati:
        w.writerow(["%.6f" % t, "%.6f" % ut_da_tt(t), p, e, v if v == "" else "%.6f" % v])


if __name__ == "__main__":
    main()
