#include "cielo/momenti.h"

#include "cielo/traiettoria.h"

namespace cielo {

namespace {

// The body's altitude curve around the anchor, and the crossings on it.
template <class F>
std::optional<double> Attraversamento(Corpo corpo, const Luogo& luogo, double ancora,
                                      const F& trova) {
    Nodi nodi(ancora, ancora);
    const Intorno intorno = nodi.Attorno(ancora);
    const Curva curva(intorno.corpi[static_cast<int>(corpo)], ancora, luogo);
    return trova(Traiettoria(curva, 0));
}

} // namespace

std::optional<double> Tramonto(Corpo corpo, const Luogo& luogo, double ancora, double altezza) {
    return Attraversamento(corpo, luogo, ancora,
                           [altezza](const Traiettoria& t) { return t.Discesa(altezza); });
}

std::optional<double> Sorgere(Corpo corpo, const Luogo& luogo, double ancora, double altezza) {
    return Attraversamento(corpo, luogo, ancora,
                           [altezza](const Traiettoria& t) { return t.Salita(altezza); });
}

} // namespace cielo
