#include "cielo/disco_solare.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <vector>

namespace cielo {

namespace {

constexpr int NODI_GEOCENTRICO = 5;
constexpr int NODI_DAL_LUOGO = 13;

// The unit vectors east and north at the direction (alfa, delta), radians.
void Base(double alfa, double delta, double est[3], double nord[3]) {
    est[0] = -std::sin(alfa);
    est[1] = std::cos(alfa);
    est[2] = 0;
    nord[0] = -std::sin(delta) * std::cos(alfa);
    nord[1] = -std::sin(delta) * std::sin(alfa);
    nord[2] = std::cos(delta);
}

// Given: the Sun's and the planet's apparent right ascension and declination, degrees.
// Returns: the planet's gnomonic x (east) and y (north) about the Sun, arc-seconds.
void Gnomoniche(double alfaSole, double deltaSole, double alfa, double delta, double& x,
                double& y) {
    double sole[3], pianeta[3], est[3], nord[3];
    eraS2c(alfaSole * ERFA_DD2R, deltaSole * ERFA_DD2R, sole);
    eraS2c(alfa * ERFA_DD2R, delta * ERFA_DD2R, pianeta);
    Base(alfaSole * ERFA_DD2R, deltaSole * ERFA_DD2R, est, nord);
    const double lungo = eraPdp(pianeta, sole);
    x = eraPdp(pianeta, est) / lungo * ERFA_DR2AS;
    y = eraPdp(pianeta, nord) / lungo * ERFA_DR2AS;
}

// The values of one member of the place at the nodes.
std::vector<double> Valori(const std::vector<PostoSulSole>& posti, double PostoSulSole::*membro) {
    std::vector<double> valori;
    for (const PostoSulSole& p : posti) {
        valori.push_back(p.*membro);
    }
    return valori;
}

std::vector<PostoSulSole> PostiAiNodi(posizioni::Corpo pianeta, double a, double b,
                                      const std::optional<posizioni::Osservatore>& osservatore) {
    std::vector<PostoSulSole> posti;
    const int n = osservatore ? NODI_DAL_LUOGO : NODI_GEOCENTRICO;
    for (double t : Chebyshev::Nodi(a, b, n)) {
        posti.push_back(PostoEsatto(pianeta, t, osservatore));
    }
    return posti;
}

} // namespace

double DistanzaCentri(const PostoSulSole& p) {
    return std::atan(std::hypot(p.x, p.y) / ERFA_DR2AS) * ERFA_DR2AS;
}

PostoSulSole PostoEsatto(posizioni::Corpo pianeta, double t,
                         const std::optional<posizioni::Osservatore>& osservatore) {
    const posizioni::Istante istante(t);
    const posizioni::Posizione sole = istante.Di(posizioni::Corpo::Sole);
    const posizioni::Posizione corpo = istante.Di(pianeta);
    PostoSulSole p{};
    if (osservatore) {
        const posizioni::Topocentrica s = istante.DalLuogo(sole, *osservatore);
        const posizioni::Topocentrica c = istante.DalLuogo(corpo, *osservatore);
        Gnomoniche(s.ascensioneRetta, s.declinazione, c.ascensioneRetta, c.declinazione, p.x, p.y);
        p.raggioSole = s.diametro / 2;
        p.raggioPianeta = c.diametro / 2;
        p.altezzaSole = s.altezza;
    } else {
        Gnomoniche(sole.ascensioneRetta, sole.declinazione, corpo.ascensioneRetta,
                   corpo.declinazione, p.x, p.y);
        p.raggioSole = sole.diametro / 2;
        p.raggioPianeta = corpo.diametro / 2;
    }
    return p;
}

double AngoloPoloEclittica(double t) {
    const posizioni::Istante istante(t);
    const posizioni::Posizione sole = istante.Di(posizioni::Corpo::Sole);
    double est[3], nord[3];
    Base(sole.ascensioneRetta * ERFA_DD2R, sole.declinazione * ERFA_DD2R, est, nord);
    // The pole of the ecliptic of date on the true equator of date.
    const double epsilon = istante.ObliquitaVera() * ERFA_DD2R;
    double polo[3] = {0, -std::sin(epsilon), std::cos(epsilon)};
    return eraAnp(std::atan2(eraPdp(polo, est), eraPdp(polo, nord))) * ERFA_DR2D;
}

MotoSulSole::MotoSulSole(posizioni::Corpo pianeta, double a, double b,
                         const std::optional<posizioni::Osservatore>& osservatore)
    : MotoSulSole(a, b, PostiAiNodi(pianeta, a, b, osservatore)) {}

MotoSulSole::MotoSulSole(double a, double b, const std::vector<PostoSulSole>& posti)
    : a_(a), b_(b), x_(a, b, Valori(posti, &PostoSulSole::x)),
      y_(a, b, Valori(posti, &PostoSulSole::y)),
      raggioSole_(a, b, Valori(posti, &PostoSulSole::raggioSole)),
      raggioPianeta_(a, b, Valori(posti, &PostoSulSole::raggioPianeta)),
      altezzaSole_(a, b, Valori(posti, &PostoSulSole::altezzaSole)) {}

PostoSulSole MotoSulSole::Posto(double t) const {
    return {x_(t), y_(t), raggioSole_(t), raggioPianeta_(t), altezzaSole_(t)};
}

double MotoSulSole::Distanza(double t) const {
    return DistanzaCentri({x_(t), y_(t), 0, 0, 0});
}

} // namespace cielo
