// Whether an event of the almanac can be watched from the place: the planet out of the
// Sun's glare and in the sky at that date's twilight (or seen there by the visibility model
// when the data hold each date's windows); a transit while the Sun is up there; an
// occultation with the Moon up and the pair out of the glare.
#pragma once

#include "grafici/dati.h"

#include <QString>

namespace grafici {

// Nearer the Sun than this, degrees, a planet is lost in its glare.
inline constexpr double ELONGAZIONE_OSSERVABILE = 10;

struct Osservabilita {
    bool osservabile;
    QString motivo; // why not, in a few Italian words ("a 0,5° dal Sole, meno di 10°",
                    // "non si vede a occhio nudo"); empty when it can be watched
};

// OsservabilitaEvento
// Given: the data and one event of its almanac.
// Returns: a transit: whether the Sun is up at the place for some of it. Any other event:
//          whether the planet stands at least ELONGAZIONE_OSSERVABILE from the Sun and, on
//          the event's local date, is seen that evening or morning through the data's
//          instrument (with each date's windows) or stands above the horizon at the
//          evening's or the morning's moment (without them).
Osservabilita OsservabilitaEvento(const DatiApparizioni& dati, const cielo::Evento& evento);

// OsservabilitaOccultazione
// Given: an occultation seen from the place.
// Returns: whether the Moon is up at the disappearance or the reappearance and the planet
//          stands at least ELONGAZIONE_OSSERVABILE from the Sun at the deepest moment.
Osservabilita OsservabilitaOccultazione(const cielo::Occultazione& occultazione);

} // namespace grafici
