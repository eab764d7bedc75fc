#include "cielo/finestre.h"

#include "cielo/curva.h"
#include "cielo/giorno_nodi.h"
#include "cielo/momenti.h"
#include "cielo/nodi.h"
#include "cielo/registri_puliti.h"
#include "cielo/scena.h"
#include "posizioni/intervallo.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace cielo {

namespace {

constexpr double PASSO = 3.0 / 1440;      // days between the moments looked at
// The most a body's altitude changes from one moment looked at to the next, degrees: the
// sky turns 15.04 degrees an hour, and no altitude changes faster than that.
constexpr double SALITA_PER_PASSO = 0.8;
constexpr int RAFFINAMENTI = 4;           // halvings of a window's ends: to 11 seconds

// The Moon over one evening or morning: its direction of date, fixed over the hours
// (its light needs it to a degree or so), and its phase.
struct LunaDellaSera {
    double alfa, delta;     // geocentric right ascension and declination of date, radians
    double vettore[3];      // au, true equator of date (precession only)
    double angoloFase;      // degrees, 0 at full Moon
};

// Given: the bodies around a date, x (days from its centre) and the Sun's apparent vector
//        then (au, of date). Returns: the Moon then.
LunaDellaSera LunaAl(const Intorno& intorno, double x, double sole[3]) {
    LunaDellaSera luna{};
    const auto vettore = intorno.luna.Valore(x);
    std::copy(vettore.begin(), vettore.end(), luna.vettore);
    eraC2s(luna.vettore, &luna.alfa, &luna.delta);
    luna.angoloFase = 180 - eraSepp(luna.vettore, sole) * ERFA_DR2D;
    return luna;
}

// What one planet's search over one date shares.
struct Contesto {
    const Luogo& luogo;
    const Condizioni& condizioni;
    const Intorno& intorno;
    const Curva& sole;
    const Curva& pianeta;
    Pianeta quale;
    double mezzogiorno;
    double anno;
    Coefficienti estinzione; // the date's, for the place's air
};

// One evening's or morning's fixed quantities: the planet's magnitude, its distance from
// the Sun and from the Moon, the Moon's place.
struct Serata {
    double magnitudine;
    double distanzaSole;
    double distanzaLuna;
    LunaDellaSera luna;
    double deriva; // the apparent sidereal time less the rotation angle, radians
};

// Given: the context, x (days from noon) and the Moon then, if already found.
Serata SerataAl(const Contesto& c, double x, const std::optional<LunaDellaSera>& luna = {}) {
    auto vettoreSole = c.intorno.corpi[static_cast<int>(Corpo::Sole)].Valore(x);
    auto vettore = c.intorno.corpi[static_cast<int>(CorpoDi(c.quale))].Valore(x);
    Serata s{};
    s.magnitudine = FigureAl(c.intorno, c.quale, x).magnitudine;
    s.distanzaSole = eraSepp(vettore.data(), vettoreSole.data()) * ERFA_DR2D;
    s.luna = luna ? *luna : LunaAl(c.intorno, x, vettoreSole.data());
    s.distanzaLuna = eraSepp(vettore.data(), s.luna.vettore) * ERFA_DR2D;
    s.deriva = vettoreSole[3];
    return s;
}

struct Punto {
    std::optional<double> margine;
    Orizzontali posizione;
};

// Given: the context, the evening's quantities, x, days from noon, evening or morning and
//        the sine of the planet's altitude then (or not, found here).
// Returns: the margin (limit less magnitude) then and the planet's place; no margin when
//          the planet is below the horizon or on the other side of the sky.
Punto PuntoAl(const Contesto& c, const Serata& s, double x, Momento momento, double seno) {
    // Below the horizon most of the night: told by the altitude's sine alone, before the
    // cost of the altitude and azimuth.
    if (seno < 0) {
        return {std::nullopt, {}};
    }
    const Orizzontali posizione = c.pianeta.Posizione(x);
    // An evening's planet is the one going down in the western sky after the Sun; a
    // morning's, the one coming up in the east before it. Where a planet far north or south
    // of the Sun stays up all night, this keeps a morning star out of the evening.
    const bool ovest = posizione.azimut >= 180;
    if (posizione.altezza < 0 || ovest != (momento == Momento::Sera)) {
        return {std::nullopt, posizione};
    }
    const double lat = c.luogo.latitudine * ERFA_DD2R;
    const double orario = eraEra00(c.mezzogiorno + x, 0) + s.deriva +
                          c.luogo.longitudine * ERFA_DD2R - s.luna.alfa;
    const double altezzaLuna =
        std::asin(std::sin(lat) * std::sin(s.luna.delta) +
                  std::cos(lat) * std::cos(s.luna.delta) * std::cos(orario)) *
        ERFA_DR2D;
    const double altezzaSole = std::asin(c.sole.SenoAltezza(x)) * ERFA_DR2D;
    const Scena scena{posizione.altezza,  altezzaSole,    altezzaLuna,
                      s.distanzaSole,     s.distanzaLuna, s.luna.angoloFase,
                      c.luogo.latitudine, c.luogo.quota,  c.anno};
    return {MagnitudineLimite(scena, c.condizioni, IndiceColore(c.quale), c.estinzione) -
                s.magnitudine,
            posizione};
}

Punto PuntoAl(const Contesto& c, const Serata& s, double x, Momento momento) {
    return PuntoAl(c, s, x, momento, c.pianeta.SenoAltezza(x));
}

bool Visibile(const Punto& p) { return p.margine && *p.margine >= 0; }

// Given: two moments x (days from noon), the planet invisible at `fuori` and visible at
//        `dentro`. Returns: the moment it becomes (or stops being) visible between them.
double Bordo(const Contesto& c, const Serata& s, Momento momento, double fuori, double dentro) {
    for (int i = 0; i < RAFFINAMENTI; ++i) {
        const double mezzo = (fuori + dentro) / 2;
        (Visibile(PuntoAl(c, s, mezzo, momento)) ? dentro : fuori) = mezzo;
    }
    return dentro;
}

// Percorri
// Given: the context, the evening's or morning's quantities (at the span's middle), the
//        span looked through (days from noon) and what to do at each moment.
// Walks the span every PASSO, calling visita(i, x, punto) with the moment's index, x and
// point until it returns true. Moments well below the horizon, and the next ones, which are
// too, are stepped over: the first and the last of them visited as unseen, with no margin.
template <typename Visita>
void Percorri(const Contesto& c, const Serata& s, Momento momento, double da, double a,
              Visita&& visita) {
    const int passi = static_cast<int>(std::ceil((a - da) / PASSO));
    const auto al = [&](int i) { return std::min(da + i * PASSO, a); };
    for (int i = 0; i <= passi; ++i) {
        const double x = al(i);
        const double seno = c.pianeta.SenoAltezza(x);
        if (seno < 0) {
            const double sotto = -std::asin(seno) * ERFA_DR2D;
            const int sottoFinoA =
                std::min(passi, i + static_cast<int>((sotto - 0.01) / SALITA_PER_PASSO));
            if (visita(i, x, Punto{}) || visita(sottoFinoA, al(sottoFinoA), Punto{})) {
                return;
            }
            i = sottoFinoA;
            continue;
        }
        if (visita(i, x, PuntoAl(c, s, x, momento, seno))) {
            return;
        }
    }
}

// Given: the context, the evening's or morning's quantities (at the span's middle) and the
//        span looked through, days from noon.
// Returns: the window of that span, if the planet is seen in it.
std::optional<FinestraVisibilita> Finestra(const Contesto& c, const Serata& s, Momento momento,
                                           double da, double a) {
    std::optional<double> primo, ultimo, precedente, dopoUltimo;
    double migliore = 0;
    Punto puntoMigliore{};
    Percorri(c, s, momento, da, a, [&](int, double x, const Punto& p) {
        if (Visibile(p)) {
            if (!primo) {
                primo = x;
            }
            ultimo = x;
            dopoUltimo.reset();
            if (!puntoMigliore.margine || *p.margine > *puntoMigliore.margine) {
                puntoMigliore = p;
                migliore = x;
            }
        } else if (!primo) {
            precedente = x;
        } else if (!dopoUltimo) {
            dopoUltimo = x;
        }
        return false;
    });
    if (!primo) {
        return std::nullopt;
    }
    const double inizio = precedente ? Bordo(c, s, momento, *precedente, *primo) : *primo;
    const double fine = dopoUltimo ? Bordo(c, s, momento, *dopoUltimo, *ultimo) : *ultimo;
    return FinestraVisibilita{c.mezzogiorno + inizio, c.mezzogiorno + fine,
                              c.mezzogiorno + migliore, puntoMigliore.posizione,
                              *puntoMigliore.margine, s.magnitudine};
}

// A moment of a span at which the planet is seen: its index among the moments looked at.
struct Visto {
    int passo;
    FinestraVisibilita istante; // that moment alone: beginning, end and best
};

// Presenza
// Given: as Finestra, and the index of the moment to look at first.
// Returns: a moment among those Finestra looks at at which the planet is seen (that one
//          first, then the first of the span); none exactly when Finestra finds no window.
std::optional<Visto> Presenza(const Contesto& c, const Serata& s, Momento momento, double da,
                              double a, int primoPasso) {
    std::optional<Visto> visto;
    const auto trovato = [&](int i, double x, const Punto& p) {
        if (Visibile(p)) {
            const double t = c.mezzogiorno + x;
            visto = Visto{i, {t, t, t, p.posizione, *p.margine, s.magnitudine}};
        }
        return visto.has_value();
    };
    const int passi = static_cast<int>(std::ceil((a - da) / PASSO));
    if (primoPasso >= 0 && primoPasso <= passi) {
        const double x = std::min(da + primoPasso * PASSO, a);
        if (trovato(primoPasso, x, PuntoAl(c, s, x, momento))) {
            return visto;
        }
    }
    Percorri(c, s, momento, da, a, trovato);
    return visto;
}

// Given: the context, the planet's upper culmination nearest the Sun's transit (days from
//        noon), the Sun's altitude then (above ALTEZZA_SOLE_DI_GIORNO) and the quantities
//        there. Returns: the planet at that culmination, if above the horizon.
std::optional<CulminazioneDiGiorno> DiGiorno(const Contesto& c, const Serata& s, double x,
                                             double altezzaSole) {
    const Punto p = PuntoAl(c, s, x, c.pianeta.Posizione(x).azimut >= 180 ? Momento::Sera : Momento::Mattina);
    if (!p.margine) {
        return std::nullopt;
    }
    return CulminazioneDiGiorno{c.mezzogiorno + x, p.posizione, altezzaSole, *p.margine};
}

// The spans an evening and a morning are looked through, days from noon: from sunset (or
// the transit, in a polar night) to the Sun's lower culmination, and from the lower
// culmination before to sunrise (or the transit); none where the Sun does not set.
struct Intervalli {
    std::optional<std::pair<double, double>> sera, mattina;
};

Intervalli IntervalliDi(const GiornoCielo& g, const Curva& sole) {
    const double transito = g.transitoSole - g.mezzogiorno;
    const bool notte = sole.Posizione(transito).altezza < ORIZZONTE_SOLE;
    Intervalli i;
    const double dopo = sole.Culminazione(transito + 0.5, false);
    const double prima = sole.Culminazione(transito - 0.5, false);
    if (g.tramontoSole || notte) {
        i.sera = {g.tramontoSole ? *g.tramontoSole - g.mezzogiorno : transito, dopo};
    }
    if (g.albaSole || notte) {
        i.mattina = {prima, g.albaSole ? *g.albaSole - g.mezzogiorno : transito};
    }
    return i;
}

// A date's sky for the windows: its record, the bodies around its noon, the Sun's and the
// planets' paths, the spans of its evening and morning and what stays fixed over each.
class DataVisibile {
  public:
    // Given: the place, the date, the nodes kept over the dates, the air and the eye, and
    // whether the record is whole, with the planets' daylight culminations, or only what the
    // first and last visibilities need.
    DataVisibile(const Luogo& luogo, const GiornoLocale& giorno, Nodi& nodi,
                 const Condizioni& condizioni, Registro registro)
        : luogo_(luogo), condizioni_(condizioni), intorno_(nodi.Attorno(giorno.mezzogiorno)),
          cielo_(GiornoDaiNodi(luogo, giorno, intorno_, registro)),
          sole_(intorno_.corpi[static_cast<int>(Corpo::Sole)], giorno.mezzogiorno, luogo),
          pianeti_{Curva(intorno_.corpi[static_cast<int>(Corpo::Mercurio)], giorno.mezzogiorno, luogo),
                   Curva(intorno_.corpi[static_cast<int>(Corpo::Venere)], giorno.mezzogiorno, luogo)},
          intervalli_(IntervalliDi(cielo_, sole_)), anno_(AnnoDecimale(giorno.mezzogiorno)),
          estinzione_(CoefficientiEstinzione(condizioni.atmosfera, luogo.latitudine, luogo.quota,
                                             anno_)) {
        // The Moon of the evening and of the morning, at each span's middle, for both planets.
        const auto lunaDi = [&](const std::optional<std::pair<double, double>>& span) {
            std::optional<LunaDellaSera> luna;
            if (span && span->second > span->first) {
                const double x = (span->first + span->second) / 2;
                auto sole = intorno_.corpi[static_cast<int>(Corpo::Sole)].Valore(x);
                luna = LunaAl(intorno_, x, sole.data());
            }
            return luna;
        };
        const auto lunaSera = lunaDi(intervalli_.sera);
        const auto lunaMattina = lunaDi(intervalli_.mattina);
        const double transito = cielo_.transitoSole - cielo_.mezzogiorno;
        for (Pianeta p : PIANETI) {
            const int i = static_cast<int>(p);
            const Contesto c = ContestoDi(p, condizioni_);
            if (lunaSera) {
                sera_[i] = SerataAl(c, (intervalli_.sera->first + intervalli_.sera->second) / 2,
                                    lunaSera);
            }
            if (lunaMattina) {
                mattina_[i] = SerataAl(
                    c, (intervalli_.mattina->first + intervalli_.mattina->second) / 2, lunaMattina);
            }
            if (registro == Registro::Intero) {
                const double culmine = pianeti_[i].Culminazione(transito, true);
                const double altezzaSole = sole_.Posizione(culmine).altezza;
                if (altezzaSole > ALTEZZA_SOLE_DI_GIORNO) {
                    culmine_[i] = {culmine, altezzaSole, SerataAl(c, culmine)};
                }
            }
        }
    }
    DataVisibile(const DataVisibile&) = delete;
    DataVisibile& operator=(const DataVisibile&) = delete;

    const GiornoCielo& Cielo() const { return cielo_; }
    bool ConNotte() const { return intervalli_.sera || intervalli_.mattina; }

    // Given: a planet, evening or morning and the instrument.
    // Returns: that span's window, if any.
    std::optional<FinestraVisibilita> FinestraDi(Pianeta p, Momento momento,
                                                 const Condizioni& conStrumento) const {
        const auto& [span, serata] = Di(p, momento);
        if (!serata) {
            return std::nullopt;
        }
        return Finestra(ContestoDi(p, conStrumento), *serata, momento, span->first, span->second);
    }

    // Given: as FinestraDi, and the index of the span's moment to look at first.
    // Returns: a moment of the span at which the planet is seen, if any (Presenza).
    std::optional<Visto> PresenzaDi(Pianeta p, Momento momento, const Condizioni& conStrumento,
                                    int primoPasso) const {
        const auto& [span, serata] = Di(p, momento);
        if (!serata) {
            return std::nullopt;
        }
        return Presenza(ContestoDi(p, conStrumento), *serata, momento, span->first,
                        span->second, primoPasso);
    }

    // Given: a planet and the instrument. Returns: the planet at its upper culmination in
    // daylight, if the Sun then stands above ALTEZZA_SOLE_DI_GIORNO and it is above the
    // horizon (asked for on construction).
    std::optional<CulminazioneDiGiorno> CulminazioneDi(Pianeta p,
                                                       const Condizioni& conStrumento) const {
        const auto& culmine = culmine_[static_cast<int>(p)];
        if (!culmine) {
            return std::nullopt;
        }
        return DiGiorno(ContestoDi(p, conStrumento), culmine->serata, culmine->x,
                        culmine->altezzaSole);
    }

  private:
    struct Culmine {
        double x; // days from noon
        double altezzaSole;
        Serata serata;
    };
    using Intervallo = std::optional<std::pair<double, double>>;

    Contesto ContestoDi(Pianeta p, const Condizioni& conStrumento) const {
        return {luogo_, conStrumento,          intorno_, sole_, pianeti_[static_cast<int>(p)],
                p,      cielo_.mezzogiorno, anno_, estinzione_};
    }

    // The span of the evening or the morning and the planet's quantities over it.
    std::pair<const Intervallo&, const std::optional<Serata>&> Di(Pianeta p,
                                                                  Momento momento) const {
        const int i = static_cast<int>(p);
        if (momento == Momento::Sera) {
            return {intervalli_.sera, sera_[i]};
        }
        return {intervalli_.mattina, mattina_[i]};
    }

    const Luogo& luogo_;
    const Condizioni& condizioni_;
    Intorno intorno_;
    GiornoCielo cielo_;
    Curva sole_;
    std::array<Curva, 2> pianeti_; // by Pianeta
    Intervalli intervalli_;
    double anno_;
    Coefficienti estinzione_;
    std::array<std::optional<Serata>, 2> sera_, mattina_; // by Pianeta
    std::array<std::optional<Culmine>, 2> culmine_;
};

std::vector<Condizioni> ConStrumenti(const Condizioni& condizioni,
                                     const std::vector<Strumento>& strumenti) {
    std::vector<Condizioni> conStrumento(strumenti.size(), condizioni);
    for (std::size_t k = 0; k < strumenti.size(); ++k) {
        conStrumento[k].strumento = strumenti[k];
    }
    return conStrumento;
}

} // namespace

std::vector<GiornoVisibile> GiorniVisibili(const Luogo& luogo, const std::vector<GiornoLocale>& giorni,
                                           const Condizioni& condizioni,
                                           const std::vector<Strumento>& strumenti) {
    for (const GiornoLocale& giorno : giorni) {
        posizioni::VerificaIntervallo(giorno.mezzogiorno);
    }
    RegistriPuliti();
    Nodi nodi = NodiPer(giorni);
    const std::vector<Condizioni> conStrumento = ConStrumenti(condizioni, strumenti);
    std::vector<GiornoVisibile> risultato;
    risultato.reserve(giorni.size());
    for (const GiornoLocale& giorno : giorni) {
        const DataVisibile data(luogo, giorno, nodi, condizioni, Registro::Intero);
        GiornoVisibile v{data.Cielo(), {}, data.ConNotte()};
        v.strumenti.assign(strumenti.size(), {});
        for (Pianeta p : PIANETI) {
            for (std::size_t k = 0; k < strumenti.size(); ++k) {
                VisibilitaPianeta& vp = v.strumenti[k][static_cast<int>(p)];
                vp.sera = data.FinestraDi(p, Momento::Sera, conStrumento[k]);
                vp.mattina = data.FinestraDi(p, Momento::Mattina, conStrumento[k]);
                vp.culminazione = data.CulminazioneDi(p, conStrumento[k]);
            }
        }
        risultato.push_back(std::move(v));
    }
    return risultato;
}

namespace {

const std::optional<FinestraVisibilita>& FinestraDi(const GiornoVisibile& g, Pianeta p,
                                                   std::size_t strumento, Momento momento) {
    const VisibilitaPianeta& v = g.Di(p, strumento);
    return momento == Momento::Sera ? v.sera : v.mattina;
}

bool Est(const GiornoVisibile& g, Pianeta p) { return g.cielo.DelPianeta(p).elongazione > 0; }

// Dates unseen at the start or the end of the dates that make an apparition's first or
// last date its own, where the dates begin or end between conjunctions: longer than the
// Moon hides a planet.
constexpr std::size_t GUARDIA = 10;

} // namespace

std::vector<ApparizioneVisibile> ApparizioniVisibili(const std::vector<GiornoVisibile>& giorni,
                                                     Pianeta pianeta, std::size_t strumento) {
    std::vector<GiornoCielo> cielo;
    cielo.reserve(giorni.size());
    for (const GiornoVisibile& g : giorni) {
        cielo.push_back(g.cielo);
    }
    const std::vector<Estremo> estremi = Estremi(cielo, pianeta);
    const std::size_t n = giorni.size();

    // The runs of dates between conjunctions (the noon elongation changing sign) on which
    // the planet is seen, evening and morning apart. Around an inferior conjunction a
    // planet far north or south of the Sun is seen in the morning before it and in the
    // evening after it: those runs are the next morning apparition's start and the last
    // evening apparition's end, however long the Sun's glare or a polar summer hides it
    // between.
    struct Tratto {
        Momento momento;
        std::size_t inizio, fine; // the stretch between conjunctions
        std::size_t primo, ultimo;
    };
    std::vector<Tratto> tratti;
    for (std::size_t inizio = 0; inizio < n;) {
        std::size_t fine = inizio;
        while (fine + 1 < n && Est(giorni[fine + 1], pianeta) == Est(giorni[inizio], pianeta)) {
            ++fine;
        }
        for (Momento momento : {Momento::Sera, Momento::Mattina}) {
            std::optional<std::size_t> primo, ultimo;
            for (std::size_t i = inizio; i <= fine; ++i) {
                if (FinestraDi(giorni[i], pianeta, strumento, momento)) {
                    primo = primo.value_or(i);
                    ultimo = i;
                }
            }
            if (!primo) {
                continue;
            }
            auto precedente = std::find_if(tratti.rbegin(), tratti.rend(),
                                           [&](const Tratto& t) { return t.momento == momento; });
            // The same moment's runs on either side of an inferior conjunction (the
            // elongation going from east to west) are one apparition.
            const bool attraverso = precedente != tratti.rend() && precedente->fine + 1 == inizio &&
                                    Est(giorni[precedente->inizio], pianeta) &&
                                    !Est(giorni[inizio], pianeta);
            if (attraverso) {
                precedente->fine = fine;
                precedente->ultimo = *ultimo;
            } else {
                tratti.push_back({momento, inizio, fine, *primo, *ultimo});
            }
        }
        inizio = fine + 1;
    }

    std::vector<ApparizioneVisibile> risultato;
    for (const Tratto& t : tratti) {
        std::size_t migliore = t.primo;
        for (std::size_t i = t.primo; i <= t.ultimo; ++i) {
            const auto& f = FinestraDi(giorni[i], pianeta, strumento, t.momento);
            if (f && f->margine > FinestraDi(giorni[migliore], pianeta, strumento, t.momento)->margine) {
                migliore = i;
            }
        }
        const FinestraVisibilita& m = *FinestraDi(giorni[migliore], pianeta, strumento, t.momento);
        const PianetaDelGiorno& d = giorni[migliore].cielo.DelPianeta(pianeta);
        ApparizioneVisibile a{};
        a.apparizione = {pianeta, t.momento, giorni[t.primo].cielo.data, giorni[t.ultimo].cielo.data,
                         giorni[migliore].cielo.data, m.posizione.altezza, d.magnitudine, d.fase,
                         d.elongazione, std::nullopt, false};
        for (const Estremo& e : estremi) {
            const bool elongazione =
                e.tipo == TipoEstremo::ElongazioneEst || e.tipo == TipoEstremo::ElongazioneOvest;
            if (elongazione && e.data >= a.apparizione.dal && e.data <= a.apparizione.al) {
                a.apparizione.massimaElongazione = e.data;
            }
        }
        a.primo = t.primo;
        a.ultimo = t.ultimo;
        a.margineMigliore = m.margine;
        // Where the dates begin (or end) before a conjunction, the planet unseen over their
        // first (last) weeks still bounds the apparition: it was not seen just before.
        a.conPrima = t.inizio > 0 || t.primo >= t.inizio + GUARDIA;
        a.conUltima = t.fine + 1 < n || t.ultimo + GUARDIA <= t.fine;
        a.apparizione.intera = a.conPrima && a.conUltima;
        risultato.push_back(a);
    }
    std::stable_sort(risultato.begin(), risultato.end(),
                     [](const ApparizioneVisibile& a, const ApparizioneVisibile& b) {
                         return a.primo < b.primo;
                     });
    return risultato;
}

std::vector<EventoVisibilita> EventiVisibilita(const std::vector<GiornoVisibile>& giorni,
                                               Pianeta pianeta, std::size_t strumento) {
    std::vector<EventoVisibilita> eventi;
    for (const ApparizioneVisibile& a : ApparizioniVisibili(giorni, pianeta, strumento)) {
        const bool sera = a.apparizione.momento == Momento::Sera;
        const Momento momento = a.apparizione.momento;
        if (a.conPrima) {
            eventi.push_back({pianeta, sera ? TipoVisibilita::PrimaSerale : TipoVisibilita::PrimaMattutina,
                              giorni[a.primo].cielo.data,
                              *FinestraDi(giorni[a.primo], pianeta, strumento, momento)});
        }
        if (a.conUltima) {
            eventi.push_back({pianeta, sera ? TipoVisibilita::UltimaSerale : TipoVisibilita::UltimaMattutina,
                              giorni[a.ultimo].cielo.data,
                              *FinestraDi(giorni[a.ultimo], pianeta, strumento, momento)});
        }
    }
    std::stable_sort(eventi.begin(), eventi.end(),
                     [](const EventoVisibilita& a, const EventoVisibilita& b) {
                         return a.finestra.inizio < b.finestra.inizio;
                     });
    return eventi;
}

std::vector<EventoVisibilita> EventiVisibilita(const Luogo& luogo,
                                               const std::vector<GiornoLocale>& giorni,
                                               const Condizioni& condizioni) {
    for (const GiornoLocale& giorno : giorni) {
        posizioni::VerificaIntervallo(giorno.mezzogiorno);
    }
    RegistriPuliti();
    constexpr Momento MOMENTI[] = {Momento::Sera, Momento::Mattina};
    const auto slot = [](GiornoVisibile& g, Pianeta p, Momento m) -> std::optional<FinestraVisibilita>& {
        VisibilitaPianeta& v = g.strumenti[0][static_cast<int>(p)];
        return m == Momento::Sera ? v.sera : v.mattina;
    };
    Nodi nodi = NodiPer(giorni);
    const std::size_t n = giorni.size();
    std::vector<GiornoVisibile> registri;
    registri.reserve(n);
    // Whether the planet's seen or its side of the Sun differs between two dates.
    const auto cambia = [&](std::size_t i, std::size_t j, Pianeta p, Momento m) {
        return slot(registri[i], p, m).has_value() != slot(registri[j], p, m).has_value() ||
               Est(registri[i], p) != Est(registri[j], p);
    };
    // By Pianeta and Momento: the moment's index where the planet was seen the date before.
    std::array<std::array<int, 2>, 2> passo{{{-1, -1}, {-1, -1}}};
    std::unique_ptr<DataVisibile> prima;
    // The date before the last, now that both its neighbours are known: its windows whole
    // where a run of dates seen begins or ends.
    const auto completa = [&](std::size_t i) {
        for (Pianeta p : PIANETI) {
            for (Momento m : MOMENTI) {
                auto& finestra = slot(registri[i], p, m);
                const bool bordo =
                    i == 0 || i + 1 == registri.size() || cambia(i, i - 1, p, m) || cambia(i, i + 1, p, m);
                if (finestra && bordo) {
                    finestra = prima->FinestraDi(p, m, condizioni);
                }
            }
        }
    };
    for (std::size_t i = 0; i < n; ++i) {
        auto data = std::make_unique<DataVisibile>(luogo, giorni[i], nodi, condizioni, Registro::Visibilita);
        GiornoVisibile g{data->Cielo(), {{}}, data->ConNotte()};
        for (Pianeta p : PIANETI) {
            for (Momento m : MOMENTI) {
                int& ultimo = passo[static_cast<int>(p)][m == Momento::Sera ? 0 : 1];
                if (auto visto = data->PresenzaDi(p, m, condizioni, ultimo)) {
                    ultimo = visto->passo;
                    slot(g, p, m) = visto->istante;
                } else {
                    ultimo = -1; // not seen: nowhere to look first the next date
                }
            }
        }
        registri.push_back(std::move(g));
        if (i > 0) {
            completa(i - 1);
        }
        prima = std::move(data);
    }
    if (n > 0) {
        completa(n - 1);
    }
    std::vector<EventoVisibilita> eventi;
    for (Pianeta p : PIANETI) {
        const auto delPianeta = EventiVisibilita(registri, p);
        eventi.insert(eventi.end(), delPianeta.begin(), delPianeta.end());
    }
    std::stable_sort(eventi.begin(), eventi.end(),
                     [](const EventoVisibilita& a, const EventoVisibilita& b) {
                         return a.finestra.inizio < b.finestra.inizio;
                     });
    return eventi;
}

std::string_view NomeVisibilita(TipoVisibilita tipo) {
    switch (tipo) {
    case TipoVisibilita::PrimaSerale:
        return "prima-visibilita-serale";
    case TipoVisibilita::UltimaSerale:
        return "ultima-visibilita-serale";
    case TipoVisibilita::PrimaMattutina:
        return "prima-visibilita-mattutina";
    case TipoVisibilita::UltimaMattutina:
        return "ultima-visibilita-mattutina";
    }
    return {};
}

std::optional<TipoVisibilita> VisibilitaDaNome(std::string_view nome) {
    for (const TipoVisibilita tipo : TIPI_VISIBILITA) {
        if (NomeVisibilita(tipo) == nome) {
            return tipo;
        }
    }
    return std::nullopt;
}

} // namespace cielo
