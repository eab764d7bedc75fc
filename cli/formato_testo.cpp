#include "cli/formato_testo.h"

#include "astro/pannello.h"
#include "cli/colonne.h"

#include <string>

namespace cli {

namespace {

using Righe = std::vector<std::vector<std::string>>;
using Al = Allineamento;

const std::vector<std::string> COLONNE_PANNELLO{"Diam. (\")", "Fase", "Elong. (°)", "Visibilità"};
const std::vector<Al> ALLINEA_PANNELLO{Al::Destra, Al::Destra, Al::Destra, Al::Sinistra};

std::string Data(const astro::DataOra& d) {
    return d.giorno + "/" + d.mese + "/" + d.anno;
}

// Hours and minutes of normalised texts, the minutes in two digits: 9:05.
std::string Ora(const astro::DataOra& d) {
    return d.ore + ":" + (d.minuti.size() < 2 ? "0" : "") + d.minuti;
}

void AggiungiPannello(std::vector<std::string>& riga, const astro::OsservazionePianeta& o,
                      std::string_view separatore) {
    const auto t = astro::TestiDelPannello(o, separatore);
    riga.insert(riga.end(), {t.diametro, t.fase, t.elongazione, t.visibilita});
}

template <typename T> void Accoda(std::vector<T>& a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
}

} // namespace

void ScriviTabellaTesto(std::ostream& out, const std::vector<RigaTabella>& righe,
                        std::string_view separatore) {
    std::vector<std::string> gruppi{"", "", std::string(MERCURIO.nome), "",
                                    "", "", std::string(VENERE.nome)};
    std::vector<std::string> nomi{"Data", "Ora UT"};
    std::vector<Al> allinea{Al::Sinistra, Al::Destra};
    for (int p = 0; p < 2; ++p) {
        Accoda(nomi, COLONNE_PANNELLO);
        Accoda(allinea, ALLINEA_PANNELLO);
    }
    Righe celle;
    for (const auto& r : righe) {
        std::vector<std::string> riga{Data(r.data), Ora(r.data)};
        AggiungiPannello(riga, r.mercurio, separatore);
        AggiungiPannello(riga, r.venere, separatore);
        celle.push_back(std::move(riga));
    }
    ScriviColonne(out, {gruppi, nomi}, celle, allinea);
}

void ScriviEventiTesto(std::ostream& out, const std::vector<EventoTrovato>& eventi,
                       std::string_view separatore) {
    std::vector<std::string> nomi{"Pianeta", "Evento", "Data", "Ora UT", "Giorni"};
    std::vector<Al> allinea{Al::Sinistra, Al::Sinistra, Al::Sinistra, Al::Destra, Al::Destra};
    Accoda(nomi, COLONNE_PANNELLO);
    Accoda(allinea, ALLINEA_PANNELLO);
    Righe celle;
    for (const auto& e : eventi) {
        std::vector<std::string> riga{std::string(e.pianeta.nome)};
        if (e.trovato) {
            riga.insert(riga.end(), {std::string(DescrizioneEvento(e)), Data(e.data), Ora(e.data),
                                     std::to_string(e.giorni)});
            AggiungiPannello(riga, e.osservazione, separatore);
        } else {
            riga.push_back("nessuna " + std::string(DescrizioneEvento(e)) + " entro " +
                           std::to_string(Orizzonte(e.pianeta)) + " giorni");
        }
        celle.push_back(std::move(riga));
    }
    ScriviColonne(out, {nomi}, celle, allinea);
}

void ScriviPannelli(std::ostream& out, const astro::TestiPannello& mercurio,
                    const astro::TestiPannello& venere) {
    for (const auto* t : {&mercurio, &venere}) {
        out << t->diametro << '\n'
            << t->fase << '\n'
            << t->elongazione << '\n'
            << t->visibilita << '\n';
    }
}

} // namespace cli
