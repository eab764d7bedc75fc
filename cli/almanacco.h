// effemeridi --eventi: the almanac of Mercury and Venus over a number of days from the
// moment given, with the time zone that gives each instant its local time.
#pragma once

#include "astro/calendario.h"
#include "cielo/almanacco.h"
#include "cielo/finestre.h"
#include "esporta/almanacco.h"
#include "esporta/condizioni.h"
#include "luogo/orologio.h"

#include <QTimeZone>

#include <optional>
#include <string>
#include <vector>

namespace cli {

// Most days of --eventi: two hundred years.
inline constexpr int MASSIMO_GIORNI_EVENTI = 73050;

// Days before and after the span whose evenings and mornings are looked at for the first
// and last visibilities: the conjunction that bounds an apparition beginning or ending in
// the span lies within them (Venus is first seen weeks after its superior conjunction).
inline constexpr int GIORNI_ATTORNO_VISIBILITA = 150;

// What the first and last visibilities are looked for: the place with its zone, the kinds
// and the observing conditions.
struct RichiestaVisibilita {
    cielo::Luogo luogo;
    std::vector<cielo::TipoVisibilita> tipi;
    esporta::SceltaCondizioni condizioni;
};

// CalcolaAlmanacco
// Given: the five texts (a moment in UT, read leniently), the number of days (>= 1), the
//        planets and the event types, the zone, a place's description or none, and the
//        first and last visibilities asked from a place or none.
// Returns: the events from that moment for that many days, sorted by instant; and the
//          first and last visibilities (through the instrument chosen, else the naked eye)
//          whose window opens within those days, paired by conjunctions within
//          GIORNI_ATTORNO_VISIBILITA days of them.
// Throws posizioni::FuoriIntervallo when the span leaves 1000-3000.
esporta::Almanacco
CalcolaAlmanacco(const astro::DataOra& inizio, int giorni,
                 const std::vector<posizioni::Corpo>& pianeti,
                 const std::vector<cielo::TipoEvento>& tipi, const QTimeZone& fuso,
                 std::optional<std::string> luogo,
                 const std::optional<RichiestaVisibilita>& visibilita = std::nullopt);

} // namespace cli
