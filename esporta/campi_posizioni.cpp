/*
 * Builds a position row for CSV and JSON. NomiPosizione gives sixteen geocentric columns, and
 * eight more when seen from a place, and ValoriPosizione fills them in the same order. Right
 * ascensions are written in hours and the instant in ISO 8601 UT to the minute. Margine gives the
 * margin column from the magnitude limit and the body's magnitude.
 */
#include "esporta/campi_posizioni.h"

#include "astro/conversioni.h"
#include "esporta/campi.h"
#include "esporta/corpi.h"
#include "posizioni/direzione.h"

#include <cstdio>

namespace esporta {

namespace {

// Degrees of right ascension as hours.
double Ore(double gradi) {
    // 15 degrees make an hour of right ascension: 180° gives 12 h.
    return gradi / 15;
}

} // namespace

// The limit minus the body's magnitude, so a positive margin means the body is brighter than the
// limit. A limit of 5.5 and a magnitude of −4.0 give 9.5; if either value is missing the result is
// none.
std::optional<double> Margine(const RigaPosizione& riga) {
    if (!riga.magnitudineLimite || !riga.posizione.magnitudine) {
        return std::nullopt;
    }
    return *riga.magnitudineLimite - *riga.posizione.magnitudine;
}

std::string IstanteIso(const astro::DataOra& d) {
    // Each field is read back tolerantly and truncated to an int.
    const auto intero = [](const std::string& testo) {
        return static_cast<int>(astro::LetturaTollerante(testo));
    };
    char ora[16];
    // The seconds are always 00, since the date and time hold only hours and minutes; Z marks UT.
    std::snprintf(ora, sizeof ora, "T%02d:%02d:00Z", intero(d.ore), intero(d.minuti));
    return DataIso({intero(d.anno), intero(d.mese), intero(d.giorno)}) + ora;
}

std::vector<std::string> NomiPosizione(bool dalLuogo) {
    std::vector<std::string> nomi{"istante",
                                  "corpo",
                                  "ascensione_retta",
                                  "declinazione",
                                  "ascensione_retta_j2000",
                                  "declinazione_j2000",
                                  "longitudine",
                                  "latitudine",
                                  "distanza",
                                  "elongazione",
                                  "angolo_di_fase",
                                  "fase",
                                  "diametro",
                                  "angolo_lembo",
                                  "magnitudine",
                                  "costellazione"};
    // The caller must pass dalLuogo to match whether its rows have a topocentric part, or names
    // and values will differ in count.
    if (dalLuogo) {
        nomi.insert(nomi.end(),
                    {"ascensione_retta_topocentrica", "declinazione_topocentrica", "altezza",
                     "altezza_apparente", "azimut", "direzione", "magnitudine_limite", "margine"});
    }
    return nomi;
}

std::vector<Valore> ValoriPosizione(const RigaPosizione& riga) {
    const auto& p = riga.posizione;
    std::vector<Valore> valori{ValoreParola(IstanteIso(riga.data)),
                               ValoreParola(NomeDi(p.corpo).chiave),
                               ValoreNumero(Ore(p.ascensioneRetta)),
                               ValoreNumero(p.declinazione),
                               ValoreNumero(Ore(p.ascensioneRettaJ2000)),
                               ValoreNumero(p.declinazioneJ2000),
                               ValoreNumero(p.longitudine),
                               ValoreNumero(p.latitudine),
                               ValoreNumero(p.distanza),
                               ValoreNumero(p.elongazione),
                               ValoreNumero(p.angoloDiFase),
                               ValoreNumero(p.fase),
                               ValoreNumero(p.diametro),
                               ValoreNumero(p.angoloLembo),
                               ValoreNumero(p.magnitudine),
                               ValoreParola(p.costellazione.nome)};
    // The eight place columns are added only when the row has a topocentric position; the right
    // ascension is again in hours.
    if (const auto& t = riga.topocentrica) {
        valori.insert(valori.end(),
                      {ValoreNumero(Ore(t->ascensioneRetta)), ValoreNumero(t->declinazione),
                       ValoreNumero(t->altezza), ValoreNumero(t->altezzaApparente),
                       ValoreNumero(t->azimut), ValoreParola(posizioni::Direzione(t->azimut))});
        // Even from a place, the limit and so the margin can be none.
        valori.insert(valori.end(),
                      {ValoreNumero(riga.magnitudineLimite), ValoreNumero(Margine(riga))});
    }
    return valori;
}

} // namespace esporta
