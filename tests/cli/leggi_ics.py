#!/usr/bin/python3
"""effemeridi's calendars read back by an independent parser, Debian's python3-icalendar:
a VCALENDAR with one VEVENT per event of the CSV, DTSTART in UTC equal to the CSV's
istante, UIDs unique and the same on a second run, an Italian SUMMARY and a DESCRIPTION
holding the local time and the place with its comma. The occultations likewise: one VEVENT
per row of --occultazioni, from contact I to IV, "La Luna occulta ..." and each contact on
the zone's clock in the description. With --promemoria each VEVENT holds one display
VALARM whose trigger is that many minutes before its start; without it, none.

    leggi_ics.py EFFEMERIDI
"""
import csv
import io
import subprocess
import sys
from datetime import datetime, timezone

import icalendar

# Part of the Italian title of each kind.
TITOLI = {
    "massima-elongazione-est": "alla massima elongazione est (",
    "massima-elongazione-ovest": "alla massima elongazione ovest (",
    "congiunzione-inferiore": "in congiunzione inferiore",
    "congiunzione-superiore": "in congiunzione superiore",
    "stazionario-inizio-retrogrado": "stazionario: inizia il moto retrogrado",
    "stazionario-fine-retrogrado": "stazionario: finisce il moto retrogrado",
    "massimo-splendore": "Venere al massimo splendore (\u2212",
    "dicotomia": "alla dicotomia",
    "perielio": "al perielio",
    "afelio": "all'afelio",
    "congiunzione-con-venere": "Mercurio in congiunzione con Venere (",
    "congiunzione-con-la-luna": "La Luna in congiunzione con ",
    "transito": "in transito sul Sole",
    "prima-visibilita-serale": ": prima visibilità serale",
    "ultima-visibilita-serale": ": ultima visibilità serale",
    "prima-visibilita-mattutina": ": prima visibilità mattutina",
    "ultima-visibilita-mattutina": ": ultima visibilità mattutina",
}
NOMI = {"mercurio": "Mercurio", "venere": "Venere"}


def esegui(programma, *argomenti, modo="--eventi"):
    r = subprocess.run([programma, modo, *argomenti], capture_output=True, check=False)
    if r.returncode != 0 or r.stderr:
        sys.exit("effemeridi %s: exit %d, %s" % (" ".join(argomenti), r.returncode, r.stderr))
    return r.stdout


def controlla(programma, argomenti):
    testo = esegui(programma, "--formato", "ics", *argomenti)
    calendario = icalendar.Calendar.from_ical(testo)
    assert calendario.name == "VCALENDAR", calendario.name
    assert str(calendario["VERSION"]) == "2.0"
    voci = [c for c in calendario.walk("VEVENT")]
    righe = list(csv.DictReader(io.StringIO(esegui(programma, "--formato", "csv", *argomenti).decode())))
    assert len(voci) == len(righe) and righe, (len(voci), len(righe))
    for voce, riga in zip(voci, righe):
        inizio = voce.decoded("DTSTART")
        assert inizio.tzinfo is not None and inizio.utcoffset().total_seconds() == 0, inizio
        atteso = datetime.strptime(riga["istante"], "%Y-%m-%dT%H:%M:%SZ").replace(tzinfo=timezone.utc)
        assert inizio == atteso, (inizio, riga)
        sommario = str(voce["SUMMARY"])
        assert TITOLI[riga["evento"]] in sommario, (sommario, riga["evento"])
        assert NOMI[riga["pianeta"]] in sommario, sommario
        descrizione = str(voce["DESCRIPTION"])
        assert "Ora locale: " + riga["istante_locale"] + "\n" in descrizione, descrizione
        assert "luogo: 41.9000, 12.5000" in descrizione, descrizione
    uid = [str(v["UID"]) for v in voci]
    assert len(set(uid)) == len(uid), "UIDs repeated"
    di_nuovo = icalendar.Calendar.from_ical(esegui(programma, "--formato", "ics", *argomenti))
    assert [str(v["UID"]) for v in di_nuovo.walk("VEVENT")] == uid, "UIDs not stable"
    return {r["evento"] for r in righe}


def utc(iso):
    return datetime.fromisoformat(iso).astimezone(timezone.utc)


def controlla_occultazioni(programma, argomenti):
    calendario = icalendar.Calendar.from_ical(
        esegui(programma, "--formato", "ics", *argomenti, modo="--occultazioni"))
    voci = list(calendario.walk("VEVENT"))
    testo = esegui(programma, "--formato", "csv", *argomenti, modo="--occultazioni").decode()
    righe = list(csv.DictReader(io.StringIO(testo)))
    assert len(voci) == len(righe) and righe, (len(voci), len(righe))
    for voce, riga in zip(voci, righe):
        assert voce.decoded("DTSTART") == utc(riga["c1"]), (voce.decoded("DTSTART"), riga)
        assert voce.decoded("DTEND") == utc(riga["c4"]), (voce.decoded("DTEND"), riga)
        sommario = str(voce["SUMMARY"])
        assert sommario.startswith("La Luna occulta " + NOMI[riga["pianeta"]]), sommario
        descrizione = str(voce["DESCRIPTION"])
        for nome, campo in (("I contatto", "c1"), ("Massimo", "massimo"), ("IV contatto", "c4")):
            assert nome + ": " + riga[campo] + ", Luna alta " in descrizione, descrizione
        assert "Cielo al massimo: " + riga["cielo"] in descrizione, descrizione
        assert "Luogo: 41,9028; 12,4964 (Europe/Rome)" in descrizione, descrizione
    uid = [str(v["UID"]) for v in voci]
    assert len(set(uid)) == len(uid), "UIDs repeated"
    di_nuovo = icalendar.Calendar.from_ical(
        esegui(programma, "--formato", "ics", *argomenti, modo="--occultazioni"))
    assert [str(v["UID"]) for v in di_nuovo.walk("VEVENT")] == uid, "UIDs not stable"
    return len(voci)


def controlla_promemoria(programma, argomenti):
    senza = icalendar.Calendar.from_ical(esegui(programma, "--formato", "ics", *argomenti))
    assert not list(senza.walk("VALARM")), "a reminder not asked for"
    for minuti in (0, 45, 1440):
        calendario = icalendar.Calendar.from_ical(
            esegui(programma, "--formato", "ics", "--promemoria", str(minuti), *argomenti))
        voci = list(calendario.walk("VEVENT"))
        assert voci
        for voce in voci:
            allarmi = [c for c in voce.subcomponents if c.name == "VALARM"]
            assert len(allarmi) == 1, voce
            allarme = allarmi[0]
            assert str(allarme["ACTION"]) == "DISPLAY", allarme
            assert str(allarme["DESCRIPTION"]) == str(voce["SUMMARY"]), allarme
            anticipo = allarme.decoded("TRIGGER")
            assert anticipo.total_seconds() == -60 * minuti, (minuti, anticipo)
    return len(voci)


def main():
    programma = sys.argv[1]
    luogo = ["--luogo", "41.9,12.5", "--fuso", "Europe/Rome"]
    tipi = controlla(programma, ["--giorni", "430", *luogo, "1", "1", "2024", "0", "0"])
    # Mercury's transit of 2032 for the last kind.
    tipi |= controlla(programma, ["--giorni", "3", "--tipo", "transito", *luogo,
                                  "12", "11", "2032", "0", "0"])
    assert tipi == set(TITOLI), set(TITOLI) - tipi
    print("%d kinds read back" % len(tipi))
    quante = controlla_occultazioni(programma, ["--giorni", "2192", "--luogo", "41.9028,12.4964",
                                                "--fuso", "Europe/Rome", "1", "1", "2020", "0", "0"])
    print("%d occultations read back" % quante)
    con_promemoria = controlla_promemoria(programma, ["--giorni", "60", *luogo,
                                                      "1", "1", "2024", "0", "0"])
    print("%d reminders read back" % con_promemoria)


if __name__ == "__main__":
    main()
