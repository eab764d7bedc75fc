/*
 * Turns the options' place and zone into an observatory, and the typed start into local dates,
 * their sky records and their apparitions. ScegliOsservatorio picks the place first: the given
 * one, else the remembered one. It then picks the zone, using the remembered one or else calling
 * ScegliFuso, and only after that falls back to the zone's principal city for the place. Osserva
 * and Apparizioni both pass through PrimaData, which turns the UT moment into the zone's date, and
 * then through Giorni, which computes the sky of that many local dates.
 */
#include "cli/osserva.h"

#include "luogo/gazzettiere.h"
#include "luogo/luogo.h"
#include "posizioni/intervallo.h"

#include <cstdio>

namespace cli {

namespace {

// The place of a note: "Rome (41.9000, 12.4833)", or the coordinates alone.
std::string LuogoScritto(const luogo::LuogoNominato& citta) {
    // snprintf truncates rather than overflows; two coordinates written to four decimals, such as
    // -33.8688, 151.2093, need about twenty characters.
    char coordinate[64];
    std::snprintf(coordinate, sizeof coordinate, "%.4f, %.4f", citta.luogo.latitudine,
                  citta.luogo.longitudine);
    // A place given with --luogo has an empty name, so its note shows the coordinates alone.
    return citta.nome.isEmpty() ? std::string(coordinate)
                                : citta.nome.toStdString() + " (" + coordinate + ")";
}

std::vector<cielo::GiornoCielo> Giorni(QDate primo, int quanti,
                                       const esporta::Osservatorio& osservatorio) {
    // Both the place and the zone come from the observatory, so its zone decides which local dates
    // primo and quanti name.
    return cielo::Giorni(osservatorio.luogo, luogo::GiorniLocali(primo, quanti, osservatorio.fuso));
}

} // namespace

QDate PrimaData(const astro::DataOra& inizio, const QTimeZone& fuso) {
    const QDateTime momento = luogo::Momento(astro::IstanteImmesso(inizio));
    // A moment that cannot become a QDateTime is refused with the same exception as one outside
    // the precise span, so callers handle one case.
    if (!momento.isValid()) {
        throw posizioni::FuoriIntervallo();
    }
    // The date is taken after conversion: 23:30 UT is already the next date in a zone an hour or
    // more ahead of UT.
    return momento.toTimeZone(fuso).date();
}

EsitoFuso ScegliFuso(const std::optional<std::string>& fuso) {
    const QTimeZone scelto =
        fuso ? luogo::FusoDiNome(QByteArray::fromStdString(*fuso)) : QTimeZone::systemTimeZone();
    // The message differs by cause: a bad --fuso name is quoted, while an unknown system zone asks
    // for --fuso.
    if (!scelto.isValid()) {
        return {std::nullopt, fuso ? "fuso orario sconosciuto: '" + *fuso +
                                         "' (serve un nome IANA, come "
                                         "Europe/Rome)"
                                   : "il fuso orario del sistema ('" +
                                         QTimeZone::systemTimeZoneId().toStdString() +
                                         "') non è noto: indicarne uno con --fuso"};
    }
    return {scelto, {}};
}

EsitoOsservatorio ScegliOsservatorio(const std::optional<cielo::Luogo>& luogo,
                                     const std::optional<std::string>& fuso) {
    // The place: the one given, else the remembered one with its remembered zone.
    std::optional<luogo::LuogoNominato> scelto;
    std::string daDove;
    if (luogo) {
        // A given place has no name and no remembered zone, so its zone never comes from memory.
        scelto = luogo::LuogoNominato{{}, *luogo, {}};
    } else if (auto ricordato = luogo::LuogoRicordato()) {
        scelto = std::move(ricordato);
        daDove = "ricordato dalla finestra delle apparizioni";
    }
    // The zone: the one given, else the remembered place's, else the system's.
    std::optional<QTimeZone> zona;
    std::string daQuando = "del sistema";
    // The remembered zone is used only when neither --luogo nor --fuso was given and the zone id
    // is still available; a remembered place with an unknown zone falls through to the system
    // zone.
    if (!fuso && !luogo && scelto && QTimeZone::isTimeZoneIdAvailable(scelto->fuso)) {
        zona = QTimeZone(scelto->fuso);
        daQuando = "ricordato con il luogo";
    } else {
        const auto esitoFuso = ScegliFuso(fuso);
        if (!esitoFuso.fuso) {
            // An unknown zone ends the choice before the zone's city is tried as a place.
            return {std::nullopt, esitoFuso.errore, {}};
        }
        zona = esitoFuso.fuso;
    }
    if (!scelto) {
        // The principal city of the zone actually chosen: with only --fuso given and nothing
        // remembered, the observatory is that zone's city.
        scelto = luogo::CittaIniziale(zona->id());
        daDove = "città principale del fuso";
        if (!scelto) {
            return {std::nullopt,
                    "serve il luogo, --luogo LAT,LON: nessun luogo ricordato e il fuso " +
                        zona->id().toStdString() + " non ha una città in tzdata",
                    {}};
        }
    }
    const esporta::Osservatorio osservatorio{scelto->luogo, *zona};
    // Both given means nothing was chosen for the user, so no note is returned.
    if (luogo && fuso) {
        return {osservatorio, {}, {}};
    }
    // What was not given is named, place and zone in one line.
    const std::string nota = "luogo " + LuogoScritto(*scelto) +
                             (daDove.empty() ? "" : ", " + daDove) + "; fuso " +
                             zona->id().toStdString() + (fuso ? "" : ", " + daQuando) +
                             " (altri con --luogo LAT,LON e --fuso ZONA)";
    return {osservatorio, {}, nota};
}

esporta::Osservazioni Osserva(const astro::DataOra& inizio, int quanti,
                              const esporta::Osservatorio& osservatorio) {
    const QDate primo = PrimaData(inizio, osservatorio.fuso);
    // The clock spans primo to primo + quanti - 1, the same dates as the records: quanti = 3 from
    // 1 March covers 1 to 3 March.
    return {Giorni(primo, quanti, osservatorio),
            luogo::Orologio(osservatorio.fuso, primo, primo.addDays(quanti - 1))};
}

std::vector<cielo::Apparizione> Apparizioni(const astro::DataOra& inizio, int quanti,
                                            const esporta::Osservatorio& osservatorio,
                                            const std::vector<esporta::Pianeta>& pianeti,
                                            double altezzaMinima) {
    // The dates are computed once and shared by every planet; the result is grouped planet by
    // planet in the order given, not merged by date.
    const auto giorni = Giorni(PrimaData(inizio, osservatorio.fuso), quanti, osservatorio);
    std::vector<cielo::Apparizione> apparizioni;
    for (const auto& pianeta : pianeti) {
        const auto trovate = cielo::Apparizioni(giorni, pianeta.celeste, altezzaMinima);
        apparizioni.insert(apparizioni.end(), trovate.begin(), trovate.end());
    }
    return apparizioni;
}

} // namespace cli
