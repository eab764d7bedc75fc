/*
 * Names and values of an occultation for CSV and JSON. The moments block is the planet and one
 * moment per contact name, and the sky block is the sky's word and whether the Moon is up.
 * NomiOccultazione and ValoriOccultazione join moments, Moon altitudes, Sun altitudes and sky in
 * one flat row, in the same order on both sides.
 */
#include "esporta/campi_occultazioni.h"

#include "esporta/campi_transiti.h"
#include "esporta/corpi.h"

namespace esporta {

std::vector<std::string> NomiMomentiOccultazione() {
    std::vector<std::string> nomi{"pianeta"};
    nomi.insert(nomi.end(), NOMI_CONTATTI.begin(), NOMI_CONTATTI.end());
    return nomi;
}

std::vector<Valore> ValoriMomentiOccultazione(const cielo::Occultazione& o,
                                              const luogo::Orologio& orologio) {
    std::vector<Valore> valori{ValoreParola(NomeDi(o.pianeta).chiave)};
    // Each entry of o.istanti gives one value; a contact that does not happen gives none, flagged
    // as quoted like a moment.
    for (const std::optional<double>& istante : o.istanti) {
        valori.push_back(istante ? ValoreParola(MomentoIso(*istante, orologio))
                                 : Valore{std::nullopt, true});
    }
    return valori;
}

std::vector<std::string> NomiCieloOccultazione() {
    return {"cielo", "luna_sopra_orizzonte"};
}

std::vector<Valore> ValoriCieloOccultazione(const cielo::Occultazione& o) {
    return {ValoreParola(cielo::NomeLuce(o.luce)),
            Valore{o.lunaSopraOrizzonte ? "true" : "false", false}};
}

std::vector<std::string> NomiOccultazione() {
    std::vector<std::string> nomi = NomiMomentiOccultazione();
    // One altitude column for each contact and each body, for example altezza_luna_c1 up to
    // altezza_sole_c4.
    for (const char* quale : {"altezza_luna_", "altezza_sole_"}) {
        for (const char* n : NOMI_CONTATTI) {
            nomi.push_back(std::string(quale) + n);
        }
    }
    for (const std::string& n : NomiCieloOccultazione()) {
        nomi.push_back(n);
    }
    return nomi;
}

std::vector<Valore> ValoriOccultazione(const cielo::Occultazione& o,
                                       const luogo::Orologio& orologio) {
    std::vector<Valore> valori;
    // ValoriSole serves both the Moon's and the Sun's altitudes. The parts are joined in the order
    // of NomiOccultazione.
    for (const std::vector<Valore>& parte :
         {ValoriMomentiOccultazione(o, orologio), ValoriSole(o.altezzaLuna),
          ValoriSole(o.altezzaSole), ValoriCieloOccultazione(o)}) {
        valori.insert(valori.end(), parte.begin(), parte.end());
    }
    return valori;
}

} // namespace esporta
