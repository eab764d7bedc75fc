// Calendar arithmetic: the Julian Day of a date, the moment entered in the five boxes,
// and the one-day step that writes the five boxes back in normal form.
#pragma once

#include <string>

namespace astro {

// The five texts of the date and time entry, Universal Time, exactly as in the boxes
// Giorno, Mese, Anno, Ore and Minuti.
struct DataOra {
    std::string giorno;
    std::string mese;
    std::string anno;
    std::string ore;
    std::string minuti;

    bool operator==(const DataOra&) const = default;
};

// GiornoGiuliano
// Given: day D (may carry a fraction), month M, year Y (astronomical: the year before 1 is 0),
//        all read in the Gregorian calendar, with no range enforced (day 0 is the last day of
//        the month before, month 13 is January of the next year).
// Returns: the Julian Day at 0h of that date, plus the fraction of the day in D.
double GiornoGiuliano(double giorno, double mese, double anno);

// Julian centuries of 36525 days from Julian Day 2415020.0 (1899 December 31, 12h).
double SecoliGiuliani(double giornoGiuliano);

// The entered moment.
// Given: the five texts, each read with the lenient reading (an empty text is 0).
// Returns: the Julian Day, Universal Time: GiornoGiuliano(D, M, Y) + H/24 + Mi/1440.
double IstanteImmesso(const DataOra& testi);

// GiornoSuccessivo on values already read: adds exactly one day to the moment
// (D, M, Y, H, Mi) and returns it as five texts of whole numbers, normalised, in the
// proleptic Gregorian calendar, the calendar in which the boxes are read.
// Throws ErroreCalcolo for a moment that is not finite or beyond a billion days from
// the origin of Julian Days (some 2.7 million years), where whole minutes are lost, and
// for values whose own span in days goes beyond that (day 1e17, year -2.7e14).
DataOra GiornoSuccessivo(double giorno, double mese, double anno, double ore, double minuti);

// GiornoSuccessivo on the five texts, each read with the lenient reading.
DataOra GiornoSuccessivo(const DataOra& testi);

// The five texts (read leniently) moved by a whole number of days, as the window does it:
// the day lowered by one, then GiornoSuccessivo. 0 days writes the moment back in normal
// form; -1 is the day before. Throws as GiornoSuccessivo does.
DataOra SpostaDiGiorni(const DataOra& testi, double giorni);

} // namespace astro
