// JSON output: numbers as numbers with the full stop, each unrounded value beside its
// panel text, one row or event per line.
#pragma once

#include "esporta/almanacco.h"
#include "esporta/eventi.h"
#include "esporta/occultazioni.h"
#include "esporta/osservatorio.h"
#include "esporta/posizioni.h"
#include "esporta/tabella.h"
#include "esporta/transiti.h"
#include "esporta/visibilita.h"

#include <ostream>
#include <vector>

namespace esporta {

// {"righe": [row, ...]}; a row holds giorno, mese, anno, ore, minuti, giorno_giuliano and
// the objects "mercurio" and "venere", each with "diametro", "fase" and "elongazione" as
// {"valore": unrounded, "testo": panel text} and "visibilita".
void ScriviTabellaJson(std::ostream& out, const std::vector<RigaTabella>& righe);

// {"eventi": [event, ...]}; an event holds pianeta, evento, descrizione, trovato, giorni,
// orizzonte_giorni, the moment's fields and the planet's fields, as in a table row.
void ScriviEventiJson(std::ostream& out, const std::vector<EventoTrovato>& eventi);

// {"righe": [row, ...]}; a row holds the members NomiGiorno names (campi_cielo.h): dates
// and moments as strings, numbers as numbers, null for an event that does not happen.
void ScriviOsservaJson(std::ostream& out, const Osservazioni& osservazioni);

// {"apparizioni": [apparition, ...]} with the members NomiApparizioneCriterio names
// (campi_visibilita.h); intera true or false, massima_elongazione null when there is none,
// strumento and margine_migliore null for the altitude's criterion.
void ScriviApparizioniJson(std::ostream& out, const ElencoApparizioni& elenco);

// {"visibilita": [row, ...]}; a row holds the members NomiVisibilita names
// (campi_visibilita.h): the date, moments and compass words as strings, numbers as numbers,
// null for a window that does not open.
void ScriviVisibilitaJson(std::ostream& out, const Visibilita& visibilita);

// {"posizioni": [row, ...]}; a row holds the members NomiPosizione names (campi_posizioni.h):
// the moment, the body, the direction and the constellation as strings, numbers as
// numbers, null for a quantity that does not apply to the body.
void ScriviPosizioniJson(std::ostream& out, const Posizioni& posizioni);

// {"eventi": [...]}: the members NomiAlmanacco (campi_almanacco.h), null where a quantity
// does not apply.
void ScriviAlmanaccoJson(std::ostream& out, const Almanacco& almanacco);

// {"transiti": [...]}: each with pianeta, geocentrico {c1, c2, massimo, c3, c4 in UT,
// separazione_minima, durata} and dal_luogo {the five moments on the zone's clock,
// separazione_minima, altezza_sole and azimut_sole as arrays of five, visibile}; null for a
// contact that does not happen.
void ScriviTransitiJson(std::ostream& out, const Transiti& transiti);

// The occultations of --occultazioni: one row (CSV) or one object (JSON, {"occultazioni":
// [...]}) each, the five moments on the zone's clock, the altitudes as five values each.
void ScriviOccultazioniJson(std::ostream& out, const Occultazioni& occultazioni);

} // namespace esporta
