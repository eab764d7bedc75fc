// effemeridi's sky from a place: the place and the time zone of the options or their
// defaults, the local dates from the moment given, their records and the apparitions.
#pragma once

#include "astro/calendario.h"
#include "cielo/apparizioni.h"
#include "cielo/giorno.h"
#include "esporta/osservatorio.h"
#include "esporta/pianeti.h"
#include "luogo/orologio.h"

#include <QTimeZone>

#include <optional>
#include <string>
#include <vector>

namespace cli {

// The place and zone to observe from, or the usage error that leaves none; and a line
// for standard error naming the place and the zone whenever either was chosen for the user.
struct EsitoOsservatorio {
    std::optional<esporta::Osservatorio> osservatorio;
    std::string errore;
    std::string nota;
};

// The time zone of --fuso, or the usage error that leaves none.
struct EsitoFuso {
    std::optional<QTimeZone> fuso;
    std::string errore;
};

// ScegliFuso
// Given: the IANA zone name of --fuso, or none.
// Returns: the zone named, else the system's; an unknown one is an error naming it.
EsitoFuso ScegliFuso(const std::optional<std::string>& fuso);

// ScegliOsservatorio
// Given: the place and the IANA zone name of the options, either may be absent.
// Returns: the place given, else the one the apparitions window remembers, else the
//          principal city in tzdata of the zone used; the zone given, else -- for the
//          remembered place -- its remembered zone, else the system's. An unknown zone, or
//          no place at all, is an error. Unless both were given, a note names the place and
//          the zone used and where they come from.
EsitoOsservatorio ScegliOsservatorio(const std::optional<cielo::Luogo>& luogo,
                                     const std::optional<std::string>& fuso);

// Given: the five texts (a moment in UT, read leniently) and the zone.
// Returns: the zone's date at that moment: the first local date of a request.
// Throws posizioni::FuoriIntervallo for a moment beyond the calendar's range.
QDate PrimaData(const astro::DataOra& inizio, const QTimeZone& fuso);

// Osserva
// Given: the five texts (a moment in UT, read leniently), how many local dates (>= 1) and
//        the place and zone.
// Returns: the records of that many local dates from the zone's date at that moment.
// Throws posizioni::FuoriIntervallo outside 1000-3000.
esporta::Osservazioni Osserva(const astro::DataOra& inizio, int quanti,
                              const esporta::Osservatorio& osservatorio);

// Apparizioni
// Given: as Osserva, the planets and the threshold altitude (degrees).
// Returns: the planets' apparitions within those dates, planet by planet, each in order.
// Throws posizioni::FuoriIntervallo outside 1000-3000.
std::vector<cielo::Apparizione> Apparizioni(const astro::DataOra& inizio, int quanti,
                                            const esporta::Osservatorio& osservatorio,
                                            const std::vector<esporta::Pianeta>& pianeti,
                                            double altezzaMinima);

} // namespace cli
