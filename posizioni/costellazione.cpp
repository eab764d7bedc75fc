#include "posizioni/costellazione.h"

#include <erfa.h>
#include <erfam.h>

#include <array>

namespace posizioni {

namespace {

// The 88 constellations, by abbreviation.
constexpr Costellazione And{"And", "Andromeda"}, Ant{"Ant", "Antlia"}, Aps{"Aps", "Apus"},
    Aqr{"Aqr", "Aquarius"}, Aql{"Aql", "Aquila"}, Ara{"Ara", "Ara"}, Ari{"Ari", "Aries"},
    Aur{"Aur", "Auriga"}, Boo{"Boo", "Bootes"}, Cae{"Cae", "Caelum"}, Cam{"Cam", "Camelopardalis"},
    Cnc{"Cnc", "Cancer"}, CVn{"CVn", "Canes Venatici"}, CMa{"CMa", "Canis Major"},
    CMi{"CMi", "Canis Minor"}, Cap{"Cap", "Capricornus"}, Car{"Car", "Carina"},
    Cas{"Cas", "Cassiopeia"}, Cen{"Cen", "Centaurus"}, Cep{"Cep", "Cepheus"}, Cet{"Cet", "Cetus"},
    Cha{"Cha", "Chamaeleon"}, Cir{"Cir", "Circinus"}, Col{"Col", "Columba"},
    Com{"Com", "Coma Berenices"}, CrA{"CrA", "Corona Australis"}, CrB{"CrB", "Corona Borealis"},
    Crv{"Crv", "Corvus"}, Crt{"Crt", "Crater"}, Cru{"Cru", "Crux"}, Cyg{"Cyg", "Cygnus"},
    Del{"Del", "Delphinus"}, Dor{"Dor", "Dorado"}, Dra{"Dra", "Draco"}, Equ{"Equ", "Equuleus"},
    Eri{"Eri", "Eridanus"}, For{"For", "Fornax"}, Gem{"Gem", "Gemini"}, Gru{"Gru", "Grus"},
    Her{"Her", "Hercules"}, Hor{"Hor", "Horologium"}, Hya{"Hya", "Hydra"}, Hyi{"Hyi", "Hydrus"},
    Ind{"Ind", "Indus"}, Lac{"Lac", "Lacerta"}, Leo{"Leo", "Leo"}, LMi{"LMi", "Leo Minor"},
    Lep{"Lep", "Lepus"}, Lib{"Lib", "Libra"}, Lup{"Lup", "Lupus"}, Lyn{"Lyn", "Lynx"},
    Lyr{"Lyr", "Lyra"}, Men{"Men", "Mensa"}, Mic{"Mic", "Microscopium"}, Mon{"Mon", "Monoceros"},
    Mus{"Mus", "Musca"}, Nor{"Nor", "Norma"}, Oct{"Oct", "Octans"}, Oph{"Oph", "Ophiuchus"},
    Ori{"Ori", "Orion"}, Pav{"Pav", "Pavo"}, Peg{"Peg", "Pegasus"}, Per{"Per", "Perseus"},
    Phe{"Phe", "Phoenix"}, Pic{"Pic", "Pictor"}, Psc{"Psc", "Pisces"},
    PsA{"PsA", "Piscis Austrinus"}, Pup{"Pup", "Puppis"}, Pyx{"Pyx", "Pyxis"},
    Ret{"Ret", "Reticulum"}, Sge{"Sge", "Sagitta"}, Sgr{"Sgr", "Sagittarius"},
    Sco{"Sco", "Scorpius"}, Scl{"Scl", "Sculptor"}, Sct{"Sct", "Scutum"}, Ser{"Ser", "Serpens"},
    Sex{"Sex", "Sextans"}, Tau{"Tau", "Taurus"}, Tel{"Tel", "Telescopium"},
    Tri{"Tri", "Triangulum"}, TrA{"TrA", "Triangulum Australe"}, Tuc{"Tuc", "Tucana"},
    UMa{"UMa", "Ursa Major"}, UMi{"UMi", "Ursa Minor"}, Vel{"Vel", "Vela"}, Vir{"Vir", "Virgo"},
    Vol{"Vol", "Volans"}, Vul{"Vul", "Vulpecula"};

// A zone of the B1875.0 sky: right ascensions from ascensioneMinima (included) to
// ascensioneMassima (excluded), hours, and declinations from declinazioneMinima up, degrees.
struct Zona {
    double ascensioneMinima;
    double ascensioneMassima;
    double declinazioneMinima;
    const Costellazione& costellazione;
};

const Zona ZONE[] = {
#include "posizioni/confini_costellazioni.inc"
};

// The Julian Date (TT) of the Besselian epoch B1875.0.
std::array<double, 2> B1875() {
    std::array<double, 2> jd{};
    eraEpb2jd(1875.0, &jd[0], &jd[1]);
    return jd;
}

// The rotation from the ICRS to the mean equator and equinox of B1875.0: frame bias and
// IAU 2006 precession.
struct Precessione {
    double r[3][3];
    Precessione() {
        const auto jd = B1875();
        eraPmat06(jd[0], jd[1], r);
    }
};

} // namespace

Costellazione CostellazioneDi(double ascensioneRettaJ2000, double declinazioneJ2000) {
    static const Precessione verso1875;
    double j2000[3];
    eraS2c(ascensioneRettaJ2000 * ERFA_DD2R, declinazioneJ2000 * ERFA_DD2R, j2000);
    double v[3];
    eraRxp(const_cast<double(*)[3]>(verso1875.r), j2000, v);
    double alfa = 0;
    double delta = 0;
    eraC2s(v, &alfa, &delta);
    const double ore = eraAnp(alfa) * ERFA_DR2D / 15;
    const double gradi = delta * ERFA_DR2D;
    for (const Zona& zona : ZONE) {
        if (gradi >= zona.declinazioneMinima && ore >= zona.ascensioneMinima &&
            ore < zona.ascensioneMassima) {
            return zona.costellazione;
        }
    }
    return {};
}

} // namespace posizioni
