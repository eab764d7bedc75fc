/*
 * Turns each computed transit into one flat row of field names and values for the shared CSV and
 * JSON writers. NomiTransito and ValoriTransito build the row from the same pieces in the same
 * order. First comes the planet's key, then the geocentric block under a geo_ prefix. Only when
 * the transit has a local part do the place's contacts, the Sun's altitude and azimuth at each
 * contact, and the visibility word follow. Names and values are paired by position, so the two
 * lists must stay in step.
 */
#include "esporta/campi_transiti.h"

#include "esporta/campi.h"
#include "esporta/campi_almanacco.h"
#include "esporta/corpi.h"

namespace esporta {

std::vector<std::string> NomiGeocentrico() {
    std::vector<std::string> nomi(NOMI_CONTATTI.begin(), NOMI_CONTATTI.end());
    nomi.insert(nomi.end(), {"separazione_minima", "durata"});
    return nomi;
}

std::vector<Valore> ValoriGeocentrico(const cielo::Transito& t) {
    std::vector<Valore> valori;
    // One value per contact, in cielo::Contatto order; a contact that does not happen still takes
    // its slot as a value with no text, so the columns after it stay aligned.
    for (const std::optional<double>& istante : t.geocentrico.istanti) {
        valori.push_back(istante ? ValoreParola(IstanteUtc(*istante)) : Valore{std::nullopt, true});
    }
    valori.push_back(ValoreNumero(t.geocentrico.separazioneMinima));
    valori.push_back(ValoreNumero(Durata(t.geocentrico)));
    return valori;
}

// Unlike NomiGeocentrico there is no durata here, matching what ValoriDalLuogo appends.
std::vector<std::string> NomiDalLuogo() {
    std::vector<std::string> nomi(NOMI_CONTATTI.begin(), NOMI_CONTATTI.end());
    nomi.push_back("separazione_minima");
    return nomi;
}

std::vector<Valore> ValoriDalLuogo(const cielo::TransitoDalLuogo& locale,
                                   const luogo::Orologio& orologio) {
    std::vector<Valore> valori;
    for (const std::optional<double>& istante : locale.contatti.istanti) {
        // Local contacts are written on the zone's clock with MomentoIso, while the geocentric
        // ones use IstanteUtc.
        valori.push_back(istante ? ValoreParola(MomentoIso(*istante, orologio))
                                 : Valore{std::nullopt, true});
    }
    valori.push_back(ValoreNumero(locale.contatti.separazioneMinima));
    return valori;
}

// These are numbers, not moments: each of the five optional values becomes a number field, with no
// text when absent.
std::vector<Valore> ValoriSole(const std::array<std::optional<double>, cielo::CONTATTI>& valori) {
    std::vector<Valore> testi;
    for (const std::optional<double>& v : valori) {
        testi.push_back(ValoreNumero(v));
    }
    return testi;
}

std::vector<std::string> NomiTransito(bool dalLuogo) {
    std::vector<std::string> nomi{"pianeta"};
    for (const std::string& n : NomiGeocentrico()) {
        nomi.push_back("geo_" + n);
    }
    if (!dalLuogo) {
        return nomi;
    }
    for (const std::string& n : NomiDalLuogo()) {
        nomi.push_back("luogo_" + n);
    }
    // Adds ten columns, altitude first and then azimuth, each with a contact's name
    // (luogo_altezza_sole_c1 … luogo_azimut_sole_c4). This matches ValoriTransito appending
    // ValoriSole(altezzaSole) before ValoriSole(azimutSole).
    for (const char* quale : {"luogo_altezza_sole_", "luogo_azimut_sole_"}) {
        for (const char* n : NOMI_CONTATTI) {
            nomi.push_back(std::string(quale) + n);
        }
    }
    nomi.push_back("luogo_visibile");
    return nomi;
}

std::vector<Valore> ValoriTransito(const TransitoCalcolato& t, const luogo::Orologio& orologio) {
    std::vector<Valore> valori{ValoreParola(NomeDi(t.transito.pianeta).chiave)};
    const std::vector<Valore> geocentrico = ValoriGeocentrico(t.transito);
    valori.insert(valori.end(), geocentrico.begin(), geocentrico.end());
    // Without a local part the row ends after the geocentric block. The header must therefore come
    // from NomiTransito with dalLuogo false in that case.
    if (!t.locale) {
        return valori;
    }
    for (const std::vector<Valore>& parte :
         {ValoriDalLuogo(*t.locale, orologio), ValoriSole(t.locale->altezzaSole),
          ValoriSole(t.locale->azimutSole)}) {
        valori.insert(valori.end(), parte.begin(), parte.end());
    }
    valori.push_back(ValoreParola(ParolaVisibile(t.locale->visibile)));
    return valori;
}

// Any value outside the three listed cases also falls through to "no".
const char* ParolaVisibile(cielo::Visibilita visibile) {
    switch (visibile) {
    case cielo::Visibilita::Intero:
        return "intero";
    case cielo::Visibilita::InParte:
        return "in parte";
    case cielo::Visibilita::No:
        break;
    }
    return "no";
}

} // namespace esporta
