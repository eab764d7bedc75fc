// Fuzz target: the whole planet procedure on any five texts, for Mercury and Venus. Either
// the moment is refused as out of range, or the figures are those of a planet seen from
// the Earth and the panel texts read back, in their regional format, as the rounded
// figures.
#include "astro/calendario.h"
#include "astro/conversioni.h"
#include "astro/errore.h"
#include "astro/pannello.h"
#include "astro/procedura.h"
#include "fuzz/testi_fuzz.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A panel number text reads back strictly in its separator as the value rounded to
// 1/fattore.
void VerificaNumero(const std::string& testo, double valore, int fattore, const std::string& sep,
                    const std::string& contesto) {
    const auto letto = astro::LetturaStretta(testo, sep);
    fuzz::Verifica(letto.has_value(), "il testo del pannello si rilegge",
                   contesto + " " + testo + " (" + sep + ")");
    const auto atteso = astro::ArrotondaPari16(fattore * valore);
    fuzz::Verifica(atteso && astro::ArrotondaPari16(*letto * fattore) == atteso,
                   "il testo del pannello è il valore arrotondato", contesto + " " + testo);
}

void VerificaPannello(const astro::OsservazionePianeta& o, const std::string& contesto) {
    const auto& c = o.primo;
    fuzz::Verifica(c.r > 0 && c.delta > 0 && c.d > 0 && o.d2 > 0, "distanze e diametri positivi",
                   contesto);
    fuzz::Verifica(c.k >= -1e-9 && c.k <= 1 + 1e-9 && o.k2 >= -1e-9 && o.k2 <= 1 + 1e-9,
                   "fase tra 0 e 1", contesto);
    fuzz::Verifica(c.psi >= 0 && c.psi < 90, "elongazione tra 0 e 90 gradi",
                   contesto + " r " + std::to_string(c.r) + " delta " + std::to_string(c.delta) +
                       " psi " + std::to_string(c.psi));

    const astro::TestiPannello punto = astro::TestiDelPannello(o, ".");
    const astro::TestiPannello virgola = astro::TestiDelPannello(o, ",");
    VerificaNumero(punto.diametro, c.d, 100, ".", contesto);
    VerificaNumero(punto.fase, c.k, 1000, ".", contesto);
    VerificaNumero(punto.elongazione, c.psi, 100, ".", contesto);
    VerificaNumero(virgola.diametro, c.d, 100, ",", contesto);
    VerificaNumero(virgola.fase, c.k, 1000, ",", contesto);
    VerificaNumero(virgola.elongazione, c.psi, 100, ",", contesto);

    auto conVirgola = [](std::string t) {
        std::replace(t.begin(), t.end(), '.', ',');
        return t;
    };
    fuzz::Verifica(virgola.diametro == conVirgola(punto.diametro) &&
                       virgola.fase == conVirgola(punto.fase) &&
                       virgola.elongazione == conVirgola(punto.elongazione) &&
                       virgola.visibilita == punto.visibilita,
                   "i due formati differiscono solo nel separatore", contesto);
    const std::string& parola = punto.visibilita;
    fuzz::Verifica(parola == astro::SERA || parola == astro::MATTINA ||
                       parola == astro::INVISIBILE || parola == astro::SUL_SOLE,
                   "parola di visibilità nota", contesto + " " + parola);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    const astro::DataOra immessi = fuzz::CinqueTesti(dati, n);
    const std::string contesto = fuzz::Descrivi(immessi);
    const double JD = astro::IstanteImmesso(immessi);
    for (const auto* pianeta : {&astro::MERCURIO, &astro::VENERE}) {
        try {
            VerificaPannello(astro::OsservaPianeta(*pianeta, JD), contesto);
        } catch (const astro::ErroreCalcolo&) {
            // Refused as out of range: the window and effemeridi show the message.
        }
    }
    return 0;
}
