#include "cielo/almanacco.h"

#include "cielo/radici.h"
#include "cielo/registri_puliti.h"
#include "cielo/transiti.h"

#include "posizioni/delta_t.h"
#include "posizioni/intervallo.h"
#include "posizioni/istante.h"
#include "posizioni/lagrange.h"
#include "posizioni/magnitudine.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace cielo {

namespace {

using posizioni::Corpo;

// The sampling step, days. Every event of a kind is at least several steps from the next
// of its kind (Mercury's greatest elongations 3 weeks, the Moon's conjunctions with a
// planet 4 weeks, the stations 10 days), and the sampled functions turn at most once
// within two steps.
constexpr double PASSO = 2;

// The width to which a root is refined, days: about a second.
constexpr double LARGHEZZA = 1e-5;

constexpr double ELONGAZIONE_SPLENDORE = 20; // degrees: greatest brilliancy beyond it

struct NomeTipo {
    TipoEvento tipo;
    std::string_view nome;
};

constexpr NomeTipo NOMI[] = {
    {TipoEvento::MassimaElongazioneEst, "massima-elongazione-est"},
    {TipoEvento::MassimaElongazioneOvest, "massima-elongazione-ovest"},
    {TipoEvento::CongiunzioneInferiore, "congiunzione-inferiore"},
    {TipoEvento::CongiunzioneSuperiore, "congiunzione-superiore"},
    {TipoEvento::StazionarioInizioRetrogrado, "stazionario-inizio-retrogrado"},
    {TipoEvento::StazionarioFineRetrogrado, "stazionario-fine-retrogrado"},
    {TipoEvento::MassimoSplendore, "massimo-splendore"},
    {TipoEvento::Dicotomia, "dicotomia"},
    {TipoEvento::Perielio, "perielio"},
    {TipoEvento::Afelio, "afelio"},
    {TipoEvento::CongiunzioneConVenere, "congiunzione-con-venere"},
    {TipoEvento::CongiunzioneConLaLuna, "congiunzione-con-la-luna"},
    {TipoEvento::Transito, "transito"},
};

// What the searchers read of a body at one moment (degrees, au).
struct Sintesi {
    double ascensioneRetta = 0;
    double longitudine = 0;
    double distanza = 0;
    double elongazione = 0;
    double angoloDiFase = 0;
    double fase = 0;
    double diametro = 0;
    double magnitudine = 0;
    posizioni::Vettore vettore{};
};

class Cielo;

// The four bodies at one moment, each worked out when first asked for.
class Stato {
  public:
    Stato(const Cielo& cielo, double ut);
    const Sintesi& Visto(Corpo c) const;

  private:
    static constexpr int PUNTI = 8;
    const Cielo& cielo_;
    long long primo_ = 0;              // the first node of the interpolation
    std::array<double, PUNTI> pesi_{}; // Lagrange's weights of its nodes
    mutable std::array<std::optional<Sintesi>, 4> corpi_;
};

const Sintesi& Visto(const Stato& s, Corpo c) {
    return s.Visto(c);
}

// Which of the four bodies a search reads, by posizioni::Corpo.
using Corpi = std::array<bool, 4>;

bool Contiene(const Corpi& corpi, Corpo c) {
    return corpi[static_cast<std::size_t>(c)];
}

// The sky over the span, as the searchers need it at any moment. The precise places of
// the bodies the searches read are computed once every PASSO days (with the Earth
// tabulated) and each moment between is interpolated by an eight-point Lagrange polynomial
// on the apparent vectors, the illuminated fractions and the heliocentric distances: within
// 0.1" for the planets and a few arc-seconds for the Moon (whose swiftest wave, the
// variation, has a period of 14.8 days), so that the refinements of tens of thousands of
// events cost no evaluations. The fraction, not the phase angle: near inferior conjunction
// the angle turns sharply through its maximum, which no polynomial through the nodes
// follows, while the fraction, (1 + cos i) / 2, stays smooth.
class Cielo {
  public:
    static constexpr int PUNTI = 8;
    static constexpr int META = PUNTI / 2;

    struct Nodo {
        std::array<posizioni::Vettore, 4> vettori{}; // apparent, true equator of date, au
        std::array<double, 4> fasi{};                // illuminated fraction
        std::array<double, 4> distanzeDalSole{};     // au
        double obliquita = 0;                        // true, radians
    };

    Cielo(double da, double a, const Corpi& corpi)
        : corpi_(corpi),
          inizio_(std::max(da - (META + 1) * PASSO, posizioni::GIORNO_GIULIANO_MINIMO)),
          terra_(posizioni::TempoTerrestre(inizio_) - 1,
                 posizioni::TempoTerrestre(a + (META + 2) * PASSO) + 1) {
        if (std::none_of(corpi.begin(), corpi.end(), [](bool c) { return c; })) {
            return;
        }
        const double fine = std::min(a + (META + 1) * PASSO, posizioni::GIORNO_GIULIANO_MASSIMO);
        const auto quanti = static_cast<long long>(std::ceil((fine - inizio_) / PASSO)) + 1;
        nodi_.reserve(static_cast<std::size_t>(quanti));
        for (long long i = 0; i < quanti; ++i) {
            const double t = std::min(inizio_ + static_cast<double>(i) * PASSO, fine);
            const posizioni::Istante istante(t, terra_);
            Nodo n;
            for (Corpo c : posizioni::CORPI) {
                if (!Contiene(corpi, c)) {
                    continue;
                }
                const posizioni::Posizione p = istante.Di(c);
                const auto k = static_cast<std::size_t>(c);
                n.vettori[k] = p.vettore;
                n.fasi[k] = p.fase.value_or(1);
                n.distanzeDalSole[k] = p.distanzaDalSole;
            }
            n.obliquita = istante.ObliquitaVera() * ERFA_DD2R;
            nodi_.push_back(n);
        }
    }

    const Corpi& Tabulati() const { return corpi_; }
    const posizioni::TerraTabulata& Terra() const { return terra_; }
    double Inizio() const { return inizio_; }
    long long Nodi() const { return static_cast<long long>(nodi_.size()); }
    const Nodo& NodoNumero(long long i) const { return nodi_[static_cast<std::size_t>(i)]; }

    // Given: a Julian Day (UT) within the span. Returns: the bodies tabulated, then.
    Stato StatoAl(double ut) const { return Stato(*this, ut); }

  private:
    Corpi corpi_;
    double inizio_; // the first node, Julian Day (UT)
    posizioni::TerraTabulata terra_;
    std::vector<Nodo> nodi_;
};

Stato::Stato(const Cielo& cielo, double ut) : cielo_(cielo) {
    const double x = (ut - cielo.Inizio()) / PASSO;
    const long long ultimo = std::max(cielo.Nodi() - PUNTI, 0LL);
    primo_ = std::clamp(static_cast<long long>(std::floor(x)) - (Cielo::META - 1), 0LL, ultimo);
    pesi_ = posizioni::PesiLagrange<PUNTI>(x, primo_);
}

const Sintesi& Stato::Visto(Corpo c) const {
    const auto k = static_cast<std::size_t>(c);
    if (corpi_[k]) {
        return *corpi_[k];
    }
    Sintesi s;
    double fase = 0;
    double distanzaDalSole = 0;
    double obliquita = 0;
    for (int i = 0; i < PUNTI; ++i) {
        if (pesi_[static_cast<std::size_t>(i)] == 0) {
            continue;
        }
        const Cielo::Nodo& m = cielo_.NodoNumero(primo_ + i);
        for (std::size_t j = 0; j < 3; ++j) {
            s.vettore[j] += pesi_[static_cast<std::size_t>(i)] * m.vettori[k][j];
        }
        fase += pesi_[static_cast<std::size_t>(i)] * m.fasi[k];
        distanzaDalSole += pesi_[static_cast<std::size_t>(i)] * m.distanzeDalSole[k];
        obliquita += pesi_[static_cast<std::size_t>(i)] * m.obliquita;
    }
    double v[3] = {s.vettore[0], s.vettore[1], s.vettore[2]};
    double alfa = 0;
    double delta = 0;
    eraC2s(v, &alfa, &delta);
    s.ascensioneRetta = eraAnp(alfa) * ERFA_DR2D;
    // The ecliptic longitude: the vector turned about the equinox by the obliquity.
    s.longitudine =
        eraAnp(std::atan2(v[1] * std::cos(obliquita) + v[2] * std::sin(obliquita), v[0])) *
        ERFA_DR2D;
    s.distanza = eraPm(v);
    s.diametro = 2 * std::asin(posizioni::Raggio(c) * 1000 / (s.distanza * ERFA_DAU)) * ERFA_DR2AS;
    s.fase = std::clamp(fase, 0.0, 1.0);
    s.angoloDiFase = posizioni::AngoloDiFaseDaFase(s.fase);
    if (posizioni::EPianeta(c)) {
        s.magnitudine = posizioni::MagnitudinePianeta(c, distanzaDalSole, s.distanza, s.angoloDiFase);
    }
    if (c != Corpo::Sole) {
        const Sintesi& sole = Visto(Corpo::Sole);
        const double angolo = posizioni::Separazione(s.vettore, sole.vettore);
        const bool est = eraAnpm((s.longitudine - sole.longitudine) * ERFA_DD2R) > 0;
        s.elongazione = est ? angolo : -angolo;
    }
    corpi_[k] = s;
    return *corpi_[k];
}

// The span of the samples: the events' span widened by two steps each side, so that an
// event near an end is bracketed, and kept within the precise positions' years.
struct Campionatura {
    double da;
    double a;
};

class Ricerca {
  public:
    Ricerca(double da, double a, const Corpi& corpi)
        : campioni_{std::max(da - 2 * PASSO, posizioni::GIORNO_GIULIANO_MINIMO),
                    std::min(a + 2 * PASSO, posizioni::GIORNO_GIULIANO_MASSIMO)},
          cielo_(campioni_.da, campioni_.a, corpi), da_(da), a_(a) {}

    // Each searcher appends its events; the ones outside [da, a) are dropped. The planet's
    // figures then come from the nodes where the searches tabulated it and the Sun, and
    // from its exact place for the searches that need neither (apsides, transits).
    void Aggiungi(Corpo pianeta, TipoEvento tipo, double t, std::optional<double> separazione,
                  std::optional<double> longitudine) {
        if (!(t >= da_ && t < a_)) {
            return;
        }
        if (Contiene(cielo_.Tabulati(), pianeta) && Contiene(cielo_.Tabulati(), Corpo::Sole)) {
            const Stato s = cielo_.StatoAl(t);
            const Sintesi& p = Visto(s, pianeta);
            eventi_.push_back({pianeta, tipo, t, p.elongazione, p.magnitudine, p.fase,
                               p.diametro, separazione, longitudine});
            return;
        }
        const posizioni::Posizione p = posizioni::Istante(t, cielo_.Terra()).Di(pianeta);
        eventi_.push_back({pianeta, tipo, t, *p.elongazione, *p.magnitudine, *p.fase,
                           p.diametro, separazione, longitudine});
    }

    // A function of the sky at each moment, sampled over the span.
    template <class F> FunzioneDelTempo Funzione(F f) {
        return [this, f](double t) { return f(cielo_.StatoAl(t)); };
    }

    std::vector<double> Radici(const FunzioneDelTempo& f) {
        return cielo::Radici(f, campioni_.da, campioni_.a, PASSO, LARGHEZZA);
    }
    std::vector<Svolta> Svolte(const FunzioneDelTempo& f) {
        return cielo::Svolte(f, campioni_.da, campioni_.a, PASSO);
    }

    Stato StatoAl(double t) const { return cielo_.StatoAl(t); }
    const Campionatura& Campioni() const { return campioni_; }
    std::vector<Evento>& Trovati() { return eventi_; }

  private:
    Campionatura campioni_;
    Cielo cielo_;
    double da_, a_;
    std::vector<Evento> eventi_;
};

// Greatest elongations: the maxima of the angular distance from the Sun.
void MassimeElongazioni(Ricerca& r, Corpo p) {
    const auto distanza =
        r.Funzione([p](const Stato& s) { return std::fabs(Visto(s, p).elongazione); });
    for (const Svolta& s : r.Svolte(distanza)) {
        if (s.massimo) {
            const bool est = Visto(r.StatoAl(s.t), p).elongazione > 0;
            r.Aggiungi(
                p, est ? TipoEvento::MassimaElongazioneEst : TipoEvento::MassimaElongazioneOvest,
                s.t, std::nullopt, std::nullopt);
        }
    }
}

// Conjunctions with the Sun: the difference of apparent ecliptic longitudes through zero.
void Congiunzioni(Ricerca& r, Corpo p) {
    const auto differenza = r.Funzione([p](const Stato& s) {
        return eraAnpm((Visto(s, p).longitudine - Visto(s, Corpo::Sole).longitudine) * ERFA_DD2R);
    });
    for (double t : r.Radici(differenza)) {
        const Stato s = r.StatoAl(t);
        const bool inferiore = Visto(s, p).distanza < Visto(s, Corpo::Sole).distanza;
        r.Aggiungi(
            p, inferiore ? TipoEvento::CongiunzioneInferiore : TipoEvento::CongiunzioneSuperiore, t,
            posizioni::Separazione(Visto(s, p).vettore, Visto(s, Corpo::Sole).vettore),
            std::nullopt);
    }
}

// Stations: the apparent longitude at a turning point. The longitude wraps at 360
// degrees, so each bracket of three samples is refined on the longitude measured from
// its middle sample, which does not.
void Stazioni(Ricerca& r, Corpo p) {
    const Campionatura& c = r.Campioni();
    const auto longitudine = [&](double t) { return Visto(r.StatoAl(t), p).longitudine; };
    const auto n = static_cast<long long>(std::floor((c.a - c.da) / PASSO));
    for (long long i = 1; i < n; ++i) {
        const double t = c.da + static_cast<double>(i) * PASSO;
        const double prima = eraAnpm((longitudine(t) - longitudine(t - PASSO)) * ERFA_DD2R);
        const double dopo = eraAnpm((longitudine(t + PASSO) - longitudine(t)) * ERFA_DD2R);
        if ((prima > 0) == (dopo > 0)) {
            continue;
        }
        const double centro = longitudine(t);
        const auto relativa = [&](double s) {
            return eraAnpm((longitudine(s) - centro) * ERFA_DD2R) * ERFA_DR2D;
        };
        for (const Svolta& s : cielo::Svolte(relativa, t - PASSO, t + PASSO, PASSO)) {
            r.Aggiungi(p,
                       s.massimo ? TipoEvento::StazionarioInizioRetrogrado
                                 : TipoEvento::StazionarioFineRetrogrado,
                       s.t, std::nullopt, longitudine(s.t));
        }
    }
}

// Greatest brilliancy: the magnitude's minima at an elongation over 20 degrees.
void MassimiSplendori(Ricerca& r, Corpo p) {
    const auto magnitudine = r.Funzione([p](const Stato& s) { return Visto(s, p).magnitudine; });
    for (const Svolta& s : r.Svolte(magnitudine)) {
        if (!s.massimo && std::fabs(Visto(r.StatoAl(s.t), p).elongazione) > ELONGAZIONE_SPLENDORE) {
            r.Aggiungi(p, TipoEvento::MassimoSplendore, s.t, std::nullopt, std::nullopt);
        }
    }
}

// Dichotomy: the phase angle through 90 degrees.
void Dicotomie(Ricerca& r, Corpo p) {
    const auto angolo = r.Funzione([p](const Stato& s) { return Visto(s, p).angoloDiFase - 90; });
    for (double t : r.Radici(angolo)) {
        r.Aggiungi(p, TipoEvento::Dicotomia, t, std::nullopt, std::nullopt);
    }
}

// Perihelion and aphelion: the extremes of the planet's geometric heliocentric distance at
// the instant (eraPlan94, in TT).
void Apsidi(Ricerca& r, Corpo p) {
    const int numero = p == Corpo::Mercurio ? 1 : 2;
    const auto distanza = [numero](double ut) {
        double pv[2][3];
        eraPlan94(posizioni::TempoTerrestre(ut), 0, numero, pv);
        return eraPm(pv[0]);
    };
    for (const Svolta& s : r.Svolte(distanza)) {
        r.Aggiungi(p, s.massimo ? TipoEvento::Afelio : TipoEvento::Perielio, s.t, std::nullopt,
                   std::nullopt);
    }
}

// Conjunctions in right ascension with another body: the sine of the difference through
// zero with its cosine positive (the other zeros are oppositions in right ascension).
void CongiunzioniInAscensione(Ricerca& r, Corpo p, Corpo altro, TipoEvento tipo) {
    const auto seno = r.Funzione([p, altro](const Stato& s) {
        return std::sin((Visto(s, p).ascensioneRetta - Visto(s, altro).ascensioneRetta) *
                        ERFA_DD2R);
    });
    for (double t : r.Radici(seno)) {
        const Stato s = r.StatoAl(t);
        if (std::cos((Visto(s, p).ascensioneRetta - Visto(s, altro).ascensioneRetta) * ERFA_DD2R) >
            0) {
            r.Aggiungi(p, tipo, t,
                       posizioni::Separazione(Visto(s, p).vettore, Visto(s, altro).vettore),
                       std::nullopt);
        }
    }
}

// Transits: the geocentric greatest transit of each, as cielo/transiti.h finds it.
void GrandiTransiti(Ricerca& r, Corpo p, double da, double a) {
    for (const Transito& t : cielo::Transiti(da, a, {p})) {
        r.Aggiungi(p, TipoEvento::Transito, *t.geocentrico.istanti[MASSIMO], std::nullopt,
                   std::nullopt);
    }
}

bool Chiesto(std::span<const TipoEvento> tipi, TipoEvento tipo) {
    return std::find(tipi.begin(), tipi.end(), tipo) != tipi.end();
}

// The bodies the searches of the kinds asked read at every sample: the Sun and the planet
// for the searches on its elongation, longitude and phase; Venus as well for Mercury's
// conjunctions with her, the Moon for the conjunctions with it. Apsides and transits read
// none (they have their own ways).
Corpi CorpiLetti(std::span<const Corpo> pianeti, std::span<const TipoEvento> tipi) {
    using T = TipoEvento;
    Corpi corpi{};
    const auto leggi = [&corpi](Corpo c) { corpi[static_cast<std::size_t>(c)] = true; };
    for (Corpo p : pianeti) {
        if (!posizioni::EPianeta(p)) {
            continue;
        }
        for (TipoEvento t : tipi) {
            if (t == T::Perielio || t == T::Afelio || t == T::Transito ||
                (t == T::MassimoSplendore && p != Corpo::Venere) ||
                (t == T::CongiunzioneConVenere && p != Corpo::Mercurio)) {
                continue;
            }
            leggi(Corpo::Sole);
            leggi(p);
            if (t == T::CongiunzioneConVenere) {
                leggi(Corpo::Venere);
            } else if (t == T::CongiunzioneConLaLuna) {
                leggi(Corpo::Luna);
            }
        }
    }
    return corpi;
}

} // namespace

std::string_view NomeEvento(TipoEvento tipo) {
    for (const NomeTipo& n : NOMI) {
        if (n.tipo == tipo) {
            return n.nome;
        }
    }
    return {};
}

std::optional<TipoEvento> TipoDaNome(std::string_view nome) {
    for (const NomeTipo& n : NOMI) {
        if (n.nome == nome) {
            return n.tipo;
        }
    }
    return std::nullopt;
}

std::vector<Evento> Eventi(double da, double a, std::span<const Corpo> pianeti,
                           std::span<const TipoEvento> tipi) {
    posizioni::VerificaIntervallo(da);
    posizioni::VerificaIntervallo(a);
    if (!(a > da)) {
        return {};
    }
    RegistriPuliti();
    Ricerca r(da, a, CorpiLetti(pianeti, tipi));
    for (Corpo p : pianeti) {
        if (!posizioni::EPianeta(p)) {
            continue;
        }
        using T = TipoEvento;
        if (Chiesto(tipi, T::MassimaElongazioneEst) || Chiesto(tipi, T::MassimaElongazioneOvest)) {
            MassimeElongazioni(r, p);
        }
        if (Chiesto(tipi, T::CongiunzioneInferiore) || Chiesto(tipi, T::CongiunzioneSuperiore)) {
            Congiunzioni(r, p);
        }
        if (Chiesto(tipi, T::StazionarioInizioRetrogrado) ||
            Chiesto(tipi, T::StazionarioFineRetrogrado)) {
            Stazioni(r, p);
        }
        if (p == Corpo::Venere && Chiesto(tipi, T::MassimoSplendore)) {
            MassimiSplendori(r, p);
        }
        if (Chiesto(tipi, T::Dicotomia)) {
            Dicotomie(r, p);
        }
        if (Chiesto(tipi, T::Perielio) || Chiesto(tipi, T::Afelio)) {
            Apsidi(r, p);
        }
        if (p == Corpo::Mercurio && Chiesto(tipi, T::CongiunzioneConVenere)) {
            CongiunzioniInAscensione(r, p, Corpo::Venere, T::CongiunzioneConVenere);
        }
        if (Chiesto(tipi, T::CongiunzioneConLaLuna)) {
            CongiunzioniInAscensione(r, p, Corpo::Luna, T::CongiunzioneConLaLuna);
        }
        if (Chiesto(tipi, T::Transito)) {
            GrandiTransiti(r, p, da, a);
        }
    }
    std::vector<Evento> eventi = std::move(r.Trovati());
    // Each searcher found both kinds of its pair; keep the types asked for.
    std::erase_if(eventi, [&](const Evento& e) { return !Chiesto(tipi, e.tipo); });
    std::sort(eventi.begin(), eventi.end(),
              [](const Evento& x, const Evento& y) { return x.istante < y.istante; });
    return eventi;
}

} // namespace cielo
