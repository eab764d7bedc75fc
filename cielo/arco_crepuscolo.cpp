#include "cielo/arco_crepuscolo.h"

#include "cielo/momenti.h"

#include <boost/math/tools/minima.hpp>

#include <cstdint>

namespace cielo {

namespace {

// The Sun's lower culmination within 0.3 days of the moment half a day from its upper
// transit (dopo: after it, else before), Julian Day (UT), to about a second.
double PuntoPiuBasso(const Luogo& luogo, const GiornoCielo& giorno, bool dopo) {
    const double centro = giorno.transitoSole + (dopo ? 0.5 : -0.5);
    const auto altezza = [&](double x) { return Posizione(Corpo::Sole, luogo, centro + x).altezza; };
    std::uintmax_t passi = 60;
    return centro + boost::math::tools::brent_find_minima(altezza, -0.3, 0.3, 24, passi).first;
}

} // namespace

std::optional<Arco> ArcoDellaSera(const Luogo& luogo, const GiornoCielo& giorno) {
    if (!giorno.sera) {
        return std::nullopt;
    }
    if (!giorno.fineCrepuscolo) {
        // The Sun above -6 degrees all night: its lowest point, from the sunset if any.
        return Arco{giorno.tramontoSole.value_or(*giorno.sera), *giorno.sera};
    }
    const double inizio = giorno.tramontoSole.value_or(*giorno.sera);
    const std::optional<double> nautico =
        Tramonto(Corpo::Sole, luogo, giorno.transitoSole, CREPUSCOLO_NAUTICO);
    return Arco{inizio, nautico ? *nautico : PuntoPiuBasso(luogo, giorno, true)};
}

std::optional<Arco> ArcoDelMattino(const Luogo& luogo, const GiornoCielo& giorno) {
    if (!giorno.mattina) {
        return std::nullopt;
    }
    if (!giorno.inizioCrepuscolo) {
        return Arco{*giorno.mattina, giorno.albaSole.value_or(*giorno.mattina)};
    }
    const double fine = giorno.albaSole.value_or(*giorno.mattina);
    const std::optional<double> nautico =
        Sorgere(Corpo::Sole, luogo, giorno.transitoSole, CREPUSCOLO_NAUTICO);
    return Arco{nautico ? *nautico : PuntoPiuBasso(luogo, giorno, false), fine};
}

} // namespace cielo
