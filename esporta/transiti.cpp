#include "esporta/transiti.h"

namespace esporta {

std::optional<double> Durata(const cielo::Circostanze& c) {
    if (!c.istanti[cielo::PRIMO] || !c.istanti[cielo::QUARTO]) {
        return std::nullopt;
    }
    return (*c.istanti[cielo::QUARTO] - *c.istanti[cielo::PRIMO]) * 1440;
}

} // namespace esporta
