// The panel's texts: rounded numbers in the regional format and the visibility word.
#include "astro/calendario.h"
#include "astro/errore.h"
#include "astro/pannello.h"

#include <gtest/gtest.h>

namespace {

using astro::TestiPannello;

// The three numbers have two, three and two decimals. The comma changes only the decimal mark, and
// the word is the same in both formats.
TEST(TestiDelPannello, WorkedExampleOf24March2020) {
    const double JD = astro::IstanteImmesso({"24", "3", "2020", "12", "0"});
    const auto mercurio = astro::OsservaPianeta(astro::MERCURIO, JD);
    const auto venere = astro::OsservaPianeta(astro::VENERE, JD);
    EXPECT_EQ(astro::TestiDelPannello(mercurio, "."),
              (TestiPannello{"7.33", "0.531", "27.78", "Mattina"}));
    EXPECT_EQ(astro::TestiDelPannello(venere, "."),
              (TestiPannello{"23.63", "0.514", "46.08", "Sera"}));
    EXPECT_EQ(astro::TestiDelPannello(venere, ","),
              (TestiPannello{"23,63", "0,514", "46,08", "Sera"}));
}

// The value is scaled by fattore, rounded with ArrotondaPari16 and written back. 0.0625·1000 =
// 62.5 ties to 62, giving "0.062", and 0.9996·1000 rounds to 1000, giving "1". 400·100 = 40000
// does not fit 16 bits, so it throws.
TEST(TestoNumero, RoundsHalfEvenThenWritesTheShortestSingle) {
    const struct {
        double valore;
        int fattore;
        const char* atteso;
    } casi[] = {
        {27.125, 100, "27.12"}, {27.135, 100, "27.14"}, {0.0625, 1000, "0.062"},
        {10.004, 100, "10"},    {0.0096, 1000, "0.01"}, {0.9996, 1000, "1"},
        {0.0004, 1000, "0"},    {7.32992, 100, "7.33"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(astro::TestoNumero(c.valore, c.fattore, "."), c.atteso) << c.valore;
    }
    EXPECT_THROW(astro::TestoNumero(400.0, 100, "."), astro::ErroreCalcolo);
}

// A planet with the given phase, evening or morning word and elongation; the rest does not
// enter the word.
astro::OsservazionePianeta Osservazione(double k1, bool sera, double psi) {
    // Value-initialisation zeroes every field not set below.
    astro::OsservazionePianeta o{};
    o.primo.k = k1;
    o.primo.psi = psi;
    o.sera = sera;
    return o;
}

// The cases fix the order of the checks. An elongation up to and including 0.261 gives "Sul Sole"
// whatever the phase. Otherwise a phase below 0.01 gives "Invisibile", with 0.01 itself still
// visible. Only then does the evening flag choose "Sera" or "Mattina".
TEST(ParolaVisibilita, SulSolePrevailsOverInvisibileOverSeraAndMattina) {
    const bool SERA = true;
    const bool MATTINA = false;
    const struct {
        const char* caso;
        double k1;
        bool sera;
        double psi;
        const char* parola;
    } casi[] = {
        {"evening", 0.5, SERA, 30, "Sera"},
        {"morning", 0.5, MATTINA, 30, "Mattina"},
        {"phase 0.0096: the text reads 0.01, the word tests the unrounded value", 0.0096, SERA, 1.0,
         "Invisibile"},
        {"phase exactly 0.01", 0.01, SERA, 1.0, "Sera"},
        {"elongation exactly 0.261", 0.5, SERA, 0.261, "Sul Sole"},
        {"elongation 0.2611", 0.5, MATTINA, 0.2611, "Mattina"},
        {"near superior conjunction", 0.9999, MATTINA, 0.1, "Sul Sole"},
        {"transit: dark and on the Sun", 0.0001, MATTINA, 0.2, "Sul Sole"},
    };
    // ParolaSeraMattina follows only the flag, even in the cases where ParolaVisibilita gives
    // another word.
    for (const auto& c : casi) {
        EXPECT_EQ(astro::ParolaVisibilita(Osservazione(c.k1, c.sera, c.psi)), c.parola) << c.caso;
        EXPECT_EQ(astro::ParolaSeraMattina(Osservazione(c.k1, c.sera, c.psi)),
                  c.sera ? "Sera" : "Mattina")
            << c.caso;
    }
}

} // namespace
