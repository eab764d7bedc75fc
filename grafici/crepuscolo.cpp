#include "grafici/crepuscolo.h"

#include "cielo/scena.h"
#include "grafici/stile.h"

namespace grafici {

std::optional<double> MomentoDelCrepuscolo(const cielo::GiornoCielo& giorno, Crepuscolo quale) {
    return quale == Crepuscolo::Sera ? giorno.fineCrepuscolo : giorno.inizioCrepuscolo;
}

CieloDelCrepuscolo CieloAlMomento(const luogo::LuogoNominato& luogo, QDate data, Crepuscolo quale,
                                  double momento) {
    CieloDelCrepuscolo risultato{luogo,
                                 data,
                                 quale,
                                 momento,
                                 AstriVisti(momento, luogo.luogo),
                                 {},
                                 posizioni::StelleDalLuogo(momento, {luogo.luogo.latitudine,
                                                                     luogo.luogo.longitudine,
                                                                     luogo.luogo.quota})};
    const cielo::Condizioni condizioni = cielo::CondizioniPredefinite(luogo.luogo.quota);
    for (const cielo::Pianeta p : cielo::PIANETI) {
        const AstroVisto& a = Di(risultato.astri, cielo::CorpoPreciso(cielo::CorpoDi(p)));
        const std::optional<double> limite =
            cielo::MagnitudineLimiteAlPianeta(p, luogo.luogo, momento, condizioni);
        if (limite && a.magnitudine) {
            risultato.margini[std::size_t(p)] = *limite - *a.magnitudine;
        }
    }
    return risultato;
}

EsitoCrepuscolo CieloDelGiorno(const luogo::LuogoNominato& luogo, QDate data, Crepuscolo quale) {
    const QString quando = Italiano().toString(data, QStringLiteral("d MMMM yyyy"));
    const auto giorni = luogo::GiorniLocali(data, 1, QTimeZone(luogo.fuso));
    if (giorni.empty()) {
        return {std::nullopt, QStringLiteral("il %1 non esiste nel fuso orario %2")
                                  .arg(quando, QString::fromLatin1(luogo.fuso))};
    }
    const std::optional<double> momento =
        MomentoDelCrepuscolo(cielo::Giorno(luogo.luogo, giorni.front()), quale);
    if (!momento) {
        return {std::nullopt,
                QStringLiteral("nessun%1 del crepuscolo civile %2 del %3 a %4: il Sole non passa "
                               "per 6° sotto l'orizzonte in quelle 24 ore")
                    .arg(quale == Crepuscolo::Sera ? QStringLiteral("a fine")
                                                   : QStringLiteral(" inizio"),
                         quale == Crepuscolo::Sera ? QStringLiteral("la sera")
                                                   : QStringLiteral("la mattina"),
                         quando, NomeDelLuogo(luogo))};
    }
    return {CieloAlMomento(luogo, data, quale, *momento), {}};
}

QString NomeDelLuogo(const luogo::LuogoNominato& luogo) {
    return luogo.nome.isEmpty() ? Coordinate(luogo.luogo) : luogo.nome;
}

} // namespace grafici
