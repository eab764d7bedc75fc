#include "luogo/gradi.h"

#include "luogo/luogo.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cmath>

namespace luogo {

namespace {

// The marks that may follow the degrees, the minutes and the seconds.
const QString SEGNI[3] = {QStringLiteral("°º"), QStringLiteral("'′’"),
                          QStringLiteral("\"″”")};

} // namespace

LetturaGradi LeggiCoordinata(QStringView testo, Coordinata coordinata) {
    constexpr LetturaGradi ILLEGGIBILE{std::nullopt, ErroreGradi::Illeggibile};
    QString t = testo.trimmed().toString().toUpper();
    t.replace(QStringLiteral("''"), QStringLiteral("\""));
    t.replace(QStringLiteral("′′"), QStringLiteral("″"));
    const bool latitudine = coordinata == Coordinata::Latitudine;
    const QString positiva = latitudine ? QStringLiteral("N") : QStringLiteral("E");
    const QString negative = latitudine ? QStringLiteral("S") : QStringLiteral("OW");
    double segno = 1;
    bool lettera = false;
    if (!t.isEmpty() && (positiva.contains(t.back()) || negative.contains(t.back()))) {
        segno = negative.contains(t.back()) ? -1 : 1;
        lettera = true;
        t.chop(1);
    }
    t = t.trimmed();
    t.replace(QChar(0x2212), QLatin1Char('-')); // the typographic minus
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        if (lettera) {
            return {std::nullopt, ErroreGradi::SegnoELettera};
        }
        segno = t.startsWith(u'-') ? -1 : 1;
        t.remove(0, 1);
    }
    // Up to three parts: digits with at most one decimal point or comma, each optionally
    // followed by its own mark.
    static const QRegularExpression parte(QStringLiteral("^\\s*(\\d+(?:[.,]\\d*)?|[.,]\\d+)\\s*"));
    double valori[3] = {0, 0, 0};
    int parti = 0;
    bool decimali = false;
    qsizetype posizione = 0;
    while (posizione < t.size()) {
        const auto m = parte.match(t.mid(posizione));
        if (!m.hasMatch() || parti == 3 || decimali) {
            return ILLEGGIBILE;
        }
        QString numero = m.captured(1);
        decimali = numero.contains(u'.') || numero.contains(u',');
        numero.replace(u',', u'.');
        valori[parti] = numero.toDouble();
        posizione += m.capturedLength(0);
        if (posizione < t.size() && SEGNI[parti].contains(t[posizione])) {
            ++posizione;
        } else if (posizione < t.size() &&
                   std::any_of(std::begin(SEGNI), std::end(SEGNI),
                               [&](const QString& s) { return s.contains(t[posizione]); })) {
            return ILLEGGIBILE; // a mark out of order
        }
        ++parti;
    }
    if (parti == 0 || valori[1] >= 60 || valori[2] >= 60) {
        return ILLEGGIBILE;
    }
    const double gradi = segno * (valori[0] + valori[1] / 60 + valori[2] / 3600);
    const double limite = latitudine ? LATITUDINE_MASSIMA : LONGITUDINE_MASSIMA;
    if (!std::isfinite(gradi)) {
        return ILLEGGIBILE;
    }
    if (std::abs(gradi) > limite) {
        return {std::nullopt, ErroreGradi::FuoriLimiti};
    }
    return {gradi, ErroreGradi::Nessuno};
}

std::optional<double> LeggiGradi(QStringView testo, Coordinata coordinata) {
    return LeggiCoordinata(testo, coordinata).gradi;
}

} // namespace luogo
