#include "cielo/giorno.h"

#include "cielo/magnitudine.h"
#include "cielo/momenti.h"
#include "cielo/traiettoria.h"

#include "astro/calendario.h"

namespace cielo {

namespace {

// The nodes of the three bodies, shared by consecutive dates.
struct NodiDelCielo {
    Nodi sole{Corpo::Sole};
    std::array<Nodi, 2> pianeti{Nodi{Corpo::Mercurio}, Nodi{Corpo::Venere}};
};

std::optional<Orizzontali> Al(Corpo corpo, const Luogo& luogo, std::optional<double> momento) {
    if (!momento) {
        return std::nullopt;
    }
    return Posizione(corpo, luogo, *momento);
}

GiornoCielo Calcola(const Luogo& luogo, const GiornoLocale& giorno, NodiDelCielo& nodi) {
    GiornoCielo g{};
    g.data = giorno.data;
    g.mezzogiorno = giorno.mezzogiorno;
    const Traiettoria sole(nodi.sole, luogo, giorno.mezzogiorno);
    g.tramontoSole = sole.Discesa(ORIZZONTE_SOLE);
    g.fineCrepuscolo = sole.Discesa(CREPUSCOLO_CIVILE);
    g.inizioCrepuscolo = sole.Salita(CREPUSCOLO_CIVILE);
    g.albaSole = sole.Salita(ORIZZONTE_SOLE);
    const double T = astro::SecoliGiuliani(giorno.mezzogiorno);
    for (Pianeta p : PIANETI) {
        const int i = static_cast<int>(p);
        PianetaDelGiorno& d = g.pianeti[i];
        const Traiettoria traiettoria(nodi.pianeti[i], luogo, giorno.mezzogiorno);
        d.tramonto = traiettoria.Discesa(ORIZZONTE_PIANETA);
        d.sorgere = traiettoria.Salita(ORIZZONTE_PIANETA);
        d.sera = Al(CorpoDi(p), luogo, g.fineCrepuscolo);
        d.mattina = Al(CorpoDi(p), luogo, g.inizioCrepuscolo);
        const astro::CircostanzePianeta c = astro::CalcolaPianeta(Elementi(p), T);
        d.magnitudine = MagnitudineDa(p, c);
        d.fase = c.k;
        d.elongazione = ElongazioneConSegno(c);
    }
    return g;
}

} // namespace

GiornoCielo Giorno(const Luogo& luogo, const GiornoLocale& giorno) {
    NodiDelCielo nodi;
    return Calcola(luogo, giorno, nodi);
}

std::vector<GiornoCielo> Giorni(const Luogo& luogo, const std::vector<GiornoLocale>& giorni) {
    NodiDelCielo nodi;
    std::vector<GiornoCielo> risultato;
    risultato.reserve(giorni.size());
    for (const GiornoLocale& giorno : giorni) {
        risultato.push_back(Calcola(luogo, giorno, nodi));
    }
    return risultato;
}

} // namespace cielo
