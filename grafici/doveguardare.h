// "Dove guardare": the horizon at a civil twilight from a place, drawn to its geometry
// (grafici/proiezione.h): the sky above the horizon with an altitude scale, the compass
// directions along the horizon, the Sun below it, Mercury, Venus and the Moon (its phase
// drawn, lit towards the Sun) where they stand, each labelled with its altitude and its
// direction in words, and the brightest stars as landmarks, named where there is room. One
// drawing for the window, PNG and SVG.
#pragma once

#include "grafici/crepuscolo.h"
#include "grafici/proiezione.h"
#include "grafici/stile.h"

#include <QFont>
#include <QPainter>
#include <QSize>
#include <QString>

#include <vector>

namespace grafici {

// The page of the picture in logical pixels; a PNG has twice as many each way.
inline constexpr QSize PAGINA_ORIZZONTE(1000, 560);

// The bands above and below the sky, logical pixels: the heading and the note on scale.
inline constexpr double ALTO_TITOLO = 48;
inline constexpr double ALTO_NOTA = 24;

// Given: a sky. Returns: the heading, e.g. "Dove guardare da Roma: sabato 13 dicembre
//        2026, fine del crepuscolo civile alle 17:04 (Europe/Rome)"; for a moment chosen,
//        "Dove guardare da Roma: sabato 13 dicembre 2026 alle 17:30 (Europe/Rome), Sole a
//        −9,1°".
QString TitoloDoveGuardare(const CieloDelCrepuscolo& cielo);

// ProiezioneDelDisegno
// Given: the rectangle the picture fills (logical pixels) and the sky.
// Returns: the projection DisegnaDoveGuardare draws with: ProiezionePer over the rectangle
//          less the heading's and the note's bands.
Proiezione ProiezioneDelDisegno(const QRectF& dove, const CieloDelCrepuscolo& cielo);

// DisegnaDoveGuardare
// Given: a painter, the rectangle to fill (logical pixels), the sky and the page's ground
//        and ink (of the heading's and the note's bands).
// Draws: the heading, the sky and the ground, the altitude scale every 10 degrees (20 when
//        a degree is under 4 pixels), the sixteen compass points and their azimuths, the
//        bodies (each centre at ProiezioneDelDisegno(...).Punto(altitude, azimuth): Mercury
//        and Venus as dots of their colours, the Moon as its lit phase, the Sun as an orange
//        disc) with their labels, every star above the horizon within the sky as a dot
//        sized by its magnitude, named where EtichetteDoveGuardare finds room, and the note
//        on the projection. A body outside the window is drawn as a pointer at its edge,
//        labelled. Discs are not to scale.
void DisegnaDoveGuardare(QPainter& pittore, const QRectF& dove, const CieloDelCrepuscolo& cielo,
                         const Carta& carta = {});

// A label of the picture as placed: its text, its rectangle (logical pixels), and whether
// it names a star.
struct EtichettaDelDisegno {
    QString testo;
    QRectF riquadro;
    bool stella;
};

// EtichetteDoveGuardare
// Given: the rectangle the picture fills, the sky and the painter's font.
// Returns: the labels DisegnaDoveGuardare draws, in the order placed: each body's beside
//          its mark, on nothing drawn where there is room; then the stars shown, brightest
//          first, each beside its dot where it covers no label and no body and stays above
//          the horizon, or left unnamed.
std::vector<EtichettaDelDisegno> EtichetteDoveGuardare(const QRectF& dove,
                                                       const CieloDelCrepuscolo& cielo,
                                                       const QFont& carattere = QFont());

// SalvaDoveGuardare
// Given: the sky and a file name ending in .png or .svg (either case).
// Writes: the picture on PAGINA_ORIZZONTE, PNG at twice that size, whole or not at all.
// Returns: an empty text, or the reason in Italian why nothing was written.
QString SalvaDoveGuardare(const CieloDelCrepuscolo& cielo, const QString& file);

} // namespace grafici
