// JSON output: numbers as numbers with the full stop, each unrounded value beside its
// panel text, one row or event per line.
#pragma once

#include "cli/eventi.h"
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

} // namespace cli
