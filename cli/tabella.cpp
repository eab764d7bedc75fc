#include "cli/tabella.h"

#include "astro/conversioni.h"
#include "astro/pianeta.h"

namespace cli {

namespace {

// The five texts moved by whole units and written back by GiornoSuccessivo, whose one
// day is taken off the day beforehand, as the window's step buttons do.
astro::DataOra Sposta(const astro::DataOra& d, double giorni, double ore, double minuti) {
    using astro::LetturaTollerante;
    const double giorno = (LetturaTollerante(d.giorno) + giorni) - 1;
    return astro::GiornoSuccessivo(giorno, LetturaTollerante(d.mese), LetturaTollerante(d.anno),
                                   LetturaTollerante(d.ore) + ore,
                                   LetturaTollerante(d.minuti) + minuti);
}

RigaTabella Riga(const astro::DataOra& data) {
    const double JD = astro::IstanteImmesso(data);
    return {data, JD, astro::OsservaPianeta(astro::MERCURIO, JD),
            astro::OsservaPianeta(astro::VENERE, JD)};
}

} // namespace

astro::DataOra Normalizza(const astro::DataOra& data) {
    return Sposta(data, 0, 0, 0);
}

astro::DataOra Avanza(const astro::DataOra& data, Passo passo) {
    switch (passo) {
    case Passo::Giorno:
        return Sposta(data, 1, 0, 0);
    case Passo::Ora:
        return Sposta(data, 0, 1, 0);
    case Passo::Minuto:
        return Sposta(data, 0, 0, 1);
    }
    return data;
}

std::vector<RigaTabella> Tabella(const astro::DataOra& inizio, Passo passo, int righe) {
    std::vector<RigaTabella> tabella;
    tabella.reserve(static_cast<std::size_t>(righe));
    astro::DataOra data = Normalizza(inizio);
    for (int n = 0; n < righe; ++n) {
        if (n > 0) {
            data = Avanza(data, passo);
        }
        tabella.push_back(Riga(data));
    }
    return tabella;
}

} // namespace cli
