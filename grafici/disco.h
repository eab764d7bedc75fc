// A disc lit by the Sun as it appears on the sky: its lit part bounded by the limb and by
// the terminator (a half-ellipse), turned so that the bright limb points where it does.
// Shared by the horizon picture's Moon and the eyepiece's planets.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

namespace grafici {

// ParteIlluminata
// Given: the disc's centre and radius (pixels, y down), the illuminated fraction (0 to 1)
//        and the bright limb's angle from straight up, degrees, anticlockwise on the page
//        (90: the bright limb on the left).
// Returns: the outline of the lit part: the half-disc on the bright side with the
//          terminator's half-ellipse, of half-width |1 - 2 fase| radii, added beyond the
//          centre line (gibbous) or cut from it (crescent).
QPainterPath ParteIlluminata(QPointF centro, double raggio, double fase, double lembo);

// Given: a painter, as ParteIlluminata, and the colours of the lit and the dark part.
// Draws: the whole disc in the dark colour, then the lit part, both without outline.
void DisegnaDisco(QPainter& pittore, QPointF centro, double raggio, double fase, double lembo,
                  const QColor& luce, const QColor& ombra);

} // namespace grafici
