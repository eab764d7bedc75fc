// The drawing surface of a picture box: a persistent image with a user scale, a current
// position, a draw width and a fill colour, and the few figures the planet drawings use
// (circles, half-ellipse arcs, points and printed text). The geometry is in logical pixels;
// the image holds them at a device pixel ratio, so that a screen scaled 1.5 or 2 gets
// every figure and the text at its own resolution.
#pragma once

#include "disegno/rasterellisse.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QStringList>

#include <optional>

namespace disegno {

class SuperficieDisegno {
  public:
    // Given: the size in logical pixels, the background colour, the foreground colour and
    // the device pixel ratio (device pixels a logical pixel, 1 or more).
    // The scale starts as one unit a logical pixel, (0, 0) at the top-left corner.
    SuperficieDisegno(QSize pixel, QColor sfondo, QColor primoPiano, qreal rapportoPixel = 1);

    // Makes the image again at another device pixel ratio, cleared as by Pulisci; the
    // scale, the colours, the draw width and the font stay.
    void RapportoPixel(qreal rapportoPixel);
    qreal RapportoPixel() const { return immagine_.devicePixelRatio(); }

    // User scale: (x1, y1) is the top-left corner, (x2, y2) the bottom-right one; y grows
    // downwards when y2 > y1.
    void Scala(double x1, double y1, double x2, double y2);

    // Paints the whole surface in the background colour; the current position becomes (0, 0).
    void Pulisci();

    // Width in logical pixels of lines, arcs and points, whatever the scale; in device
    // pixels it is the width times the ratio, rounded (at least 1).
    void LarghezzaTratto(int pixel);
    int LarghezzaTratto() const { return larghezza_; }

    // Colour that fills the whole circles drawn from now on.
    void ColoreRiempimento(QColor colore);

    // A circle of centre (x, y) and radius r, in user units, traced in the given colour
    // and the draw width. Without a sector it is a whole figure filled with the fill
    // colour; with one it is an arc and is not filled. The aspect is the ratio of the
    // vertical to the horizontal semi-axis: from 1 up the radius is the vertical
    // semi-axis, below 1 the horizontal one. The current position moves to the centre.
    void Cerchio(float x, float y, float raggio, QColor colore,
                 std::optional<Settore> settore = std::nullopt, float aspetto = 1.0F);

    // A point at (x, y), a square as wide as the draw width, in the foreground colour or
    // the given one; the current position moves there.
    void Punto(float x, float y, std::optional<QColor> colore = std::nullopt);

    // Writes the texts back to back at the current position (its top-left corner) in the
    // foreground colour, rendered at the device resolution, then ends the line: the
    // position goes to the left edge of the scale, one line lower.
    void Stampa(const QStringList& testi);

    // Font of the printed texts.
    void Carattere(const QFont& carattere);

    QPointF Posizione() const { return posizione_; }
    // The image in device pixels; its devicePixelRatio() is the surface's ratio.
    const QImage& Immagine() const { return immagine_; }

  private:
    QPointF InPixel(QPointF utente) const;
    QPointF InDispositivo(QPointF logico) const;
    int TrattoDispositivo() const;
    double ScalaX() const;
    double ScalaY() const;

    QSize logico_;
    QImage immagine_;
    QColor sfondo_;
    QColor primoPiano_;
    QColor riempimento_;
    QFont carattere_;
    int larghezza_ = 1;
    double x1_ = 0, y1_ = 0, x2_, y2_;
    QPointF posizione_;
};

} // namespace disegno
