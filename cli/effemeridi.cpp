#include "cli/effemeridi.h"

#include "astro/calendario.h"
#include "astro/errore.h"
#include "astro/pannello.h"
#include "astro/procedura.h"
#include "cli/aiuto.h"
#include "cli/almanacco.h"
#include "cli/formato_testo.h"
#include "cli/intervallo.h"
#include "cli/occultazioni.h"
#include "cli/opzioni.h"
#include "cli/osserva.h"
#include "cli/posizioni.h"
#include "cli/transiti.h"
#include "cli/visibilita.h"
#include "esporta/calendario_almanacco.h"
#include "esporta/formato_csv.h"
#include "esporta/formato_json.h"
#include "esporta/transiti_ics.h"
#include "luogo/luogo.h"
#include "luogo/ora_locale.h"
#include "posizioni/intervallo.h"

#include <cstdio>
#include <sstream>

namespace cli {

namespace {

void Pannelli(const astro::DataOra& data, std::ostream& out, std::string_view separatore) {
    const double JD = astro::IstanteImmesso(data);
    ScriviPannelli(out,
                   astro::TestiDelPannello(astro::OsservaPianeta(astro::MERCURIO, JD), separatore),
                   astro::TestiDelPannello(astro::OsservaPianeta(astro::VENERE, JD), separatore));
}

// The writers of one kind of output, one per format.
template <typename T> struct Scrittori {
    void (*testo)(std::ostream&, const T&, std::string_view separatore);
    void (*csv)(std::ostream&, const T&);
    void (*json)(std::ostream&, const T&);
};

template <typename T>
void Scrivi(Formato formato, const Scrittori<T>& scrittori, const T& elementi, std::ostream& out,
            std::string_view separatore) {
    switch (formato) {
    case Formato::Testo:
        scrittori.testo(out, elementi, separatore);
        break;
    case Formato::Csv:
        scrittori.csv(out, elementi);
        break;
    case Formato::Json:
        scrittori.json(out, elementi);
        break;
    case Formato::Ics: // a calendar only of events: the options refuse it elsewhere
        break;
    }
}

void Tabella(const Richiesta& r, std::ostream& out, std::string_view separatore) {
    Scrivi<std::vector<esporta::RigaTabella>>(
        r.formato, {ScriviTabellaTesto, esporta::ScriviTabellaCsv, esporta::ScriviTabellaJson},
        cli::Tabella(r.inizio, r.passo, r.righe), out, separatore);
}

void Ricerca(const Richiesta& r, std::ostream& out, std::string_view separatore) {
    std::vector<esporta::EventoTrovato> eventi;
    for (const auto& pianeta : r.pianeti) {
        const auto trovati = CercaEventi(pianeta, r.evento, r.inizio, r.righe);
        eventi.insert(eventi.end(), trovati.begin(), trovati.end());
    }
    Scrivi<std::vector<esporta::EventoTrovato>>(
        r.formato, {ScriviEventiTesto, esporta::ScriviEventiCsv, esporta::ScriviEventiJson}, eventi,
        out, separatore);
}

void Osserva(const Richiesta& r, const esporta::Osservatorio& osservatorio, std::ostream& out,
             std::string_view separatore) {
    Scrivi<esporta::Osservazioni>(
        r.formato, {ScriviOsservaTesto, esporta::ScriviOsservaCsv, esporta::ScriviOsservaJson},
        cli::Osserva(r.inizio, r.righe, osservatorio), out, separatore);
}

void Apparizioni(const Richiesta& r, const esporta::Osservatorio& osservatorio, std::ostream& out,
                 std::string_view separatore) {
    Scrivi<esporta::ElencoApparizioni>(
        r.formato,
        {ScriviApparizioniTesto, esporta::ScriviApparizioniCsv, esporta::ScriviApparizioniJson},
        CalcolaApparizioni(r.inizio, r.giorni, osservatorio, r.pianeti, r.criterio, r.altezzaMinima,
                           r.condizioni),
        out, separatore);
}

void Visibilita(const Richiesta& r, const esporta::Osservatorio& osservatorio, std::ostream& out,
                std::string_view separatore) {
    Scrivi<esporta::Visibilita>(
        r.formato,
        {ScriviVisibilitaTesto, esporta::ScriviVisibilitaCsv, esporta::ScriviVisibilitaJson},
        CalcolaVisibilita(r.inizio, r.giorni, osservatorio, r.pianeti, r.condizioni), out,
        separatore);
}

void PosizioniPrecise(const Richiesta& r, const std::optional<QTimeZone>& fuso, std::ostream& out,
                      std::string_view separatore) {
    std::optional<posizioni::Osservatore> osservatore;
    if (r.luogo) {
        osservatore =
            posizioni::Osservatore{r.luogo->latitudine, r.luogo->longitudine, r.luogo->quota};
    }
    Scrivi<esporta::Posizioni>(
        r.formato,
        {ScriviPosizioniTesto, esporta::ScriviPosizioniCsv, esporta::ScriviPosizioniJson},
        CalcolaPosizioni(r.inizio, r.passo, r.righe, r.corpi, osservatore, fuso, r.condizioni), out,
        separatore);
}

// The almanac; with `osservatorio` (a place given, or chosen for the first and last
// visibilities) its place named in the calendar and the visibilities asked from there.
void EventiAlmanacco(const Richiesta& r, const QTimeZone& fuso,
                     const std::optional<esporta::Osservatorio>& osservatorio, std::ostream& out,
                     std::string_view separatore) {
    std::optional<std::string> luogo;
    std::optional<RichiestaVisibilita> visibilita;
    if (osservatorio) {
        char testo[64];
        std::snprintf(testo, sizeof testo, "%.4f, %.4f", osservatorio->luogo.latitudine,
                      osservatorio->luogo.longitudine);
        luogo = testo;
        if (!r.tipiVisibilita.empty()) {
            visibilita = RichiestaVisibilita{osservatorio->luogo, r.tipiVisibilita, r.condizioni};
        }
    }
    const esporta::Almanacco almanacco =
        CalcolaAlmanacco(r.inizio, r.giorni, CorpiDi(r.pianeti), r.tipi, fuso, luogo, visibilita);
    if (r.formato == Formato::Ics) {
        esporta::ScriviCalendario(out, esporta::VociAlmanacco(almanacco),
                                  luogo::GiornoGiuliano(QDateTime::currentDateTimeUtc()),
                                  r.promemoria);
        return;
    }
    Scrivi<esporta::Almanacco>(
        r.formato,
        {ScriviAlmanaccoTesto, esporta::ScriviAlmanaccoCsv, esporta::ScriviAlmanaccoJson},
        almanacco, out, separatore);
}

// The transits of the request from the place (none: from the Earth's centre alone); with
// --grafico the first one's picture, written before any table. Returns: an empty text, or
// why the picture was not written.
std::string TransitiDelLuogo(const Richiesta& r,
                             const std::optional<esporta::Osservatorio>& osservatorio,
                             const ScriviTransito& transito, std::ostream& out,
                             std::string_view separatore) {
    const esporta::Transiti transiti = CalcolaTransiti(r.inizio, r.anni, r.pianeti, osservatorio);
    if (r.grafico) {
        if (transiti.transiti.empty()) {
            return "nessun transito negli anni cercati: nessun grafico scritto";
        }
        if (std::string errore =
                transito({transiti.transiti.front().transito, *osservatorio, *r.grafico});
            !errore.empty()) {
            return errore;
        }
    }
    if (r.formato == Formato::Ics) {
        esporta::ScriviCalendario(out, esporta::VociTransiti(transiti),
                                  luogo::GiornoGiuliano(QDateTime::currentDateTimeUtc()),
                                  r.promemoria);
        return {};
    }
    Scrivi<esporta::Transiti>(
        r.formato, {ScriviTransitiTesto, esporta::ScriviTransitiCsv, esporta::ScriviTransitiJson},
        transiti, out, separatore);
    return {};
}

// The occultations of the request seen from the place, as a table or a calendar.
void OccultazioniDelLuogo(const Richiesta& r, const esporta::Osservatorio& osservatorio,
                          std::ostream& out, std::string_view separatore) {
    const esporta::Occultazioni occultazioni =
        CalcolaOccultazioni(r.inizio, r.giorni, r.pianeti, osservatorio);
    if (r.formato == Formato::Ics) {
        esporta::ScriviCalendario(out, esporta::VociOccultazioni(occultazioni),
                                  luogo::GiornoGiuliano(QDateTime::currentDateTimeUtc()),
                                  r.promemoria);
        return;
    }
    Scrivi<esporta::Occultazioni>(
        r.formato,
        {ScriviOccultazioniTesto, esporta::ScriviOccultazioniCsv, esporta::ScriviOccultazioniJson},
        occultazioni, out, separatore);
}

// Esegui
// Given and returns: as Effemeridi, without the final check of the results' stream.
int Esegui(const std::vector<std::string>& argomenti, std::ostream& out, std::ostream& err,
           std::string_view separatore, const ScriviFigure& figure, const ScriviGrafico& grafico,
           const ScriviTransito& transito, const ScriviDoveGuardare& doveGuardare) {
    auto esito = LeggiOpzioni(argomenti);
    if (esito.richiesta && esito.richiesta->png && !figure) {
        esito = {std::nullopt, "--png non è disponibile qui"};
    }
    if (esito.richiesta && esito.richiesta->grafico &&
        (esito.richiesta->modo == Modo::Transiti ? !transito : !grafico)) {
        esito = {std::nullopt, "--grafico non è disponibile qui"};
    }
    if (esito.richiesta && esito.richiesta->doveGuardare && !doveGuardare) {
        esito = {std::nullopt, "--dove-guardare non è disponibile qui"};
    }
    // --transiti with no place given or remembered: from the Earth's centre, in UT; its
    // picture needs a place.
    const bool geocentrico = esito.richiesta && esito.richiesta->modo == Modo::Transiti &&
                             !esito.richiesta->luogo && !luogo::LuogoRicordato();
    if (geocentrico && esito.richiesta->grafico) {
        esito = {std::nullopt, "--grafico con --transiti vuole il luogo (--luogo LAT,LON): "
                               "nessun luogo dato né ricordato"};
    }
    if (geocentrico && esito.richiesta && esito.richiesta->fuso) {
        if (const auto scelto = ScegliFuso(esito.richiesta->fuso); !scelto.fuso) {
            esito = {std::nullopt, scelto.errore};
        }
    }
    // The place and the zone: an unknown zone or no place at all is a usage error.
    EsitoOsservatorio luogo;
    if (esito.richiesta && DalLuogo(esito.richiesta->modo) && !geocentrico) {
        luogo = ScegliOsservatorio(esito.richiesta->luogo, esito.richiesta->fuso);
        if (!luogo.osservatorio) {
            esito = {std::nullopt, luogo.errore};
        }
    }
    // --eventi: the first and last visibilities asked without --luogo are seen from the
    // remembered place, as the modes from a place are.
    if (esito.richiesta && esito.richiesta->modo == Modo::Eventi && !esito.richiesta->luogo &&
        !esito.richiesta->tipiVisibilita.empty()) {
        luogo = ScegliOsservatorio(std::nullopt, esito.richiesta->fuso);
        if (!luogo.osservatorio) {
            esito = {std::nullopt, luogo.errore};
        }
    }
    // --posizioni: a zone only when one is named, for the local times of the text table.
    std::optional<QTimeZone> fuso;
    if (esito.richiesta && ((esito.richiesta->modo == Modo::Posizioni && esito.richiesta->fuso) ||
                            esito.richiesta->modo == Modo::Eventi)) {
        const auto scelto = ScegliFuso(esito.richiesta->fuso);
        fuso = scelto.fuso;
        if (!fuso) {
            esito = {std::nullopt, scelto.errore};
        }
    }
    if (!esito.richiesta) {
        err << "effemeridi: " << esito.errore << '\n' << SUGGERIMENTO_AIUTO << '\n';
        return ESITO_ERRORE_USO;
    }
    if (!luogo.nota.empty()) {
        err << "effemeridi: " << luogo.nota << '\n';
    }
    if (geocentrico) {
        err << "effemeridi: nessun luogo dato né ricordato: i transiti dal centro della Terra, "
               "in Tempo Universale\n";
    }
    const Richiesta& r = *esito.richiesta;
    // Everything is computed before anything is written: an error leaves no half output.
    try {
        // The charts first: a file that cannot be written leaves no table behind.
        if (r.grafico && r.modo != Modo::Transiti) {
            const std::string errore =
                grafico({*luogo.osservatorio, PrimaData(r.inizio, luogo.osservatorio->fuso),
                         r.giorni, r.altezzaMinima, *r.grafico});
            if (!errore.empty()) {
                err << "effemeridi: " << errore << '\n';
                return ESITO_ERRORE_CALCOLO;
            }
        }
        switch (r.modo) {
        case Modo::Aiuto:
            out << TestoAiuto();
            break;
        case Modo::Versione:
            out << TestoVersione() << '\n';
            break;
        case Modo::Pannelli: {
            std::ostringstream testi;
            Pannelli(r.inizio, testi, separatore);
            if (const std::string errore = r.png ? figure(r.inizio, *r.png, r.scala) : "";
                !errore.empty()) {
                err << "effemeridi: " << errore << '\n';
                return ESITO_ERRORE_CALCOLO;
            }
            out << testi.str();
            break;
        }
        case Modo::Tabella:
            Tabella(r, out, separatore);
            break;
        case Modo::Ricerca:
            Ricerca(r, out, separatore);
            break;
        case Modo::Osserva:
            Osserva(r, *luogo.osservatorio, out, separatore);
            break;
        case Modo::Apparizioni:
            Apparizioni(r, *luogo.osservatorio, out, separatore);
            break;
        case Modo::Visibilita:
            Visibilita(r, *luogo.osservatorio, out, separatore);
            break;
        case Modo::Posizioni:
            PosizioniPrecise(r, fuso, out, separatore);
            break;
        case Modo::Eventi: {
            // The remembered place's zone with it, unless one is named; else the one named
            // or the system's.
            std::optional<esporta::Osservatorio> osservatorio = luogo.osservatorio;
            if (r.luogo) {
                osservatorio = esporta::Osservatorio{*r.luogo, *fuso};
            }
            EventiAlmanacco(r, osservatorio ? osservatorio->fuso : *fuso, osservatorio, out,
                            separatore);
            break;
        }
        case Modo::Transiti:
            if (const std::string errore =
                    TransitiDelLuogo(r, luogo.osservatorio, transito, out, separatore);
                !errore.empty()) {
                err << "effemeridi: " << errore << '\n';
                return ESITO_ERRORE_CALCOLO;
            }
            break;
        case Modo::Occultazioni:
            OccultazioniDelLuogo(r, *luogo.osservatorio, out, separatore);
            break;
        case Modo::DoveGuardare: {
            const QDate data = PrimaData(r.inizio, luogo.osservatorio->fuso);
            std::optional<double> momento;
            if (r.ora) {
                // A time the clock skips or shows twice that day names no one moment.
                const luogo::MomentoDellOra m =
                    luogo::MomentoLocale(data, *r.ora, luogo.osservatorio->fuso);
                if (!m.giornoGiuliano) {
                    err << "effemeridi: " << m.errore.toStdString() << '\n';
                    return ESITO_ERRORE_USO;
                }
                momento = m.giornoGiuliano;
            }
            if (const std::string errore = doveGuardare(
                    {*luogo.osservatorio, data, r.mattina, *r.doveGuardare, momento});
                !errore.empty()) {
                err << "effemeridi: " << errore << '\n';
                return ESITO_ERRORE_CALCOLO;
            }
            break;
        }
        case Modo::Grafico:
            break;
        }
    } catch (const astro::ErroreCalcolo& e) {
        err << "effemeridi: " << e.what() << '\n';
        return ESITO_ERRORE_CALCOLO;
    } catch (const posizioni::FuoriIntervallo& e) {
        err << "effemeridi: " << e.what() << '\n';
        return ESITO_ERRORE_CALCOLO;
    }
    return ESITO_OK;
}

// Given: the results' stream after a run, the messages' stream and the run's exit code.
// Returns: that exit code once every result is written and flushed; when a write or the
//          flush failed (a full disk, /dev/full), 1 after an Italian message: a cut table
//          must never pass for a whole one.
int Concludi(std::ostream& out, std::ostream& err, int esito) {
    if (out.flush()) {
        return esito;
    }
    err << "effemeridi: impossibile scrivere i risultati sull'uscita standard (disco pieno o "
           "uscita chiusa)\n";
    return esito == ESITO_OK ? ESITO_ERRORE_CALCOLO : esito;
}

} // namespace

int Effemeridi(const std::vector<std::string>& argomenti, std::ostream& out, std::ostream& err,
               std::string_view separatore, const ScriviFigure& figure,
               const ScriviGrafico& grafico, const ScriviTransito& transito,
               const ScriviDoveGuardare& doveGuardare) {
    return Concludi(
        out, err, Esegui(argomenti, out, err, separatore, figure, grafico, transito, doveGuardare));
}

} // namespace cli
