#include "cielo/apparizioni.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace cielo {

namespace {

std::optional<double> AltezzaAl(const GiornoCielo& g, Pianeta pianeta, Momento momento) {
    const auto& posizione = momento == Momento::Sera ? g.DelPianeta(pianeta).sera : g.DelPianeta(pianeta).mattina;
    if (!posizione) {
        return std::nullopt;
    }
    return posizione->altezza;
}

// The run of dates [primo, ultimo] as an apparition.
Apparizione ApparizioneDalleDate(const std::vector<GiornoCielo>& giorni, const std::vector<Estremo>& estremi,
                Pianeta pianeta, Momento momento, std::size_t primo, std::size_t ultimo) {
    std::size_t migliore = primo;
    for (std::size_t i = primo + 1; i <= ultimo; ++i) {
        if (*AltezzaAl(giorni[i], pianeta, momento) >
            *AltezzaAl(giorni[migliore], pianeta, momento)) {
            migliore = i;
        }
    }
    const GiornoCielo& m = giorni[migliore];
    Apparizione a{pianeta,
                  momento,
                  giorni[primo].data,
                  giorni[ultimo].data,
                  m.data,
                  *AltezzaAl(m, pianeta, momento),
                  m.DelPianeta(pianeta).magnitudine,
                  m.DelPianeta(pianeta).fase,
                  m.DelPianeta(pianeta).elongazione,
                  std::nullopt,
                  primo > 0 && ultimo + 1 < giorni.size()};
    for (const Estremo& e : estremi) {
        const bool elongazione =
            e.tipo == TipoEstremo::ElongazioneEst || e.tipo == TipoEstremo::ElongazioneOvest;
        if (elongazione && a.dal <= e.data && e.data <= a.al) {
            a.massimaElongazione = e.data;
            break;
        }
    }
    return a;
}

} // namespace

std::vector<Apparizione> Apparizioni(const std::vector<GiornoCielo>& giorni, Pianeta pianeta,
                                     double altezzaMinima) {
    const std::vector<Estremo> estremi = Estremi(giorni, pianeta);
    std::vector<Apparizione> risultato;
    for (Momento momento : {Momento::Sera, Momento::Mattina}) {
        std::size_t i = 0;
        while (i < giorni.size()) {
            const auto altezza = AltezzaAl(giorni[i], pianeta, momento);
            if (!altezza || *altezza < altezzaMinima) {
                ++i;
                continue;
            }
            std::size_t fine = i;
            while (fine + 1 < giorni.size()) {
                const auto dopo = AltezzaAl(giorni[fine + 1], pianeta, momento);
                if (!dopo || *dopo < altezzaMinima) {
                    break;
                }
                ++fine;
            }
            risultato.push_back(ApparizioneDalleDate(giorni, estremi, pianeta, momento, i, fine));
            i = fine + 1;
        }
    }
    std::stable_sort(risultato.begin(), risultato.end(),
                     [](const Apparizione& a, const Apparizione& b) { return a.dal < b.dal; });
    return risultato;
}

std::vector<Estremo> Estremi(const std::vector<GiornoCielo>& giorni, Pianeta pianeta) {
    std::vector<Estremo> risultato;
    for (std::size_t i = 1; i + 1 < giorni.size(); ++i) {
        const PianetaDelGiorno& d = giorni[i].DelPianeta(pianeta);
        const double prima = std::fabs(giorni[i - 1].DelPianeta(pianeta).elongazione);
        const double mezzo = std::fabs(d.elongazione);
        const double dopo = std::fabs(giorni[i + 1].DelPianeta(pianeta).elongazione);
        if (mezzo > prima && mezzo > dopo) {
            risultato.push_back(
                {pianeta,
                 d.elongazione > 0 ? TipoEstremo::ElongazioneEst : TipoEstremo::ElongazioneOvest,
                 giorni[i].data, d.elongazione});
        } else if (mezzo < prima && mezzo < dopo) {
            risultato.push_back({pianeta,
                                 d.fase < 0.5 ? TipoEstremo::Inferiore : TipoEstremo::Superiore,
                                 giorni[i].data, d.elongazione});
        }
    }
    return risultato;
}

} // namespace cielo
