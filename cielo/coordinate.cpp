#include "cielo/coordinate.h"

namespace cielo {

posizioni::Osservatore Osservatore(const Luogo& luogo) {
    return {luogo.latitudine, luogo.longitudine, luogo.quota};
}

Orizzontali Posizione(Corpo corpo, const Luogo& luogo, double giornoGiuliano) {
    const posizioni::Istante istante(giornoGiuliano);
    const posizioni::Topocentrica t =
        istante.DalLuogo(istante.Di(CorpoPreciso(corpo)), Osservatore(luogo));
    return {t.altezza, t.azimut};
}

} // namespace cielo
