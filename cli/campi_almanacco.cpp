#include "cli/campi_almanacco.h"

#include "cli/campi.h"
#include "cli/corpi.h"
#include "luogo/luogo.h"

#include <cmath>

namespace cli {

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
    return {ValoreParola(IstanteUtc(e.istante)),
            ValoreParola(MomentoIso(e.istante, orologio)),
            ValoreParola(ChiavePianeta(e.pianeta)),
            ValoreParola(cielo::NomeEvento(e.tipo)),
            ValoreNumero(e.elongazione),
            ValoreNumero(e.magnitudine),
            ValoreNumero(e.fase),
            ValoreNumero(e.diametro),
            ValoreNumero(e.separazione),
            ValoreNumero(e.longitudine)};
}

} // namespace cli
