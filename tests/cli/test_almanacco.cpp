// effemeridi --eventi in-process: the options with their exact exit codes, the span's
// refusal with nothing printed, CSV and JSON read back by their field names (empty and null
// where a quantity does not apply, the same figures in both), the zone's local time, a few
// events against published almanacs, and the calendar's lines (CRLF, folded at 75 octets
// on character boundaries, one VEVENT an event).
#include "cielo/almanacco.h"
#include "cli/opzioni.h"
#include "posizioni/intervallo.h"
#include "tests/cli/esecuzione.h"
#include "tests/cli/lettura_csv.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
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

const V INIZIO_2024{"1", "1", "2024", "0", "0"};

const V CAMPI{"istante",     "istante_locale", "pianeta",  "evento",      "elongazione",
              "magnitudine", "fase",           "diametro", "separazione", "longitudine"};

// The kinds whose separation is given (from the Sun, Venus or the Moon).
const std::set<std::string> CON_SEPARAZIONE{"congiunzione-inferiore", "congiunzione-superiore",
                                            "congiunzione-con-venere", "congiunzione-con-la-luna"};
const std::set<std::string> CON_LONGITUDINE{"stazionario-inizio-retrogrado",
                                            "stazionario-fine-retrogrado"};

std::vector<Riga> Csv(const V& argomenti, V* nomi) {
    const auto e = Esegui(Con({"--eventi", "--formato", "csv"}, argomenti));
    EXPECT_EQ(e.esito, cli::ESITO_OK) << e.errore;
    EXPECT_EQ(e.errore, "");
    return LeggiCsv(e.uscita, nomi);
}

double Numero(const std::string& testo) {
    std::size_t letti = 0;
    const double x = std::stod(testo, &letti);
    EXPECT_EQ(letti, testo.size()) << testo;
    return x;
}

// An ISO 8601 moment with its Z or offset, as seconds since 1970.
qint64 Secondi(const std::string& iso) {
    const QDateTime t = QDateTime::fromString(QString::fromStdString(iso), Qt::ISODate);
    EXPECT_TRUE(t.isValid()) << iso;
    return t.toSecsSinceEpoch();
}

// ---- The options and their exit codes ----

struct Uscita {
    V opzioni; // before the five texts
    V momento;
    int esito;
    std::string messaggio; // a part of the message on standard error
};

void PrintTo(const Uscita& u, std::ostream* os) {
    for (const auto& a : u.opzioni) {
        *os << a << ' ';
    }
}

class EsitiEventi : public testing::TestWithParam<Uscita> {};

TEST_P(EsitiEventi, ExitCodeAndMessageWithNothingPrinted) {
    const auto& u = GetParam();
    prove::VerificaEsito(Esegui(Con(u.opzioni, u.momento)), u.esito, u.messaggio);
}

const std::string FUORI = posizioni::MESSAGGIO_FUORI_INTERVALLO_PRECISO;

INSTANTIATE_TEST_SUITE_P(
    Casi, EsitiEventi,
    testing::Values(
        Uscita{{"--eventi", "--giorni", "30", "--fuso", "UTC"}, INIZIO_2024, 0, ""},
        Uscita{{"--eventi", "--giorni=10", "--pianeta", "venere", "--tipo",
                "dicotomia,perielio,dicotomia", "--luogo", "41.9,12.5", "--fuso", "Europe/Rome",
                "--formato", "ics"},
               INIZIO_2024,
               0,
               ""},
        Uscita{{"--eventi", "--tipo", "eclissi"},
               INIZIO_2024,
               2,
               "--tipo: evento sconosciuto 'eclissi' (sono: massima-elongazione-est, "},
        Uscita{
            {"--eventi", "--tipo", "dicotomia,"}, INIZIO_2024, 2, "--tipo: evento sconosciuto ''"},
        Uscita{{"--tipo", "dicotomia"}, INIZIO_2024, 2, "--tipo vale solo con --eventi"},
        Uscita{{"--eventi", "--giorni", "73051"},
               INIZIO_2024,
               2,
               "troppi giorni: 73051 (al massimo 73050 con --eventi)"},
        Uscita{{"--eventi", "--giorni", "0"}, INIZIO_2024, 2, "numero di giorni non valido"},
        Uscita{
            {"--eventi", "--pianeta", "marte"}, INIZIO_2024, 2, "valore non valido per --pianeta"},
        Uscita{{"--eventi", "--righe", "3"}, INIZIO_2024, 2, "--righe non vale con --eventi"},
        Uscita{{"--eventi", "--posizioni"}, INIZIO_2024, 2, ""},
        Uscita{{"--eventi", "--fuso", "Europa/Roma"},
               INIZIO_2024,
               2,
               "fuso orario sconosciuto: 'Europa/Roma'"},
        Uscita{{"--formato", "ics"},
               INIZIO_2024,
               2,
               "--formato ics vale solo con --eventi, --transiti o --occultazioni"},
        Uscita{{"--posizioni", "--formato", "ics"},
               INIZIO_2024,
               2,
               "--formato ics vale solo con --eventi, --transiti o --occultazioni"},
        Uscita{{"--cerca", "congiunzione", "--formato", "ics"},
               INIZIO_2024,
               2,
               "--formato ics vale solo con --eventi, --transiti o --occultazioni"},
        // The span beyond 1000-3000 at either end, or a moment no calendar holds.
        Uscita{{"--eventi", "--giorni", "400", "--fuso", "UTC"},
               {"1", "1", "2999", "0", "0"},
               1,
               FUORI},
        Uscita{{"--eventi", "--fuso", "UTC"}, {"31", "12", "999", "0", "0"}, 1, FUORI},
        Uscita{{"--eventi", "--fuso", "UTC", "--formato", "ics"},
               {"1", "1", "1e9", "0", "0"},
               1,
               FUORI}));

TEST(EventiOpzioni, DefaultsAYearOfEveryKindForBothPlanets) {
    const auto e = cli::LeggiOpzioni(Con({"--eventi"}, INIZIO_2024));
    ASSERT_TRUE(e.richiesta) << e.errore;
    EXPECT_EQ(e.richiesta->modo, cli::Modo::Eventi);
    EXPECT_EQ(e.richiesta->giorni, 365);
    EXPECT_EQ(e.richiesta->pianeti.size(), 2u);
    EXPECT_EQ(e.richiesta->tipi.size(), std::size(cielo::TIPI_EVENTO));
    EXPECT_EQ(e.richiesta->formato, cli::Formato::Testo);
    const auto m = cli::LeggiOpzioni(Con({"--eventi", "--giorni", "73050"}, INIZIO_2024));
    ASSERT_TRUE(m.richiesta) << m.errore;
    EXPECT_EQ(m.richiesta->giorni, 73050);
}

// ---- CSV and JSON read back ----

// A year of every event from Rome's zone: the fields by name, empty where they do not
// apply, the two instants the same moment, sorted, and --pianeta and --tipo obeyed.
TEST(EventiCsv, FieldsByNameEmptyWhereTheyDoNotApply) {
    V nomi;
    const auto righe = Csv(Con({"--fuso", "Europe/Rome"}, INIZIO_2024), &nomi);
    EXPECT_EQ(nomi, CAMPI);
    ASSERT_GT(righe.size(), 60u);
    std::set<std::string> tipi;
    qint64 prima = 0;
    for (const Riga& r : righe) {
        SCOPED_TRACE(r.at("istante") + " " + r.at("evento"));
        tipi.insert(r.at("evento"));
        EXPECT_TRUE(r.at("pianeta") == "mercurio" || r.at("pianeta") == "venere");
        ASSERT_EQ(r.at("istante").size(), 20u);
        EXPECT_EQ(r.at("istante").back(), 'Z');
        const std::string& locale = r.at("istante_locale");
        const std::string offset = locale.substr(19);
        EXPECT_TRUE(offset == "+01:00" || offset == "+02:00") << locale;
        EXPECT_EQ(Secondi(locale), Secondi(r.at("istante")));
        EXPECT_GE(Secondi(r.at("istante")), prima) << "sorted by instant";
        prima = Secondi(r.at("istante"));
        for (const char* n : {"elongazione", "magnitudine", "fase", "diametro"}) {
            Numero(r.at(n));
        }
        EXPECT_EQ(r.at("separazione").empty(), !CON_SEPARAZIONE.contains(r.at("evento")));
        EXPECT_EQ(r.at("longitudine").empty(), !CON_LONGITUDINE.contains(r.at("evento")));
        if (!r.at("separazione").empty()) {
            EXPECT_GE(Numero(r.at("separazione")), 0);
        }
    }
    // 2024 holds every kind but the transits (the next is Mercury's of 2032) and Venus's
    // greatest brilliancy (February 2025).
    EXPECT_EQ(tipi.size(), std::size(cielo::TIPI_EVENTO) - 2);
    EXPECT_FALSE(tipi.contains("transito"));
    EXPECT_FALSE(tipi.contains("massimo-splendore"));

    const auto venere =
        Csv(Con({"--pianeta", "venere", "--tipo", "perielio,afelio", "--fuso", "UTC"}, INIZIO_2024),
            &nomi);
    // Venus's year is 225 days: aphelion 19 March, perihelion 10 July, aphelion 30 October.
    ASSERT_EQ(venere.size(), 3u);
    for (std::size_t i = 0; i < venere.size(); ++i) {
        const Riga& r = venere[i];
        EXPECT_EQ(r.at("pianeta"), "venere");
        EXPECT_EQ(r.at("evento"), i == 1 ? "perielio" : "afelio");
        EXPECT_EQ(r.at("istante_locale").substr(19), "+00:00");
    }
}

TEST(EventiJson, TheSameFiguresAsCsvWithNullWhereTheyDoNotApply) {
    // New York's winter time: 1 January to 10 March 2024.
    const V argomenti = Con({"--giorni", "69", "--fuso", "America/New_York"}, INIZIO_2024);
    V nomi;
    const auto righe = Csv(argomenti, &nomi);
    const auto e = Esegui(Con({"--eventi", "--formato", "json"}, argomenti));
    ASSERT_EQ(e.esito, 0) << e.errore;
    QJsonParseError errore;
    const auto documento = QJsonDocument::fromJson(QByteArray::fromStdString(e.uscita), &errore);
    ASSERT_EQ(errore.error, QJsonParseError::NoError) << e.uscita;
    ASSERT_TRUE(documento.isObject());
    EXPECT_EQ(documento.object().keys(), QStringList{"eventi"});
    const QJsonArray eventi = documento.object()["eventi"].toArray();
    ASSERT_EQ(static_cast<std::size_t>(eventi.size()), righe.size());
    ASSERT_FALSE(righe.empty());
    for (qsizetype i = 0; i < eventi.size(); ++i) {
        const QJsonObject o = eventi[i].toObject();
        const Riga& r = righe[static_cast<std::size_t>(i)];
        SCOPED_TRACE(r.at("istante") + " " + r.at("evento"));
        EXPECT_EQ(static_cast<std::size_t>(o.size()), CAMPI.size());
        for (const auto& n : CAMPI) {
            const QJsonValue v = o[QString::fromStdString(n)];
            if (n == "istante" || n == "istante_locale" || n == "pianeta" || n == "evento") {
                ASSERT_TRUE(v.isString()) << n;
                EXPECT_EQ(v.toString().toStdString(), r.at(n)) << n;
            } else if (r.at(n).empty()) {
                EXPECT_TRUE(v.isNull()) << n;
            } else {
                ASSERT_TRUE(v.isDouble()) << n;
                EXPECT_DOUBLE_EQ(v.toDouble(), Numero(r.at(n))) << n;
            }
        }
        EXPECT_EQ(r.at("istante_locale").substr(19, 3), "-05") << "New York's winter";
    }
}

// ---- Known events against published almanacs ----

struct Noto {
    const char* pianeta;
    const char* evento;
    const char* istante; // UT, as published
    double minuti;       // the published instant's own rounding
    double elongazione;  // degrees, NAN when not published
    double tolleranza;   // degrees
};

// F. Espenak, "Astronomical Calendar 2024" (astropixels.com), instants to the hour UT and
// greatest elongations to the degree; the almanac's values of the greatest elongation
// east, 18.7 degrees on 24 March 2024 near 23h UT, and of Venus's superior conjunction on
// 4 June 2024 near 15h UT, agree with the Astronomical Almanac. Greatest transits of
// Mercury to the second: F. Espenak, NASA GSFC transit predictions (2016, 2019).
const Noto NOTI[] = {
    {"mercurio", "massima-elongazione-est", "2024-03-24T23:00:00Z", 60, 18.7, 0.05},
    {"mercurio", "congiunzione-inferiore", "2024-04-11T23:00:00Z", 60, NAN, 0},
    {"mercurio", "massima-elongazione-ovest", "2024-05-09T22:00:00Z", 60, -26.4, 0.5},
    {"venere", "congiunzione-superiore", "2024-06-04T15:00:00Z", 60, NAN, 0},
    {"mercurio", "transito", "2016-05-09T14:57:26Z", 1, NAN, 0},
    {"mercurio", "transito", "2019-11-11T15:19:48Z", 1, NAN, 0},
};

TEST(EventiNoti, FoundNearThePublishedInstants) {
    for (const Noto& n : NOTI) {
        SCOPED_TRACE(std::string(n.evento) + " " + n.istante);
        const std::string giorno = std::string(n.istante).substr(0, 10);
        const V momento{giorno.substr(8, 2), giorno.substr(5, 2), giorno.substr(0, 4), "0", "0"};
        V nomi;
        const auto righe =
            Csv(Con({"--giorni", "1", "--fuso", "UTC", "--pianeta", n.pianeta, "--tipo", n.evento},
                    momento),
                &nomi);
        ASSERT_EQ(righe.size(), 1u);
        const double scarto =
            std::fabs(static_cast<double>(Secondi(righe[0].at("istante")) - Secondi(n.istante))) /
            60;
        EXPECT_LE(scarto, n.minuti) << righe[0].at("istante");
        if (!std::isnan(n.elongazione)) {
            EXPECT_NEAR(Numero(righe[0].at("elongazione")), n.elongazione, n.tolleranza);
        }
    }
}

// ---- The calendar ----

// The content lines of an iCalendar text, each checked: CRLF, at most 75 octets, whole
// UTF-8 characters; continuations joined back.
V RigheCalendario(const std::string& testo) {
    EXPECT_GE(testo.size(), 2u);
    EXPECT_EQ(testo.substr(testo.size() - 2), "\r\n");
    V righe;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        const std::size_t fine = testo.find("\r\n", inizio);
        EXPECT_NE(fine, std::string::npos) << "every line ends with CRLF";
        if (fine == std::string::npos) {
            break;
        }
        const std::string linea = testo.substr(inizio, fine - inizio);
        EXPECT_LE(linea.size(), 75u) << linea;
        EXPECT_EQ(linea.find('\n'), std::string::npos) << linea;
        // No character cut: the line starts on a lead byte and its last character is whole.
        if (linea.empty()) {
            ADD_FAILURE() << "an empty line";
            break;
        }
        EXPECT_NE(static_cast<unsigned char>(linea[0]) & 0xC0, 0x80) << linea;
        EXPECT_TRUE(QString::fromUtf8(linea.data(), static_cast<qsizetype>(linea.size()))
                        .toUtf8()
                        .toStdString() == linea)
            << linea;
        if (linea[0] == ' ') {
            EXPECT_FALSE(righe.empty());
            righe.back() += linea.substr(1);
        } else {
            righe.push_back(linea);
        }
        inizio = fine + 2;
    }
    return righe;
}

TEST(EventiCalendario, OneFoldedEntryPerEventWithItsInstantAndEscapedTexts) {
    const V argomenti =
        Con({"--giorni", "200", "--luogo", "41.9,12.5", "--fuso", "Europe/Rome"}, INIZIO_2024);
    V nomi;
    const auto csv = Csv(argomenti, &nomi);
    const auto e = Esegui(Con({"--eventi", "--formato", "ics"}, argomenti));
    ASSERT_EQ(e.esito, 0) << e.errore;
    const V righe = RigheCalendario(e.uscita);
    ASSERT_GE(righe.size(), 2u);
    EXPECT_EQ(righe.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(righe.back(), "END:VCALENDAR");
    V inizi;
    std::set<std::string> uid;
    bool lunga = false;
    for (const auto& r : righe) {
        if (r.rfind("DTSTART:", 0) == 0) {
            inizi.push_back(r.substr(8));
        } else if (r.rfind("UID:", 0) == 0) {
            EXPECT_TRUE(uid.insert(r).second) << "unique: " << r;
        } else if (r.rfind("DESCRIPTION:", 0) == 0) {
            lunga = lunga || r.size() > 75;
            // The place's comma and the new lines escaped, no bare one left.
            EXPECT_NE(r.find("luogo: 41.9000\\, 12.5000"), std::string::npos) << r;
            EXPECT_NE(r.find("\\nIstante (UT): "), std::string::npos) << r;
            for (std::size_t i = 0; i < r.size(); ++i) {
                if (r[i] == ',' || r[i] == ';') {
                    EXPECT_EQ(r[i - 1], '\\') << "a bare " << r[i] << " in " << r;
                }
            }
        } else if (r.rfind("SUMMARY:", 0) == 0) {
            EXPECT_TRUE(r.find("Mercurio") != std::string::npos ||
                        r.find("Venere") != std::string::npos)
                << r;
        }
    }
    EXPECT_TRUE(lunga) << "the descriptions were folded";
    ASSERT_EQ(inizi.size(), csv.size());
    for (std::size_t i = 0; i < csv.size(); ++i) {
        std::string atteso = csv[i].at("istante");
        std::erase(atteso, '-');
        std::erase(atteso, ':');
        EXPECT_EQ(inizi[i], atteso);
    }
}

} // namespace
