// The three apparitions charts drawn offscreen, under a heading that names the place and
// the dates, into a picture or a file (PNG or SVG) of a size readable on paper.
#pragma once

#include "grafici/dati.h"

#include <QImage>
#include <QPainter>
#include <QString>

namespace grafici {

// The page of the charts in logical pixels: A4 landscape's proportions, text of 9 points
// about 2.5 mm high when printed across the sheet.
inline constexpr QSize PAGINA(1200, 850);

// Given: the data. Returns: the heading, e.g. "Mercurio e Venere da Rome (41,90° N,
//        12,48° E; Europe/Rome): dal 13 dicembre 2026 al 12 dicembre 2027; apparizioni
//        sopra 5°"; a place without a name is given by its coordinates and zone alone.
QString Intestazione(const DatiApparizioni& dati);

// Given: a painter, the rectangle to fill (logical pixels) and the data.
// Draws the heading and the three charts of the data's whole range. Needs a QApplication.
void DisegnaGrafici(QPainter& pittore, const QRectF& dove, const DatiApparizioni& dati);

// Given: the data, the size in logical pixels and the device pixel ratio.
// Returns: the page on a white ground.
QImage ImmagineGrafici(const DatiApparizioni& dati, QSize dimensione = PAGINA, double rapporto = 2);

// SalvaGrafici
// Given: the data and a file name ending in .png or .svg (either case).
// Writes the page, whole or not at all (scrittura/): PNG at twice the logical size, or SVG
// at the logical size; an earlier file of that name is left as it was on failure.
// Returns: an empty text, or the reason in Italian why nothing was written.
QString SalvaGrafici(const DatiApparizioni& dati, const QString& file);

} // namespace grafici
