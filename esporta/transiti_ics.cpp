#include "esporta/transiti_ics.h"

#include "esporta/campi_almanacco.h"
#include "esporta/campi_cielo.h"
#include "esporta/campi_transiti.h"
#include "esporta/corpi.h"

#include <array>
#include <cstdio>
#include <string>

namespace esporta {

namespace {

const std::array<const char*, cielo::CONTATTI> MOMENTI{"I contatto", "II contatto", "Massimo",
                                                       "III contatto", "IV contatto"};

// Degrees to a tenth with the decimal comma.
std::string Gradi(double x) {
    char testo[32];
    std::snprintf(testo, sizeof testo, "%.1f°", x);
    std::string s = testo;
    if (const auto punto = s.find('.'); punto != std::string::npos) {
        s[punto] = ',';
    }
    return s;
}

// What the title adds for a transit that the place does not see whole: with the Sun down
// for all of it or for part.
std::string DalLuogo(const std::optional<cielo::TransitoDalLuogo>& locale) {
    if (!locale || locale->visibile == cielo::Visibilita::Intero) {
        return {};
    }
    return locale->visibile == cielo::Visibilita::No ? " (non visibile dal luogo)"
                                                     : " (visibile in parte dal luogo)";
}

} // namespace

std::vector<VoceCalendario> VociTransiti(const Transiti& transiti) {
    std::vector<VoceCalendario> voci;
    for (const TransitoCalcolato& t : transiti.transiti) {
        const auto& geo = t.transito.geocentrico.istanti;
        std::string descrizione;
        const std::array<std::optional<double>, cielo::CONTATTI>* estremi = &geo;
        if (t.locale) {
            const auto& locale = t.locale->contatti.istanti;
            if (locale[cielo::PRIMO] && locale[cielo::QUARTO]) {
                estremi = &locale;
            }
            descrizione =
                "Dal luogo (visibile: " + std::string(ParolaVisibile(t.locale->visibile)) + "):";
            for (int k = 0; k < cielo::CONTATTI; ++k) {
                if (locale[k]) {
                    descrizione += std::string("\n") + MOMENTI[k] + ": " +
                                   MomentoIso(*locale[k], transiti.orologio) + ", Sole alto " +
                                   Gradi(*t.locale->altezzaSole[k]);
                }
            }
            descrizione += "\n";
        }
        descrizione += "Geocentrici (UT):";
        for (int k = 0; k < cielo::CONTATTI; ++k) {
            if (geo[k]) {
                descrizione += std::string("\n") + MOMENTI[k] + ": " + IstanteUtc(*geo[k]);
            }
        }
        const std::string chiave(NomeDi(t.transito.pianeta).chiave);
        voci.push_back({"pianeti-interni-transito-" + chiave + "-" +
                            IstanteUtc(*geo[cielo::MASSIMO]).substr(0, 10),
                        *(*estremi)[cielo::PRIMO], (*estremi)[cielo::QUARTO],
                        "Transito di " + std::string(NomeDi(t.transito.pianeta).nome) +
                            " sul Sole" + DalLuogo(t.locale),
                        descrizione});
    }
    return voci;
}

} // namespace esporta
