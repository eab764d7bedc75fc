// The step of the date and time entry by one minute, one hour or one day: the edited box
// and Giorno read in the regional format, the others leniently, then the one-day step that
// carries the change into all five boxes.
#pragma once

#include "astro/calendario.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace astro {

// A box whose text the step had to read as a number and could not. The message, in
// Italian, names the box and quotes its text.
class ErroreTesto : public std::runtime_error {
  public:
    ErroreTesto(std::string_view casella, const std::string& testo);
};

// The first edit of a step button: which box, its name as the window shows it, and +1 or -1.
struct Modifica {
    std::string astro::DataOra::*casella;
    const char* nome;
    int delta;
};

// Passo
// Given: the five box texts, the first edit, the regional decimal separator.
// Returns: the five texts of the moment moved by the edit (one minute, hour or day),
//          normalised: plain whole numbers, carried across hours, days, months and years.
// The edited box and Giorno are read strictly, in the regional format; the values are
// carried on as numbers, so a fraction written with a decimal comma ("11,5") is kept.
// Throws ErroreTesto when either text is not a number, astro::ErroreCalcolo for a moment
// outside the model's range.
astro::DataOra Passo(const astro::DataOra& testi, const Modifica& modifica,
                     std::string_view separatore);

} // namespace astro
