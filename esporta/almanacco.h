// The almanac of a span as the writers and the calendar read it: its events, the zone's
// clock that gives each its local time, the place named, the first and last visibilities.
#pragma once

#include "cielo/almanacco.h"
#include "cielo/finestre.h"
#include "luogo/orologio.h"

#include <optional>
#include <string>
#include <vector>

namespace esporta {

struct Almanacco {
    std::vector<cielo::Evento> eventi;
    luogo::Orologio orologio;         // the zone's clock over the span
    std::optional<std::string> luogo; // the place named in the calendar's descriptions
    // From a place: the first and last visibilities asked, sorted by their window's start.
    std::optional<std::vector<cielo::EventoVisibilita>> visibilita;
};

} // namespace esporta
