// The fields of --occultazioni that CSV and JSON share: their names, and the values of an
// occultation as texts: moments on the zone's clock in ISO 8601 with its offset (none for
// II and III of a graze), altitudes in degrees unrounded with the full stop, the sky's word
// and whether the Moon is up at the deepest moment.
#pragma once

#include "cielo/occultazioni.h"
#include "esporta/campi_cielo.h"
#include "luogo/orologio.h"

#include <string>
#include <vector>

namespace esporta {

// pianeta, c1, c2, massimo, c3, c4.
std::vector<std::string> NomiMomentiOccultazione();
std::vector<Valore> ValoriMomentiOccultazione(const cielo::Occultazione& occultazione,
                                              const luogo::Orologio& orologio);

// cielo ("giorno", "crepuscolo", "notte"), luna_sopra_orizzonte (true or false).
std::vector<std::string> NomiCieloOccultazione();
std::vector<Valore> ValoriCieloOccultazione(const cielo::Occultazione& occultazione);

// An occultation flattened for CSV: the moments, altezza_luna_ and altezza_sole_ with each
// moment's name, then the sky.
std::vector<std::string> NomiOccultazione();
std::vector<Valore> ValoriOccultazione(const cielo::Occultazione& occultazione,
                                       const luogo::Orologio& orologio);

} // namespace esporta
