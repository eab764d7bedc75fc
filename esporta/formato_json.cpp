#include "esporta/formato_json.h"

#include "astro/pannello.h"
#include "esporta/campi.h"
#include "esporta/campi_almanacco.h"
#include "esporta/campi_cielo.h"
#include "esporta/campi_occultazioni.h"
#include "esporta/campi_posizioni.h"
#include "esporta/campi_transiti.h"
#include "esporta/campi_visibilita.h"
#include "esporta/corpi.h"

#include <cstdio>
#include <numeric>
#include <string>

namespace esporta {

namespace {

// A JSON string: quotes, backslashes and control characters escaped; UTF-8 passes.
std::string Stringa(std::string_view s) {
    std::string json = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char codice[8];
            std::snprintf(codice, sizeof codice, "\\u%04x", static_cast<unsigned char>(c));
            json += codice;
        } else {
            json += c;
        }
    }
    return json + '"';
}

// The members of one object, written with commas between.
class Oggetto {
  public:
    explicit Oggetto(std::ostream& out) : out_(out) { out_ << '{'; }
    ~Oggetto() { out_ << '}'; }
    Oggetto(const Oggetto&) = delete;
    Oggetto& operator=(const Oggetto&) = delete;

    // A member whose value is already JSON (a number, a string, an object).
    void Membro(std::string_view nome, std::string_view json) {
        Chiave(nome);
        out_ << json;
    }
    // A member whose value the caller writes next, an object.
    std::ostream& Chiave(std::string_view nome) {
        out_ << (primo_ ? "" : ", ") << Stringa(nome) << ": ";
        primo_ = false;
        return out_;
    }

  private:
    std::ostream& out_;
    bool primo_ = true;
};

void Momento(Oggetto& o, const astro::DataOra& data, double giornoGiuliano) {
    const auto valori = ValoriMomento(data, giornoGiuliano);
    for (std::size_t n = 0; n < valori.size(); ++n) {
        o.Membro(NOMI_MOMENTO[n], valori[n]);
    }
}

void CampiPianeta(Oggetto& o, const astro::OsservazionePianeta& oss) {
    const auto grandezze = Grandezze(oss);
    for (std::size_t n = 0; n < grandezze.size(); ++n) {
        o.Membro(NOMI_GRANDEZZE[n], "{\"valore\": " + grandezze[n].valore +
                                        ", \"testo\": " + Stringa(grandezze[n].testo) + "}");
    }
    o.Membro("visibilita", Stringa(astro::ParolaVisibilita(oss)));
}

// {"nome": [element, ...]} with one element a line, each written by scrivi.
template <typename T, typename F>
void Elenco(std::ostream& out, std::string_view nome, const std::vector<T>& elementi, F scrivi) {
    out << "{" << Stringa(nome) << ": [";
    for (std::size_t n = 0; n < elementi.size(); ++n) {
        out << (n == 0 ? "\n  " : ",\n  ");
        scrivi(elementi[n]);
    }
    out << "\n]}\n";
}

// The members of one object, each value as JSON: null, a string or as it is.
void Membri(Oggetto& o, const std::vector<std::string>& nomi, const std::vector<Valore>& valori) {
    for (std::size_t n = 0; n < nomi.size(); ++n) {
        const auto& v = valori[n];
        o.Membro(nomi[n], !v.testo ? "null" : v.virgolette ? Stringa(*v.testo) : *v.testo);
    }
}

// A JSON array of values: null, a string or as it is.
std::string Vettore(const std::vector<Valore>& valori) {
    std::string json = "[";
    for (std::size_t n = 0; n < valori.size(); ++n) {
        const auto& v = valori[n];
        json += (n == 0 ? "" : ", ") + (!v.testo       ? "null"
                                        : v.virgolette ? Stringa(*v.testo)
                                                       : *v.testo);
    }
    return json + "]";
}

} // namespace

void ScriviTabellaJson(std::ostream& out, const std::vector<RigaTabella>& righe) {
    Elenco(out, "righe", righe, [&](const RigaTabella& riga) {
        Oggetto o(out);
        Momento(o, riga.data, riga.giornoGiuliano);
        {
            o.Chiave(MERCURIO.chiave);
            Oggetto m(out);
            CampiPianeta(m, riga.mercurio);
        }
        o.Chiave(VENERE.chiave);
        Oggetto v(out);
        CampiPianeta(v, riga.venere);
    });
}

void ScriviEventiJson(std::ostream& out, const std::vector<EventoTrovato>& eventi) {
    Elenco(out, "eventi", eventi, [&](const EventoTrovato& e) {
        Oggetto o(out);
        o.Membro("pianeta", Stringa(e.pianeta.chiave));
        o.Membro("evento", Stringa(ChiaveEvento(e)));
        o.Membro("descrizione", Stringa(DescrizioneEvento(e)));
        o.Membro("trovato", e.trovato ? "true" : "false");
        o.Membro("giorni", std::to_string(e.giorni));
        o.Membro("orizzonte_giorni", std::to_string(Orizzonte(e.pianeta)));
        Momento(o, e.data, e.giornoGiuliano);
        CampiPianeta(o, e.osservazione);
    });
}

void ScriviOsservaJson(std::ostream& out, const Osservazioni& osservazioni) {
    const auto nomi = NomiGiorno();
    Elenco(out, "righe", osservazioni.giorni, [&](const cielo::GiornoCielo& giorno) {
        Oggetto o(out);
        Membri(o, nomi, ValoriGiorno(giorno, osservazioni.orologio));
    });
}

void ScriviApparizioniJson(std::ostream& out, const ElencoApparizioni& elenco) {
    const auto nomi = NomiApparizioneCriterio();
    std::vector<std::size_t> indici(elenco.apparizioni.size());
    std::iota(indici.begin(), indici.end(), 0);
    Elenco(out, "apparizioni", indici, [&](std::size_t n) {
        Oggetto o(out);
        Membri(o, nomi, ValoriApparizioneCriterio(elenco, n));
    });
}

void ScriviVisibilitaJson(std::ostream& out, const Visibilita& visibilita) {
    const auto nomi = NomiVisibilita(visibilita);
    Elenco(out, "visibilita", visibilita.giorni, [&](const cielo::GiornoVisibile& giorno) {
        Oggetto o(out);
        Membri(o, nomi, ValoriVisibilita(giorno, visibilita));
    });
}

void ScriviPosizioniJson(std::ostream& out, const Posizioni& posizioni) {
    const auto nomi = NomiPosizione(posizioni.dalLuogo);
    Elenco(out, "posizioni", posizioni.righe, [&](const RigaPosizione& riga) {
        Oggetto o(out);
        Membri(o, nomi, ValoriPosizione(riga));
    });
}

void ScriviAlmanaccoJson(std::ostream& out, const Almanacco& almanacco) {
    const auto nomi = NomiAlmanacco(almanacco);
    Elenco(out, "eventi", RigheAlmanacco(almanacco), [&](const std::vector<Valore>& valori) {
        Oggetto o(out);
        Membri(o, nomi, valori);
    });
}

void ScriviTransitiJson(std::ostream& out, const Transiti& transiti) {
    Elenco(out, "transiti", transiti.transiti, [&](const TransitoCalcolato& t) {
        Oggetto o(out);
        o.Membro("pianeta", Stringa(NomeDi(t.transito.pianeta).chiave));
        {
            o.Chiave("geocentrico");
            Oggetto g(out);
            Membri(g, NomiGeocentrico(), ValoriGeocentrico(t.transito));
        }
        if (!t.locale) {
            return;
        }
        o.Chiave("dal_luogo");
        Oggetto l(out);
        Membri(l, NomiDalLuogo(), ValoriDalLuogo(*t.locale, transiti.orologio));
        l.Membro("altezza_sole", Vettore(ValoriSole(t.locale->altezzaSole)));
        l.Membro("azimut_sole", Vettore(ValoriSole(t.locale->azimutSole)));
        l.Membro("visibile", Stringa(ParolaVisibile(t.locale->visibile)));
    });
}

void ScriviOccultazioniJson(std::ostream& out, const Occultazioni& occultazioni) {
    Elenco(out, "occultazioni", occultazioni.occultazioni, [&](const cielo::Occultazione& oc) {
        Oggetto o(out);
        Membri(o, NomiMomentiOccultazione(), ValoriMomentiOccultazione(oc, occultazioni.orologio));
        o.Membro("altezza_luna", Vettore(ValoriSole(oc.altezzaLuna)));
        o.Membro("altezza_sole", Vettore(ValoriSole(oc.altezzaSole)));
        Membri(o, NomiCieloOccultazione(), ValoriCieloOccultazione(oc));
    });
}

} // namespace esporta
