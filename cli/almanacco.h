// effemeridi --eventi: the almanac of Mercury and Venus over a number of days from the
// moment given, with the time zone that gives each instant its local time.
#pragma once

#include "astro/calendario.h"
#include "cielo/almanacco.h"
#include "luogo/orologio.h"

#include <QTimeZone>

#include <optional>
#include <string>
#include <vector>

namespace cli {

// Most days of --eventi: two hundred years.
inline constexpr int MASSIMO_GIORNI_EVENTI = 73050;

struct Almanacco {
    std::vector<cielo::Evento> eventi;
    luogo::Orologio orologio;        // the zone's clock over the span
    std::optional<std::string> luogo; // the place named in the calendar's descriptions
};

// CalcolaAlmanacco
// Given: the five texts (a moment in UT, read leniently), the number of days (>= 1), the
//        planets and the event types, the zone and a place's description or none.
// Returns: the events from that moment for that many days, sorted by instant.
// Throws posizioni::FuoriIntervallo when the span leaves 1000-3000.
Almanacco CalcolaAlmanacco(const astro::DataOra& inizio, int giorni,
                           const std::vector<posizioni::Corpo>& pianeti,
                           const std::vector<cielo::TipoEvento>& tipi, const QTimeZone& fuso,
                           std::optional<std::string> luogo);

} // namespace cli
