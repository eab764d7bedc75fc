// A file is written whole or not at all: on a full disk, on a disk that takes only part of
// it, in a missing folder, the earlier file of that name keeps its bytes, no temporary
// file stays behind, and the reason is said in Italian.
#include "scrittura/figura.h"
#include "tests/disco_pieno.h"

#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray PRIMA = "il file di prima\n";

}  // namespace

// Texts shown as text when a comparison fails.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& testo, std::ostream* os) {
    *os << '"' << testo.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

QByteArray Leggi(const QString& nome) {
    QFile file(nome);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(illeggibile)");
}

// An image that PNG cannot shrink: noise, about 4 bytes a pixel.
QImage Rumore(int lato) {
    QImage immagine(lato, lato, QImage::Format_RGB32);
    QRandomGenerator caso(7);
    for (int y = 0; y < lato; ++y) {
        for (int x = 0; x < lato; ++x) {
            immagine.setPixel(x, y, caso.generate());
        }
    }
    return immagine;
}

// A drawing whose SVG is long: a thousand labelled segments.
void Segmenti(QPainter& pittore, QSizeF pagina) {
    for (int i = 0; i < 1000; ++i) {
        const double y = pagina.height() * i / 1000;
        pittore.drawLine(QPointF(0, y), QPointF(pagina.width(), pagina.height() - y));
        pittore.drawText(QPointF(10, y), QString::number(i));
    }
}

class Scrittura : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char nome[] = "test_scrittura";
        static char* argv[] = {nome, nullptr};
        applicazione_ = new QGuiApplication(argc, argv);
    }
    static void TearDownTestSuite() { delete applicazione_; }
    static QGuiApplication* applicazione_;
};

QGuiApplication* Scrittura::applicazione_ = nullptr;

TEST_F(Scrittura, AFileIsReplacedWholeAndNothingElseStays) {
    QTemporaryDir cartella;
    const QString nome = cartella.filePath("tabella.csv");
    ASSERT_TRUE(scrittura::ScriviFile(nome, PRIMA));
    const QByteArray nuovo(100000, 'n');
    QString errore;
    EXPECT_TRUE(scrittura::ScriviFile(nome, nuovo, &errore));
    EXPECT_EQ(errore, QString());
    EXPECT_EQ(Leggi(nome), nuovo);
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"tabella.csv"});
}

// What is written on a disk of 64 KiB with `liberi` bytes free.
struct Caso {
    const char* nome;
    qint64 liberi;
    const char* file;
    bool (*scrivi)(const QString& nome, QString* errore);
};

void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nome;
}

const Caso CASI[] = {
    // Short enough to sit in a write buffer until the commit's flush.
    {"PocoSuDiscoPieno", 0, "tabella.csv",
     [](const QString& nome, QString* errore) {
         return scrittura::ScriviFile(nome, "giorno,mese\n1,1\n", errore);
     }},
    // The disk takes the first 20 KiB and refuses the rest.
    {"PiuDelloSpazioLibero", 20 * 1024, "tabella.csv",
     [](const QString& nome, QString* errore) {
         return scrittura::ScriviFile(nome, QByteArray(50 * 1024, 'x'), errore);
     }},
    {"Png", 20 * 1024, "grafico.png",
     [](const QString& nome, QString* errore) {
         return scrittura::ScriviPng(nome, Rumore(120), errore);
     }},
    {"Svg", 20 * 1024, "grafico.svg",
     [](const QString& nome, QString* errore) {
         return scrittura::ScriviSvg(nome, QSize(600, 400), "Segmenti", Segmenti, errore);
     }},
    {"DisegnoPng", 0, "grafico.PNG",
     [](const QString& nome, QString* errore) {
         return scrittura::ScriviDisegno(nome, QSize(600, 400), "Segmenti", Segmenti, errore);
     }},
};

class DiscoPieno : public Scrittura, public testing::WithParamInterface<Caso> {};

TEST_P(DiscoPieno, LeavesTheEarlierFileAndNoTemporaryFile) {
    const Caso& caso = GetParam();
    const prove::DiscoPieno disco;
    if (!disco.Montato()) {
        GTEST_SKIP() << "montare un tmpfs richiede i permessi di root";
    }
    const QString nome = disco.File(caso.file);
    ASSERT_TRUE(scrittura::ScriviFile(nome, PRIMA));
    disco.Riempi(caso.liberi);
    QString errore;
    EXPECT_FALSE(caso.scrivi(nome, &errore));
    EXPECT_EQ(errore, "impossibile scrivere " + nome + ": spazio esaurito sul disco");
    EXPECT_EQ(Leggi(nome), PRIMA);
    QStringList attese{caso.file, "riempimento"};
    attese.sort();
    EXPECT_EQ(disco.Voci(), attese);
}

INSTANTIATE_TEST_SUITE_P(Scrittura, DiscoPieno, testing::ValuesIn(CASI),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Scrittura, OnAFreeDiskTheSameFilesAreWritten) {
    const prove::DiscoPieno disco(1024);
    if (!disco.Montato()) {
        GTEST_SKIP() << "montare un tmpfs richiede i permessi di root";
    }
    for (const Caso& caso : CASI) {
        QString errore;
        EXPECT_TRUE(caso.scrivi(disco.File(caso.file), &errore)) << caso.nome << errore.toStdString();
    }
    EXPECT_EQ(QImage(disco.File("grafico.png")), Rumore(120));
    EXPECT_TRUE(Leggi(disco.File("grafico.svg")).contains("<title>Segmenti</title>"));
}

TEST_F(Scrittura, AFolderThatTakesNoFileIsSaidInItalian) {
    QTemporaryDir cartella;
    const QString manca = cartella.filePath("manca/tabella.csv");
    QString errore;
    EXPECT_FALSE(scrittura::ScriviFile(manca, PRIMA, &errore));
    EXPECT_EQ(errore, "impossibile scrivere " + manca + ": la cartella " + cartella.path() +
                          "/manca non esiste");
    EXPECT_FALSE(scrittura::ScriviFile(cartella.path(), PRIMA, &errore));
    EXPECT_EQ(errore, "impossibile scrivere " + cartella.path() + ": è una cartella");
    const QString gif = cartella.filePath("grafico.gif");
    EXPECT_FALSE(scrittura::ScriviDisegno(gif, QSize(10, 10), {}, Segmenti, &errore));
    EXPECT_EQ(errore, "impossibile scrivere " + gif + ": il nome deve finire in .png o .svg");
    EXPECT_TRUE(QDir(cartella.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

} // namespace
