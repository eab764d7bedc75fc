/*
 * Flattens an almanac into rows named for CSV and JSON. IstanteUtc and ChiavePianeta supply the
 * texts. NomiAlmanacco gives the column names and RigheAlmanacco the rows in the same order. When
 * visibilities are present, event rows are padded with none in the window columns, and visibility
 * rows put none in the columns that only events have before the window's values.
 */
#include "esporta/campi_almanacco.h"

#include "esporta/campi.h"
#include "esporta/campi_visibilita.h"
#include "esporta/corpi.h"
#include "esporta/pianeti.h"
#include "luogo/luogo.h"

#include <algorithm>
#include <cmath>

namespace esporta {

std::string IstanteUtc(double giornoGiuliano) {
    // To the nearest second, as every instant of the almanac is written.
    const double secondi = std::round(giornoGiuliano * 86400) / 86400;
    return luogo::Momento(secondi).toUTC().toString(Qt::ISODate).toStdString();
}

std::string_view ChiavePianeta(posizioni::Corpo pianeta) {
    return NomeDi(pianeta).chiave;
}

std::vector<std::string> NomiEventoAlmanacco() {
    return {"istante",     "istante_locale", "pianeta",  "evento",      "elongazione",
            "magnitudine", "fase",           "diametro", "separazione", "longitudine"};
}

std::vector<Valore> ValoriEventoAlmanacco(const cielo::Evento& e, const luogo::Orologio& orologio) {
    return {ValoreParola(IstanteUtc(e.istante)),
            ValoreParola(MomentoIso(e.istante, orologio)),
            ValoreParola(ChiavePianeta(e.pianeta)),
            ValoreParola(cielo::NomeEvento(e.tipo)),
            ValoreNumero(e.elongazione),
            ValoreNumero(e.magnitudine),
            ValoreNumero(e.fase),
            ValoreNumero(e.diametro),
            ValoreNumero(e.separazione),
            ValoreNumero(e.longitudine)};
}

std::vector<std::string> NomiAlmanacco(const Almanacco& almanacco) {
    auto nomi = NomiEventoAlmanacco();
    if (almanacco.visibilita) {
        for (const auto& nome : NomiFinestra()) {
            nomi.push_back("finestra_" + nome);
        }
    }
    return nomi;
}

std::vector<std::vector<Valore>> RigheAlmanacco(const Almanacco& a) {
    // None, unquoted, the filler for every column that does not apply.
    const Valore nessuno{std::nullopt, false};
    std::vector<std::pair<double, std::vector<Valore>>> righe;
    for (const cielo::Evento& e : a.eventi) {
        auto valori = ValoriEventoAlmanacco(e, a.orologio);
        if (a.visibilita) {
            // The padding is as long as NomiFinestra, so an event row lines up with the window
            // columns that NomiAlmanacco adds.
            valori.resize(valori.size() + NomiFinestra().size(), nessuno);
        }
        righe.emplace_back(e.istante, std::move(valori));
    }
    for (const cielo::EventoVisibilita& v :
         a.visibilita.value_or(std::vector<cielo::EventoVisibilita>{})) {
        const double istante = v.finestra.inizio;
        // The elongation and the columns from phase to longitude are none; only the magnitude
        // comes from the window.
        std::vector<Valore> valori{ValoreParola(IstanteUtc(istante)),
                                   ValoreParola(MomentoIso(istante, a.orologio)),
                                   ValoreParola(DalCielo(v.pianeta).chiave),
                                   ValoreParola(cielo::NomeVisibilita(v.tipo)),
                                   nessuno,
                                   ValoreNumero(v.finestra.magnitudine),
                                   nessuno,
                                   nessuno,
                                   nessuno,
                                   nessuno};
        const auto finestra = ValoriFinestra(v.finestra, a.orologio);
        valori.insert(valori.end(), finestra.begin(), finestra.end());
        righe.emplace_back(istante, std::move(valori));
    }
    // Events and visibilities are merged by instant. The stable sort keeps events ahead of
    // visibilities that have the same instant.
    std::stable_sort(righe.begin(), righe.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::vector<Valore>> valori;
    valori.reserve(righe.size());
    for (auto& r : righe) {
        valori.push_back(std::move(r.second));
    }
    return valori;
}

} // namespace esporta
