#include "grafici/doveguardare.h"

#include "grafici/disco.h"
#include "grafici/stile.h"
#include "luogo/orologio.h"
#include "posizioni/direzione.h"
#include "scrittura/figura.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTimeZone>

#include <algorithm>
#include <optional>
#include <cmath>
#include <vector>

namespace grafici {

namespace {

// Radii of the drawn bodies, logical pixels: marks, not to scale.
constexpr double RAGGIO_PIANETA = 6;
constexpr double RAGGIO_LUNA = 12;
constexpr double RAGGIO_SOLE = 10;
// Pixel sizes of the texts: the same on a screen, a PNG and an SVG.
constexpr int TESTO_TITOLO = 15;
constexpr int TESTO_ETICHETTA = 13;
constexpr int TESTO_SCALA = 11;
constexpr int TESTO_STELLA = 11;

const QColor CIELO_ALTO(12, 24, 60);
const QColor CIELO_BASSO(62, 100, 152);
const QColor TERRA(40, 42, 36);
const QColor BAGLIORE(255, 150, 70, 120);
const QColor TESTO(245, 245, 245);
const QColor GRIGLIA(255, 255, 255, 70);
const QColor SOLE(255, 150, 40);
const QColor LUCE_LUNA(245, 240, 210);
const QColor OMBRA_LUNA(64, 68, 82);
const QColor FONDO_ETICHETTA(0, 0, 0, 150);
const QColor STELLA(235, 240, 255);
const QColor NOME_STELLA(200, 212, 235);

QFont Carattere(const QPainter& pittore, int pixel, bool grassetto = false) {
    QFont carattere = pittore.font();
    carattere.setPixelSize(pixel);
    carattere.setBold(grassetto);
    return carattere;
}

QString Gradi(double valore, int decimali = 1) {
    return Numero(valore, decimali) + QStringLiteral("°");
}

QString NomeAstro(posizioni::Corpo corpo) {
    switch (corpo) {
    case posizioni::Corpo::Sole:
        return QStringLiteral("Sole");
    case posizioni::Corpo::Luna:
        return QStringLiteral("Luna");
    case posizioni::Corpo::Mercurio:
        return NomePianeta(cielo::Pianeta::Mercurio);
    case posizioni::Corpo::Venere:
        return NomePianeta(cielo::Pianeta::Venere);
    }
    return {};
}

QColor ColoreAstro(posizioni::Corpo corpo) {
    switch (corpo) {
    case posizioni::Corpo::Sole:
        return SOLE;
    case posizioni::Corpo::Luna:
        return LUCE_LUNA;
    case posizioni::Corpo::Mercurio:
        return Colore(cielo::Pianeta::Mercurio);
    case posizioni::Corpo::Venere:
        return Colore(cielo::Pianeta::Venere);
    }
    return {};
}

double RaggioSegno(posizioni::Corpo corpo) {
    return corpo == posizioni::Corpo::Luna   ? RAGGIO_LUNA
           : corpo == posizioni::Corpo::Sole ? RAGGIO_SOLE
                                             : RAGGIO_PIANETA;
}

// The compass point of an azimuth: "ONO".
QString Verso(double azimut) {
    const std::string_view parola = posizioni::Direzione(azimut);
    return QString::fromUtf8(parola.data(), qsizetype(parola.size()));
}

// "Venere 12,3°, ONO"; the Moon with its lit percentage; a planet above the horizon with
// whether the naked eye sees it and its margin: "Mercurio 7,0°, OSO: si vede (margine +0,8)".
QString Etichetta(const AstroVisto& a, const CieloDelCrepuscolo& cielo) {
    QString testo =
        QStringLiteral("%1 %2, %3").arg(NomeAstro(a.corpo), Gradi(a.altezza), Verso(a.azimut));
    if (a.corpo == posizioni::Corpo::Luna) {
        testo += QStringLiteral(", illuminata al %1%").arg(std::lround(a.fase * 100));
    }
    for (const cielo::Pianeta p : cielo::PIANETI) {
        const std::optional<double>& margine = cielo.margini[std::size_t(p)];
        if (a.corpo == cielo::CorpoPreciso(cielo::CorpoDi(p)) && margine) {
            const QString valore = Italiano().toString(std::abs(*margine), 'f', 1);
            testo += *margine >= 0 ? QStringLiteral(": si vede (margine +%1)").arg(valore)
                                   : QStringLiteral(": non si vede (margine \u2212%1)").arg(valore);
        }
    }
    return testo;
}

// Given: a label's size, the point of its mark and the mark's radius. Returns: the places
// tried for the label, nearest first: beside the mark on the right, on the left, above,
// below, then twice as far and further.
std::vector<QRectF> Prove(QSizeF lato, QPointF punto, double raggio) {
    std::vector<QRectF> prove;
    for (const double passo : {1.0, 2.5, 4.0}) {
        const double d = raggio + 4 * passo;
        prove.emplace_back(QPointF(punto.x() + d, punto.y() - lato.height() / 2), lato);
        prove.emplace_back(QPointF(punto.x() - d - lato.width(), punto.y() - lato.height() / 2),
                           lato);
        prove.emplace_back(QPointF(punto.x() - lato.width() / 2, punto.y() - d - lato.height()),
                           lato);
        prove.emplace_back(QPointF(punto.x() - lato.width() / 2, punto.y() + d), lato);
    }
    return prove;
}

// Given: the places to try, the area and what is already drawn. Returns: the first place
// within the area that covers nothing drawn, if any.
std::optional<QRectF> PostoLibero(const std::vector<QRectF>& prove, const QRectF& area,
                                  const std::vector<QRectF>& occupati) {
    for (const QRectF& r : prove) {
        const bool libero = std::none_of(occupati.begin(), occupati.end(),
                                         [&r](const QRectF& o) { return o.intersects(r); });
        if (area.contains(r) && libero) {
            return r;
        }
    }
    return std::nullopt;
}

// A star's dot, logical pixels: from 1.2 at magnitude 2.5 to 4.4 for Sirius (-1.46).
double RaggioStella(double magnitudine) {
    return std::clamp(1.2 + 0.8 * (2.5 - magnitudine), 1.2, 5.0);
}

// Given: a star seen. Returns: whether the picture shows it: above the horizon and within
// the projection's area.
bool StellaNelDisegno(const Proiezione& p, const posizioni::StellaVista& s) {
    return s.altezza >= 0 && p.Dentro(s.altezza, s.azimut);
}

QString NomeStella(const posizioni::Stella& stella) {
    return QString::fromUtf8(stella.nome.data(), qsizetype(stella.nome.size()));
}

// What the picture marks and labels: each body's mark (its disc, or its pointer at the
// edge) and the labels, bodies' and stars'.
struct Disposizione {
    struct Segno {
        const AstroVisto* astro;
        QPointF punto;
        double raggio;
        bool fuori; // drawn as a pointer at the edge
    };
    std::vector<Segno> segni;
    std::vector<EtichettaDelDisegno> etichette;
    QStringList nascosti; // the bodies below the picture's bottom edge
};

Disposizione Disponi(const Proiezione& p, const CieloDelCrepuscolo& cielo, const QFont& base) {
    Disposizione d;
    const QRectF area = p.Area();
    const QRectF dentro = area.adjusted(12, 12, -12, -12);
    std::vector<QRectF> occupati;
    std::vector<QString> testi;
    for (const AstroVisto& a : cielo.astri) {
        if (a.altezza < p.AltezzaInferiore()) {
            d.nascosti << QStringLiteral("%1 (%2)").arg(NomeAstro(a.corpo), Gradi(a.altezza));
            continue;
        }
        const QPointF punto = p.Punto(a.altezza, a.azimut);
        if (!p.Dentro(a.altezza, a.azimut)) {
            const QPointF bordo(std::clamp(punto.x(), dentro.left(), dentro.right()),
                                std::clamp(punto.y(), dentro.top(), dentro.bottom()));
            d.segni.push_back({&a, bordo, 9, true});
            testi.push_back(Etichetta(a, cielo) + QStringLiteral(" (fuori dal riquadro)"));
        } else {
            d.segni.push_back({&a, punto, RaggioSegno(a.corpo), false});
            testi.push_back(Etichetta(a, cielo));
        }
        const Disposizione::Segno& s = d.segni.back();
        occupati.emplace_back(s.punto - QPointF(s.raggio, s.raggio),
                              QSizeF(2 * s.raggio, 2 * s.raggio));
    }
    QFont carattere = base;
    carattere.setBold(false);
    carattere.setPixelSize(TESTO_ETICHETTA);
    const QFontMetricsF misure(carattere);
    for (std::size_t i = 0; i < d.segni.size(); ++i) {
        const QSizeF lato(misure.horizontalAdvance(testi[i]) + 10, misure.height() + 4);
        const std::vector<QRectF> prove = Prove(lato, d.segni[i].punto, d.segni[i].raggio);
        const QRectF r = PostoLibero(prove, area, occupati).value_or(prove.front());
        occupati.push_back(r);
        d.etichette.push_back({testi[i], r, false});
    }
    // The stars, brightest first, each where its name covers no label and no body, above
    // the horizon; unnamed where there is no such place.
    std::vector<const posizioni::StellaVista*> stelle;
    for (const posizioni::StellaVista& s : cielo.stelle) {
        if (StellaNelDisegno(p, s)) {
            stelle.push_back(&s);
        }
    }
    std::sort(stelle.begin(), stelle.end(), [](const auto* a, const auto* b) {
        return a->stella->magnitudine < b->stella->magnitudine;
    });
    carattere.setPixelSize(TESTO_STELLA);
    const QFontMetricsF misureStella(carattere);
    const QRectF cielo_(area.left(), area.top(), area.width(),
                        p.Punto(0, p.AzimutCentro()).y() - area.top());
    for (const posizioni::StellaVista* s : stelle) {
        const QString nome = NomeStella(*s->stella);
        const QSizeF lato(misureStella.horizontalAdvance(nome) + 4, misureStella.height());
        const double raggio = RaggioStella(s->stella->magnitudine);
        if (const auto r = PostoLibero(Prove(lato, p.Punto(s->altezza, s->azimut), raggio),
                                       cielo_, occupati)) {
            occupati.push_back(*r);
            d.etichette.push_back({nome, *r, true});
        }
    }
    return d;
}

void Cielo(QPainter& pittore, const Proiezione& p, const CieloDelCrepuscolo& cielo) {
    const QRectF area = p.Area();
    const double orizzonte = p.Punto(0, p.AzimutCentro()).y();
    const QRectF sopra(area.left(), area.top(), area.width(), orizzonte - area.top());
    QLinearGradient sfumatura(sopra.topLeft(), sopra.bottomLeft());
    sfumatura.setColorAt(0, CIELO_ALTO);
    sfumatura.setColorAt(1, CIELO_BASSO);
    pittore.fillRect(sopra, sfumatura);
    // The twilight's glow above the Sun.
    const AstroVisto& sole = Di(cielo.astri, posizioni::Corpo::Sole);
    const QPointF puntoSole = p.Punto(sole.altezza, sole.azimut);
    QRadialGradient bagliore(puntoSole, 40 * p.Scala());
    bagliore.setColorAt(0, BAGLIORE);
    bagliore.setColorAt(1, QColor(BAGLIORE.red(), BAGLIORE.green(), BAGLIORE.blue(), 0));
    pittore.fillRect(sopra, bagliore);
    pittore.fillRect(QRectF(area.left(), orizzonte, area.width(), area.bottom() - orizzonte),
                     TERRA);
}

void Scala(QPainter& pittore, const Proiezione& p) {
    const QRectF area = p.Area();
    const int passo = p.Scala() >= 4 ? 10 : 20;
    pittore.setFont(Carattere(pittore, TESTO_SCALA));
    const QFontMetricsF misure(pittore.font());
    for (int h = passo; h < p.AltezzaSuperiore(); h += passo) {
        const double y = p.Punto(h, p.AzimutCentro()).y();
        pittore.setPen(QPen(GRIGLIA, 1, Qt::DashLine));
        pittore.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        pittore.setPen(TESTO);
        pittore.drawText(QPointF(area.left() + 4, y - misure.descent() - 2), Gradi(h, 0));
    }
    // The sixteen compass points: a faint line up the sky, a tick, the word and the azimuth.
    const double orizzonte = p.Punto(0, p.AzimutCentro()).y();
    const QFont parola = Carattere(pittore, TESTO_ETICHETTA, true);
    const QFont numero = Carattere(pittore, TESTO_SCALA);
    for (int i = 0; i < 16; ++i) {
        const double azimut = i * 22.5;
        if (std::abs(p.Scarto(azimut)) > p.Semiampiezza()) {
            continue;
        }
        const double x = p.Punto(0, azimut).x();
        pittore.setPen(QPen(GRIGLIA, 1, Qt::DotLine));
        pittore.drawLine(QPointF(x, area.top()), QPointF(x, orizzonte));
        pittore.setPen(QPen(TESTO, 1.5));
        pittore.drawLine(QPointF(x, orizzonte), QPointF(x, orizzonte + 6));
        // Centred under the tick; near an edge, against the edge, so that none is cut.
        QRectF riquadro(x - 40, orizzonte + 7, 80, 34);
        Qt::Alignment allineamento = Qt::AlignHCenter;
        if (riquadro.left() < area.left()) {
            riquadro.moveLeft(area.left() + 2);
            allineamento = Qt::AlignLeft;
        } else if (riquadro.right() > area.right()) {
            riquadro.moveRight(area.right() - 2);
            allineamento = Qt::AlignRight;
        }
        pittore.setFont(parola);
        pittore.drawText(riquadro, allineamento | Qt::AlignTop, Verso(azimut));
        pittore.setFont(numero);
        pittore.drawText(riquadro.adjusted(0, 18, 0, 0), allineamento | Qt::AlignTop,
                         Gradi(azimut, i % 2 == 0 ? 0 : 1));
    }
    pittore.setPen(QPen(TESTO, 2));
    pittore.drawLine(QPointF(area.left(), orizzonte), QPointF(area.right(), orizzonte));
}

// A body outside the window: a triangle at the nearest point of the edge, pointing its way.
void Puntatore(QPainter& pittore, QPointF dove, QPointF verso, const QColor& colore) {
    const QPointF d = verso - dove;
    const double lunghezza = std::hypot(d.x(), d.y());
    const QPointF u = lunghezza > 0 ? d / lunghezza : QPointF(1, 0);
    const QPointF n(-u.y(), u.x());
    const QPolygonF triangolo{dove + 9 * u, dove - 6 * u + 7 * n, dove - 6 * u - 7 * n};
    pittore.setPen(QPen(TESTO, 1.5));
    pittore.setBrush(colore);
    pittore.drawPolygon(triangolo);
}

void Astri(QPainter& pittore, const Proiezione& p, const CieloDelCrepuscolo& cielo,
           const Disposizione& d) {
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(STELLA);
    for (const posizioni::StellaVista& s : cielo.stelle) {
        if (StellaNelDisegno(p, s)) {
            const double r = RaggioStella(s.stella->magnitudine);
            pittore.drawEllipse(p.Punto(s.altezza, s.azimut), r, r);
        }
    }
    for (const Disposizione::Segno& s : d.segni) {
        const AstroVisto& a = *s.astro;
        if (s.fuori) {
            Puntatore(pittore, s.punto, p.Punto(a.altezza, a.azimut), ColoreAstro(a.corpo));
        } else if (a.corpo == posizioni::Corpo::Luna) {
            DisegnaDisco(pittore, s.punto, s.raggio, a.fase, a.lembo, LUCE_LUNA, OMBRA_LUNA);
        } else {
            pittore.setPen(QPen(TESTO, 1.5));
            pittore.setBrush(ColoreAstro(a.corpo));
            pittore.drawEllipse(s.punto, s.raggio, s.raggio);
        }
    }
    for (const EtichettaDelDisegno& e : d.etichette) {
        if (e.stella) {
            pittore.setFont(Carattere(pittore, TESTO_STELLA));
            pittore.setPen(NOME_STELLA);
            pittore.drawText(e.riquadro, Qt::AlignCenter, e.testo);
            continue;
        }
        pittore.setFont(Carattere(pittore, TESTO_ETICHETTA));
        pittore.setPen(Qt::NoPen);
        pittore.setBrush(FONDO_ETICHETTA);
        pittore.drawRoundedRect(e.riquadro, 4, 4);
        pittore.setPen(TESTO);
        pittore.drawText(e.riquadro, Qt::AlignCenter, e.testo);
    }
}

} // namespace

std::vector<EtichettaDelDisegno> EtichetteDoveGuardare(const QRectF& dove,
                                                       const CieloDelCrepuscolo& cielo,
                                                       const QFont& carattere) {
    return Disponi(ProiezioneDelDisegno(dove, cielo), cielo, carattere).etichette;
}

QString TitoloDoveGuardare(const CieloDelCrepuscolo& cielo) {
    const QTimeZone fuso(cielo.luogo.fuso);
    const QString ora = luogo::AlMinuto(cielo.momento, fuso).ora.toString(QStringLiteral("HH:mm"));
    const QString giorno = Italiano().toString(cielo.data, QStringLiteral("dddd d MMMM yyyy"));
    const bool sera = cielo.quale == Crepuscolo::Sera;
    if (cielo.momentoScelto) {
        return QStringLiteral("Dove guardare da %1: %2 alle %3 (%4), Sole a %5")
            .arg(NomeDelLuogo(cielo.luogo), giorno, ora, QString::fromLatin1(cielo.luogo.fuso),
                 Gradi(Di(cielo.astri, posizioni::Corpo::Sole).altezza));
    }
    return QStringLiteral("Dove guardare da %1: %2, %3 del crepuscolo civile alle %4 (%5)")
        .arg(NomeDelLuogo(cielo.luogo), giorno,
             sera ? QStringLiteral("fine") : QStringLiteral("inizio"), ora,
             QString::fromLatin1(cielo.luogo.fuso));
}

Proiezione ProiezioneDelDisegno(const QRectF& dove, const CieloDelCrepuscolo& cielo) {
    return ProiezionePer(dove.adjusted(0, ALTO_TITOLO, 0, -ALTO_NOTA), cielo.astri);
}

void DisegnaDoveGuardare(QPainter& pittore, const QRectF& dove, const CieloDelCrepuscolo& cielo,
                         const Carta& carta) {
    pittore.save();
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setRenderHint(QPainter::TextAntialiasing);
    pittore.fillRect(dove, carta.fondo);
    pittore.setPen(carta.inchiostro);
    pittore.setFont(Carattere(pittore, TESTO_TITOLO, true));
    pittore.drawText(QRectF(dove.left() + 8, dove.top(), dove.width() - 16, ALTO_TITOLO),
                     Qt::AlignCenter | Qt::TextWordWrap, TitoloDoveGuardare(cielo));

    const Proiezione p = ProiezioneDelDisegno(dove, cielo);
    pittore.save();
    pittore.setClipRect(p.Area());
    Cielo(pittore, p, cielo);
    Scala(pittore, p);
    const Disposizione disposizione = Disponi(p, cielo, pittore.font());
    Astri(pittore, p, cielo, disposizione);
    pittore.restore();
    const QStringList& nascosti = disposizione.nascosti;

    QString nota = QStringLiteral("Altezze geometriche del centro (senza rifrazione); azimut e "
                                  "altezza alla stessa scala, 1° = %1 pixel; dischi non in scala.")
                       .arg(Italiano().toString(p.Scala(), 'f', 1));
    if (!nascosti.isEmpty()) {
        nota += QStringLiteral(" Sotto l'orizzonte, fuori dal disegno: ") +
                nascosti.join(QStringLiteral(", ")) + QStringLiteral(".");
    }
    pittore.setPen(carta.inchiostro);
    pittore.setFont(Carattere(pittore, TESTO_SCALA));
    pittore.drawText(
        QRectF(dove.left() + 8, dove.bottom() - ALTO_NOTA, dove.width() - 16, ALTO_NOTA),
        Qt::AlignCenter | Qt::TextWordWrap, nota);
    pittore.restore();
}

QString SalvaDoveGuardare(const CieloDelCrepuscolo& cielo, const QString& file) {
    QString errore;
    scrittura::ScriviDisegno(
        file, PAGINA_ORIZZONTE, TitoloDoveGuardare(cielo),
        [&cielo](QPainter& pittore, QSizeF pagina) {
            DisegnaDoveGuardare(pittore, QRectF(QPointF(0, 0), pagina), cielo);
        },
        &errore);
    return errore;
}

} // namespace grafici
