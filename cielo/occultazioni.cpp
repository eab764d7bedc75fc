#include "cielo/occultazioni.h"

#include "cielo/almanacco.h"
#include "cielo/radici.h"
#include "cielo/registri_puliti.h"

#include "posizioni/delta_t.h"
#include "posizioni/intervallo.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

namespace cielo {

namespace {

using posizioni::Corpo;

// A geocentric conjunction in right ascension closer than this may be an occultation
// somewhere: the Moon's parallax (at most 61.5') plus its radius (16.8') and the planet's
// reach 1.32 degrees of closest approach, which the separation at the conjunction in right
// ascension exceeds by up to 1/cos 29 degrees (the Moon's path inclined to the equator).
constexpr double SEPARAZIONE_CANDIDATA = 2; // degrees

// Half the window about the conjunction in which the topocentric closest approach is
// sought, days: the parallax moves it by two hours at most, and the geocentric closest
// approach lies up to an hour and a half from the conjunction in right ascension.
constexpr double FINESTRA_MINIMO = 0.3;
// The topocentric distance sampled every this many days (under half an hour): the Moon
// moves about 0.25 degrees, and the distance turns once in the window.
constexpr double PASSO_MINIMO = 0.02;
// The contacts are sought this far from the deepest moment, days: from the place the Moon
// moves against the planet by 11' an hour at the slowest (at apogee, the planet direct,
// the observer carried along at the equator), so that its radius and the planet's (17.3')
// are crossed in an hour and a half at most.
constexpr double SEMIDURATA = 0.1;
constexpr double PASSO_CONTATTI = 0.01;  // days, under a quarter of the shortest half
constexpr double LARGHEZZA = 1e-6;       // days: a contact to a tenth of a second

// The Moon and the planet seen from the place at one moment.
struct Vista {
    double distanza;      // between the centres, degrees
    double raggioLuna;    // apparent, degrees
    double raggioPianeta; // apparent, degrees
    double altezzaLuna;   // geometric, of the centre, degrees
    double angoloPosizione; // of the planet from the Moon's centre, degrees, 0 to 360
    const posizioni::Istante istante;
    posizioni::Topocentrica luna;
};

// Given: two topocentric places. Returns: the position angle of the second from the first,
// degrees from north through east, 0 to 360.
double AngoloDi(const posizioni::Topocentrica& da, const posizioni::Topocentrica& a) {
    return eraAnp(eraPas(da.ascensioneRetta * ERFA_DD2R, da.declinazione * ERFA_DD2R,
                         a.ascensioneRetta * ERFA_DD2R, a.declinazione * ERFA_DD2R)) *
           ERFA_DR2D;
}

class Scena {
  public:
    Scena(Corpo pianeta, const posizioni::Osservatore& osservatore,
          const posizioni::TerraTabulata& terra)
        : pianeta_(pianeta), osservatore_(osservatore), terra_(terra) {}

    // Given: a Julian Day (UT). Returns: the Moon and the planet from the place then.
    Vista A(double ut) const {
        const posizioni::Istante istante(ut, terra_);
        const auto luna = istante.DalLuogo(istante.Di(Corpo::Luna), osservatore_);
        const auto pianeta = istante.DalLuogo(istante.Di(pianeta_), osservatore_);
        const double d = eraSeps(luna.ascensioneRetta * ERFA_DD2R, luna.declinazione * ERFA_DD2R,
                                 pianeta.ascensioneRetta * ERFA_DD2R,
                                 pianeta.declinazione * ERFA_DD2R);
        return {d * ERFA_DR2D, luna.diametro / 7200, pianeta.diametro / 7200, luna.altezza,
                AngoloDi(luna, pianeta), istante, luna};
    }

    // Given: the view at a moment. Returns: the Sun from the place then.
    posizioni::Topocentrica Sole(const Vista& v) const {
        return v.istante.DalLuogo(v.istante.Di(Corpo::Sole), osservatore_);
    }

  private:
    Corpo pianeta_;
    posizioni::Osservatore osservatore_;
    const posizioni::TerraTabulata& terra_;
};

// Given: the scene, the deepest moment and the sign of the planet's radius (+1 for I and
// IV, -1 for II and III). Returns: the contact before and the one after, where found.
std::array<std::optional<double>, 2> Contatti(const Scena& scena, double massimo, double segno) {
    const FunzioneDelTempo scarto = [&](double t) {
        const Vista v = scena.A(t);
        return v.distanza - (v.raggioLuna + segno * v.raggioPianeta);
    };
    std::array<std::optional<double>, 2> contatti;
    const auto prima = Radici(scarto, massimo - SEMIDURATA, massimo, PASSO_CONTATTI, LARGHEZZA);
    if (!prima.empty()) {
        contatti[0] = prima.back();
    }
    const auto dopo = Radici(scarto, massimo, massimo + SEMIDURATA, PASSO_CONTATTI, LARGHEZZA);
    if (!dopo.empty()) {
        contatti[1] = dopo.front();
    }
    return contatti;
}

// Given: the scene and a geocentric conjunction (UT). Returns: the occultation from the
// place near it, or none when the Moon misses the planet there.
std::optional<Occultazione> Risolvi(const Scena& scena, Corpo pianeta, double congiunzione) {
    const FunzioneDelTempo distanza = [&](double t) { return scena.A(t).distanza; };
    const double da = std::max(congiunzione - FINESTRA_MINIMO, posizioni::GIORNO_GIULIANO_MINIMO);
    const double a = std::min(congiunzione + FINESTRA_MINIMO, posizioni::GIORNO_GIULIANO_MASSIMO);
    std::optional<Svolta> minimo;
    for (const Svolta& s : Svolte(distanza, da, a, PASSO_MINIMO)) {
        if (!s.massimo && (!minimo || s.valore < minimo->valore)) {
            minimo = s;
        }
    }
    if (!minimo) {
        return std::nullopt;
    }
    const Vista centro = scena.A(minimo->t);
    if (centro.distanza >= centro.raggioLuna + centro.raggioPianeta) {
        return std::nullopt;
    }
    Occultazione o{};
    o.pianeta = pianeta;
    o.separazioneMinima = centro.distanza * 3600;
    o.istanti[MASSIMO] = minimo->t;
    const auto esterni = Contatti(scena, minimo->t, 1);
    o.istanti[PRIMO] = esterni[0];
    o.istanti[QUARTO] = esterni[1];
    // In a graze the distance never falls below the difference of the radii: no II, no III.
    const auto interni = Contatti(scena, minimo->t, -1);
    o.istanti[SECONDO] = interni[0];
    o.istanti[TERZO] = interni[1];
    bool vista = false;
    for (int c = 0; c < CONTATTI; ++c) {
        if (!o.istanti[c]) {
            continue;
        }
        const Vista v = scena.A(*o.istanti[c]);
        const posizioni::Topocentrica sole = scena.Sole(v);
        o.altezzaLuna[c] = v.altezzaLuna;
        o.altezzaSole[c] = sole.altezza;
        o.angoloPosizione[c] = v.angoloPosizione;
        o.angoloSole[c] = AngoloDi(v.luna, sole);
        vista = vista || v.altezzaLuna > ALTEZZA_LUNA_SORTA;
    }
    if (!vista) {
        return std::nullopt;
    }
    const double sole = *o.altezzaSole[MASSIMO];
    o.luce = sole > SOLE_GIORNO ? Luce::Giorno : sole > SOLE_NOTTE ? Luce::Crepuscolo : Luce::Notte;
    o.lunaSopraOrizzonte = *o.altezzaLuna[MASSIMO] > ALTEZZA_LUNA_SORTA;
    return o;
}

} // namespace

bool LemboLuminoso(const Occultazione& o, Contatto contatto) {
    const double scarto =
        eraAnpm((*o.angoloPosizione[contatto] - *o.angoloSole[contatto]) * ERFA_DD2R);
    return std::fabs(scarto) < ERFA_DPI / 2;
}

const char* NomeLuce(Luce luce) {
    switch (luce) {
    case Luce::Giorno:
        return "giorno";
    case Luce::Crepuscolo:
        return "crepuscolo";
    case Luce::Notte:
        return "notte";
    }
    return "";
}

std::vector<Occultazione> Occultazioni(double da, double a, std::span<const Corpo> pianeti,
                                       const posizioni::Osservatore& osservatore) {
    posizioni::VerificaIntervallo(da);
    posizioni::VerificaIntervallo(a);
    std::vector<Occultazione> occultazioni;
    if (!(a > da)) {
        return occultazioni;
    }
    RegistriPuliti();
    // The conjunctions a day beyond the span, so that an occultation whose deepest moment
    // lies just inside is not lost to the parallax.
    const double inizio = std::max(da - 1, posizioni::GIORNO_GIULIANO_MINIMO);
    const double fine = std::min(a + 1, posizioni::GIORNO_GIULIANO_MASSIMO);
    const TipoEvento conLaLuna[] = {TipoEvento::CongiunzioneConLaLuna};
    const posizioni::TerraTabulata terra(posizioni::TempoTerrestre(inizio) - 1,
                                         posizioni::TempoTerrestre(fine) + 1);
    for (const Evento& e : Eventi(inizio, fine, pianeti, conLaLuna)) {
        if (!(e.separazione && *e.separazione < SEPARAZIONE_CANDIDATA)) {
            continue;
        }
        const Scena scena(e.pianeta, osservatore, terra);
        if (const auto o = Risolvi(scena, e.pianeta, e.istante);
            o && *o->istanti[MASSIMO] >= da && *o->istanti[MASSIMO] < a) {
            occultazioni.push_back(*o);
        }
    }
    std::sort(occultazioni.begin(), occultazioni.end(),
              [](const Occultazione& x, const Occultazione& y) {
                  return *x.istanti[MASSIMO] < *y.istanti[MASSIMO];
              });
    return occultazioni;
}

} // namespace cielo
