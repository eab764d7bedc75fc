#include "cielo/visibilita.h"

#include "posizioni/rifrazione.h"

#include <erfam.h>

#include <algorithm>
#include <cmath>

namespace cielo {

namespace {

// The visual band's constants (Schaefer 1998): the magnitude scale's zero point and the
// Sun's magnitude; brightness in the papers' units (erg s^-1 cm^-2 Hz^-1 per square
// arc-second, scaled) and nanolamberts.
constexpr double MAGNITUDINE_ZERO = -11.05;
constexpr double MAGNITUDINE_SOLE = -26.74;
constexpr double NANOLAMBERT = 1.11e-15;
constexpr double CIELO_NOTTURNO = 1.0e-13; // the night sky at the zenith, solar mean

// The heights the haze and the water vapour thin out with, metres: the aerosols' 1 500 m
// of the papers (the haze stays in the lowest air: at Quito, 2 850 m, a longer height
// would leave the limit near the horizon 0.5 magnitude too bright against the reference);
// the water vapour's own, its column halving every 2 km. The Rayleigh scattering goes
// with the pressure itself, the column of air above the place.
constexpr double QUOTA_SCALA_AEROSOL = 1500;
constexpr double QUOTA_SCALA_VAPORE = 3000;
constexpr double PRESSIONE_MARE = 1013.25; // hPa

// The eye's threshold (Schaefer 1990, from Blackwell's and Knoll's data): I = C1 (1 +
// sqrt(C2 B))^2 foot-candles against a background B in nanolamberts, with the rods'
// constants at night and the cones' by day. The papers part them at 1 500 nL; the limit
// passes from one to the other across 1 400 to 1 650 nL (log-linear in the background),
// so that it never jumps: a jump would move a window's first minute back and forth.
constexpr double NOTTE_FINO_A = 1400;  // nL
constexpr double GIORNO_DA = 1650;     // nL
constexpr double C1_NOTTE = 1.58489e-10; // 10^-9.8
constexpr double C2_NOTTE = 1.25893e-2;  // 10^-1.9
constexpr double C1_GIORNO = 4.46684e-9; // 10^-8.35
constexpr double C2_GIORNO = 1.25893e-6; // 10^-5.9

// The standard observer of the threshold's data, whose pupil the others' are compared with.
constexpr double ETA_RIFERIMENTO = 25;

// Given: a geometric altitude, degrees. Returns: its zenith distance's cosine, the altitude
//        kept above -1 degree, where the air masses stay finite.
double CosenoZenitale(double altezza) {
    return std::sin(std::max(altezza, -1.0) * ERFA_DD2R);
}

// The air masses of the layers (Schaefer 1998): the gas's, the aerosols' nearer the
// ground, the ozone's in a shell 20 km up; and the plain one the sky's brightness uses.
double MassaGas(double c) { return 1 / (c + 0.0286 * std::exp(-10.5 * c)); }
double MassaAerosol(double c) { return 1 / (c + 0.0123 * std::exp(-24.5 * c)); }
double MassaOzono(double c) {
    const double s = std::sqrt(std::max(0.0, 1 - c * c)) / (1 + 20.0 / 6378.0);
    return 1 / std::sqrt(1 - s * s);
}
double MassaCielo(double c) { return 1 / (c + 0.025 * std::exp(-11 * c)); }

// Given: the decimal year. Returns: the month as a continuous number, 1 at mid-January.
double Mese(double anno) {
    return 0.5 + 12 * (anno - std::floor(anno));
}

// Given: a body's magnitude, its distance from the point (degrees) and the extinction
//        towards it (magnitudes at the body's air mass, total coefficient k at the point's
//        air mass x).
// Returns: the light it scatters into the point, the papers' units (Krisciunas & Schaefer
//          1991: Rayleigh and Mie scattering and the aureole within ten degrees).
double Diffusa(double magnitudine, double distanza, double estinzioneCorpo, double k, double x) {
    const double rho = std::max(distanza, 0.25);
    const double c = std::cos(rho * ERFA_DD2R);
    const double f =
        6.2e7 / (rho * rho) + std::pow(10.0, 6.15 - rho / 40) + std::pow(10.0, 5.36) * (1.06 + c * c);
    const double attenuazione = std::pow(10.0, -0.4 * estinzioneCorpo);
    return std::pow(10.0, -0.4 * (magnitudine - MAGNITUDINE_ZERO + 43.27)) *
           (1 - std::pow(10.0, -0.4 * k * x)) * (f * attenuazione + 440000 * (1 - attenuazione));
}

// Given: the eye's age, years, and the background, nanolamberts.
// Returns: the pupil's diameter, mm (Schaefer 1990, after Kumnick): wider in the dark,
//          narrower with age.
double Pupilla(double eta, double luminosita) {
    const double b = std::max(luminosita, 1e-3);
    return 10 * (0.534 - 0.00211 * eta -
                 (0.236 - 0.00127 * eta) * std::tanh(0.40 * std::log10(b) - 2.20));
}

// Given: the background seen by the eye, nanolamberts, and the point's colour index B-V.
// Returns: the least light of a point the eye sees against it, foot-candles. The rods see
//          blue better than the visual band measures it: in night vision a point's light
//          counts 1 - (B-V)/2 magnitudes more (Schaefer 1990's colour correction).
double Soglia(double luminosita, double indiceColore) {
    const double colore = std::pow(10.0, -0.4 * (1 - indiceColore / 2));
    const double notte =
        colore * C1_NOTTE * std::pow(1 + std::sqrt(C2_NOTTE * luminosita), 2);
    const double giorno = C1_GIORNO * std::pow(1 + std::sqrt(C2_GIORNO * luminosita), 2);
    const double peso = std::clamp(std::log(luminosita / NOTTE_FINO_A) /
                                       std::log(GIORNO_DA / NOTTE_FINO_A),
                                   0.0, 1.0);
    return std::exp((1 - peso) * std::log(notte) + peso * std::log(giorno));
}

// Given: a geometric altitude, degrees, and the air. Returns: the apparent altitude, the
//        standard refraction scaled to the air's pressure and temperature.
double Apparente(double altezza, const Atmosfera& atmosfera) {
    return altezza + posizioni::RifrazioneStandard(altezza) * (atmosfera.pressioneHpa / 1010) *
                         (283 / (273 + atmosfera.temperaturaC));
}

} // namespace

double PressioneStandard(double quotaM) {
    return PRESSIONE_MARE * std::pow(1 - 0.0065 * quotaM / 288.15, 5.255);
}

Strumento OcchioNudo() { return {}; }
Strumento Binocolo() { return {50, 10, TRASMISSIONE_BINOCOLO, true}; }
Strumento Telescopio(double aperturaMm, double ingrandimenti) {
    return {aperturaMm, ingrandimenti, TRASMISSIONE_TELESCOPIO, false};
}

Condizioni CondizioniPredefinite(double quotaM) {
    return {{PressioneStandard(quotaM), 15, 40}, {}, OcchioNudo()};
}

Coefficienti CoefficientiEstinzione(const Atmosfera& atmosfera, double latitudine,
                                    double quotaM, double anno) {
    const double umidita = std::clamp(atmosfera.umiditaPercento, 1.0, 99.0) / 100;
    const double stagione = 2 * ERFA_DPI * (Mese(anno) - 3) / 12;
    const double emisfero = latitudine >= 0 ? 1 : -1;
    const double lat = latitudine * ERFA_DD2R;
    Coefficienti k{};
    k.rayleigh = 0.1066 * atmosfera.pressioneHpa / PRESSIONE_MARE;
    k.aerosol = 0.1 * std::exp(-quotaM / QUOTA_SCALA_AEROSOL) *
                std::pow(1 - 0.32 / std::log(umidita), 1.33) *
                (1 + 0.33 * emisfero * std::sin(stagione));
    k.ozono = 0.031 * (3 + 0.4 * (lat * std::cos(stagione) - std::cos(3 * lat))) / 3;
    k.vapore = 0.031 * 0.94 * umidita * std::exp(atmosfera.temperaturaC / 15) *
               std::exp(-quotaM / QUOTA_SCALA_VAPORE);
    return k;
}

double Estinzione(const Coefficienti& k, double altezza) {
    const double c = CosenoZenitale(altezza);
    return (k.rayleigh + k.vapore) * MassaGas(c) + k.aerosol * MassaAerosol(c) +
           k.ozono * MassaOzono(c);
}

double LuminositaCielo(const Scena& scena, const Coefficienti& k) {
    const double totale = k.rayleigh + k.aerosol + k.ozono + k.vapore;
    const double c = CosenoZenitale(scena.altezza);
    const double x = MassaCielo(c);
    const double zenitale = 90 - std::max(scena.altezza, -1.0);

    // The night sky: airglow, brighter at solar maximum and towards the horizon, and the
    // zodiacal light and faint stars.
    const double ciclo = 1 + 0.3 * std::cos(2 * ERFA_DPI * (scena.anno - 1992) / 11);
    const double seno2 = 1 - c * c;
    const double notte = CIELO_NOTTURNO * ciclo * (0.4 + 0.6 / std::sqrt(1 - 0.96 * seno2)) *
                         std::pow(10.0, -0.4 * totale * x);

    // The Sun: daylight scattered into the point, or the twilight glow when the Sun is
    // down, whichever is the less.
    const double distanzaSole = std::max(scena.distanzaSole, 0.25);
    const double estinzioneSole =
        scena.altezzaSole > 0 ? totale * MassaCielo(CosenoZenitale(scena.altezzaSole)) : 1e3;
    const double giorno = Diffusa(MAGNITUDINE_SOLE, distanzaSole, estinzioneSole, totale, x);
    const double crepuscolo =
        std::pow(10.0, -0.4 * (MAGNITUDINE_SOLE - MAGNITUDINE_ZERO + 32.5 - scena.altezzaSole -
                               zenitale / (360 * totale))) *
        (100 / distanzaSole) * (1 - std::pow(10.0, -0.4 * totale * x));

    // The Moon, by its phase (Krisciunas & Schaefer 1991).
    double luna = 0;
    if (scena.altezzaLuna > 0) {
        const double a = std::abs(scena.angoloFaseLuna);
        const double magnitudineLuna = -12.73 + 0.026 * a + 4e-9 * std::pow(a, 4);
        luna = Diffusa(magnitudineLuna, scena.distanzaLuna,
                       totale * MassaCielo(CosenoZenitale(scena.altezzaLuna)), totale, x);
    }
    return (notte + std::min(giorno, crepuscolo) + luna) / NANOLAMBERT;
}

double MagnitudineLimite(const Scena& scena, const Condizioni& condizioni, double indiceColore) {
    return MagnitudineLimite(scena, condizioni, indiceColore,
                             CoefficientiEstinzione(condizioni.atmosfera, scena.latitudine,
                                                    scena.quotaM, scena.anno));
}

double MagnitudineLimite(const Scena& scena, const Condizioni& condizioni, double indiceColore,
                         const Coefficienti& k) {
    // The light comes down along the refracted ray: the point's apparent altitude.
    Scena apparente = scena;
    apparente.altezza = Apparente(scena.altezza, condizioni.atmosfera);
    const double cielo = LuminositaCielo(apparente, k);
    const Strumento& s = condizioni.strumento;
    const double eta = condizioni.occhio.etaAnni;

    // What the optics do to the point and to the sky (Schaefer 1990): the aperture gathers
    // the point's light over the pupil's; the magnification spreads the sky's; an exit
    // pupil wider than the eye's wastes both; the glass loses some; one eye sees less than two.
    double fattorePunto = 1;  // divides the light of the point reaching the eye
    double fattoreCielo = 1;  // divides the sky's brightness seen
    const double pupillaNuda = Pupilla(eta, cielo); // against the sky itself
    double pupilla = pupillaNuda;
    if (!s.OcchioNudo()) {
        // The eye's pupil against the sky as seen through the eyepiece, a step refined.
        for (int i = 0; i < 2; ++i) {
            const double pupillaUscita = s.aperturaMm / std::max(s.ingrandimenti, 1.0);
            const double trabocco = pupillaUscita > pupilla
                                        ? std::pow(pupillaUscita / pupilla, 2)
                                        : 1.0;
            const double apertura = std::pow(pupilla / s.aperturaMm, 2);
            const double ingrandimento = std::pow(std::max(s.ingrandimenti, 1.0), 2);
            const double vetro = 1 / std::clamp(s.trasmissione, 0.01, 1.0);
            fattorePunto = vetro * trabocco * apertura;
            fattoreCielo = vetro * trabocco * apertura * ingrandimento;
            pupilla = Pupilla(eta, cielo / fattoreCielo);
        }
    }
    if (!s.dueOcchi) {
        fattorePunto *= std::sqrt(2.0);
    }
    // Age: the pupil's light against a young observer's under the same sky; acuity: a
    // sharper eye concentrates the point's light on fewer receptors.
    const double etaFattore =
        std::pow(Pupilla(ETA_RIFERIMENTO, cielo) / pupillaNuda, 2);
    const double acuita = 1 / std::pow(std::max(condizioni.occhio.snellen, 0.05), 2);

    const double soglia = Soglia(cielo / fattoreCielo, indiceColore) * fattorePunto * etaFattore * acuita;
    const double aTerra = -16.57 - 2.5 * std::log10(soglia);
    return aTerra - Estinzione(k, apparente.altezza);
}

} // namespace cielo
