#include "posizioni/rifrazione.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace posizioni {

double RifrazioneStandard(double altezzaGeometrica) {
    const double h = std::max(altezzaGeometrica, -1.0);
    const double argomento = (h + 10.3 / (h + 5.11)) * std::numbers::pi / 180;
    const double primi = 1.02 / std::tan(argomento);
    return primi / 60;
}

} // namespace posizioni
