#include "cli/osserva.h"

#include "astro/errore.h"
#include "luogo/luogo.h"

#include <cstdio>

namespace cli {

namespace {

// The place of a note: "Rome (41.9000, 12.4833)".
std::string LuogoScritto(const luogo::LuogoNominato& citta) {
    char coordinate[64];
    std::snprintf(coordinate, sizeof coordinate, " (%.4f, %.4f)", citta.luogo.latitudine,
                  citta.luogo.longitudine);
    return citta.nome.toStdString() + coordinate;
}

std::vector<cielo::GiornoCielo> Giorni(QDate primo, int quanti, const Osservatorio& osservatorio) {
    return cielo::Giorni(osservatorio.luogo, luogo::GiorniLocali(primo, quanti, osservatorio.fuso));
}

} // namespace

QDate PrimaData(const astro::DataOra& inizio, const QTimeZone& fuso) {
    const QDateTime momento = luogo::Momento(astro::IstanteImmesso(inizio));
    if (!momento.isValid()) {
        throw astro::ErroreCalcolo();
    }
    return momento.toTimeZone(fuso).date();
}

EsitoFuso ScegliFuso(const std::optional<std::string>& fuso) {
    const QTimeZone scelto =
        fuso ? QTimeZone(QByteArray::fromStdString(*fuso)) : QTimeZone::systemTimeZone();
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
    const QTimeZone sistema = QTimeZone::systemTimeZone();
    const auto esitoFuso = ScegliFuso(fuso);
    if (!esitoFuso.fuso) {
        return {std::nullopt, esitoFuso.errore, {}};
    }
    const QTimeZone scelto = *esitoFuso.fuso;
    if (luogo) {
        return {Osservatorio{*luogo, scelto}, {}, {}};
    }
    if (const auto ricordato = luogo::LuogoRicordato()) {
        return {Osservatorio{ricordato->luogo, scelto}, {}, {}};
    }
    if (const auto citta = luogo::CittaDelFuso(sistema.id())) {
        return {Osservatorio{citta->luogo, scelto},
                {},
                "luogo non indicato: " + LuogoScritto(*citta) + ", città principale del fuso " +
                    sistema.id().toStdString() + " (un altro con --luogo LAT,LON)"};
    }
    return {std::nullopt,
            "serve il luogo, --luogo LAT,LON: nessun luogo ricordato e il fuso del sistema ('" +
                sistema.id().toStdString() + "') non ha una città in tzdata",
            {}};
}

Osservazioni Osserva(const astro::DataOra& inizio, int quanti, const Osservatorio& osservatorio) {
    const QDate primo = PrimaData(inizio, osservatorio.fuso);
    return {Giorni(primo, quanti, osservatorio),
            luogo::Orologio(osservatorio.fuso, primo, primo.addDays(quanti - 1))};
}

std::vector<cielo::Apparizione> Apparizioni(const astro::DataOra& inizio, int quanti,
                                            const Osservatorio& osservatorio,
                                            const std::vector<Pianeta>& pianeti,
                                            double altezzaMinima) {
    const auto giorni = Giorni(PrimaData(inizio, osservatorio.fuso), quanti, osservatorio);
    std::vector<cielo::Apparizione> apparizioni;
    for (const auto& pianeta : pianeti) {
        const auto trovate = cielo::Apparizioni(giorni, pianeta.celeste, altezzaMinima);
        apparizioni.insert(apparizioni.end(), trovate.begin(), trovate.end());
    }
    return apparizioni;
}

} // namespace cli
