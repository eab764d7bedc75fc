#include "astro/calendario.h"

#include "astro/conversioni.h"
#include "astro/errore.h"

#include <cmath>

namespace astro {

double GiornoGiuliano(double D, double M, double Y) {
    // The calendar formula of Meeus (Astronomical Formulae for Calculators; Astronomical
    // Algorithms, chapter 7), always with the Gregorian correction B. The year is counted
    // from March, so that the leap day falls at its end; 30.6001 rather than 30.6 keeps a
    // product such as 5 x 30.6 from being rounded a hair below its whole value;
    // 1720994.5 gathers the constant offsets so that the sum is the Julian Day at 0h
    // (0 March of the year 0 is JD 1721118.5). The whole parts are floors, so the formula
    // holds for negative years too.
    if (M < 3) {
        Y = Y - 1;
        M = M + 12;
    }
    const double A = ParteIntera(Y / 100);
    const double B = (2 - A) + ParteIntera(A / 4);
    const double C = ParteIntera(Y * 365.25);
    const double E = ParteIntera((M + 1) * 30.6001);
    return (((B + C) + E) + D) + 1720994.5;
}

// JD 2415020.0 is 1899 December 31, 12h (1900 January 0.5), the epoch of the elements.
double SecoliGiuliani(double giornoGiuliano) {
    return (giornoGiuliano - 2415020) / 36525;
}

double IstanteImmesso(const DataOra& t) {
    const double D = LetturaTollerante(t.giorno);
    const double M = LetturaTollerante(t.mese);
    const double Y = LetturaTollerante(t.anno);
    const double H = LetturaTollerante(t.ore);
    const double Mi = LetturaTollerante(t.minuti);
    return (GiornoGiuliano(D, M, Y) + H / 24) + Mi / 1440;
}

namespace {

// Beyond this many days from JD 0 a double no longer holds a Julian Day to the second,
// and the year would no longer be written as plain digits.
constexpr double LIMITE_GIORNI = 1e9;

// A Julian Day as a civil date and time of the proleptic Gregorian calendar.
struct DataCivile {
    double giorno; // whole part of DD
    double mese;
    double anno;
    double ore;          // whole part of HH
    double minutiGrezzi; // MM, 0 up to but excluding 60
};

// Meeus's inverse of the calendar formula (Astronomical Algorithms, chapter 7): alpha
// counts the century years since March of the year 400 (1867216.25, 36524.25 days a
// Gregorian century), alpha - INT(alpha / 4) those without a leap day; then 122.1, 365.25
// and 30.6001 recover the year and the month of a count that begins in March, and 4716 or
// 4715 bring the year back from the count's origin. Meeus takes the Julian calendar below
// Z = 2299161 (1582 October 15); here never.
DataCivile DaGiornoGiuliano(double J) {
    const double Z = ParteIntera(J + 0.5);
    const double F = (J + 0.5) - Z;
    const double alpha = ParteIntera((Z - 1867216.25) / 36524.25);
    // Always the Gregorian conversion: dates are written back in the calendar they are
    // read in, so every step moves the moment by exactly its amount.
    const double A = Z + 1 + alpha - ParteIntera(alpha / 4);
    const double B = A + 1524;
    const double C = ParteIntera((B - 122.1) / 365.25);
    const double D2 = ParteIntera(365.25 * C);
    const double E = ParteIntera((B - D2) / 30.6001);
    const double DD = (B - D2) - ParteIntera(30.6001 * E) + F;
    const double mese = E < 13.5 ? E - 1 : E - 13;
    const double anno = mese > 2.5 ? C - 4716 : C - 4715;
    const double HH = 24 * (DD - ParteIntera(DD));
    const double MM = 60 * (HH - ParteIntera(HH));
    return {ParteIntera(DD), mese, anno, ParteIntera(HH), MM};
}

} // namespace

DataOra GiornoSuccessivo(double D, double M, double Y, double H, double Mi) {
    // Each part of the Julian Day sum must stay within the range too: huge parts that
    // cancel (day 1e17 in a year near -2.7e14) leave a moment in range whose day and
    // minutes have been rounded away, and the step would not move it by a day.
    for (double parte : {D, M * 31, Y * 366, H / 24, Mi / 1440}) {
        if (!(std::fabs(parte) <= LIMITE_GIORNI)) {
            throw ErroreCalcolo();
        }
    }
    D = D + 1;
    // 0.0001 day (8.64 s) on top: a moment in whole minutes, held as a double Julian Day,
    // may fall a hair short of its minute, and the whole day and hour taken below would be
    // the ones before. 8.64 s is far above that error (a hundredth of a second at a
    // billion days) and far below the half minute at which the minute's rounding turns.
    double J = ((GiornoGiuliano(D, M, Y) + H / 24) + Mi / 1440) + 0.0001;
    if (!std::isfinite(J) || std::fabs(J) > LIMITE_GIORNI) {
        throw ErroreCalcolo();
    }
    DataCivile data = DaGiornoGiuliano(J);
    auto minuto = ArrotondaPari16(data.minutiGrezzi);
    if (*minuto == 60) {
        // A typed fraction of a minute rounded up to the next hour: carry it, so that the
        // boxes always hold a minute from 0 to 59. The moment becomes the next whole hour.
        J = (ParteIntera(J + 0.5) - 0.5) + (data.ore + 1) / 24 + 0.0001;
        data = DaGiornoGiuliano(J);
        minuto = ArrotondaPari16(data.minutiGrezzi);
    }
    const std::string punto = ".";
    return {TestoDoppio(data.giorno, punto), TestoDoppio(data.mese, punto),
            TestoDoppio(data.anno, punto), TestoDoppio(data.ore, punto), std::to_string(*minuto)};
}

DataOra GiornoSuccessivo(const DataOra& t) {
    return GiornoSuccessivo(LetturaTollerante(t.giorno), LetturaTollerante(t.mese),
                            LetturaTollerante(t.anno), LetturaTollerante(t.ore),
                            LetturaTollerante(t.minuti));
}

DataOra SpostaDiGiorni(const DataOra& t, double giorni) {
    return GiornoSuccessivo((LetturaTollerante(t.giorno) + giorni) - 1, LetturaTollerante(t.mese),
                            LetturaTollerante(t.anno), LetturaTollerante(t.ore),
                            LetturaTollerante(t.minuti));
}

} // namespace astro
