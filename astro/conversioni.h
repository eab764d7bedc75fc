// Conversions between numbers and the texts of the window's boxes. Free of any toolkit:
// the regional decimal separator is passed in by the caller.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace astro {

// Whole part: the greatest whole number not above x, also for negative x.
double ParteIntera(double x);

// Half-even rounding of x into a 16-bit signed whole number (ties to the even one).
// Returns nothing when x is not finite or the result lies outside -32768..32767.
std::optional<std::int16_t> ArrotondaPari16(double x);

// Lenient reading: skip leading blanks, read an optional sign, digits, a full stop and
// more digits, an optional exponent, and stop at the first other character. A text with
// no leading number reads as 0. The decimal point is always the full stop. A number too
// large for a double reads as an infinity of its sign (the computation then refuses it).
double LetturaTollerante(std::string_view testo);

// Strict reading: the whole text, blanks around it aside, must be a number written with
// the given decimal separator (optional sign, digits, separator, digits, exponent).
// Returns nothing for anything else: the empty text, letters, "inf", "nan", a number too
// large for a double.
std::optional<double> LetturaStretta(std::string_view testo, std::string_view separatore);

// Single text: the shortest text with at most 7 significant digits that reads back as the
// same single-precision value, with the given separator and a leading zero before it;
// a whole value has no decimal part.
std::string TestoSingolo(float x, std::string_view separatore);

// Double text: the same for a double, at most 15 significant digits.
std::string TestoDoppio(double x, std::string_view separatore);

} // namespace astro
