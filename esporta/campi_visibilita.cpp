/*
 * Flattens each day's visibility results into row fields shared by CSV and JSON, and adds the
 * criterion's columns to apparitions. A --visibilita row starts with the date. It then repeats,
 * for each planet and each instrument, an evening window, a morning window and a daylight
 * culmination. NomiVisibilita and ValoriVisibilita walk planets and instruments in the same order,
 * so names and values line up. A window or culmination that is absent fills its slots with the
 * same number of empty values.
 */
#include "esporta/campi_visibilita.h"

#include "esporta/condizioni.h"
#include "posizioni/direzione.h"

#include <algorithm>
#include <array>

namespace esporta {

namespace {

// The order must match the eight values ValoriFinestra builds.
constexpr std::array<const char*, 8> NOMI_FINESTRA{
    "inizio", "fine", "migliore", "altezza", "azimut", "direzione", "margine", "magnitudine"};
constexpr std::array<const char*, 5> NOMI_CULMINAZIONE{
    "culminazione", "culminazione_altezza", "culminazione_azimut", "culminazione_altezza_sole",
    "culminazione_margine"};

// With no culmination, five empty values keep the row as wide as the header from NomiVisibilita.
std::vector<Valore> ValoriCulminazione(const std::optional<cielo::CulminazioneDiGiorno>& c,
                                       const luogo::Orologio& orologio) {
    if (!c) {
        return std::vector<Valore>(NOMI_CULMINAZIONE.size(), Valore{std::nullopt, false});
    }
    return {ValoreParola(MomentoIso(c->momento, orologio)), ValoreNumero(c->posizione.altezza),
            ValoreNumero(c->posizione.azimut), ValoreNumero(c->altezzaSole),
            ValoreNumero(c->margine)};
}

} // namespace

// Takes the model's hyphenated name, turns hyphens into spaces, then accents the first
// "visibilita". Every name from cielo::NomeVisibilita must contain that word: a failed find
// returns npos, and replace at npos throws std::out_of_range.
std::string DescrizioneVisibilita(cielo::TipoVisibilita tipo) {
    std::string parole(cielo::NomeVisibilita(tipo));
    std::replace(parole.begin(), parole.end(), '-', ' ');
    return parole.replace(parole.find("visibilita"), std::string("visibilita").size(),
                          "visibilità");
}

std::vector<std::string> NomiFinestra() {
    return {NOMI_FINESTRA.begin(), NOMI_FINESTRA.end()};
}

// An unopened window gives eight empty values. Otherwise it gives three moments on the zone's
// clock, then altitude and azimuth, the compass word derived from that same azimuth, the margin
// and the magnitude.
std::vector<Valore> ValoriFinestra(const std::optional<cielo::FinestraVisibilita>& f,
                                   const luogo::Orologio& orologio) {
    if (!f) {
        return std::vector<Valore>(NOMI_FINESTRA.size(), Valore{std::nullopt, false});
    }
    return {ValoreParola(MomentoIso(f->inizio, orologio)),
            ValoreParola(MomentoIso(f->fine, orologio)),
            ValoreParola(MomentoIso(f->migliore, orologio)),
            ValoreNumero(f->posizione.altezza),
            ValoreNumero(f->posizione.azimut),
            ValoreParola(posizioni::Direzione(f->posizione.azimut)),
            ValoreNumero(f->margine),
            ValoreNumero(f->magnitudine)};
}

std::vector<std::string> NomiVisibilita(const Visibilita& v) {
    std::vector<std::string> nomi{"data"};
    for (const Pianeta& p : v.pianeti) {
        for (const cielo::Strumento& s : v.strumenti) {
            // For example, mercurio, occhio and sera_inizio give mercurio_occhio_sera_inizio; each
            // planet and instrument pair adds 2×8+5 = 21 columns.
            const std::string prefisso =
                std::string(p.chiave) + "_" + std::string(ChiaveStrumento(s)) + "_";
            for (const char* momento : {"sera_", "mattina_"}) {
                for (const char* nome : NOMI_FINESTRA) {
                    nomi.push_back(prefisso + momento + nome);
                }
            }
            for (const char* nome : NOMI_CULMINAZIONE) {
                nomi.push_back(prefisso + nome);
            }
        }
    }
    return nomi;
}

std::vector<Valore> ValoriVisibilita(const cielo::GiornoVisibile& g, const Visibilita& v) {
    // The date column comes first, matching "data" at the head of NomiVisibilita.
    std::vector<Valore> valori{{DataIso(g.cielo.data), true}};
    for (const Pianeta& p : v.pianeti) {
        // Instruments are walked by index because GiornoVisibile::Di finds a planet's results by
        // the instrument's position in v.strumenti. The loops must keep the order that
        // NomiVisibilita uses.
        for (std::size_t s = 0; s < v.strumenti.size(); ++s) {
            const cielo::VisibilitaPianeta& vp = g.Di(p.celeste, s);
            for (const auto* finestra : {&vp.sera, &vp.mattina}) {
                const auto campi = ValoriFinestra(*finestra, v.orologio);
                valori.insert(valori.end(), campi.begin(), campi.end());
            }
            const auto campi = ValoriCulminazione(vp.culminazione, v.orologio);
            valori.insert(valori.end(), campi.begin(), campi.end());
        }
    }
    return valori;
}

std::vector<std::string> NomiApparizioneCriterio() {
    auto nomi = NomiApparizione();
    nomi.insert(nomi.end(), {"criterio", "strumento", "margine_migliore"});
    return nomi;
}

// n must be a valid index into both elenco.apparizioni and elenco.margini. The strumento column
// has no text when the list carries no instrument.
std::vector<Valore> ValoriApparizioneCriterio(const ElencoApparizioni& elenco, std::size_t n) {
    auto valori = ValoriApparizione(elenco.apparizioni[n]);
    valori.insert(valori.end(),
                  {ValoreParola(elenco.criterio == Criterio::Visibilita ? "visibilita" : "altezza"),
                   elenco.strumento ? ValoreParola(ChiaveStrumento(*elenco.strumento))
                                    : Valore{std::nullopt, true},
                   ValoreNumero(elenco.margini[n])});
    return valori;
}

} // namespace esporta
