#include "ui/apparizioni/moduloluogo.h"

#include "ui/apparizioni/gradi.h"

#include <QCompleter>
#include <QGridLayout>
#include <QTimeZone>

namespace ui {

namespace {

QString Numero(double gradi) {
    return QLocale(QLocale::Italian, QLocale::Italy).toString(gradi, 'f', 4);
}

} // namespace

ModuloLuogo::ModuloLuogo(QWidget* genitore) : QGroupBox(QStringLiteral("Luogo"), genitore) {
    setObjectName(QStringLiteral("Luogo"));
    auto* griglia = new QGridLayout(this);
    const auto riga = [&](int r, const QString& testo, QWidget* campo, QLabel* errore,
                          const QString& accessibile) {
        auto* etichetta = new QLabel(testo, this);
        etichetta->setBuddy(campo);
        campo->setAccessibleName(accessibile);
        griglia->addWidget(etichetta, r, 0);
        griglia->addWidget(campo, r, 1);
        griglia->addWidget(errore, r, 2);
    };
    nome_ = new QLineEdit(this);
    nome_->setObjectName(QStringLiteral("Nome"));
    latitudine_ = new QLineEdit(this);
    latitudine_->setObjectName(QStringLiteral("Latitudine"));
    latitudine_->setPlaceholderText(QStringLiteral("41,9 oppure 41,9 N"));
    longitudine_ = new QLineEdit(this);
    longitudine_->setObjectName(QStringLiteral("Longitudine"));
    longitudine_->setPlaceholderText(QStringLiteral("12,5 oppure 12,5 E"));
    fuso_ = new QComboBox(this);
    fuso_->setObjectName(QStringLiteral("Fuso"));
    fuso_->setEditable(true);
    fuso_->setInsertPolicy(QComboBox::NoInsert);
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        fuso_->addItem(QString::fromLatin1(id));
    }
    fuso_->completer()->setCompletionMode(QCompleter::PopupCompletion);
    fuso_->completer()->setFilterMode(Qt::MatchContains);
    fuso_->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    erroreLatitudine_ = Errore(QStringLiteral("ErroreLatitudine"));
    erroreLongitudine_ = Errore(QStringLiteral("ErroreLongitudine"));
    erroreFuso_ = Errore(QStringLiteral("ErroreFuso"));
    riga(0, QStringLiteral("&Nome:"), nome_, new QLabel(this), QStringLiteral("Nome del luogo"));
    riga(1, QStringLiteral("&Latitudine:"), latitudine_, erroreLatitudine_,
         QStringLiteral("Latitudine in gradi, nord positiva"));
    riga(2, QStringLiteral("L&ongitudine:"), longitudine_, erroreLongitudine_,
         QStringLiteral("Longitudine in gradi, est positiva"));
    riga(3, QStringLiteral("&Fuso orario:"), fuso_, erroreFuso_,
         QStringLiteral("Fuso orario, nome IANA"));
    nota_ = new QLabel(this);
    nota_->setObjectName(QStringLiteral("NotaLuogo"));
    nota_->setWordWrap(true);
    nota_->setVisible(false);
    griglia->addWidget(nota_, 4, 0, 1, 3);
    griglia->setColumnStretch(1, 1);
    griglia->setColumnStretch(2, 1);

    for (QLineEdit* campo : {nome_, latitudine_, longitudine_}) {
        connect(campo, &QLineEdit::textEdited, this, &ModuloLuogo::Modificato);
    }
    connect(fuso_->lineEdit(), &QLineEdit::textEdited, this, &ModuloLuogo::Modificato);
    connect(fuso_, &QComboBox::activated, this, &ModuloLuogo::Modificato);
}

QLabel* ModuloLuogo::Errore(const QString& nome) {
    auto* etichetta = new QLabel(this);
    etichetta->setObjectName(nome);
    etichetta->setWordWrap(true);
    QPalette tavolozza = etichetta->palette();
    tavolozza.setColor(QPalette::WindowText, QColor(190, 0, 0));
    etichetta->setPalette(tavolozza);
    return etichetta;
}

void ModuloLuogo::MostraErrore(QWidget* campo, QLabel* etichetta, const QString& testo) {
    etichetta->setText(testo);
    campo->setAccessibleDescription(testo);
}

void ModuloLuogo::Imposta(const luogo::LuogoNominato& luogo) {
    impostato_ = luogo;
    nome_->setText(luogo.nome);
    latitudine_->setText(Numero(luogo.luogo.latitudine));
    longitudine_->setText(Numero(luogo.luogo.longitudine));
    fuso_->setEditText(QString::fromLatin1(luogo.fuso));
    MostraErrore(latitudine_, erroreLatitudine_, {});
    MostraErrore(longitudine_, erroreLongitudine_, {});
    MostraErrore(fuso_, erroreFuso_, {});
}

std::optional<luogo::LuogoNominato> ModuloLuogo::Leggi() {
    // The fields show four decimals: one left as written stands for the unrounded value.
    const auto leggi = [](const QLineEdit* campo, Coordinata c, double impostato) {
        return campo->text() == Numero(impostato) ? std::optional(impostato)
                                                  : LeggiGradi(campo->text(), c);
    };
    const std::optional<double> lat =
        leggi(latitudine_, Coordinata::Latitudine, impostato_.luogo.latitudine);
    const std::optional<double> lon =
        leggi(longitudine_, Coordinata::Longitudine, impostato_.luogo.longitudine);
    const QByteArray fuso = fuso_->currentText().trimmed().toLatin1();
    const bool fusoValido = !fuso.isEmpty() && QTimeZone::isTimeZoneIdAvailable(fuso);
    MostraErrore(latitudine_, erroreLatitudine_,
                 lat ? QString()
                     : QStringLiteral("Latitudine non valida: gradi da -90 a 90, nord "
                                      "positivi (41,9 oppure 41,9 N)."));
    MostraErrore(longitudine_, erroreLongitudine_,
                 lon ? QString()
                     : QStringLiteral("Longitudine non valida: gradi da -180 a 180, est "
                                      "positivi (12,5 oppure 12,5 E)."));
    MostraErrore(fuso_, erroreFuso_,
                 fusoValido ? QString()
                            : QStringLiteral("Fuso orario sconosciuto: un nome dell'elenco, "
                                             "come Europe/Rome."));
    if (!lat || !lon || !fusoValido) {
        return std::nullopt;
    }
    return luogo::LuogoNominato{nome_->text().trimmed(), {*lat, *lon}, fuso};
}

void ModuloLuogo::Nota(const QString& testo) {
    nota_->setText(testo);
    nota_->setVisible(!testo.isEmpty());
}

} // namespace ui
