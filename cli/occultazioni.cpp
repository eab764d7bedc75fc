#include "cli/occultazioni.h"

#include "cli/intervallo.h"
#include "cli/transiti.h"
#include "esporta/calendario_almanacco.h"
#include "esporta/campi_almanacco.h"
#include "esporta/campi_cielo.h"
#include "esporta/corpi.h"

#include <array>
#include <string>

namespace cli {

esporta::Occultazioni CalcolaOccultazioni(const astro::DataOra& inizio, int giorni,
                                          const std::vector<esporta::Pianeta>& pianeti,
                                          const esporta::Osservatorio& osservatorio) {
    const double da = InizioPreciso(inizio);
    const double a = da + giorni;
    return {cielo::Occultazioni(da, a, CorpiDi(pianeti), OsservatoreDi(osservatorio)), osservatorio,
            OrologioDi(da, a, osservatorio.fuso)};
}

} // namespace cli
