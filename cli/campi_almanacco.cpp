#include "cli/campi_almanacco.h"

#include "cli/campi.h"
#include "cli/corpi.h"
#include "luogo/luogo.h"

#include <cmath>

namespace cli {

namespace {

Valore Numero(double x) {
    return {NumeroEsatto(x), false};
}

Valore Numero(const std::optional<double>& x) {
    return x ? Numero(*x) : Valore{std::nullopt, false};
}

Valore Parola(std::string_view parola) {
    return {std::string(parola), true};
}

} // namespace

std::string IstanteUtc(double giornoGiuliano) {
    // To the nearest second, as every instant of the almanac is written.
    const double secondi = std::round(giornoGiuliano * 86400) / 86400;
    return luogo::Momento(secondi).toUTC().toString(Qt::ISODate).toStdString();
}

std::string_view ChiavePianeta(posizioni::Corpo pianeta) {
    return NomeDi(pianeta).chiave;
}

std::vector<std::string> NomiEventoAlmanacco() {
    return {"istante",  "istante_locale", "pianeta",     "evento",      "elongazione",
            "magnitudine", "fase",        "diametro",    "separazione", "longitudine"};
}

std::vector<Valore> ValoriEventoAlmanacco(const cielo::Evento& e, const luogo::Orologio& orologio) {
    return {Parola(IstanteUtc(e.istante)),
            Parola(MomentoIso(e.istante, orologio)),
            Parola(ChiavePianeta(e.pianeta)),
            Parola(cielo::NomeEvento(e.tipo)),
            Numero(e.elongazione),
            Numero(e.magnitudine),
            Numero(e.fase),
            Numero(e.diametro),
            Numero(e.separazione),
            Numero(e.longitudine)};
}

} // namespace cli
