#include "ui/apparizioni/chiedidisegno.h"

#include <QFileDialog>
#include <QFileInfo>

namespace ui {

QString ChiediFileDisegno(QWidget* genitore, const QString& titolo, const QString& proposto) {
    QString filtro;
    QString file = QFileDialog::getSaveFileName(
        genitore, titolo, proposto, QStringLiteral("Immagine PNG (*.png);;Disegno SVG (*.svg)"),
        &filtro);
    if (file.isEmpty()) {
        return file;
    }
    const QString tipo = QFileInfo(file).suffix().toLower();
    if (tipo != QLatin1String("png") && tipo != QLatin1String("svg")) {
        file +=
            filtro.contains(QLatin1String("svg")) ? QStringLiteral(".svg") : QStringLiteral(".png");
    }
    return file;
}

} // namespace ui
