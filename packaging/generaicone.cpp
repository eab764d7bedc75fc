// Build-time tool: writes a program's icon, drawn by the same code as its window's icon,
// as PNG files laid out as in the hicolor icon theme, so the menu icons never drift from
// the windows'.
#include "ui/apparizioni/iconaapparizioni.h"
#include "ui/icona.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QString>

#include <cstdio>

// Given: optionally --apparizioni (the apparitions program's icon, else the main one), the
// output folder, the icon's name and one or more sizes in pixels.
// Writes cartella/NxN/apps/nome.png for each size N. Returns 0, or 1 with a message on
// standard error when an argument is wrong or a file cannot be written.
int main(int argc, char* argv[]) {
    QGuiApplication applicazione(argc, argv);
    QStringList argomenti = QGuiApplication::arguments();
    const bool apparizioni = argomenti.size() > 1 && argomenti[1] == "--apparizioni";
    if (apparizioni) {
        argomenti.removeAt(1);
    }
    if (argomenti.size() < 4) {
        std::fprintf(stderr, "uso: generaicone [--apparizioni] CARTELLA NOME LATO...\n");
        return 1;
    }
    const QString cartella = argomenti[1];
    const QString nome = argomenti[2];
    for (qsizetype i = 3; i < argomenti.size(); ++i) {
        bool numero = false;
        const int lato = argomenti[i].toInt(&numero);
        if (!numero || lato < 1) {
            std::fprintf(stderr, "lato non valido: %s\n", qPrintable(argomenti[i]));
            return 1;
        }
        const QString dimensione = QStringLiteral("%1x%1/apps").arg(lato);
        const QString file = cartella + '/' + dimensione + '/' + nome + ".png";
        if (!QDir(cartella).mkpath(dimensione) ||
            !(apparizioni ? ui::ImmagineIconaApparizioni(lato) : ui::ImmagineIcona(lato))
                 .save(file, "PNG")) {
            std::fprintf(stderr, "impossibile scrivere %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
