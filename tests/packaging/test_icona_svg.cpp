// The hand-drawn scalable icon installed for the menus against the icon the window draws
// in code: at each size the two pictures must agree but for antialiasing at the edges.
#include "ui/icona.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// Given: the icon's side in pixels. Returns: the SVG rendered at that side on a
// transparent ground, premultiplied ARGB like the code-drawn pixmap.
QImage SvgDisegnata(int lato) {
    QSvgRenderer svg(QStringLiteral(ICONA_SVG));
    QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    svg.render(&p);
    return immagine;
}

// Share of pixels allowed to differ: antialiasing of the edges may differ between Qt's
// painter and its SVG renderer.
constexpr double tolleranza = 0.01;

// Given: two pictures of the same size. Returns: the share of pixels, 0 to 1, where some
// channel differs by more than a quarter of its range.
double QuotaDiversa(const QImage& a, const QImage& b) {
    int diversi = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = a.pixel(x, y);
            const QRgb pb = b.pixel(x, y);
            const int scarto =
                std::max({std::abs(qRed(pa) - qRed(pb)), std::abs(qGreen(pa) - qGreen(pb)),
                          std::abs(qBlue(pa) - qBlue(pb)), std::abs(qAlpha(pa) - qAlpha(pb))});
            diversi += scarto > 64 ? 1 : 0;
        }
    }
    return double(diversi) / (a.width() * a.height());
}

} // namespace

class ProvaIconaSvg : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(QSvgRenderer(QStringLiteral(ICONA_SVG)).isValid()); }

    void uguale_al_codice_data() {
        QTest::addColumn<int>("lato");
        for (int lato : {16, 48, 256}) {
            QTest::addRow("%d", lato) << lato;
        }
    }

    void uguale_al_codice() {
        QFETCH(int, lato);
        const QImage codice =
            ui::ImmagineIcona(lato).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage svg = SvgDisegnata(lato);
        QCOMPARE(svg.size(), codice.size());
        const double quota = QuotaDiversa(svg, codice);
        if (quota > tolleranza) { // both pictures, beside the test, for a look
            svg.save(QStringLiteral("icona_svg_%1.png").arg(lato));
            codice.save(QStringLiteral("icona_codice_%1.png").arg(lato));
        }
        QVERIFY2(quota <= tolleranza,
                 qPrintable(QStringLiteral("%1% dei pixel diversi").arg(quota * 100, 0, 'f', 2)));
    }
};

QTEST_MAIN(ProvaIconaSvg)
#include "test_icona_svg.moc"
