// Transits: every transit of Mercury and Venus over 1000-3000 from the Earth's centre (goal
// under 0.5 s), and one transit's circumstances from a place with its picture computed and
// drawn (goal under 50 ms). Beside them, the peer: the same bracketing and refinement run on
// the exact places at every step instead of their interpolation over the window, so that
// what the interpolation buys shows.
#include "cielo/radici.h"
#include "cielo/transiti.h"
#include "grafici/transito.h"
#include "posizioni/intervallo.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTimeZone>

#include <benchmark/benchmark.h>

namespace {

using posizioni::Corpo;

const posizioni::Osservatore ROMA{41.9028, 12.4964, 20};

// Mercury's transit of 13 November 2032, found once.
cielo::Transito Transito2032() {
    const double novembre2032 = 2463549.5;
    return cielo::Transiti(novembre2032 - 1, novembre2032 + 1, {Corpo::Mercurio}).front();
}

void BM_TuttiITransiti(benchmark::State& stato) {
    for (auto _ : stato) {
        benchmark::DoNotOptimize(cielo::Transiti(posizioni::GIORNO_GIULIANO_MINIMO,
                                                 posizioni::GIORNO_GIULIANO_MASSIMO,
                                                 {Corpo::Mercurio, Corpo::Venere}));
    }
}

// The contacts from Rome alone.
void BM_DalLuogo(benchmark::State& stato) {
    const cielo::Transito transito = Transito2032();
    for (auto _ : stato) {
        benchmark::DoNotOptimize(cielo::DalLuogo(transito, ROMA));
    }
}

// The contacts from Rome, both paths, and the picture drawn at its page's size.
void BM_DalLuogoEDisegno(benchmark::State& stato) {
    const cielo::Transito transito = Transito2032();
    const QTimeZone fuso("Europe/Rome");
    QImage immagine(grafici::PAGINA_TRANSITO, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : stato) {
        const grafici::DatiTransito dati =
            grafici::CalcolaTransito(transito, {ROMA.latitudine, ROMA.longitudine, ROMA.quota}, fuso);
        QPainter pittore(&immagine);
        grafici::DisegnaTransito(pittore, QRectF(QPointF(0, 0), grafici::PAGINA_TRANSITO), dati,
                                 false);
    }
}

// The peer: the greatest transit and the four contacts from Rome by the same Svolte and
// Radici over the same window and steps, each sample an exact place.
void BM_PariPostiEsatti(benchmark::State& stato) {
    const cielo::Transito transito = Transito2032();
    const double centro = *transito.geocentrico.istanti[cielo::MASSIMO];
    const double a = centro - cielo::SEMIFINESTRA;
    const double b = centro + cielo::SEMIFINESTRA;
    const auto posto = [](double t) { return cielo::PostoEsatto(Corpo::Mercurio, t, ROMA); };
    for (auto _ : stato) {
        const std::vector<cielo::Svolta> svolte =
            cielo::Svolte([&](double t) { return cielo::DistanzaCentri(posto(t)); }, a, b, 0.05);
        const double massimo = svolte.front().t;
        for (const double segno : {+1.0, -1.0}) {
            const cielo::FunzioneDelTempo scarto = [&](double t) {
                const cielo::PostoSulSole p = posto(t);
                return cielo::DistanzaCentri(p) - (p.raggioSole + segno * p.raggioPianeta);
            };
            benchmark::DoNotOptimize(cielo::Radici(scarto, a, massimo, massimo - a));
            benchmark::DoNotOptimize(cielo::Radici(scarto, massimo, b, b - massimo));
        }
    }
}

BENCHMARK(BM_TuttiITransiti)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DalLuogo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DalLuogoEDisegno)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PariPostiEsatti)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv); // the picture's fonts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
