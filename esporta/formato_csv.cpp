/*
 * Writes every kind of output as CSV: a header line, then one line per element. Each line is a
 * scoped Linea that puts commas between fields, quotes where needed and ends the line in its
 * destructor. A line's fields must therefore all be written before its object goes out of scope.
 * The table and the events build their columns by hand from the moment and planet helpers. The
 * other outputs go through Elementi, which pairs a list of names with a function giving each
 * element's values.
 */
#include "esporta/formato_csv.h"

#include "astro/pannello.h"
#include "esporta/campi.h"
#include "esporta/campi_almanacco.h"
#include "esporta/campi_cielo.h"
#include "esporta/campi_occultazioni.h"
#include "esporta/campi_posizioni.h"
#include "esporta/campi_transiti.h"
#include "esporta/campi_visibilita.h"

#include <numeric>
#include <string>

namespace esporta {

namespace {

// One CSV line built field by field, with commas between.
class Linea {
  public:
    // Keeps a reference to the stream, so the stream must outlive the line.
    explicit Linea(std::ostream& out) : out_(out) {}
    // The line ends when the object is destroyed, which is why each header is written inside its
    // own inner block.
    ~Linea() { out_ << '\n'; }
    // Not copyable, so each line ends exactly once.
    Linea(const Linea&) = delete;
    Linea& operator=(const Linea&) = delete;

    // A field, quoted only when it holds a comma, a quote or a line break.
    Linea& operator<<(std::string_view campo) {
        // Puts a comma before every field except the first.
        if (!prima_) {
            out_ << ',';
        }
        prima_ = false;
        // A field with no comma, quote, CR or LF goes out as it is, so 6.3 stays 6.3.
        if (campo.find_first_of(",\"\n\r") == std::string_view::npos) {
            out_ << campo;
            return *this;
        }
        out_ << '"';
        // Inside the quotes each quote is doubled: a"b becomes "a""b".
        for (char c : campo) {
            out_ << c;
            if (c == '"') {
                out_ << '"';
            }
        }
        out_ << '"';
        return *this;
    }

  private:
    std::ostream& out_;
    bool prima_ = true;
};

void IntestazioneMomento(Linea& linea) {
    for (const char* nome : NOMI_MOMENTO) {
        linea << nome;
    }
}

void IntestazionePianeta(Linea& linea, std::string_view prefisso) {
    const std::string p(prefisso);
    for (const char* nome : NOMI_GRANDEZZE) {
        // Two columns per quantity: with prefix mercurio_ and the name diametro, this gives
        // mercurio_diametro and mercurio_diametro_testo. CampiPianeta writes value and text in
        // that same order.
        linea << p + nome << p + nome + "_testo";
    }
    linea << p + "visibilita";
}

void Momento(Linea& linea, const astro::DataOra& data, double giornoGiuliano) {
    for (const auto& numero : ValoriMomento(data, giornoGiuliano)) {
        linea << numero;
    }
}

void CampiPianeta(Linea& linea, const astro::OsservazionePianeta& o) {
    for (const auto& g : Grandezze(o)) {
        linea << g.valore << g.testo;
    }
    linea << astro::ParolaVisibilita(o);
}

// The header and one line per element, each value or an empty field.
template <typename T, typename F>
void Elementi(std::ostream& out, const std::vector<std::string>& nomi,
              const std::vector<T>& elementi, F valori) {
    {
        // The inner block ends the header line before any element line starts.
        Linea linea(out);
        for (const auto& nome : nomi) {
            linea << nome;
        }
    }
    for (const auto& elemento : elementi) {
        Linea linea(out);
        for (const auto& valore : valori(elemento)) {
            // A value with no text becomes an empty field, so every line keeps the header's column
            // count.
            linea << valore.testo.value_or("");
        }
    }
}

} // namespace

void ScriviTabellaCsv(std::ostream& out, const std::vector<RigaTabella>& righe) {
    {
        Linea linea(out);
        IntestazioneMomento(linea);
        IntestazionePianeta(linea, "mercurio_");
        IntestazionePianeta(linea, "venere_");
    }
    for (const auto& riga : righe) {
        Linea linea(out);
        Momento(linea, riga.data, riga.giornoGiuliano);
        CampiPianeta(linea, riga.mercurio);
        CampiPianeta(linea, riga.venere);
    }
}

void ScriviEventiCsv(std::ostream& out, const std::vector<EventoTrovato>& eventi) {
    {
        Linea linea(out);
        linea << "pianeta"
              << "evento"
              << "trovato"
              << "giorni";
        IntestazioneMomento(linea);
        // With an empty prefix the planet's columns carry bare names, since each event line holds
        // a single planet.
        IntestazionePianeta(linea, "");
    }
    for (const auto& e : eventi) {
        Linea linea(out);
        // The trovato column is the word true or false, and giorni is a plain integer from
        // std::to_string.
        linea << e.pianeta.chiave << ChiaveEvento(e) << (e.trovato ? "true" : "false")
              << std::to_string(e.giorni);
        Momento(linea, e.data, e.giornoGiuliano);
        CampiPianeta(linea, e.osservazione);
    }
}

void ScriviOsservaCsv(std::ostream& out, const Osservazioni& osservazioni) {
    Elementi(out, NomiGiorno(), osservazioni.giorni, [&](const cielo::GiornoCielo& giorno) {
        return ValoriGiorno(giorno, osservazioni.orologio);
    });
}

void ScriviApparizioniCsv(std::ostream& out, const std::vector<cielo::Apparizione>& apparizioni) {
    Elementi(out, NomiApparizione(), apparizioni, ValoriApparizione);
}

void ScriviApparizioniCsv(std::ostream& out, const ElencoApparizioni& elenco) {
    // ValoriApparizioneCriterio needs the index to read both an apparition and its margin, so the
    // elements given to Elementi are the indices 0 to size−1.
    std::vector<std::size_t> indici(elenco.apparizioni.size());
    std::iota(indici.begin(), indici.end(), 0);
    Elementi(out, NomiApparizioneCriterio(), indici,
             [&](std::size_t n) { return ValoriApparizioneCriterio(elenco, n); });
}

void ScriviVisibilitaCsv(std::ostream& out, const Visibilita& visibilita) {
    Elementi(
        out, NomiVisibilita(visibilita), visibilita.giorni,
        [&](const cielo::GiornoVisibile& giorno) { return ValoriVisibilita(giorno, visibilita); });
}

void ScriviPosizioniCsv(std::ostream& out, const Posizioni& posizioni) {
    Elementi(out, NomiPosizione(posizioni.dalLuogo), posizioni.righe, ValoriPosizione);
}

void ScriviAlmanaccoCsv(std::ostream& out, const Almanacco& almanacco) {
    // RigheAlmanacco already yields each row's values, so the function passed just returns them.
    Elementi(out, NomiAlmanacco(almanacco), RigheAlmanacco(almanacco),
             [](const std::vector<Valore>& valori) { return valori; });
}

void ScriviTransitiCsv(std::ostream& out, const Transiti& transiti) {
    // The header has the place's columns only when an observatory is set, while ValoriTransito
    // adds them per transit from its local part.
    Elementi(out, NomiTransito(transiti.osservatorio.has_value()), transiti.transiti,
             [&](const TransitoCalcolato& t) { return ValoriTransito(t, transiti.orologio); });
}

void ScriviOccultazioniCsv(std::ostream& out, const Occultazioni& occultazioni) {
    Elementi(out, NomiOccultazione(), occultazioni.occultazioni, [&](const cielo::Occultazione& o) {
        return ValoriOccultazione(o, occultazioni.orologio);
    });
}

} // namespace esporta
