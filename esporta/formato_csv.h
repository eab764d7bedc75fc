// CSV output: one header line, then one line per row or event; full stop as decimal
// separator, each unrounded value beside its panel text.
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

// Columns: giorno, mese, anno, ore, minuti, giorno_giuliano, then for mercurio_ and
// venere_: diametro, diametro_testo, fase, fase_testo, elongazione, elongazione_testo,
// visibilita.
void ScriviTabellaCsv(std::ostream& out, const std::vector<RigaTabella>& righe);

// Columns: pianeta, evento, trovato (true or false), giorni, the moment's columns, then the
// planet's columns without prefix.
void ScriviEventiCsv(std::ostream& out, const std::vector<EventoTrovato>& eventi);

// Columns: NomiGiorno (campi_cielo.h); an event that does not happen is an empty field.
void ScriviOsservaCsv(std::ostream& out, const Osservazioni& osservazioni);

// Columns: NomiApparizione; massima_elongazione empty when there is none.
void ScriviApparizioniCsv(std::ostream& out, const std::vector<cielo::Apparizione>& apparizioni);
// Columns: NomiApparizioneCriterio (campi_visibilita.h): the same with the criterion's.
void ScriviApparizioniCsv(std::ostream& out, const ElencoApparizioni& elenco);

// Columns: NomiVisibilita (campi_visibilita.h); a window that does not open is empty fields.
void ScriviVisibilitaCsv(std::ostream& out, const Visibilita& visibilita);

// Columns: NomiPosizione (campi_posizioni.h), the place's only with a place; a quantity
// that does not apply to the body is an empty field.
void ScriviPosizioniCsv(std::ostream& out, const Posizioni& posizioni);

// Columns: NomiAlmanacco (campi_almanacco.h); a quantity that does not apply is an empty
// field.
void ScriviAlmanaccoCsv(std::ostream& out, const Almanacco& almanacco);

// Columns: NomiTransito (campi_transiti.h); a contact that does not happen is an empty field.
void ScriviTransitiCsv(std::ostream& out, const Transiti& transiti);

// The occultations of --occultazioni: one row (CSV) or one object (JSON, {"occultazioni":
// [...]}) each, the five moments on the zone's clock, the altitudes as five values each.
void ScriviOccultazioniCsv(std::ostream& out, const Occultazioni& occultazioni);

} // namespace esporta
