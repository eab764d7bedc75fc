// Fuzz target: effemeridi's handling of its arguments, one a line, with both regional
// formats. Every run ends with a known exit code and says why it failed; the first form
// (five texts, no option) prints exactly the panel texts the computation gives.
#include "astro/calendario.h"
#include "astro/errore.h"
#include "astro/pannello.h"
#include "astro/procedura.h"
#include "cli/effemeridi.h"
#include "fuzz/testi_fuzz.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// More arguments than any form of the command takes (--apparizioni with all its options,
// --formato and the five texts are 18).
constexpr std::size_t MASSIMO_ARGOMENTI = 20;

// The output of the first form: the eight panel texts, one a line, or the refusal.
std::string PrimaForma(const std::vector<std::string>& a, const std::string& sep, bool& rifiuto) {
    const astro::DataOra data{a[0], a[1], a[2], a[3], a[4]};
    std::string testo;
    try {
        const double JD = astro::IstanteImmesso(data);
        for (const auto* pianeta : {&astro::MERCURIO, &astro::VENERE}) {
            const auto t = astro::TestiDelPannello(astro::OsservaPianeta(*pianeta, JD), sep);
            testo += t.diametro + '\n' + t.fase + '\n' + t.elongazione + '\n' + t.visibilita + '\n';
        }
    } catch (const astro::ErroreCalcolo&) {
        rifiuto = true;
        return {};
    }
    rifiuto = false;
    return testo;
}

// An argument that effemeridi takes for an option: a dash, then neither a digit nor a full
// stop (-5 and -.5 are numbers).
bool UnaOpzione(const std::vector<std::string>& argomenti) {
    for (const auto& a : argomenti) {
        if (a.size() >= 2 && a[0] == '-' && !((a[1] >= '0' && a[1] <= '9') || a[1] == '.')) {
            return true;
        }
    }
    return false;
}

// Tables, searches, the sky of local dates, the almanac, the occultations and the transits
// are bounded by effemeridi itself, but thousands of events, a century of dates or two
// thousand years of transits take seconds: the number of rows, days or years is cut to a
// few, past the limit it stays as typed so that the refusal is exercised too.
void PocheRighe(std::vector<std::string>& argomenti) {
    constexpr unsigned long long POCHE = 4;
    constexpr unsigned long long LIMITE = 100000;
    auto riduci = [&](std::string& valore) {
        if (valore.empty() || valore.size() > 6 ||
            valore.find_first_not_of("0123456789") != std::string::npos) {
            return;
        }
        const auto n = std::stoull(valore);
        if (n > POCHE && n <= LIMITE) {
            valore = std::to_string(POCHE);
        }
    };
    for (const std::string opzione : {"--righe", "--giorni", "--anni"}) {
        for (std::size_t i = 0; i < argomenti.size(); ++i) {
            std::string& a = argomenti[i];
            if (a == opzione && i + 1 < argomenti.size()) {
                riduci(argomenti[i + 1]);
            } else if (a.rfind(opzione + "=", 0) == 0) {
                std::string valore = a.substr(opzione.size() + 1);
                riduci(valore);
                a = opzione + "=" + valore;
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    std::vector<std::string> argomenti;
    if (n > 0) {
        argomenti = fuzz::Pezzi(dati, n, MASSIMO_ARGOMENTI);
    }
    PocheRighe(argomenti);
    std::string riassunto;
    for (const auto& a : argomenti) {
        riassunto += "[" + fuzz::Leggibile(a) + "]";
    }
    for (const std::string sep : {".", ","}) {
        std::ostringstream out;
        std::ostringstream err;
        const int esito = cli::Effemeridi(argomenti, out, err, sep);
        fuzz::Verifica(esito == cli::ESITO_OK || esito == cli::ESITO_ERRORE_CALCOLO ||
                           esito == cli::ESITO_ERRORE_USO,
                       "codice di uscita noto", riassunto);
        if (esito != cli::ESITO_OK) {
            fuzz::Verifica(!err.str().empty(), "un errore si spiega", riassunto);
        }
        if (argomenti.size() == 5 && !UnaOpzione(argomenti)) {
            bool rifiuto = false;
            const std::string atteso = PrimaForma(argomenti, sep, rifiuto);
            if (rifiuto) {
                fuzz::Verifica(esito == cli::ESITO_ERRORE_CALCOLO && out.str().empty() &&
                                   err.str().find(astro::MESSAGGIO_FUORI_INTERVALLO) !=
                                       std::string::npos,
                               "data fuori intervallo rifiutata", riassunto + " " + err.str());
            } else {
                fuzz::Verifica(esito == cli::ESITO_OK && out.str() == atteso && err.str().empty(),
                               "prima forma: i testi del pannello", riassunto + "\n" + out.str());
            }
        }
    }
    return 0;
}
