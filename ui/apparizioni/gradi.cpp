#include "ui/apparizioni/gradi.h"

#include <QRegularExpression>

#include <cmath>

namespace ui {

std::optional<double> LeggiGradi(const QString& testo, Coordinata coordinata) {
    QString t = testo.trimmed().toUpper();
    const bool latitudine = coordinata == Coordinata::Latitudine;
    const QString positiva = latitudine ? QStringLiteral("N") : QStringLiteral("E");
    const QString negative = latitudine ? QStringLiteral("S") : QStringLiteral("OW");
    int segno = 1;
    bool lettera = false;
    if (!t.isEmpty() && (positiva.contains(t.back()) || negative.contains(t.back()))) {
        segno = negative.contains(t.back()) ? -1 : 1;
        lettera = true;
        t.chop(1);
        t = t.trimmed();
    }
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    t.replace(QChar(0x2212), QLatin1Char('-')); // the typographic minus
    // Digits, at most one point, an optional sign: nothing else (no exponent, no "inf").
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!numero.match(t).hasMatch() || (lettera && (t.startsWith('-') || t.startsWith('+')))) {
        return std::nullopt;
    }
    const double gradi = segno * t.toDouble();
    const double limite = latitudine ? 90 : 180;
    if (!std::isfinite(gradi) || std::abs(gradi) > limite) {
        return std::nullopt;
    }
    return gradi;
}

} // namespace ui
