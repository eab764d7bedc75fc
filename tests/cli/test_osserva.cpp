// effemeridi --osserva and --apparizioni in-process, with the place and the zone given:
// the options read (good and bad, with their exit codes), the span refused, the three
// formats read back (CSV columns, JSON through Qt's reader, the text table's times rounded
// and marked) against PyEphem's rows (tools/riferimenti_effemeridi.py: days the clocks
// change, Utqiagvik's short November day, Tromso's midnight Sun, Venus setting after
// midnight in Kashgar), the local dates of the zone, and the apparitions of Venus from Rome
// in 2020.
#include "cli/opzioni.h"
#include "esporta/campi_cielo.h"
#include "tests/cli/esecuzione.h"
#include "tests/cli/lettura_csv.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace {

using prove::Con;
using prove::Dividi;
using prove::Esegui;
using prove::GiornoGiuliano;
using prove::LeggiCsv;
using V = std::vector<std::string>;

// Option pairs appended through Con. Sydney's place uses the letter form, with S making the
// latitude negative.
const V ROMA{"--luogo", "41.9,12.5", "--fuso", "Europe/Rome"};
const V SYDNEY{"--luogo", "33.87S,151.21E", "--fuso", "Australia/Sydney"};

// tools/riferimenti_effemeridi.py: PyEphem under the sky layer's definitions, a local date
// of each row.
struct RiferimentoOsserva {
    // An IANA zone name, passed as --fuso.
    const char* fuso;
    // Degrees, south negative. RigaDi writes the value back with enough digits to read the same
    // double.
    double latitudine;
    double longitudine;
    // Year, month, day: RigaDi writes them reversed as GIORNO, MESE, ANNO, and OreAttese builds a
    // QDate from them in this order.
    std::array<int, 3> data;
    std::array<double, 8> momenti;     // JD (UT), NAN when none; in MOMENTI's order
    std::array<const char*, 8> locali; // the zone's readings to the second, "" when none
    std::array<double, 2> altezzeSera; // Mercury, Venus, degrees
    std::array<double, 2> magnitudini; // at noon
};

const RiferimentoOsserva RIFERIMENTI_OSSERVA[] = {
#include "tests/cli/riferimenti_osserva.inc"
};

// The options of one local date of a reference, in a format.
V RigaDi(const RiferimentoOsserva& r, const char* formato) {
    // "%.17g" prints enough significant digits that the text reads back as the identical double.
    char luogo[64];
    std::snprintf(luogo, sizeof luogo, "%.17g,%.17g", r.latitudine, r.longitudine);
    // 12:00 UT of the date: the zone's date then for every zone of the table.
    return {"--osserva",
            "--formato",
            formato,
            "--luogo",
            luogo,
            "--fuso",
            r.fuso,
            std::to_string(r.data[2]),
            std::to_string(r.data[1]),
            std::to_string(r.data[0]),
            "12",
            "0"};
}

// The header of the --osserva CSV, in order. The JSON row must have exactly these keys, and the
// text table shows 23 cells, one per field.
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
// The eight fields written as ISO moments. Their order is the one of momenti and locali in each
// reference, and of COLONNE in the text test.
const std::vector<std::string> MOMENTI{"tramonto_sole",   "fine_crepuscolo",   "inizio_crepuscolo",
                                       "alba_sole",       "mercurio_tramonto", "mercurio_sorgere",
                                       "venere_tramonto", "venere_sorgere"};
// The header of the --apparizioni CSV; the JSON objects must carry exactly these 14 keys.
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
                                                 "intera",
                                                 "criterio",
                                                 "strumento",
                                                 "margine_migliore"};

// ---- The options ----

struct LuogoScritto {
    const char* testo;
    double latitudine;
    double longitudine;
};

// Letters may be lower case, with 'o' meaning west (58.4o gives -58.4). Spaces around the numbers
// and the comma are allowed. The limits 90 and -180 are themselves accepted. Values are compared
// exactly, so the parsed double must equal the literal.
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
        // This case only checks that a sign together with a letter is refused; its two numbers are
        // not compared.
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

// The mode option may follow the texts. --osserva defaults to one row, no place, no zone and text
// output. --apparizioni defaults to 365 days, a minimum altitude of 5 degrees and both planets.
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
    // Every value interleaved with the texts. 36500 is accepted both as --giorni and as --righe
    // with --osserva, while 36501 is refused for each in the exit cases.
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

// One run: the options, the expected exit code, and a part of the standard-error message (empty
// when the run succeeds).
struct Uscita {
    V opzioni; // before the five texts 1 1 2024 12 0
    int esito;
    const char* messaggio; // a part of the message on standard error
};

// googletest prints a parameter through this function, so a failing case shows its options
// separated by spaces.
void PrintTo(const Uscita& u, std::ostream* os) {
    for (const auto& a : u.opzioni) {
        *os << a << ' ';
    }
}

class EsitiDelLuogo : public testing::TestWithParam<Uscita> {};

// Each case runs the program in-process on the fixed texts 1 1 2024 12 0.
TEST_P(EsitiDelLuogo, ExitCodeAndMessage) {
    const auto& u = GetParam();
    const auto e = Esegui(Con(u.opzioni, {"1", "1", "2024", "12", "0"}));
    EXPECT_EQ(e.esito, u.esito) << e.errore;
    // A success writes nothing on standard error and something on standard output.
    if (u.esito == cli::ESITO_OK) {
        EXPECT_EQ(e.errore, "");
        EXPECT_NE(e.uscita, "");
        return;
    }
    // A refusal writes nothing on standard output. Standard error begins with the program's name,
    // per the rfind at position 0 which is a prefix test, contains the expected part, and after
    // its first line break holds only the help hint.
    EXPECT_EQ(e.uscita, "");
    EXPECT_EQ(e.errore.rfind("effemeridi: ", 0), 0u) << e.errore;
    EXPECT_NE(e.errore.find(u.messaggio), std::string::npos) << e.errore;
    // One line, then the hint.
    EXPECT_EQ(e.errore.substr(e.errore.find('\n') + 1),
              "Usare 'effemeridi --help' per maggiori informazioni.\n");
}

// Exponent forms such as "1e9" are invalid for a place, unlike the date texts. "45°60'N" is
// refused because the minutes must be below 60. A third component such as 120 is accepted as the
// altitude in metres. "33 52 S" reads degrees and minutes separated by spaces. "nan" and empty
// halves are invalid. Each mode option names the options it refuses, and each option that needs a
// mode names that mode.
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
        Uscita{{"--osserva", "--luogo", "0,1e9", "--fuso", "UTC"}, 2,
               "longitudine non valida: '1e9' (servono gradi con il punto decimale, o gradi e "
               "primi come 9°11'E)"},
        Uscita{{"--osserva", "--luogo", "45°28'N,9°11'E,120", "--fuso", "UTC"}, 0, ""},
        Uscita{{"--osserva", "--luogo", "33 52 S,151 12 30 e", "--fuso", "UTC"}, 0, ""},
        Uscita{{"--osserva", "--luogo", "45°60'N,9", "--fuso", "UTC"}, 2,
               "latitudine non valida: '45°60'N'"},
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
               "--luogo vuole LATITUDINE,LONGITUDINE in gradi decimali o in gradi e primi, con "
               "la QUOTA in metri se serve (es. 41.9,12.5 o 33.87S,151.21E o "
               "45°28'N,9°11'E,120): '1'"}));

// The texts are checked as numbers under --osserva and refused with ESITO_ERRORE_USO. A date
// outside the span instead fails in the computation with ESITO_ERRORE_CALCOLO, and the message is
// a single line with no help hint. Year 3000 itself is refused, since 21 June 3000 lies past 1
// January 3000.
TEST(EsitiDelLuogo, FiveTextsMustBeNumbersAndDatesBeyondThePreciseSpanAreRefused) {
    const auto e = Esegui(Con({"--osserva"}, Con(ROMA, {"1", "1", "2024", "12h", "0"})));
    EXPECT_EQ(e.esito, cli::ESITO_ERRORE_USO);
    EXPECT_NE(e.errore.find("ORE non è un numero: '12h'"), std::string::npos) << e.errore;
    // Beyond 1000-3000 nothing is extrapolated: exit 1, the span named, nothing printed.
    for (const char* anno : {"999", "3000", "50000", "300000", "-4000"}) {
        for (const char* modo : {"--osserva", "--apparizioni"}) {
            const auto fuori = Esegui(Con({modo}, Con(ROMA, {"21", "6", anno, "12", "0"})));
            EXPECT_EQ(fuori.esito, cli::ESITO_ERRORE_CALCOLO) << modo << ' ' << anno;
            EXPECT_EQ(fuori.uscita, "") << modo << ' ' << anno;
            EXPECT_EQ(fuori.errore, "effemeridi: Data fuori dall'intervallo dei calcoli precisi "
                                    "(dal 1° gennaio 1000 al 1° gennaio 3000)\n")
                << modo << ' ' << anno;
        }
    }
}

// ---- The formats ----

TEST(OsservaCsv, NamedColumnsIsoMomentsWithTheZonesOffsetAcrossTheChange) {
    // Rome's clocks go forward on 31 March 2024 at 01:00 UT.
    const auto e = Esegui(Con({"--osserva", "--formato", "csv", "--righe", "3"},
                              Con(ROMA, {"30", "3", "2024", "12", "0"})));
    // Three rows from 30 March: 30 and 31 March and 1 April.
    ASSERT_EQ(e.esito, cli::ESITO_OK) << e.errore;
    std::vector<std::string> nomi;
    const auto righe = LeggiCsv(e.uscita, &nomi);
    EXPECT_EQ(nomi, CAMPI_GIORNO);
    ASSERT_EQ(righe.size(), 3u);
    const std::array<const char*, 3> date{"2024-03-30", "2024-03-31", "2024-04-01"};
    // Seconds are always written, and the offset always as sign, hours and minutes. Every one of
    // the eight moments must match this pattern, so none of them may be empty on these Rome dates.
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
        // The first 19 characters are the date and time, the rest is the offset. The date prefix
        // must be the row's date, so the sunrise and the dusk of a row fall on that row's local
        // date.
        for (const char* m : {"tramonto_sole", "alba_sole", "fine_crepuscolo"}) {
            EXPECT_EQ(r.at(m).substr(19), scarto) << m << ' ' << r.at(m);
            EXPECT_EQ(r.at(m).substr(0, 10), date[n]) << m;
        }
        // Every field that is neither the date nor a moment must be consumed whole by stod: a
        // plain number with no unit or trailing text.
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
    // Characters 11 and 12 of the ISO moment are the hour on the zone's clock.
    EXPECT_EQ(righe[1].at("tramonto_sole").substr(11, 2), "19");
}

// JSON and CSV carry the same values: strings for the date and the moments, numbers, and
// null for the empty CSV fields of events that do not happen (midsummer at Tromso, the
// planets at Utqiagvik in November), as in the references.
TEST(OsservaJson, ReadsBackAsTheCsvWithNullForAbsentEvents) {
    // The same date is run twice with identical options, once as CSV and once as JSON, and the two
    // are compared field by field.
    for (const auto& r : RIFERIMENTI_OSSERVA) {
        SCOPED_TRACE(r.fuso);
        const auto csv = Esegui(RigaDi(r, "csv"));
        const auto json = Esegui(RigaDi(r, "json"));
        ASSERT_EQ(json.esito, cli::ESITO_OK) << json.errore;
        std::vector<std::string> nomi;
        const auto righe = LeggiCsv(csv.uscita, &nomi);
        QJsonParseError errore{};
        const auto documento =
            QJsonDocument::fromJson(QByteArray::fromStdString(json.uscita), &errore);
        ASSERT_EQ(errore.error, QJsonParseError::NoError) << json.uscita;
        // The JSON is an object whose "righe" array holds one element per row; one here, since
        // --righe defaults to 1.
        const QJsonArray elenco = documento.object().value("righe").toArray();
        ASSERT_EQ(elenco.size(), 1);
        ASSERT_EQ(righe.size(), 1u);
        const QJsonObject o = elenco[0].toObject();
        // The key count guards against fields present in JSON only.
        EXPECT_EQ(o.keys().size(), static_cast<qsizetype>(CAMPI_GIORNO.size()));
        for (const auto& nome : CAMPI_GIORNO) {
            const QJsonValue v = o.value(QString::fromStdString(nome));
            const std::string& campo = righe[0].at(nome);
            // An empty CSV field must be JSON null. A JSON string must equal the CSV text.
            // Anything else must be a JSON number equal exactly to the CSV text read as a double,
            // so both formats carry the same value.
            if (campo.empty()) {
                EXPECT_TRUE(v.isNull()) << nome;
            } else if (v.isString()) {
                EXPECT_EQ(v.toString().toStdString(), campo) << nome;
            } else {
                ASSERT_TRUE(v.isDouble()) << nome;
                EXPECT_EQ(v.toDouble(), std::stod(campo)) << nome;
            }
        }
        // Null moments are exactly the reference's NaN ones.
        for (std::size_t m = 0; m < MOMENTI.size(); ++m) {
            EXPECT_EQ(o.value(QString::fromStdString(MOMENTI[m])).isNull(),
                      std::isnan(r.momenti[m]))
                << MOMENTI[m];
        }
        // A night without dusk still has the planets' evening places (at the Sun's lowest).
        EXPECT_TRUE(o.value("mercurio_altezza_sera").isDouble());
        EXPECT_TRUE(o.value("venere_magnitudine").isDouble());
    }
}

// A reference's local reading, "YYYY-MM-DDTHH:MM:SS", rounded to the nearest minute (half
// a minute up) and written as the text table writes it for the row's date: "HH:MM", with
// " (+1)" when it falls on the next date. Near half a minute either rounding is accepted:
// the reference and the program differ by a second or so.
std::vector<std::string> OreAttese(const std::string& lettura, const std::array<int, 3>& data) {
    const QDateTime letta = QDateTime::fromString(QString::fromStdString(lettura), Qt::ISODate)
                                .toTimeZone(QTimeZone::utc());
    // Holding the wall-clock reading as a UTC value makes addSecs move the clock face without
    // meeting any zone transition.
    const QDateTime fuso(letta.date(), letta.time(), QTimeZone::utc());
    const int secondi = fuso.time().second();
    // Under 30 seconds round down, otherwise up. 17:42:29 gives -29 and 17:42; 17:42:31 gives +29
    // and 17:43.
    std::vector<int> scarti{secondi < 30 ? -secondi : 60 - secondi};
    // From 25 to 35 seconds both roundings are offered. 17:42:33 accepts 17:42 or 17:43.
    if (std::abs(secondi - 30) <= 5) {
        scarti = {-secondi, 60 - secondi};
    }
    std::vector<std::string> attese;
    for (int scarto : scarti) {
        const QDateTime arrotondata = fuso.addSecs(scarto);
        std::string testo = arrotondata.time().toString("HH:mm").toStdString();
        // Days from the row's date to the rounded reading. 23:59:40 on the row's date rounds to
        // 00:00 the next day and gives "00:00 (+1)". A negative count is written " (-1)", the
        // minus coming from to_string.
        const qint64 giorni = QDate(data[0], data[1], data[2]).daysTo(arrotondata.date());
        if (giorni != 0) {
            testo += (giorni > 0 ? " (+" : " (") + std::to_string(giorni) + ")";
        }
        attese.push_back(testo);
    }
    return attese;
}

// The text table's cells of a row: columns stand two spaces or more apart.
std::vector<std::string> Celle(const std::string& riga) {
    std::vector<std::string> celle;
    const QStringList parti =
        QString::fromStdString(riga).trimmed().split(QRegularExpression("\\s{2,}"));
    for (const QString& p : parti) {
        celle.push_back(p.toStdString());
    }
    return celle;
}

TEST(OsservaTesto, LocalTimesRoundedToTheMinuteMarkedWhenOnAnotherDateDashesWhenAbsent) {
    // The text table's columns of the eight moments.
    constexpr std::array<std::size_t, 8> COLONNE{1, 2, 3, 4, 5, 6, 14, 15};
    int segnati = 0;
    for (const auto& r : RIFERIMENTI_OSSERVA) {
        SCOPED_TRACE(testing::Message()
                     << r.fuso << ' ' << r.data[0] << '-' << r.data[1] << '-' << r.data[2]);
        V argomenti = RigaDi(r, "testo");
        // The second argument gives "," as the decimal separator, which the checks at the end of
        // the loop rely on.
        const auto e = Esegui(argomenti, ",");
        ASSERT_EQ(e.esito, cli::ESITO_OK) << e.errore;
        const auto linee = Dividi(e.uscita, '\n');
        ASSERT_EQ(linee.size(), 4u) << e.uscita; // two heading lines, the row, the final break
        // The row is the third line, after the two heading lines.
        const auto celle = Celle(linee[2]);
        ASSERT_EQ(celle.size(), 23u) << linee[2];
        // The table's date is day/month/year without zero padding.
        EXPECT_EQ(celle[0], std::to_string(r.data[2]) + "/" + std::to_string(r.data[1]) + "/" +
                                std::to_string(r.data[0]));
        for (std::size_t m = 0; m < COLONNE.size(); ++m) {
            const std::string& cella = celle[COLONNE[m]];
            // An absent moment is shown as an em dash.
            if (std::string(r.locali[m]).empty()) {
                EXPECT_EQ(cella, "—") << MOMENTI[m];
                continue;
            }
            const auto attese = OreAttese(r.locali[m], r.data);
            EXPECT_NE(std::find(attese.begin(), attese.end(), cella), attese.end())
                << MOMENTI[m] << ": " << cella << " for " << r.locali[m];
            // Cells carrying a day mark are counted over every reference.
            segnati += cella.find('(') != std::string::npos ? 1 : 0;
        }
        // Numbers with the regional separator given.
        EXPECT_NE(celle[7].find(','), std::string::npos) << celle[7];
        EXPECT_EQ(linee[2].find('.'), std::string::npos) << linee[2];
    }
    EXPECT_GE(segnati, 1); // Venus setting after midnight in Kashgar
}

TEST(ApparizioniFormati, CsvAndJsonHoldTheNamedFields) {
    // 366 days from 1 January cover the whole of leap year 2020, judged by altitude for Venus
    // alone.
    const V venere =
        Con({"--apparizioni", "--criterio", "altezza", "--pianeta", "venere", "--giorni", "366"},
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
    // Same number of apparitions in both formats.
    ASSERT_EQ(elenco.size(), static_cast<qsizetype>(righe.size())) << json.uscita;
    for (qsizetype n = 0; n < elenco.size(); ++n) {
        const QJsonObject o = elenco[n].toObject();
        const auto& r = righe[static_cast<std::size_t>(n)];
        EXPECT_EQ(o.keys().size(), static_cast<qsizetype>(CAMPI_APPARIZIONE.size()));
        EXPECT_TRUE(o.value("intera").isBool());
        // The JSON boolean is written as "true" or "false" in the CSV.
        EXPECT_EQ(o.value("intera").toBool() ? "true" : "false", r.at("intera"));
        EXPECT_EQ(o.value("dal").toString().toStdString(), r.at("dal"));
        EXPECT_EQ(o.value("altezza_migliore").toDouble(), std::stod(r.at("altezza_migliore")));
        EXPECT_EQ(o.value("pianeta").toString(), "venere");
        EXPECT_EQ(o.value("criterio").toString(), "altezza");
        EXPECT_EQ(r.at("criterio"), "altezza");
        // Under the altitude criterion these two fields are null in every apparition of this run.
        EXPECT_TRUE(o.value("strumento").isNull());
        EXPECT_TRUE(o.value("margine_migliore").isNull());
    }
    // An empty list is still a header, and an empty JSON list.
    const V nessuna = Con({"--apparizioni", "--giorni", "2", "--altezza-minima", "89"},
                          Con(ROMA, {"1", "6", "2020", "0", "0"}));
    EXPECT_EQ(Esegui(Con(nessuna, {"--formato", "csv"})).uscita,
              "pianeta,apparizione,dal,al,migliore,altezza_migliore,magnitudine_migliore,"
              "fase_migliore,elongazione_migliore,massima_elongazione,intera,criterio,strumento,"
              "margine_migliore\n");
    EXPECT_EQ(Esegui(Con(nessuna, {"--formato", "json"})).uscita, "{\"apparizioni\": [\n]}\n");
}

TEST(CampiCielo, IsoDatesBeyondFourDigitsAndOffsetsWithSeconds) {
    // Years are zero-padded to four digits. Negative years carry "-", and years beyond four digits
    // carry "+", as in ISO 8601's expanded form.
    EXPECT_EQ(esporta::DataIso({2024, 3, 31}), "2024-03-31");
    EXPECT_EQ(esporta::DataIso({0, 1, 1}), "0000-01-01");
    EXPECT_EQ(esporta::DataIso({-44, 3, 15}), "-0044-03-15");
    EXPECT_EQ(esporta::DataIso({12345, 6, 7}), "+12345-06-07");
    // Amsterdam kept its local mean time, +0:19:32, until 1937; summer time an hour more.
    const luogo::Orologio amsterdam(QTimeZone("Europe/Amsterdam"), QDate(1920, 6, 1),
                                    QDate(1920, 6, 1));
    // 12:00 UT on 1 June 1920 plus 1:19:32 gives 13:19:32. The offset is written with its seconds,
    // as ±HH:MM:SS, when they are not zero.
    const double mezzogiornoUt = 2422477.0; // 1920-06-01 12:00 UT
    EXPECT_EQ(esporta::MomentoIso(mezzogiornoUt, amsterdam), "1920-06-01T13:19:32+01:19:32");
    const luogo::Orologio sydney(QTimeZone("Australia/Sydney"), QDate(2024, 4, 7),
                                 QDate(2024, 4, 7));
    // A Julian Day ending in .5 is 0:00 UT, so 2460407.5 is 0:00 UT on 7 April 2024. The offset
    // +10:00 makes it 10:00 on the same date.
    EXPECT_EQ(esporta::MomentoIso(2460407.5, sydney), "2024-04-07T10:00:00+10:00");
}

// ---- The values, wired through ----

TEST(OsservaRiferimenti, EveryRowAgreesWithPyEphemMomentsDatesAltitudesMagnitudes) {
    // Each reference date is run as CSV, and its moments, local dates, evening altitudes and
    // magnitudes are checked against the reference row.
    for (const auto& r : RIFERIMENTI_OSSERVA) {
        SCOPED_TRACE(testing::Message()
                     << r.fuso << ' ' << r.data[0] << '-' << r.data[1] << '-' << r.data[2]);
        const auto e = Esegui(RigaDi(r, "csv"));
        ASSERT_EQ(e.esito, cli::ESITO_OK) << e.errore;
        std::vector<std::string> nomi;
        const auto righe = LeggiCsv(e.uscita, &nomi);
        ASSERT_EQ(righe.size(), 1u);
        const auto& riga = righe[0];
        for (std::size_t m = 0; m < MOMENTI.size(); ++m) {
            const std::string& campo = riga.at(MOMENTI[m]);
            if (std::isnan(r.momenti[m])) {
                EXPECT_EQ(campo, "") << MOMENTI[m];
                continue;
            }
            // A moment within 0.1 minute; on the zone's clock, with the reference's date.
            EXPECT_NEAR(GiornoGiuliano(campo), r.momenti[m], 0.1 / 1440)
                << MOMENTI[m] << ' ' << campo;
            // 0.1/1440 of a day is 0.1 minute, 6 seconds. The first ten characters, the local
            // date, must agree with the reference's reading.
            EXPECT_EQ(campo.substr(0, 10), std::string(r.locali[m]).substr(0, 10)) << MOMENTI[m];
        }
        // Altitudes must agree within 0.01 degree. Mercury's magnitude is allowed 0.05, Venus's
        // 0.01.
        EXPECT_NEAR(std::stod(riga.at("mercurio_altezza_sera")), r.altezzeSera[0], 0.01);
        EXPECT_NEAR(std::stod(riga.at("venere_altezza_sera")), r.altezzeSera[1], 0.01);
        EXPECT_NEAR(std::stod(riga.at("mercurio_magnitudine")), r.magnitudini[0], 0.05);
        EXPECT_NEAR(std::stod(riga.at("venere_magnitudine")), r.magnitudini[1], 0.01);
    }
}

// Options and texts of one run, and the dates its rows must show in order.
struct PrimaData {
    V argomenti;
    std::vector<const char*> date;
};

TEST(OsservaDate, TheFirstIsTheZonesDateOfTheMomentAndSkippedDatesAreLeftOut) {
    // The first row takes the zone's date at the given UT moment. 23:30 UT on 31 March is 01:30 on
    // 1 April in Rome (+02:00) and 19:30 on 31 March in New York (-04:00). 13:00 UT is midnight on
    // 1 April in Sydney, then at +11:00. Apia asks for three rows and gets two dates, since its 30
    // December 2011 does not exist.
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
    const auto e = Esegui(Con({"--apparizioni", "--criterio", "altezza", "--pianeta", "venere",
                               "--giorni", "366", "--formato", "csv"},
                              Con(ROMA, {"1", "1", "2020", "0", "0"})));
    ASSERT_EQ(e.esito, cli::ESITO_OK) << e.errore;
    std::vector<std::string> nomi;
    const auto righe = LeggiCsv(e.uscita, &nomi);
    // One evening and one morning apparition within the year.
    ASSERT_EQ(righe.size(), 2u) << e.uscita;
    const auto& sera = righe[0];
    EXPECT_EQ(sera.at("apparizione"), "sera");
    EXPECT_EQ(sera.at("dal"), "2020-01-01");
    // Both are cut by the span's ends: the first starts on the span's first day and the second
    // ends on its last, and neither is marked whole.
    EXPECT_EQ(sera.at("intera"), "false");
    // Zero-padded ISO dates compare as strings in date order, so the bounds work as date ranges.
    EXPECT_GE(sera.at("al"), "2020-05-20");
    EXPECT_LE(sera.at("al"), "2020-05-31");
    EXPECT_EQ(sera.at("massima_elongazione"), "2020-03-24");
    // Elongation is signed: positive in the evening apparition, negative in the morning one.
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

// The text table has one heading line, one line per apparition and a final break. Dates are
// written day/month/year, and the evening row ends with the criterion, "altezza 5°".
TEST(Apparizioni, TextTableNamesEveningAndMorning) {
    const auto e = Esegui(
        Con({"--apparizioni", "--criterio", "altezza", "--pianeta", "venere", "--giorni", "366"},
            Con(ROMA, {"1", "1", "2020", "0", "0"})),
        ",");
    const auto linee = Dividi(e.uscita, '\n');
    ASSERT_EQ(linee.size(), 4u) << e.uscita;
    EXPECT_EQ(linee[0].rfind("Pianeta  Apparizione  Dal", 0), 0u) << linee[0];
    EXPECT_EQ(linee[1].rfind("Venere   sera         1/1/2020", 0), 0u) << linee[1];
    EXPECT_NE(linee[1].find("24/3/2020"), std::string::npos) << linee[1];
    EXPECT_EQ(linee[2].rfind("Venere   mattina ", 0), 0u) << linee[2];
    EXPECT_NE(linee[2].find("no"), std::string::npos) << linee[2];
    EXPECT_EQ(linee[1].substr(linee[1].size() - std::string("altezza 5°").size()), "altezza 5°");
}

// Help must name the observing options, tzdata and the 36500 limit.
TEST(Aiuto, DescribesTheSkyFromAPlace) {
    const auto aiuto = Esegui({"--help"}).uscita;
    for (const char* parola : {"--osserva", "--apparizioni", "--luogo", "--fuso", "--giorni",
                               "--altezza-minima", "tzdata", "36500"}) {
        EXPECT_NE(aiuto.find(parola), std::string::npos) << parola;
    }
}

} // namespace
