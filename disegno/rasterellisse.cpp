#include "disegno/rasterellisse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace disegno {

namespace {

// A full turn, radians, to the double's precision (the method's own, astro::GIRO, has ten
// digits).
constexpr double GIRO_ESATTO = 2 * std::numbers::pi;
// Directions a few single-precision steps outside an arc still belong to it: the arcs'
// ends are given in single precision, the points' directions are computed in double.
constexpr double MARGINE_ANGOLO = 1e-6;

// The nearest whole number, halves upwards: the pixel whose span holds x. Truncation
// and one correction, cheaper than a call to floor in the innermost loop.
int Arrotonda(double x) {
    const double y = x + 0.5;
    const int n = static_cast<int>(y);
    return n > y ? n - 1 : n;
}

// The pixels of a 32-bit image, taken once for a whole figure.
class Pixel {
  public:
    explicit Pixel(QImage& img)
        : bits_(img.bits()), riga_(img.bytesPerLine()), larghezza_(img.width()),
          altezza_(img.height()) {}

    int Altezza() const { return altezza_; }

    // A horizontal run of pixels, clipped to the image.
    void Riga(int y, int da, int a, QRgb colore) {
        if (y < 0 || y >= altezza_) {
            return;
        }
        da = std::max(da, 0);
        a = std::min(a, larghezza_ - 1);
        if (da > a) {
            return;
        }
        auto* inizio = reinterpret_cast<QRgb*>(bits_ + y * riga_);
        std::fill(inizio + da, inizio + a + 1, colore);
    }

  private:
    uchar* bits_;
    qsizetype riga_;
    int larghezza_;
    int altezza_;
};

// Half the width of an ellipse at a height from its centre; the division by the vertical
// semi-axis made once, out of the rows' loop.
class Profilo {
  public:
    explicit Profilo(const Ellisse& e) : rx_(e.rx), inversoRy_(1 / e.ry) {}
    double MezzaLarghezza(double dy) const {
        const double q = dy * inversoRy_;
        return rx_ * std::sqrt(std::max(0.0, 1 - q * q));
    }
    double Seno(double dy) const { return std::clamp(-dy * inversoRy_, -1.0, 1.0); }

  private:
    double rx_;
    double inversoRy_;
};

// An arc's angles as two directions, to tell by cross products whether a direction lies
// between them without computing its angle.
class Arco {
  public:
    // The whole curve, when no angles are given.
    Arco() = default;

    explicit Arco(const Settore& s)
        : ax_(std::cos(s.inizio)), ay_(std::sin(s.inizio)), bx_(std::cos(s.fine)),
          by_(std::sin(s.fine)) {
        double ampiezza = std::fmod(static_cast<double>(s.fine) - s.inizio, GIRO_ESATTO);
        ampiezza = ampiezza < 0 ? ampiezza + GIRO_ESATTO : ampiezza;
        oltreMezzoGiro_ = ampiezza == 0 || ampiezza > std::numbers::pi;
        intero_ = false;
    }

    // Given: a direction (x, y), y upwards. Returns: whether it lies on the arc.
    bool Contiene(double x, double y) const {
        if (intero_) {
            return true;
        }
        const bool dopoInizio = ax_ * y - ay_ * x >= -MARGINE_ANGOLO;
        const bool primaFine = x * by_ - y * bx_ >= -MARGINE_ANGOLO;
        return oltreMezzoGiro_ ? (dopoInizio || primaFine) : (dopoInizio && primaFine);
    }

  private:
    double ax_ = 1, ay_ = 0, bx_ = 1, by_ = 0;
    bool oltreMezzoGiro_ = true;
    bool intero_ = true;
};

} // namespace

void TracciaEllisse(QImage& immagine, const Ellisse& e, std::optional<Settore> settore,
                    int larghezza, QRgb colore) {
    if (!(e.rx > 0 && e.ry > 0)) {
        return;
    }
    Pixel img(immagine);
    const Arco arco = settore ? Arco(*settore) : Arco();
    // The brush: a square of side larghezza around each pixel of the thin line.
    const int prima = -(larghezza / 2);
    const int dopo = (larghezza - 1) / 2;
    const int alto = std::max(Arrotonda(e.cy - e.ry), -dopo);
    const int basso = std::min(Arrotonda(e.cy + e.ry), img.Altezza() - 1 - prima);
    // Half the width of the ellipse at the upper edge of the current row.
    const Profilo profilo(e);
    double xSopra = profilo.MezzaLarghezza(std::clamp(alto - 0.5 - e.cy, -e.ry, e.ry));
    for (int y = alto; y <= basso; ++y) {
        // The part of the curve within this row: heights dy0 to dy1 from the centre, where
        // it runs from xMin to xMax from the vertical axis.
        const double dy0 = std::max(y - 0.5 - e.cy, -e.ry);
        const double dy1 = std::min(y + 0.5 - e.cy, e.ry);
        const double xSotto = profilo.MezzaLarghezza(std::max(dy1, -e.ry));
        const double xMax = (dy0 <= 0 && dy1 >= 0) ? e.rx : std::max(xSopra, xSotto);
        const double xMin = std::min(xSopra, xSotto);
        xSopra = xSotto;
        if (dy0 > dy1) {
            continue;
        }
        // The direction of the row's point on each side, y upwards.
        const double seno = profilo.Seno(y - e.cy);
        const double coseno = xMax / e.rx;
        for (int lato : {1, -1}) {
            if (!arco.Contiene(lato * coseno, seno)) {
                continue;
            }
            const int da = lato > 0 ? Arrotonda(e.cx + xMin) : Arrotonda(e.cx - xMax);
            const int a = lato > 0 ? Arrotonda(e.cx + xMax) : Arrotonda(e.cx - xMin);
            for (int k = prima; k <= dopo; ++k) {
                img.Riga(y + k, da + prima, a + dopo, colore);
            }
        }
    }
}

void RiempiEllisse(QImage& immagine, const Ellisse& e, QRgb colore) {
    if (!(e.rx > 0 && e.ry > 0)) {
        return;
    }
    Pixel img(immagine);
    const Profilo profilo(e);
    const int alto = std::max(static_cast<int>(std::ceil(e.cy - e.ry)), 0);
    const int basso = std::min(static_cast<int>(std::floor(e.cy + e.ry)), img.Altezza() - 1);
    for (int y = alto; y <= basso; ++y) {
        const double mezza = profilo.MezzaLarghezza(y - e.cy);
        img.Riga(y, static_cast<int>(std::ceil(e.cx - mezza)),
                 static_cast<int>(std::floor(e.cx + mezza)), colore);
    }
}

void RiempiRettangolo(QImage& immagine, int x, int y, int larghezza, int altezza, QRgb colore) {
    Pixel img(immagine);
    for (int r = y; r < y + altezza; ++r) {
        img.Riga(r, x, x + larghezza - 1, colore);
    }
}

} // namespace disegno
