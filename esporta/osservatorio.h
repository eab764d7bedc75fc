// The place and time zone a request is observed from, and the records of its local dates
// with the zone's clock that writes their moments.
#pragma once

#include "cielo/giorno.h"
#include "luogo/orologio.h"

#include <QTimeZone>

#include <vector>

namespace esporta {

struct Osservatorio {
    cielo::Luogo luogo;
    QTimeZone fuso;
};

// The records of local dates, with the zone's clock to write their moments.
struct Osservazioni {
    std::vector<cielo::GiornoCielo> giorni;
    luogo::Orologio orologio;
};

} // namespace esporta
