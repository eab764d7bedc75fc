#include "scrittura/figura.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSvgGenerator>

namespace scrittura {

namespace {

// Given: the file's name, the reason and where to put it (may be null). Returns: false.
bool Rifiuta(const QString& nome, const QString& motivo, QString* errore) {
    if (errore != nullptr) {
        *errore = ErroreScrittura(nome, motivo);
    }
    return false;
}

} // namespace

bool ScriviPng(const QString& nome, const QImage& immagine, QString* errore) {
    QByteArray dati;
    QBuffer memoria(&dati);
    if (immagine.isNull() || !memoria.open(QIODevice::WriteOnly) ||
        !immagine.save(&memoria, "PNG")) {
        return Rifiuta(nome, QStringLiteral("l'immagine non si può codificare in PNG"), errore);
    }
    return ScriviFile(nome, dati, errore);
}

bool ScriviSvg(const QString& nome, QSize pagina, const QString& titolo, const Disegno& disegno,
               QString* errore) {
    QByteArray dati;
    QBuffer memoria(&dati);
    memoria.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&memoria);
    svg.setSize(pagina);
    svg.setViewBox(QRect(QPoint(0, 0), pagina));
    svg.setTitle(titolo);
    QPainter pittore;
    if (!pittore.begin(&svg)) {
        return Rifiuta(nome, QStringLiteral("il disegno SVG non si può iniziare"), errore);
    }
    pittore.fillRect(QRect(QPoint(0, 0), pagina), Qt::white);
    disegno(pittore, QSizeF(pagina));
    pittore.end();
    return ScriviFile(nome, dati, errore);
}

bool ScriviDisegno(const QString& nome, QSize pagina, const QString& titolo,
                   const Disegno& disegno, QString* errore, double rapporto) {
    const QString tipo = QFileInfo(nome).suffix().toLower();
    if (tipo == QLatin1String("svg")) {
        return ScriviSvg(nome, pagina, titolo, disegno, errore);
    }
    if (tipo != QLatin1String("png")) {
        return Rifiuta(nome, QStringLiteral("il nome deve finire in .png o .svg"), errore);
    }
    QImage immagine(pagina * rapporto, QImage::Format_RGB32);
    immagine.setDevicePixelRatio(rapporto);
    immagine.fill(Qt::white);
    QPainter pittore(&immagine);
    disegno(pittore, QSizeF(pagina));
    pittore.end();
    return ScriviPng(nome, immagine, errore);
}

} // namespace scrittura
