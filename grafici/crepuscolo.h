// The sky of one civil twilight from a place: the moment the evening's twilight ends (or
// the morning's begins) on a local date, taken from the sky layer's day record, and the
// Sun, the Moon, Mercury and Venus as seen from the place at that moment, with whether the
// naked eye sees each planet then, and the bright stars as landmarks.
#pragma once

#include "cielo/giorno.h"
#include "grafici/astrovisto.h"
#include "luogo/luogo.h"
#include "posizioni/stelle.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace grafici {

enum class Crepuscolo { Sera, Mattina };

struct CieloDelCrepuscolo {
    luogo::LuogoNominato luogo;
    QDate data;                      // the local date
    Crepuscolo quale;                // the evening's end of civil twilight, or the morning's start
    double momento;                  // Julian Day, UT
    std::array<AstroVisto, 4> astri; // Sun, Moon, Mercury, Venus (AstriVisti)
    // Mercury's and Venus's (by cielo::Pianeta) naked-eye margin then: the limiting
    // magnitude at its place (default conditions of the place) less its magnitude, >= 0
    // when it can be seen; none below the horizon.
    std::array<std::optional<double>, 2> margini;
    std::vector<posizioni::StellaVista> stelle; // every star to V 2.5 (StelleDalLuogo)
    // The moment was chosen (the page's slider, an hour asked for) rather than being the
    // civil twilight's.
    bool momentoScelto = false;
};

// Given: a local date's record and which twilight.
// Returns: the end of evening civil twilight (the first after local noon) or the start of
//          the morning's (the last before it), Julian Day (UT); none when the Sun does not
//          cross -6 degrees in those 24 hours (white nights, polar night).
std::optional<double> MomentoDelCrepuscolo(const cielo::GiornoCielo& giorno, Crepuscolo quale);

// Given: the place, the local date, which twilight and its moment (Julian Day, UT).
// Returns: the sky at that moment, the planets' margins and the stars included. Throws
//          posizioni::FuoriIntervallo outside 1000-3000.
CieloDelCrepuscolo CieloAlMomento(const luogo::LuogoNominato& luogo, QDate data, Crepuscolo quale,
                                  double momento);

// The sky of a twilight, or why there is none.
struct EsitoCrepuscolo {
    std::optional<CieloDelCrepuscolo> cielo;
    QString errore; // Italian, when there is no sky
};

// CieloDelGiorno
// Given: the place (a valid zone), the local date and which twilight.
// Returns: the sky at that twilight of that date; or, when the twilight does not happen
//          (or the zone skips the date), the reason, e.g. "nessuna fine del crepuscolo
//          civile la sera del 21 giugno 2026 a Tromsø: il Sole non passa per 6° sotto
//          l'orizzonte in quelle 24 ore".
// Throws astro::ErroreCalcolo or posizioni::FuoriIntervallo beyond the models' ranges.
EsitoCrepuscolo CieloDelGiorno(const luogo::LuogoNominato& luogo, QDate data, Crepuscolo quale);

// Given: a sky. Returns: the place's name, else its coordinates: "Roma" or
// "41,90° N, 12,48° E".
QString NomeDelLuogo(const luogo::LuogoNominato& luogo);

} // namespace grafici
