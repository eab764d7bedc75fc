/*
 * Turns an almanac into calendar entries, one for each planetary event and one for each first or
 * last visibility, each with an identifier, a start, an optional end, an Italian title and a
 * description of several lines. CifraItaliana writes every figure in those texts, and TitoloEvento
 * gives an event its title. VociAlmanacco takes the events first, then the visibilities, and at
 * the end orders all entries by start. Local times come from the almanac's clock and UT instants
 * from IstanteUtc.
 */
#include "esporta/calendario_almanacco.h"

#include "esporta/campi_almanacco.h"
#include "esporta/campi_cielo.h"
#include "esporta/campi_visibilita.h"
#include "esporta/corpi.h"
#include "esporta/pianeti.h"
#include "luogo/luogo.h"
#include "posizioni/direzione.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace esporta {

namespace {

using cielo::TipoEvento;

std::string Nome(posizioni::Corpo pianeta) {
    return std::string(NomeDi(pianeta).nome);
}

// A moment on the zone's clock to the minute, HH:MM.
std::string Ora(double giornoGiuliano, const luogo::Orologio& orologio) {
    return orologio.AlMinuto(giornoGiuliano).ora.toString("HH:mm").toStdString();
}

} // namespace

// The absolute value is printed and the sign is added afterwards. For example, x = −4.73 with 1
// decimal prints "4.7", becomes "4,7" and then "−4,7"; 18.24 with segno prints "+18,2".
std::string CifraItaliana(double x, int decimali, bool segno) {
    char testo[32];
    std::snprintf(testo, sizeof testo, "%.*f", decimali, std::fabs(x));
    std::string s = testo;
    for (char& c : s) {
        if (c == '.') {
            c = ',';
        }
    }
    // The test for zero reads the rounded text, not x. So −0.04 with one decimal prints "0,0" and
    // gets neither "−" nor "+", which keeps "−0,0" out of the output.
    const bool zero = std::stod(testo) == 0;
    if (x < 0 && !zero) {
        return "\u2212" + s;
    }
    return segno && !zero ? "+" + s : s;
}

std::string TitoloEvento(const cielo::Evento& e) {
    const std::string p = Nome(e.pianeta);
    // The elongation is shown without its sign, because the title already says east or west in
    // words.
    const std::string elongazione = " (" + CifraItaliana(std::fabs(e.elongazione), 1) + "°)";
    switch (e.tipo) {
    case TipoEvento::MassimaElongazioneEst:
        return p + " alla massima elongazione est" + elongazione;
    case TipoEvento::MassimaElongazioneOvest:
        return p + " alla massima elongazione ovest" + elongazione;
    case TipoEvento::CongiunzioneInferiore:
        return p + " in congiunzione inferiore";
    case TipoEvento::CongiunzioneSuperiore:
        return p + " in congiunzione superiore";
    case TipoEvento::StazionarioInizioRetrogrado:
        return p + " stazionario: inizia il moto retrogrado";
    case TipoEvento::StazionarioFineRetrogrado:
        return p + " stazionario: finisce il moto retrogrado";
    case TipoEvento::MassimoSplendore:
        return p + " al massimo splendore (" + CifraItaliana(e.magnitudine, 1) + ")";
    case TipoEvento::Dicotomia:
        return p + " alla dicotomia: metà disco illuminato";
    case TipoEvento::Perielio:
        return p + " al perielio";
    case TipoEvento::Afelio:
        return p + " all'afelio";
    case TipoEvento::CongiunzioneConVenere:
        // A missing separation is shown as 0,0°.
        return p + " in congiunzione con Venere (" + CifraItaliana(e.separazione.value_or(0), 1) +
               "°)";
    case TipoEvento::CongiunzioneConLaLuna:
        return "La Luna in congiunzione con " + p + " (" +
               CifraItaliana(e.separazione.value_or(0), 1) + "°)";
    case TipoEvento::Transito:
        return p + " in transito sul Sole";
    }
    // Reached only for a type that matches none of the cases above, and then the title is just the
    // planet's name.
    return p;
}

std::vector<VoceCalendario> VociAlmanacco(const Almanacco& a) {
    std::vector<VoceCalendario> voci;
    // Only the events are counted here; the visibilities may make the vector grow later.
    voci.reserve(a.eventi.size());
    for (const cielo::Evento& e : a.eventi) {
        const std::string utc = IstanteUtc(e.istante);
        std::string descrizione = "Ora locale: " + MomentoIso(e.istante, a.orologio) +
                                  "\nIstante (UT): " + utc +
                                  "\nElongazione: " + CifraItaliana(e.elongazione, 1, true) +
                                  "°\nMagnitudine: " + CifraItaliana(e.magnitudine, 1) +
                                  "\nFase: " + CifraItaliana(e.fase, 2) +
                                  "\nDiametro: " + CifraItaliana(e.diametro, 1) + "\"";
        if (e.separazione) {
            descrizione += "\nSeparazione: " + CifraItaliana(*e.separazione, 2) + "°";
        }
        if (e.longitudine) {
            descrizione += "\nLongitudine eclittica: " + CifraItaliana(*e.longitudine, 2) + "°";
        }
        descrizione += "\nPosizioni geocentriche apparenti";
        if (a.luogo) {
            descrizione += "; luogo: " + *a.luogo;
        }
        // The first ten characters of the UT text are its date: "2024-03-24T22:34:05Z" gives
        // "2024-03-24". So two events of one kind for one planet on the same UT day would share an
        // identifier.
        const std::string giorno = utc.substr(0, 10);
        // An event has no end (nullopt), so its entry is a single moment.
        voci.push_back({"pianeti-interni-" + std::string(cielo::NomeEvento(e.tipo)) + "-" +
                            std::string(ChiavePianeta(e.pianeta)) + "-" + giorno,
                        e.istante, std::nullopt, TitoloEvento(e), descrizione});
    }
    // Without visibilities the empty vector adds no entries.
    for (const auto& v : a.visibilita.value_or(std::vector<cielo::EventoVisibilita>{})) {
        const auto& f = v.finestra;
        const std::string nome(cielo::NomeVisibilita(v.tipo));
        const std::string descrizione =
            "Ora locale: " + MomentoIso(f.inizio, a.orologio) +
            "\nIstante (UT): " + IstanteUtc(f.inizio) + "\nVisibile dalle " +
            Ora(f.inizio, a.orologio) + " alle " + Ora(f.fine, a.orologio) +
            " (ora locale)\nMeglio alle " + Ora(f.migliore, a.orologio) + ": alto " +
            CifraItaliana(f.posizione.altezza, 1) + "° a " +
            std::string(posizioni::Direzione(f.posizione.azimut)) + " (azimut " +
            CifraItaliana(f.posizione.azimut, 1) +
            "°)\nMargine: " + CifraItaliana(f.margine, 1, true) +
            " magnitudini\nMagnitudine: " + CifraItaliana(f.magnitudine, 1) +
            "\nModello di visibilità di Schaefer" +
            (a.luogo ? "; luogo: " + *a.luogo : std::string());
        // A visibility's identifier ends with its local date (DataIso of v.data), not the UT date,
        // and its entry runs from the window's start to its end.
        voci.push_back(
            {"pianeti-interni-" + nome + "-" + std::string(DalCielo(v.pianeta).chiave) + "-" +
                 DataIso(v.data),
             f.inizio, f.fine,
             std::string(DalCielo(v.pianeta).nome) + ": " + DescrizioneVisibilita(v.tipo),
             descrizione});
    }
    // The sort is stable, so among entries with the same start the events stay ahead of the
    // visibilities, and each group keeps its input order.
    std::stable_sort(voci.begin(), voci.end(),
                     [](const auto& x, const auto& y) { return x.inizio < y.inizio; });
    return voci;
}

} // namespace esporta
