#include "posizioni/stelle.h"

#include "posizioni/delta_t.h"
#include "posizioni/intervallo.h"
#include "posizioni/rifrazione.h"

#include <erfa.h>
#include <erfam.h>

#include <iterator>
#include <cmath>

namespace posizioni {

namespace {

constexpr Stella CATALOGO[] = {
#include "posizioni/stelle_luminose.inc"
};

} // namespace

std::span<const Stella> StelleLuminose() { return CATALOGO; }

std::vector<StellaVista> StelleDalLuogo(double giornoGiulianoUt, const Osservatore& osservatore) {
    VerificaIntervallo(giornoGiulianoUt);
    const double tt = TempoTerrestre(giornoGiulianoUt);

    // The star-independent quantities for the moment and the place, once.
    double eliocentrica[2][3], baricentrica[2][3];
    eraEpv00(tt, 0, eliocentrica, baricentrica);
    double x = 0, y = 0, s = 0;
    eraXys06a(tt, 0, &x, &y, &s);
    eraASTROM astrom{};
    eraApco(tt, 0, baricentrica, eliocentrica[0], x, y, s, eraEra00(giornoGiulianoUt, 0),
            osservatore.longitudine * ERFA_DD2R, osservatore.latitudine * ERFA_DD2R,
            osservatore.quota, 0, 0, eraSp00(tt, 0), 0, 0, &astrom);

    std::vector<StellaVista> viste;
    viste.reserve(std::size(CATALOGO));
    for (const Stella& stella : CATALOGO) {
        const double declinazione = stella.declinazione * ERFA_DD2R;
        // eraAtciq takes the motion in right ascension itself, not times cos(declination).
        const double motoAr = stella.motoAscensioneRetta * ERFA_DAS2R / std::cos(declinazione);
        double ri = 0, di = 0;
        eraAtciq(stella.ascensioneRetta * ERFA_DD2R, declinazione, motoAr,
                 stella.motoDeclinazione * ERFA_DAS2R, stella.parallasse, stella.velocitaRadiale,
                 &astrom, &ri, &di);
        double azimut = 0, zenitale = 0, orario = 0, dOss = 0, arOss = 0;
        eraAtioq(ri, di, &astrom, &azimut, &zenitale, &orario, &dOss, &arOss);
        const double altezza = 90 - zenitale * ERFA_DR2D;
        viste.push_back({&stella, altezza, altezza + RifrazioneStandard(altezza),
                         eraAnp(azimut) * ERFA_DR2D});
    }
    return viste;
}

} // namespace posizioni
