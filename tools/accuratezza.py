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
  each one right (east or west, inferior or superior);
- the sky from a place (effemeridi --osserva): for places from the equator to beyond the
  polar circles in both hemispheres, on random local dates of 1900-2100 and on the days
  their clocks change, the Sun's set and rise, the end and start of civil twilight, each
  planet's set and rise, its altitude at the end and start of twilight and its magnitude,
  against PyEphem under the same definitions (tools/riferimenti_cielo.py: pressure 0, the
  body's centre, horizons -0.8333, -6 and -0.5667 degrees, Mallama & Hilton on PyEphem's
  own distances), and the events one of the two has and the other has not.

Not part of the test suite: it needs Debian's python3-ephem and takes a minute or two.
Run it with Debian's Python, which has the package:

    /usr/bin/python3 tools/accuratezza.py [--effemeridi build/cli/effemeridi]
        [--parti pannelli osserva]
"""

import argparse
import bisect
import csv
import datetime
import io
import math
import os
import random
import statistics
import subprocess
import sys
import zoneinfo

try:
    import ephem
except ImportError:
    sys.exit("PyEphem is missing: apt-get install python3-ephem, then run with /usr/bin/python3")

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import riferimenti_cielo as rc  # noqa: E402  PyEphem's events under the library's definitions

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


# ---- The sky from a place: effemeridi --osserva ----

# Latitude, longitude (degrees, north and east positive), time zone and name.
LUOGHI_OSSERVA = [
    (-0.18, -78.47, "America/Guayaquil", "Quito"),
    (1.29, 103.85, "Asia/Singapore", "Singapore"),
    (19.43, -99.13, "America/Mexico_City", "Mexico City"),
    (41.9, 12.5, "Europe/Rome", "Rome"),
    (40.71, -74.01, "America/New_York", "New York"),
    (-33.87, 151.21, "Australia/Sydney", "Sydney"),
    (-33.45, -70.67, "America/Santiago", "Santiago"),
    (-54.80, -68.30, "America/Argentina/Ushuaia", "Ushuaia"),
    (59.33, 18.07, "Europe/Stockholm", "Stockholm"),
    (64.15, -21.94, "Atlantic/Reykjavik", "Reykjavik"),
    (69.65, 18.96, "Europe/Oslo", "Tromso"),
    (-77.85, 166.67, "Antarctica/McMurdo", "McMurdo"),
    (78.22, 15.65, "Arctic/Longyearbyen", "Longyearbyen"),
]
DATE_CASUALI = 24     # random local dates of 1900-2100 per place
ANNI_CAMBI = 3        # random years whose clock changes are compared, per place
LATITUDINE_GOAL = 60  # the Sun's goal holds up to this latitude, degrees

# effemeridi's columns of the events, PyEphem's body, altitude and direction.
EVENTI_OSSERVA = [
    ("tramonto_sole", "Sun", rc.ORIZZONTE_SOLE, True),
    ("fine_crepuscolo", "Sun", rc.CREPUSCOLO_CIVILE, True),
    ("inizio_crepuscolo", "Sun", rc.CREPUSCOLO_CIVILE, False),
    ("alba_sole", "Sun", rc.ORIZZONTE_SOLE, False),
    ("mercurio_tramonto", "Mercury", rc.ORIZZONTE_PIANETA, True),
    ("mercurio_sorgere", "Mercury", rc.ORIZZONTE_PIANETA, False),
    ("venere_tramonto", "Venus", rc.ORIZZONTE_PIANETA, True),
    ("venere_sorgere", "Venus", rc.ORIZZONTE_PIANETA, False),
]
CORPI = {"Sun": ephem.Sun, "Mercury": ephem.Mercury, "Venus": ephem.Venus}
PREFISSI = {"Mercury": "mercurio_", "Venus": "venere_"}


def giorno_giuliano(momento):
    """The Julian Day (UT) of an aware datetime."""
    ut = momento.astimezone(datetime.timezone.utc)
    return rc.gg(ut.year, ut.month, ut.day,
                 ut.hour + ut.minute / 60 + (ut.second + ut.microsecond / 1e6) / 3600)


def cambi_ora(fuso, anno):
    """The local dates of a year whose noon has another offset than the day before's."""
    tz = zoneinfo.ZoneInfo(fuso)
    date, prima = [], None
    giorno = datetime.date(anno, 1, 1)
    while giorno.year == anno:
        scarto = datetime.datetime(giorno.year, giorno.month, giorno.day, 12, tzinfo=tz).utcoffset()
        if prima is not None and scarto != prima:
            date.append(giorno)
        prima, giorno = scarto, giorno + datetime.timedelta(days=1)
    return date


def riga_osserva(programma, lat, lon, fuso, data):
    """effemeridi's --osserva row of a local date: its CSV fields and its noon (JD, UT)."""
    mezzogiorno = datetime.datetime(data.year, data.month, data.day, 12,
                                    tzinfo=zoneinfo.ZoneInfo(fuso))
    ut = mezzogiorno.astimezone(datetime.timezone.utc)
    righe = effemeridi(programma, "--osserva", "--luogo", f"{lat},{lon}", "--fuso", fuso,
                       ut.day, ut.month, ut.year, ut.hour, ut.minute)
    assert len(righe) == 1 and righe[0]["data"] == data.isoformat(), (fuso, data, righe)
    return righe[0], giorno_giuliano(mezzogiorno)


def confronta_osserva(programma):
    """Differences of the --osserva rows from PyEphem, by quantity, and the events one has
    and the other has not."""
    caso = random.Random(1970)
    scarti = {}        # quantity -> list of differences
    discordi = []      # (place, date, column, ours, PyEphem's, uncertain)
    confrontati = {"righe": 0, "eventi": 0}
    for lat, lon, fuso, nome in LUOGHI_OSSERVA:
        date = {datetime.date(caso.randint(1900, 2100), caso.randint(1, 12), caso.randint(1, 28))
                for _ in range(DATE_CASUALI)}
        for _ in range(ANNI_CAMBI):
            for cambio in cambi_ora(fuso, caso.randint(1900, 2100)):
                date.update({cambio - datetime.timedelta(days=1), cambio})
        fascia = "|lat| <= 60" if abs(lat) <= LATITUDINE_GOAL else "|lat| > 60"
        for data in sorted(date):
            riga, mezzogiorno = riga_osserva(programma, lat, lon, fuso, data)
            confrontati["righe"] += 1
            corpi = {c: rc.Cielo(CORPI[c](), lat, lon) for c in CORPI}
            loro = {}
            for colonna, corpo, altezza, discesa in EVENTI_OSSERVA:
                t, incerto, _ = rc.evento(corpi[corpo], altezza, mezzogiorno, discesa,
                                          rc.INCERTEZZA[corpo])
                loro[colonna] = t
                nostro = riga[colonna]
                if (t is None) != (nostro == ""):
                    discordi.append((nome, data, colonna, nostro, t, incerto))
                    continue
                if t is None:
                    continue
                confrontati["eventi"] += 1
                differenza = (giorno_giuliano(datetime.datetime.fromisoformat(nostro)) - t) * 1440
                tipo = ("Sun set and rise" if altezza == rc.ORIZZONTE_SOLE else
                        "civil twilight" if corpo == "Sun" else f"{corpo} set and rise")
                scarti.setdefault((tipo + " (min)", fascia), []).append(differenza)
            for corpo in ("Mercury", "Venus"):
                p = PREFISSI[corpo]
                for momento, colonna in (("sera", "fine_crepuscolo"),
                                         ("mattina", "inizio_crepuscolo")):
                    if loro[colonna] is None or riga[colonna] == "":
                        continue
                    altezza = corpi[corpo].posizione(loro[colonna])[0]
                    scarti.setdefault((f"{corpo} altitude at twilight (°)", fascia), []).append(
                        float(riga[p + "altezza_" + momento]) - altezza)
                corpi[corpo].posizione(mezzogiorno)
                corpi["Sun"].posizione(mezzogiorno)
                c, s = corpi[corpo].corpo, corpi["Sun"].corpo
                magnitudine = rc.magnitudine(corpo, c.sun_distance, c.earth_distance,
                                             s.earth_distance)
                scarti.setdefault((f"{corpo} magnitude", fascia), []).append(
                    float(riga[p + "magnitudine"]) - magnitudine)
    return scarti, discordi, confrontati


OBIETTIVI = {"Sun set and rise (min)": 1, "civil twilight (min)": 1,
             "Mercury set and rise (min)": 3, "Venus set and rise (min)": 3,
             "Mercury altitude at twilight (°)": 0.15, "Venus altitude at twilight (°)": 0.05,
             "Mercury magnitude": 0.1, "Venus magnitude": 0.05}


def stampa_osserva(scarti, discordi, confrontati):
    print("\n## The sky from a place (--osserva): effemeridi minus PyEphem\n")
    print(f"{len(LUOGHI_OSSERVA)} places, {confrontati['righe']} local dates, "
          f"{confrontati['eventi']} events found by both.\n")
    print("| quantity | latitudes | goal | compared | largest | 95% | median | beyond goal |")
    print("|---|---|---|---|---|---|---|---|")
    ordine = list(OBIETTIVI)
    for (q, fascia), valori in sorted(scarti.items(), key=lambda v: (ordine.index(v[0][0]), v[0][1])):
        obiettivo = OBIETTIVI[q]
        if q.startswith(("Sun", "civil")) and fascia != "|lat| <= 60":
            obiettivo = None
        mx, med, p95, _ = riassunto(valori)
        oltre = "" if obiettivo is None else sum(abs(v) > obiettivo for v in valori)
        print(f"| {q} | {fascia} | {'' if obiettivo is None else obiettivo} | {len(valori)} "
              f"| {mx:.3f} | {p95:.3f} | {med:.3f} | {oltre} |")
    incerti = sum(1 for d in discordi if d[5])
    print(f"\nEvents one has and the other has not: {len(discordi)}, of which {incerti} graze "
          "their altitude within the method's accuracy or lie within ten minutes of the "
          "24-hour limits (uncertain).")
    for nome, data, colonna, nostro, t, incerto in discordi:
        loro = "none" if t is None else ephem.Date(t - DUBLINO)
        print(f"- {nome} {data} {colonna}: effemeridi {nostro or 'none'}, PyEphem {loro}"
              f"{' (uncertain)' if incerto else ''}")


def main():
    radice = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--effemeridi", default=os.path.join(radice, "build", "cli", "effemeridi"),
                        help="the effemeridi program (default: build/cli/effemeridi)")
    parser.add_argument("--parti", nargs="+", choices=("pannelli", "osserva"),
                        default=("pannelli", "osserva"), help="what to compare (default: both)")
    argomenti = parser.parse_args()
    programma = argomenti.effemeridi
    print(f"PyEphem {ephem.__version__}; effemeridi: {programma}\n")
    if "pannelli" in argomenti.parti:
        jd, elongazioni, giorni = confronta_giorni(programma)
        stampa(giorni, confronta_eventi(programma, jd, elongazioni))
    if "osserva" in argomenti.parti:
        stampa_osserva(*confronta_osserva(programma))


if __name__ == "__main__":
    main()
