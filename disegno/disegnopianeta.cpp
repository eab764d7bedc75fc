#include "disegno/disegnopianeta.h"

#include "astro/conversioni.h"
#include "astro/pannello.h"
#include "disegno/caratteri.h"

#include <cmath>

namespace disegno {

namespace {

const QColor GIALLO(255, 255, 0);
const QColor RIEMPIMENTO_SOLE(255, 150, 0);
const QColor NERO(0, 0, 0);

// Radius of the Sun in units: 936 arc-seconds (15.6'), a fixed round value a little under
// the Sun's apparent radius, which goes from 944" in July to 976" in January; the drawing
// keeps it the same on every date.
constexpr float RAGGIO_SOLE = 1872;
// Units a degree of elongation: two units an arc-second.
constexpr double UNITA_PER_GRADO = 2 * 3600;
// The centre of the planet.
constexpr float CENTRO = 100;

// The two halves of the disc, from 12 o'clock anticlockwise through 9 o'clock, and from
// 6 o'clock anticlockwise through 3 o'clock; the angles in single precision.
constexpr float MEZZO_GIRO_ALTO = static_cast<float>(3.141592654 / 2);
constexpr float MEZZO_GIRO_BASSO = static_cast<float>(9.424777962 / 2);
constexpr Settore SINISTRA{MEZZO_GIRO_ALTO, MEZZO_GIRO_BASSO};
constexpr Settore DESTRA{MEZZO_GIRO_BASSO, MEZZO_GIRO_ALTO};

QColor ContornoSole(Pianeta pianeta) {
    return pianeta == Pianeta::Mercurio ? QColor(255, 100, 0) : QColor(255, 150, 0);
}

// Gibbous: 2N arcs of radius 1 to N, N the diameter rounded; over the dark side each
// is a half-ellipse of horizontal semi-axis i (2f - 1), over the lit side a half circle.
void Gibbosa(SuperficieDisegno& s, double f, double d2, Settore illuminato, Settore scuro) {
    s.LarghezzaTratto(2);
    const float u = static_cast<float>(1 / (1 - 2 * (1 - f)));
    // d2 stays below 70 arc-seconds for both planets: the 16-bit rounding cannot fail.
    const int N = astro::ArrotondaPari16(d2).value_or(0);
    for (int i = 1; i <= N; ++i) {
        s.Cerchio(CENTRO, CENTRO, static_cast<float>(i), GIALLO, scuro, u);
        s.Cerchio(CENTRO, CENTRO, static_cast<float>(i), GIALLO, illuminato, 1);
    }
}

// Crescent: 101 half-ellipses over the lit side, from the limb to the terminator, evenly
// spaced in aspect from 1 to 1 / (1 - 2f).
void Falce(SuperficieDisegno& s, double f, double d2, Settore illuminato) {
    s.LarghezzaTratto(1);
    const double rho = 1 / (1 - 2 * f);
    for (int j = 0; j <= 100; ++j) {
        const double aspetto = 1 + j * (rho - 1) / 100;
        s.Cerchio(CENTRO, CENTRO, static_cast<float>(d2), GIALLO, illuminato,
                  static_cast<float>(aspetto));
    }
}

// Units from the planet's centre to the Sun's, for an elongation in degrees.
double DistanzaSole(double psi) {
    return UNITA_PER_GRADO * psi;
}

// Near inferior conjunction: the Sun's disc on the side of the word, then the planet black.
void Congiunzione(SuperficieDisegno& s, Pianeta pianeta, const DatiDisegno& dati) {
    const double spostamento = DistanzaSole(dati.psi);
    const double x = dati.parola == astro::SERA ? CENTRO + spostamento : CENTRO - spostamento;
    s.ColoreRiempimento(RIEMPIMENTO_SOLE);
    s.Cerchio(static_cast<float>(x), CENTRO, RAGGIO_SOLE, ContornoSole(pianeta));
    s.ColoreRiempimento(NERO);
    s.Cerchio(CENTRO, CENTRO, static_cast<float>(dati.d2), NERO);
}

QString Testo(const std::string& testo) {
    return QString::fromStdString(testo);
}

} // namespace

double FaseDisegnata(Pianeta pianeta, double f) {
    if (pianeta == Pianeta::Mercurio) {
        if (f > 0.48 && f <= 0.5) {
            f = 0.48;
        }
        return f;
    }
    if (f >= 0.46 && f <= 0.5) {
        f = 0.51;
    }
    if (f > 0.42 && f < 0.46) {
        f = 0.42;
    }
    return f;
}

void DisegnaPianeta(SuperficieDisegno& s, Pianeta pianeta, const DatiDisegno& dati,
                    std::string_view separatore, const QString& didascalia) {
    s.Scala(0, 0, 200, 200);
    s.Pulisci();

    const bool mattina = dati.parola == astro::MATTINA;
    const Settore illuminato = mattina ? SINISTRA : DESTRA;
    const Settore scuro = mattina ? DESTRA : SINISTRA;
    // The panel has just written the phase text in this separator: it always reads back.
    const double f = FaseDisegnata(pianeta, astro::LetturaStretta(dati.fase, separatore).value());
    if (f > 0.5) {
        Gibbosa(s, f, dati.d2, illuminato, scuro);
    } else {
        Falce(s, f, dati.d2, illuminato);
    }
    if (dati.k1 < astro::FASE_INVISIBILE) {
        Congiunzione(s, pianeta, dati);
    }

    s.Punto(0, 0);
    const astro::DataOra& d = dati.data;
    if (!didascalia.isEmpty()) {
        s.Stampa({didascalia});
        return;
    }
    s.Stampa({Testo(d.giorno), "/", Testo(d.mese), "/", Testo(d.anno), "  TU=", Testo(d.ore), ":",
              Testo(d.minuti)});
}

SuperficieDisegno SuperficieFigura(qreal rapportoPixel) {
    SuperficieDisegno s(LATO_FIGURA, QColor(SFONDO_FIGURA), QColor(PRIMO_PIANO_FIGURA),
                        rapportoPixel);
    s.Carattere(CarattereFinestra());
    return s;
}

void DisegnaOsservazione(SuperficieDisegno& superficie, Pianeta pianeta,
                         const astro::OsservazionePianeta& o, const astro::DataOra& data,
                         const QString& didascalia) {
    // The panel's phase text, written and read back in one separator: the figure is the
    // same in every regional format.
    const std::string separatore = ".";
    DisegnaPianeta(superficie, pianeta,
                   {astro::TestoNumero(o.primo.k, 1000, separatore), astro::ParolaSeraMattina(o),
                    o.d2, o.primo.k, o.primo.psi, data},
                   separatore, didascalia);
}

QImage FiguraOsservazione(Pianeta pianeta, const astro::OsservazionePianeta& o,
                          const astro::DataOra& data, qreal rapportoPixel,
                          const QString& didascalia) {
    SuperficieDisegno s = SuperficieFigura(rapportoPixel);
    DisegnaOsservazione(s, pianeta, o, data, didascalia);
    return s.Immagine();
}

QString DescrizioneOsservazione(Pianeta pianeta, const astro::OsservazionePianeta& o) {
    const QString nome = pianeta == Pianeta::Mercurio ? "Mercurio" : "Venere";
    const bool sera = astro::ParolaSeraMattina(o) == astro::SERA;
    const QString lato = sera ? "destra" : "sinistra";
    if (o.primo.k < astro::FASE_INVISIBILE) {
        // Congiunzione: the Sun's centre DistanzaSole units from the planet's, on the lit
        // side; the box reaches CENTRO units from the planet's centre.
        const double distanza = DistanzaSole(o.primo.psi);
        if (distanza <= RAGGIO_SOLE) {
            return nome + ": disco nero sul Sole";
        }
        if (distanza - RAGGIO_SOLE < CENTRO) {
            return nome + ": disco nero, bordo del Sole a " + lato;
        }
        return nome + ": disco nero; " + (sera ? "sera" : "mattina");
    }
    const long percento = std::lround(o.primo.k * 100);
    return QString("%1: %2% illuminato, lato illuminato a %3; %4")
        .arg(nome)
        .arg(percento)
        .arg(lato, sera ? "sera" : "mattina");
}

} // namespace disegno
