#include "cli/effemeridi.h"

#include "astro/calendario.h"
#include "astro/errore.h"
#include "astro/pannello.h"
#include "astro/procedura.h"

namespace cli {

namespace {

constexpr const char* USO = "Uso: effemeridi GIORNO MESE ANNO ORE MINUTI\n"
                            "Stampa diametro, fase, elongazione e visibilità di Mercurio e "
                            "Venere, una riga ciascuno.\n";

void StampaPannello(std::ostream& out, const astro::TestiPannello& t) {
    out << t.diametro << '\n' << t.fase << '\n' << t.elongazione << '\n' << t.visibilita << '\n';
}

} // namespace

int Effemeridi(const std::vector<std::string>& a, std::ostream& out, std::ostream& err,
               std::string_view separatore) {
    if (a.size() != 5) {
        err << "effemeridi: servono cinque argomenti, " << a.size() << " dati\n" << USO;
        return ESITO_ERRORE_USO;
    }
    const astro::DataOra data{a[0], a[1], a[2], a[3], a[4]};
    try {
        const double JD = astro::IstanteImmesso(data);
        const auto mercurio = astro::TestiDelPannello(astro::OsservaPianeta(astro::MERCURIO, JD),
                                                      separatore);
        const auto venere =
            astro::TestiDelPannello(astro::OsservaPianeta(astro::VENERE, JD), separatore);
        StampaPannello(out, mercurio);
        StampaPannello(out, venere);
    } catch (const astro::ErroreCalcolo& e) {
        err << "effemeridi: " << e.what() << '\n';
        return ESITO_ERRORE_CALCOLO;
    }
    return ESITO_OK;
}

} // namespace cli
