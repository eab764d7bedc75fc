// The transits of a request as the writers read them: each from the Earth's centre and,
// when there is one, from the place, with the zone's clock.
#pragma once

#include "cielo/transiti.h"
#include "esporta/osservatorio.h"
#include "luogo/orologio.h"

#include <optional>
#include <vector>

namespace esporta {

// One transit, from the Earth's centre and from the place (none without a place).
struct TransitoCalcolato {
    cielo::Transito transito;
    std::optional<cielo::TransitoDalLuogo> locale;
};

// The transits of a request, with the place they are seen from (none: from the Earth's
// centre only) and the zone's clock (UT without a place).
struct Transiti {
    std::vector<TransitoCalcolato> transiti;
    std::optional<Osservatorio> osservatorio;
    luogo::Orologio orologio;
};

// Given: the minutes from I to IV of a set of contacts, none when either is absent.
std::optional<double> Durata(const cielo::Circostanze& circostanze);

} // namespace esporta
