/*
 * Builds the ephemeris table. The start is normalised, and each later row is stepped from the
 * previous one. Every row holds the moment, its Julian Day and the observed places of Mercury and
 * Venus.
 */
#include "cli/tabella.h"

#include "astro/passo.h"
#include "astro/pianeta.h"

namespace cli {

namespace {

esporta::RigaTabella Riga(const astro::DataOra& data) {
    const double JD = astro::IstanteImmesso(data);
    return {data, JD, astro::OsservaPianeta(astro::MERCURIO, JD),
            astro::OsservaPianeta(astro::VENERE, JD)};
}

} // namespace

astro::DataOra Normalizza(const astro::DataOra& data) {
    // A shift of zero days is used for its normalising effect; the moment itself does not move.
    return astro::SpostaDiGiorni(data, 0);
}

astro::DataOra Avanza(const astro::DataOra& data, Passo passo) {
    // The texts are whole numbers written by the step itself: the separator never matters.
    switch (passo) {
    case Passo::Giorno:
        return astro::Passo(data, astro::GIORNO_AVANTI, ".");
    case Passo::Ora:
        return astro::Passo(data, astro::ORA_AVANTI, ".");
    case Passo::Minuto:
        return astro::Passo(data, astro::MINUTO_AVANTI, ".");
    }
    // Reached only for a value outside the three steps; the moment is then returned unchanged.
    return data;
}

std::vector<esporta::RigaTabella> Tabella(const astro::DataOra& inizio, Passo passo, int righe) {
    std::vector<esporta::RigaTabella> tabella;
    tabella.reserve(static_cast<std::size_t>(righe));
    astro::DataOra data = Normalizza(inizio);
    for (int n = 0; n < righe; ++n) {
        // Row 0 is the start itself: with righe = 3 and Passo::Ora, the rows fall at the start, +1
        // h and +2 h.
        if (n > 0) {
            data = Avanza(data, passo);
        }
        tabella.push_back(Riga(data));
    }
    return tabella;
}

} // namespace cli
