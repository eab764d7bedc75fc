// Writing a picture, PNG or SVG, whole or not at all (through scrittura/file.h): the
// picture is encoded in memory first, then saved, so a failure leaves the earlier file of
// that name as it was and says why in Italian.
#pragma once

#include "scrittura/file.h"

#include <QImage>
#include <QPainter>
#include <QSize>

#include <functional>

namespace scrittura {

// A drawing: given a painter on a white page and the page's size in logical pixels, draws
// the picture (the same call draws the PNG and the SVG).
using Disegno = std::function<void(QPainter& pittore, QSizeF pagina)>;

// ScriviPng
// Given: the file's name, the image, optionally where to put the reason of a failure.
// Returns: true when the file holds the image as PNG; false when nothing was changed.
bool ScriviPng(const QString& nome, const QImage& immagine, QString* errore = nullptr);

// ScriviSvg
// Given: the file's name, the page's size in logical pixels (the SVG's size and view box),
//        the SVG's title, the drawing, optionally where to put the reason of a failure.
// Returns: true when the file holds the drawing as SVG; false when nothing was changed.
bool ScriviSvg(const QString& nome, QSize pagina, const QString& titolo, const Disegno& disegno,
               QString* errore = nullptr);

// ScriviDisegno
// Given: a file's name ending in .png or .svg (either case), the page's size in logical
//        pixels, the SVG's title, the drawing, where to put the reason of a failure and,
//        for PNG, the device pixels a logical pixel (2: a page of 1200 x 850 is a PNG of
//        2400 x 1700 pixels).
// Returns: true when written; false when nothing was changed, also for any other ending
//          ("impossibile scrivere NOME: il nome deve finire in .png o .svg").
bool ScriviDisegno(const QString& nome, QSize pagina, const QString& titolo,
                   const Disegno& disegno, QString* errore = nullptr, double rapporto = 2);

} // namespace scrittura
