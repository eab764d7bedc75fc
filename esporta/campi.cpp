/*
 * Builds the fields that CSV and JSON share. NumeroEsatto writes a double, and ValoriMomento and
 * Grandezze apply it to a moment's numbers and to a panel's three quantities, each value next to
 * its panel text.
 */
#include "esporta/campi.h"

#include "astro/conversioni.h"
#include "astro/pannello.h"

#include <charconv>

namespace esporta {

std::string NumeroEsatto(double x) {
    std::array<char, 32> buf{};
    // With no format given, std::to_chars writes the shortest text that reads back to the same
    // double. Its end pointer marks where the text stops, because the buffer is not read as a C
    // string.
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), x);
    return std::string(buf.data(), r.ptr);
}

std::array<std::string, 6> ValoriMomento(const astro::DataOra& d, double giornoGiuliano) {
    using astro::LetturaTollerante;
    return {NumeroEsatto(LetturaTollerante(d.giorno)), NumeroEsatto(LetturaTollerante(d.mese)),
            NumeroEsatto(LetturaTollerante(d.anno)),   NumeroEsatto(LetturaTollerante(d.ore)),
            NumeroEsatto(LetturaTollerante(d.minuti)), NumeroEsatto(giornoGiuliano)};
}

std::array<Grandezza, 3> Grandezze(const astro::OsservazionePianeta& o) {
    const auto testi = astro::TestiDelPannello(o, ".");
    return {{{NumeroEsatto(o.primo.d), testi.diametro},
             {NumeroEsatto(o.primo.k), testi.fase},
             {NumeroEsatto(o.primo.psi), testi.elongazione}}};
}

} // namespace esporta
