#include "cielo/momenti.h"

#include "cielo/traiettoria.h"

namespace cielo {

std::optional<double> Tramonto(Corpo corpo, const Luogo& luogo, double mezzogiorno,
                               double altezza) {
    Nodi nodi(corpo);
    return Traiettoria(nodi, luogo, mezzogiorno).Discesa(altezza);
}

std::optional<double> Sorgere(Corpo corpo, const Luogo& luogo, double mezzogiorno, double altezza) {
    Nodi nodi(corpo);
    return Traiettoria(nodi, luogo, mezzogiorno).Salita(altezza);
}

} // namespace cielo
