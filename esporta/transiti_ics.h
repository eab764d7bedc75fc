// The transits as calendar entries (RFC 5545, through esporta/formato_ics.h): one event from
// contact I to contact IV as the place sees them, with every contact in the description.
#pragma once

#include "esporta/formato_ics.h"
#include "esporta/transiti.h"

#include <vector>

namespace esporta {

// Given: the transits of a request.
// Returns: one entry per transit, from I to IV from the place (from the Earth's centre
//          without a place, or when the planet does not reach the Sun from there), its
//          title saying when the place sees it only in part or not at all, its identifier
//          made of the planet and the UT date of the greatest transit.
std::vector<VoceCalendario> VociTransiti(const Transiti& transiti);

} // namespace esporta
