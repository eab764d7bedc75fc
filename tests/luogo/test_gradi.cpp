// Coordinates as typed: decimal degrees with either separator, degrees, minutes and seconds
// with their marks or blanks, the hemisphere's letter or a sign; everything else refused.
#include "luogo/gradi.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

using luogo::Coordinata;

struct Lettura {
    const char* testo;
    Coordinata coordinata;
    std::optional<double> gradi; // none: refused
};

void PrintTo(const Lettura& l, std::ostream* os) {
    *os << l.testo;
}

class LetturaProva : public testing::TestWithParam<Lettura> {};

TEST_P(LetturaProva, ReadsOrRefuses) {
    const Lettura& l = GetParam();
    const auto gradi = luogo::LeggiGradi(QString::fromUtf8(l.testo), l.coordinata);
    if (!l.gradi) {
        EXPECT_FALSE(gradi) << *gradi;
        return;
    }
    ASSERT_TRUE(gradi);
    EXPECT_NEAR(*gradi, *l.gradi, 1e-12);
}

constexpr auto LAT = Coordinata::Latitudine;
constexpr auto LON = Coordinata::Longitudine;

INSTANTIATE_TEST_SUITE_P(
    Testi, LetturaProva,
    testing::Values(
        // Decimal degrees.
        Lettura{"41,9", LAT, 41.9}, Lettura{"41.9N", LAT, 41.9}, Lettura{"12,5 E", LON, 12.5},
        Lettura{"-3.7", LON, -3.7}, Lettura{"3.7 O", LON, -3.7}, Lettura{"3.7w", LON, -3.7},
        Lettura{"33.87 S", LAT, -33.87}, Lettura{"\u22123,7", LON, -3.7}, Lettura{".5", LAT, 0.5},
        Lettura{"+90", LAT, 90.0}, Lettura{"180 W", LON, -180.0},
        // Degrees and minutes, and seconds, with marks or blanks.
        Lettura{"45°28'N", LAT, 45 + 28 / 60.0}, Lettura{"9°11'E", LON, 9 + 11 / 60.0},
        Lettura{"45 28 N", LAT, 45 + 28 / 60.0}, Lettura{"45 28", LAT, 45 + 28 / 60.0},
        Lettura{"33°52′10″S", LAT, -(33 + 52 / 60.0 + 10 / 3600.0)},
        Lettura{"33 52 10 s", LAT, -(33 + 52 / 60.0 + 10 / 3600.0)},
        Lettura{"45° 28,5' N", LAT, 45 + 28.5 / 60.0},
        Lettura{"0°7'30''W", LON, -(7 / 60.0 + 30 / 3600.0)},
        Lettura{"-0 7 30", LON, -(7 / 60.0 + 30 / 3600.0)}, Lettura{"45°", LAT, 45.0},
        // Refused.
        Lettura{"quarantuno", LAT, std::nullopt}, Lettura{"91", LAT, std::nullopt},
        Lettura{"41 E", LAT, std::nullopt}, Lettura{"12 N", LON, std::nullopt},
        Lettura{"-180,5", LON, std::nullopt}, Lettura{"inf", LON, std::nullopt},
        Lettura{"nan", LAT, std::nullopt}, Lettura{"1e2", LON, std::nullopt},
        Lettura{"-45 N", LAT, std::nullopt}, Lettura{"", LAT, std::nullopt},
        Lettura{"N", LAT, std::nullopt}, Lettura{"45 60", LAT, std::nullopt},
        Lettura{"45 28 60", LAT, std::nullopt}, Lettura{"45,5 28", LAT, std::nullopt},
        Lettura{"45 28 30 10", LAT, std::nullopt}, Lettura{"45'28°", LAT, std::nullopt},
        Lettura{"41,9,1", LAT, std::nullopt}, Lettura{"89 60 N", LAT, std::nullopt},
        Lettura{"90 0 1", LAT, std::nullopt}));

// Why a text is refused, for the message --luogo gives.
struct Motivo {
    const char* testo;
    Coordinata coordinata;
    luogo::ErroreGradi errore;
};

void PrintTo(const Motivo& m, std::ostream* os) {
    *os << m.testo;
}

class MotivoProva : public testing::TestWithParam<Motivo> {};

TEST_P(MotivoProva, SaysWhy) {
    const Motivo& m = GetParam();
    const auto lettura = luogo::LeggiCoordinata(QString::fromUtf8(m.testo), m.coordinata);
    EXPECT_EQ(lettura.errore, m.errore);
    EXPECT_EQ(lettura.gradi.has_value(), m.errore == luogo::ErroreGradi::Nessuno);
}

using E = luogo::ErroreGradi;

INSTANTIATE_TEST_SUITE_P(
    Testi, MotivoProva,
    testing::Values(Motivo{"45°28'N", LAT, E::Nessuno}, Motivo{"91", LAT, E::FuoriLimiti},
                    Motivo{"90 0 1", LAT, E::FuoriLimiti}, Motivo{"180 0 1 W", LON, E::FuoriLimiti},
                    Motivo{"-45 N", LAT, E::SegnoELettera}, Motivo{"+9 E", LON, E::SegnoELettera},
                    Motivo{"1e2", LON, E::Illeggibile}, Motivo{"45 60", LAT, E::Illeggibile},
                    Motivo{"41 E", LAT, E::Illeggibile}, Motivo{"", LAT, E::Illeggibile}));

} // namespace
