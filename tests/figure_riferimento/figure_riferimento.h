// Pictures of both planets' boxes as the window drew them at one pixel a pixel before it
// learnt other device pixel ratios (effemeridi --png, 400 x 200, Mercury on the left), and
// the five texts each was drawn for: a gibbous pair, a crescent Venus, a black Venus with
// the Sun off the box, a transit of Venus, and Mercury with the Sun's limb in the box.
// Beside each, NOME_scala2.png: the same boxes drawn at twice the resolution (effemeridi
// --png --scala 2, made once and checked by eye: the same figure, twice as sharp).
#pragma once

#include "astro/calendario.h"

#include <QString>

#include <array>

struct FiguraRiferimento {
    const char* file; // in FIGURE_RIFERIMENTO
    astro::DataOra data;
};

inline const std::array<FiguraRiferimento, 5> FIGURE_RIFERIMENTO_ELENCO{{
    {"2020-03-24_1200.png", {"24", "3", "2020", "12", "0"}},
    {"2020-05-20_1200.png", {"20", "5", "2020", "12", "0"}},
    {"2020-06-03_1200.png", {"3", "6", "2020", "12", "0"}},
    {"2012-06-06_0130.png", {"6", "6", "2012", "1", "30"}},
    {"2016-05-09_1200.png", {"9", "5", "2016", "12", "0"}},
}};

inline QString FileRiferimento(const FiguraRiferimento& f) {
    return QString(FIGURE_RIFERIMENTO) + "/" + f.file;
}

// The same boxes at scale 2.
inline QString FileRiferimentoScala2(const FiguraRiferimento& f) {
    QString nome = FileRiferimento(f);
    return nome.replace(QStringLiteral(".png"), QStringLiteral("_scala2.png"));
}
