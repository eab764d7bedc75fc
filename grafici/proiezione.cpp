#include "grafici/proiezione.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace grafici {

namespace {

double Giro(double gradi) {
    const double r = std::fmod(gradi, 360.0);
    return r < 0 ? r + 360 : r;
}

// Given: azimuths, degrees. Returns: the middle of the narrowest arc holding them all: the
// arc opposite the widest gap between neighbours around the horizon.
double MezzoDellArco(std::vector<double> azimut) {
    for (double& a : azimut) {
        a = Giro(a);
    }
    std::sort(azimut.begin(), azimut.end());
    double varco = 0;
    std::size_t dopo = 0; // the arc starts at the azimuth after the widest gap
    for (std::size_t i = 0; i < azimut.size(); ++i) {
        const double prossimo = i + 1 < azimut.size() ? azimut[i + 1] : azimut[0] + 360;
        if (prossimo - azimut[i] > varco) {
            varco = prossimo - azimut[i];
            dopo = (i + 1) % azimut.size();
        }
    }
    return Giro(azimut[dopo] + (360 - varco) / 2);
}

} // namespace

Proiezione::Proiezione(QRectF area, double azimutCentro, double semiampiezza,
                       double altezzaInferiore)
    : area_(area), azimutCentro_(Giro(azimutCentro)), semiampiezza_(semiampiezza),
      altezzaInferiore_(altezzaInferiore), scala_(area.width() / (2 * semiampiezza)) {}

double Proiezione::AltezzaSuperiore() const {
    return altezzaInferiore_ + area_.height() / scala_;
}

double Proiezione::Scarto(double azimut) const {
    return std::remainder(azimut - azimutCentro_, 360.0);
}

QPointF Proiezione::Punto(double altezza, double azimut) const {
    return {area_.center().x() + Scarto(azimut) * scala_,
            area_.bottom() - (altezza - altezzaInferiore_) * scala_};
}

bool Proiezione::Dentro(double altezza, double azimut) const {
    return std::abs(Scarto(azimut)) <= semiampiezza_ && altezza >= altezzaInferiore_ &&
           altezza <= AltezzaSuperiore();
}

Proiezione ProiezionePer(QRectF area, const std::array<AstroVisto, 4>& astri) {
    const AstroVisto& mercurio = Di(astri, posizioni::Corpo::Mercurio);
    const AstroVisto& venere = Di(astri, posizioni::Corpo::Venere);
    const double centro =
        MezzoDellArco({Di(astri, posizioni::Corpo::Sole).azimut, mercurio.azimut, venere.azimut});
    for (const double semiampiezza : SEMIAMPIEZZE) {
        const Proiezione p(area, centro, semiampiezza, ALTEZZA_INFERIORE);
        const auto entra = [&p, semiampiezza](const AstroVisto& a) {
            return std::abs(p.Scarto(a.azimut)) <= semiampiezza - MARGINE &&
                   a.altezza <= p.AltezzaSuperiore() - MARGINE;
        };
        if (entra(mercurio) && entra(venere)) {
            return p;
        }
    }
    return {area, centro, SEMIAMPIEZZE.back(), ALTEZZA_INFERIORE};
}

} // namespace grafici
