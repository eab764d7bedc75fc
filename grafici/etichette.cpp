#include "grafici/etichette.h"

#include <algorithm>

namespace grafici {

namespace {

// How many lines further out a label may move from its point.
constexpr int RIGHE_SPOSTAMENTO = 3;

} // namespace

std::vector<std::optional<QRectF>> DisponiEtichette(const std::vector<Ancora>& ancore,
                                                    const QRectF& area) {
    std::vector<std::optional<QRectF>> riquadri(ancore.size());
    std::vector<QRectF> presi;
    for (std::size_t i = 0; i < ancore.size(); ++i) {
        const Ancora& a = ancore[i];
        if (a.punto.x() < area.left() || a.punto.x() > area.right() ||
            a.lato.width() > area.width()) {
            continue;
        }
        // Centred on its point, but whole inside the area across.
        const double sinistra = std::clamp(a.punto.x() - a.lato.width() / 2, area.left(),
                                           area.right() - a.lato.width());
        const auto candidato = [&](bool sotto, int righe) {
            const double scarto = DISTANZA_ETICHETTA + righe * a.lato.height();
            const double alto = sotto ? a.punto.y() + scarto
                                      : a.punto.y() - scarto - a.lato.height();
            return QRectF(QPointF(sinistra, alto), a.lato);
        };
        for (int righe = 0; righe <= RIGHE_SPOSTAMENTO && !riquadri[i]; ++righe) {
            for (const bool sotto : {a.sotto, !a.sotto}) {
                const QRectF r = candidato(sotto, righe);
                const bool dentro = r.top() >= area.top() && r.bottom() <= area.bottom();
                const bool libero = std::none_of(presi.begin(), presi.end(),
                                                 [&r](const QRectF& p) { return p.intersects(r); });
                if (dentro && libero) {
                    riquadri[i] = r;
                    presi.push_back(r);
                    break;
                }
            }
        }
    }
    return riquadri;
}

} // namespace grafici
