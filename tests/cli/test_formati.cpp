// The three output formats: the aligned text table in the regional separator, CSV and
// JSON with the full stop and each unrounded value beside its panel text.
#include "cli/formato_testo.h"
#include "esporta/formato_csv.h"
#include "esporta/formato_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <sstream>

namespace {

using astro::DataOra;

std::vector<std::string> Linee(const std::string& testo) {
    std::vector<std::string> linee;
    std::istringstream in(testo);
    for (std::string l; std::getline(in, l);) {
        linee.push_back(l);
    }
    return linee;
}

// Characters, not bytes, before the given byte position of a UTF-8 text.
std::size_t Colonna(const std::string& linea, std::size_t byte) {
    std::size_t n = 0;
    for (std::size_t b = 0; b < byte; ++b) {
        n += (static_cast<unsigned char>(linea[b]) & 0xC0) != 0x80;
    }
    return n;
}

// Two rows across a year end; Mercury on 31/12/2024 23:30 is a morning object then.
std::vector<esporta::RigaTabella> DueRighe() {
    return cli::Tabella({"31", "12", "2024", "23", "30"}, cli::Passo::Ora, 2);
}

esporta::EventoTrovato NonTrovato() {
    // What a Mercury search reports when no day of its table is a conjunction.
    const auto ultima = DueRighe()[0];
    return {esporta::MERCURIO,
            ricerca::Evento::Congiunzione,
            false,
            ultima.data,
            119,
            ultima.giornoGiuliano,
            ultima.mercurio};
}

TEST(FormatoTesto, ColumnsLineUpInCharactersAndNumbersTakeTheRegionalSeparator) {
    const auto righe = DueRighe();
    std::ostringstream out;
    cli::ScriviTabellaTesto(out, righe, ",");
    const auto linee = Linee(out.str());
    ASSERT_EQ(linee.size(), 4u);
    EXPECT_NE(linee[0].find("Mercurio"), std::string::npos);
    EXPECT_EQ(linee[2].rfind("31/12/2024", 0), 0u) << linee[2];
    EXPECT_EQ(linee[3].rfind("1/1/2025", 0), 0u) << linee[3];
    EXPECT_NE(linee[3].find(" 0:30 "), std::string::npos) << linee[3];
    const auto testi = astro::TestiDelPannello(righe[1].venere, ",");
    EXPECT_NE(testi.fase.find(','), std::string::npos);
    EXPECT_NE(linee[3].find(testi.fase), std::string::npos) << linee[3];
    // The last column, Venus's visibility word, starts at one character column in the
    // heading and in every row, though "°" and "à" take two bytes each.
    const std::size_t intestazione = Colonna(linee[1], linee[1].rfind("Visibilità"));
    for (std::size_t n = 2; n < linee.size(); ++n) {
        const auto parola = astro::ParolaVisibilita(righe[n - 2].venere);
        EXPECT_EQ(Colonna(linee[n], linee[n].rfind(parola)), intestazione) << linee[n];
    }
}

TEST(FormatoTesto, AnEventNotFoundSaysSoWithTheHorizon) {
    std::ostringstream out;
    cli::ScriviEventiTesto(out, {NonTrovato()}, ".");
    const auto linee = Linee(out.str());
    ASSERT_EQ(linee.size(), 2u);
    EXPECT_EQ(linee[1], "Mercurio  nessuna congiunzione entro 118 giorni");
}

double Numero(const std::string& testo) {
    double x = 0;
    const auto r = std::from_chars(testo.data(), testo.data() + testo.size(), x);
    EXPECT_EQ(r.ptr, testo.data() + testo.size()) << testo;
    return x;
}

std::vector<std::string> Campi(const std::string& linea) {
    std::vector<std::string> campi;
    std::istringstream in(linea);
    for (std::string c; std::getline(in, c, ',');) {
        campi.push_back(c);
    }
    return campi;
}

TEST(FormatoCsv, TableHasAHeaderAndExactValuesBesideThePanelTexts) {
    const auto righe = DueRighe();
    std::ostringstream out;
    esporta::ScriviTabellaCsv(out, righe);
    const auto linee = Linee(out.str());
    ASSERT_EQ(linee.size(), 3u);
    const auto nomi = Campi(linee[0]);
    ASSERT_EQ(nomi.size(), 20u);
    for (std::size_t r = 0; r < righe.size(); ++r) {
        const auto campi = Campi(linee[r + 1]);
        ASSERT_EQ(campi.size(), nomi.size()) << linee[r + 1];
        std::map<std::string, std::string> riga;
        for (std::size_t c = 0; c < nomi.size(); ++c) {
            riga[nomi[c]] = campi[c];
        }
        const auto& m = righe[r].mercurio;
        const auto testi = astro::TestiDelPannello(m, ".");
        EXPECT_EQ(Numero(riga["mercurio_diametro"]), m.primo.d);
        EXPECT_EQ(Numero(riga["mercurio_fase"]), m.primo.k);
        EXPECT_EQ(Numero(riga["mercurio_elongazione"]), m.primo.psi);
        EXPECT_EQ(riga["mercurio_fase_testo"], testi.fase);
        EXPECT_EQ(riga["mercurio_visibilita"], testi.visibilita);
        EXPECT_EQ(Numero(riga["venere_elongazione"]), righe[r].venere.primo.psi);
        EXPECT_EQ(Numero(riga["giorno_giuliano"]), righe[r].giornoGiuliano);
    }
    EXPECT_EQ(Campi(linee[2])[0] + "/" + Campi(linee[2])[1] + "/" + Campi(linee[2])[2], "1/1/2025");
}

TEST(FormatoCsv, EventsSayWhetherTheyWereFound) {
    const auto trovati = cli::CercaEventi(esporta::VENERE, ricerca::Evento::MassimaElongazione,
                                          {"1", "1", "2020", "12", "0"}, 1);
    std::ostringstream out;
    esporta::ScriviEventiCsv(out, {trovati[0], NonTrovato()});
    const auto linee = Linee(out.str());
    ASSERT_EQ(linee.size(), 3u);
    EXPECT_EQ(linee[0].rfind("pianeta,evento,trovato,giorni,giorno,mese,anno,", 0), 0u);
    EXPECT_EQ(linee[1].rfind("venere,massima-elongazione-est,true,83,24,3,2020,12,0,", 0), 0u)
        << linee[1];
    EXPECT_EQ(linee[2].rfind("mercurio,congiunzione,false,119,", 0), 0u) << linee[2];
    EXPECT_EQ(Campi(linee[1]).size(), Campi(linee[0]).size());
}

QJsonDocument Leggi(const std::string& testo) {
    QJsonParseError errore{};
    const auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(testo), &errore);
    EXPECT_EQ(errore.error, QJsonParseError::NoError) << errore.errorString().toStdString();
    return doc;
}

TEST(FormatoJson, TableParsesWithNumbersAsNumbers) {
    const auto righe = DueRighe();
    std::ostringstream out;
    esporta::ScriviTabellaJson(out, righe);
    const auto elenco = Leggi(out.str()).object()["righe"].toArray();
    ASSERT_EQ(elenco.size(), 2);
    const auto riga = elenco[1].toObject();
    for (const char* campo : {"giorno", "mese", "anno", "ore", "minuti", "giorno_giuliano"}) {
        EXPECT_TRUE(riga[campo].isDouble()) << campo;
    }
    EXPECT_EQ(riga["anno"].toDouble(), 2025);
    EXPECT_EQ(riga["minuti"].toDouble(), 30);
    for (const auto& [chiave, oss] :
         {std::pair{"mercurio", righe[1].mercurio}, std::pair{"venere", righe[1].venere}}) {
        const auto p = riga[chiave].toObject();
        const auto testi = astro::TestiDelPannello(oss, ".");
        EXPECT_EQ(p["diametro"]["valore"].toDouble(), oss.primo.d) << chiave;
        EXPECT_EQ(p["fase"]["valore"].toDouble(), oss.primo.k) << chiave;
        EXPECT_EQ(p["elongazione"]["valore"].toDouble(), oss.primo.psi) << chiave;
        EXPECT_EQ(p["diametro"]["testo"].toString().toStdString(), testi.diametro);
        EXPECT_EQ(p["elongazione"]["testo"].toString().toStdString(), testi.elongazione);
        EXPECT_EQ(p["visibilita"].toString().toStdString(), testi.visibilita);
    }
}

TEST(FormatoJson, EventsCarryTheirNameAndWhetherTheyWereFound) {
    const auto trovati = cli::CercaEventi(esporta::VENERE, ricerca::Evento::Congiunzione,
                                          {"1", "5", "2020", "12", "0"}, 1);
    std::ostringstream out;
    esporta::ScriviEventiJson(out, {trovati[0], NonTrovato()});
    const auto eventi = Leggi(out.str()).object()["eventi"].toArray();
    ASSERT_EQ(eventi.size(), 2);
    const auto e = eventi[0].toObject();
    EXPECT_EQ(e["pianeta"].toString(), "venere");
    EXPECT_EQ(e["evento"].toString(), "congiunzione-inferiore");
    EXPECT_EQ(e["descrizione"].toString(), "congiunzione inferiore");
    EXPECT_TRUE(e["trovato"].toBool());
    EXPECT_EQ(e["giorni"].toInt(), 33);
    EXPECT_EQ(e["giorno"].toInt(), 3);
    EXPECT_EQ(e["mese"].toInt(), 6);
    EXPECT_EQ(e["fase"]["valore"].toDouble(), trovati[0].osservazione.primo.k);
    const auto n = eventi[1].toObject();
    EXPECT_FALSE(n["trovato"].toBool());
    EXPECT_EQ(n["evento"].toString(), "congiunzione");
    EXPECT_EQ(n["orizzonte_giorni"].toInt(), 118);
}

} // namespace
