#include "grafici/astrovisto.h"

#include "posizioni/istante.h"

#include <cmath>

namespace grafici {

std::array<AstroVisto, 4> AstriVisti(double giornoGiuliano, const cielo::Luogo& luogo) {
    const posizioni::Istante istante(giornoGiuliano);
    const posizioni::Osservatore osservatore{luogo.latitudine, luogo.longitudine, luogo.quota};
    std::array<AstroVisto, 4> astri{};
    for (std::size_t i = 0; i < posizioni::CORPI.size(); ++i) {
        const posizioni::Posizione p = istante.Di(posizioni::CORPI[i]);
        const posizioni::Topocentrica t = istante.DalLuogo(p, osservatore);
        const double lembo =
            p.angoloLembo ? std::remainder(*p.angoloLembo - t.angoloParallattico, 360.0) : 0;
        astri[i] = {p.corpo,      t.altezza,          t.azimut,
                    t.diametro,   p.fase.value_or(1), lembo < 0 ? lembo + 360 : lembo,
                    p.magnitudine};
    }
    return astri;
}

const AstroVisto& Di(const std::array<AstroVisto, 4>& astri, posizioni::Corpo corpo) {
    return astri[static_cast<std::size_t>(corpo)];
}

} // namespace grafici
