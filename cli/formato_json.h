// JSON output: numbers as numbers with the full stop, each unrounded value beside its
// panel text, one row or event per line.
#pragma once

#include "cli/eventi.h"
#include "cli/osserva.h"
#include "cli/posizioni.h"
#include "cli/tabella.h"

#include <ostream>
#include <vector>

namespace cli {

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

// {"apparizioni": [apparition, ...]} with the members NomiApparizione names; intera true
// or false, massima_elongazione null when there is none.
void ScriviApparizioniJson(std::ostream& out, const std::vector<cielo::Apparizione>& apparizioni);

// {"posizioni": [row, ...]}; a row holds the members NomiPosizione names (campi_posizioni.h):
// the moment, the body, the direction and the constellation as strings, numbers as
// numbers, null for a quantity that does not apply to the body.
void ScriviPosizioniJson(std::ostream& out, const Posizioni& posizioni);

} // namespace cli
