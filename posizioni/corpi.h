// The four bodies of the precise positions and their radii.
#pragma once

#include <array>

namespace posizioni {

enum class Corpo { Sole, Luna, Mercurio, Venere };

inline constexpr std::array<Corpo, 4> CORPI = {Corpo::Sole, Corpo::Luna, Corpo::Mercurio,
                                               Corpo::Venere};

// Equatorial radii, km: the Sun's of the eclipse and transit canons (959.63" at 1 au), the
// Moon's mean radius, the planets' of the IAU Working Group on Cartographic Coordinates.
inline constexpr double RAGGIO_SOLE_KM = 696000.0;
inline constexpr double RAGGIO_LUNA_KM = 1737.4;
inline constexpr double RAGGIO_MERCURIO_KM = 2439.7;
inline constexpr double RAGGIO_VENERE_KM = 6051.8;

// Given: a body. Returns: its radius, km.
constexpr double Raggio(Corpo corpo) {
    switch (corpo) {
    case Corpo::Sole:
        return RAGGIO_SOLE_KM;
    case Corpo::Luna:
        return RAGGIO_LUNA_KM;
    case Corpo::Mercurio:
        return RAGGIO_MERCURIO_KM;
    case Corpo::Venere:
        return RAGGIO_VENERE_KM;
    }
    return 0;
}

constexpr bool EPianeta(Corpo corpo) { return corpo == Corpo::Mercurio || corpo == Corpo::Venere; }

} // namespace posizioni
