// Apparitions: the runs of consecutive local dates on which a planet stands at least a
// threshold above the horizon at the end of evening civil twilight (an evening apparition)
// or at the start of morning civil twilight (a morning one) -- in a night whose twilight
// never ends, at the Sun's lowest point of that night; and the greatest elongations and
// conjunctions of the dates, as extremes of the elongation at local noon.
#pragma once

#include "cielo/giorno.h"

#include <optional>
#include <vector>

namespace cielo {

inline constexpr double ALTEZZA_MINIMA = 5.0; // degrees, the default threshold

enum class Momento { Sera, Mattina };

struct Apparizione {
    Pianeta pianeta;
    Momento momento;
    DataLocale dal;
    DataLocale al;
    DataLocale migliore;                          // the date of the greatest altitude
    double altezzaMigliore;                       // degrees, at twilight on that date (or at
                                                  // the Sun's lowest point, GiornoCielo::sera)
    double magnitudineMigliore;                   // at local noon of that date
    double faseMigliore;                          // at local noon of that date
    double elongazioneMigliore;                   // at local noon of that date, degrees, signed
    std::optional<DataLocale> massimaElongazione; // a greatest elongation inside the run
    bool intera; // false when the run touches the range's first or last date
};

enum class TipoEstremo { ElongazioneEst, ElongazioneOvest, Inferiore, Superiore };

// A greatest elongation or a conjunction: a date whose unsigned noon elongation is above
// (greatest elongation) or below (conjunction) both neighbours'.
struct Estremo {
    Pianeta pianeta;
    TipoEstremo tipo;
    DataLocale data;
    double elongazione; // degrees, signed, at local noon
};

// Given: the records of consecutive dates, a planet and the threshold in degrees.
// Returns: its evening and morning apparitions in order of their first date.
std::vector<Apparizione> Apparizioni(const std::vector<GiornoCielo>& giorni, Pianeta pianeta,
                                     double altezzaMinima = ALTEZZA_MINIMA);

// Given: the records of consecutive dates and a planet. Returns: its extremes in order.
std::vector<Estremo> Estremi(const std::vector<GiornoCielo>& giorni, Pianeta pianeta);

} // namespace cielo
