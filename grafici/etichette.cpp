#include "grafici/etichette.h"

#include <QLineF>

#include <algorithm>

namespace grafici {

namespace {

// How many lines further out a label may move from its point.
constexpr int RIGHE_SPOSTAMENTO = 3;

bool SegmentoEntra(QPointF a, QPointF b, const QRectF& r) {
    if (r.contains(a) || r.contains(b)) {
        return true;
    }
    const QLineF segmento(a, b);
    const QLineF lati[] = {{r.topLeft(), r.topRight()},
                           {r.topRight(), r.bottomRight()},
                           {r.bottomRight(), r.bottomLeft()},
                           {r.bottomLeft(), r.topLeft()}};
    return std::any_of(std::begin(lati), std::end(lati), [&segmento](const QLineF& lato) {
        return segmento.intersects(lato, nullptr) == QLineF::BoundedIntersection;
    });
}

} // namespace

bool Attraversa(const QPolygonF& linea, const QRectF& riquadro) {
    if (linea.size() < 2) {
        return false;
    }
    // The segments across the rectangle's width: from the last point left of it to the
    // first right of it.
    const auto prima = std::lower_bound(linea.begin(), linea.end(), riquadro.left(),
                                        [](const QPointF& p, double x) { return p.x() < x; });
    const auto dopo = std::upper_bound(prima, linea.end(), riquadro.right(),
                                       [](double x, const QPointF& p) { return x < p.x(); });
    const auto da = prima == linea.begin() ? prima : prima - 1;
    const auto a = dopo == linea.end() ? linea.end() - 1 : dopo;
    for (auto p = da; p < a; ++p) {
        if (SegmentoEntra(*p, *(p + 1), riquadro)) {
            return true;
        }
    }
    return false;
}

std::vector<std::optional<QRectF>> DisponiEtichette(const std::vector<Ancora>& ancore,
                                                    const QRectF& area,
                                                    const Ostacoli& ostacoli) {
    std::vector<std::optional<QRectF>> riquadri(ancore.size());
    std::vector<QRectF> presi;
    const auto libero = [&](const QRectF& r) {
        return std::none_of(presi.begin(), presi.end(),
                            [&r](const QRectF& p) { return p.intersects(r); }) &&
               std::none_of(ostacoli.segni.begin(), ostacoli.segni.end(),
                            [&r](const QRectF& p) { return p.intersects(r); }) &&
               std::none_of(ostacoli.linee.begin(), ostacoli.linee.end(),
                            [&r](const QPolygonF& l) { return Attraversa(l, r); });
    };
    for (std::size_t i = 0; i < ancore.size(); ++i) {
        const Ancora& a = ancore[i];
        if (a.punto.x() < area.left() || a.punto.x() > area.right() ||
            a.lato.width() > area.width()) {
            continue;
        }
        // Centred on its point, but whole inside the area across.
        const double sinistra = std::clamp(a.punto.x() - a.lato.width() / 2, area.left(),
                                           area.right() - a.lato.width());
        const auto sopraSotto = [&](bool sotto, int righe, double x) {
            const double scarto = DISTANZA_ETICHETTA + righe * a.lato.height();
            const double alto = sotto ? a.punto.y() + scarto
                                      : a.punto.y() - scarto - a.lato.height();
            return QRectF(QPointF(x, alto), a.lato);
        };
        // Off the point's corners: the label's near corner beside it.
        const double destra = a.punto.x() + DISTANZA_ETICHETTA;
        const double manca = a.punto.x() - DISTANZA_ETICHETTA - a.lato.width();
        // At its side, level with the point.
        const auto fianco = [&](bool destra) {
            const double x = destra ? a.punto.x() + DISTANZA_ETICHETTA + a.lato.height() / 2
                                    : a.punto.x() - DISTANZA_ETICHETTA - a.lato.height() / 2 -
                                          a.lato.width();
            return QRectF(QPointF(x, a.punto.y() - a.lato.height() / 2), a.lato);
        };
        std::vector<QRectF> candidati{sopraSotto(a.sotto, 0, sinistra),
                                      sopraSotto(!a.sotto, 0, sinistra),
                                      sopraSotto(a.sotto, 0, destra),
                                      sopraSotto(a.sotto, 0, manca),
                                      sopraSotto(!a.sotto, 0, destra),
                                      sopraSotto(!a.sotto, 0, manca),
                                      fianco(true),
                                      fianco(false)};
        for (int righe = 1; righe <= RIGHE_SPOSTAMENTO; ++righe) {
            candidati.push_back(sopraSotto(a.sotto, righe, sinistra));
            candidati.push_back(sopraSotto(!a.sotto, righe, sinistra));
        }
        for (const QRectF& r : candidati) {
            const bool dentro = area.contains(r);
            if (dentro && libero(r)) {
                riquadri[i] = r;
                presi.push_back(r);
                break;
            }
        }
    }
    return riquadri;
}

} // namespace grafici
