#include "cli/campi_posizioni.h"

#include "astro/conversioni.h"
#include "cli/campi.h"
#include "cli/corpi.h"
#include "posizioni/direzione.h"

#include <cstdio>

namespace cli {

namespace {

Valore Numero(double x) {
    return {NumeroEsatto(x), false};
}

Valore Numero(const std::optional<double>& x) {
    return x ? Numero(*x) : Valore{std::nullopt, false};
}

Valore Parola(std::string_view parola) {
    return {std::string(parola), true};
}

// Degrees of right ascension as hours.
double Ore(double gradi) {
    return gradi / 15;
}

} // namespace

std::string IstanteIso(const astro::DataOra& d) {
    const auto intero = [](const std::string& testo) {
        return static_cast<int>(astro::LetturaTollerante(testo));
    };
    char ora[16];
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
    if (dalLuogo) {
        nomi.insert(nomi.end(), {"ascensione_retta_topocentrica", "declinazione_topocentrica",
                                 "altezza", "altezza_apparente", "azimut", "direzione"});
    }
    return nomi;
}

std::vector<Valore> ValoriPosizione(const RigaPosizione& riga) {
    const auto& p = riga.posizione;
    std::vector<Valore> valori{Parola(IstanteIso(riga.data)),
                               Parola(NomeDi(p.corpo).chiave),
                               Numero(Ore(p.ascensioneRetta)),
                               Numero(p.declinazione),
                               Numero(Ore(p.ascensioneRettaJ2000)),
                               Numero(p.declinazioneJ2000),
                               Numero(p.longitudine),
                               Numero(p.latitudine),
                               Numero(p.distanza),
                               Numero(p.elongazione),
                               Numero(p.angoloDiFase),
                               Numero(p.fase),
                               Numero(p.diametro),
                               Numero(p.angoloLembo),
                               Numero(p.magnitudine),
                               Parola(p.costellazione.nome)};
    if (const auto& t = riga.topocentrica) {
        valori.insert(valori.end(), {Numero(Ore(t->ascensioneRetta)), Numero(t->declinazione),
                                     Numero(t->altezza), Numero(t->altezzaApparente),
                                     Numero(t->azimut), Parola(posizioni::Direzione(t->azimut))});
    }
    return valori;
}

} // namespace cli
