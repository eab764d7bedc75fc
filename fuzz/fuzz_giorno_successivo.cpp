// Fuzz target: GiornoSuccessivo and the step buttons' Passo on any five texts. Either the
// texts are refused, or the five texts written are plain whole numbers forming a normalised
// date, and read back they are the moment read moved by one day (or the step's minute, hour
// or day), to the whole minute.
#include "astro/calendario.h"
#include "astro/conversioni.h"
#include "astro/errore.h"
#include "astro/passo.h"
#include "fuzz/testi_fuzz.h"

#include <charconv>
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

// The moment written, in whole minutes, against the moment read (minutes, not rounded)
// moved by the given minutes: the 0.0001-day nudge of the day step and the rounding to the
// whole minute keep it within half a minute, and it is exact when the moment read is a
// whole minute (as every moment the program writes is).
void VerificaSpostamento(double prima, double minuti, double dopo, const std::string& dettaglio) {
    fuzz::Verifica(std::fabs(dopo - (prima + minuti + 0.144)) <= 0.51, "spostato al minuto",
                   dettaglio);
    if (std::fabs(prima - std::round(prima)) < 0.01) {
        fuzz::Verifica(dopo == std::round(prima) + minuti, "spostato esattamente", dettaglio);
    }
}

void VerificaGiornoSuccessivo(const astro::DataOra& immessi, const std::string& contesto) {
    astro::DataOra scritti;
    try {
        scritti = astro::GiornoSuccessivo(immessi);
    } catch (const astro::ErroreCalcolo&) {
        return;
    }
    const double dopo = VerificaScritti(scritti, contesto);
    VerificaSpostamento(astro::IstanteImmesso(immessi) * 1440, 1440, dopo,
                        contesto + " -> " + fuzz::Descrivi(scritti));

    // A written date steps on exactly one day at a time, as repeated "+1g" does.
    try {
        const astro::DataOra ancora = astro::GiornoSuccessivo(scritti);
        fuzz::Verifica(VerificaScritti(ancora, contesto) == dopo + 1440,
                       "il passo successivo è di un giorno", fuzz::Descrivi(ancora));
    } catch (const astro::ErroreCalcolo&) {
        // The day after lies just beyond the range: refused, like any other moment there.
    }
}

struct Bottone {
    const char* nome;
    astro::Modifica modifica;
    double minuti; // the net change of the moment
};

const Bottone BOTTONI[] = {
    {"-60", astro::ORA_INDIETRO, -60},   {"+60", astro::ORA_AVANTI, 60},
    {"-1", astro::MINUTO_INDIETRO, -1},  {"+1", astro::MINUTO_AVANTI, 1},
    {"+1g", astro::GIORNO_AVANTI, 1440}, {"-1g", astro::GIORNO_INDIETRO, -1440},
};

// A step button on the texts: refused (a text that is no number where the step reads
// strictly, or a moment out of range), or the moment read as the step reads it (the
// edited box and Giorno strictly, in the separator) moved by the step.
void VerificaPasso(const astro::DataOra& immessi, const Bottone& b, const std::string& sep,
                   const std::string& contesto) {
    astro::DataOra scritti;
    try {
        scritti = astro::Passo(immessi, b.modifica, sep);
    } catch (const astro::ErroreTesto&) {
        return;
    } catch (const astro::ErroreCalcolo&) {
        return;
    }
    const std::string dettaglio =
        contesto + " " + b.nome + " (" + sep + ") -> " + fuzz::Descrivi(scritti);
    const auto modificato = astro::LetturaStretta(immessi.*b.modifica.casella, sep);
    const auto giorno = astro::LetturaStretta(immessi.giorno, sep);
    fuzz::Verifica(modificato && giorno, "il passo legge strettamente", dettaglio);
    // The values the step read, written so that the lenient reading gets them back exactly.
    auto testo = [](double x) {
        char buf[64];
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, x).ptr);
    };
    astro::DataOra letti = immessi;
    letti.*b.modifica.casella = testo(*modificato);
    letti.giorno = testo(*giorno);
    VerificaSpostamento(astro::IstanteImmesso(letti) * 1440, b.minuti,
                        VerificaScritti(scritti, dettaglio), dettaglio);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    const astro::DataOra immessi = fuzz::CinqueTesti(dati, n);
    const std::string contesto = fuzz::Descrivi(immessi);
    VerificaGiornoSuccessivo(immessi, contesto);
    // One step button a run, in one of the two regional formats, by the input's length.
    VerificaPasso(immessi, BOTTONI[n % 6], n % 12 < 6 ? "." : ",", contesto);
    return 0;
}
