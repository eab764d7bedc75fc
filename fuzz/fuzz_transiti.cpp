// Fuzz target: a transit from a fixed list (central, ordinary and grazing ones, a transit
// with no II and III from the Earth's centre) seen from any place on the WGS84 ellipsoid.
// From the Earth's centre and from the place: the contacts present come in order I <= II <=
// greatest <= III <= IV; each lies at its defining distance of the exact places (the Sun's
// radius plus the planet's for I and IV, less it for II and III) to 0.01"; the greatest
// transit is the least distance to 0.01"; II and III exist exactly when the planet lies
// wholly inside the disc, I and IV exactly when it reaches the limb; the Sun's altitude and
// azimuth are given at each contact; "intero" has the Sun up at every contact and "no" has
// no contact with the Sun up. A search that hangs on a grazing transit is caught as a
// timeout.
#include "cielo/transiti.h"
#include "fuzz/testi_fuzz.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using fuzz::Verifica;
using posizioni::Corpo;

// Near the greatest transit, Julian Days (UT), with the least distance of the DE431
// reference in the comment.
struct Scelto {
    Corpo pianeta;
    double massimo;
};
constexpr Scelto TRANSITI[] = {
    {Corpo::Mercurio, 2457518.1222}, // 9 May 2016, 319"
    {Corpo::Mercurio, 2458799.1390}, // 11 November 2019, 76"
    {Corpo::Mercurio, 2463549.8713}, // 13 November 2032, 572"
    {Corpo::Mercurio, 2451498.4034}, // 15 November 1999, 963": grazing
    {Corpo::Mercurio, 2428664.8745}, // 11 May 1937, 956": no II and III from the centre
    {Corpo::Mercurio, 2370037.4000}, // 1776, 944"
    {Corpo::Mercurio, 2435964.5515}, // 1957, 907"
    {Corpo::Venere, 2453164.8493},   // 8 June 2004, 627"
    {Corpo::Venere, 2456084.5621},   // 6 June 2012, 554"
    {Corpo::Venere, 2317110.7219},   // 7 December 1631, 939": grazing
    {Corpo::Venere, 2675054.0645},   // 2611, 935": grazing
};

constexpr double TOLLERANZA = 0.01; // arc-seconds
constexpr double MINUTO = 1.0 / 1440;

// The contacts of a set of circumstances against the exact places seen from the observer
// (none: the Earth's centre).
void VerificaCircostanze(const cielo::Circostanze& c, Corpo pianeta,
                         const std::optional<posizioni::Osservatore>& osservatore,
                         const std::string& contesto) {
    const auto& t = c.istanti;
    Verifica(t[cielo::MASSIMO].has_value(), "c'è il massimo", contesto);
    const double massimo = *t[cielo::MASSIMO];
    const cielo::PostoSulSole alMassimo = cielo::PostoEsatto(pianeta, massimo, osservatore);
    Verifica(std::fabs(cielo::DistanzaCentri(alMassimo) - c.separazioneMinima) <= TOLLERANZA,
             "la separazione minima è la distanza al massimo", contesto);
    for (const double scarto : {-MINUTO, MINUTO}) {
        Verifica(cielo::DistanzaCentri(cielo::PostoEsatto(pianeta, massimo + scarto, osservatore)) >=
                     c.separazioneMinima - TOLLERANZA,
                 "il massimo è la distanza minima", contesto);
    }
    double precedente = -INFINITY;
    for (int k = 0; k < cielo::CONTATTI; ++k) {
        if (!t[k]) {
            continue;
        }
        Verifica(*t[k] >= precedente, "i contatti sono in ordine", contesto + " contatto " + std::to_string(k));
        precedente = *t[k];
        if (k == cielo::MASSIMO) {
            continue;
        }
        const cielo::PostoSulSole p = cielo::PostoEsatto(pianeta, *t[k], osservatore);
        const double segno = (k == cielo::PRIMO || k == cielo::QUARTO) ? 1 : -1;
        const double limite = p.raggioSole + segno * p.raggioPianeta;
        Verifica(std::fabs(cielo::DistanzaCentri(p) - limite) <= TOLLERANZA,
                 "il contatto è alla sua distanza",
                 contesto + " contatto " + std::to_string(k) + " distanza " +
                     std::to_string(cielo::DistanzaCentri(p)) + " limite " + std::to_string(limite));
    }
    // Which contacts exist, from the least distance, unless it is within the tolerance of
    // the limit.
    const auto esiste = [&](double limite) {
        return std::fabs(c.separazioneMinima - limite) <= TOLLERANZA
                   ? std::nullopt
                   : std::optional(c.separazioneMinima < limite);
    };
    if (const auto dentro = esiste(alMassimo.raggioSole - alMassimo.raggioPianeta)) {
        Verifica(t[cielo::SECONDO].has_value() == *dentro && t[cielo::TERZO].has_value() == *dentro,
                 "II e III esistono quando il pianeta è tutto dentro il disco", contesto);
    }
    if (const auto tocca = esiste(alMassimo.raggioSole + alMassimo.raggioPianeta)) {
        Verifica(t[cielo::PRIMO].has_value() == *tocca && t[cielo::QUARTO].has_value() == *tocca,
                 "I e IV esistono quando il pianeta tocca il bordo", contesto);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    FuzzedDataProvider fdp(dati, n);
    const Scelto scelto = TRANSITI[fdp.ConsumeIntegralInRange<std::size_t>(0, std::size(TRANSITI) - 1)];
    const posizioni::Osservatore osservatore{fdp.ConsumeFloatingPointInRange(-90.0, 90.0),
                                             fdp.ConsumeFloatingPointInRange(-180.0, 180.0),
                                             fdp.ConsumeFloatingPointInRange(-400.0, 5000.0)};
    const std::string contesto = "transito " + std::to_string(scelto.massimo) + " luogo " +
                                 std::to_string(osservatore.latitudine) + ", " +
                                 std::to_string(osservatore.longitudine) + ", " +
                                 std::to_string(osservatore.quota);

    const std::vector<cielo::Transito> trovati =
        cielo::Transiti(scelto.massimo - 1, scelto.massimo + 1, {scelto.pianeta});
    Verifica(trovati.size() == 1, "il transito della lista è trovato", contesto);
    const cielo::Transito& transito = trovati.front();
    VerificaCircostanze(transito.geocentrico, scelto.pianeta, std::nullopt, contesto + " geocentrico");

    const cielo::TransitoDalLuogo locale = cielo::DalLuogo(transito, osservatore);
    VerificaCircostanze(locale.contatti, scelto.pianeta, osservatore, contesto + " dal luogo");
    bool sorto = false;
    bool tramontato = false;
    for (int k = 0; k < cielo::CONTATTI; ++k) {
        const bool c = locale.contatti.istanti[k].has_value();
        Verifica(locale.altezzaSole[k].has_value() == c && locale.azimutSole[k].has_value() == c,
                 "altezza e azimut del Sole a ogni contatto", contesto);
        if (c && k != cielo::MASSIMO) {
            (*locale.altezzaSole[k] > cielo::ALTEZZA_SOLE_SORTO ? sorto : tramontato) = true;
        }
    }
    const bool transita = locale.contatti.istanti[cielo::PRIMO].has_value();
    switch (locale.visibile) {
    case cielo::Visibilita::Intero:
        Verifica(transita && !tramontato, "intero: il Sole è su a ogni contatto", contesto);
        break;
    case cielo::Visibilita::InParte:
        Verifica(transita, "in parte: c'è un transito", contesto);
        break;
    case cielo::Visibilita::No:
        Verifica(!sorto, "no: il Sole non è su a nessun contatto", contesto);
        break;
    }
    return 0;
}
