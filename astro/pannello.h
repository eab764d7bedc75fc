// The four texts of a planet panel: diameter, phase, elongation and the visibility word.
#pragma once

#include "astro/procedura.h"

#include <string>
#include <string_view>

namespace astro {

inline constexpr const char* SERA = "Sera";
inline constexpr const char* MATTINA = "Mattina";
inline constexpr const char* INVISIBILE = "Invisibile";
inline constexpr const char* SUL_SOLE = "Sul Sole";

// Below this unrounded phase almost nothing of the disc is lit: "Invisibile" (strict).
inline constexpr double FASE_INVISIBILE = 0.01;
// Within this elongation, degrees, the planet stands on the Sun: "Sul Sole" (inclusive).
// 0.261 degrees (940") is a little less than the Sun's apparent radius, which goes from
// 944" in early July to 976" in early January: a planet's centre this near the Sun's
// stands on the Sun's disc on any day of the year.
inline constexpr double ELONGAZIONE_SUL_SOLE = 0.261;

struct TestiPannello {
    std::string diametro;
    std::string fase;
    std::string elongazione;
    std::string visibilita;

    bool operator==(const TestiPannello&) const = default;
};

// A quantity as a panel text: scaled by the factor (100 or 1000), half-even rounded to a
// 16-bit whole number, divided back in single precision and written as the single text.
// Throws ErroreCalcolo when the scaled value leaves the 16-bit range.
std::string TestoNumero(double valore, int fattore, std::string_view separatore);

// "Sera" or "Mattina", the word the drawing reads back for the lit side.
std::string ParolaSeraMattina(const OsservazionePianeta& o);

// The visibility word the user sees: "Sul Sole" if psi <= 0.261 degrees, else
// "Invisibile" if k1 < 0.01, else "Sera" or "Mattina". Unrounded values are tested.
std::string ParolaVisibilita(const OsservazionePianeta& o);

// All four texts, in the given regional decimal separator.
TestiPannello TestiDelPannello(const OsservazionePianeta& o, std::string_view separatore);

} // namespace astro
