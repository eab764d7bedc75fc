#include "cielo/giorno.h"
#include "cielo/giorno_nodi.h"

#include "cielo/momenti.h"
#include "cielo/registri_puliti.h"
#include "cielo/traiettoria.h"
#include "posizioni/intervallo.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

namespace cielo {

namespace {

// Given: the Sun's curve and x, days from its centre, about half a day from a transit.
// Returns: the Sun's lower culmination nearest x when the Sun stays above the end of civil
//          twilight there (a night whose twilight never ends), Julian Day (UT); none
//          otherwise.
std::optional<double> NotteChiara(const Curva& sole, double x) {
    const double culminazione = sole.Culminazione(x, false);
    if (sole.SenoAltezza(culminazione) <= std::sin(CREPUSCOLO_CIVILE * ERFA_DD2R)) {
        return std::nullopt;
    }
    return sole.Centro() + culminazione;
}

// Given: a body's curve and a moment or none. Returns: its altitude and azimuth then.
std::optional<Orizzontali> PosizioneAl(const Curva& curva, std::optional<double> momento) {
    if (!momento) {
        return std::nullopt;
    }
    return curva.Posizione(*momento - curva.Centro());
}

// Given: the apparent vectors of a planet and the Sun (au, true equator and equinox of
// date) and the true obliquity (radians).
// Returns: the planet's elongation, degrees: positive when its ecliptic longitude exceeds
//          the Sun's (east, an evening object), negative west.
double ElongazioneConSegno(double pianeta[3], double sole[3], double obliquita) {
    const double elongazione = eraSepp(pianeta, sole) * ERFA_DR2D;
    // The north ecliptic pole of date: the planet lies east when it turns
    // anticlockwise from the Sun about it.
    double polo[3];
    eraS2c(-ERFA_DPI / 2, ERFA_DPI / 2 - obliquita, polo);
    double verso[3];
    eraPxp(sole, pianeta, verso);
    return eraPdp(verso, polo) > 0 ? elongazione : -elongazione;
}

} // namespace

GiornoCielo GiornoDaiNodi(const Luogo& luogo, const GiornoLocale& giorno, Nodi& nodi) {
    return GiornoDaiNodi(luogo, giorno, nodi.Attorno(giorno.mezzogiorno), Registro::Intero);
}

GiornoCielo GiornoDaiNodi(const Luogo& luogo, const GiornoLocale& giorno, const Intorno& intorno,
                          Registro registro) {
    const bool intero = registro == Registro::Intero;
    GiornoCielo g{};
    g.data = giorno.data;
    g.mezzogiorno = giorno.mezzogiorno;
    const Curva sole(intorno.corpi[static_cast<int>(Corpo::Sole)], giorno.mezzogiorno, luogo);
    const double transito = sole.Culminazione(0, true);
    g.transitoSole = giorno.mezzogiorno + transito;
    const Traiettoria traiettoriaSole(sole, transito);
    g.tramontoSole = traiettoriaSole.Discesa(ORIZZONTE_SOLE);
    g.albaSole = traiettoriaSole.Salita(ORIZZONTE_SOLE);
    if (intero) {
        g.fineCrepuscolo = traiettoriaSole.Discesa(CREPUSCOLO_CIVILE);
        g.inizioCrepuscolo = traiettoriaSole.Salita(CREPUSCOLO_CIVILE);
        g.sera = g.fineCrepuscolo ? g.fineCrepuscolo : NotteChiara(sole, transito + 0.5);
        g.mattina = g.inizioCrepuscolo ? g.inizioCrepuscolo : NotteChiara(sole, transito - 0.5);
    }

    auto vettoreSole = intorno.corpi[static_cast<int>(Corpo::Sole)].Valore(0);
    for (Pianeta p : PIANETI) {
        const int i = static_cast<int>(p);
        const Corpo corpo = CorpoDi(p);
        PianetaDelGiorno& d = g.pianeti[i];
        if (intero) {
            const Curva curva(intorno.corpi[static_cast<int>(corpo)], giorno.mezzogiorno, luogo);
            const Traiettoria traiettoria(curva, transito);
            d.tramonto = traiettoria.Discesa(ORIZZONTE_PIANETA);
            d.sorgere = traiettoria.Salita(ORIZZONTE_PIANETA);
            d.sera = PosizioneAl(curva, g.sera);
            d.mattina = PosizioneAl(curva, g.mattina);
        }
        // At noon: the magnitude and the fraction from the interpolated distances and
        // fraction; the elongation from the interpolated vectors.
        auto vettore = intorno.corpi[static_cast<int>(corpo)].Valore(0);
        const FigurePianeta figure = FigureAl(intorno, p, 0);
        d.magnitudine = figure.magnitudine;
        d.fase = figure.fase;
        d.elongazione =
            ElongazioneConSegno(vettore.data(), vettoreSole.data(), intorno.obliquita);
    }
    return g;
}

Nodi NodiPer(const std::vector<GiornoLocale>& giorni) {
    if (giorni.empty()) {
        return Nodi(posizioni::GIORNO_GIULIANO_MINIMO, posizioni::GIORNO_GIULIANO_MINIMO);
    }
    const auto [primo, ultimo] = std::minmax_element(
        giorni.begin(), giorni.end(),
        [](const GiornoLocale& a, const GiornoLocale& b) { return a.mezzogiorno < b.mezzogiorno; });
    return Nodi(primo->mezzogiorno, ultimo->mezzogiorno);
}

GiornoCielo Giorno(const Luogo& luogo, const GiornoLocale& giorno) {
    Nodi nodi(giorno.mezzogiorno, giorno.mezzogiorno);
    return GiornoDaiNodi(luogo, giorno, nodi);
}

std::vector<GiornoCielo> Giorni(const Luogo& luogo, const std::vector<GiornoLocale>& giorni) {
    for (const GiornoLocale& giorno : giorni) {
        posizioni::VerificaIntervallo(giorno.mezzogiorno);
    }
    RegistriPuliti();
    Nodi nodi = NodiPer(giorni);
    std::vector<GiornoCielo> risultato;
    risultato.reserve(giorni.size());
    for (const GiornoLocale& giorno : giorni) {
        risultato.push_back(GiornoDaiNodi(luogo, giorno, nodi));
    }
    return risultato;
}

} // namespace cielo
