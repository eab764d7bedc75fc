#include "ui/apparizioni/pannellogiorno.h"

#include "astro/calendario.h"
#include "astro/procedura.h"
#include "grafici/stile.h"
#include "luogo/luogo.h"
#include "ui/apparizioni/vistaoculare.h"
#include "ui/disegnopianeta.h"
#include "ui/riquadroimmagine.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <cmath>

namespace ui {

namespace {

constexpr double MINUTO = 1.0 / 1440;

QString Ora(const std::optional<double>& jd, const QTimeZone& fuso) {
    if (!jd) {
        return QStringLiteral("—");
    }
    return luogo::Momento(*jd).toTimeZone(fuso).toString(QStringLiteral("HH:mm"));
}

QString Gradi(double valore, int decimali = 1) {
    return grafici::Italiano().toString(valore, 'f', decimali) + QStringLiteral("°");
}

QString AltezzaAzimut(const std::optional<cielo::Orizzontali>& o) {
    if (!o) {
        return QStringLiteral("—");
    }
    return QStringLiteral("%1, azimut %2").arg(Gradi(o->altezza), Gradi(o->azimut, 0));
}

QString ConSegno(double valore) {
    const QString testo = grafici::Italiano().toString(std::abs(valore), 'f', 1);
    return (valore < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) + testo;
}

// The five texts of a moment, Universal Time, to the minute, as the main window's boxes
// would hold them.
astro::DataOra Testi(double jd) {
    const QDateTime ut = luogo::Momento(jd);
    const auto t = [](int n) { return std::to_string(n); };
    return {t(ut.date().day()), t(ut.date().month()), t(ut.date().year()), t(ut.time().hour()),
            t(ut.time().minute())};
}

ui::Pianeta PianetaDisegno(cielo::Pianeta p) {
    return p == cielo::Pianeta::Mercurio ? ui::Pianeta::Mercurio : ui::Pianeta::Venere;
}

} // namespace

PannelloGiorno::PannelloGiorno(QWidget* genitore)
    : QGroupBox(QStringLiteral("Il giorno"), genitore) {
    setObjectName(QStringLiteral("PannelloGiorno"));
    auto* colonna = new QVBoxLayout(this);
    suggerimento_ = new QLabel(
        QStringLiteral("Fare clic su una data dei grafici, o portarvi il cursore con le frecce "
                       "e premere Invio, per i dettagli di quel giorno."),
        this);
    suggerimento_->setWordWrap(true);
    colonna->addWidget(suggerimento_);
    contenuto_ = new QWidget(this);
    auto* griglia = new QGridLayout(contenuto_);
    griglia->setContentsMargins(0, 0, 0, 0);
    for (const cielo::Pianeta p : cielo::PIANETI) {
        const int i = int(p);
        dischi_[i] = new RiquadroImmagine(SuperficieFigura(), contenuto_);
        dischi_[i]->setObjectName(QStringLiteral("Disco") + grafici::NomePianeta(p));
        didascalie_[i] = new QLabel(contenuto_);
        didascalie_[i]->setWordWrap(true);
        griglia->addWidget(dischi_[i], 0, i, Qt::AlignHCenter);
        griglia->addWidget(didascalie_[i], 1, i);
    }
    tabella_ = new QLabel(contenuto_);
    tabella_->setObjectName(QStringLiteral("FigureDelGiorno"));
    tabella_->setTextFormat(Qt::RichText);
    tabella_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    tabella_->setFocusPolicy(Qt::StrongFocus);
    tabella_->setAccessibleName(QStringLiteral("Figure del giorno"));
    griglia->addWidget(tabella_, 2, 0, 1, 2);
    oculare_ = new VistaOculare(contenuto_);
    griglia->addWidget(oculare_, 3, 0, 1, 2);
    colonna->addWidget(contenuto_);
    colonna->addStretch(1);
    Svuota();
}

void PannelloGiorno::Svuota() {
    setTitle(QStringLiteral("Il giorno"));
    suggerimento_->setVisible(true);
    contenuto_->setVisible(false);
}

double PannelloGiorno::MomentoDelDisco(const cielo::GiornoCielo& g, cielo::Pianeta p) {
    const bool sera = g.Di(p).elongazione > 0;
    const std::optional<double> crepuscolo = sera ? g.fineCrepuscolo : g.inizioCrepuscolo;
    return std::round(crepuscolo.value_or(g.mezzogiorno) / MINUTO) * MINUTO;
}

void PannelloGiorno::Mostra(const grafici::DatiApparizioni& dati, std::size_t indice) {
    const cielo::GiornoCielo& g = dati.giorni.at(indice);
    const QTimeZone fuso(dati.richiesta.luogo.fuso);
    const QLocale it = grafici::Italiano();
    setTitle(QStringLiteral("Il giorno: ") +
             it.toString(dati.Data(indice), QStringLiteral("dddd d MMMM yyyy")));
    QString righe = QStringLiteral("<table cellspacing='2'>");
    const auto riga = [&righe](const QString& nome, const QString& a, const QString& b) {
        righe += QStringLiteral("<tr><td>%1</td><td align='right'>&nbsp;%2</td><td "
                                "align='right'>&nbsp;%3</td></tr>")
                     .arg(nome, a, b);
    };
    // The Sun in the order of the clock: the morning's twilight and rise, then the
    // evening's set and twilight.
    riga(QStringLiteral("<b>Sole</b>"), QString(), QString());
    riga(QStringLiteral("inizio del crepuscolo civile"), Ora(g.inizioCrepuscolo, fuso), {});
    riga(QStringLiteral("alba"), Ora(g.albaSole, fuso), {});
    riga(QStringLiteral("tramonto"), Ora(g.tramontoSole, fuso), {});
    riga(QStringLiteral("fine del crepuscolo civile"), Ora(g.fineCrepuscolo, fuso), {});
    const auto& m = g.Di(cielo::Pianeta::Mercurio);
    const auto& v = g.Di(cielo::Pianeta::Venere);
    riga(QString(), QStringLiteral("<b><font color='#c00000'>Mercurio</font></b>"),
         QStringLiteral("<b><font color='#a000a0'>Venere</font></b>"));
    riga(QStringLiteral("tramonto"), Ora(m.tramonto, fuso), Ora(v.tramonto, fuso));
    riga(QStringLiteral("sorgere"), Ora(m.sorgere, fuso), Ora(v.sorgere, fuso));
    riga(QStringLiteral("a fine crepuscolo serale"), AltezzaAzimut(m.sera), AltezzaAzimut(v.sera));
    riga(QStringLiteral("a inizio crepuscolo mattutino"), AltezzaAzimut(m.mattina),
         AltezzaAzimut(v.mattina));
    riga(QStringLiteral("magnitudine"), it.toString(m.magnitudine, 'f', 1),
         it.toString(v.magnitudine, 'f', 1));
    riga(QStringLiteral("fase"), it.toString(m.fase, 'f', 2), it.toString(v.fase, 'f', 2));
    riga(QStringLiteral("elongazione"), ConSegno(m.elongazione) + QStringLiteral("°"),
         ConSegno(v.elongazione) + QStringLiteral("°"));
    righe += QStringLiteral("</table>");
    tabella_->setText(QStringLiteral("Ore locali (%1); altezze e azimut in gradi.<br>")
                          .arg(QString::fromLatin1(dati.richiesta.luogo.fuso)) +
                      righe);

    for (const cielo::Pianeta p : cielo::PIANETI) {
        const int i = int(p);
        const double jd = MomentoDelDisco(g, p);
        const astro::DataOra testi = Testi(jd);
        const astro::OsservazionePianeta o =
            astro::OsservaPianeta(cielo::Elementi(p), astro::IstanteImmesso(testi));
        dischi_[i]->Disegna([p, o, testi](SuperficieDisegno& superficie) {
            DisegnaOsservazione(superficie, PianetaDisegno(p), o, testi);
        });
        dischi_[i]->setAccessibleName(grafici::NomePianeta(p));
        dischi_[i]->setAccessibleDescription(DescrizioneOsservazione(PianetaDisegno(p), o));
        const bool sera = g.Di(p).elongazione > 0;
        const bool crepuscolo =
            sera ? g.fineCrepuscolo.has_value() : g.inizioCrepuscolo.has_value();
        didascalie_[i]->setText(
            QStringLiteral("%1 alle %2, %3")
                .arg(grafici::NomePianeta(p), Ora(jd, fuso),
                     !crepuscolo ? QStringLiteral("mezzogiorno (nessun crepuscolo civile)")
                     : sera      ? QStringLiteral("fine del crepuscolo civile")
                                 : QStringLiteral("inizio del crepuscolo civile")));
    }
    oculare_->Mostra(dati.richiesta.luogo.luogo, fuso,
                     {MomentoDelDisco(g, cielo::Pianeta::Mercurio),
                      MomentoDelDisco(g, cielo::Pianeta::Venere)});
    suggerimento_->setVisible(false);
    contenuto_->setVisible(true);
}

QString PannelloGiorno::Riassunto(const cielo::GiornoCielo& g) {
    const QLocale it = grafici::Italiano();
    QStringList parti{it.toString(luogo::DataQt(g.data), QStringLiteral("ddd d MMMM yyyy"))};
    for (const cielo::Pianeta p : cielo::PIANETI) {
        const cielo::PianetaDelGiorno& d = g.Di(p);
        const auto altezza = [](const std::optional<cielo::Orizzontali>& o) {
            return o ? Gradi(o->altezza) : QStringLiteral("—");
        };
        parti << QStringLiteral("%1: elongazione %2°, altezza a sera %3, a mattina %4, "
                                "magnitudine %5")
                     .arg(grafici::NomePianeta(p), ConSegno(d.elongazione), altezza(d.sera),
                          altezza(d.mattina), it.toString(d.magnitudine, 'f', 1));
    }
    return parti.join(QStringLiteral(" — "));
}

} // namespace ui
