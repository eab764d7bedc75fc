// Julian Days, the entered moment and the one-day step with its carries.
#include "astro/calendario.h"
#include "astro/errore.h"

#include "tests/mostra_data.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using astro::DataOra;
using astro::GiornoGiuliano;
using astro::GiornoSuccessivo;
using astro::IstanteImmesso;

// The dates are read at 0h, so each Julian Day ends in .5: 1 January 2000 at midnight is
// 2451544.5, half a day before the noon of 2451545.0. 15 October 1582 gives 2299160.5 and 4
// October 1582 gives 2299149.5, eleven days earlier, with no ten-day gap.
TEST(GiornoGiuliano, KnownDates) {
    EXPECT_EQ(GiornoGiuliano(1, 1, 2000), 2451544.5);
    EXPECT_EQ(GiornoGiuliano(24, 3, 2020), 2458932.5);
    EXPECT_EQ(GiornoGiuliano(15, 10, 1582), 2299160.5);
    // Before the reform the date is still read in the Gregorian calendar.
    EXPECT_EQ(GiornoGiuliano(4, 10, 1582), 2299149.5);
    // A fraction of the day is carried into the Julian Day.
    EXPECT_EQ(GiornoGiuliano(1.5, 1, 2000), 2451545.0);
}

// Day and month out of range fold into the neighbouring month or year. Day 0 of March 2024 is 29
// February because 2024 is leap, month 0 is December of the year before, and months 13 and 14 are
// January and February of the next year.
TEST(GiornoGiuliano, OutOfRangeDayAndMonthCarryWithoutSpecialCases) {
    EXPECT_EQ(GiornoGiuliano(0, 3, 2024), GiornoGiuliano(29, 2, 2024));
    EXPECT_EQ(GiornoGiuliano(1, 0, 2024), GiornoGiuliano(1, 12, 2023));
    EXPECT_EQ(GiornoGiuliano(1, 13, 2024), GiornoGiuliano(1, 1, 2025));
    EXPECT_EQ(GiornoGiuliano(1, 14, 2024), GiornoGiuliano(1, 2, 2025));
    EXPECT_EQ(GiornoGiuliano(32, 12, 2024), GiornoGiuliano(1, 1, 2025));
}

// The asserts fix T = 0 at noon of 31 December 1899 (2415020.0) and T = 1 at noon of 1 January
// 2000 (2451545.0). The span is 36525 days, one Julian century.
TEST(IstanteImmesso, TIsCountedFromTheEndOf1899) {
    EXPECT_EQ(IstanteImmesso({"1", "1", "2000", "12", "0"}), 2451545.0);
    EXPECT_EQ(astro::SecoliGiuliani(IstanteImmesso({"1", "1", "2000", "12", "0"})), 1.0);
    EXPECT_EQ(IstanteImmesso({"31", "12", "1899", "12", "0"}), 2415020.0);
    EXPECT_EQ(astro::SecoliGiuliani(2415020.0), 0.0);
}

// The time boxes add to the day as fractions: 11.5 h plus 30 min is 12 h, that is +0.5 day. An
// empty or non-numeric box reads 0, "12h" reads 12 and "03" reads 3. All empty boxes give day 0 of
// month 0 of year 0.
TEST(IstanteImmesso, ReadsTheBoxesLeniently) {
    const double mezzogiorno = GiornoGiuliano(24, 3, 2020) + 0.5;
    EXPECT_EQ(IstanteImmesso({"24", "3", "2020", "12", ""}), mezzogiorno);
    EXPECT_EQ(IstanteImmesso({"24", "03", "2020", "12h", "abc"}), mezzogiorno);
    EXPECT_EQ(IstanteImmesso({"24", "3", "2020", "11.5", "30"}), mezzogiorno);
    EXPECT_EQ(IstanteImmesso({"", "", "", "", ""}), GiornoGiuliano(0, 0, 0));
}

// The five boxes before one step and the five texts expected after it.
struct CasoPasso {
    DataOra prima;
    DataOra dopo;
};

// Out-of-range times are first folded into the date and then stepped. Hour 24 on 15 April is 16
// April 0:00, one day on gives 17 April. Minute -1 is 15 April 11:59, so the step lands on 16
// April 11:59.
TEST(GiornoSuccessivo, AddsOneDayAndCarriesEveryBox) {
    const CasoPasso casi[] = {
        // Worked example: the year rolls over.
        {{"31", "12", "2024", "12", "0"}, {"1", "1", "2025", "12", "0"}},
        {{"31", "12", "2024", "23", "59"}, {"1", "1", "2025", "23", "59"}},
        // Leap days by the Gregorian rules.
        {{"28", "2", "2024", "12", "0"}, {"29", "2", "2024", "12", "0"}},
        {{"28", "2", "2000", "12", "0"}, {"29", "2", "2000", "12", "0"}},
        {{"28", "2", "1900", "12", "0"}, {"1", "3", "1900", "12", "0"}},
        // Hours and minutes outside their range.
        {{"15", "4", "2024", "24", "0"}, {"17", "4", "2024", "0", "0"}},
        {{"15", "4", "2024", "-1", "0"}, {"15", "4", "2024", "23", "0"}},
        {{"15", "4", "2024", "12", "-1"}, {"16", "4", "2024", "11", "59"}},
        {{"15", "4", "2024", "12", "60"}, {"16", "4", "2024", "13", "0"}},
        {{"0", "3", "2024", "12", "0"}, {"1", "3", "2024", "12", "0"}},
        {{"32", "1", "2024", "12", "0"}, {"2", "2", "2024", "12", "0"}},
        // Typed fractions: the minute is rounded, the hour cut.
        {{"15", "4", "2024", "12", "30.4"}, {"16", "4", "2024", "12", "31"}},
        {{"15", "4", "2024", "12.5", "0"}, {"16", "4", "2024", "12", "30"}},
        // Odd texts as typed or as written by the Oggi button.
        {{"09", "04", "2024", "07", "05"}, {"10", "4", "2024", "7", "5"}},
        {{" 7", "4", "2024", "12", "0"}, {"8", "4", "2024", "12", "0"}},
        // Empty boxes read as 0: day 1 (0 + 1) of month 0, December of year -1.
        {{"", "", "", "", ""}, {"1", "12", "-1", "0", "0"}},
        // Years before 1 are astronomical: the year before 1 is 0.
        {{"31", "12", "0", "12", "0"}, {"1", "1", "1", "12", "0"}},
        {{"31", "12", "-1", "12", "0"}, {"1", "1", "0", "12", "0"}},
    };
    // Comparing through Mostra shows both sides as day/month/year hour:minute, and a failure names
    // the starting date.
    for (const auto& c : casi) {
        EXPECT_EQ(Mostra(GiornoSuccessivo(c.prima)), Mostra(c.dopo)) << "from " << Mostra(c.prima);
    }
}

// A minute that comes back as 60 does not stay in the box. 12:59.4 is written as 13:0 of the next
// day. 23:59.7 on 31 December also passes midnight, so the date moves two days, to 2/1/2025.
TEST(GiornoSuccessivo, AMinuteRoundedToSixtyCarriesIntoTheHour) {
    EXPECT_EQ(Mostra(GiornoSuccessivo({"15", "4", "2024", "12", "59.4"})), "16/4/2024 13:0");
    EXPECT_EQ(Mostra(GiornoSuccessivo({"31", "12", "2024", "23", "59.7"})), "2/1/2025 0:0");
}

// Dates before the reform step as proleptic Gregorian days. 4 October 1582 goes to 5 October, not
// 15. 1500 has no leap day, so 28 February 1500 goes to 1 March.
TEST(GiornoSuccessivo, WritesBackInTheGregorianCalendarAcrossTheReform) {
    const CasoPasso casi[] = {
        {{"14", "10", "1582", "12", "0"}, {"15", "10", "1582", "12", "0"}},
        {{"4", "10", "1582", "12", "0"}, {"5", "10", "1582", "12", "0"}},
        {{"1", "1", "1500", "12", "0"}, {"2", "1", "1500", "12", "0"}},
        {{"13", "10", "1582", "12", "0"}, {"14", "10", "1582", "12", "0"}},
        {{"28", "2", "1500", "12", "0"}, {"1", "3", "1500", "12", "0"}},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(Mostra(GiornoSuccessivo(c.prima)), Mostra(c.dopo)) << "from " << Mostra(c.prima);
    }
}

TEST(GiornoSuccessivo, RepeatedStepsWalkForwardOneDayAtATimeInAnyEra) {
    // Read back, the texts written are exactly one day after the texts read, for
    // more than a year of consecutive days around a wide choice of years.
    for (const char* anno : {"-300000", "-4713", "-101", "-1", "0", "1", "1499", "1582", "1899",
                             "2000", "2100", "30000", "2000000"}) {
        // The start is 6:07 so that both time boxes are non-zero and any drift in them shows.
        DataOra data{"1", "1", anno, "6", "7"};
        double giorno = IstanteImmesso(data);
        // 800 steps from 1 January cross at least two year ends and a February in each era.
        for (int passo = 0; passo < 800; ++passo) {
            const DataOra dopo = GiornoSuccessivo(data);
            const double giornoDopo = IstanteImmesso(dopo);
            // A tolerance of 1e-6 day is under a tenth of a second. ASSERT stops at the first bad
            // step, so one broken year does not flood the output.
            ASSERT_NEAR(giornoDopo - giorno, 1.0, 1e-6) << Mostra(data) << " -> " << Mostra(dopo);
            ASSERT_EQ(dopo.ore, "6");
            ASSERT_EQ(dopo.minuti, "7");
            // The written texts are fed back as the next input, so every step also tests reading
            // what the previous step wrote.
            data = dopo;
            giorno = giornoDopo;
        }
    }
}

// A shift of 0 only normalises. Day 31 of February 2024 is 2 March, 24 h moves it to 3 March 0:00,
// and 75 min makes 1:15. 366 days from 28 February 2023 reach 29 February 2024, because 28
// February 2024 is only 365 days on.
TEST(SpostaDiGiorni, MovesByWholeDaysAndNormalises) {
    const struct {
        DataOra data;
        double giorni;
        const char* atteso;
    } casi[] = {
        {{"1", "3", "2024", "12", "0"}, -1, "29/2/2024 12:0"},
        {{"1", "1", "2025", "8", "30"}, -1, "31/12/2024 8:30"},
        {{"15", "10", "1582", "12", "0"}, -1, "14/10/1582 12:0"},
        {{"31", "2", "2024", "24", "75"}, 0, "3/3/2024 1:15"},
        {{"09", "04", "2024", "7", "45"}, 0, "9/4/2024 7:45"},
        {{"28", "2", "2023", "12", "0"}, 366, "29/2/2024 12:0"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(Mostra(astro::SpostaDiGiorni(c.data, c.giorni)), c.atteso) << Mostra(c.data);
    }
}

// Every one of these moments must throw ErroreCalcolo. The 400 nines read as an infinity, and hour
// 1e300 is far past any date.
TEST(GiornoSuccessivo, RefusesMomentsOutsideTheRange) {
    const DataOra casi[] = {
        {"1", "1", "1e9", "12", "0"},     {"1", "1", "-1e9", "12", "0"},
        {"1", "1", "1e308", "12", "0"},   {"1", "1", std::string(400, '9'), "12", "0"},
        {"1", "1", "2024", "1e300", "0"},
    };
    for (const auto& c : casi) {
        EXPECT_THROW(GiornoSuccessivo(c), astro::ErroreCalcolo) << Mostra(c);
    }
}

} // namespace
