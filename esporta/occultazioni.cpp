#include "esporta/occultazioni.h"

#include "esporta/calendario_almanacco.h"
#include "esporta/campi_almanacco.h"
#include "esporta/campi_cielo.h"
#include "esporta/corpi.h"

#include <array>
#include <string>

namespace esporta {

namespace {

const std::array<const char*, cielo::CONTATTI> MOMENTI{"I contatto", "II contatto", "Massimo",
                                                       "III contatto", "IV contatto"};

} // namespace

std::string TitoloOccultazione(const cielo::Occultazione& o) {
    const bool radente = !o.istanti[cielo::SECONDO];
    return "La Luna occulta " + std::string(NomeDi(o.pianeta).nome) + (radente ? " (radente)" : "");
}

std::vector<VoceCalendario> VociOccultazioni(const Occultazioni& occultazioni) {
    const cielo::Luogo& luogo = occultazioni.osservatorio.luogo;
    const std::string dove = "Luogo: " + CifraItaliana(luogo.latitudine, 4) + "; " +
                             CifraItaliana(luogo.longitudine, 4) + " (" +
                             occultazioni.osservatorio.fuso.id().toStdString() + ")";
    std::vector<VoceCalendario> voci;
    for (const cielo::Occultazione& o : occultazioni.occultazioni) {
        std::string descrizione;
        for (int k = 0; k < cielo::CONTATTI; ++k) {
            if (o.istanti[k]) {
                descrizione += std::string(MOMENTI[k]) + ": " +
                               MomentoIso(*o.istanti[k], occultazioni.orologio) + ", Luna alta " +
                               CifraItaliana(*o.altezzaLuna[k], 1) + "°, Sole alto " +
                               CifraItaliana(*o.altezzaSole[k], 1) + "°";
                if (k != cielo::MASSIMO && o.angoloPosizione[k]) {
                    descrizione +=
                        std::string(", lembo ") +
                        (cielo::LemboLuminoso(o, cielo::Contatto(k)) ? "luminoso" : "scuro") +
                        ", AP " + CifraItaliana(*o.angoloPosizione[k], 0) + "°";
                }
                descrizione += "\n";
            }
        }
        descrizione +=
            "Cielo al massimo: " + std::string(cielo::NomeLuce(o.luce)) +
            "\nLuna sopra l'orizzonte al massimo: " + (o.lunaSopraOrizzonte ? "sì" : "no") + "\n" +
            dove;
        const double massimo = *o.istanti[cielo::MASSIMO];
        // I and IV are there whenever the Moon reaches the disc: a graze has them too.
        voci.push_back({"pianeti-interni-occultazione-" + std::string(NomeDi(o.pianeta).chiave) +
                            "-" + IstanteUtc(massimo).substr(0, 10),
                        o.istanti[cielo::PRIMO].value_or(massimo), o.istanti[cielo::QUARTO],
                        TitoloOccultazione(o), descrizione});
    }
    return voci;
}

} // namespace esporta
