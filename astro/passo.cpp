#include "astro/passo.h"

#include "astro/conversioni.h"

#include <utility>

namespace astro {

ErroreTesto::ErroreTesto(std::string DataOra::*casella, std::string testo)
    : std::runtime_error("a box's text is not a number"), casella(casella),
      testo(std::move(testo)) {}

DataOra Passo(const DataOra& testi, const Modifica& modifica, std::string_view separatore) {
    auto stretta = [&](std::string DataOra::*casella) {
        const auto valore = LetturaStretta(testi.*casella, separatore);
        if (!valore) {
            throw ErroreTesto(casella, testi.*casella);
        }
        return *valore;
    };
    // First edit, then one day off Giorno: the day step below adds it back.
    const double modificato = stretta(modifica.casella) + modifica.delta;
    const bool suGiorno = modifica.casella == &DataOra::giorno;
    const double giorno = (suGiorno ? modificato : stretta(&DataOra::giorno)) - 1;
    auto valore = [&](std::string DataOra::*casella) {
        return casella == modifica.casella ? modificato : LetturaTollerante(testi.*casella);
    };
    return GiornoSuccessivo(giorno, valore(&DataOra::mese), valore(&DataOra::anno),
                            valore(&DataOra::ore), valore(&DataOra::minuti));
}

} // namespace astro
