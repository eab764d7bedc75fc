#include "cli/formato_testo.h"

#include "astro/conversioni.h"
#include "astro/pannello.h"
#include "cli/colonne.h"
#include "esporta/campi_cielo.h"
#include "esporta/campi_posizioni.h"
#include "esporta/campi_transiti.h"
#include "esporta/campi_visibilita.h"
#include "esporta/condizioni.h"
#include "esporta/corpi.h"
#include "luogo/luogo.h"
#include "posizioni/direzione.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace cli {

namespace {

using Righe = std::vector<std::vector<std::string>>;
using Al = Allineamento;

const std::vector<std::string> COLONNE_PANNELLO{"Diam. (\")", "Fase", "Elong. (°)", "Visibilità"};
const std::vector<Al> ALLINEA_PANNELLO{Al::Destra, Al::Destra, Al::Destra, Al::Sinistra};

std::string Data(const astro::DataOra& d) {
    return d.giorno + "/" + d.mese + "/" + d.anno;
}

// Hours and minutes of normalised texts, the minutes in two digits: 9:05.
std::string Ora(const astro::DataOra& d) {
    return d.ore + ":" + (d.minuti.size() < 2 ? "0" : "") + d.minuti;
}

void AggiungiPannello(std::vector<std::string>& riga, const astro::OsservazionePianeta& o,
                      std::string_view separatore) {
    const auto t = astro::TestiDelPannello(o, separatore);
    riga.insert(riga.end(), {t.diametro, t.fase, t.elongazione, t.visibilita});
}

template <typename T> void Accoda(std::vector<T>& a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
}

// What stands for an event that does not happen.
const std::string ASSENTE = "—";

// A number rounded to the given decimals in the regional separator, optionally with its
// sign; no "-0".
std::string Cifre(double x, int decimali, std::string_view separatore, bool segno = false) {
    const double scala = std::pow(10.0, decimali);
    const double arrotondato = std::round(x * scala) / scala + 0.0;
    std::array<char, 64> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), arrotondato,
                                 std::chars_format::fixed, decimali);
    std::string testo(buf.data(), r.ptr);
    if (const auto punto = testo.find('.'); punto != std::string::npos) {
        testo.replace(punto, 1, separatore);
    }
    return (segno && arrotondato > 0 ? "+" : "") + testo;
}

// A local date as the other tables write dates: 31/3/2024.
std::string DataLocale(const cielo::DataLocale& d) {
    return std::to_string(d.giorno) + "/" + std::to_string(d.mese) + "/" + std::to_string(d.anno);
}

// A moment on the zone's clock rounded to the nearest minute (luogo's one rounding), HH:MM,
// marked " (+1)" or " (-1)" when it falls on another local date than the day's; a dash when
// absent.
std::string OraLocale(const std::optional<double>& giornoGiuliano, const luogo::Orologio& orologio,
                      std::optional<QDate> giorno = std::nullopt) {
    if (!giornoGiuliano) {
        return ASSENTE;
    }
    const luogo::OraLocale ora = orologio.AlMinuto(*giornoGiuliano);
    return luogo::OraDelGiorno(ora, giorno.value_or(ora.data)).toStdString();
}

// Altitude or azimuth at twilight, a dash without that twilight.
std::string Gradi(const std::optional<cielo::Orizzontali>& dove, double cielo::Orizzontali::*quale,
                  int decimali, std::string_view separatore) {
    return dove ? Cifre((*dove).*quale, decimali, separatore) : ASSENTE;
}

// A right ascension, degrees, in hours, minutes and seconds to a tenth: 02h31m49.1s.
std::string OreMinutiSecondi(double gradi, std::string_view separatore) {
    constexpr long long DECIMI_GIORNO = 24 * 36000;
    const long long decimi = std::llround(gradi / 15 * 36000) % DECIMI_GIORNO;
    char testo[32];
    std::snprintf(testo, sizeof testo, "%02lldh%02lldm%02lld", decimi / 36000, decimi / 600 % 60,
                  decimi / 10 % 60);
    return testo + std::string(separatore) + std::to_string(decimi % 10) + "s";
}

// A declination or latitude, degrees, in signed degrees, minutes and seconds: -05°07'09".
std::string GradiMinutiSecondi(double gradi) {
    const long long secondi = std::llround(std::fabs(gradi) * 3600);
    char testo[32];
    std::snprintf(testo, sizeof testo, "%c%02lld°%02lld'%02lld\"",
                  gradi < 0 && secondi > 0 ? '-' : '+', secondi / 3600, secondi / 60 % 60,
                  secondi % 60);
    return testo;
}

// A quantity that may not apply to the body, or a dash.
std::string Cifre(const std::optional<double>& x, int decimali, std::string_view separatore,
                  bool segno = false) {
    return x ? Cifre(*x, decimali, separatore, segno) : ASSENTE;
}

} // namespace

void ScriviTabellaTesto(std::ostream& out, const std::vector<esporta::RigaTabella>& righe,
                        std::string_view separatore) {
    std::vector<std::string> gruppi{"", "", std::string(esporta::MERCURIO.nome), "",
                                    "", "", std::string(esporta::VENERE.nome)};
    std::vector<std::string> nomi{"Data", "Ora UT"};
    std::vector<Al> allinea{Al::Sinistra, Al::Destra};
    for (int p = 0; p < 2; ++p) {
        Accoda(nomi, COLONNE_PANNELLO);
        Accoda(allinea, ALLINEA_PANNELLO);
    }
    Righe celle;
    for (const auto& r : righe) {
        std::vector<std::string> riga{Data(r.data), Ora(r.data)};
        AggiungiPannello(riga, r.mercurio, separatore);
        AggiungiPannello(riga, r.venere, separatore);
        celle.push_back(std::move(riga));
    }
    ScriviColonne(out, {gruppi, nomi}, celle, allinea);
}

void ScriviEventiTesto(std::ostream& out, const std::vector<esporta::EventoTrovato>& eventi,
                       std::string_view separatore) {
    std::vector<std::string> nomi{"Pianeta", "Evento", "Data", "Ora UT", "Giorni"};
    std::vector<Al> allinea{Al::Sinistra, Al::Sinistra, Al::Sinistra, Al::Destra, Al::Destra};
    Accoda(nomi, COLONNE_PANNELLO);
    Accoda(allinea, ALLINEA_PANNELLO);
    Righe celle;
    for (const auto& e : eventi) {
        std::vector<std::string> riga{std::string(e.pianeta.nome)};
        if (e.trovato) {
            riga.insert(riga.end(), {std::string(esporta::DescrizioneEvento(e)), Data(e.data),
                                     Ora(e.data), std::to_string(e.giorni)});
            AggiungiPannello(riga, e.osservazione, separatore);
        } else {
            riga.push_back("nessuna " + std::string(esporta::DescrizioneEvento(e)) + " entro " +
                           std::to_string(esporta::Orizzonte(e.pianeta)) + " giorni");
        }
        celle.push_back(std::move(riga));
    }
    ScriviColonne(out, {nomi}, celle, allinea);
}

void ScriviOsservaTesto(std::ostream& out, const esporta::Osservazioni& osservazioni,
                        std::string_view separatore) {
    std::vector<std::string> gruppi{"", "Sole"};
    std::vector<std::string> nomi{"Data", "Tramonto", "Fine crep.", "Inizio crep.", "Alba"};
    std::vector<Al> allinea{Al::Sinistra, Al::Destra, Al::Destra, Al::Destra, Al::Destra};
    for (const auto& pianeta : esporta::PIANETI) {
        gruppi.resize(nomi.size());
        gruppi.push_back(std::string(pianeta.nome));
        Accoda(nomi, {"Tramonto", "Sorge", "Alt. sera", "Az. sera", "Alt. matt.", "Az. matt.",
                      "Magn.", "Fase", "Elong."});
        allinea.resize(nomi.size(), Al::Destra);
    }
    const auto& orologio = osservazioni.orologio;
    Righe celle;
    for (const auto& g : osservazioni.giorni) {
        const QDate giorno = luogo::DataQt(g.data);
        std::vector<std::string> riga{DataLocale(g.data), OraLocale(g.tramontoSole, orologio, giorno),
                                      OraLocale(g.fineCrepuscolo, orologio, giorno),
                                      OraLocale(g.inizioCrepuscolo, orologio, giorno),
                                      OraLocale(g.albaSole, orologio, giorno)};
        for (const auto& pianeta : esporta::PIANETI) {
            const auto& p = g.DelPianeta(pianeta.celeste);
            Accoda(riga, {OraLocale(p.tramonto, orologio, giorno), OraLocale(p.sorgere, orologio, giorno),
                          Gradi(p.sera, &cielo::Orizzontali::altezza, 1, separatore),
                          Gradi(p.sera, &cielo::Orizzontali::azimut, 0, separatore),
                          Gradi(p.mattina, &cielo::Orizzontali::altezza, 1, separatore),
                          Gradi(p.mattina, &cielo::Orizzontali::azimut, 0, separatore),
                          Cifre(p.magnitudine, 1, separatore, true), Cifre(p.fase, 2, separatore),
                          Cifre(p.elongazione, 1, separatore, true)});
        }
        celle.push_back(std::move(riga));
    }
    ScriviColonne(out, {gruppi, nomi}, celle, allinea);
}

void ScriviApparizioniTesto(std::ostream& out, const esporta::ElencoApparizioni& elenco,
                            std::string_view separatore) {
    const std::vector<std::string> nomi{
        "Pianeta", "Apparizione", "Dal",          "Al",     "Migliore", "Alt.",    "Magn.",
        "Fase",    "Elong.",      "Mass. elong.", "Intera", "Margine",  "Criterio"};
    const std::vector<Al> allinea{Al::Sinistra, Al::Sinistra, Al::Sinistra, Al::Sinistra,
                                  Al::Sinistra, Al::Destra,   Al::Destra,   Al::Destra,
                                  Al::Destra,   Al::Sinistra, Al::Sinistra, Al::Destra,
                                  Al::Sinistra};
    const std::string criterio =
        elenco.strumento ? esporta::NomeStrumento(*elenco.strumento)
                         : "altezza " + astro::TestoDoppio(elenco.altezzaMinima, separatore) + "°";
    Righe celle;
    for (std::size_t n = 0; n < elenco.apparizioni.size(); ++n) {
        const auto& a = elenco.apparizioni[n];
        celle.push_back({std::string(esporta::DalCielo(a.pianeta).nome),
                         esporta::ParolaMomento(a.momento), DataLocale(a.dal), DataLocale(a.al),
                         DataLocale(a.migliore), Cifre(a.altezzaMigliore, 1, separatore),
                         Cifre(a.magnitudineMigliore, 1, separatore, true),
                         Cifre(a.faseMigliore, 2, separatore),
                         Cifre(a.elongazioneMigliore, 1, separatore, true),
                         a.massimaElongazione ? DataLocale(*a.massimaElongazione) : ASSENTE,
                         a.intera ? "sì" : "no", Cifre(elenco.margini[n], 1, separatore, true),
                         criterio});
    }
    ScriviColonne(out, {nomi}, celle, allinea);
}

const char* const AVVERTENZA_SOLE =
    "Attenzione: di giorno il pianeta sta vicino al Sole. Non cercarlo mai muovendo il\n"
    "binocolo o il telescopio nel cielo attorno al Sole: un solo istante col Sole\n"
    "nell'oculare acceca.\n";

void ScriviVisibilitaTesto(std::ostream& out, const esporta::Visibilita& visibilita,
                           std::string_view separatore) {
    std::vector<std::string> gruppi{"", "",        "", "Sera", "", "", "", "", "",
                                    "", "Mattina", "", "",     "", "", "", "", "Di giorno"};
    const std::vector<std::string> finestra{"Dalle",   "Alle",   "Meglio", "Alt. (°)",
                                            "Az. (°)", "Direz.", "Margine"};
    std::vector<std::string> nomi{"Data", "Pianeta", "Strumento"};
    Accoda(nomi, finestra);
    Accoda(nomi, finestra);
    Accoda(nomi, {"Culmin.", "Alt. (°)", "Sole (°)", "Margine"});
    std::vector<Al> allinea(nomi.size(), Al::Destra);
    allinea[0] = allinea[1] = allinea[2] = allinea[8] = allinea[15] = Al::Sinistra;
    const auto& orologio = visibilita.orologio;
    bool diGiorno = false;
    Righe celle;
    for (const auto& g : visibilita.giorni) {
        const QDate data(g.cielo.data.anno, g.cielo.data.mese, g.cielo.data.giorno);
        for (const esporta::Pianeta& p : visibilita.pianeti) {
            for (std::size_t s = 0; s < visibilita.strumenti.size(); ++s) {
                const auto& vp = g.Di(p.celeste, s);
                std::vector<std::string> riga{DataLocale(g.cielo.data), std::string(p.nome),
                                              esporta::NomeStrumento(visibilita.strumenti[s])};
                for (const auto* f : {&vp.sera, &vp.mattina}) {
                    if (!*f) {
                        Accoda(riga, std::vector<std::string>(finestra.size(), ASSENTE));
                        continue;
                    }
                    const auto& w = **f;
                    Accoda(riga,
                           {OraLocale(w.inizio, orologio, data), OraLocale(w.fine, orologio, data),
                            OraLocale(w.migliore, orologio, data),
                            Cifre(w.posizione.altezza, 1, separatore),
                            Cifre(w.posizione.azimut, 1, separatore),
                            std::string(posizioni::Direzione(w.posizione.azimut)),
                            Cifre(w.margine, 1, separatore, true)});
                }
                if (const auto& c = vp.culminazione) {
                    diGiorno = true;
                    Accoda(riga, {OraLocale(c->momento, orologio, data),
                                  Cifre(c->posizione.altezza, 1, separatore),
                                  Cifre(c->altezzaSole, 1, separatore),
                                  Cifre(c->margine, 1, separatore, true)});
                } else {
                    Accoda(riga, std::vector<std::string>(4, ASSENTE));
                }
                celle.push_back(std::move(riga));
            }
        }
    }
    ScriviColonne(out, {gruppi, nomi}, celle, allinea);
    if (diGiorno) {
        out << '\n' << AVVERTENZA_SOLE;
    }
}

void ScriviPosizioniTesto(std::ostream& out, const esporta::Posizioni& posizioni,
                          std::string_view separatore) {
    const auto& orologio = posizioni.orologio;
    std::vector<std::string> gruppi{"", ""};
    std::vector<std::string> nomi{"Data", "Ora UT"};
    if (orologio) {
        Accoda(nomi, {"Data locale", "Ora locale"});
    }
    nomi.push_back("Corpo");
    gruppi.resize(nomi.size());
    Accoda(gruppi, {"Apparenti", "", "J2000", "", "Eclittiche"});
    Accoda(nomi, {"AR (h m s)", "Dec. (° ' \")", "AR (h m s)", "Dec. (° ' \")", "Long. (°)",
                  "Lat. (°)", "Dist. (UA)", "Elong. (°)", "Ang. fase (°)", "Fase", "Diam. (\")",
                  "Lembo (°)", "Magn.", "Costellazione"});
    if (posizioni.dalLuogo) {
        gruppi.resize(nomi.size());
        gruppi.push_back("Dal luogo");
        Accoda(nomi, {"AR (h m s)", "Dec. (° ' \")", "Alt. (°)", "Alt. app. (°)", "Az. (°)",
                      "Direz.", "Magn. lim.", "Margine"});
    }
    std::vector<Al> allinea(nomi.size(), Al::Destra);
    allinea[0] = Al::Sinistra;
    allinea[2] = Al::Sinistra; // the local date, or the body
    allinea[orologio ? 4 : 2] = Al::Sinistra;
    allinea[orologio ? 18 : 16] = Al::Sinistra; // the constellation
    allinea[posizioni.dalLuogo ? nomi.size() - 3 : nomi.size() - 1] =
        Al::Sinistra; // the compass word, or the constellation
    Righe celle;
    for (const auto& r : posizioni.righe) {
        const auto& p = r.posizione;
        std::vector<std::string> riga{Data(r.data), Ora(r.data)};
        if (orologio) {
            const auto locale = orologio->AlMinuto(r.giornoGiuliano);
            Accoda(riga, {DataLocale(luogo::DataLocale(locale.data)),
                          OraLocale(r.giornoGiuliano, *orologio)});
        }
        Accoda(riga,
               {std::string(esporta::NomeDi(p.corpo).nome),
                OreMinutiSecondi(p.ascensioneRetta, separatore), GradiMinutiSecondi(p.declinazione),
                OreMinutiSecondi(p.ascensioneRettaJ2000, separatore),
                GradiMinutiSecondi(p.declinazioneJ2000), Cifre(p.longitudine, 4, separatore),
                Cifre(p.latitudine, 4, separatore, true), Cifre(p.distanza, 6, separatore),
                Cifre(p.elongazione, 2, separatore, true), Cifre(p.angoloDiFase, 2, separatore),
                Cifre(p.fase, 3, separatore), Cifre(p.diametro, 2, separatore),
                Cifre(p.angoloLembo, 1, separatore), Cifre(p.magnitudine, 2, separatore, true),
                std::string(p.costellazione.nome)});
        if (const auto& t = r.topocentrica) {
            Accoda(riga,
                   {OreMinutiSecondi(t->ascensioneRetta, separatore),
                    GradiMinutiSecondi(t->declinazione), Cifre(t->altezza, 2, separatore, true),
                    Cifre(t->altezzaApparente, 2, separatore, true),
                    Cifre(t->azimut, 2, separatore), std::string(posizioni::Direzione(t->azimut)),
                    Cifre(r.magnitudineLimite, 1, separatore, true),
                    Cifre(esporta::Margine(r), 1, separatore, true)});
        }
        celle.push_back(std::move(riga));
    }
    ScriviColonne(out, {gruppi, nomi}, celle, allinea);
}

void ScriviAlmanaccoTesto(std::ostream& out, const esporta::Almanacco& almanacco,
                          std::string_view separatore) {
    std::vector<std::string> nomi{"Data locale", "Ora",  "Pianeta",    "Evento",       "Elong. (°)",
                                  "Magn.",       "Fase", "Diam. (\")", "Separaz. (°)", "Long. (°)"};
    const std::vector<std::string> finestra{"Finestra", "Meglio", "Alt. (°)",
                                            "Az. (°)",  "Direz.", "Margine"};
    if (almanacco.visibilita) {
        Accoda(nomi, finestra);
    }
    std::vector<Al> allinea(nomi.size(), Al::Destra);
    allinea[0] = allinea[2] = allinea[3] = Al::Sinistra;
    if (almanacco.visibilita) {
        allinea[14] = Al::Sinistra;
    }
    const auto& orologio = almanacco.orologio;
    std::vector<std::pair<double, std::vector<std::string>>> righe;
    for (const auto& e : almanacco.eventi) {
        std::string evento(cielo::NomeEvento(e.tipo));
        std::replace(evento.begin(), evento.end(), '-', ' ');
        const auto locale = orologio.AlMinuto(e.istante);
        std::vector<std::string> riga{DataLocale(luogo::DataLocale(locale.data)),
                                      OraLocale(e.istante, orologio),
                                      std::string(esporta::NomeDi(e.pianeta).nome),
                                      evento,
                                      Cifre(e.elongazione, 2, separatore, true),
                                      Cifre(e.magnitudine, 2, separatore, true),
                                      Cifre(e.fase, 3, separatore),
                                      Cifre(e.diametro, 2, separatore),
                                      Cifre(e.separazione, 2, separatore),
                                      Cifre(e.longitudine, 2, separatore)};
        if (almanacco.visibilita) {
            Accoda(riga, std::vector<std::string>(finestra.size(), ASSENTE));
        }
        righe.emplace_back(e.istante, std::move(riga));
    }
    for (const auto& v : almanacco.visibilita.value_or(std::vector<cielo::EventoVisibilita>{})) {
        const auto& f = v.finestra;
        const std::string evento = esporta::DescrizioneVisibilita(v.tipo);
        const auto locale = orologio.AlMinuto(f.inizio);
        righe.emplace_back(
            f.inizio,
            std::vector<std::string>{
                DataLocale(luogo::DataLocale(locale.data)), OraLocale(f.inizio, orologio),
                std::string(esporta::DalCielo(v.pianeta).nome), evento, ASSENTE,
                Cifre(f.magnitudine, 2, separatore, true), ASSENTE, ASSENTE, ASSENTE, ASSENTE,
                OraLocale(f.inizio, orologio) + "–" + OraLocale(f.fine, orologio, locale.data),
                OraLocale(f.migliore, orologio, locale.data),
                Cifre(f.posizione.altezza, 1, separatore), Cifre(f.posizione.azimut, 1, separatore),
                std::string(posizioni::Direzione(f.posizione.azimut)),
                Cifre(f.margine, 1, separatore, true)});
    }
    std::stable_sort(righe.begin(), righe.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    Righe celle;
    for (auto& r : righe) {
        celle.push_back(std::move(r.second));
    }
    ScriviColonne(out, {nomi}, celle, allinea);
}

void ScriviPannelli(std::ostream& out, const astro::TestiPannello& mercurio,
                    const astro::TestiPannello& venere) {
    for (const auto* t : {&mercurio, &venere}) {
        out << t->diametro << '\n'
            << t->fase << '\n'
            << t->elongazione << '\n'
            << t->visibilita << '\n';
    }
}

void ScriviTransitiTesto(std::ostream& out, const esporta::Transiti& transiti,
                         std::string_view separatore) {
    static const std::array<const char*, cielo::CONTATTI> MOMENTI{
        "Primo contatto", "Secondo contatto", "Massimo", "Terzo contatto", "Quarto contatto"};
    // A moment to the second on a clock, with its date: 13/11/2032 07:41:41.
    const auto momento = [](const std::optional<double>& t, const luogo::Orologio& orologio) {
        if (!t) {
            return ASSENTE;
        }
        const auto ora = orologio.Locale(*t);
        return DataLocale(luogo::DataLocale(ora.data)) + " " +
               ora.ora.toString(QStringLiteral("HH:mm:ss")).toStdString();
    };
    const auto minuti = [&](const std::optional<double>& durata) {
        return durata ? Cifre(*durata, 1, separatore) + " min" : ASSENTE;
    };
    for (std::size_t n = 0; n < transiti.transiti.size(); ++n) {
        const esporta::TransitoCalcolato& t = transiti.transiti[n];
        const auto& geo = t.transito.geocentrico;
        const double massimo = *geo.istanti[cielo::MASSIMO];
        const luogo::Orologio ut(QTimeZone::utc(), luogo::Momento(massimo - 1).date(),
                                 luogo::Momento(massimo + 1).date());
        out << (n == 0 ? "" : "\n") << "Transito di " << esporta::NomeDi(t.transito.pianeta).nome;
        Righe celle;
        if (!t.locale) {
            out << ", dal centro della Terra\n";
            for (int k = 0; k < cielo::CONTATTI; ++k) {
                celle.push_back({MOMENTI[k], momento(geo.istanti[k], ut)});
            }
            celle.push_back(
                {"Separazione minima (\")", Cifre(geo.separazioneMinima, 1, separatore)});
            celle.push_back({"Durata", minuti(esporta::Durata(geo))});
            ScriviColonne(out, {{"", "Geocentrico (UT)"}}, celle, {Al::Sinistra, Al::Sinistra});
            continue;
        }
        const cielo::Luogo& luogo = transiti.osservatorio->luogo;
        const auto& locale = *t.locale;
        out << ", visto da " << Cifre(luogo.latitudine, 4, separatore) << ", "
            << Cifre(luogo.longitudine, 4, separatore) << " ("
            << transiti.osservatorio->fuso.id().toStdString()
            << "): " << esporta::ParolaVisibile(locale.visibile) << "\n";
        for (int k = 0; k < cielo::CONTATTI; ++k) {
            celle.push_back({MOMENTI[k], momento(geo.istanti[k], ut),
                             momento(locale.contatti.istanti[k], transiti.orologio),
                             Cifre(locale.altezzaSole[k], 1, separatore),
                             Cifre(locale.azimutSole[k], 1, separatore)});
        }
        celle.push_back({"Separazione minima (\")", Cifre(geo.separazioneMinima, 1, separatore),
                         Cifre(locale.contatti.separazioneMinima, 1, separatore), "", ""});
        celle.push_back({"Durata", minuti(esporta::Durata(geo)),
                         minuti(esporta::Durata(locale.contatti)), "", ""});
        ScriviColonne(
            out,
            {{"", "Geocentrico (UT)", "Dal luogo (ora locale)", "Alt. Sole (°)", "Az. Sole (°)"}},
            celle, {Al::Sinistra, Al::Sinistra, Al::Sinistra, Al::Destra, Al::Destra});
    }
}

void ScriviOccultazioniTesto(std::ostream& out, const esporta::Occultazioni& occultazioni,
                             std::string_view separatore) {
    const cielo::Luogo& luogo = occultazioni.osservatorio.luogo;
    out << "Occultazioni lunari viste da " << Cifre(luogo.latitudine, 4, separatore) << ", "
        << Cifre(luogo.longitudine, 4, separatore) << " ("
        << occultazioni.osservatorio.fuso.id().toStdString() << ")\n";
    if (occultazioni.occultazioni.empty()) {
        out << "Nessuna occultazione di Mercurio o di Venere vista dal luogo.\n";
        return;
    }
    const auto ora = [&](const std::optional<double>& t) {
        return t ? occultazioni.orologio.Locale(*t).ora.toString(QStringLiteral("HH:mm:ss"))
                       .toStdString()
                 : ASSENTE;
    };
    Righe celle;
    for (const cielo::Occultazione& o : occultazioni.occultazioni) {
        const auto massimo = occultazioni.orologio.Locale(*o.istanti[cielo::MASSIMO]);
        celle.push_back({DataLocale(luogo::DataLocale(massimo.data)),
                         std::string(esporta::NomeDi(o.pianeta).nome), ora(o.istanti[cielo::PRIMO]),
                         ora(o.istanti[cielo::SECONDO]), ora(o.istanti[cielo::MASSIMO]),
                         ora(o.istanti[cielo::TERZO]), ora(o.istanti[cielo::QUARTO]),
                         Cifre(o.altezzaLuna[cielo::MASSIMO], 1, separatore),
                         Cifre(o.altezzaSole[cielo::MASSIMO], 1, separatore),
                         cielo::NomeLuce(o.luce)});
    }
    ScriviColonne(out,
                  {{"Data locale", "Pianeta", "I", "II", "Massimo", "III", "IV", "Alt. Luna (°)",
                    "Alt. Sole (°)", "Cielo"}},
                  celle,
                  {Al::Sinistra, Al::Sinistra, Al::Sinistra, Al::Sinistra, Al::Sinistra,
                   Al::Sinistra, Al::Sinistra, Al::Destra, Al::Destra, Al::Sinistra});
}

} // namespace cli
