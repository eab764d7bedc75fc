// --png: both picture boxes side by side, drawn by the windows' own drawing without a
// window: at scale 1 the pixels of the window's boxes at one pixel a pixel, at --scala N
// the same figure N times as sharp; the discs lit on the side the visibility word says.
#include "astro/pianeta.h"
#include "cli/effemeridi.h"
#include "cli/figure.h"
#include "figure_riferimento.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

class Figure : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "test_figure";
        static char* argv[] = {nome, nullptr};
        applicazione_ = new QGuiApplication(argc, argv);
    }
    static void TearDownTestSuite() { delete applicazione_; }

    // effemeridi --png into a temporary file; returns the exit code and the picture.
    std::pair<int, QImage> Png(const astro::DataOra& d, std::vector<std::string> opzioni = {}) {
        const std::string file = (cartella_.path() + "/dischi.png").toStdString();
        std::vector<std::string> argomenti{"--png", file};
        argomenti.insert(argomenti.end(), opzioni.begin(), opzioni.end());
        argomenti.insert(argomenti.end(), {d.giorno, d.mese, d.anno, d.ore, d.minuti});
        const int esito = cli::Effemeridi(argomenti, out_, err_, ".", cli::FigurePng);
        return {esito, QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32)};
    }

    static QGuiApplication* applicazione_;
    QTemporaryDir cartella_;
    std::ostringstream out_;
    std::ostringstream err_;
};

QGuiApplication* Figure::applicazione_ = nullptr;

const astro::DataOra ESEMPIO{"24", "3", "2020", "12", "0"};

// How far a sharper picture brought back to scale 1 may stand from the reference: the mean
// of each pixel's largest channel difference (levels of 255), and the share of pixels off
// by more than 96 levels.
constexpr double MEDIA_MASSIMA = 6;
constexpr double LONTANI_MASSIMI = 0.02;

// Lit pixels (yellow) of the disc band of a box, left and right of its centre; the box
// starts at x0 and is lato pixels wide.
std::pair<int, int> LatiIlluminati(const QImage& figura, int x0, int lato) {
    int sinistra = 0;
    int destra = 0;
    for (int y = lato * 3 / 20; y < lato * 17 / 20; ++y) {
        for (int x = 0; x < lato; ++x) {
            if (figura.pixelColor(x0 + x, y) == QColor(255, 255, 0)) {
                (2 * x < lato ? sinistra : destra)++;
            }
        }
    }
    return {sinistra, destra};
}

TEST_F(Figure, AtScaleOneEveryPixelIsThatOfTheWindowAtOnePixelAPixel) {
    for (const FiguraRiferimento& f : FIGURE_RIFERIMENTO_ELENCO) {
        const auto [esito, png] = Png(f.data);
        ASSERT_EQ(esito, cli::ESITO_OK) << err_.str();
        const QImage atteso = QImage(FileRiferimento(f)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(atteso.isNull()) << f.file;
        EXPECT_EQ(png, atteso) << f.file;
    }
    EXPECT_EQ(out_.str().rfind("7.33\n0.531\n27.78\nMattina\n23.63\n0.514\n46.08\nSera\n", 0), 0u);
}

TEST_F(Figure, AtScaleTwoEveryPixelIsThatOfThePictureCheckedByEye) {
    for (const FiguraRiferimento& f : FIGURE_RIFERIMENTO_ELENCO) {
        const auto [esito, png] = Png(f.data, {"--scala", "2"});
        ASSERT_EQ(esito, cli::ESITO_OK) << err_.str();
        const QImage atteso =
            QImage(FileRiferimentoScala2(f)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(atteso.isNull()) << f.file;
        EXPECT_EQ(png, atteso) << f.file;
    }
}

// At --scala N the picture is the committed scale-1 picture drawn N times as sharp: brought
// back to 400 x 200 by averaging, every pixel is within a few levels of the reference but
// at the edges of the discs, the lines and the caption's letters, which the sharper drawing
// places to a fraction of a pixel.
TEST_F(Figure, EachScaleIsTheReferencePictureDrawnThatManyTimesAsSharp) {
    for (const FiguraRiferimento& f : FIGURE_RIFERIMENTO_ELENCO) {
        const QImage atteso = QImage(FileRiferimento(f)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(atteso.isNull()) << f.file;
        for (int scala = 3; scala <= 4; ++scala) {
            const auto [esito, png] = Png(f.data, {"--scala", std::to_string(scala)});
            ASSERT_EQ(esito, cli::ESITO_OK) << err_.str();
            ASSERT_EQ(png.size(), atteso.size() * scala) << f.file << " " << scala;
            const QImage ridotta =
                png.scaled(atteso.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
            int lontani = 0;
            double somma = 0;
            for (int y = 0; y < atteso.height(); ++y) {
                for (int x = 0; x < atteso.width(); ++x) {
                    const QColor a = atteso.pixelColor(x, y);
                    const QColor b = ridotta.pixelColor(x, y);
                    const int d = std::max({std::abs(a.red() - b.red()),
                                            std::abs(a.green() - b.green()),
                                            std::abs(a.blue() - b.blue())});
                    somma += d;
                    lontani += d > 96;
                }
            }
            const double pixel = atteso.width() * atteso.height();
            EXPECT_LT(somma / pixel, MEDIA_MASSIMA) << f.file << " " << scala;
            EXPECT_LT(lontani / pixel, LONTANI_MASSIMI) << f.file << " " << scala;
        }
    }
}

TEST_F(Figure, DiscsAreLitOnTheSideOfTheSunAtEveryScale) {
    // 24/3/2020: Mercury a morning object, lit mostly on the left; Venus an evening one, on
    // the right (both a little more than half lit, so a sliver passes the centre). The lit
    // area grows as the square of the scale.
    int unoMercurio = 0;
    for (int scala : {1, 2, 4}) {
        const auto [esito, png] = Png(ESEMPIO, {"--scala=" + std::to_string(scala)});
        ASSERT_EQ(esito, cli::ESITO_OK) << err_.str();
        const int lato = 200 * scala;
        const auto [mSinistra, mDestra] = LatiIlluminati(png, 0, lato);
        const auto [vSinistra, vDestra] = LatiIlluminati(png, lato, lato);
        EXPECT_GT(mSinistra, 2 * mDestra) << scala;
        EXPECT_GT(vDestra, 2 * vSinistra) << scala;
        unoMercurio = scala == 1 ? mSinistra + mDestra : unoMercurio;
        const double rapporto = (mSinistra + mDestra) / double(unoMercurio * scala * scala);
        EXPECT_NEAR(rapporto, 1.0, 0.1) << scala;
    }
}

TEST_F(Figure, AFileThatCannotBeWrittenIsAnErrorAndPrintsNothing) {
    std::vector<std::string> argomenti{
        "--png", (cartella_.path() + "/no/dischi.png").toStdString(), "24", "3", "2020", "12", "0"};
    EXPECT_EQ(cli::Effemeridi(argomenti, out_, err_, ".", cli::FigurePng),
              cli::ESITO_ERRORE_CALCOLO);
    EXPECT_EQ(out_.str(), "");
    EXPECT_NE(err_.str().find("effemeridi: impossibile scrivere " + argomenti[1] +
                              ": la cartella " + cartella_.path().toStdString() +
                              "/no non esiste\n"),
              std::string::npos)
        << err_.str();
}

TEST_F(Figure, AMomentOutsideTheModelDrawsNothing) {
    const auto [esito, png] = Png({"1", "1", "1e9", "12", "0"});
    EXPECT_EQ(esito, cli::ESITO_ERRORE_CALCOLO);
    EXPECT_TRUE(png.isNull());
    EXPECT_TRUE(cli::FigureFinestra({"1", "1", "1e9", "12", "0"}).isNull());
}

} // namespace
