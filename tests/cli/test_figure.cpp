// --png: the window's two picture boxes side by side, drawn by the window's own code
// offscreen, the discs lit on the side the visibility word says.
#include "cli/effemeridi.h"
#include "cli/figure.h"
#include "ui/form1.h"
#include "ui/riquadroimmagine.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

namespace {

class Figure : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "test_figure";
        static char* argv[] = {nome, nullptr};
        applicazione_ = new QApplication(argc, argv);
    }
    static void TearDownTestSuite() { delete applicazione_; }

    // effemeridi --png into a temporary file; returns the exit code and the picture.
    std::pair<int, QImage> Png(const std::vector<std::string>& testi) {
        const std::string file = (cartella_.path() + "/dischi.png").toStdString();
        std::vector<std::string> argomenti{"--png", file};
        argomenti.insert(argomenti.end(), testi.begin(), testi.end());
        const int esito = cli::Effemeridi(argomenti, out_, err_, ".", cli::FigurePng);
        return {esito, QImage(QString::fromStdString(file))};
    }

    static QApplication* applicazione_;
    QTemporaryDir cartella_;
    std::ostringstream out_;
    std::ostringstream err_;
};

QApplication* Figure::applicazione_ = nullptr;

// The picture boxes of a window after Calcola on the texts, as the user sees them.
std::pair<QImage, QImage> Finestra(const std::vector<std::string>& testi) {
    ui::Form1 finestra;
    const char* nomi[] = {"Giorno", "Mese", "Anno", "Ore", "Minuti"};
    for (int n = 0; n < 5; ++n) {
        finestra.findChild<QComboBox*>(nomi[n])->setEditText(QString::fromStdString(testi[n]));
    }
    finestra.Calcola_Click();
    auto immagine = [&](const char* nome) {
        return finestra.findChild<ui::RiquadroImmagine*>(nome)
            ->Superficie()
            .Immagine()
            .convertToFormat(QImage::Format_RGB32);
    };
    return {immagine("Picture1"), immagine("Picture2")};
}

// Lit pixels (yellow) of the disc band of a 200-pixel box, left and right of its centre.
std::pair<int, int> LatiIlluminati(const QImage& figura, int x0) {
    int sinistra = 0;
    int destra = 0;
    for (int y = 30; y < 170; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (figura.pixelColor(x0 + x, y) == QColor(255, 255, 0)) {
                (x < 100 ? sinistra : destra)++;
            }
        }
    }
    return {sinistra, destra};
}

TEST_F(Figure, TheTwoPictureBoxesSideBySideAsTheWindowDrawsThem) {
    const std::vector<std::string> testi{"24", "3", "2020", "12", "0"};
    const auto [esito, png] = Png(testi);
    ASSERT_EQ(esito, cli::ESITO_OK) << err_.str();
    EXPECT_EQ(out_.str(), "7.33\n0.531\n27.78\nMattina\n23.63\n0.514\n46.08\nSera\n");
    ASSERT_EQ(png.size(), QSize(400, 200));
    const auto [mercurio, venere] = Finestra(testi);
    const QImage rgb = png.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(rgb.copy(0, 0, 200, 200), mercurio);
    EXPECT_EQ(rgb.copy(200, 0, 200, 200), venere);
}

TEST_F(Figure, DiscsAreLitOnTheSideOfTheSun) {
    // 24/3/2020: Mercury a morning object, lit mostly on the left; Venus an evening one, on
    // the right (both a little more than half lit, so a sliver passes the centre).
    const auto [esito, png] = Png({"24", "3", "2020", "12", "0"});
    ASSERT_EQ(esito, cli::ESITO_OK) << err_.str();
    const auto [mSinistra, mDestra] = LatiIlluminati(png, 0);
    const auto [vSinistra, vDestra] = LatiIlluminati(png, 200);
    EXPECT_GT(mSinistra, 2 * mDestra);
    EXPECT_GT(vDestra, 2 * vSinistra);
}

TEST_F(Figure, AFileThatCannotBeWrittenIsAnErrorAndPrintsNothing) {
    std::vector<std::string> argomenti{
        "--png", (cartella_.path() + "/no/dischi.png").toStdString(), "24", "3", "2020", "12", "0"};
    EXPECT_EQ(cli::Effemeridi(argomenti, out_, err_, ".", cli::FigurePng),
              cli::ESITO_ERRORE_CALCOLO);
    EXPECT_EQ(out_.str(), "");
    EXPECT_NE(err_.str().find("impossibile scrivere l'immagine"), std::string::npos);
}

TEST_F(Figure, AMomentOutsideTheModelDrawsNothing) {
    const auto [esito, png] = Png({"1", "1", "1e9", "12", "0"});
    EXPECT_EQ(esito, cli::ESITO_ERRORE_CALCOLO);
    EXPECT_TRUE(png.isNull());
}

} // namespace
