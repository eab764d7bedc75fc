#include "cielo/corpi.h"

namespace cielo {

const astro::ElementiPianeta& Elementi(Pianeta pianeta) {
    return pianeta == Pianeta::Mercurio ? astro::MERCURIO : astro::VENERE;
}

} // namespace cielo
