/*
 * Formats the --osserva and --apparizioni fields. DataIso and MomentoIso write dates and moments,
 * while ValoreNumero and ValoreParola wrap a value with its JSON quoting flag. NomiGiorno and
 * ValoriGiorno, like NomiApparizione and ValoriApparizione, list names and values in the same
 * order. The planet block is repeated for each entry of PIANETI, in that order, in both names and
 * values.
 */
#include "esporta/campi_cielo.h"

#include "esporta/campi.h"
#include "esporta/pianeti.h"
#include "luogo/luogo.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace esporta {

namespace {

constexpr std::array<const char*, 5> NOMI_SOLE{"data", "tramonto_sole", "fine_crepuscolo",
                                               "inizio_crepuscolo", "alba_sole"};
constexpr std::array<const char*, 9> NOMI_PIANETA{
    "tramonto",       "sorgere",     "altezza_sera", "azimut_sera", "altezza_mattina",
    "azimut_mattina", "magnitudine", "fase",         "elongazione"};

// A missing event gives none, still flagged as quoted, like the moment it stands for.
Valore Momento(const std::optional<double>& giornoGiuliano, const luogo::Orologio& orologio) {
    if (!giornoGiuliano) {
        return {std::nullopt, true};
    }
    return {MomentoIso(*giornoGiuliano, orologio), true};
}

// Altitude or azimuth at twilight, none without that twilight.
Valore Coordinata(const std::optional<cielo::Orizzontali>& dove,
                  double cielo::Orizzontali::*quale) {
    // The pointer to member picks altitude or azimuth, so one helper serves both.
    if (!dove) {
        return {std::nullopt, false};
    }
    return ValoreNumero((*dove).*quale);
}

} // namespace

std::string DataIso(const cielo::DataLocale& d) {
    char testo[32];
    std::snprintf(testo, sizeof testo,
                  d.anno >= 0 && d.anno <= 9999 ? "%04d-%02d-%02d" : "%+05d-%02d-%02d", d.anno,
                  d.mese, d.giorno);
    return testo;
}

Valore ValoreNumero(double x) {
    return {NumeroEsatto(x), false};
}

Valore ValoreNumero(const std::optional<double>& x) {
    return x ? ValoreNumero(*x) : Valore{std::nullopt, false};
}

Valore ValoreParola(std::string_view parola) {
    return {std::string(parola), true};
}

std::string MomentoIso(double giornoGiuliano, const luogo::Orologio& orologio) {
    const auto ora = orologio.Locale(giornoGiuliano);
    // The offset is in seconds, and its sign is written apart. 7200 gives "+02:00", −3600 gives
    // "-01:00", and 2996 gives "+00:49" followed by ":56".
    const int scarto = std::abs(ora.scarto);
    char testo[48];
    std::snprintf(testo, sizeof testo, "T%02d:%02d:%02d%c%02d:%02d", ora.ora.hour(),
                  ora.ora.minute(), ora.ora.second(), ora.scarto < 0 ? '-' : '+', scarto / 3600,
                  scarto / 60 % 60);
    // The date is the local one from the clock, so it can differ from the UT date near midnight.
    std::string iso = DataIso(luogo::DataLocale(ora.data)) + testo;
    // Seconds are appended only when the offset has them, so whole-minute zones keep the HH:MM
    // form.
    if (scarto % 60 != 0) {
        std::snprintf(testo, sizeof testo, ":%02d", scarto % 60);
        iso += testo;
    }
    return iso;
}

std::vector<std::string> NomiGiorno() {
    std::vector<std::string> nomi(NOMI_SOLE.begin(), NOMI_SOLE.end());
    for (const auto& pianeta : PIANETI) {
        for (const char* nome : NOMI_PIANETA) {
            nomi.push_back(std::string(pianeta.chiave) + "_" + nome);
        }
    }
    return nomi;
}

std::vector<Valore> ValoriGiorno(const cielo::GiornoCielo& g, const luogo::Orologio& orologio) {
    std::vector<Valore> valori{{DataIso(g.data), true},
                               Momento(g.tramontoSole, orologio),
                               Momento(g.fineCrepuscolo, orologio),
                               Momento(g.inizioCrepuscolo, orologio),
                               Momento(g.albaSole, orologio)};
    for (const auto& pianeta : PIANETI) {
        const auto& p = g.DelPianeta(pianeta.celeste);
        // Nine values, in the order of NOMI_PIANETA; an altitude or azimuth without its twilight
        // is none.
        valori.insert(valori.end(), {Momento(p.tramonto, orologio), Momento(p.sorgere, orologio),
                                     Coordinata(p.sera, &cielo::Orizzontali::altezza),
                                     Coordinata(p.sera, &cielo::Orizzontali::azimut),
                                     Coordinata(p.mattina, &cielo::Orizzontali::altezza),
                                     Coordinata(p.mattina, &cielo::Orizzontali::azimut),
                                     ValoreNumero(p.magnitudine), ValoreNumero(p.fase),
                                     ValoreNumero(p.elongazione)});
    }
    return valori;
}

std::vector<std::string> NomiApparizione() {
    return {"pianeta",
            "apparizione",
            "dal",
            "al",
            "migliore",
            "altezza_migliore",
            "magnitudine_migliore",
            "fase_migliore",
            "elongazione_migliore",
            "massima_elongazione",
            "intera"};
}

std::vector<Valore> ValoriApparizione(const cielo::Apparizione& a) {
    return {
        {std::string(DalCielo(a.pianeta).chiave), true},
        {ParolaMomento(a.momento), true},
        {DataIso(a.dal), true},
        {DataIso(a.al), true},
        {DataIso(a.migliore), true},
        ValoreNumero(a.altezzaMigliore),
        ValoreNumero(a.magnitudineMigliore),
        ValoreNumero(a.faseMigliore),
        ValoreNumero(a.elongazioneMigliore),
        {a.massimaElongazione ? std::optional(DataIso(*a.massimaElongazione)) : std::nullopt, true},
        {a.intera ? "true" : "false", false}};
}

const char* ParolaMomento(cielo::Momento momento) {
    // Any value other than Sera gives "mattina".
    return momento == cielo::Momento::Sera ? "sera" : "mattina";
}

} // namespace esporta
