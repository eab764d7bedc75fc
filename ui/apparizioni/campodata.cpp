#include "ui/apparizioni/campodata.h"

#include "grafici/stile.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QWidgetAction>

namespace ui {

namespace {

constexpr auto FORMATO = "dd/MM/yyyy";

// The field's sections as the mask lays them out: day, month, year (first character,
// length).
struct Sezione {
    int inizio;
    int lunghezza;
};
constexpr Sezione SEZIONI[] = {{0, 2}, {3, 2}, {6, 4}};

Sezione SezioneIn(int posizione) {
    return posizione <= 2 ? SEZIONI[0] : posizione <= 5 ? SEZIONI[1] : SEZIONI[2];
}

} // namespace

QDate CampoData::Leggi(const QString& testo, QString* perche) {
    static const QRegularExpression forma(QStringLiteral(R"(^\s*(\d{1,2})\D(\d{1,2})\D(\d{1,4})\s*$)"));
    const QRegularExpressionMatch parti = forma.match(testo);
    if (!parti.hasMatch() || parti.captured(3).size() < 4) {
        *perche = QStringLiteral("Data incompleta: scriverla intera, giorno/mese/anno "
                                 "(per esempio 01/11/2023)");
        return {};
    }
    const int giorno = parti.captured(1).toInt();
    const int mese = parti.captured(2).toInt();
    const int anno = parti.captured(3).toInt();
    if (mese < 1 || mese > 12) {
        *perche = QStringLiteral("Il mese %1 non esiste: i mesi vanno da 1 a 12").arg(mese);
        return {};
    }
    if (anno < 1) {
        *perche = QStringLiteral("L'anno 0 non esiste nel calendario: il primo è l'anno 1");
        return {};
    }
    const QDate data(anno, mese, giorno);
    if (!data.isValid()) {
        const int giorni = QDate(anno, mese, 1).daysInMonth();
        *perche = QStringLiteral("Il %1/%2/%3 non esiste: %4 %3 ha %5 giorni")
                      .arg(parti.captured(1), parti.captured(2), parti.captured(3),
                           grafici::Italiano().standaloneMonthName(mese, QLocale::LongFormat))
                      .arg(giorni);
        return {};
    }
    perche->clear();
    return data;
}

CampoData::CampoData(QDate data, QWidget* genitore) : QWidget(genitore), data_(data) {
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(2);
    casella_ = new QLineEdit(this);
    casella_->setObjectName(QStringLiteral("Casella"));
    // Every place a digit: typed over a selection the text fills from its first character,
    // the separators passed over.
    casella_->setInputMask(QStringLiteral("99/99/9999"));
    casella_->setText(data_.toString(QLatin1String(FORMATO)));
    casella_->setToolTip(QStringLiteral("Giorno/mese/anno: scrivere la data intera, o fare clic "
                                        "sul giorno, sul mese o sull'anno e riscriverlo; "
                                        "frecce su e giù: un giorno"));
    casella_->installEventFilter(this);
    calendario_ = new QToolButton(this);
    calendario_->setObjectName(QStringLiteral("Calendario"));
    calendario_->setText(QStringLiteral("▾"));
    calendario_->setAccessibleName(QStringLiteral("Scegli la data dal calendario"));
    calendario_->setToolTip(calendario_->accessibleName());
    messaggio_ = new QLabel(genitore);
    messaggio_->setObjectName(QStringLiteral("AvvisoData"));
    QPalette colori = messaggio_->palette();
    colori.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x20));
    messaggio_->setPalette(colori);
    // A line's room kept when empty: nothing beside it moves when a message comes.
    messaggio_->setMinimumHeight(messaggio_->fontMetrics().lineSpacing());
    fila->addWidget(casella_, 1);
    fila->addWidget(calendario_);
    setFocusProxy(casella_);
    connect(casella_, &QLineEdit::textEdited, this, [this] { Prendi(false); });
    connect(calendario_, &QToolButton::clicked, this, &CampoData::ApriCalendario);
}

void CampoData::setDate(QDate data) {
    if (!data.isValid()) {
        return;
    }
    casella_->setText(data.toString(QLatin1String(FORMATO)));
    Avvisa({});
    if (data != data_) {
        data_ = data;
        emit dateChanged(data_);
    }
}

void CampoData::Prendi(bool finito) {
    QString perche;
    const QDate data = Leggi(casella_->text(), &perche);
    if (data.isValid()) {
        Avvisa({});
        if (data != data_) {
            data_ = data;
            emit dateChanged(data_);
        }
        return;
    }
    // While typing, only a whole text is judged; when the field is left, any.
    const bool intera = casella_->hasAcceptableInput();
    if (finito || intera) {
        Avvisa(QStringLiteral("%1; resta il %2.").arg(perche, data_.toString(QLatin1String(FORMATO))));
    } else {
        Avvisa({});
    }
}

void CampoData::Avvisa(const QString& testo) {
    messaggio_->setText(testo);
    casella_->setStyleSheet(testo.isEmpty() ? QString()
                                            : QStringLiteral("QLineEdit { border: 2px solid "
                                                             "#b00020; }"));
    casella_->setToolTip(testo.isEmpty() ? calendario_->toolTip() : testo);
    casella_->setAccessibleDescription(testo);
}

void CampoData::ApriCalendario() {
    QMenu menu(this);
    auto* calendario = new QCalendarWidget(&menu);
    calendario->setLocale(grafici::Italiano());
    calendario->setSelectedDate(data_);
    calendario->setGridVisible(true);
    auto* voce = new QWidgetAction(&menu);
    voce->setDefaultWidget(calendario);
    menu.addAction(voce);
    connect(calendario, &QCalendarWidget::clicked, &menu, [this, &menu](QDate scelta) {
        setDate(scelta);
        menu.close();
    });
    connect(calendario, &QCalendarWidget::activated, &menu, [this, &menu](QDate scelta) {
        setDate(scelta);
        menu.close();
    });
    menu.exec(casella_->mapToGlobal(QPoint(0, casella_->height())));
}

bool CampoData::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == casella_) {
        if (evento->type() == QEvent::FocusOut) {
            Prendi(true);
        } else if (evento->type() == QEvent::MouseButtonRelease && !casella_->hasSelectedText()) {
            // A click in the day, the month or the year selects it: what is typed replaces it.
            const Sezione s = SezioneIn(casella_->cursorPosition());
            casella_->setSelection(s.inizio, s.lunghezza);
        } else if (evento->type() == QEvent::KeyPress) {
            const int tasto = static_cast<QKeyEvent*>(evento)->key();
            if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
                Prendi(true); // the mask keeps a half text from finishing the editing
            } else if ((tasto == Qt::Key_Up || tasto == Qt::Key_Down) && data_.isValid()) {
                setDate(data_.addDays(tasto == Qt::Key_Up ? 1 : -1));
                return true;
            }
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

} // namespace ui
