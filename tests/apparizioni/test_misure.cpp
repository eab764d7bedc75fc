// The apparitions window as it opens on a screen of the size the test is run on (Qt's
// offscreen platform with a screen of a given size, QT_SCALE_FACTOR for a scaled one):
// the window within the screen; every column of the apparitions table in view without
// scrolling and wider than its header's text, each row's planet named in its header; the
// day panel within its width; the charts' legends whole and the elongation chart tall
// enough for its dated markers; the divider between the charts and the lists movable, and
// left where the user puts it.
#include "grafici/sovrapposizione.h"
#include "grafici/stile.h"
#include "ui/apparizioni/finestraapparizioni.h"
#include "ui/apparizioni/modelloapparizioni.h"
#include "ui/apparizioni/vistagrafici.h"
#include "ui/applicazione.h"

#include <QCategoryAxis>
#include <QComboBox>
#include <QLineSeries>
#include <QScatterSeries>
#include <QDir>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLegend>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

// The least height of each chart's plot area, pixels, on a laptop's 1366×768 screen and
// larger (the date scroll bar of a long range under them): room for the curves, a few
// ticks and a marker's date above and below them without the labels overlapping.
constexpr double ALTEZZA_GRAFICO = 120;

// The labels over a chart: inside its plot area, none on another, none crossed by a curve (each segment of each
// line sampled every half pixel), each within a few lines of its own point; the labels
// placed, counted. Returns: an empty text, or the first fault found.
QString EtichetteLibere(QChart& grafico, const grafici::Sovrapposizione& sopra, int* poste) {
    const auto riquadri = sopra.Riquadri();
    const auto& elenco = sopra.Elenco();
    *poste = 0;
    for (std::size_t i = 0; i < riquadri.size(); ++i) {
        if (!riquadri[i]) {
            continue;
        }
        ++*poste;
        const QRectF r = *riquadri[i];
        for (std::size_t j = i + 1; j < riquadri.size(); ++j) {
            if (riquadri[j] && riquadri[j]->intersects(r)) {
                return QStringLiteral("«%1» sopra «%2»").arg(elenco[i].testo, elenco[j].testo);
            }
        }
        if (!grafico.plotArea().contains(r)) {
            return QStringLiteral("«%1» fuori dall'area del grafico").arg(elenco[i].testo);
        }
        const QPointF punto = grafico.mapToPosition(elenco[i].valore);
        const double lontano = std::max({r.left() - punto.x(), punto.x() - r.right(),
                                         r.top() - punto.y(), punto.y() - r.bottom(), 0.0});
        if (lontano > 4 * r.height()) {
            return QStringLiteral("«%1» a %2 px dal suo punto").arg(elenco[i].testo).arg(lontano);
        }
        const QRectF dentro = r.adjusted(0.5, 0.5, -0.5, -0.5);
        for (QAbstractSeries* serie : grafico.series()) {
            const auto* linea = qobject_cast<const QLineSeries*>(serie);
            if (linea == nullptr || qobject_cast<const QScatterSeries*>(serie) != nullptr ||
                !serie->isVisible()) {
                continue;
            }
            const QList<QPointF> punti = linea->points();
            for (qsizetype k = 1; k < punti.size(); ++k) {
                const QPointF a = grafico.mapToPosition(punti[k - 1], serie);
                const QPointF b = grafico.mapToPosition(punti[k], serie);
                const int passi = std::max(1, int(QLineF(a, b).length() * 2));
                for (int t = 0; t <= passi; ++t) {
                    if (dentro.contains(a + (b - a) * (double(t) / passi))) {
                        return QStringLiteral("«%1» attraversata da %2")
                            .arg(elenco[i].testo, serie->objectName());
                    }
                }
            }
        }
    }
    return {};
}

class ProvaMisure : public QObject {
    Q_OBJECT

    std::unique_ptr<ui::FinestraApparizioni> finestra_;

    template <class W>
    W* Controllo(const char* nome) {
        W* w = finestra_->findChild<W*>(QString::fromLatin1(nome));
        if (w == nullptr) {
            qFatal("manca il controllo %s", nome);
        }
        return w;
    }

  private slots:
    void initTestCase() {
        // An empty settings folder: the zone's city, a year from today.
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
        ui::PreparaApplicazione(*qApp);
        qInfo("schermo %dx%d, scala %g", QGuiApplication::primaryScreen()->size().width(),
              QGuiApplication::primaryScreen()->size().height(),
              QGuiApplication::primaryScreen()->devicePixelRatio());
        finestra_ = std::make_unique<ui::FinestraApparizioni>();
        finestra_->show();
        QVERIFY(QTest::qWaitForWindowExposed(finestra_.get()));
        QVERIFY(QTest::qWaitFor([&] { return finestra_->Dati() != nullptr; }, 30000));
        QTest::qWait(100);
    }

    void cleanupTestCase() { finestra_.reset(); }

    void finestraNelloSchermo() {
        const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(finestra_->width() <= schermo.width() && finestra_->height() <= schermo.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(finestra_->width()).arg(finestra_->height())));
    }

    // The charts readable as they open: each plot area tall enough for its curves, markers
    // and their dates, and every name in the three legends whole (Qt Charts cuts a name
    // that does not fit short with "..."), over six months, a year and five years, whose
    // legends hold more kinds of event (occultations, Venus's greatest brilliancy).
    void graficiLeggibili_data() {
        QTest::addColumn<int>("durata");
        QTest::newRow("come si apre") << -1;
        QTest::newRow("6 mesi") << 0;
        QTest::newRow("5 anni") << 3;
    }

    void graficiLeggibili() {
        QFETCH(int, durata);
        auto* scelta = Controllo<QComboBox>("Durata");
        const int prima = scelta->currentIndex();
        if (durata >= 0) {
            const auto dati = finestra_->Dati();
            scelta->setCurrentIndex(durata);
            finestra_->Ricalcola();
            QVERIFY(QTest::qWaitFor([&] { return finestra_->Dati() != dati; }, 30000));
            QTest::qWait(100);
        }
        const auto ripristina = qScopeGuard([&] {
            if (scelta->currentIndex() != prima) {
                const auto dati = finestra_->Dati();
                scelta->setCurrentIndex(prima);
                finestra_->Ricalcola();
                // The range as it opened for the checks that follow; they fail on their own
                // if it is not back.
                static_cast<void>(
                    QTest::qWaitFor([&] { return finestra_->Dati() != dati; }, 30000));
            }
        });
        auto* vista = finestra_->findChild<ui::VistaGrafici*>();
        QVERIFY(vista != nullptr);
        const grafici::Tavola* tavola = vista->Tavola();
        for (const auto quale : {grafici::Tavola::Elongazione, grafici::Tavola::Altezza,
                                 grafici::Tavola::Magnitudine}) {
            QChart* grafico = tavola->Grafico(quale);
            const double alto = grafico->plotArea().height();
            qInfo("grafico %d: area di %.0f px", int(quale), alto);
            QVERIFY2(alto >= ALTEZZA_GRAFICO,
                     qPrintable(QStringLiteral("grafico %1: area di %2 px").arg(int(quale)).arg(alto)));
            int nomi = 0;
            std::vector<QGraphicsItem*> voci{grafico->legend()};
            while (!voci.empty()) {
                QGraphicsItem* voce = voci.back();
                voci.pop_back();
                const QList<QGraphicsItem*> figli = voce->childItems();
                voci.insert(voci.end(), figli.begin(), figli.end());
                if (const auto* testo = dynamic_cast<QGraphicsTextItem*>(voce);
                    testo != nullptr && testo->isVisible()) {
                    QVERIFY2(!testo->toPlainText().endsWith(QStringLiteral("...")),
                             qPrintable(testo->toPlainText()));
                    ++nomi;
                }
            }
            QVERIFY(nomi >= 3);
            // The dated labels free of each other and of the curves, beside their points;
            // on the elongation chart every date in view labelled.
            for (QGraphicsItem* figlio : grafico->childItems()) {
                if (const auto* sopra = dynamic_cast<grafici::Sovrapposizione*>(figlio)) {
                    int poste = 0;
                    const QString guasto = EtichetteLibere(*grafico, *sopra, &poste);
                    QVERIFY2(guasto.isEmpty(), qPrintable(guasto));
                    if (quale == grafici::Tavola::Elongazione) {
                        const QRectF area = grafico->plotArea();
                        const auto inVista = std::count_if(
                            sopra->Elenco().begin(), sopra->Elenco().end(), [&](const auto& e) {
                                const double x = grafico->mapToPosition(e.valore).x();
                                return x >= area.left() && x <= area.right();
                            });
                        QVERIFY2(poste == inVista, qPrintable(QStringLiteral("%1 date di %2")
                                                                  .arg(poste)
                                                                  .arg(inVista)));
                    }
                }
            }
            // The date axis's ticks on months' first days, named by their months.
            auto* date = qobject_cast<QCategoryAxis*>(grafico->axes(Qt::Horizontal).front());
            QVERIFY(date != nullptr);
            QVERIFY(date->count() >= 3);
            for (const QString& nome : date->categoriesLabels()) {
                const QDate giorno = grafici::DataDellAscissa(date->endValue(nome) + 43200000.0);
                QCOMPARE(giorno.day(), 1);
                QVERIFY2(nome.startsWith(grafici::Italiano().toString(giorno, QStringLiteral("MMM"))),
                         qPrintable(nome));
            }
        }
    }

    // Every column in view at once, each wider than its header's text; the planet of each
    // row in the row's header, in full.
    void tabellaSenzaScorrere() {
        auto* tabella = Controllo<QTableView>("Tabella");
        QVERIFY(tabella->model()->rowCount() > 0);
        const QHeaderView* sopra = tabella->horizontalHeader();
        QVERIFY2(sopra->length() <= tabella->viewport()->width(),
                 qPrintable(QStringLiteral("colonne %1 px, tabella %2 px")
                                .arg(sopra->length())
                                .arg(tabella->viewport()->width())));
        QVERIFY(!tabella->horizontalScrollBar()->isVisible());
        for (int c = 0; c < tabella->model()->columnCount(); ++c) {
            const QString testo = tabella->model()->headerData(c, Qt::Horizontal).toString();
            const int serve = sopra->fontMetrics().horizontalAdvance(testo);
            QVERIFY2(tabella->columnWidth(c) > serve,
                     qPrintable(QStringLiteral("%1: %2 px per %3 px di testo")
                                    .arg(testo)
                                    .arg(tabella->columnWidth(c))
                                    .arg(serve)));
            QVERIFY(!tabella->isColumnHidden(c));
        }
        const QHeaderView* lato = tabella->verticalHeader();
        QVERIFY(lato->isVisible());
        for (int r = 0; r < tabella->model()->rowCount(); ++r) {
            const QString pianeta = tabella->model()->headerData(r, Qt::Vertical).toString();
            QCOMPARE(pianeta, grafici::NomePianeta(finestra_->Modello()->Apparizione(r).pianeta));
            QVERIFY(lato->width() > lato->fontMetrics().horizontalAdvance(pianeta));
        }
    }

    // A day chosen: its panel, discs and rows, as wide as the room it has, as the window
    // opens and with the divider pushed as far towards the lists as it goes.
    void pannelloNellaLarghezza() {
        Controllo<QTableView>("Tabella")->selectRow(0);
        Controllo<QTabWidget>("Elenchi")->setCurrentIndex(2);
        auto* pannello = Controllo<QWidget>("PannelloGiorno");
        QTRY_VERIFY(Controllo<QWidget>("FigureDelGiorno")->isVisible());
        auto* scorri = qobject_cast<QScrollArea*>(pannello->parentWidget()->parentWidget());
        QVERIFY(scorri != nullptr);
        auto* divisore = Controllo<QSplitter>("Divisore");
        const QList<int> prima = divisore->sizes();
        for (const QList<int>& lati : {prima, QList<int>{prima[0] + prima[1], 0}}) {
            divisore->setSizes(lati);
            QTRY_VERIFY2(pannello->width() <= scorri->viewport()->width(),
                         qPrintable(QStringLiteral("pannello %1 px, spazio %2 px")
                                        .arg(pannello->width())
                                        .arg(scorri->viewport()->width())));
            QVERIFY(!scorri->horizontalScrollBar()->isVisible());
        }
        divisore->setSizes(prima);
    }

    // The divider dragged towards the lists by the mouse: the charts widen, and a new
    // computation leaves the divider where the user put it.
    void divisoreMobile() {
        auto* divisore = Controllo<QSplitter>("Divisore");
        QCOMPARE(divisore->count(), 2);
        const QList<int> prima = divisore->sizes();
        QSplitterHandle* maniglia = divisore->handle(1);
        const QPoint da = maniglia->rect().center();
        const QPoint a = da + QPoint(60, 0);
        const auto invia = [&](QEvent::Type tipo, QPoint dove, Qt::MouseButtons tasti) {
            QMouseEvent evento(tipo, dove, maniglia->mapToGlobal(dove), Qt::LeftButton, tasti,
                               Qt::NoModifier);
            QApplication::sendEvent(maniglia, &evento);
        };
        invia(QEvent::MouseButtonPress, da, Qt::LeftButton);
        invia(QEvent::MouseMove, a, Qt::LeftButton);
        invia(QEvent::MouseButtonRelease, a, Qt::NoButton);
        const QList<int> spostato = divisore->sizes();
        QCOMPARE(spostato[0], prima[0] + 60);
        const auto dati = finestra_->Dati();
        auto* altezza = Controllo<QDoubleSpinBox>("AltezzaMinima");
        altezza->setValue(altezza->value() + 1);
        finestra_->Ricalcola();
        QVERIFY(QTest::qWaitFor([&] { return finestra_->Dati() != dati; }, 30000));
        QCOMPARE(divisore->sizes(), spostato);
    }
};

QTEST_MAIN(ProvaMisure)
#include "test_misure.moc"
