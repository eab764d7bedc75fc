// The disc of Mercury or Venus as in a small telescope: the lit part shaped by the phase,
// on the side of the Sun; near inferior conjunction the Sun's limb and the planet as a
// black disc; the date caption (Universal Time, or another the caller words) at the
// top-left corner. DisegnaOsservazione is the one
// entry point every window and effemeridi --png draw a planet's picture box with.
#pragma once

#include "astro/calendario.h"
#include "astro/procedura.h"
#include "disegno/superficiedisegno.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <string>
#include <string_view>

namespace disegno {

enum class Pianeta { Mercurio, Venere };

// The picture box: 200 x 200 logical pixels, yellow on blue.
inline constexpr QSize LATO_FIGURA(200, 200);
inline constexpr QRgb SFONDO_FIGURA = 0xff0000ff;
inline constexpr QRgb PRIMO_PIANO_FIGURA = 0xffffff00;

// Given: the device pixel ratio (1 for a plain image; a widget's devicePixelRatioF()).
// Returns: a blank surface as a picture box holds it: LATO_FIGURA, yellow on blue, the
//          caption in the window's small font, at that ratio.
SuperficieDisegno SuperficieFigura(qreal rapportoPixel = 1);

// DisegnaOsservazione
// Given: a surface (any ratio; SuperficieFigura makes the picture box's own), the planet,
//        its observation at the moment (astro::OsservaPianeta) and the moment's five texts,
//        printed as they stand in the caption.
// Draws: the picture box exactly as the window shows it after computing that moment:
//        DisegnaPianeta on the phase panel text, the word "Sera" or "Mattina" and the
//        unrounded d2, k1 and psi. At ratio 1 the pixels are those of a 200 x 200 image;
//        at ratio r the same figure in r times as many pixels each way. A caption given
//        (the local date and time, for a window that speaks in the place's clock) is
//        printed in place of the five texts.
void DisegnaOsservazione(SuperficieDisegno& superficie, Pianeta pianeta,
                         const astro::OsservazionePianeta& osservazione,
                         const astro::DataOra& data, const QString& didascalia = {});

// FiguraOsservazione
// Given: as DisegnaOsservazione (the caption too), and the device pixel ratio.
// Returns: a new picture box's image (SuperficieFigura at that ratio) drawn by
//          DisegnaOsservazione; its devicePixelRatio() is the ratio, so a QPainter draws it
//          200 x 200 logical pixels large.
QImage FiguraOsservazione(Pianeta pianeta, const astro::OsservazionePianeta& osservazione,
                          const astro::DataOra& data, qreal rapportoPixel = 1,
                          const QString& didascalia = {});

// DescrizioneOsservazione
// Given: the planet and its observation.
// Returns: what DisegnaOsservazione draws, said in Italian for a screen reader: the planet,
//          the lit percentage (k1, rounded) and the lit side, then the evening or morning
//          word: "Mercurio: 53% illuminato, lato illuminato a sinistra; mattina". Below
//          phase 0.01 the black disc: "Venere: disco nero sul Sole" where the Sun's disc
//          holds the planet's centre, "Venere: disco nero, bordo del Sole a destra" where
//          only the Sun's limb is in the box, else "Venere: disco nero; sera".
QString DescrizioneOsservazione(Pianeta pianeta, const astro::OsservazionePianeta& osservazione);

// What the drawing is made of, as the panel holds it when the disc is drawn.
struct DatiDisegno {
    std::string fase;    // the phase box's text, in the regional format
    std::string parola;  // the visibility box's text: "Sera" or "Mattina"
    double d2;           // angular diameter 0.1 day after the entered moment, arc-seconds
    double k1;           // phase at the entered moment, unrounded
    double psi;          // elongation at the entered moment, degrees, unrounded
    astro::DataOra data; // the five boxes' texts, printed as they stand
};

// Given: the planet and the phase f read from the panel (0 to 1).
// Returns: the phase drawn, snapped away from one half so that the terminator's aspect
//          1 / (1 - 2f) never divides by zero: Mercury 0.48 < f <= 0.5 becomes 0.48;
//          Venus 0.46 <= f <= 0.5 becomes 0.51, then 0.42 < f < 0.46 becomes 0.42.
double FaseDisegnata(Pianeta pianeta, double f);

// Draws the planet on a 200 x 200 unit surface, the planet's centre at (100, 100) and one
// arc-second two units (the radius in units is the diameter in arc-seconds): scale and
// clear, then the gibbous or crescent figure lit on the right for "Sera" and on the left
// for "Mattina", then, for a phase k1 below 0.01, the Sun's disc 7200 units a degree of
// elongation away on the lit side and the planet as a black disc, then the caption
// "G/M/A  TU=O:M", or the caption given when there is one. The phase text is read in the
// given decimal separator.
void DisegnaPianeta(SuperficieDisegno& superficie, Pianeta pianeta, const DatiDisegno& dati,
                    std::string_view separatore, const QString& didascalia = {});

} // namespace disegno
