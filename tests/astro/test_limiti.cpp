// Moments outside the model's range and texts that are no number: refused at once with
// the out-of-range error, or read as the two readings say, never a hang or a NaN text.
#include "astro/calendario.h"
#include "astro/conversioni.h"
#include "astro/errore.h"
#include "astro/pannello.h"
#include "astro/procedura.h"
#include "tests/date_lontane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using astro::DataOra;
using astro::ErroreCalcolo;

// The planet procedure as the window and effemeridi run it: the entered moment, both
// evaluations, the panel texts.
astro::TestiPannello Pannello(const astro::ElementiPianeta& pianeta, const DataOra& data) {
    return astro::TestiDelPannello(astro::OsservaPianeta(pianeta, astro::IstanteImmesso(data)),
                                   ".");
}

class DateLontane : public testing::TestWithParam<prove::DataLontana> {};

TEST_P(DateLontane, BothPlanetsAreRefusedWithTheOutOfRangeError) {
    for (const auto* pianeta : {&astro::MERCURIO, &astro::VENERE}) {
        EXPECT_THROW(Pannello(*pianeta, GetParam().data), ErroreCalcolo);
    }
}

INSTANTIATE_TEST_SUITE_P(Limiti, DateLontane, testing::ValuesIn(prove::DateLontane()),
                         [](const auto& info) { return std::string(info.param.nome); });

// Far enough out the drifting eccentricities put Venus farther from the Sun than the Earth:
// an inner planet cannot stand 90 degrees from the Sun (the elongation came out -79.6).
TEST(VenereLimiti, RefusedWhenFartherFromTheSunThanTheEarth) {
    EXPECT_THROW(Pannello(astro::VENERE, DataOra{"1", "1", "180000", "0", "0"}), ErroreCalcolo);
    EXPECT_THROW(Pannello(astro::VENERE, DataOra{"1", "1", "-179000", "0", "0"}), ErroreCalcolo);
}

TEST(GiornoSuccessivoLimiti, RefusesMomentsBeyondItsRange) {
    std::vector<DataOra> casi{
        {"1", "1", "2020", "12", "-1e300"},
        // Parts beyond the range that cancel into a moment near 2000 BC: the day added
        // would be rounded away and the step would not move the date.
        {"1e17", "3", "-273790700699261.22", "12", "0"},
    };
    for (const auto& lontana : prove::DateLontane()) {
        // A million years away the step still holds whole minutes: tested below.
        if (std::fabs(astro::LetturaTollerante(lontana.data.anno)) != 1e6) {
            casi.push_back(lontana.data);
        }
    }
    for (const auto& c : casi) {
        EXPECT_THROW(astro::GiornoSuccessivo(c), ErroreCalcolo) << c.anno << " " << c.ore;
    }
}

TEST(GiornoSuccessivoLimiti, StepsExactlyOneDayAMillionYearsAway) {
    EXPECT_EQ(astro::GiornoSuccessivo(DataOra{"1", "1", "1e6", "12", "0"}),
              (DataOra{"2", "1", "1000000", "12", "0"}));
    EXPECT_EQ(astro::GiornoSuccessivo(DataOra{"28", "2", "-1e6", "23", "59"}),
              (DataOra{"29", "2", "-1000000", "23", "59"}));
}

TEST(TestiNonNumerici, TheLenientReadingTakesThemAsZero) {
    for (const char* t : {"inf", "-inf", "infinity", "nan", "NaN", "-nan(1)"}) {
        EXPECT_EQ(astro::LetturaTollerante(t), 0.0) << t;
    }
    // Typed into the boxes they make year 0, hour 0: a moment like any other.
    EXPECT_NO_THROW(Pannello(astro::MERCURIO, DataOra{"1", "1", "inf", "nan", "NaN"}));
}

TEST(TestiNonNumerici, TheStrictReadingRefusesThem) {
    for (const char* t : {"inf", "-inf", "infinity", "nan", "NaN", "1e309", "-1e309"}) {
        EXPECT_FALSE(astro::LetturaStretta(t, ".").has_value()) << t;
        EXPECT_FALSE(astro::LetturaStretta(t, ",").has_value()) << t;
    }
}

} // namespace
