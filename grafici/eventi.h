// The almanac over the charts' range: every event of Mercury and Venus (cielo/almanacco.h)
// and the Moon's occultations of them seen from the place, and where each stands on the
// charts' date axis.
#pragma once

#include "cielo/almanacco.h"
#include "cielo/corpi.h"
#include "cielo/occultazioni.h"
#include "luogo/luogo.h"

#include <QDate>
#include <QTimeZone>

#include <vector>

namespace grafici {

struct EventiIntervallo {
    std::vector<cielo::Evento> eventi;             // sorted by instant
    std::vector<cielo::Occultazione> occultazioni; // sorted by the deepest moment
};

// CalcolaEventi
// Given: the place and the first and last local dates.
// Returns: the events and occultations from the local midnight that opens the first date
//          to the one that closes the last. Throws posizioni::FuoriIntervallo when that
//          span leaves 1000-3000.
EventiIntervallo CalcolaEventi(const luogo::LuogoNominato& luogo, QDate primo, QDate ultimo);

// The deepest moment of an occultation, Julian Day (UT).
double IstanteOccultazione(const cielo::Occultazione& occultazione);

// The charts' planet of an almanac body (Mercury or Venus).
cielo::Pianeta PianetaDi(posizioni::Corpo corpo);

// AscissaIstante
// Given: a moment (Julian Day, UT) and the place's zone.
// Returns: its place on the charts' date axis: its local date's place (grafici::Ascissa,
//          the date's noon) moved by its local time's distance from noon.
double AscissaIstante(double giornoGiuliano, const QTimeZone& fuso);

} // namespace grafici
