#include "grafici/oculare.h"

#include "grafici/disco.h"

#include <QPolygonF>

namespace grafici {

namespace {

const QColor LUCE(250, 246, 225);
const QColor OMBRA(48, 48, 58);
const QColor ZENIT(150, 150, 150);

} // namespace

QString NomeVisione(Visione visione) {
    switch (visione) {
    case Visione::Diritta:
        return QStringLiteral("Occhio o binocolo (diritta)");
    case Visione::Capovolta:
        return QStringLiteral("Telescopio (capovolta)");
    case Visione::Speculare:
        return QStringLiteral("Telescopio con diagonale (speculare)");
    }
    return {};
}

QString OrientamentoVisione(Visione visione) {
    switch (visione) {
    case Visione::Diritta:
        return QStringLiteral("zenit in alto, est e ovest come in cielo");
    case Visione::Capovolta:
        return QStringLiteral("zenit in basso, est e ovest scambiati");
    case Visione::Speculare:
        return QStringLiteral("zenit in alto, est e ovest scambiati");
    }
    return {};
}

QTransform TrasformazioneVisione(Visione visione, QPointF centro) {
    QTransform t;
    switch (visione) {
    case Visione::Diritta:
        return t;
    case Visione::Capovolta:
        t.translate(centro.x(), centro.y());
        t.rotate(180);
        t.translate(-centro.x(), -centro.y());
        return t;
    case Visione::Speculare:
        t.translate(centro.x(), centro.y());
        t.scale(-1, 1);
        t.translate(-centro.x(), -centro.y());
        return t;
    }
    return t;
}

void DisegnaCampoOculare(QPainter& pittore, const QRectF& campo, const AstroVisto& pianeta,
                         Visione visione) {
    const QPointF centro = campo.center();
    const double raggioCampo = campo.width() / 2;
    const double scala = campo.width() / CAMPO_OCULARE; // pixels an arc-second
    pittore.save();
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setTransform(TrasformazioneVisione(visione, centro), true);
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(Qt::black);
    pittore.drawEllipse(centro, raggioCampo, raggioCampo);
    DisegnaDisco(pittore, centro, pianeta.diametro / 2 * scala, pianeta.fase, pianeta.lembo, LUCE,
                 OMBRA);
    // The zenith's mark, on the field's edge straight up in the upright view.
    const double cima = centro.y() - raggioCampo;
    pittore.setBrush(ZENIT);
    pittore.drawPolygon(QPolygonF{QPointF(centro.x(), cima + 2), QPointF(centro.x() - 7, cima + 14),
                                  QPointF(centro.x() + 7, cima + 14)});
    pittore.restore();
}

} // namespace grafici
