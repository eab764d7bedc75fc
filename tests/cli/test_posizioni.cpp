// effemeridi --posizioni in-process: the options (good and bad, with their exit codes),
// the height of --luogo wherever --luogo is read, the three formats read back (CSV
// columns, JSON through Qt's reader, the text table's sexagesimal figures), the quantities
// that do not apply, the span's refusal with nothing printed, and one moment of all four
// bodies from Rome against swetest (JPL DE431).
#include "cli/opzioni.h"
#include "posizioni/intervallo.h"
#include "tests/cli/esecuzione.h"
#include "tests/cli/lettura_csv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>

namespace {

using prove::Con;
using prove::Dividi;
using prove::Esegui;
using prove::LeggiCsv;
using V = std::vector<std::string>;
using Riga = std::map<std::string, std::string>;

const V MOMENTO{"31", "3", "2024", "12", "0"};

const V CAMPI{"istante",
              "corpo",
              "ascensione_retta",
              "declinazione",
              "ascensione_retta_j2000",
              "declinazione_j2000",
              "longitudine",
              "latitudine",
              "distanza",
              "elongazione",
              "angolo_di_fase",
              "fase",
              "diametro",
              "angolo_lembo",
              "magnitudine",
              "costellazione"};
const V CAMPI_LUOGO{"ascensione_retta_topocentrica",
                    "declinazione_topocentrica",
                    "altezza",
                    "altezza_apparente",
                    "azimut",
                    "direzione"};
// From a place, for Mercury and Venus above the horizon: the visibility's.
const V CAMPI_VISIBILITA{"magnitudine_limite", "margine"};
// The fields that hold no number.
const std::set<std::string> PAROLE{"istante", "corpo", "costellazione", "direzione"};
// What does not apply to the Sun, and the magnitude of the Moon.
const V SENZA_SOLE{"elongazione", "angolo_di_fase", "fase", "angolo_lembo", "magnitudine"};

std::vector<Riga> Csv(const V& argomenti, V* nomi) {
    const auto e = Esegui(Con({"--posizioni", "--formato", "csv"}, argomenti));
    EXPECT_EQ(e.esito, cli::ESITO_OK) << e.errore;
    EXPECT_EQ(e.errore, "");
    return LeggiCsv(e.uscita, nomi);
}

double Numero(const Riga& riga, const std::string& nome) {
    const std::string& testo = riga.at(nome);
    std::size_t letti = 0;
    const double x = std::stod(testo, &letti);
    EXPECT_EQ(letti, testo.size()) << nome << ": " << testo;
    return x;
}

// ---- The options ----

TEST(PosizioniOpzioni, DefaultsAndEveryOption) {
    auto e = cli::LeggiOpzioni(Con({"--posizioni"}, MOMENTO));
    ASSERT_TRUE(e.richiesta) << e.errore;
    const auto& r = *e.richiesta;
    EXPECT_EQ(r.modo, cli::Modo::Posizioni);
    EXPECT_EQ(r.righe, 1);
    EXPECT_EQ(r.passo, cli::Passo::Giorno);
    EXPECT_EQ(r.formato, cli::Formato::Testo);
    EXPECT_FALSE(r.luogo);
    EXPECT_FALSE(r.fuso);
    EXPECT_EQ(r.corpi, (std::vector<posizioni::Corpo>{
                           posizioni::Corpo::Sole, posizioni::Corpo::Luna,
                           posizioni::Corpo::Mercurio, posizioni::Corpo::Venere}));
    e = cli::LeggiOpzioni({"31", "--corpo=luna", "3", "--righe", "100000", "2024", "--posizioni",
                           "12", "--passo", "minuto", "0", "--luogo", "41.9,12.5,50", "--fuso",
                           "Europe/Rome", "--formato", "json"});
    ASSERT_TRUE(e.richiesta) << e.errore;
    EXPECT_EQ(e.richiesta->corpi, std::vector<posizioni::Corpo>{posizioni::Corpo::Luna});
    EXPECT_EQ(e.richiesta->righe, 100000);
    EXPECT_EQ(e.richiesta->passo, cli::Passo::Minuto);
    EXPECT_EQ(e.richiesta->formato, cli::Formato::Json);
    EXPECT_EQ(e.richiesta->fuso, "Europe/Rome");
    ASSERT_TRUE(e.richiesta->luogo);
    EXPECT_EQ(e.richiesta->luogo->quota, 50);
    for (const auto& [parola, corpo] : std::array<std::pair<const char*, posizioni::Corpo>, 4>{
             {{"sole", posizioni::Corpo::Sole},
              {"luna", posizioni::Corpo::Luna},
              {"mercurio", posizioni::Corpo::Mercurio},
              {"venere", posizioni::Corpo::Venere}}}) {
        e = cli::LeggiOpzioni(Con({"--posizioni", "--corpo", parola}, MOMENTO));
        ASSERT_TRUE(e.richiesta) << parola << ": " << e.errore;
        EXPECT_EQ(e.richiesta->corpi, std::vector<posizioni::Corpo>{corpo}) << parola;
    }
}

struct Quota {
    const char* luogo;
    double metri;
};

// The height is read wherever --luogo is: with the sky of local dates as with the places.
TEST(QuotaDelLuogo, AnOptionalHeightInMetresWithinItsBounds) {
    for (const auto& q : std::array<Quota, 6>{{{"41.9,12.5", 0},
                                               {"41.9,12.5,50", 50},
                                               {"31.5N,35.5E, -430.5 ", -430.5},
                                               {"27.99,86.93,8848.86", 8848.86},
                                               {"0,0,-500", cli::QUOTA_MINIMA},
                                               {"0,0,10000", cli::QUOTA_MASSIMA}}}) {
        for (const char* modo : {"--posizioni", "--osserva", "--apparizioni"}) {
            const auto e = cli::LeggiOpzioni(Con({modo, "--luogo", q.luogo}, MOMENTO));
            ASSERT_TRUE(e.richiesta) << modo << ' ' << q.luogo << ": " << e.errore;
            ASSERT_TRUE(e.richiesta->luogo);
            EXPECT_EQ(e.richiesta->luogo->quota, q.metri) << modo << ' ' << q.luogo;
        }
    }
    const auto e = cli::LeggiOpzioni(Con({"--osserva", "--luogo", "41.9,12.5,50"}, MOMENTO));
    EXPECT_EQ(e.richiesta->luogo->latitudine, 41.9);
    EXPECT_EQ(e.richiesta->luogo->longitudine, 12.5);
}

struct Uscita {
    V opzioni; // before the five texts of MOMENTO
    int esito;
    const char* messaggio; // a part of the message on standard error
};

void PrintTo(const Uscita& u, std::ostream* os) {
    for (const auto& a : u.opzioni) {
        *os << a << ' ';
    }
}

class EsitiPosizioni : public testing::TestWithParam<Uscita> {};

TEST_P(EsitiPosizioni, ExitCodeAndMessage) {
    const auto& u = GetParam();
    const auto e = Esegui(Con(u.opzioni, MOMENTO));
    EXPECT_EQ(e.esito, u.esito) << e.errore;
    if (u.esito == cli::ESITO_OK) {
        EXPECT_EQ(e.errore, "");
        EXPECT_NE(e.uscita, "");
        return;
    }
    EXPECT_EQ(e.uscita, "");
    EXPECT_EQ(e.errore.rfind("effemeridi: ", 0), 0u) << e.errore;
    EXPECT_NE(e.errore.find(u.messaggio), std::string::npos) << e.errore;
    EXPECT_EQ(e.errore.substr(e.errore.find('\n') + 1),
              "Usare 'effemeridi --help' per maggiori informazioni.\n");
}

INSTANTIATE_TEST_SUITE_P(
    Casi, EsitiPosizioni,
    testing::Values(
        Uscita{{"--posizioni"}, 0, ""},
        Uscita{{"--posizioni", "--corpo", "venere", "--luogo", "41.9,12.5,50", "--fuso", "UTC"},
               0,
               ""},
        Uscita{{"--posizioni", "--righe", "3", "--passo", "ora", "--formato", "json"}, 0, ""},
        Uscita{{"--osserva", "--luogo", "41.9,12.5,8000", "--fuso", "Europe/Rome"}, 0, ""},
        Uscita{{"--posizioni", "--corpo", "marte"},
               2,
               "valore non valido per --corpo: 'marte' (ammessi: sole, luna, mercurio o venere)"},
        Uscita{{"--corpo", "luna"}, 2, "--corpo vale solo con --posizioni"},
        Uscita{{"--posizioni=sì"}, 2, "l'opzione --posizioni non vuole un valore"},
        Uscita{{"--posizioni", "--osserva"}, 2, "--osserva non vale con --posizioni"},
        Uscita{{"--posizioni", "--apparizioni"}, 2, "--apparizioni non vale con --posizioni"},
        Uscita{{"--posizioni", "--grafico", "a.svg"}, 2, "--grafico non vale con --posizioni"},
        Uscita{{"--posizioni", "--cerca", "congiunzione"}, 2, "--cerca non vale con --posizioni"},
        Uscita{{"--posizioni", "--pianeta", "venere"}, 2, "--pianeta non vale con --posizioni"},
        Uscita{{"--posizioni", "--png", "x.png"}, 2, "--png non vale con --posizioni"},
        Uscita{{"--posizioni", "--giorni", "3"}, 2, "--giorni vale solo con"},
        Uscita{{"--posizioni", "--righe", "100001"},
               2,
               "troppe righe: 100001 (al massimo 100000 istanti con --posizioni)"},
        Uscita{{"--posizioni", "--passo", "anno"}, 2, "valore non valido per --passo: 'anno'"},
        Uscita{{"--posizioni", "--fuso", "Europa/Roma"},
               2,
               "fuso orario sconosciuto: 'Europa/Roma' (serve un nome IANA, come Europe/Rome)"},
        Uscita{{"--posizioni", "--luogo", "41.9,12.5,10000.5"},
               2,
               "quota non valida: '10000.5' (serve un numero di metri da -500 a 10000, punto "
               "decimale)"},
        Uscita{{"--posizioni", "--luogo", "41.9,12.5,-500.5"}, 2, "quota non valida: '-500.5'"},
        Uscita{{"--posizioni", "--luogo", "41.9,12.5,alto"}, 2, "quota non valida: 'alto'"},
        Uscita{{"--posizioni", "--luogo", "41.9,12.5,50m"}, 2, "quota non valida: '50m'"},
        Uscita{{"--posizioni", "--luogo", "41.9,12.5,1e9"}, 2, "quota non valida: '1e9'"},
        Uscita{{"--posizioni", "--luogo", "41.9,12.5,nan"}, 2, "quota non valida: 'nan'"},
        Uscita{{"--posizioni", "--luogo", "41.9,12.5,"}, 2, "quota non valida: ''"},
        Uscita{{"--osserva", "--luogo", "41.9,12.5,20000", "--fuso", "UTC"},
               2,
               "quota non valida: '20000'"},
        Uscita{{"--posizioni", "--luogo", "41.9,12.5,50,1"},
               2,
               "--luogo vuole LATITUDINE,LONGITUDINE in gradi decimali o in gradi e primi, con la "
               "QUOTA in metri"},
        Uscita{{"--posizioni", "--luogo", "91,12.5,50"}, 2, "latitudine fuori dai limiti: '91'"},
        Uscita{{"--posizioni", "--luogo", "41.9,12.5X,50"}, 2, "longitudine non valida: '12.5X'"}));

// ---- The span ----

// Outside 1000-3000 nothing is printed, even when only a later moment of the table is
// outside; far beyond the calendar too. The message is the precise positions' own.
TEST(PosizioniIntervallo, RefusedWithExitOneAndNothingPrinted) {
    const std::string messaggio =
        std::string("effemeridi: ") + posizioni::MESSAGGIO_FUORI_INTERVALLO_PRECISO + "\n";
    for (const V& caso :
         std::vector<V>{{"31", "12", "999", "12", "0"},
                        {"1", "1", "3000", "0", "1"},
                        {"--righe", "3", "--passo", "minuto", "31", "12", "2999", "23", "59"},
                        {"--righe", "2", "--passo", "ora", "1", "1", "1e9", "0", "0"},
                        {"1", "1", "-1e300", "0", "0"}}) {
        for (const char* formato : {"testo", "csv", "json"}) {
            const auto e =
                Esegui(Con({"--posizioni", "--formato", formato, "--luogo", "0,0"}, caso));
            EXPECT_EQ(e.esito, cli::ESITO_ERRORE_CALCOLO) << caso[0] << ' ' << formato;
            EXPECT_EQ(e.uscita, "") << caso[0] << ' ' << formato;
            EXPECT_EQ(e.errore, messaggio) << caso[0] << ' ' << formato;
        }
    }
    // The span's last minute, and its first whole minute in the calendar of the five texts.
    EXPECT_EQ(
        Esegui({"--posizioni", "--righe", "2", "--passo", "minuto", "31", "12", "2999", "23", "59"})
            .esito,
        cli::ESITO_OK);
    EXPECT_EQ(Esegui({"--posizioni", "1", "1", "1001", "0", "0"}).esito, cli::ESITO_OK);
}

// ---- The formats ----

TEST(PosizioniCsv, NamedColumnsOneRowPerMomentAndBodyEmptyWhereNothingApplies) {
    V nomi;
    const auto righe = Csv(Con({"--righe", "3", "--passo", "ora"}, MOMENTO), &nomi);
    EXPECT_EQ(nomi, CAMPI);
    ASSERT_EQ(righe.size(), 12u);
    const std::array<const char*, 3> ISTANTI{"2024-03-31T12:00:00Z", "2024-03-31T13:00:00Z",
                                             "2024-03-31T14:00:00Z"};
    const std::array<const char*, 4> CORPI{"sole", "luna", "mercurio", "venere"};
    for (std::size_t n = 0; n < righe.size(); ++n) {
        const auto& r = righe[n];
        EXPECT_EQ(r.at("istante"), ISTANTI[n / 4]) << n;
        EXPECT_EQ(r.at("corpo"), CORPI[n % 4]) << n;
        for (const auto& nome : CAMPI) {
            const bool vuoto =
                (r.at("corpo") == "sole" &&
                 std::find(SENZA_SOLE.begin(), SENZA_SOLE.end(), nome) != SENZA_SOLE.end()) ||
                (r.at("corpo") == "luna" && nome == "magnitudine");
            EXPECT_EQ(r.at(nome).empty(), vuoto) << r.at("corpo") << ' ' << nome;
            if (!vuoto && !PAROLE.count(nome)) {
                Numero(r, nome);
            }
        }
        // Right ascensions in hours, declinations in degrees.
        EXPECT_GE(Numero(r, "ascensione_retta"), 0) << n;
        EXPECT_LT(Numero(r, "ascensione_retta"), 24) << n;
        EXPECT_LE(std::fabs(Numero(r, "declinazione")), 30) << n;
    }
    // The Moon moves about half a degree an hour.
    const double ora = Numero(righe[5], "longitudine") - Numero(righe[1], "longitudine");
    EXPECT_GT(ora, 0.4);
    EXPECT_LT(ora, 0.7);
}

TEST(PosizioniCsv, WithAPlaceTheTopocentricColumnsAndOnlyThen) {
    V nomi;
    const auto righe =
        Csv(Con({"--luogo", "41.9,12.5,50", "--fuso", "Europe/Rome"}, MOMENTO), &nomi);
    EXPECT_EQ(nomi, Con(Con(CAMPI, CAMPI_LUOGO), CAMPI_VISIBILITA));
    ASSERT_EQ(righe.size(), 4u);
    const std::set<std::string> bussola{"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                        "S", "SSO", "SO", "OSO", "O", "ONO", "NO", "NNO"};
    for (const auto& r : righe) {
        for (const auto& nome : CAMPI_LUOGO) {
            EXPECT_FALSE(r.at(nome).empty()) << r.at("corpo") << ' ' << nome;
        }
        EXPECT_TRUE(bussola.count(r.at("direzione"))) << r.at("direzione");
        // At noon both planets are up: a limit and a margin (negative in daylight, for
        // Mercury), none for the Sun and the Moon.
        const bool pianeta = r.at("corpo") == "mercurio" || r.at("corpo") == "venere";
        for (const auto& nome : CAMPI_VISIBILITA) {
            EXPECT_EQ(r.at(nome).empty(), !pianeta) << r.at("corpo") << ' ' << nome;
        }
        if (r.at("corpo") == "mercurio") {
            EXPECT_LT(Numero(r, "margine"), 0) << "Mercury 14 degrees from the noon Sun";
        }
        // Refraction lifts a body, most near the horizon.
        EXPECT_GT(Numero(r, "altezza_apparente"), Numero(r, "altezza")) << r.at("corpo");
    }
    // The zone changes nothing in CSV: its moments are UT.
    V senzaFuso;
    const auto senza = Csv(Con({"--luogo", "41.9,12.5,50"}, MOMENTO), &senzaFuso);
    EXPECT_EQ(senza, righe);
}

// The height reaches the topocentric place: 9 km up, the Moon's parallax changes by some
// 1.4e-3 of itself, several arc-seconds; the geocentric place does not change.
TEST(PosizioniCsv, TheHeightMovesTheMoonSeenFromThePlace) {
    V nomi;
    const auto mare = Csv(Con({"--corpo", "luna", "--luogo", "41.9,12.5"}, MOMENTO), &nomi);
    const auto monte = Csv(Con({"--corpo", "luna", "--luogo", "41.9,12.5,9000"}, MOMENTO), &nomi);
    ASSERT_EQ(mare.size(), 1u);
    ASSERT_EQ(monte.size(), 1u);
    EXPECT_EQ(mare[0].at("declinazione"), monte[0].at("declinazione"));
    const double differenza = std::fabs(Numero(monte[0], "declinazione_topocentrica") -
                                        Numero(mare[0], "declinazione_topocentrica")) *
                              3600;
    EXPECT_GT(differenza, 1.0);
    EXPECT_LT(differenza, 10.0);
}

// JSON holds the same values as CSV: strings, numbers, and null for the empty fields.
TEST(PosizioniJson, ReadsBackAsTheCsvWithNullWhereNothingApplies) {
    const V argomenti = Con({"--righe", "2", "--luogo", "33.87S,151.21E,40"}, MOMENTO);
    V nomi;
    const auto righe = Csv(argomenti, &nomi);
    const auto json = Esegui(Con({"--posizioni", "--formato", "json"}, argomenti));
    ASSERT_EQ(json.esito, cli::ESITO_OK) << json.errore;
    QJsonParseError errore{};
    const auto documento = QJsonDocument::fromJson(QByteArray::fromStdString(json.uscita), &errore);
    ASSERT_EQ(errore.error, QJsonParseError::NoError) << json.uscita;
    ASSERT_EQ(documento.object().keys(), QStringList{"posizioni"});
    const QJsonArray elenco = documento.object().value("posizioni").toArray();
    ASSERT_EQ(elenco.size(), 8);
    ASSERT_EQ(righe.size(), 8u);
    for (int n = 0; n < 8; ++n) {
        const QJsonObject o = elenco[n].toObject();
        const auto& r = righe[static_cast<std::size_t>(n)];
        EXPECT_EQ(o.keys().size(), static_cast<qsizetype>(nomi.size()));
        for (const auto& nome : nomi) {
            const QJsonValue v = o.value(QString::fromStdString(nome));
            if (r.at(nome).empty()) {
                EXPECT_TRUE(v.isNull()) << nome;
            } else if (PAROLE.count(nome)) {
                EXPECT_TRUE(v.isString()) << nome;
                EXPECT_EQ(v.toString().toStdString(), r.at(nome)) << nome;
            } else {
                ASSERT_TRUE(v.isDouble()) << nome;
                EXPECT_EQ(v.toDouble(), Numero(r, nome)) << nome;
            }
        }
    }
    EXPECT_TRUE(elenco[0].toObject().value("fase").isNull());
    EXPECT_TRUE(elenco[1].toObject().value("magnitudine").isNull());
    EXPECT_TRUE(elenco[3].toObject().value("magnitudine").isDouble());
}

// A right ascension "02h31m49,1s" in hours, a declination "-05°07'09\"" in degrees.
double Ore(const std::string& testo) {
    int h = 0;
    int m = 0;
    int s = 0;
    int decimi = 0;
    EXPECT_EQ(std::sscanf(testo.c_str(), "%2dh%2dm%2d,%1ds", &h, &m, &s, &decimi), 4) << testo;
    return h + m / 60.0 + (s + decimi / 10.0) / 3600;
}
double Gradi(const std::string& testo) {
    char segno = 0;
    int g = 0;
    int m = 0;
    int s = 0;
    EXPECT_EQ(std::sscanf(testo.c_str(), "%c%2d°%2d'%2d\"", &segno, &g, &m, &s), 4) << testo;
    EXPECT_TRUE(segno == '+' || segno == '-') << testo;
    return (segno == '-' ? -1 : 1) * (g + m / 60.0 + s / 3600.0);
}

std::vector<std::string> Celle(const std::string& linea) {
    std::vector<std::string> celle;
    std::istringstream in(linea);
    for (std::string cella; in >> cella;) {
        celle.push_back(cella);
    }
    return celle;
}

// The text table: headings in two lines, the figures in the regional separator, right
// ascensions and declinations in sexagesimal that read back as CSV's values, dashes for
// the Sun's phase; the local date and time with a zone; the place's columns with a place.
TEST(PosizioniTesto, SexagesimalFiguresAsTheCsvDashesLocalTimeAndThePlace) {
    // Every hour for twelve hours: the Moon's right ascension passes through 18h.
    const V argomenti =
        Con({"--righe", "12", "--passo", "ora", "--luogo", "41.9,12.5", "--fuso", "Europe/Rome"},
            {"1", "4", "2024", "0", "0"});
    V nomi;
    const auto righe = Csv(argomenti, &nomi);
    const auto e = Esegui(Con({"--posizioni"}, argomenti), ",");
    ASSERT_EQ(e.esito, cli::ESITO_OK) << e.errore;
    const auto linee = Dividi(e.uscita, '\n');
    ASSERT_EQ(linee.size(), 2 + righe.size() + 1);
    for (const char* gruppo : {"Apparenti", "J2000", "Eclittiche", "Dal luogo"}) {
        EXPECT_NE(linee[0].find(gruppo), std::string::npos) << gruppo;
    }
    for (const char* nome : {"Data", "Ora UT", "Data locale", "Ora locale", "Corpo", "AR (h m s)",
                             "Dec. (° ' \")", "Dist. (UA)", "Alt. app. (°)", "Direz."}) {
        EXPECT_NE(linee[1].find(nome), std::string::npos) << nome;
    }
    for (std::size_t n = 0; n < righe.size(); ++n) {
        const auto celle = Celle(linee[n + 2]);
        const auto& r = righe[n];
        ASSERT_EQ(celle.size(), 27u) << linee[n + 2];
        // Rome is on summer time: UT + 2 h.
        EXPECT_EQ(celle[0], "1/4/2024");
        const std::size_t ora = n / 4;
        EXPECT_EQ(celle[1], std::to_string(ora) + ":00");
        EXPECT_EQ(celle[3], (ora + 2 < 10 ? "0" : "") + std::to_string(ora + 2) + ":00");
        const double tolleranzaOre = 0.051 / 3600;
        EXPECT_NEAR(Ore(celle[5]), Numero(r, "ascensione_retta"), tolleranzaOre) << celle[5];
        EXPECT_NEAR(Ore(celle[7]), Numero(r, "ascensione_retta_j2000"), tolleranzaOre);
        EXPECT_NEAR(Ore(celle[19]), Numero(r, "ascensione_retta_topocentrica"), tolleranzaOre);
        EXPECT_NEAR(Gradi(celle[6]), Numero(r, "declinazione"), 0.51 / 3600) << celle[6];
        EXPECT_NEAR(Gradi(celle[8]), Numero(r, "declinazione_j2000"), 0.51 / 3600);
        EXPECT_NEAR(Gradi(celle[20]), Numero(r, "declinazione_topocentrica"), 0.51 / 3600);
        EXPECT_EQ(celle[18], r.at("costellazione"));
        EXPECT_EQ(celle[24], r.at("direzione"));
        EXPECT_EQ(celle[4], r.at("corpo") == "sole"       ? "Sole"
                            : r.at("corpo") == "luna"     ? "Luna"
                            : r.at("corpo") == "mercurio" ? "Mercurio"
                                                          : "Venere");
        if (r.at("corpo") == "sole") {
            // Elongation, phase angle, phase, bright limb and magnitude.
            for (std::size_t c = 12; c <= 14; ++c) {
                EXPECT_EQ(celle[c], "—") << c;
            }
            EXPECT_EQ(celle[16], "—");
            EXPECT_EQ(celle[17], "—");
        }
        EXPECT_NE(celle[11].find(','), std::string::npos) << "decimal comma: " << celle[11];
    }
    // Without a place: no place columns, and without a zone no local time.
    const auto senza = Esegui(Con({"--posizioni", "--corpo", "sole"}, MOMENTO));
    const auto intestazione = Dividi(senza.uscita, '\n');
    EXPECT_EQ(intestazione[0].find("Dal luogo"), std::string::npos);
    EXPECT_EQ(intestazione[1].find("Alt."), std::string::npos);
    EXPECT_EQ(intestazione[1].find("locale"), std::string::npos);
    EXPECT_EQ(Celle(intestazione[2]).size(), 17u) << intestazione[2];
}

// ---- Against swetest ----

// One moment, 31 March 2024 at 12:00 UT, from Rome (41.9 N, 12.5 E, 50 m), by the Swiss
// Ephemeris on JPL DE431 (Debian's swetest and swe-data):
//   S="swetest -edir/usr/share/libswe/ephe -b31.3.2024 -ut12:00 -head -g,"
//   $S -p0123 -fPadR+-*/=              apparent right ascension (degrees) and declination,
//                                      distance, phase angle, phase, elongation, diameter,
//                                      magnitude
//   $S -p0123 -fPad -j2000 -icrs -noaberr -nodefl     astrometric ICRS
//   $S -p0123 -fPahi -topo12.5,41.9,50                topocentric right ascension,
//                                                     altitude and azimuth (from the south)
// The constellations are PyEphem's (Debian's python3-ephem 4.1.4):
//   /usr/bin/python3 -c "import ephem
//   for b in [ephem.Sun(), ephem.Moon(), ephem.Mercury(), ephem.Venus()]:
//       b.compute('2024/3/31 12:00'); print(ephem.constellation(b))"
// The diameters are the reference's scaled to the radii used here: swetest takes the Moon's
// as 1737.5 km and Mercury's as 2439.4 km.
struct Riferimento {
    const char* corpo;
    double ascensioneRetta, declinazione; // degrees
    double ascensioneRettaJ2000, declinazioneJ2000;
    double distanza;
    double angoloDiFase, fase, elongazione; // NaN for the Sun
    double diametro;                        // arc-seconds
    double magnitudine;                     // NaN but for the planets
    double ascensioneRettaTopocentrica, altezza, azimutDaSud;
    double raggioRiferimento, raggio; // km
    double tolleranza;                // arc-seconds, the goal for the body
    const char* costellazione;
};

constexpr double NESSUNO = std::numeric_limits<double>::quiet_NaN();

constexpr std::array<Riferimento, 4> SWETEST{{
    {"sole", 10.3508794, 4.4539246, 10.0451646, 4.3234195, 0.999099191, NESSUNO, NESSUNO, NESSUNO,
     32 * 60 + 1.0201, NESSUNO, 10.3505802, 51.1698740, 18.4848458, 696000, 696000, 1, "Pisces"},
    {"luna", 260.1157894, -27.9638573, 259.7343297, -27.9381591, 0.002589162,
     69 + 55 / 60.0 + 25.9798 / 3600, 0.671634106, 109 + 56 / 60.0 + 12.2010 / 3600,
     30 * 60 + 50.5330, NESSUNO, 259.4435364, -41.9219162, 87.0515965, 1737.5, 1737.4, 20,
     "Ophiuchus"},
    {"mercurio", 23.9560642, 13.4385704, 23.6396370, 13.3164650, 0.736480779,
     128 + 45 / 60.0 + 26.4792 / 3600, 0.186988208, 16 + 9 / 60.0 + 11.9537 / 3600, 9.1338, 1.149,
     23.9562257, 61.4783909, 355.7115297, 2439.4, 2439.7, 2, "Pisces"},
    {"venere", 355.2852210, -3.6334294, 354.9800367, -3.7650013, 1.621130881,
     23 + 47 / 60.0 + 5.2131 / 3600, 0.957533411, 17 + 5 / 60.0 + 15.7956 / 3600, 10.2943, -3.876,
     355.2847772, 38.4655449, 34.7550357, 6051.8, 6051.8, 8, "Aquarius"},
}};

// Two angles' difference, degrees, reduced to -180..180.
double Scarto(double a, double b) {
    return std::remainder(a - b, 360.0);
}

TEST(PosizioniRiferimento, OneMomentFromRomeAsSwetestGivesIt) {
    V nomi;
    const auto righe = Csv(Con({"--luogo", "41.9,12.5,50"}, MOMENTO), &nomi);
    ASSERT_EQ(righe.size(), 4u);
    for (std::size_t n = 0; n < 4; ++n) {
        const auto& r = righe[n];
        const auto& s = SWETEST[n];
        ASSERT_EQ(r.at("corpo"), s.corpo);
        const double secondi = s.tolleranza / 3600;
        const double cosDec = std::cos(s.declinazione * M_PI / 180);
        EXPECT_NEAR(Scarto(Numero(r, "ascensione_retta") * 15, s.ascensioneRetta) * cosDec, 0,
                    secondi)
            << s.corpo;
        EXPECT_NEAR(Numero(r, "declinazione"), s.declinazione, secondi) << s.corpo;
        EXPECT_NEAR(Scarto(Numero(r, "ascensione_retta_j2000") * 15, s.ascensioneRettaJ2000) *
                        cosDec,
                    0, secondi)
            << s.corpo;
        EXPECT_NEAR(Numero(r, "declinazione_j2000"), s.declinazioneJ2000, secondi) << s.corpo;
        EXPECT_NEAR(
            Scarto(Numero(r, "ascensione_retta_topocentrica") * 15, s.ascensioneRettaTopocentrica) *
                cosDec,
            0, secondi)
            << s.corpo;
        EXPECT_NEAR(Numero(r, "distanza") / s.distanza, 1, 1e-5) << s.corpo;
        EXPECT_EQ(r.at("costellazione"), s.costellazione) << s.corpo;
        EXPECT_NEAR(Numero(r, "diametro"), s.diametro * s.raggio / s.raggioRiferimento, 0.05)
            << s.corpo;
        EXPECT_NEAR(Numero(r, "altezza"), s.altezza, 0.01) << s.corpo;
        EXPECT_NEAR(Scarto(Numero(r, "azimut"), s.azimutDaSud + 180), 0, 0.01) << s.corpo;
        if (!std::isnan(s.fase)) {
            EXPECT_NEAR(Numero(r, "fase"), s.fase, 0.0005) << s.corpo;
            EXPECT_NEAR(Numero(r, "angolo_di_fase"), s.angoloDiFase, 0.01) << s.corpo;
            EXPECT_NEAR(std::fabs(Numero(r, "elongazione")), s.elongazione, secondi) << s.corpo;
        }
        if (!std::isnan(s.magnitudine)) {
            EXPECT_NEAR(Numero(r, "magnitudine"), s.magnitudine, 0.01) << s.corpo;
        }
    }
    // The elongation's sign: the Moon and Venus west of the Sun in the morning sky, Mercury
    // east of it in the evening.
    EXPECT_LT(Numero(righe[1], "elongazione"), 0);
    EXPECT_GT(Numero(righe[2], "elongazione"), 0);
    EXPECT_LT(Numero(righe[3], "elongazione"), 0);
}

} // namespace
