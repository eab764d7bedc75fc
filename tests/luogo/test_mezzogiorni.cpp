// Local dates and their noons in Universal Time: daylight saving in both hemispheres, the
// days the clocks change, noons the clocks jump over, dates a zone skips; Julian Days and
// the local clock reading of moments.
#include "luogo/luogo.h"
#include "luogo/orologio.h"

#include <gtest/gtest.h>

#include <array>

namespace {

QDateTime Ut(int anno, int mese, int giorno, int ore, int minuti = 0, int secondi = 0) {
    return {QDate(anno, mese, giorno), QTime(ore, minuti, secondi), QTimeZone::utc()};
}

struct Mezzogiorno {
    const char* fuso;
    QDate data;
    QDateTime ut; // invalid: the date is skipped
};

void PrintTo(const Mezzogiorno& m, std::ostream* os) {
    *os << m.fuso << ' ' << m.data.toString(Qt::ISODate).toStdString();
}

class Mezzogiorni : public testing::TestWithParam<Mezzogiorno> {};

TEST_P(Mezzogiorni, NoonIsTwelveOnTheZonesClock) {
    const auto& m = GetParam();
    // The date alone and inside a span that starts days earlier read the same noon.
    for (const int prima : {0, 3}) {
        const auto giorni =
            luogo::GiorniLocali(m.data.addDays(-prima), prima + 1, QTimeZone(QByteArray(m.fuso)));
        const bool c = !giorni.empty() && luogo::DataQt(giorni.back().data) == m.data;
        if (!m.ut.isValid()) {
            EXPECT_FALSE(c) << "a skipped date has no noon";
            continue;
        }
        ASSERT_TRUE(c);
        EXPECT_NEAR(giorni.back().mezzogiorno, luogo::GiornoGiuliano(m.ut), 1e-9)
            << luogo::Momento(giorni.back().mezzogiorno).toString(Qt::ISODate).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fusi, Mezzogiorni,
    testing::Values(
        // Rome: CET +1, CEST +2 from the last Sunday of March to the last of October.
        Mezzogiorno{"Europe/Rome", QDate(2024, 3, 30), Ut(2024, 3, 30, 11)},
        Mezzogiorno{"Europe/Rome", QDate(2024, 3, 31), Ut(2024, 3, 31, 10)},
        Mezzogiorno{"Europe/Rome", QDate(2024, 10, 26), Ut(2024, 10, 26, 10)},
        Mezzogiorno{"Europe/Rome", QDate(2024, 10, 27), Ut(2024, 10, 27, 11)},
        // Past the zone's listed transitions (2037) the rule goes on.
        Mezzogiorno{"Europe/Rome", QDate(2038, 3, 28), Ut(2038, 3, 28, 10)},
        Mezzogiorno{"Europe/Rome", QDate(2090, 7, 1), Ut(2090, 7, 1, 10)},
        Mezzogiorno{"Europe/Rome", QDate(2090, 12, 1), Ut(2090, 12, 1, 11)},
        // Rome's mean time, +0:49:56, before 1893.
        Mezzogiorno{"Europe/Rome", QDate(1880, 6, 1), Ut(1880, 6, 1, 11, 10, 4)},
        // Sydney: AEST +10, AEDT +11 from the first Sunday of October to the first of April.
        Mezzogiorno{"Australia/Sydney", QDate(2024, 4, 6), Ut(2024, 4, 6, 1)},
        Mezzogiorno{"Australia/Sydney", QDate(2024, 4, 7), Ut(2024, 4, 7, 2)},
        Mezzogiorno{"Australia/Sydney", QDate(2024, 10, 5), Ut(2024, 10, 5, 2)},
        Mezzogiorno{"Australia/Sydney", QDate(2024, 10, 6), Ut(2024, 10, 6, 1)},
        // Santiago changes its clocks at midnight: the noons follow the new offset.
        Mezzogiorno{"America/Santiago", QDate(2024, 4, 7), Ut(2024, 4, 7, 16)},
        Mezzogiorno{"America/Santiago", QDate(2024, 9, 8), Ut(2024, 9, 8, 15)},
        // Khartoum went from +2 to +3 at noon of 15 January 2000: noon is that moment.
        Mezzogiorno{"Africa/Khartoum", QDate(2000, 1, 15), Ut(2000, 1, 15, 10)},
        Mezzogiorno{"Africa/Khartoum", QDate(2000, 1, 16), Ut(2000, 1, 16, 9)},
        // Samoa skipped 30 December 2011, Kiritimati 31 December 1994.
        Mezzogiorno{"Pacific/Apia", QDate(2011, 12, 29), Ut(2011, 12, 29, 22)},
        Mezzogiorno{"Pacific/Apia", QDate(2011, 12, 30), QDateTime()},
        Mezzogiorno{"Pacific/Apia", QDate(2011, 12, 31), Ut(2011, 12, 30, 22)},
        Mezzogiorno{"Pacific/Kiritimati", QDate(1994, 12, 31), QDateTime()}));

// Over two centuries, every date's noon is the moment Qt's own local-to-UT conversion
// gives for 12:00, where that conversion has one that reads back as 12:00 (Qt 6.4 misses
// the first change after the last one its tzdata lists: Rome, 28 March 2038).
TEST(GiorniLocali, AgreeWithQtOnEveryDateFrom1900To2100) {
    const QDate primo(1900, 1, 1);
    const int quanti = static_cast<int>(primo.daysTo(QDate(2100, 12, 31))) + 1;
    for (const char* nome : {"Europe/Rome", "Australia/Sydney", "America/Santiago",
                             "Europe/Amsterdam", "America/St_Johns"}) {
        const QTimeZone fuso{QByteArray(nome)};
        const auto giorni = luogo::GiorniLocali(primo, quanti, fuso);
        ASSERT_EQ(giorni.size(), static_cast<std::size_t>(quanti)) << nome;
        int confrontati = 0;
        for (const auto& g : giorni) {
            const QDateTime qt(luogo::DataQt(g.data), QTime(12, 0), fuso);
            if (!qt.isValid() || qt.toUTC().toTimeZone(fuso).time() != QTime(12, 0)) {
                continue;
            }
            ASSERT_NEAR(g.mezzogiorno, luogo::GiornoGiuliano(qt), 1e-9)
                << nome << ' ' << qt.toString(Qt::ISODate).toStdString();
            ++confrontati;
        }
        EXPECT_GT(confrontati, quanti - 3) << nome;
    }
}

TEST(GiorniLocali, NoDatesNoNoons) {
    EXPECT_TRUE(luogo::GiorniLocali(QDate(2024, 1, 1), 0, QTimeZone("Europe/Rome")).empty());
}

TEST(GiornoGiuliano, MomentsAndJulianDaysGoBothWays) {
    EXPECT_EQ(luogo::GiornoGiuliano(Ut(2000, 1, 1, 12)), 2451545.0);
    EXPECT_EQ(luogo::GiornoGiuliano(Ut(1970, 1, 1, 0)), 2440587.5);
    EXPECT_EQ(luogo::Momento(2451545.0), Ut(2000, 1, 1, 12));
    EXPECT_EQ(luogo::Momento(2451545.25), Ut(2000, 1, 1, 18));
    const QDateTime dispari = Ut(1901, 2, 3, 4, 5, 6).addMSecs(789);
    EXPECT_EQ(luogo::Momento(luogo::GiornoGiuliano(dispari)), dispari);
    for (const double fuori : {1e300, -1e300, std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(luogo::Momento(fuori).isValid()) << fuori;
    }
}

TEST(DataLocale, YearsAreAstronomical) {
    EXPECT_EQ(luogo::DataLocale(QDate(2024, 2, 29)), (cielo::DataLocale{2024, 2, 29}));
    EXPECT_EQ(luogo::DataLocale(QDate(-1, 12, 31)), (cielo::DataLocale{0, 12, 31}));
    EXPECT_EQ(luogo::DataLocale(QDate(-45, 1, 1)), (cielo::DataLocale{-44, 1, 1}));
    for (const QDate d :
         {QDate(2024, 2, 29), QDate(1, 1, 1), QDate(-1, 12, 31), QDate(-45, 1, 1)}) {
        EXPECT_EQ(luogo::DataQt(luogo::DataLocale(d)), d) << d.toString().toStdString();
    }
}

struct Lettura {
    const char* fuso;
    QDateTime ut;
    QDate data;
    QTime ora;
    int scarto;
};

TEST(Orologio, ReadsTheLocalClockToTheSecond) {
    const std::array<Lettura, 6> letture{{
        // Summer time begins in Rome at 01:00 UT: 01:59:59 then 03:00:00.
        {"Europe/Rome", Ut(2024, 3, 31, 0, 59, 59), QDate(2024, 3, 31), QTime(1, 59, 59), 3600},
        {"Europe/Rome", Ut(2024, 3, 31, 1), QDate(2024, 3, 31), QTime(3, 0), 7200},
        {"Europe/Rome", Ut(2024, 3, 31, 17, 34, 47), QDate(2024, 3, 31), QTime(19, 34, 47), 7200},
        // Sydney, a day ahead of UT.
        {"Australia/Sydney", Ut(2024, 6, 30, 20), QDate(2024, 7, 1), QTime(6, 0), 36000},
        // Amsterdam's +0:19:32 until 1937.
        {"Europe/Amsterdam", Ut(1920, 6, 1, 12), QDate(1920, 6, 1), QTime(13, 19, 32), 4772},
        // New York, a day behind UT.
        {"America/New_York", Ut(2024, 1, 1, 2, 30), QDate(2023, 12, 31), QTime(21, 30), -18000},
    }};
    for (const auto& l : letture) {
        const luogo::Orologio orologio(QTimeZone(l.fuso), l.data.addDays(-1), l.data.addDays(1));
        // Half a second short of the whole second still reads it.
        const auto ora = orologio.Locale(luogo::GiornoGiuliano(l.ut) - 0.4 / 86400);
        EXPECT_EQ(ora.data, l.data) << l.fuso;
        EXPECT_EQ(ora.ora, l.ora) << l.fuso << ' ' << ora.ora.toString().toStdString();
        EXPECT_EQ(ora.scarto, l.scarto) << l.fuso;
        // Far outside the span read: QTimeZone's own offset.
        const luogo::Orologio lontano(QTimeZone(l.fuso), QDate(1950, 1, 1), QDate(1950, 1, 2));
        EXPECT_EQ(lontano.Locale(luogo::GiornoGiuliano(l.ut)).scarto, l.scarto) << l.fuso;
    }
}

} // namespace
