// Readings and writings of numbers as the boxes hold them.
#include "astro/conversioni.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using astro::ArrotondaPari16;
using astro::LetturaStretta;
using astro::LetturaTollerante;
using astro::TestoDoppio;
using astro::TestoSingolo;

// ParteIntera is the floor, not truncation toward zero: -2.3 gives -3.
TEST(ParteIntera, IsTheFloorAlsoForNegativeValues) {
    EXPECT_EQ(astro::ParteIntera(2.7), 2);
    EXPECT_EQ(astro::ParteIntera(-2.3), -3);
    EXPECT_EQ(astro::ParteIntera(-2.0), -2);
}

// Only exact halves go to the even neighbour: 2712.5 gives 2712, 2713.5 gives 2714, -0.5 gives 0
// and -1.5 gives -2. Other values go to the nearest integer, down to the 16-bit ends 32767 and
// -32768.
TEST(ArrotondaPari16, RoundsTiesToTheEvenNeighbour) {
    const struct {
        double x;
        int atteso;
    } casi[] = {{2712.5, 2712}, {2713.5, 2714}, {62.5, 62},       {-0.5, 0},
                {-1.5, -2},     {0.4999, 0},    {32767.4, 32767}, {-32768.0, -32768}};
    for (const auto& c : casi) {
        ASSERT_TRUE(ArrotondaPari16(c.x).has_value()) << c.x;
        EXPECT_EQ(*ArrotondaPari16(c.x), c.atteso) << c.x;
    }
}

// The result must lie in -32768..32767. 32767.5 would round to 32768 and -32768.6 to -32769, so
// both give an empty optional, like infinity and NaN.
TEST(ArrotondaPari16, RefusesWhatDoesNotFitSixteenBits) {
    for (double x : {32767.5, -32768.6, 1e300, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(ArrotondaPari16(x).has_value()) << x;
    }
}

// After leading blanks the reading takes an optional sign, digits with a point only (a comma ends
// the number) and an exponent only when digits follow it, so "2e" is 2. Text with no number,
// including inf and nan, reads 0, and an underflowing 1e-400 is 0.
TEST(LetturaTollerante, ReadsTheLeadingNumberAndStopsAtTheFirstOtherCharacter) {
    const struct {
        const char* testo;
        double atteso;
    } casi[] = {
        {"12", 12},   {"04", 4},     {" 7", 7},      {"\t7", 7},     {"12.5", 12.5},
        {"12,5", 12}, {"12h", 12},   {"-3", -3},     {"+3", 3},      {".5", 0.5},
        {"5.", 5},    {"1e3", 1000}, {"1E-2", 0.01}, {"2e", 2},      {"2e+", 2},
        {"", 0},      {"abc", 0},    {"-", 0},       {".", 0},       {"inf", 0},
        {"nan", 0},   {"- 3", 0},    {"1 2", 1},     {"3.2.1", 3.2}, {"1e-400", 0},
    };
    for (const auto& c : casi) {
        EXPECT_DOUBLE_EQ(LetturaTollerante(c.testo), c.atteso) << '"' << c.testo << '"';
    }
}

// An overflow keeps its sign as an infinity instead of falling back to 0.
TEST(LetturaTollerante, ReadsANumberBeyondADoubleAsAnInfinity) {
    EXPECT_EQ(LetturaTollerante("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LetturaTollerante("-" + std::string(400, '9')),
              -std::numeric_limits<double>::infinity());
}

// The whole text must be the number, apart from surrounding blanks, with the given separator as
// the decimal mark. Overflow is refused, but an underflow such as 1e-400 is accepted as 0.
TEST(LetturaStretta, AcceptsOnlyAWholeNumberInTheRegionalFormat) {
    const struct {
        const char* testo;
        const char* separatore;
        double atteso;
    } validi[] = {{"12", ".", 12},   {" 12 ", ".", 12},   {"09", ".", 9},
                  {"-1", ".", -1},   {"12.5", ".", 12.5}, {"12,5", ",", 12.5},
                  {"1e2", ",", 100}, {",5", ",", 0.5},    {"1e-400", ".", 0}};
    for (const auto& c : validi) {
        const auto v = LetturaStretta(c.testo, c.separatore);
        ASSERT_TRUE(v.has_value()) << c.testo;
        EXPECT_DOUBLE_EQ(*v, c.atteso) << c.testo;
    }
    const struct {
        const char* testo;
        const char* separatore;
    } rifiutati[] = {{"", "."},     {"  ", "."},  {"12h", "."}, {"12.5", ","},
                     {"12,5", "."}, {"inf", "."}, {"nan", "."}, {"1e400", "."},
                     {"-", "."},    {"1 2", "."}, {"e5", "."},  {"1e", "."}};
    for (const auto& c : rifiutati) {
        EXPECT_FALSE(LetturaStretta(c.testo, c.separatore).has_value())
            << '"' << c.testo << "\" with " << c.separatore;
    }
}

// The separator replaces the decimal point and no trailing zeros are written: 1000/100 gives "10"
// and 62/1000 with a comma gives "0,062".
TEST(TestoSingolo, IsTheShortestTextThatReadsBackInSinglePrecision) {
    const struct {
        float x;
        const char* separatore;
        const char* atteso;
    } casi[] = {
        {733.0f / 100.0f, ".", "7.33"},   {531.0f / 1000.0f, ".", "0.531"},
        {2712.0f / 100.0f, ".", "27.12"}, {62.0f / 1000.0f, ",", "0,062"},
        {1000.0f / 100.0f, ".", "10"},    {0.0f, ".", "0"},
        {1.0f / 1000.0f, ".", "0.001"},   {2363.0f / 100.0f, ",", "23,63"},
        {1.0000001f, ".", "1"},           {-0.5f, ",", "-0,5"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(TestoSingolo(c.x, c.separatore), c.atteso);
    }
}

// Whole values come out without a fraction, and -0.0 is written as "0". 1e20 switches to exponent
// form, "1e+20".
TEST(TestoDoppio, WritesWholeNumbersAsPlainDigits) {
    const struct {
        double x;
        const char* atteso;
    } casi[] = {{10, "10"},     {2025, "2025"}, {-4712, "-4712"},
                {0, "0"},       {-0.0, "0"},    {1582, "1582"},
                {12.5, "12.5"}, {0.1, "0.1"},   {-2700000, "-2700000"},
                {1e20, "1e+20"}};
    for (const auto& c : casi) {
        EXPECT_EQ(TestoDoppio(c.x, "."), c.atteso) << c.x;
    }
}

} // namespace
