// Fuzz target: the lenient and the strict readings of a box's text, and the number texts
// written from what they read.
#include "astro/conversioni.h"
#include "fuzz/testi_fuzz.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

// The text with full stops and commas swapped: a number written for the other regional
// format.
std::string Scambia(std::string t) {
    std::transform(t.begin(), t.end(), t.begin(),
                   [](char c) { return c == '.' ? ',' : (c == ',' ? '.' : c); });
    return t;
}

bool Uguali(std::optional<double> a, std::optional<double> b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

bool Vicini(double a, double b, double relativo) {
    return std::fabs(a - b) <= relativo * std::max(std::fabs(a), std::fabs(b));
}

// A number written as the double text and the single text reads back strictly, in the
// same separator, as the same number to within the digits written.
void VerificaTesti(double x, const std::string& sep) {
    const std::string doppio = astro::TestoDoppio(x, sep);
    const auto d = astro::LetturaStretta(doppio, sep);
    fuzz::Verifica(d && Vicini(*d, x, 1e-14), "il testo doppio si rilegge", doppio);
    const float f = static_cast<float>(x);
    if (std::isfinite(f)) {
        const std::string singolo = astro::TestoSingolo(f, sep);
        const auto s = astro::LetturaStretta(singolo, sep);
        // Seven digits hold a normal float to within half a unit of the seventh; a subnormal
        // one has fewer bits, and its shortest text need only read back as the same float.
        fuzz::Verifica(s && (Vicini(*s, f, 1e-6) || static_cast<float>(*s) == f),
                       "il testo singolo si rilegge", singolo);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    const std::string testo(reinterpret_cast<const char*>(dati), n);

    const double tollerante = astro::LetturaTollerante(testo);
    fuzz::Verifica(!std::isnan(tollerante), "la lettura tollerante non dà NaN",
                   fuzz::Leggibile(testo));

    const auto punto = astro::LetturaStretta(testo, ".");
    const auto virgola = astro::LetturaStretta(testo, ",");
    for (const auto& letto : {punto, virgola}) {
        fuzz::Verifica(!letto || std::isfinite(*letto), "la lettura stretta è finita",
                       fuzz::Leggibile(testo));
    }
    // What the strict reading accepts with the full stop, the lenient one reads the same.
    fuzz::Verifica(!punto || *punto == tollerante, "stretta e tollerante concordano",
                   fuzz::Leggibile(testo));
    // The two regional formats mirror each other.
    fuzz::Verifica(Uguali(virgola, astro::LetturaStretta(Scambia(testo), ".")),
                   "virgola e punto si corrispondono", fuzz::Leggibile(testo));

    if (std::isfinite(tollerante)) {
        VerificaTesti(tollerante, ".");
        VerificaTesti(tollerante, ",");
    }
    return 0;
}
