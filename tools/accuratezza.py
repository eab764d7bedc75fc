#!/usr/bin/python3
"""Accuracy of Pianeti Interni against PyEphem.

Compares what effemeridi prints (its CSV output: the unrounded elongation, phase and
diameter, and the days its searches find) with PyEphem, a precise ephemeris (VSOP87
planets, with light time, aberration and Delta T), over 1900-2100 and 2000-2030:

- the errors of elongation (degrees), phase (fraction lit) and diameter (arc-seconds and
  per cent), every day at 0h UT: largest, typical (median) and 95th percentile;
- how many days the greatest elongations and conjunctions found by effemeridi's search lie
  from the true moments (greatest elongation: the maximum of the elongation; conjunction:
  the Sun and the planet at the same ecliptic longitude), and whether the search named
  each one right (east or west, inferior or superior).

Not part of the test suite: it needs Debian's python3-ephem and takes a minute or two.
Run it with Debian's Python, which has the package:

    /usr/bin/python3 tools/accuratezza.py [--effemeridi build/cli/effemeridi]
"""

import argparse
import bisect
import csv
import io
import math
import os
import statistics
import subprocess
import sys

try:
    import ephem
except ImportError:
    sys.exit("PyEphem is missing: apt-get install python3-ephem, then run with /usr/bin/python3")

PIANETI = {"mercurio": ephem.Mercury, "venere": ephem.Venus}
NOMI = {"mercurio": "Mercury", "venere": "Venus"}
INIZIO = (1, 1, 1900)           # first day compared, 0h UT
GIORNI = 73414                  # 1900-01-01 to 2100-12-31
INTERVALLI = {"1900-2100": (1900, 2100), "2000-2030": (2000, 2030)}
DUBLINO = 2415020.0             # PyEphem counts days from JD 2415020 (1899 Dec 31, 12h)
VICINO = 5.0                    # days within which a found event matches a true one


def effemeridi(programma, *argomenti):
    """Runs effemeridi in the C locale and returns its CSV rows as dictionaries."""
    ambiente = dict(os.environ, LC_ALL="C", LANG="C")
    uscita = subprocess.run([programma, "--formato", "csv", *map(str, argomenti)],
                            check=True, capture_output=True, text=True, env=ambiente).stdout
    return list(csv.DictReader(io.StringIO(uscita)))


def anno(jd):
    """The calendar year of a Julian Day."""
    return ephem.Date(jd - DUBLINO).triple()[0]


def elongazione(pianeta, jd):
    """PyEphem's elongation in degrees, positive east of the Sun (evening)."""
    return math.degrees(PIANETI[pianeta](ephem.Date(jd - DUBLINO)).elong)


def differenza_longitudine(pianeta, jd):
    """Sine of the planet's geocentric ecliptic longitude minus the Sun's."""
    data = ephem.Date(jd - DUBLINO)
    p = ephem.Ecliptic(PIANETI[pianeta](data), epoch=data)
    s = ephem.Ecliptic(ephem.Sun(data), epoch=data)
    return math.sin(p.lon - s.lon)


def massimo(f, a, b):
    """Golden-section search for the maximum of f on [a, b], to about a second."""
    r = (math.sqrt(5) - 1) / 2
    c, d = b - r * (b - a), a + r * (b - a)
    fc, fd = f(c), f(d)
    while b - a > 1e-5:
        if fc > fd:
            b, d, fd = d, c, fc
            c = b - r * (b - a)
            fc = f(c)
        else:
            a, c, fc = c, d, fd
            d = a + r * (b - a)
            fd = f(d)
    return (a + b) / 2


def zero(f, a, b):
    """Bisection for a change of sign of f on [a, b], or None if it has none there."""
    fa, fb = f(a), f(b)
    if fa * fb > 0:
        return None
    while b - a > 1e-5:
        m = (a + b) / 2
        fm = f(m)
        if fa * fm <= 0:
            b, fb = m, fm
        else:
            a, fa = m, fm
    return (a + b) / 2


def estremi(valori, cerca_massimo):
    """Indices of strict local maxima (or minima) of a daily series, as the search takes them."""
    segno = 1 if cerca_massimo else -1
    return [i for i in range(1, len(valori) - 1)
            if segno * valori[i] > segno * valori[i - 1] and segno * valori[i] > segno * valori[i + 1]]


def eventi_veri(pianeta, jd, elong):
    """True greatest elongations and conjunctions, from PyEphem's daily elongations refined
    to the minute. Returns (kind, JD, subtype) tuples, subtype east/west or inferior/superior."""
    modulo = [abs(e) for e in elong]
    veri = []
    for i in estremi(modulo, True):
        t = massimo(lambda x: abs(elongazione(pianeta, x)), jd[i] - 1, jd[i] + 1)
        veri.append(("massima-elongazione", t, "est" if elongazione(pianeta, t) > 0 else "ovest"))
    for i in estremi(modulo, False):
        f = lambda x: differenza_longitudine(pianeta, x)
        t = zero(f, jd[i] - 1.5, jd[i] + 1.5)
        if t is None:       # the longitudes cross farther from the nearest approach
            t = zero(f, jd[i] - 5, jd[i] + 5)
        fase = PIANETI[pianeta](ephem.Date(t - DUBLINO)).phase / 100
        veri.append(("congiunzione", t, "inferiore" if fase < 0.5 else "superiore"))
    return veri


def riassunto(errori):
    """Largest, median and 95th percentile of the absolute errors, and the mean signed error."""
    assoluti = sorted(abs(e) for e in errori)
    p95 = assoluti[min(len(assoluti) - 1, int(0.95 * len(assoluti)))]
    return max(assoluti), statistics.median(assoluti), p95, statistics.fmean(errori)


def confronta_giorni(programma):
    """Daily errors of elongation, phase and diameter, by planet and range."""
    righe = effemeridi(programma, "--righe", GIORNI, "--passo", "giorno", *INIZIO, 0, 0)
    jd = [float(r["giorno_giuliano"]) for r in righe]
    anni = [anno(j) for j in jd]
    risultati, elongazioni = {}, {}
    for p in PIANETI:
        corpi = [PIANETI[p](ephem.Date(j - DUBLINO)) for j in jd]
        elongazioni[p] = [math.degrees(c.elong) for c in corpi]
        for nome, (da, a) in INTERVALLI.items():
            dentro = [i for i, y in enumerate(anni) if da <= y <= a]
            psi = [float(righe[i][p + "_elongazione"]) - abs(elongazioni[p][i]) for i in dentro]
            fase = [float(righe[i][p + "_fase"]) - corpi[i].phase / 100 for i in dentro]
            diam = [float(righe[i][p + "_diametro"]) - corpi[i].size for i in dentro]
            rel = [100 * (float(righe[i][p + "_diametro"]) / corpi[i].size - 1) for i in dentro]
            risultati[(p, nome)] = {"elongazione (°)": riassunto(psi), "fase": riassunto(fase),
                                    "diametro (\")": riassunto(diam), "diametro (%)": riassunto(rel),
                                    "giorni": len(dentro)}
    return jd, elongazioni, risultati


def confronta_eventi(programma, jd, elongazioni):
    """Days between the events effemeridi finds and the true ones, by planet, kind and range."""
    risultati = {}
    for p in PIANETI:
        veri = eventi_veri(p, jd, elongazioni[p])
        modulo = [abs(e) for e in elongazioni[p]]
        # Enough events to pass 2100: two of each kind per synodic period (116 and 584 days).
        quanti = 1400 if p == "mercurio" else 300
        for cerca in ("massima-elongazione", "congiunzione"):
            trovati = [e for e in effemeridi(programma, "--cerca", cerca, "--pianeta", p,
                                             "--righe", quanti, *INIZIO, 0, 0)
                       if e["trovato"] == "true"]
            tipo = [v for v in veri if v[0] == cerca]
            momenti = sorted(t for _, t, _ in tipo)
            sottotipo = {t: s for _, t, s in tipo}
            # The same day-by-day search run on PyEphem's own daily elongations.
            campionati = [jd[i] for i in estremi(modulo, cerca == "massima-elongazione")]
            for nome, (da, a) in INTERVALLI.items():
                scarti, giorni_campione, sbagliati = [], [], 0
                dentro = [e for e in trovati if da <= anno(float(e["giorno_giuliano"])) <= a]
                for e in dentro:
                    t = float(e["giorno_giuliano"])
                    k = bisect.bisect_left(momenti, t)
                    vicino = min(momenti[max(0, k - 1):k + 1], key=lambda v: abs(v - t))
                    if abs(vicino - t) > VICINO:
                        continue
                    scarti.append(t - vicino)
                    sbagliati += not e["evento"].endswith(sottotipo[vicino])
                    giorni_campione.append(round(min(campionati, key=lambda c: abs(c - t)) - t))
                veri_dentro = [t for t in momenti if da <= anno(t) <= a]
                mancati = sum(1 for t in veri_dentro
                              if not any(abs(float(e["giorno_giuliano"]) - t) <= VICINO for e in dentro))
                risultati[(p, cerca, nome)] = {
                    "eventi": len(veri_dentro), "trovati": len(scarti), "mancati": mancati,
                    "spuri": len(dentro) - len(scarti), "nome sbagliato": sbagliati,
                    "scarti": riassunto(scarti) if scarti else None,
                    "entro 1 giorno": sum(abs(s) <= 1 for s in scarti),
                    "stesso giorno del campione": sum(g == 0 for g in giorni_campione),
                }
    return risultati


def stampa(giorni, eventi):
    print("## Daily figures at 0h UT: effemeridi minus PyEphem\n")
    print("| planet | range | quantity | largest | median | 95% | mean (signed) |")
    print("|---|---|---|---|---|---|---|")
    for (p, nome), r in giorni.items():
        for q, cifre in (("elongazione (°)", 3), ("fase", 4), ("diametro (\")", 3),
                         ("diametro (%)", 2)):
            mx, med, p95, media = r[q]
            print(f"| {NOMI[p]} | {nome} | {q} | {mx:.{cifre}f} | {med:.{cifre}f} "
                  f"| {p95:.{cifre}f} | {media:+.{cifre}f} |")
    print("\n## Events found by the search (sampled daily at 0h UT) minus the true moment\n")
    print("| planet | event | range | true | found | largest (d) | median (d) | within 1 d "
          "| same day as on PyEphem's samples | misnamed | missed | spurious |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|")
    for (p, cerca, nome), r in eventi.items():
        mx, med = (r["scarti"][0], r["scarti"][1]) if r["scarti"] else (float("nan"),) * 2
        print(f"| {NOMI[p]} | {cerca} | {nome} | {r['eventi']} | {r['trovati']} | {mx:.2f} "
              f"| {med:.2f} | {r['entro 1 giorno']} | {r['stesso giorno del campione']} "
              f"| {r['nome sbagliato']} | {r['mancati']} | {r['spuri']} |")


def main():
    radice = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--effemeridi", default=os.path.join(radice, "build", "cli", "effemeridi"),
                        help="the effemeridi program (default: build/cli/effemeridi)")
    programma = parser.parse_args().effemeridi
    print(f"PyEphem {ephem.__version__}; effemeridi: {programma}\n")
    jd, elongazioni, giorni = confronta_giorni(programma)
    stampa(giorni, confronta_eventi(programma, jd, elongazioni))


if __name__ == "__main__":
    main()
