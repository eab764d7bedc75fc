#include "ui/apparizioni/vistadoveguardare.h"

#include "grafici/doveguardare.h"
#include "grafici/stile.h"
#include "luogo/orologio.h"
#include "posizioni/intervallo.h"
#include "ui/apparizioni/chiedidisegno.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace ui {

namespace {

constexpr double MINUTO = 1.0 / 1440; // days

} // namespace

DisegnoDoveGuardare::DisegnoDoveGuardare(QWidget* genitore) : QWidget(genitore) {
    // Small enough for the page at twice the scale on a 1366 x 768 screen.
    setMinimumSize(320, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DisegnoDoveGuardare::Imposta(const std::optional<grafici::CieloDelCrepuscolo>& cielo,
                                  const QString& messaggio) {
    cielo_ = cielo;
    messaggio_ = messaggio;
    setAccessibleDescription(cielo_ ? grafici::TitoloDoveGuardare(*cielo_) : messaggio_);
    update();
}

QSize DisegnoDoveGuardare::sizeHint() const {
    return grafici::PAGINA_ORIZZONTE;
}

void DisegnoDoveGuardare::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    if (cielo_) {
        grafici::DisegnaDoveGuardare(pittore, QRectF(rect()), *cielo_, grafici::CartaDi(palette()));
        return;
    }
    pittore.fillRect(rect(), palette().window());
    pittore.setPen(palette().windowText().color());
    pittore.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                     messaggio_);
}

VistaDoveGuardare::VistaDoveGuardare(QWidget* genitore) : QWidget(genitore) {
    setObjectName(QStringLiteral("DoveGuardare"));
    auto* colonna = new QVBoxLayout(this);
    auto* riga = new QHBoxLayout;
    auto* etichetta = new QLabel(QStringLiteral("C&repuscolo:"), this);
    quale_ = new QComboBox(this);
    quale_->setObjectName(QStringLiteral("QualeCrepuscolo"));
    quale_->setAccessibleName(QStringLiteral("Crepuscolo del disegno"));
    quale_->addItems({QStringLiteral("Sera: fine del crepuscolo civile"),
                      QStringLiteral("Mattina: inizio del crepuscolo civile")});
    etichetta->setBuddy(quale_);
    esporta_ = new QPushButton(QStringLiteral("Esporta &immagine…"), this);
    esporta_->setObjectName(QStringLiteral("EsportaDoveGuardare"));
    esporta_->setAccessibleName(QStringLiteral("Esporta il disegno dell'orizzonte"));
    riga->addWidget(etichetta);
    riga->addWidget(quale_);
    riga->addStretch(1);
    riga->addWidget(esporta_);
    colonna->addLayout(riga);
    auto* rigaOra = new QHBoxLayout;
    auto* etichettaOra = new QLabel(QStringLiteral("&Ora:"), this);
    cursore_ = new QSlider(Qt::Horizontal, this);
    cursore_->setObjectName(QStringLiteral("OraDelDisegno"));
    cursore_->setAccessibleName(QStringLiteral("Ora del disegno nel crepuscolo"));
    cursore_->setSingleStep(1);
    cursore_->setPageStep(10);
    cursore_->setFocusPolicy(Qt::StrongFocus);
    etichettaOra->setBuddy(cursore_);
    ora_ = new QLabel(this);
    ora_->setObjectName(QStringLiteral("OraMostrata"));
    // Room for "22:48 (+1)" whatever the time, so the slider does not move as it changes.
    ora_->setMinimumWidth(ora_->fontMetrics().horizontalAdvance(QStringLiteral("00:00 (+1)")) + 8);
    rigaOra->addWidget(etichettaOra);
    rigaOra->addWidget(cursore_, 1);
    rigaOra->addWidget(ora_);
    colonna->addLayout(rigaOra);
    disegno_ = new DisegnoDoveGuardare(this);
    disegno_->setObjectName(QStringLiteral("DisegnoDoveGuardare"));
    disegno_->setAccessibleName(QStringLiteral("Dove guardare: l'orizzonte al crepuscolo"));
    colonna->addWidget(disegno_, 1);
    connect(quale_, &QComboBox::currentIndexChanged, this, &VistaDoveGuardare::Ridisegna);
    connect(esporta_, &QPushButton::clicked, this, &VistaDoveGuardare::ChiediFile);
    connect(cursore_, &QSlider::valueChanged, this, &VistaDoveGuardare::AlCursore);
    Svuota();
}

void VistaDoveGuardare::Mostra(const luogo::LuogoNominato& luogo, QDate data,
                               const cielo::GiornoCielo& giorno) {
    luogo_ = luogo;
    data_ = data;
    giorno_ = giorno;
    Ridisegna();
}

void VistaDoveGuardare::ImpostaCrepuscolo(grafici::Crepuscolo quale) {
    quale_->setCurrentIndex(quale == grafici::Crepuscolo::Mattina ? 1 : 0);
}

void VistaDoveGuardare::Svuota() {
    luogo_.reset();
    giorno_.reset();
    arco_.reset();
    crepuscolo_.reset();
    cielo_.reset();
    esporta_->setEnabled(false);
    cursore_->setEnabled(false);
    ora_->clear();
    disegno_->Imposta(std::nullopt, QStringLiteral("Scegliere un giorno sui grafici o nella "
                                                   "tabella: qui il cielo del suo crepuscolo."));
}

void VistaDoveGuardare::Ridisegna() {
    if (!giorno_) {
        return;
    }
    const auto quale =
        quale_->currentIndex() == 1 ? grafici::Crepuscolo::Mattina : grafici::Crepuscolo::Sera;
    const std::optional<double> momento = grafici::MomentoDelCrepuscolo(*giorno_, quale);
    arco_.reset();
    crepuscolo_.reset();
    QString messaggio;
    if (!momento) {
        messaggio = QStringLiteral("Il %1 il Sole non passa per 6° sotto l'orizzonte: nessun "
                                   "crepuscolo civile %2.")
                        .arg(grafici::Italiano().toString(data_, QStringLiteral("d MMMM yyyy")),
                             quale == grafici::Crepuscolo::Sera ? QStringLiteral("serale")
                                                                : QStringLiteral("mattutino"));
    } else if (!posizioni::NelIntervallo(*momento)) {
        messaggio = QString::fromUtf8(posizioni::MESSAGGIO_FUORI_INTERVALLO_PRECISO);
    } else {
        crepuscolo_ = momento;
        // Near the span's ends the stretch may reach past it: then the moment alone.
        try {
            arco_ = quale == grafici::Crepuscolo::Sera
                        ? cielo::ArcoDellaSera(luogo_->luogo, *giorno_)
                        : cielo::ArcoDelMattino(luogo_->luogo, *giorno_);
        } catch (const posizioni::FuoriIntervallo&) {
        }
        if (!arco_ || *momento < arco_->inizio || *momento > arco_->fine) {
            arco_ = cielo::Arco{*momento, *momento};
        }
    }
    const QSignalBlocker blocco(cursore_);
    if (!crepuscolo_) {
        cielo_.reset();
        cursore_->setRange(0, 0);
        cursore_->setEnabled(false);
        ora_->clear();
        esporta_->setEnabled(false);
        disegno_->Imposta(cielo_, messaggio);
        return;
    }
    cursore_->setRange(0, int(std::lround((arco_->fine - arco_->inizio) / MINUTO)));
    cursore_->setValue(int(std::lround((*crepuscolo_ - arco_->inizio) / MINUTO)));
    cursore_->setEnabled(cursore_->maximum() > 0);
    AlCursore();
}

void VistaDoveGuardare::AlCursore() {
    if (!crepuscolo_ || !arco_) {
        return;
    }
    const auto quale =
        quale_->currentIndex() == 1 ? grafici::Crepuscolo::Mattina : grafici::Crepuscolo::Sera;
    // The civil twilight's own moment at its step, not the minute nearest it; the ends of
    // the stretch at its ends.
    const int passo = cursore_->value();
    const bool crepuscolo = passo == int(std::lround((*crepuscolo_ - arco_->inizio) / MINUTO));
    const double momento = crepuscolo                     ? *crepuscolo_
                           : passo >= cursore_->maximum() ? arco_->fine
                                                          : arco_->inizio + passo * MINUTO;
    cielo_ = grafici::CieloAlMomento(*luogo_, data_, quale, momento);
    cielo_->momentoScelto = !crepuscolo;
    const QTimeZone fuso(luogo_->fuso);
    ora_->setText(luogo::OraDelGiorno(luogo::AlMinuto(momento, fuso), data_));
    cursore_->setAccessibleDescription(ora_->text());
    esporta_->setEnabled(true);
    disegno_->Imposta(cielo_, QString());
}

QString VistaDoveGuardare::Esporta(const QString& file) const {
    if (!cielo_) {
        return QStringLiteral("Non c'è ancora un disegno da esportare.");
    }
    return grafici::SalvaDoveGuardare(*cielo_, file);
}

void VistaDoveGuardare::ChiediFile() {
    const QString file =
        ChiediFileDisegno(this, QStringLiteral("Esporta il disegno dell'orizzonte"),
                          QStringLiteral("dove-guardare.png"));
    if (file.isEmpty()) {
        return;
    }
    const QString errore = Esporta(file);
    if (!errore.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Errore"), errore);
    }
}

} // namespace ui
