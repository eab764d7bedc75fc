#include "grafici/tavola.h"

#include "grafici/serie.h"
#include "grafici/stile.h"

#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>

#include <algorithm>
#include <cmath>

namespace grafici {

namespace {

constexpr double MS_GIORNO = 86400000.0;

const char* const TITOLI[] = {
    "Elongazione dal Sole (gradi; est +, sera; ovest \u2212, mattina)",
    "Altezza alla fine del crepuscolo civile serale e all'inizio del mattutino (gradi)",
    "Magnitudine (in alto i pianeti più luminosi)",
};

// Space around each chart, pixels: little, the three are stacked close; on the right
// half a date label, for the last one.
constexpr int MARGINE = 3;
constexpr int MARGINE_DESTRO = 36;

// The plot areas' shares of the height the titles, legends and date labels leave, top to
// bottom: the elongation chart, crowded with markers and their dates, the most.
constexpr double QUOTE[] = {12, 11, 11};

} // namespace

Tavola::Tavola(QGraphicsItem* genitore) : QGraphicsWidget(genitore) {
    // The titles and the legends a little smaller than the text around: the room goes to
    // the plot areas.
    QFont titolo;
    titolo.setBold(true);
    titolo.setPointSizeF(titolo.pointSizeF() * 0.9);
    QFont legenda;
    legenda.setPointSizeF(legenda.pointSizeF() * 0.85);
    for (int i = 0; i < 3; ++i) {
        auto* g = new QChart(this);
        g->setLocale(Italiano());
        g->setLocalizeNumbers(true);
        g->setTitle(QString::fromUtf8(TITOLI[i]));
        g->setTitleFont(titolo);
        g->setMargins(QMargins(MARGINE, MARGINE, MARGINE_DESTRO, MARGINE));
        // No frame of empty space around each chart's background: the three touch.
        g->layout()->setContentsMargins(0, 0, 0, 0);
        g->setBackgroundRoundness(0);
        g->setAnimationOptions(QChart::NoAnimation);
        g->legend()->setAlignment(Qt::AlignTop);
        // Each series' own line in the legend: full for the evening, dashed for the morning.
        g->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
        // A name cut short for room is read whole under the mouse.
        g->legend()->setShowToolTips(true);
        g->legend()->setFont(legenda);
        if (i == Elongazione) {
            // This legend holds every kind of event, up to eight over a few years: smaller.
            QFont piccolo = legenda;
            piccolo.setPointSizeF(legenda.pointSizeF() * 0.92);
            g->legend()->setFont(piccolo);
        }
        // The dates' axis: a tick and a grid line on each month's first day, named there.
        auto* x = new QCategoryAxis;
        x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        // One axis of dates shared by the three: its dates written under the last chart.
        x->setLabelsVisible(i == Magnitudine);
        auto* y = new QValueAxis;
        // Qt Charts reads a localized format only with a precision: "%.0f", not "%d".
        y->setLabelFormat(QStringLiteral("%.0f"));
        g->addAxis(x, Qt::AlignBottom);
        g->addAxis(y, Qt::AlignLeft);
        grafici_[i] = g;
        date_[i] = x;
        valori_[i] = y;
        sovrapposizioni_[i] = new Sovrapposizione(g);
    }
    Colora(CartaDi(palette()));
}

void Tavola::Colora(const Carta& carta) {
    for (int i = 0; i < 3; ++i) {
        QChart* g = grafici_[i];
        g->setBackgroundBrush(carta.fondo);
        g->setTitleBrush(carta.inchiostro);
        g->legend()->setLabelColor(carta.inchiostro);
        for (QAbstractAxis* asse : {static_cast<QAbstractAxis*>(date_[i]),
                                    static_cast<QAbstractAxis*>(valori_[i])}) {
            asse->setLabelsColor(carta.inchiostro);
            asse->setLinePenColor(carta.Tinta(0.5));
            asse->setGridLineColor(carta.Tinta(0.2));
            asse->setMinorGridLineColor(carta.Tinta(0.1));
        }
    }
}

void Tavola::changeEvent(QEvent* evento) {
    QGraphicsWidget::changeEvent(evento);
    if (evento->type() == QEvent::PaletteChange) {
        Colora(CartaDi(palette()));
    }
}

void Tavola::Mostra(const DatiApparizioni& dati) {
    SerieElongazione(*grafici_[Elongazione], {date_[Elongazione], valori_[Elongazione]}, dati,
                     *sovrapposizioni_[Elongazione]);
    SerieAltezza(*grafici_[Altezza], {date_[Altezza], valori_[Altezza]}, dati);
    SerieMagnitudine(*grafici_[Magnitudine], {date_[Magnitudine], valori_[Magnitudine]}, dati,
                     *sovrapposizioni_[Magnitudine]);
    for (int i = 0; i < 3; ++i) {
        valori_[i]->setTickType(QValueAxis::TicksDynamic);
        valori_[i]->setTickAnchor(0);
        valoriGrezzi_[i] = {valori_[i]->min(), valori_[i]->max()};
    }
    Cursore(std::nullopt);
    Fascia(std::nullopt);
    if (!dati.giorni.empty()) {
        Inquadra(dati.Data(0), dati.Data(dati.giorni.size() - 1));
    }
    Allinea();
}

void Tavola::Inquadra(QDate da, QDate a) {
    da_ = da;
    a_ = a;
    // Half a day beyond the first and last noons: the first and last dates whole.
    const double inizio = Ascissa(da) - MS_GIORNO / 2;
    const double fine = Ascissa(a) + MS_GIORNO / 2;
    for (QCategoryAxis* x : date_) {
        x->setRange(inizio, fine);
    }
    Tacche();
}

// The date axis's ticks: on the first day of each month (the midnight that opens it), every
// month, or every second, third or sixth as the labels' width lets fit; each named by its
// month, January and the first also by its year.
void Tavola::Tacche() {
    if (!da_.isValid()) {
        return;
    }
    const double inizio = Ascissa(da_) - MS_GIORNO / 2;
    const double fine = Ascissa(a_) + MS_GIORNO / 2;
    const double larghezza = grafici_[Magnitudine]->plotArea().width();
    const QFontMetricsF metrica(date_[Magnitudine]->labelsFont());
    const double mesi = std::max(1.0, da_.daysTo(a_) / 30.44);
    const double spazio = metrica.horizontalAdvance(QStringLiteral("set 2027")) * 1.3;
    int passo = 1;
    for (const int p : {1, 2, 3, 6, 12}) {
        passo = p;
        if (larghezza / (mesi / p) >= spazio) {
            break;
        }
    }
    const QLocale italiano = Italiano();
    for (QCategoryAxis* x : date_) {
        for (const QString& etichetta : x->categoriesLabels()) {
            x->remove(etichetta);
        }
        x->setStartValue(inizio);
    }
    bool prima = true;
    for (QDate mese(da_.year(), da_.month(), 1); mese <= a_; mese = mese.addMonths(1)) {
        const double ascissa = Ascissa(mese) - MS_GIORNO / 2;
        if (ascissa < inizio || (mese.month() - 1) % passo != 0) {
            continue;
        }
        const QString nome = prima || mese.month() == 1
                                 ? italiano.toString(mese, QStringLiteral("MMM yyyy"))
                                 : italiano.toString(mese, QStringLiteral("MMM"));
        prima = false;
        for (QCategoryAxis* x : date_) {
            x->append(nome, ascissa);
        }
    }
    for (QCategoryAxis* x : date_) {
        x->setRange(inizio, fine);
    }
}

// The value axes' ticks: the finest step of the chart's list that leaves two lines of
// label text between ticks at the plot area's height; the range widened to whole finest
// steps only, so that a coarse step never stretches the chart.
void Tavola::Passi() {
    static const std::array<std::vector<double>, 3> PASSI{
        std::vector<double>{10, 20, 30, 45, 90}, std::vector<double>{5, 10, 20, 30, 45, 90},
        std::vector<double>{0.5, 1, 2, 5, 10}};
    for (int i = 0; i < 3; ++i) {
        const auto [minimo, massimo] = valoriGrezzi_[i];
        const double alto = grafici_[i]->plotArea().height();
        const double riga = QFontMetricsF(valori_[i]->labelsFont()).height();
        double passo = PASSI[i].back();
        for (const double p : PASSI[i]) {
            if (alto * p / (massimo - minimo) >= 2 * riga) {
                passo = p;
                break;
            }
        }
        const double fine = PASSI[i].front();
        valori_[i]->setTickInterval(passo);
        valori_[i]->setRange(std::floor(minimo / fine) * fine, std::ceil(massimo / fine) * fine);
        valori_[i]->setLabelFormat(passo < 1 ? QStringLiteral("%.1f") : QStringLiteral("%.0f"));
    }
}

std::optional<QDate> Tavola::DataIn(QPointF puntoScena) const {
    for (QChart* g : grafici_) {
        const QPointF locale = g->mapFromScene(puntoScena);
        if (g->plotArea().contains(locale)) {
            return DataDellAscissa(g->mapToValue(locale).x());
        }
    }
    return std::nullopt;
}

void Tavola::Cursore(std::optional<QDate> data) {
    for (Sovrapposizione* s : sovrapposizioni_) {
        s->Cursore(data ? std::optional(Ascissa(*data)) : std::nullopt);
    }
}

void Tavola::Fascia(const std::optional<cielo::Apparizione>& apparizione) {
    for (Sovrapposizione* s : sovrapposizioni_) {
        if (apparizione) {
            s->Fascia(std::pair(Ascissa(luogo::DataQt(apparizione->dal)) - MS_GIORNO / 2,
                                Ascissa(luogo::DataQt(apparizione->al)) + MS_GIORNO / 2),
                      Colore(apparizione->pianeta));
        } else {
            s->Fascia(std::nullopt);
        }
    }
}

void Tavola::Allinea() {
    if (allineando_) {
        return;
    }
    allineando_ = true;
    // The charts stacked top to bottom at the heights given, each laid out with its margins.
    std::array<double, 3> alti{};
    alti.fill(size().height() / 3);
    const auto disponi = [this, &alti](const std::array<QMargins, 3>& margini) {
        double y = 0;
        for (int i = 0; i < 3; ++i) {
            grafici_[i]->setMargins(margini[i]);
            grafici_[i]->setGeometry(QRectF(0, y, size().width(), alti[i]));
            grafici_[i]->layout()->invalidate();
            grafici_[i]->layout()->activate();
            y += alti[i];
        }
    };
    const QMargins base(MARGINE, MARGINE, MARGINE_DESTRO, MARGINE);
    // Each chart's height: what its title, legend and axes take, plus its share of the rest
    // for its plot area, so that the plots, not the charts, share the room. Then each margin
    // widened by what its axis labels take less than the widest's, and laid out again.
    disponi({base, base, base});
    double resto = size().height();
    for (int i = 0; i < 3; ++i) {
        resto -= grafici_[i]->size().height() - grafici_[i]->plotArea().height();
    }
    const double quote = QUOTE[0] + QUOTE[1] + QUOTE[2];
    for (int i = 0; i < 3; ++i) {
        alti[i] += std::max(0.0, resto) * QUOTE[i] / quote - grafici_[i]->plotArea().height();
    }
    disponi({base, base, base});
    Passi();
    disponi({base, base, base});
    std::array<double, 3> sinistra{}, destra{};
    for (int i = 0; i < 3; ++i) {
        sinistra[i] = grafici_[i]->plotArea().left();
        destra[i] = grafici_[i]->size().width() - grafici_[i]->plotArea().right();
    }
    const double sx = *std::max_element(sinistra.begin(), sinistra.end());
    const double dx = *std::max_element(destra.begin(), destra.end());
    std::array<QMargins, 3> margini;
    for (int i = 0; i < 3; ++i) {
        margini[i] = base + QMargins(int(std::lround(sx - sinistra[i])), 0,
                                     int(std::lround(dx - destra[i])), 0);
    }
    disponi(margini);
    Tacche();
    allineando_ = false;
}

void Tavola::resizeEvent(QGraphicsSceneResizeEvent* evento) {
    QGraphicsWidget::resizeEvent(evento);
    Allinea();
}

} // namespace grafici
