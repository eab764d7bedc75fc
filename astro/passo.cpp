#include "astro/passo.h"

#include "astro/conversioni.h"

namespace astro {

namespace {

std::string Messaggio(std::string_view casella, const std::string& testo) {
    std::string m = "Il testo di ";
    m += casella;
    if (testo.empty()) {
        return m + " è vuoto: serve un numero.";
    }
    return m + ", «" + testo + "», non è un numero.";
}

} // namespace

ErroreTesto::ErroreTesto(std::string_view casella, const std::string& testo)
    : std::runtime_error(Messaggio(casella, testo)) {}

astro::DataOra Passo(const astro::DataOra& testi, const Modifica& modifica,
                     std::string_view separatore) {
    using astro::DataOra;
    auto stretta = [&](std::string DataOra::*casella, std::string_view nome) {
        const auto valore = astro::LetturaStretta(testi.*casella, separatore);
        if (!valore) {
            throw ErroreTesto(nome, testi.*casella);
        }
        return *valore;
    };
    // First edit, then one day off Giorno: the day step below adds it back.
    const double modificato = stretta(modifica.casella, modifica.nome) + modifica.delta;
    const bool suGiorno = modifica.casella == &DataOra::giorno;
    const double giorno = (suGiorno ? modificato : stretta(&DataOra::giorno, "Giorno")) - 1;
    auto valore = [&](std::string DataOra::*casella) {
        return casella == modifica.casella ? modificato : astro::LetturaTollerante(testi.*casella);
    };
    return astro::GiornoSuccessivo(giorno, valore(&DataOra::mese), valore(&DataOra::anno),
                                   valore(&DataOra::ore), valore(&DataOra::minuti));
}

} // namespace astro
