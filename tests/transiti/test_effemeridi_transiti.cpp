// effemeridi --transiti in-process: the options with their exact exit codes and nothing
// printed on an error, the JSON's structure and the CSV's flattening read back by name (the
// same figures in both, null and empty where a contact does not happen), the text's aligned
// block a transit, the calendar's entries, Espenak's published contacts of 2016 and 2019,
// contacts from places against the DE431 reference, and the picture of --grafico.
#include "cli/grafico_transito.h"
#include "grafici/transito.h"
#include "posizioni/intervallo.h"
#include "tests/cli/esecuzione.h"
#include "tests/cli/lettura_csv.h"
#include "tests/transiti/riferimenti.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

using prove::Con;
using prove::Esegui;
using prove::LeggiCsv;
using V = std::vector<std::string>;
using Riga = std::map<std::string, std::string>;

const V ROMA{"--luogo", "41.9028,12.4964,20", "--fuso", "Europe/Rome"};
const V DAL_2030{"1", "1", "2030", "0", "0"};
const V CONTATTI{"c1", "c2", "massimo", "c3", "c4"};

// An ISO 8601 moment with its Z or offset, as seconds since 1970.
qint64 Secondi(const std::string& iso) {
    const QDateTime t = QDateTime::fromString(QString::fromStdString(iso), Qt::ISODate);
    EXPECT_TRUE(t.isValid()) << iso;
    return t.toSecsSinceEpoch();
}

// A Julian Day (UT) as seconds since 1970.
double SecondiDi(double giornoGiuliano) {
    return (giornoGiuliano - 2440587.5) * 86400;
}

double Numero(const std::string& testo) {
    std::size_t letti = 0;
    const double x = std::stod(testo, &letti);
    EXPECT_EQ(letti, testo.size()) << testo;
    return x;
}

std::vector<Riga> Csv(const V& argomenti) {
    const auto e = Esegui(Con({"--transiti", "--formato", "csv"}, argomenti));
    EXPECT_EQ(e.esito, cli::ESITO_OK) << e.errore;
    EXPECT_EQ(e.errore, "");
    V nomi;
    auto righe = LeggiCsv(e.uscita, &nomi);
    V attesi{"pianeta"};
    for (const char* n : {"c1", "c2", "massimo", "c3", "c4", "separazione_minima", "durata"}) {
        attesi.push_back(std::string("geo_") + n);
    }
    for (const char* n : {"c1", "c2", "massimo", "c3", "c4", "separazione_minima"}) {
        attesi.push_back(std::string("luogo_") + n);
    }
    for (const char* q : {"luogo_altezza_sole_", "luogo_azimut_sole_"}) {
        for (const auto& c : CONTATTI) {
            attesi.push_back(q + c);
        }
    }
    attesi.push_back("luogo_visibile");
    EXPECT_EQ(nomi, attesi);
    return righe;
}

// effemeridi run with the transit's picture as the program draws it.
prove::Esecuzione ConGrafico(const V& argomenti) {
    std::ostringstream out;
    std::ostringstream err;
    const int esito =
        cli::Effemeridi(argomenti, out, err, ".", nullptr, nullptr, cli::GraficoTransito);
    return {esito, out.str(), err.str()};
}

// ---- The options and their exit codes ----

struct Uscita {
    V opzioni;
    V momento;
    int esito;
    std::string messaggio; // the start of the message after "effemeridi: "
};

void PrintTo(const Uscita& u, std::ostream* os) {
    for (const auto& a : u.opzioni) {
        *os << a << ' ';
    }
}

class EsitiTransiti : public testing::TestWithParam<Uscita> {};

TEST_P(EsitiTransiti, ExitCodeAndItalianMessageWithNothingPrinted) {
    const auto& u = GetParam();
    prove::VerificaEsito(Esegui(Con(u.opzioni, u.momento)), u.esito, u.messaggio);
}

const std::string FUORI = posizioni::MESSAGGIO_FUORI_INTERVALLO_PRECISO;

INSTANTIATE_TEST_SUITE_P(
    Casi, EsitiTransiti,
    testing::Values(
        Uscita{Con({"--transiti", "--anni", "20"}, ROMA), DAL_2030, 0, ""},
        Uscita{
            Con({"--transiti", "--anni", "1999", "--pianeta", "venere", "--formato", "ics"}, ROMA),
            {"6", "1", "1000", "0", "0"},
            0,
            ""},
        Uscita{Con({"--transiti", "--anni", "2001"}, ROMA), DAL_2030, 2,
               "troppi anni: 2001 (al massimo 2000 con --transiti)"},
        Uscita{Con({"--transiti", "--anni", "0"}, ROMA), DAL_2030, 2,
               "numero di anni non valido: '0' (serve un intero positivo)"},
        Uscita{Con({"--transiti", "--anni", "dieci"}, ROMA), DAL_2030, 2,
               "numero di anni non valido: 'dieci'"},
        Uscita{{"--anni", "5"}, DAL_2030, 2, "--anni vale solo con --transiti"},
        Uscita{Con({"--transiti", "--righe", "3"}, ROMA), DAL_2030, 2,
               "--righe non vale con --transiti"},
        Uscita{Con({"--transiti", "--eventi"}, ROMA), DAL_2030, 2,
               "--eventi non vale con --transiti"},
        Uscita{Con({"--transiti", "--pianeta", "marte"}, ROMA), DAL_2030, 2,
               "valore non valido per --pianeta"},
        Uscita{Con({"--transiti", "--grafico", "transito.gif"}, ROMA), DAL_2030, 2,
               "--grafico vuole il nome di un file .png o .svg: 'transito.gif'"},
        Uscita{{"--transiti", "--luogo", "91,12", "--fuso", "UTC"}, DAL_2030, 2, "latitudine"},
        Uscita{{"--transiti", "--luogo", "41.9,12.5", "--fuso", "Europa/Roma"},
               DAL_2030,
               2,
               "fuso orario sconosciuto: 'Europa/Roma'"},
        // A calendar's reminder: whole minutes up to a week, with the calendar only.
        Uscita{Con({"--transiti", "--promemoria", "30"}, ROMA), DAL_2030, 2,
               "--promemoria vale solo con --formato ics"},
        Uscita{Con({"--transiti", "--formato", "ics", "--promemoria", "10081"}, ROMA), DAL_2030,
               2, "minuti di anticipo del promemoria non validi: '10081' (serve un intero da 0 "
                  "a 10080)"},
        Uscita{Con({"--transiti", "--formato", "ics", "--promemoria", "7.5"}, ROMA), DAL_2030, 2,
               "minuti di anticipo del promemoria non validi: '7.5'"},
        Uscita{Con({"--transiti", "--formato", "ics", "--promemoria", "-1"}, ROMA), DAL_2030, 2,
               "minuti di anticipo del promemoria non validi: '-1'"},
        Uscita{Con({"--transiti", "--formato", "ics", "--promemoria", "10080"}, ROMA), DAL_2030,
               0, ""},
        // Without a place a zone named is still checked.
        Uscita{{"--transiti", "--fuso", "Europa/Roma"},
               DAL_2030,
               2,
               "fuso orario sconosciuto: 'Europa/Roma'"},
        Uscita{Con({"--transiti"}, ROMA),
               {"1", "1", "duemila", "0", "0"},
               2,
               "ANNO non è un numero: 'duemila'"},
        // The span beyond 1000-3000 at either end, or a moment no calendar holds.
        Uscita{Con({"--transiti", "--anni", "10"}, ROMA), {"1", "1", "2995", "0", "0"}, 1, FUORI},
        Uscita{Con({"--transiti", "--anni", "1"}, ROMA), {"31", "12", "999", "0", "0"}, 1, FUORI},
        Uscita{Con({"--transiti", "--formato", "json"}, ROMA),
               {"1", "1", "1e9", "0", "0"},
               1,
               FUORI}));

// Without a place given or remembered the picture has nothing to be drawn from: a usage
// error, no file.
TEST(TransitiGrafico, NoPlaceNoPicture) {
    QTemporaryDir cartella;
    const std::string file = cartella.filePath(QStringLiteral("t.png")).toStdString();
    prove::VerificaEsito(ConGrafico(Con({"--transiti", "--grafico", file}, DAL_2030)),
                         cli::ESITO_ERRORE_USO, "--grafico con --transiti vuole il luogo");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
}

// No transit in the span: no picture, exit 1, no table.
TEST(TransitiGrafico, NoTransitNoPictureExitOne) {
    QTemporaryDir cartella;
    const std::string file = cartella.filePath(QStringLiteral("t.png")).toStdString();
    const auto e =
        ConGrafico(Con({"--transiti", "--anni", "5", "--pianeta", "venere", "--grafico", file},
                       Con(ROMA, DAL_2030)));
    EXPECT_EQ(e.esito, cli::ESITO_ERRORE_CALCOLO);
    EXPECT_EQ(e.uscita, "");
    EXPECT_EQ(e.errore, "effemeridi: nessun transito negli anni cercati: nessun grafico scritto\n");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
}

// ---- JSON and CSV ----

// The structure, names and kinds of every member; the same figures as the CSV's flattened
// fields; a local moment on Rome's winter clock, a geocentric one in UT with Z.
TEST(TransitiJson, StructureAndTheCsvFigures) {
    const V argomenti = Con({"--anni", "20"}, Con(ROMA, DAL_2030));
    const auto righe = Csv(argomenti);
    const auto e = Esegui(Con({"--transiti", "--formato", "json"}, argomenti));
    ASSERT_EQ(e.esito, 0) << e.errore;
    QJsonParseError errore;
    const auto documento = QJsonDocument::fromJson(QByteArray::fromStdString(e.uscita), &errore);
    ASSERT_EQ(errore.error, QJsonParseError::NoError) << e.uscita;
    EXPECT_EQ(documento.object().keys(), QStringList{"transiti"});
    const QJsonArray transiti = documento.object()["transiti"].toArray();
    ASSERT_EQ(transiti.size(), 3); // Mercury: 2032, 2039, 2049
    ASSERT_EQ(righe.size(), 3u);
    for (qsizetype i = 0; i < transiti.size(); ++i) {
        const Riga& r = righe[std::size_t(i)];
        SCOPED_TRACE(r.at("geo_massimo"));
        const QJsonObject t = transiti[i].toObject();
        EXPECT_EQ(t.keys(), (QStringList{"dal_luogo", "geocentrico", "pianeta"}));
        EXPECT_EQ(t["pianeta"].toString().toStdString(), r.at("pianeta"));
        EXPECT_EQ(r.at("pianeta"), "mercurio");
        const QJsonObject g = t["geocentrico"].toObject();
        EXPECT_EQ(g.keys(),
                  (QStringList{"c1", "c2", "c3", "c4", "durata", "massimo", "separazione_minima"}));
        const QJsonObject l = t["dal_luogo"].toObject();
        EXPECT_EQ(l.keys(), (QStringList{"altezza_sole", "azimut_sole", "c1", "c2", "c3", "c4",
                                         "massimo", "separazione_minima", "visibile"}));
        for (std::size_t k = 0; k < CONTATTI.size(); ++k) {
            const QString c = QString::fromStdString(CONTATTI[k]);
            ASSERT_TRUE(g[c].isString());
            EXPECT_EQ(g[c].toString().toStdString(), r.at("geo_" + CONTATTI[k]));
            EXPECT_EQ(r.at("geo_" + CONTATTI[k]).size(), 20u);
            EXPECT_EQ(r.at("geo_" + CONTATTI[k]).back(), 'Z');
            ASSERT_TRUE(l[c].isString());
            EXPECT_EQ(l[c].toString().toStdString(), r.at("luogo_" + CONTATTI[k]));
            // Rome's clock: winter time in November, summer time in May.
            EXPECT_EQ(r.at("luogo_" + CONTATTI[k]).substr(19),
                      r.at("geo_massimo").substr(5, 2) == "11" ? "+01:00" : "+02:00");
            EXPECT_DOUBLE_EQ(l["altezza_sole"].toArray()[qsizetype(k)].toDouble(),
                             Numero(r.at("luogo_altezza_sole_" + CONTATTI[k])));
            EXPECT_DOUBLE_EQ(l["azimut_sole"].toArray()[qsizetype(k)].toDouble(),
                             Numero(r.at("luogo_azimut_sole_" + CONTATTI[k])));
            if (k > 0) {
                EXPECT_LT(Secondi(r.at("geo_" + CONTATTI[k - 1])),
                          Secondi(r.at("geo_" + CONTATTI[k])));
            }
        }
        EXPECT_EQ(l["altezza_sole"].toArray().size(), 5);
        EXPECT_EQ(l["azimut_sole"].toArray().size(), 5);
        EXPECT_DOUBLE_EQ(g["separazione_minima"].toDouble(),
                         Numero(r.at("geo_separazione_minima")));
        EXPECT_DOUBLE_EQ(l["separazione_minima"].toDouble(),
                         Numero(r.at("luogo_separazione_minima")));
        EXPECT_DOUBLE_EQ(g["durata"].toDouble(), Numero(r.at("geo_durata")));
        EXPECT_NEAR(Numero(r.at("geo_durata")),
                    (Secondi(r.at("geo_c4")) - Secondi(r.at("geo_c1"))) / 60.0, 1.0 / 60);
        EXPECT_EQ(l["visibile"].toString().toStdString(), r.at("luogo_visibile"));
        EXPECT_EQ(r.at("luogo_visibile"), "intero");
    }
}

// The grazing transit of 11 May 1937: from the Earth's centre the planet never lies wholly
// inside the disc (II and III null in JSON, empty in CSV, the duration still I to IV); from
// Rome a moment and the Sun's altitude and azimuth go together.
TEST(TransitiJson, AGrazingTransitHasNoSecondAndThirdContact) {
    const V argomenti =
        Con({"--anni", "1", "--pianeta", "mercurio"}, Con(ROMA, {"1", "1", "1937", "0", "0"}));
    const auto righe = Csv(argomenti);
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0].at("geo_c2"), "");
    EXPECT_EQ(righe[0].at("geo_c3"), "");
    EXPECT_NE(righe[0].at("geo_c1"), "");
    EXPECT_NE(righe[0].at("geo_c4"), "");
    EXPECT_GT(Numero(righe[0].at("geo_separazione_minima")), 950);
    const auto e = Esegui(Con({"--transiti", "--formato", "json"}, argomenti));
    ASSERT_EQ(e.esito, 0) << e.errore;
    const QJsonObject t = QJsonDocument::fromJson(QByteArray::fromStdString(e.uscita))
                              .object()["transiti"][0]
                              .toObject();
    EXPECT_TRUE(t["geocentrico"]["c2"].isNull());
    EXPECT_TRUE(t["geocentrico"]["c3"].isNull());
    EXPECT_TRUE(t["geocentrico"]["durata"].isDouble());
    EXPECT_TRUE(std::set<QString>({"intero", "in parte", "no"})
                    .contains(t["dal_luogo"]["visibile"].toString()));
    const QJsonArray altezze = t["dal_luogo"]["altezza_sole"].toArray();
    const QJsonArray azimut = t["dal_luogo"]["azimut_sole"].toArray();
    for (std::size_t k = 0; k < CONTATTI.size(); ++k) {
        const QJsonValue c = t["dal_luogo"][QString::fromStdString(CONTATTI[k])];
        EXPECT_EQ(c.isNull(), altezze[qsizetype(k)].isNull()) << CONTATTI[k];
        EXPECT_EQ(c.isNull(), azimut[qsizetype(k)].isNull()) << CONTATTI[k];
        EXPECT_EQ(c.isNull(), righe[0].at("luogo_" + CONTATTI[k]).empty()) << CONTATTI[k];
    }
}

// ---- Published and reference contacts ----

struct Pubblicato {
    V momento; // a day before
    std::array<const char*, cielo::CONTATTI> istanti;
};

// F. Espenak (NASA GSFC), the transits of Mercury of 9 May 2016 and 11 November 2019,
// geocentric contacts to the second.
TEST(TransitiPubblicati, EspenakWithinAMinute) {
    const Pubblicato casi[] = {
        {{"8", "5", "2016", "0", "0"},
         {"2016-05-09T11:12:19Z", "2016-05-09T11:15:31Z", "2016-05-09T14:57:26Z",
          "2016-05-09T18:39:14Z", "2016-05-09T18:42:26Z"}},
        {{"10", "11", "2019", "0", "0"},
         {"2019-11-11T12:35:27Z", "2019-11-11T12:37:08Z", "2019-11-11T15:19:48Z",
          "2019-11-11T18:02:33Z", "2019-11-11T18:04:14Z"}},
    };
    for (const Pubblicato& p : casi) {
        SCOPED_TRACE(p.istanti[cielo::MASSIMO]);
        const auto righe = Csv(Con({"--anni", "1"}, Con(ROMA, p.momento)));
        ASSERT_EQ(righe.size(), 1u);
        for (int k = 0; k < cielo::CONTATTI; ++k) {
            EXPECT_LE(std::abs(Secondi(righe[0].at("geo_" + CONTATTI[std::size_t(k)])) -
                               Secondi(p.istanti[std::size_t(k)])),
                      60)
                << CONTATTI[std::size_t(k)] << ": "
                << righe[0].at("geo_" + CONTATTI[std::size_t(k)]);
        }
    }
}

// Without --luogo and with no remembered place: the circumstances from the Earth's centre
// alone, each contact within a minute of Espenak's (NASA) and the least distance within
// half an arc-second of his; the CSV and JSON carry no place's fields, the text one column,
// and a note says why.
TEST(TransitiGeocentrici, WithoutAPlaceAsEspenakPublished) {
    struct Caso {
        V momento; // a day before
        std::array<const char*, cielo::CONTATTI> istanti;
        double separazione; // arc-seconds
    };
    const Caso casi[] = {
        {{"5", "6", "2012", "0", "0"},
         {"2012-06-05T22:09:38Z", "2012-06-05T22:27:34Z", "2012-06-06T01:29:36Z",
          "2012-06-06T04:31:38Z", "2012-06-06T04:49:35Z"},
         554.4},
        {{"8", "5", "2016", "0", "0"},
         {"2016-05-09T11:12:19Z", "2016-05-09T11:15:31Z", "2016-05-09T14:57:26Z",
          "2016-05-09T18:39:14Z", "2016-05-09T18:42:26Z"},
         318.5},
        {{"10", "11", "2019", "0", "0"},
         {"2019-11-11T12:35:27Z", "2019-11-11T12:37:08Z", "2019-11-11T15:19:48Z",
          "2019-11-11T18:02:33Z", "2019-11-11T18:04:14Z"},
         75.9},
    };
    const std::string nota = "effemeridi: nessun luogo dato né ricordato: i transiti dal "
                             "centro della Terra, in Tempo Universale\n";
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.istanti[cielo::MASSIMO]);
        const V argomenti = Con({"--transiti", "--anni", "1"}, c.momento);
        const auto csv = Esegui(Con(argomenti, {"--formato", "csv"}));
        ASSERT_EQ(csv.esito, cli::ESITO_OK) << csv.errore;
        EXPECT_EQ(csv.errore, nota);
        V nomi;
        const auto righe = LeggiCsv(csv.uscita, &nomi);
        EXPECT_EQ(nomi, (V{"pianeta", "geo_c1", "geo_c2", "geo_massimo", "geo_c3", "geo_c4",
                           "geo_separazione_minima", "geo_durata"}));
        ASSERT_EQ(righe.size(), 1u);
        for (std::size_t k = 0; k < CONTATTI.size(); ++k) {
            const std::string& trovato = righe[0].at("geo_" + CONTATTI[k]);
            EXPECT_LE(std::abs(Secondi(trovato) - Secondi(c.istanti[k])), 60)
                << CONTATTI[k] << ": " << trovato;
        }
        EXPECT_NEAR(Numero(righe[0].at("geo_separazione_minima")), c.separazione, 0.5);

        const auto json = Esegui(Con(argomenti, {"--formato", "json"}));
        ASSERT_EQ(json.esito, cli::ESITO_OK) << json.errore;
        const QJsonObject t = QJsonDocument::fromJson(QByteArray::fromStdString(json.uscita))
                                  .object()["transiti"][0]
                                  .toObject();
        EXPECT_EQ(t.keys(), (QStringList{"geocentrico", "pianeta"}));
        EXPECT_EQ(t["geocentrico"]["massimo"].toString().toStdString(),
                  righe[0].at("geo_massimo"));

        const auto testo = Esegui(argomenti);
        ASSERT_EQ(testo.esito, cli::ESITO_OK) << testo.errore;
        EXPECT_EQ(testo.errore, nota);
        const QStringList linee = QString::fromStdString(testo.uscita).split(QLatin1Char('\n'));
        EXPECT_TRUE(linee[0].endsWith(QStringLiteral(", dal centro della Terra"))) << linee[0].toStdString();
        EXPECT_EQ(linee[1].trimmed(), QStringLiteral("Geocentrico (UT)"));
        EXPECT_FALSE(testo.uscita.find("Dal luogo") != std::string::npos) << testo.uscita;

        const auto ics = Esegui(Con(argomenti, {"--formato", "ics"}));
        ASSERT_EQ(ics.esito, cli::ESITO_OK) << ics.errore;
        const QDateTime inizio = QDateTime::fromString(
            QString::fromStdString(righe[0].at("geo_c1")), Qt::ISODate).toUTC();
        EXPECT_NE(ics.uscita.find("DTSTART:" + inizio.toString(QStringLiteral(
                                                   "yyyyMMdd'T'HHmmss'Z'")).toStdString()),
                  std::string::npos)
            << ics.uscita;
        EXPECT_EQ(ics.uscita.find("Dal luogo"), std::string::npos) << ics.uscita;
    }
}

// From the reference's places, the place's height and zone given on the command line: each
// contact's local moment within a minute (Mercury) or two (Venus), five when grazing, and
// the Sun's altitude within 0.1 degrees beyond what it moves in between.
TEST(TransitiDalLuogo, AsTheDe431Reference) {
    for (const prove::RiferimentoDalLuogo& r : prove::DAL_LUOGO) {
        SCOPED_TRACE(r.luogo);
        const QDateTime giorno = QDateTime::fromSecsSinceEpoch(
            qint64(SecondiDi(r.istanti[cielo::MASSIMO] - 1)), QTimeZone::utc());
        char luogo[96];
        std::snprintf(luogo, sizeof luogo, "%.4f,%.4f,%.1f", r.osservatore.latitudine,
                      r.osservatore.longitudine, r.osservatore.quota);
        const auto righe =
            Csv({"--anni", "1", "--pianeta",
                 r.pianeta == posizioni::Corpo::Mercurio ? "mercurio" : "venere", "--luogo", luogo,
                 "--fuso", "UTC", std::to_string(giorno.date().day()),
                 std::to_string(giorno.date().month()), std::to_string(giorno.date().year()), "0",
                 "0"});
        ASSERT_EQ(righe.size(), 1u);
        const bool radente =
            r.separazione >
            0.95 *
                cielo::PostoEsatto(r.pianeta, r.istanti[cielo::MASSIMO], std::nullopt).raggioSole;
        const double tolleranza = (radente                                   ? 5
                                   : r.pianeta == posizioni::Corpo::Mercurio ? 1
                                                                             : 2) *
                                  60;
        for (std::size_t k = 0; k < CONTATTI.size(); ++k) {
            const std::string& c = righe[0].at("luogo_" + CONTATTI[k]);
            ASSERT_EQ(c.empty(), r.istanti[k] == 0) << CONTATTI[k];
            if (c.empty()) {
                continue;
            }
            const double scarto = std::abs(double(Secondi(c)) - SecondiDi(r.istanti[k]));
            EXPECT_LE(scarto, tolleranza) << CONTATTI[k] << ": " << c;
            EXPECT_NEAR(Numero(righe[0].at("luogo_altezza_sole_" + CONTATTI[k])), r.altezzaSole[k],
                        0.1 + 0.25 * scarto / 60)
                << CONTATTI[k];
        }
        EXPECT_NEAR(Numero(righe[0].at("luogo_separazione_minima")), r.separazione,
                    r.pianeta == posizioni::Corpo::Mercurio ? 2 : 8);
    }
}

// ---- The text ----

// One block a transit: its title with the place, the zone and what is seen, a header, the
// five moments, the least distance and the duration, every column starting where its
// header does; decimals with the separator given.
TEST(TransitiTesto, OneAlignedBlockPerTransit) {
    const auto e = Esegui(Con({"--transiti", "--anni", "20"}, Con(ROMA, DAL_2030)), ",");
    ASSERT_EQ(e.esito, 0) << e.errore;
    const QStringList blocchi = QString::fromStdString(e.uscita).split(QStringLiteral("\n\n"));
    ASSERT_EQ(blocchi.size(), 3);
    const QStringList date{"13/11/2032", "7/11/2039", "7/5/2049"};
    for (qsizetype b = 0; b < blocchi.size(); ++b) {
        SCOPED_TRACE(b);
        QStringList linee = blocchi[b].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(linee.size(), 9) << blocchi[b].toStdString();
        EXPECT_EQ(linee[0], QStringLiteral("Transito di Mercurio, visto da 41,9028, 12,4964 "
                                           "(Europe/Rome): intero"));
        const QString& intestazione = linee[1];
        const qsizetype geo = intestazione.indexOf(QStringLiteral("Geocentrico (UT)"));
        const qsizetype locale = intestazione.indexOf(QStringLiteral("Dal luogo (ora locale)"));
        ASSERT_GT(geo, 0);
        ASSERT_GT(locale, geo);
        const QStringList nomi{"Primo contatto", "Secondo contatto", "Massimo",
                               "Terzo contatto", "Quarto contatto",  "Separazione minima (\")",
                               "Durata"};
        for (qsizetype n = 0; n < nomi.size(); ++n) {
            const QString& riga = linee[2 + n];
            EXPECT_TRUE(riga.startsWith(nomi[n])) << riga.toStdString();
            EXPECT_NE(riga[geo], QLatin1Char(' ')) << riga.toStdString();
            EXPECT_EQ(riga[geo - 1], QLatin1Char(' ')) << riga.toStdString();
            EXPECT_NE(riga[locale], QLatin1Char(' ')) << riga.toStdString();
            EXPECT_EQ(riga[locale - 1], QLatin1Char(' ')) << riga.toStdString();
        }
        EXPECT_TRUE(linee[4].mid(geo).startsWith(date[b])) << linee[4].toStdString();
        EXPECT_TRUE(
            linee[7].mid(geo).contains(QRegularExpression(QStringLiteral("^[0-9]+,[0-9] "))))
            << linee[7].toStdString();
        EXPECT_TRUE(
            linee[8].mid(geo).contains(QRegularExpression(QStringLiteral("^[0-9]+,[0-9] min"))))
            << linee[8].toStdString();
    }
}

// ---- The calendar ----

// A VEVENT a transit, from the place's contact I to IV (the geocentric ones when it is not
// seen there), its title and a stable identifier; the lines CRLF.
TEST(TransitiCalendario, OneEntryPerTransitFromIToIV) {
    const V argomenti = Con({"--anni", "20"}, Con(ROMA, DAL_2030));
    const auto righe = Csv(argomenti);
    const auto e = Esegui(Con({"--transiti", "--formato", "ics"}, argomenti));
    ASSERT_EQ(e.esito, 0) << e.errore;
    std::string testo;
    // Unfolded: a continuation line starts with a space.
    for (std::size_t i = 0; i < e.uscita.size(); ++i) {
        if (e.uscita.compare(i, 3, "\r\n ") == 0) {
            i += 2;
            continue;
        }
        testo += e.uscita[i];
    }
    V inizi;
    V fini;
    std::set<std::string> uid;
    for (const std::string& linea : prove::Dividi(testo, '\n')) {
        if (linea.empty()) {
            continue;
        }
        EXPECT_EQ(linea.back(), '\r') << linea;
        const std::string l = linea.substr(0, linea.size() - 1);
        if (l.rfind("DTSTART:", 0) == 0) {
            inizi.push_back(l.substr(8));
        } else if (l.rfind("DTEND:", 0) == 0) {
            fini.push_back(l.substr(6));
        } else if (l.rfind("UID:", 0) == 0) {
            EXPECT_TRUE(uid.insert(l).second) << l;
        } else if (l.rfind("SUMMARY:", 0) == 0) {
            EXPECT_EQ(l, "SUMMARY:Transito di Mercurio sul Sole");
        }
    }
    EXPECT_TRUE(uid.contains("UID:pianeti-interni-transito-mercurio-2032-11-13"));
    ASSERT_EQ(inizi.size(), righe.size());
    ASSERT_EQ(fini.size(), righe.size());
    const auto compatto = [](const std::string& iso) {
        return QDateTime::fromString(QString::fromStdString(iso), Qt::ISODate)
            .toUTC()
            .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"))
            .toStdString();
    };
    for (std::size_t i = 0; i < righe.size(); ++i) {
        EXPECT_EQ(inizi[i], compatto(righe[i].at("luogo_c1")));
        EXPECT_EQ(fini[i], compatto(righe[i].at("luogo_c4")));
    }
}

// The title says when the place does not see the transit whole: Mercury's of 13 November
// 2032 happens in New York's night and in Rome's morning; seen from Sydney the Sun sets
// during it.
TEST(TransitiCalendario, TheTitleSaysWhenThePlaceDoesNotSeeIt) {
    const struct {
        V luogo;
        std::string titolo;
    } casi[] = {
        {{"--luogo", "40.7128,-74.006", "--fuso", "America/New_York"},
         "SUMMARY:Transito di Mercurio sul Sole (non visibile dal luogo)"},
        {ROMA, "SUMMARY:Transito di Mercurio sul Sole"},
        {{"--luogo", "-33.8688,151.2093", "--fuso", "Australia/Sydney"},
         "SUMMARY:Transito di Mercurio sul Sole (visibile in parte dal luogo)"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.titolo);
        const auto csv = Csv(Con({"--anni", "1"}, Con(c.luogo, {"1", "11", "2032", "0", "0"})));
        ASSERT_EQ(csv.size(), 1u);
        const auto e = Esegui(Con({"--transiti", "--formato", "ics", "--anni", "1"},
                                  Con(c.luogo, {"1", "11", "2032", "0", "0"})));
        ASSERT_EQ(e.esito, 0) << e.errore;
        const std::string riga = e.uscita.substr(e.uscita.find("SUMMARY:"));
        EXPECT_EQ(riga.substr(0, riga.find("\r\n")), c.titolo) << csv[0].at("luogo_visibile");
    }
}

// ---- The picture ----

// --grafico writes the first transit's picture, PNG or SVG, before the table; a file that
// cannot be written leaves no table and exits 1.
TEST(TransitiGrafico, WritesTheFirstTransitsPicture) {
    QTemporaryDir cartella;
    const QString png = cartella.filePath(QStringLiteral("transito.png"));
    const QString svg = cartella.filePath(QStringLiteral("transito.svg"));
    const V argomenti = Con({"--transiti", "--anni", "20"}, ROMA);
    const auto e = ConGrafico(Con(Con(argomenti, {"--grafico", png.toStdString()}), DAL_2030));
    ASSERT_EQ(e.esito, 0) << e.errore;
    EXPECT_NE(e.uscita.find("Transito di Mercurio"), std::string::npos);
    const QImage immagine(png);
    ASSERT_FALSE(immagine.isNull());
    EXPECT_EQ(immagine.size(), grafici::PAGINA_TRANSITO * 2); // two pixels a logical pixel
    const auto s = ConGrafico(Con(Con(argomenti, {"--grafico", svg.toStdString()}), DAL_2030));
    ASSERT_EQ(s.esito, 0) << s.errore;
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString contenuto = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(contenuto.contains(QStringLiteral("Transito di Mercurio del 13 novembre 2032")));
    EXPECT_TRUE(contenuto.contains(QStringLiteral("</svg>")));

    const std::string impossibile = "/nessuna/cartella/transito.png";
    const auto n = ConGrafico(Con(Con(argomenti, {"--grafico", impossibile}), DAL_2030));
    EXPECT_EQ(n.esito, cli::ESITO_ERRORE_CALCOLO);
    EXPECT_EQ(n.uscita, "");
    EXPECT_EQ(n.errore.rfind("effemeridi: impossibile scrivere " + impossibile, 0), 0u) << n.errore;
}

} // namespace
