#include "grafici/osservabilita.h"

#include "cielo/transiti.h"
#include "grafici/stile.h"
#include "luogo/orologio.h"
#include "posizioni/istante.h"

#include <QTimeZone>

#include <cmath>

namespace grafici {

namespace {

Osservabilita Si() { return {true, {}}; }

// Given: an elongation, degrees. Returns: none when far enough from the Sun.
std::optional<Osservabilita> Abbagliato(double elongazione) {
    if (std::fabs(elongazione) >= ELONGAZIONE_OSSERVABILE) {
        return std::nullopt;
    }
    return Osservabilita{false, QStringLiteral("a %1° dal Sole, meno di %2°")
                                    .arg(Numero(std::fabs(elongazione), 1))
                                    .arg(Numero(ELONGAZIONE_OSSERVABILE, 0))};
}

Osservabilita Transito(const DatiApparizioni& dati, const cielo::Evento& evento) {
    const cielo::Luogo& l = dati.richiesta.luogo.luogo;
    for (const cielo::Transito& t :
         cielo::Transiti(evento.istante - 1, evento.istante + 1, {evento.pianeta})) {
        if (cielo::DalLuogo(t, {l.latitudine, l.longitudine, l.quota}).visibile ==
            cielo::Visibilita::No) {
            return {false, QStringLiteral("Sole sotto l'orizzonte")};
        }
    }
    return Si();
}

} // namespace

Osservabilita OsservabilitaEvento(const DatiApparizioni& dati, const cielo::Evento& evento) {
    if (evento.tipo == cielo::TipoEvento::Transito) {
        return Transito(dati, evento);
    }
    if (auto abbagliato = Abbagliato(evento.elongazione)) {
        return *abbagliato;
    }
    const QTimeZone fuso(dati.richiesta.luogo.fuso);
    const std::optional<std::size_t> i = dati.Indice(luogo::AlMinuto(evento.istante, fuso).data);
    if (!i) {
        return Si();
    }
    const cielo::Pianeta pianeta = PianetaDi(evento.pianeta);
    if (const cielo::VisibilitaPianeta* v = dati.Visibilita(*i, pianeta, dati.richiesta.ausilio)) {
        if (v->sera || v->mattina) {
            return Si();
        }
        return {false, dati.richiesta.ausilio == Ausilio::Binocolo
                           ? QStringLiteral("non si vede col binocolo")
                           : QStringLiteral("non si vede a occhio nudo")};
    }
    const cielo::PianetaDelGiorno& p = dati.giorni[*i].DelPianeta(pianeta);
    if ((p.sera && p.sera->altezza > 0) || (p.mattina && p.mattina->altezza > 0)) {
        return Si();
    }
    return {false, QStringLiteral("sotto l'orizzonte al crepuscolo")};
}

Osservabilita OsservabilitaOccultazione(const cielo::Occultazione& o) {
    const auto sopra = [&o](cielo::Contatto c) {
        return o.altezzaLuna[c] && *o.altezzaLuna[c] > cielo::ALTEZZA_LUNA_SORTA;
    };
    if (!sopra(cielo::PRIMO) && !sopra(cielo::QUARTO)) {
        return {false, QStringLiteral("Luna sotto l'orizzonte")};
    }
    const posizioni::Istante istante(IstanteOccultazione(o));
    if (auto abbagliato = Abbagliato(istante.Di(o.pianeta).elongazione.value_or(180))) {
        return *abbagliato;
    }
    return Si();
}

} // namespace grafici
