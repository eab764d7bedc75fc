#include "grafici/disco.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace grafici {

QPainterPath ParteIlluminata(QPointF centro, double raggio, double fase, double lembo) {
    // Drawn with the bright limb to the right (+x) about the origin, then turned: +x goes
    // to the direction lembo degrees anticlockwise from up, i.e. a turn of -90 - lembo
    // degrees in Qt's clockwise-positive sense.
    const double f = std::clamp(fase, 0.0, 1.0);
    const double semiasse = std::abs(1 - 2 * f) * raggio;
    const QRectF cerchio(-raggio, -raggio, 2 * raggio, 2 * raggio);
    QPainterPath percorso(QPointF(0, -raggio));
    // The bright limb: from the top through the right-hand side to the bottom.
    percorso.arcTo(cerchio, 90, -180);
    // The terminator back to the top: through the right of the centre line for a crescent,
    // through its left for a gibbous disc.
    percorso.arcTo(QRectF(-semiasse, -raggio, 2 * semiasse, 2 * raggio), -90, f < 0.5 ? 180 : -180);
    percorso.closeSubpath();
    QTransform giro;
    giro.translate(centro.x(), centro.y());
    giro.rotate(-90 - lembo);
    return giro.map(percorso);
}

void DisegnaDisco(QPainter& pittore, QPointF centro, double raggio, double fase, double lembo,
                  const QColor& luce, const QColor& ombra) {
    pittore.save();
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(ombra);
    pittore.drawEllipse(centro, raggio, raggio);
    pittore.setBrush(luce);
    pittore.drawPath(ParteIlluminata(centro, raggio, fase, lembo));
    pittore.restore();
}

} // namespace grafici
