// The fields of --visibilita that CSV and JSON share: their names, and their values as
// texts: moments in ISO 8601 on the zone's clock, numbers unrounded with the full stop; a
// window that does not open has none.
#pragma once

#include "cielo/finestre.h"
#include "esporta/campi_cielo.h"
#include "esporta/visibilita.h"
#include "luogo/orologio.h"

#include <optional>
#include <string>
#include <vector>

namespace esporta {

// A first or last visibility in words: "prima visibilità serale", ...
std::string DescrizioneVisibilita(cielo::TipoVisibilita tipo);

// Names of a window: inizio, fine, migliore, altezza, azimut, direzione (the compass word),
// margine, magnitudine.
std::vector<std::string> NomiFinestra();
std::vector<Valore> ValoriFinestra(const std::optional<cielo::FinestraVisibilita>& finestra,
                                   const luogo::Orologio& orologio);

// Names of a --visibilita row: data, then for each planet asked and each instrument, with
// the prefix planet_instrument_ (mercurio_occhio_, venere_binocolo_...): the evening's
// window (sera_ and NomiFinestra), the morning's (mattina_), and the culmination in daylight:
// culminazione, culminazione_altezza, culminazione_azimut, culminazione_altezza_sole,
// culminazione_margine.
std::vector<std::string> NomiVisibilita(const Visibilita& visibilita);
std::vector<Valore> ValoriVisibilita(const cielo::GiornoVisibile& giorno,
                                     const Visibilita& visibilita);

// Names of an apparition of --apparizioni: NomiApparizione (campi_cielo.h), then
// criterio ("visibilita" or "altezza"), strumento (the visibility's: occhio, binocolo or
// telescopio; none for the altitude's) and margine_migliore (the visibility's best margin,
// magnitudes; none for the altitude's).
std::vector<std::string> NomiApparizioneCriterio();
// Given: the apparitions and an index among them. Returns: that one's values.
std::vector<Valore> ValoriApparizioneCriterio(const ElencoApparizioni& elenco, std::size_t n);

} // namespace esporta
