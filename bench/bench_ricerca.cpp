// The longest real search through the window, offscreen, drawing and repaints included:
// Venus's next greatest elongation from the day after the western one of 13 August 2020,
// 441 days to the eastern one of 29 October 2021, at the screen's ratio (QT_SCALE_FACTOR=2
// for a screen scaled 2). Also the drawing of one day alone, at ratios 1 and 2.
#include "disegno/disegnopianeta.h"
#include "disegno/superficiedisegno.h"
#include "ui/applicazione.h"
#include "ui/form1.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

void ImpostaData(QWidget& f, const QStringList& testi) {
    const char* nomi[] = {"Giorno", "Mese", "Anno", "Ore", "Minuti"};
    for (int i = 0; i < 5; ++i) {
        f.findChild<QComboBox*>(nomi[i])->setEditText(testi[i]);
    }
}

QString Giorno(QWidget& f) {
    const char* nomi[] = {"Giorno", "Mese", "Anno"};
    QStringList t;
    for (const char* n : nomi) {
        t << f.findChild<QComboBox*>(n)->currentText();
    }
    return t.join('/');
}

void BM_RicercaPiuLunga(benchmark::State& state) {
    ui::Form1 finestra;
    finestra.show();
    QApplication::processEvents();
    auto* bottone = finestra.findChild<QPushButton*>("MaxElong2");
    for (auto _ : state) {
        state.PauseTiming();
        ImpostaData(finestra, {"14", "8", "2020", "12", "0"});
        state.ResumeTiming();
        bottone->click();
    }
    if (Giorno(finestra) != "29/10/2021") {
        state.SkipWithError(qPrintable("giorno trovato " + Giorno(finestra)));
    }
    state.counters["giorni"] = 441;
}
BENCHMARK(BM_RicercaPiuLunga)->Unit(benchmark::kMillisecond)->MinTime(2);

// The drawing of one day alone, for Venus, at a device pixel ratio.
void BM_Disegno(benchmark::State& state, const disegno::DatiDisegno& dati, qreal rapporto) {
    disegno::SuperficieDisegno s = disegno::SuperficieFigura(rapporto);
    for (auto _ : state) {
        disegno::DisegnaPianeta(s, disegno::Pianeta::Venere, dati, ".");
        benchmark::DoNotOptimize(s.Immagine().constBits());
    }
}
// The costliest figure: the crescent near inferior conjunction, 101 arcs of radius 57.
const disegno::DatiDisegno FALCE{"0.045", "Sera", 57.3, 0.045, 8.1, {"1", "6", "2020", "12", "0"}};
BENCHMARK_CAPTURE(BM_Disegno, falce, FALCE, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Disegno, falce_x2, FALCE, 2)->Unit(benchmark::kMicrosecond);
// A gibbous figure as in the long search: 2 N arcs two pixels wide.
const disegno::DatiDisegno GIBBOSA{"0.6", "Sera", 24.5, 0.6, 45, {"1", "6", "2020", "12", "0"}};
BENCHMARK_CAPTURE(BM_Disegno, gibbosa, GIBBOSA, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Disegno, gibbosa_x2, GIBBOSA, 2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication applicazione(argc, argv);
    ui::PreparaApplicazione(applicazione);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
