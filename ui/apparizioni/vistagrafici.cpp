#include "ui/apparizioni/vistagrafici.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

VistaGrafici::VistaGrafici(QWidget* genitore) : QWidget(genitore) {
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(2);
    auto* scena = new QGraphicsScene(this);
    tavola_ = new grafici::Tavola;
    scena->addItem(tavola_);
    vista_ = new QGraphicsView(scena, this);
    vista_->setObjectName(QStringLiteral("Grafici"));
    vista_->setAccessibleName(QStringLiteral("Grafici di elongazione, altezza e magnitudine"));
    vista_->setAccessibleDescription(
        QStringLiteral("Frecce sinistra e destra: un giorno; Pagina su e giù: un mese; "
                       "Invio: il pannello del giorno"));
    vista_->setRenderHint(QPainter::Antialiasing);
    vista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vista_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vista_->setFocusPolicy(Qt::StrongFocus);
    vista_->setMouseTracking(true);
    vista_->viewport()->setMouseTracking(true);
    // Focus visible: a frame in the highlight colour while the charts hold the focus.
    vista_->setStyleSheet(QStringLiteral("QGraphicsView { border: 2px solid transparent; }"
                                         "QGraphicsView:focus { border: 2px solid "
                                         "palette(highlight); }"));
    vista_->installEventFilter(this);
    vista_->viewport()->installEventFilter(this);
    barra_ = new QScrollBar(Qt::Horizontal, this);
    barra_->setObjectName(QStringLiteral("ScorriDate"));
    barra_->setAccessibleName(QStringLiteral("Date in vista"));
    barra_->setVisible(false);
    colonna->addWidget(vista_, 1);
    colonna->addWidget(barra_);
    connect(barra_, &QScrollBar::valueChanged, this, &VistaGrafici::Scorri);
}

void VistaGrafici::Mostra(std::shared_ptr<const grafici::DatiApparizioni> dati) {
    dati_ = std::move(dati);
    tavola_->Mostra(*dati_);
    const int giorni = int(dati_->giorni.size());
    inVista_ = std::min(giorni, GIORNI_IN_VISTA);
    cursore_.reset();
    const QSignalBlocker blocco(barra_);
    barra_->setRange(0, std::max(0, giorni - inVista_));
    barra_->setPageStep(std::max(1, inVista_));
    barra_->setSingleStep(7);
    barra_->setValue(0);
    barra_->setVisible(giorni > inVista_);
    Scorri(0);
}

void VistaGrafici::Scorri(int primo) {
    if (!dati_ || dati_->giorni.empty()) {
        return;
    }
    const std::size_t ultimo = std::min(dati_->giorni.size(), std::size_t(primo + inVista_)) - 1;
    tavola_->Inquadra(dati_->Data(std::size_t(primo)), dati_->Data(ultimo));
}

void VistaGrafici::MostraApparizione(const cielo::Apparizione& apparizione) {
    if (!dati_) {
        return;
    }
    const auto dal = dati_->Indice(luogo::DataQt(apparizione.dal));
    const auto al = dati_->Indice(luogo::DataQt(apparizione.al));
    if (dal && al) {
        barra_->setValue(int(*dal + *al) / 2 - inVista_ / 2);
    }
    tavola_->Fascia(apparizione);
}

void VistaGrafici::PortaCursore(QDate data) {
    if (!dati_ || !dati_->Indice(data)) {
        return;
    }
    cursore_ = data;
    const int i = int(*dati_->Indice(data));
    if (i < barra_->value()) {
        barra_->setValue(i);
    } else if (i >= barra_->value() + inVista_) {
        barra_->setValue(i - inVista_ + 1);
    }
    tavola_->Cursore(data);
    emit DataSotto(data);
}

void VistaGrafici::Adatta() {
    const QSizeF lato = vista_->viewport()->size();
    tavola_->resize(lato);
    vista_->scene()->setSceneRect(QRectF(QPointF(0, 0), lato));
}

bool VistaGrafici::Tasto(int tasto) {
    if (!dati_ || dati_->giorni.empty()) {
        return false;
    }
    const QDate oggi = cursore_.value_or(tavola_->PrimaInquadrata());
    switch (tasto) {
    case Qt::Key_Left:
        PortaCursore(std::max(oggi.addDays(-1), dati_->Data(0)));
        return true;
    case Qt::Key_Right:
        PortaCursore(std::min(oggi.addDays(1), dati_->Data(dati_->giorni.size() - 1)));
        return true;
    case Qt::Key_PageUp:
        PortaCursore(std::max(oggi.addMonths(-1), dati_->Data(0)));
        return true;
    case Qt::Key_PageDown:
        PortaCursore(std::min(oggi.addMonths(1), dati_->Data(dati_->giorni.size() - 1)));
        return true;
    case Qt::Key_Home:
        PortaCursore(dati_->Data(0));
        return true;
    case Qt::Key_End:
        PortaCursore(dati_->Data(dati_->giorni.size() - 1));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (cursore_) {
            emit DataScelta(*cursore_);
        }
        return true;
    default:
        return false;
    }
}

bool VistaGrafici::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == vista_->viewport()) {
        if (evento->type() == QEvent::Resize) {
            Adatta();
        } else if (evento->type() == QEvent::MouseMove ||
                   evento->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(evento);
            const auto data = tavola_->DataIn(vista_->mapToScene(mouse->position().toPoint()));
            if (data && dati_ && dati_->Indice(*data)) {
                PortaCursore(*data);
                if (evento->type() == QEvent::MouseButtonPress &&
                    mouse->button() == Qt::LeftButton) {
                    vista_->setFocus(Qt::MouseFocusReason);
                    emit DataScelta(*data);
                }
            }
            return evento->type() == QEvent::MouseButtonPress;
        }
    } else if (oggetto == vista_ && evento->type() == QEvent::KeyPress) {
        return Tasto(static_cast<QKeyEvent*>(evento)->key());
    }
    return QWidget::eventFilter(oggetto, evento);
}

} // namespace ui
