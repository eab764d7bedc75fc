// The visibility windows and the apparitions as the eye sees them: first and last
// visibility against the reference's (swetest -hev, tools/riferimenti_visibilita.py) at
// places north and south, low and high, and the windows' own facts.
#include "cielo/finestre.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

using namespace cielo;

#include "visibilita_eventi.inc"

namespace {

// Given: a place's longitude and a Julian Day (UT). Returns: that solar day's local date
//        and its mean solar noon.
GiornoLocale GiornoSolare(double longitudine, double giorno) {
    const double mezzogiorno = std::floor(giorno) - longitudine / 360; // 12h UT less the longitude
    int a = 0, m = 0, g = 0;
    double f = 0;
    eraJd2cal(std::floor(giorno) + 0.5, 0, &a, &m, &g, &f);
    return {{a, m, g}, mezzogiorno};
}

// The dates from d1 to d2 (Julian Days) at a place.
std::vector<GiornoLocale> Date(double longitudine, double d1, double d2) {
    std::vector<GiornoLocale> giorni;
    for (double g = d1; g <= d2; g += 1) {
        giorni.push_back(GiornoSolare(longitudine, g));
    }
    return giorni;
}

double InizioAnno(int anno) {
    double d1 = 0, d2 = 0;
    eraCal2jd(anno, 1, 1, &d1, &d2);
    return d1 + d2 + 0.5;
}

const char* Nome(TipoVisibilita t) {
    switch (t) {
    case TipoVisibilita::PrimaSerale:
        return "prima serale";
    case TipoVisibilita::UltimaSerale:
        return "ultima serale";
    case TipoVisibilita::PrimaMattutina:
        return "prima mattutina";
    case TipoVisibilita::UltimaMattutina:
        return "ultima mattutina";
    }
    return "";
}

} // namespace

// First and last visibility by the naked eye (as EventiVisibilita finds them from the place
// and the dates) within 2 days for Mercury and 4 for Venus of every one the reference sees
// for at least five minutes; none the reference does not have, unless the planet's best
// margin that apparition is under 0.3 magnitude.
TEST(Finestre, PrimaEUltimaVisibilitaComeIlRiferimento) {
    for (int l = 0; l < static_cast<int>(std::size(LUOGHI_VISIBILITA)); ++l) {
        const LuogoRiferimento& r = LUOGHI_VISIBILITA[l];
        const Luogo luogo{r.latitudine, r.longitudine, r.quota};
        const double inizio = InizioAnno(r.anno);
        const double fine = InizioAnno(r.anno + 1);
        const auto date = Date(r.longitudine, inizio - 150, fine + 150);
        const auto condizioni = CondizioniPredefinite(r.quota);
        const auto giorni = GiorniVisibili(luogo, date, condizioni, {OcchioNudo()});
        const auto tutti = EventiVisibilita(luogo, date, condizioni);
        for (Pianeta p : PIANETI) {
            const double tolleranza = p == Pianeta::Mercurio ? 2 : 4;
            std::vector<EventoVisibilita> nostri;
            std::copy_if(tutti.begin(), tutti.end(), std::back_inserter(nostri),
                         [p](const EventoVisibilita& n) { return n.pianeta == p; });
            for (const EventoRiferimento& e : EVENTI_VISIBILITA) {
                if (e.luogo != l || e.pianeta != p || e.minuti < 5) {
                    continue;
                }
                const bool trovato = std::any_of(nostri.begin(), nostri.end(), [&](const auto& n) {
                    return n.tipo == e.tipo && std::abs(n.finestra.inizio - e.giorno) <= tolleranza;
                });
                EXPECT_TRUE(trovato) << r.nome << " pianeta " << static_cast<int>(p) << " "
                                     << Nome(e.tipo) << " JD " << e.giorno;
                // Found on the reference's own date: that evening's or morning's window
                // whole, from the first moment seen to the last (found within 4 and 6
                // minutes).
                for (const auto& n : nostri) {
                    if (n.tipo == e.tipo && std::abs(n.finestra.inizio - e.giorno) < 0.5) {
                        EXPECT_NEAR((n.finestra.inizio - e.giorno) * 1440, 0, 6)
                            << r.nome << " " << Nome(e.tipo) << " JD " << e.giorno;
                        EXPECT_NEAR(n.finestra.Minuti(), e.minuti, 8)
                            << r.nome << " " << Nome(e.tipo) << " JD " << e.giorno;
                    }
                }
            }
            for (const EventoVisibilita& n : nostri) {
                if (n.finestra.inizio < inizio + tolleranza || n.finestra.inizio > fine - tolleranza) {
                    continue;
                }
                const bool visto = std::any_of(std::begin(EVENTI_VISIBILITA), std::end(EVENTI_VISIBILITA),
                                               [&](const EventoRiferimento& e) {
                                                   return e.luogo == l && e.pianeta == p && e.tipo == n.tipo &&
                                                          std::abs(n.finestra.inizio - e.giorno) <= tolleranza + 1;
                                               });
                const auto apparizioni = ApparizioniVisibili(giorni, p);
                double margine = 99;
                for (const auto& a : apparizioni) {
                    if (a.apparizione.dal <= n.data && n.data <= a.apparizione.al) {
                        margine = a.margineMigliore;
                    }
                }
                EXPECT_TRUE(visto || margine < 0.3)
                    << r.nome << " pianeta " << static_cast<int>(p) << " " << Nome(n.tipo) << " JD "
                    << n.finestra.inizio << " margine " << margine;
            }
        }
    }
}
