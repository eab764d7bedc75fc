// effemeridi --osserva and --apparizioni in-process, with the place and the zone given:
// the options read (good and bad, with their exit codes), the three formats read back
// (CSV columns, JSON through Qt's reader, the text table), one row of each hemisphere
// against PyEphem on a day the clocks change, the local dates of the zone, and the
// apparitions of Venus from Rome in 2020.
#include "cli/campi_cielo.h"
#include "cli/opzioni.h"
#include "tests/cli/esecuzione.h"
#include "tests/cli/lettura_csv.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>

namespace {

using prove::Dividi;
using prove::Esegui;
using prove::LeggiCsv;
using V = std::vector<std::string>;

const V ROMA{"--luogo", "41.9,12.5", "--fuso", "Europe/Rome"};
const V SYDNEY{"--luogo", "33.87S,151.21E", "--fuso", "Australia/Sydney"};

V Con(V a, const V& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An ISO 8601 moment with its offset, as a Julian Day (UT).
double GiornoGiuliano(const std::string& iso) {
    const QDateTime momento = QDateTime::fromString(QString::fromStdString(iso), Qt::ISODate);
    EXPECT_TRUE(momento.isValid()) << iso;
    return 2440587.5 + static_cast<double>(momento.toMSecsSinceEpoch()) / 86400000.0;
}

const std::vector<std::string> CAMPI_GIORNO{
    "data",
    "tramonto_sole",
    "fine_crepuscolo",
    "inizio_crepuscolo",
    "alba_sole",
    "mercurio_tramonto",
    "mercurio_sorgere",
    "mercurio_altezza_sera",
    "mercurio_azimut_sera",
    "mercurio_altezza_mattina",
    "mercurio_azimut_mattina",
    "mercurio_magnitudine",
    "mercurio_fase",
    "mercurio_elongazione",
    "venere_tramonto",
    "venere_sorgere",
    "venere_altezza_sera",
    "venere_azimut_sera",
    "venere_altezza_mattina",
    "venere_azimut_mattina",
    "venere_magnitudine",
    "venere_fase",
    "venere_elongazione",
};
const std::vector<std::string> MOMENTI{"tramonto_sole",   "fine_crepuscolo",   "inizio_crepuscolo",
                                       "alba_sole",       "mercurio_tramonto", "mercurio_sorgere",
                                       "venere_tramonto", "venere_sorgere"};
const std::vector<std::string> CAMPI_APPARIZIONE{"pianeta",
                                                 "apparizione",
                                                 "dal",
                                                 "al",
                                                 "migliore",
                                                 "altezza_migliore",
                                                 "magnitudine_migliore",
                                                 "fase_migliore",
                                                 "elongazione_migliore",
                                                 "massima_elongazione",
                                                 "intera"};

// ---- The options ----

struct LuogoScritto {
    const char* testo;
    double latitudine;
    double longitudine;
};

TEST(OpzioniDelLuogo, PlacesReadAsSignedDegreesOrWithTheirLetters) {
    for (const auto& l : std::array<LuogoScritto, 8>{{
             {"41.9,12.5", 41.9, 12.5},
             {"41.9N,12.5E", 41.9, 12.5},
             {"33.87S,151.21E", -33.87, 151.21},
             {"34.6s,58.4o", -34.6, -58.4},
             {"34.6S, 58.4W", -34.6, -58.4},
             {" -33.87 , 151.21 ", -33.87, 151.21},
             {"90,-180", 90, -180},
             {"-90S,180W", 0, 0}, // a sign and a letter: refused, below
         }}) {
        const auto e =
            cli::LeggiOpzioni({"--osserva", "--luogo", l.testo, "1", "1", "2024", "0", "0"});
        if (std::string(l.testo) == "-90S,180W") {
            EXPECT_FALSE(e.richiesta);
            continue;
        }
        ASSERT_TRUE(e.richiesta) << l.testo << ": " << e.errore;
        ASSERT_TRUE(e.richiesta->luogo) << l.testo;
        EXPECT_EQ(e.richiesta->luogo->latitudine, l.latitudine) << l.testo;
        EXPECT_EQ(e.richiesta->luogo->longitudine, l.longitudine) << l.testo;
    }
}

TEST(OpzioniDelLuogo, DefaultsAndEveryValueAnywhere) {
    auto e = cli::LeggiOpzioni({"1", "1", "--osserva", "2024", "0", "0"});
    ASSERT_TRUE(e.richiesta) << e.errore;
    EXPECT_EQ(e.richiesta->modo, cli::Modo::Osserva);
    EXPECT_EQ(e.richiesta->righe, 1);
    EXPECT_FALSE(e.richiesta->luogo);
    EXPECT_FALSE(e.richiesta->fuso);
    EXPECT_EQ(e.richiesta->formato, cli::Formato::Testo);
    e = cli::LeggiOpzioni({"--apparizioni", "1", "1", "2024", "0", "0"});
    ASSERT_TRUE(e.richiesta) << e.errore;
    EXPECT_EQ(e.richiesta->modo, cli::Modo::Apparizioni);
    EXPECT_EQ(e.richiesta->giorni, 365);
    EXPECT_EQ(e.richiesta->altezzaMinima, 5.0);
    EXPECT_EQ(e.richiesta->pianeti.size(), 2u);
    e = cli::LeggiOpzioni({"--giorni=36500", "1", "--fuso", "Europe/Rome", "1", "--apparizioni",
                           "2024", "--altezza-minima", "-2.5", "0", "--pianeta=venere", "0",
                           "--formato", "json", "--luogo", "-33.87,151.21"});
    ASSERT_TRUE(e.richiesta) << e.errore;
    EXPECT_EQ(e.richiesta->giorni, 36500);
    EXPECT_EQ(e.richiesta->altezzaMinima, -2.5);
    EXPECT_EQ(e.richiesta->fuso, "Europe/Rome");
    EXPECT_EQ(e.richiesta->formato, cli::Formato::Json);
    ASSERT_EQ(e.richiesta->pianeti.size(), 1u);
    EXPECT_EQ(e.richiesta->pianeti[0].chiave, "venere");
    EXPECT_EQ(e.richiesta->luogo->latitudine, -33.87);
    EXPECT_EQ(e.richiesta->inizio, (astro::DataOra{"1", "1", "2024", "0", "0"}));
    e = cli::LeggiOpzioni({"--osserva", "--righe", "36500", "1", "1", "2024", "0", "0"});
    ASSERT_TRUE(e.richiesta) << e.errore;
    EXPECT_EQ(e.richiesta->righe, 36500);
}

struct Uscita {
    V opzioni; // before the five texts 1 1 2024 12 0
    int esito;
    const char* messaggio; // a part of the message on standard error
};

void PrintTo(const Uscita& u, std::ostream* os) {
    for (const auto& a : u.opzioni) {
        *os << a << ' ';
    }
}

class EsitiDelLuogo : public testing::TestWithParam<Uscita> {};

TEST_P(EsitiDelLuogo, ExitCodeAndMessage) {
    const auto& u = GetParam();
    const auto e = Esegui(Con(u.opzioni, {"1", "1", "2024", "12", "0"}));
    EXPECT_EQ(e.esito, u.esito) << e.errore;
    if (u.esito == cli::ESITO_OK) {
        EXPECT_EQ(e.errore, "");
        EXPECT_NE(e.uscita, "");
        return;
    }
    EXPECT_EQ(e.uscita, "");
    EXPECT_EQ(e.errore.rfind("effemeridi: ", 0), 0u) << e.errore;
    EXPECT_NE(e.errore.find(u.messaggio), std::string::npos) << e.errore;
    // One line, then the hint.
    EXPECT_EQ(e.errore.substr(e.errore.find('\n') + 1),
              "Usare 'effemeridi --help' per maggiori informazioni.\n");
}

INSTANTIATE_TEST_SUITE_P(
    Casi, EsitiDelLuogo,
    testing::Values(
        Uscita{Con({"--osserva"}, ROMA), 0, ""},
        Uscita{Con({"--apparizioni", "--giorni", "3", "--pianeta", "mercurio"}, SYDNEY), 0, ""},
        Uscita{{"--osserva", "--luogo", "0,0", "--fuso", "UTC"}, 0, ""},
        Uscita{{"--osserva", "--luogo", "90.01,0", "--fuso", "UTC"},
               2,
               "latitudine fuori dai limiti: '90.01' (da -90 a 90 gradi)"},
        Uscita{{"--osserva", "--luogo", "91S,0", "--fuso", "UTC"},
               2,
               "latitudine fuori dai limiti: '91S'"},
        Uscita{{"--osserva", "--luogo", "0,-180.5", "--fuso", "UTC"},
               2,
               "longitudine fuori dai limiti: '-180.5' (da -180 a 180 gradi)"},
        Uscita{
            {"--osserva", "--luogo", "0,1e9", "--fuso", "UTC"}, 2, "longitudine fuori dai limiti"},
        Uscita{{"--osserva", "--luogo", "41.9", "--fuso", "UTC"},
               2,
               "--luogo vuole LATITUDINE,LONGITUDINE"},
        Uscita{{"--osserva", "--luogo", "41,9,12,5", "--fuso", "UTC"},
               2,
               "--luogo vuole LATITUDINE,LONGITUDINE"},
        Uscita{{"--osserva", "--luogo", "41.9N,12.5X", "--fuso", "UTC"},
               2,
               "longitudine non valida: '12.5X'"},
        Uscita{{"--osserva", "--luogo", "41.9E,12.5", "--fuso", "UTC"},
               2,
               "latitudine non valida: '41.9E'"},
        Uscita{{"--osserva", "--luogo", "-41.9S,12.5", "--fuso", "UTC"},
               2,
               "un segno o una lettera, non entrambi"},
        Uscita{{"--osserva", "--luogo", "nan,0", "--fuso", "UTC"}, 2, "latitudine non valida"},
        Uscita{{"--osserva", "--luogo", ",", "--fuso", "UTC"}, 2, "latitudine non valida: ''"},
        Uscita{Con({"--osserva", "--fuso", "Europa/Roma"}, {"--luogo", "0,0"}), 2,
               "fuso orario sconosciuto: 'Europa/Roma' (serve un nome IANA, come Europe/Rome)"},
        Uscita{{"--osserva", "--luogo", "0,0", "--fuso="}, 2, "--fuso vuole il nome"},
        Uscita{Con({"--osserva", "--righe", "36501"}, ROMA), 2,
               "troppe righe: 36501 (al massimo 36500 con --osserva)"},
        Uscita{Con({"--apparizioni", "--giorni", "36501"}, ROMA), 2,
               "troppi giorni: 36501 (al massimo 36500)"},
        Uscita{Con({"--apparizioni", "--giorni", "0"}, ROMA), 2,
               "numero di giorni non valido: '0'"},
        Uscita{Con({"--apparizioni", "--altezza-minima", "90.5"}, ROMA), 2,
               "altezza minima non valida: '90.5'"},
        Uscita{Con({"--apparizioni", "--altezza-minima", "5,5"}, ROMA), 2,
               "altezza minima non valida: '5,5'"},
        Uscita{Con({"--osserva", "--apparizioni"}, ROMA), 2,
               "--osserva e --apparizioni non vanno insieme"},
        Uscita{Con({"--osserva", "--pianeta", "venere"}, ROMA), 2,
               "--pianeta non vale con --osserva"},
        Uscita{Con({"--osserva", "--giorni", "3"}, ROMA), 2, "--giorni non vale con --osserva"},
        Uscita{Con({"--osserva", "--altezza-minima", "3"}, ROMA), 2,
               "--altezza-minima non vale con --osserva"},
        Uscita{Con({"--osserva", "--cerca", "congiunzione"}, ROMA), 2,
               "--cerca non vale con --osserva"},
        Uscita{Con({"--apparizioni", "--passo", "ora"}, ROMA), 2,
               "--passo non vale con --apparizioni"},
        Uscita{Con({"--apparizioni", "--righe", "3"}, ROMA), 2,
               "--righe non vale con --apparizioni"},
        Uscita{Con({"--osserva", "--png", "x.png"}, ROMA), 2, "--png"},
        Uscita{{"--luogo", "0,0"}, 2, "--luogo vale solo con --osserva"},
        Uscita{{"--fuso", "UTC", "--righe", "2"}, 2, "--fuso vale solo con --osserva"},
        Uscita{{"--giorni", "3", "--cerca", "congiunzione"}, 2, "--giorni vale solo con"},
        Uscita{{"--altezza-minima", "3"}, 2, "--altezza-minima vale solo con"},
        Uscita{{"--pianeta", "venere"}, 2, "--pianeta vale solo con --cerca o --apparizioni"},
        Uscita{Con({"--osserva=sì"}, ROMA), 2, "l'opzione --osserva non vuole un valore"},
        // The value is the next argument, whatever it is.
        Uscita{{"--apparizioni", "--luogo"},
               2,
               "--luogo vuole LATITUDINE,LONGITUDINE in gradi decimali, con la QUOTA in "
               "metri se serve (es. 41.9,12.5 o 33.87S,151.21E o 41.9,12.5,50): '1'"}));

TEST(EsitiDelLuogo, FiveTextsMustBeNumbersAndFarDatesAreRefused) {
    auto e = Esegui(Con({"--osserva"}, Con(ROMA, {"1", "1", "2024", "12h", "0"})));
    EXPECT_EQ(e.esito, cli::ESITO_ERRORE_USO);
    EXPECT_NE(e.errore.find("ORE non è un numero: '12h'"), std::string::npos) << e.errore;
    e = Esegui(Con({"--apparizioni"}, Con(ROMA, {"1", "1", "300000", "12", "0"})));
    EXPECT_EQ(e.esito, cli::ESITO_ERRORE_CALCOLO);
    EXPECT_EQ(e.uscita, "");
    EXPECT_EQ(e.errore, "effemeridi: Data fuori dall'intervallo di calcolo\n");
}

// ---- The formats ----

TEST(OsservaCsv, NamedColumnsIsoMomentsWithTheZonesOffsetAcrossTheChange) {
    // Rome's clocks go forward on 31 March 2024 at 01:00 UT.
    const auto e = Esegui(Con({"--osserva", "--formato", "csv", "--righe", "3"},
                              Con(ROMA, {"30", "3", "2024", "12", "0"})));
    ASSERT_EQ(e.esito, cli::ESITO_OK) << e.errore;
    std::vector<std::string> nomi;
    const auto righe = LeggiCsv(e.uscita, &nomi);
    EXPECT_EQ(nomi, CAMPI_GIORNO);
    ASSERT_EQ(righe.size(), 3u);
    const std::array<const char*, 3> date{"2024-03-30", "2024-03-31", "2024-04-01"};
    const QRegularExpression iso(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d$)");
    for (std::size_t n = 0; n < righe.size(); ++n) {
        const auto& r = righe[n];
        EXPECT_EQ(r.at("data"), date[n]);
        for (const auto& m : MOMENTI) {
            EXPECT_TRUE(iso.match(QString::fromStdString(r.at(m))).hasMatch()) << m << r.at(m);
        }
        // Every moment of the day after the change is on summer time; the day before, on
        // winter time (its setting events, after 12:00 local, fall before the change).
        const std::string scarto = n == 0 ? "+01:00" : "+02:00";
        for (const char* m : {"tramonto_sole", "alba_sole", "fine_crepuscolo"}) {
            EXPECT_EQ(r.at(m).substr(19), scarto) << m << ' ' << r.at(m);
            EXPECT_EQ(r.at(m).substr(0, 10), date[n]) << m;
        }
        for (const auto& nome : CAMPI_GIORNO) {
            if (nome != "data" &&
                std::find(MOMENTI.begin(), MOMENTI.end(), nome) == MOMENTI.end()) {
                std::size_t letti = 0;
                std::stod(r.at(nome), &letti);
                EXPECT_EQ(letti, r.at(nome).size()) << nome << ' ' << r.at(nome);
            }
        }
    }
    // The sunset moves by an hour of the clock and a minute or so of the sky.
    EXPECT_EQ(righe[0].at("tramonto_sole").substr(11, 2), "18");
    EXPECT_EQ(righe[1].at("tramonto_sole").substr(11, 2), "19");
}

// JSON and CSV carry the same values: strings for the date and the moments, numbers, and
// null for the empty CSV fields of events that do not happen (midsummer at Tromso).
TEST(OsservaJson, ReadsBackAsTheCsvWithNullForAbsentEvents) {
    const V tromso =
        Con({"--osserva", "--righe", "2", "--luogo", "69.65N,18.96E", "--fuso", "Europe/Oslo"},
            {"20", "6", "2024", "12", "0"});
    const auto csv = Esegui(Con(tromso, {"--formato", "csv"}));
    const auto json = Esegui(Con(tromso, {"--formato", "json"}));
    ASSERT_EQ(json.esito, cli::ESITO_OK) << json.errore;
    std::vector<std::string> nomi;
    const auto righe = LeggiCsv(csv.uscita, &nomi);
    QJsonParseError errore{};
    const auto documento = QJsonDocument::fromJson(QByteArray::fromStdString(json.uscita), &errore);
    ASSERT_EQ(errore.error, QJsonParseError::NoError) << json.uscita;
    const QJsonArray elenco = documento.object().value("righe").toArray();
    ASSERT_EQ(elenco.size(), 2);
    ASSERT_EQ(righe.size(), 2u);
    for (int n = 0; n < 2; ++n) {
        const QJsonObject o = elenco[n].toObject();
        EXPECT_EQ(o.keys().size(), static_cast<qsizetype>(CAMPI_GIORNO.size()));
        for (const auto& nome : CAMPI_GIORNO) {
            const QJsonValue v = o.value(QString::fromStdString(nome));
            const std::string& campo = righe[static_cast<std::size_t>(n)].at(nome);
            if (campo.empty()) {
                EXPECT_TRUE(v.isNull()) << nome;
            } else if (v.isString()) {
                EXPECT_EQ(v.toString().toStdString(), campo) << nome;
            } else {
                ASSERT_TRUE(v.isDouble()) << nome;
                EXPECT_EQ(v.toDouble(), std::stod(campo)) << nome;
            }
        }
        // The midnight Sun: no set, no twilight, no rise, no altitude at twilight.
        for (const char* assente :
             {"tramonto_sole", "fine_crepuscolo", "inizio_crepuscolo", "alba_sole",
              "mercurio_altezza_sera", "venere_azimut_mattina"}) {
            EXPECT_TRUE(o.value(assente).isNull()) << assente;
        }
        EXPECT_TRUE(o.value("venere_magnitudine").isDouble());
    }
    EXPECT_EQ(elenco[1].toObject().value("data").toString(), "2024-06-21");
}

TEST(OsservaTesto, LocalHoursAndMinutesRegionalSeparatorDashesForAbsentEvents) {
    auto e =
        Esegui(Con({"--osserva", "--righe", "2"}, Con(ROMA, {"30", "3", "2024", "12", "0"})), ",");
    ASSERT_EQ(e.esito, cli::ESITO_OK) << e.errore;
    auto linee = Dividi(e.uscita, '\n');
    ASSERT_EQ(linee.size(), 5u); // two heading lines, two rows, the final break
    for (const char* gruppo : {"Sole", "Mercurio", "Venere"}) {
        EXPECT_NE(linee[0].find(gruppo), std::string::npos) << gruppo;
    }
    EXPECT_EQ(linee[1].rfind("Data", 0), 0u);
    // Sunset, end and start of twilight and sunrise in local time: 18:34 on winter time,
    // 19:35 on summer time the day after.
    EXPECT_NE(linee[2].find("30/3/2024     18:34       19:02         05:28  05:56"),
              std::string::npos)
        << linee[2];
    EXPECT_NE(linee[3].find("31/3/2024     19:35       20:03         06:26  06:54"),
              std::string::npos)
        << linee[3];
    EXPECT_NE(linee[3].find(",9"), std::string::npos) << "decimal comma: " << linee[3];
    EXPECT_EQ(linee[3].find('.'), std::string::npos) << linee[3];
    e = Esegui({"--osserva", "--luogo", "69.65N,18.96E", "--fuso", "Europe/Oslo", "21", "6", "2024",
                "12", "0"});
    linee = Dividi(e.uscita, '\n');
    ASSERT_EQ(linee.size(), 4u);
    // The midnight Sun: the four Sun columns, right-aligned dashes.
    EXPECT_EQ(linee[2].rfind("21/6/2024         —           —             —     —  ", 0), 0u)
        << linee[2];
}

TEST(ApparizioniFormati, CsvAndJsonHoldTheNamedFields) {
    const V venere = Con({"--apparizioni", "--pianeta", "venere", "--giorni", "366"},
                         Con(ROMA, {"1", "1", "2020", "0", "0"}));
    const auto csv = Esegui(Con(venere, {"--formato", "csv"}));
    ASSERT_EQ(csv.esito, cli::ESITO_OK) << csv.errore;
    std::vector<std::string> nomi;
    const auto righe = LeggiCsv(csv.uscita, &nomi);
    EXPECT_EQ(nomi, CAMPI_APPARIZIONE);
    const auto json = Esegui(Con(venere, {"--formato", "json"}));
    const auto elenco = QJsonDocument::fromJson(QByteArray::fromStdString(json.uscita))
                            .object()
                            .value("apparizioni")
                            .toArray();
    ASSERT_EQ(elenco.size(), static_cast<qsizetype>(righe.size())) << json.uscita;
    for (qsizetype n = 0; n < elenco.size(); ++n) {
        const QJsonObject o = elenco[n].toObject();
        const auto& r = righe[static_cast<std::size_t>(n)];
        EXPECT_EQ(o.keys().size(), static_cast<qsizetype>(CAMPI_APPARIZIONE.size()));
        EXPECT_TRUE(o.value("intera").isBool());
        EXPECT_EQ(o.value("intera").toBool() ? "true" : "false", r.at("intera"));
        EXPECT_EQ(o.value("dal").toString().toStdString(), r.at("dal"));
        EXPECT_EQ(o.value("altezza_migliore").toDouble(), std::stod(r.at("altezza_migliore")));
        EXPECT_EQ(o.value("pianeta").toString(), "venere");
    }
    // An empty list is still a header, and an empty JSON list.
    const V nessuna = Con({"--apparizioni", "--giorni", "2", "--altezza-minima", "89"},
                          Con(ROMA, {"1", "6", "2020", "0", "0"}));
    EXPECT_EQ(Esegui(Con(nessuna, {"--formato", "csv"})).uscita,
              "pianeta,apparizione,dal,al,migliore,altezza_migliore,magnitudine_migliore,"
              "fase_migliore,elongazione_migliore,massima_elongazione,intera\n");
    EXPECT_EQ(Esegui(Con(nessuna, {"--formato", "json"})).uscita, "{\"apparizioni\": [\n]}\n");
}

TEST(CampiCielo, IsoDatesBeyondFourDigitsAndOffsetsWithSeconds) {
    EXPECT_EQ(cli::DataIso({2024, 3, 31}), "2024-03-31");
    EXPECT_EQ(cli::DataIso({0, 1, 1}), "0000-01-01");
    EXPECT_EQ(cli::DataIso({-44, 3, 15}), "-0044-03-15");
    EXPECT_EQ(cli::DataIso({12345, 6, 7}), "+12345-06-07");
    // Amsterdam kept its local mean time, +0:19:32, until 1937; summer time an hour more.
    const luogo::Orologio amsterdam(QTimeZone("Europe/Amsterdam"), QDate(1920, 6, 1),
                                    QDate(1920, 6, 1));
    const double mezzogiornoUt = 2422477.0; // 1920-06-01 12:00 UT
    EXPECT_EQ(cli::MomentoIso(mezzogiornoUt, amsterdam), "1920-06-01T13:19:32+01:19:32");
    const luogo::Orologio sydney(QTimeZone("Australia/Sydney"), QDate(2024, 4, 7),
                                 QDate(2024, 4, 7));
    EXPECT_EQ(cli::MomentoIso(2460407.5, sydney), "2024-04-07T10:00:00+10:00");
}

// ---- The values, wired through ----

// tools/riferimenti_effemeridi.py: PyEphem under the same definitions on two days the
// clocks change. Moments: Sun set, end and start of civil twilight, sunrise, Mercury set and
// rise, Venus set and rise (JD, UT); Mercury's and Venus's altitude at the end of
// twilight; their magnitudes at noon (Mallama & Hilton on PyEphem's distances).
struct Riferimento {
    const char* fuso;
    double latitudine;
    double longitudine;
    std::array<int, 3> data;
    std::array<double, 8> momenti;
    std::array<double, 2> altezzeSera;
    std::array<double, 2> magnitudini;
};

const std::array<Riferimento, 2> RIFERIMENTI{{
    // Generated by tools/riferimenti_effemeridi.py from PyEphem 4.1.4.
    {"Europe/Rome",
     41.9,
     12.5,
     {2024, 3, 31},
     {2460401.232482179, 2460401.252038396, 2460400.684646689, 2460400.704148573, 2460401.291837769,
      2460400.719977999, 2460401.169522911, 2460400.683404574},
     {9.790026034, -22.409961657},
     {1.12733441, -3.875697172}},
    {"Australia/Sydney",
     -33.87,
     151.21,
     {2024, 4, 7},
     {2460407.820955605, 2460407.838330081, 2460407.324164176, 2460407.341555751, 2460407.825925797,
      2460407.372582042, 2460407.796243624, 2460407.290573939},
     {-4.180046744, -13.093036361},
     {3.834729043, -3.876023211}},
}};

TEST(OsservaRiferimenti, ARowOfEachHemisphereAgreesWithPyEphem) {
    for (const auto& r : RIFERIMENTI) {
        const std::string luogo =
            std::to_string(r.latitudine) + "," + std::to_string(r.longitudine);
        const auto e = Esegui({"--osserva", "--formato", "csv", "--luogo", luogo, "--fuso", r.fuso,
                               std::to_string(r.data[2]), std::to_string(r.data[1]),
                               std::to_string(r.data[0]), "12", "0"});
        ASSERT_EQ(e.esito, cli::ESITO_OK) << e.errore;
        std::vector<std::string> nomi;
        const auto righe = LeggiCsv(e.uscita, &nomi);
        ASSERT_EQ(righe.size(), 1u);
        for (std::size_t m = 0; m < MOMENTI.size(); ++m) {
            const double tolleranza = (m < 4 ? 1.0 : 3.0) / 1440; // a minute, three for planets
            EXPECT_NEAR(GiornoGiuliano(righe[0].at(MOMENTI[m])), r.momenti[m], tolleranza)
                << r.fuso << ' ' << MOMENTI[m] << ' ' << righe[0].at(MOMENTI[m]);
        }
        EXPECT_NEAR(std::stod(righe[0].at("mercurio_altezza_sera")), r.altezzeSera[0], 0.15);
        EXPECT_NEAR(std::stod(righe[0].at("venere_altezza_sera")), r.altezzeSera[1], 0.05);
        EXPECT_NEAR(std::stod(righe[0].at("mercurio_magnitudine")), r.magnitudini[0], 0.1);
        EXPECT_NEAR(std::stod(righe[0].at("venere_magnitudine")), r.magnitudini[1], 0.05);
    }
}

struct PrimaData {
    V argomenti;
    std::vector<const char*> date;
};

TEST(OsservaDate, TheFirstIsTheZonesDateOfTheMomentAndSkippedDatesAreLeftOut) {
    for (const auto& p : std::array<PrimaData, 4>{{
             // 23:30 UT on 31 March is already 1 April in Rome, still 31 March in New York.
             {{"--fuso", "Europe/Rome", "31", "3", "2024", "23", "30"}, {"2024-04-01"}},
             {{"--fuso", "America/New_York", "31", "3", "2024", "23", "30"}, {"2024-03-31"}},
             {{"--fuso", "Australia/Sydney", "31", "3", "2024", "13", "0"}, {"2024-04-01"}},
             // Samoa went from 29 to 31 December 2011.
             {{"--fuso", "Pacific/Apia", "--righe", "3", "29", "12", "2011", "22", "0"},
              {"2011-12-29", "2011-12-31"}},
         }}) {
        const auto e =
            Esegui(Con({"--osserva", "--formato", "csv", "--luogo", "0,0"}, p.argomenti));
        ASSERT_EQ(e.esito, cli::ESITO_OK) << e.errore;
        std::vector<std::string> nomi;
        const auto righe = LeggiCsv(e.uscita, &nomi);
        ASSERT_EQ(righe.size(), p.date.size()) << e.uscita;
        for (std::size_t n = 0; n < righe.size(); ++n) {
            EXPECT_EQ(righe[n].at("data"), p.date[n]);
            // West of Greenwich the offset is negative: New York on summer time.
            if (p.argomenti[1] == "America/New_York") {
                EXPECT_EQ(righe[n].at("tramonto_sole").substr(19), "-04:00");
            }
        }
    }
}

// Venus in 2020 from Rome: evening star since 2019 until late May (inferior conjunction on
// 3 June), greatest eastern elongation on 24 March; morning star from June, greatest
// western elongation on 13 August, still in the morning sky at the year's end.
TEST(Apparizioni, VenusFromRomeIn2020) {
    const auto e =
        Esegui(Con({"--apparizioni", "--pianeta", "venere", "--giorni", "366", "--formato", "csv"},
                   Con(ROMA, {"1", "1", "2020", "0", "0"})));
    ASSERT_EQ(e.esito, cli::ESITO_OK) << e.errore;
    std::vector<std::string> nomi;
    const auto righe = LeggiCsv(e.uscita, &nomi);
    ASSERT_EQ(righe.size(), 2u) << e.uscita;
    const auto& sera = righe[0];
    EXPECT_EQ(sera.at("apparizione"), "sera");
    EXPECT_EQ(sera.at("dal"), "2020-01-01");
    EXPECT_EQ(sera.at("intera"), "false");
    EXPECT_GE(sera.at("al"), "2020-05-20");
    EXPECT_LE(sera.at("al"), "2020-05-31");
    EXPECT_EQ(sera.at("massima_elongazione"), "2020-03-24");
    EXPECT_GT(std::stod(sera.at("elongazione_migliore")), 40);
    const auto& mattina = righe[1];
    EXPECT_EQ(mattina.at("apparizione"), "mattina");
    EXPECT_GE(mattina.at("dal"), "2020-06-04");
    EXPECT_LE(mattina.at("dal"), "2020-06-30");
    EXPECT_EQ(mattina.at("al"), "2020-12-31");
    EXPECT_EQ(mattina.at("intera"), "false");
    EXPECT_EQ(mattina.at("massima_elongazione"), "2020-08-13");
    EXPECT_LT(std::stod(mattina.at("elongazione_migliore")), -40);
    EXPECT_LT(std::stod(mattina.at("magnitudine_migliore")), -4);
}

TEST(Apparizioni, TextTableNamesEveningAndMorning) {
    const auto e = Esegui(Con({"--apparizioni", "--pianeta", "venere", "--giorni", "366"},
                              Con(ROMA, {"1", "1", "2020", "0", "0"})),
                          ",");
    const auto linee = Dividi(e.uscita, '\n');
    ASSERT_EQ(linee.size(), 4u) << e.uscita;
    EXPECT_EQ(linee[0].rfind("Pianeta  Apparizione  Dal", 0), 0u) << linee[0];
    EXPECT_EQ(linee[1].rfind("Venere   sera         1/1/2020", 0), 0u) << linee[1];
    EXPECT_NE(linee[1].find("24/3/2020"), std::string::npos) << linee[1];
    EXPECT_EQ(linee[2].rfind("Venere   mattina ", 0), 0u) << linee[2];
    EXPECT_NE(linee[2].find("no"), std::string::npos) << linee[2];
}

TEST(Aiuto, DescribesTheSkyFromAPlace) {
    const auto aiuto = Esegui({"--help"}).uscita;
    for (const char* parola : {"--osserva", "--apparizioni", "--luogo", "--fuso", "--giorni",
                               "--altezza-minima", "tzdata", "36500"}) {
        EXPECT_NE(aiuto.find(parola), std::string::npos) << parola;
    }
}

} // namespace
