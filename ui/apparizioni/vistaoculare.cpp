#include "ui/apparizioni/vistaoculare.h"

#include "grafici/stile.h"
#include "luogo/luogo.h"
#include "posizioni/intervallo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>

#include <array>
#include <cmath>

namespace ui {

namespace {

// Given: the bright limb's angle from straight up (degrees, anticlockwise) in the upright
// view, and the view. Returns: where the view shows the bright limb, in words: the limb's
// direction carried through the view's own transformation, to the nearest eighth of a turn.
QString Lato(double lembo, grafici::Visione visione) {
    const double r = lembo * M_PI / 180;
    const QPointF verso = grafici::TrasformazioneVisione(visione, QPointF(0, 0))
                              .map(QPointF(-std::sin(r), -std::cos(r)));
    // Anticlockwise from up on the page (y down), 0 to 360.
    const double angolo = std::atan2(-verso.x(), -verso.y()) * 180 / M_PI;
    static const std::array<const char*, 8> PAROLE = {
        "in alto",  "in alto a sinistra", "a sinistra", "in basso a sinistra",
        "in basso", "in basso a destra",  "a destra",   "in alto a destra"};
    const long ottavo = std::lround((angolo < 0 ? angolo + 360 : angolo) / 45) % 8;
    return QString::fromUtf8(PAROLE[static_cast<std::size_t>(ottavo)]);
}

} // namespace

CampoOculare::CampoOculare(QWidget* genitore) : QWidget(genitore) {
    setFixedSize(LATO, LATO);
}

void CampoOculare::Imposta(const std::optional<grafici::AstroVisto>& pianeta,
                           grafici::Visione visione) {
    pianeta_ = pianeta;
    visione_ = visione;
    update();
}

void CampoOculare::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    const QRectF campo(0, 0, LATO, LATO);
    if (pianeta_) {
        grafici::DisegnaCampoOculare(pittore, campo, *pianeta_, visione_);
    } else {
        pittore.setRenderHint(QPainter::Antialiasing);
        pittore.setPen(Qt::NoPen);
        pittore.setBrush(Qt::black);
        pittore.drawEllipse(campo);
    }
}

VistaOculare::VistaOculare(QWidget* genitore) : QGroupBox(QStringLiteral("All'oculare"), genitore) {
    setObjectName(QStringLiteral("VistaOculare"));
    auto* griglia = new QGridLayout(this);
    auto* etichetta = new QLabel(QStringLiteral("&Vista:"), this);
    visione_ = new QComboBox(this);
    visione_->setObjectName(QStringLiteral("Visione"));
    visione_->setAccessibleName(QStringLiteral("Vista all'oculare"));
    for (const grafici::Visione v : grafici::VISIONI) {
        visione_->addItem(grafici::NomeVisione(v));
    }
    etichetta->setBuddy(visione_);
    auto* riga = new QHBoxLayout;
    riga->addWidget(etichetta);
    riga->addWidget(visione_, 1);
    griglia->addLayout(riga, 0, 0, 1, 2);
    for (const cielo::Pianeta p : cielo::PIANETI) {
        const int i = int(p);
        campi_[i] = new CampoOculare(this);
        campi_[i]->setObjectName(QStringLiteral("Oculare") + grafici::NomePianeta(p));
        campi_[i]->setAccessibleName(grafici::NomePianeta(p) + QStringLiteral(" all'oculare"));
        didascalie_[i] = new QLabel(this);
        didascalie_[i]->setWordWrap(true);
        didascalie_[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        griglia->addWidget(campi_[i], 1, i, Qt::AlignHCenter);
        griglia->addWidget(didascalie_[i], 2, i);
    }
    auto* nota = new QLabel(
        QStringLiteral("Campo di %1″, Mercurio e Venere alla stessa scala; il triangolo grigio "
                       "indica lo zenit.")
            .arg(grafici::Italiano().toString(grafici::CAMPO_OCULARE)),
        this);
    nota->setWordWrap(true);
    griglia->addWidget(nota, 3, 0, 1, 2);
    connect(visione_, &QComboBox::currentIndexChanged, this, &VistaOculare::Ridisegna);
}

grafici::Visione VistaOculare::Visione() const {
    return grafici::VISIONI[static_cast<std::size_t>(std::max(0, visione_->currentIndex()))];
}

QString VistaOculare::Didascalia(const QString& nome, const QString& ora,
                                 const grafici::AstroVisto& pianeta, grafici::Visione visione) {
    return QStringLiteral("%1 alle %2: fase %3%, diametro %4″, lato illuminato %5")
        .arg(nome, ora, QString::number(std::lround(pianeta.fase * 100)),
             grafici::Numero(pianeta.diametro, 1), Lato(pianeta.lembo, visione));
}

void VistaOculare::Mostra(const cielo::Luogo& luogo, const QTimeZone& fuso,
                          const std::array<double, 2>& momenti) {
    for (const cielo::Pianeta p : cielo::PIANETI) {
        const int i = int(p);
        const QString ora =
            luogo::Momento(momenti[i]).toTimeZone(fuso).toString(QStringLiteral("HH:mm"));
        ore_[i] = ora;
        pianeti_[i].reset();
        if (posizioni::NelIntervallo(momenti[i])) {
            const auto corpo = p == cielo::Pianeta::Mercurio ? posizioni::Corpo::Mercurio
                                                             : posizioni::Corpo::Venere;
            pianeti_[i] = grafici::Di(grafici::AstriVisti(momenti[i], luogo), corpo);
        }
    }
    Ridisegna();
}

void VistaOculare::Ridisegna() {
    setTitle(QStringLiteral("All'oculare: ") + grafici::OrientamentoVisione(Visione()));
    for (const cielo::Pianeta p : cielo::PIANETI) {
        const int i = int(p);
        campi_[i]->Imposta(pianeti_[i], Visione());
        const QString testo =
            pianeti_[i] ? Didascalia(grafici::NomePianeta(p), ore_[i], *pianeti_[i], Visione())
                        : QStringLiteral("%1: fuori dall'intervallo dei calcoli precisi")
                              .arg(grafici::NomePianeta(p));
        didascalie_[i]->setText(testo);
        campi_[i]->setAccessibleDescription(testo);
    }
}

} // namespace ui
