// Fuzz target: GiornoSuccessivo on any five texts. Either the moment is refused as out of
// range, or the five texts written are plain whole numbers forming a normalised date, and
// read back they are one day after the moment read, to the whole minute.
#include "astro/calendario.h"
#include "astro/conversioni.h"
#include "astro/errore.h"
#include "fuzz/testi_fuzz.h"

#include <cmath>
#include <string>

namespace {

bool Bisestile(double anno) {
    const auto resto = [&](double n) { return anno - n * std::floor(anno / n); };
    return resto(4) == 0 && (resto(100) != 0 || resto(400) == 0);
}

double GiorniDelMese(double mese, double anno) {
    constexpr int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mese == 2 && Bisestile(anno) ? 29 : giorni[static_cast<int>(mese) - 1];
}

// Checks the five texts written and returns the moment they hold, in minutes from JD 0.
double VerificaScritti(const astro::DataOra& scritti, const std::string& contesto) {
    const std::string dettaglio = contesto + " -> " + fuzz::Descrivi(scritti);
    for (const auto* t :
         {&scritti.giorno, &scritti.mese, &scritti.anno, &scritti.ore, &scritti.minuti}) {
        fuzz::Verifica(fuzz::NumeroIntero(*t), "testi scritti come numeri interi", dettaglio);
    }
    const double giorno = astro::LetturaTollerante(scritti.giorno);
    const double mese = astro::LetturaTollerante(scritti.mese);
    const double anno = astro::LetturaTollerante(scritti.anno);
    const double ore = astro::LetturaTollerante(scritti.ore);
    const double minuti = astro::LetturaTollerante(scritti.minuti);
    fuzz::Verifica(mese >= 1 && mese <= 12 && giorno >= 1 && giorno <= GiorniDelMese(mese, anno) &&
                       ore >= 0 && ore <= 23 && minuti >= 0 && minuti <= 59,
                   "data scritta normalizzata", dettaglio);
    // Written whole minutes make a Julian Day in whole minutes (a double near a billion
    // days still holds it to a ten-thousandth of a minute).
    const double minutiGiuliani = astro::IstanteImmesso(scritti) * 1440;
    fuzz::Verifica(std::fabs(minutiGiuliani - std::round(minutiGiuliani)) < 0.01,
                   "istante scritto in minuti interi", dettaglio);
    return std::round(minutiGiuliani);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    const astro::DataOra immessi = fuzz::CinqueTesti(dati, n);
    astro::DataOra scritti;
    try {
        scritti = astro::GiornoSuccessivo(immessi);
    } catch (const astro::ErroreCalcolo&) {
        return 0;
    }
    const std::string contesto = fuzz::Descrivi(immessi);
    const double dopo = VerificaScritti(scritti, contesto);

    // The moment read, plus one day and the 0.0001-day nudge, rounded to the whole minute:
    // within half a minute, and exactly one day later when the moment read is a whole
    // minute (as every moment the program writes is).
    const double prima = astro::IstanteImmesso(immessi) * 1440;
    const double atteso = prima + 1440 + 0.144;
    fuzz::Verifica(std::fabs(dopo - atteso) <= 0.51, "un giorno dopo, al minuto",
                   contesto + " -> " + fuzz::Descrivi(scritti));
    if (std::fabs(prima - std::round(prima)) < 0.01) {
        fuzz::Verifica(dopo == std::round(prima) + 1440, "esattamente un giorno dopo",
                       contesto + " -> " + fuzz::Descrivi(scritti));
    }

    // A written date steps on exactly one day at a time, as repeated "+1g" does.
    try {
        const astro::DataOra ancora = astro::GiornoSuccessivo(scritti);
        fuzz::Verifica(VerificaScritti(ancora, contesto) == dopo + 1440,
                       "il passo successivo è di un giorno", fuzz::Descrivi(ancora));
    } catch (const astro::ErroreCalcolo&) {
        // The day after lies just beyond the range: refused, like any other moment there.
    }
    return 0;
}
