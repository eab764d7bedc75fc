#include "ui/apparizioni/pannellogiorno.h"

#include "grafici/stile.h"
#include "luogo/luogo.h"
#include "luogo/orologio.h"
#include "posizioni/direzione.h"
#include "posizioni/istante.h"
#include "ui/apparizioni/frasevisibilita.h"
#include "ui/apparizioni/vistaoculare.h"

#include <QVBoxLayout>

#include <cmath>

namespace ui {

namespace {

constexpr double MINUTO = 1.0 / 1440;

// A row's label name, its title, and what it means in full.
struct DescrizioneRiga {
    const char* nome;
    const char* titolo;
    const char* spiegazione;
};

constexpr DescrizioneRiga RIGHE[PannelloGiorno::Righe] = {
    {"InizioCrepuscolo", "inizio crepuscolo civile", "Il Sole a 6° sotto l'orizzonte, al mattino"},
    {"Alba", "alba", "Il bordo superiore del Sole sorge"},
    {"Tramonto", "tramonto", "Il bordo superiore del Sole tramonta"},
    {"FineCrepuscolo", "fine crepuscolo civile", "Il Sole a 6° sotto l'orizzonte, alla sera"},
    {"Tramonto", "tramonto", "Il pianeta tramonta, dopo il mezzogiorno"},
    {"Sorgere", "sorgere", "Il pianeta sorge, prima del mezzogiorno"},
    {"AltezzaSera", "altezza a sera", "Altezza sull'orizzonte alla fine del crepuscolo civile"},
    {"AzimutSera", "azimut a sera",
     "Azimut da nord verso est alla fine del crepuscolo civile, con la direzione"},
    {"AltezzaMattina", "altezza al mattino",
     "Altezza sull'orizzonte all'inizio del crepuscolo civile"},
    {"AzimutMattina", "azimut al mattino",
     "Azimut da nord verso est all'inizio del crepuscolo civile, con la direzione"},
    {"Magnitudine", "magnitudine", "Magnitudine visuale a mezzogiorno locale"},
    {"Fase", "fase", "Frazione illuminata del disco a mezzogiorno locale"},
    {"Diametro", "diametro", "Diametro apparente a mezzogiorno locale, secondi d'arco"},
    {"Elongazione", "elongazione",
     "Distanza dal Sole a mezzogiorno locale: positiva a est (sera), negativa a ovest "
     "(mattino)"},
    {"Costellazione", "costellazione", "Costellazione a mezzogiorno locale"},
};

constexpr PannelloGiorno::Riga PRIMA_DEL_SOLE = PannelloGiorno::InizioCrepuscolo;
constexpr PannelloGiorno::Riga PRIMA_DEI_PIANETI = PannelloGiorno::Tramonto;
constexpr PannelloGiorno::Riga PRIMA_DEL_MEZZOGIORNO = PannelloGiorno::Magnitudine;

// A moment on the zone's clock rounded to the nearest minute as effemeridi writes it,
// marked (+1) or (-1) when it falls on another date than the panel's; a dash when absent.
QString Ora(const std::optional<double>& jd, const QTimeZone& fuso, QDate giorno) {
    if (!jd) {
        return QStringLiteral("—");
    }
    return luogo::OraDelGiorno(luogo::AlMinuto(*jd, fuso), giorno);
}

QString Gradi(double valore, int decimali = 1) {
    return grafici::Numero(valore, decimali) + QStringLiteral("°");
}

QString ConSegno(double valore) {
    const QString testo = grafici::Italiano().toString(std::abs(valore), 'f', 1);
    return (valore < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) + testo;
}

QString Altezza(const std::optional<cielo::Orizzontali>& o) {
    return o ? Gradi(o->altezza) : QStringLiteral("—");
}

// "247° OSO": the azimuth and its compass point.
QString Azimut(const std::optional<cielo::Orizzontali>& o) {
    if (!o) {
        return QStringLiteral("—");
    }
    return Gradi(o->azimut, 0) + u' ' + QString::fromLatin1(posizioni::Direzione(o->azimut));
}

posizioni::Corpo CorpoPosizioni(cielo::Pianeta p) {
    return p == cielo::Pianeta::Mercurio ? posizioni::Corpo::Mercurio : posizioni::Corpo::Venere;
}

QLabel* Titolo(const QString& testo, QWidget* genitore) {
    auto* etichetta = new QLabel(QStringLiteral("<b>%1</b>").arg(testo), genitore);
    etichetta->setTextFormat(Qt::RichText);
    return etichetta;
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
    contenuto_->setObjectName(QStringLiteral("FigureDelGiorno"));
    contenuto_->setAccessibleName(QStringLiteral("Figure del giorno"));
    griglia_ = new QGridLayout(contenuto_);
    griglia_->setContentsMargins(0, 0, 0, 0);
    griglia_->setHorizontalSpacing(12);
    griglia_->setVerticalSpacing(2);
    griglia_->setColumnStretch(1, 1);
    griglia_->setColumnStretch(2, 1);
    // First, in words, when each planet can be seen.
    for (const cielo::Pianeta p : cielo::PIANETI) {
        auto* frase = new QLabel(contenuto_);
        frase->setObjectName(QStringLiteral("Frase") + grafici::NomePianeta(p));
        frase->setWordWrap(true);
        frase->setTextInteractionFlags(Qt::TextSelectableByMouse);
        frasi_[std::size_t(p)] = frase;
        griglia_->addWidget(frase, int(p), 0, 1, 3);
    }
    ore_ = new QLabel(contenuto_);
    ore_->setWordWrap(true);
    griglia_->addWidget(ore_, 2, 0, 1, 3);
    griglia_->addWidget(Titolo(QStringLiteral("Sole"), contenuto_), 3, 0);
    for (int r = PRIMA_DEL_SOLE; r < PRIMA_DEI_PIANETI; ++r) {
        AggiungiRiga(Riga(r));
    }
    // The planets' discs at the eyepiece side by side across the panel, then the planets'
    // columns of rows under their names.
    oculare_ = new VistaOculare(contenuto_);
    griglia_->addWidget(oculare_, griglia_->rowCount(), 0, 1, 3);
    const auto nome = [this](cielo::Pianeta p) {
        auto* etichetta = new QLabel(QStringLiteral("<b><font color='%1'>%2</font></b>")
                                         .arg(grafici::Colore(p).darker(120).name(),
                                              grafici::NomePianeta(p)),
                                     contenuto_);
        etichetta->setTextFormat(Qt::RichText);
        return etichetta;
    };
    const int nomi = griglia_->rowCount();
    for (const cielo::Pianeta p : cielo::PIANETI) {
        griglia_->addWidget(nome(p), nomi, 1 + int(p), Qt::AlignHCenter);
    }
    for (int r = PRIMA_DEI_PIANETI; r < Righe; ++r) {
        if (r == PRIMA_DEL_MEZZOGIORNO) {
            griglia_->addWidget(Titolo(QStringLiteral("a mezzogiorno"), contenuto_),
                                griglia_->rowCount(), 0);
        }
        AggiungiRiga(Riga(r));
    }
    colonna->addWidget(contenuto_);
    colonna->addStretch(1);
    Svuota();
}

void PannelloGiorno::AggiungiRiga(Riga riga) {
    const DescrizioneRiga& d = RIGHE[riga];
    const int r = griglia_->rowCount();
    auto* titolo = new QLabel(QString::fromUtf8(d.titolo), contenuto_);
    titolo->setToolTip(QString::fromUtf8(d.spiegazione));
    griglia_->addWidget(titolo, r, 0);
    const bool sole = riga < PRIMA_DEI_PIANETI;
    for (int i = 0; i < (sole ? 1 : 2); ++i) {
        const QString corpo =
            sole ? QStringLiteral("Sole") : grafici::NomePianeta(cielo::PIANETI[std::size_t(i)]);
        auto* valore = new QLabel(contenuto_);
        valore->setObjectName(QString::fromLatin1(d.nome) + corpo);
        valore->setAccessibleName(QStringLiteral("%1, %2").arg(corpo, QString::fromUtf8(d.titolo)));
        valore->setToolTip(QString::fromUtf8(d.spiegazione));
        valore->setTextInteractionFlags(Qt::TextSelectableByMouse);
        valore->setAlignment(sole ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        griglia_->addWidget(valore, r, 1 + i, 1, sole ? 2 : 1);
        valori_[riga][std::size_t(i)] = valore;
    }
}

void PannelloGiorno::Svuota() {
    setTitle(QStringLiteral("Il giorno"));
    suggerimento_->setVisible(true);
    contenuto_->setVisible(false);
}

double PannelloGiorno::MomentoDelDisco(const cielo::GiornoCielo& g, cielo::Pianeta p) {
    const bool sera = g.DelPianeta(p).elongazione > 0;
    const std::optional<double> crepuscolo = sera ? g.fineCrepuscolo : g.inizioCrepuscolo;
    return std::round(crepuscolo.value_or(g.mezzogiorno) / MINUTO) * MINUTO;
}

void PannelloGiorno::Mostra(const grafici::DatiApparizioni& dati, std::size_t indice) {
    const cielo::GiornoCielo& g = dati.giorni.at(indice);
    const QTimeZone fuso(dati.richiesta.luogo.fuso);
    const QLocale it = grafici::Italiano();
    const QDate giorno = dati.Data(indice);
    setTitle(QStringLiteral("Il giorno: ") + it.toString(giorno, QStringLiteral("dddd d MMMM yyyy")));
    ore_->setText(QStringLiteral("Ore locali del fuso %1; altezze e azimut in gradi.")
                      .arg(QString::fromLatin1(dati.richiesta.luogo.fuso)));
    // The place's own today names the mornings and evenings.
    const cielo::GiornoVisibile visibile = grafici::VisibilitaDelGiorno(dati, indice);
    const QDate oggi = QDateTime::currentDateTime().toTimeZone(fuso).date();
    for (const cielo::Pianeta p : cielo::PIANETI) {
        frasi_[std::size_t(p)]->setText(FraseVisibilita(visibile, p, fuso, oggi));
    }
    const auto scrivi = [this](Riga riga, int colonna, const QString& testo) {
        valori_[riga][std::size_t(colonna)]->setText(testo);
    };
    scrivi(InizioCrepuscolo, 0, Ora(g.inizioCrepuscolo, fuso, giorno));
    scrivi(Alba, 0, Ora(g.albaSole, fuso, giorno));
    scrivi(TramontoSole, 0, Ora(g.tramontoSole, fuso, giorno));
    scrivi(FineCrepuscolo, 0, Ora(g.fineCrepuscolo, fuso, giorno));

    const posizioni::Istante mezzogiorno(g.mezzogiorno);
    for (const cielo::Pianeta p : cielo::PIANETI) {
        const int i = int(p);
        const cielo::PianetaDelGiorno& d = g.DelPianeta(p);
        const posizioni::Posizione posizione = mezzogiorno.Di(CorpoPosizioni(p));
        scrivi(Tramonto, i, Ora(d.tramonto, fuso, giorno));
        scrivi(Sorgere, i, Ora(d.sorgere, fuso, giorno));
        scrivi(AltezzaSera, i, Altezza(d.sera));
        scrivi(AzimutSera, i, Azimut(d.sera));
        scrivi(AltezzaMattina, i, Altezza(d.mattina));
        scrivi(AzimutMattina, i, Azimut(d.mattina));
        scrivi(Magnitudine, i, grafici::Numero(d.magnitudine, 1));
        scrivi(Fase, i, it.toString(std::lround(d.fase * 100)) + QStringLiteral(" %"));
        scrivi(Diametro, i, grafici::Numero(posizione.diametro, 1) + QStringLiteral("″"));
        scrivi(Elongazione, i, ConSegno(d.elongazione) + QStringLiteral("°"));
        // The Italian name; the Latin one and its abbreviation, as effemeridi writes them,
        // in the tooltip.
        const posizioni::Costellazione& c = posizione.costellazione;
        scrivi(Costellazione, i, QString::fromUtf8(c.nomeItaliano));
        valori_[Costellazione][std::size_t(i)]->setToolTip(
            QStringLiteral("%1; in latino %2 (%3)")
                .arg(QString::fromUtf8(RIGHE[Costellazione].spiegazione),
                     QString::fromLatin1(c.nome), QString::fromLatin1(c.sigla)));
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
        const cielo::PianetaDelGiorno& d = g.DelPianeta(p);
        parti << QStringLiteral("%1: elongazione %2°, altezza a sera %3, a mattina %4, "
                                "magnitudine %5")
                     .arg(grafici::NomePianeta(p), ConSegno(d.elongazione), Altezza(d.sera),
                          Altezza(d.mattina), grafici::Numero(d.magnitudine, 1));
    }
    return parti.join(QStringLiteral(" — "));
}

} // namespace ui
