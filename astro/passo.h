// The step of the date and time entry by one minute, one hour or one day: the edited box
// and Giorno read in the regional format, the others leniently, then the one-day step that
// carries the change into all five boxes.
#pragma once

#include "astro/calendario.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace astro {

// A box whose text the step had to read as a number and could not: which box, and its
// text. The faces word the message for the user.
class ErroreTesto : public std::runtime_error {
  public:
    ErroreTesto(std::string DataOra::*casella, std::string testo);

    std::string DataOra::*casella;
    std::string testo;
};

// The first edit of a step: which box, and +1 or -1.
struct Modifica {
    std::string DataOra::*casella;
    int delta;
};

// The six steps of the entry (the window's step buttons; effemeridi's tables go on by the
// forward ones): one hour, one minute and one day, back and on.
inline constexpr Modifica ORA_INDIETRO{&DataOra::ore, -1};
inline constexpr Modifica ORA_AVANTI{&DataOra::ore, +1};
inline constexpr Modifica MINUTO_INDIETRO{&DataOra::minuti, -1};
inline constexpr Modifica MINUTO_AVANTI{&DataOra::minuti, +1};
inline constexpr Modifica GIORNO_AVANTI{&DataOra::giorno, +1};
inline constexpr Modifica GIORNO_INDIETRO{&DataOra::giorno, -1};

// Passo
// Given: the five box texts, the first edit, the regional decimal separator.
// Returns: the five texts of the moment moved by the edit (one minute, hour or day),
//          normalised: plain whole numbers, carried across hours, days, months and years.
// The edited box and Giorno are read strictly, in the regional format; the values are
// carried on as numbers, so a fraction written with a decimal comma ("11,5") is kept.
// Throws ErroreTesto when either text is not a number (the edited box is read first),
// ErroreCalcolo for a moment outside the model's range.
DataOra Passo(const DataOra& testi, const Modifica& modifica, std::string_view separatore);

} // namespace astro
