#include "search/ricerca.h"

#include <vector>

namespace ricerca {

namespace {

bool Estremo(Evento evento, double prima, double mezzo, double dopo) {
    if (evento == Evento::MassimaElongazione) {
        return prima < mezzo && dopo < mezzo;
    }
    return prima > mezzo && dopo > mezzo;
}

} // namespace

EsitoRicerca CercaEvento(Evento evento, int ultimoIndice, const astro::DataOra& inizio,
                         const Calcolo& calcola, const Ridisegno& ridisegna) {
    // Entry k holds the elongation k - 1 day steps after the start; entry 0 is unused.
    std::vector<double> elongazione(static_cast<std::size_t>(ultimoIndice) + 1, 0.0);
    astro::DataOra data = inizio;
    elongazione[1] = calcola(data);
    data = astro::GiornoSuccessivo(data);
    elongazione[2] = calcola(data);
    for (int i = 3; i <= ultimoIndice; ++i) {
        data = astro::GiornoSuccessivo(data);
        const double psi = calcola(data);
        ridisegna();
        elongazione[i] = psi;
        if (Estremo(evento, elongazione[i - 2], elongazione[i - 1], elongazione[i])) {
            data = astro::SpostaDiGiorni(data, -1); // the day of the middle entry
            calcola(data);
            return {true, data, i - 2};
        }
    }
    return {false, data, ultimoIndice - 1};
}

} // namespace ricerca
