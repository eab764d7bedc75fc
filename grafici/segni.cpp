#include "grafici/segni.h"

#include "grafici/stile.h"

#include <QLegendMarker>
#include <QScatterSeries>

#include <algorithm>
#include <optional>

namespace grafici {

namespace {

using cielo::TipoEvento;

// A kind of marker: its key, its legend's words, its symbol and size (pixels), and whether
// each marker carries its date.
struct Specie {
    const char* chiave;
    const char* nome;
    QScatterSeries::MarkerShape forma;
    double lato;
    bool datato;
};

enum Quale { Stazione, Dicotomia, Apsidi, ConVenere, Luna, Occultazione, Transito, Splendore };

constexpr Specie SPECIE[] = {
    {"stazionario", "stazionario", QScatterSeries::MarkerShapeTriangle, 10, false},
    {"dicotomia", "dicotomia", QScatterSeries::MarkerShapePentagon, 10, false},
    {"apsidi", "peri/afelio", QScatterSeries::MarkerShapeRotatedRectangle, 9, false},
    {"venere", "Merc.\u2013Ven.", QScatterSeries::MarkerShapeStar, 12, false},
    {"luna", "Luna", QScatterSeries::MarkerShapeRectangle, 7, false},
    {"occultazione", "occultaz.", QScatterSeries::MarkerShapeStar, 15, true},
    {"transito", "transito", QScatterSeries::MarkerShapeCircle, 13, true},
    {"splendore", "massimo splendore", QScatterSeries::MarkerShapeStar, 13, true},
};

// The kind of an event on the elongation chart; none for those it marks otherwise (the
// greatest elongations and the conjunctions with the Sun, cielo's extremes) or not at all.
std::optional<Quale> SpecieElongazione(TipoEvento tipo) {
    switch (tipo) {
    case TipoEvento::StazionarioInizioRetrogrado:
    case TipoEvento::StazionarioFineRetrogrado:
        return Stazione;
    case TipoEvento::Dicotomia:
        return Dicotomia;
    case TipoEvento::Perielio:
    case TipoEvento::Afelio:
        return Apsidi;
    case TipoEvento::CongiunzioneConVenere:
        return ConVenere;
    case TipoEvento::CongiunzioneConLaLuna:
        return Luna;
    case TipoEvento::Transito:
        return Transito;
    default:
        return std::nullopt;
    }
}

// A marked moment: its place on the charts and its planet.
struct Segno {
    QPointF punto;
    cielo::Pianeta pianeta;
    QDate data; // local
};

// The planet's elongation at a place of the date axis, from the records of the noons on
// either side (degrees).
double ElongazioneA(const DatiApparizioni& dati, cielo::Pianeta pianeta, double ascissa) {
    const std::size_t p = std::size_t(pianeta);
    const auto indice = dati.Indice(DataDellAscissa(ascissa));
    if (!indice) {
        return 0;
    }
    const std::size_t i = *indice;
    const double xi = Ascissa(dati.Data(i));
    const std::size_t j = ascissa >= xi ? std::min(i + 1, dati.giorni.size() - 1)
                                        : (i == 0 ? 0 : i - 1);
    const double yi = dati.giorni[i].pianeti[p].elongazione;
    if (j == i) {
        return yi;
    }
    const double xj = Ascissa(dati.Data(j));
    return yi + (dati.giorni[j].pianeti[p].elongazione - yi) * (ascissa - xi) / (xj - xi);
}

// One series per planet for a kind, and its line in the legend when it has markers; the
// dated kinds' labels appended, below their point when it lies below the Sun's line.
void Aggiungi(QChart& grafico, const Assi& assi, Quale quale, const std::vector<Segno>& segni,
              std::vector<Sovrapposizione::Etichetta>& etichette) {
    const Specie& s = SPECIE[quale];
    if (segni.empty()) {
        return;
    }
    VoceLegenda(grafico, assi, QString::fromUtf8(s.nome), s.forma, s.lato);
    for (const cielo::Pianeta p : cielo::PIANETI) {
        auto* serie = new QScatterSeries;
        serie->setObjectName(NomeSegni(s.chiave, p));
        serie->setName(QString::fromUtf8(s.nome));
        serie->setMarkerShape(s.forma);
        serie->setMarkerSize(s.lato);
        serie->setColor(Colore(p));
        serie->setBorderColor(Qt::white);
        for (const Segno& g : segni) {
            if (g.pianeta != p) {
                continue;
            }
            serie->append(g.punto);
            if (s.datato) {
                etichette.push_back({g.punto,
                                     Italiano().toString(g.data, QStringLiteral("d MMM")),
                                     Colore(p).darker(130), g.punto.y() < 0});
            }
        }
        grafico.addSeries(serie);
        serie->attachAxis(assi.date);
        serie->attachAxis(assi.valori);
        for (QLegendMarker* m : grafico.legend()->markers(serie)) {
            m->setVisible(false);
        }
    }
}

Segno SegnoDi(double istante, cielo::Pianeta pianeta, double valore, const QTimeZone& fuso) {
    const double x = AscissaIstante(istante, fuso);
    return {QPointF(x, valore), pianeta, DataDellAscissa(x)};
}

} // namespace

QString NomeSegni(const char* chiave, cielo::Pianeta pianeta) {
    return QStringLiteral("evento_") + QString::fromLatin1(chiave) + '_' +
           NomePianeta(pianeta).toLower();
}

void VoceLegenda(QChart& grafico, const Assi& assi, const QString& nome,
                 QScatterSeries::MarkerShape forma, double lato) {
    auto* voce = new QScatterSeries;
    voce->setName(nome);
    voce->setMarkerShape(forma);
    voce->setMarkerSize(lato);
    voce->setColor(QColor(120, 120, 120));
    voce->setBorderColor(Qt::white);
    grafico.addSeries(voce);
    voce->attachAxis(assi.date);
    voce->attachAxis(assi.valori);
}

void SegniElongazione(QChart& grafico, const Assi& assi, const DatiApparizioni& dati,
                      std::vector<Sovrapposizione::Etichetta>& etichette) {
    if (!dati.almanacco) {
        return;
    }
    const QTimeZone fuso(dati.richiesta.luogo.fuso);
    std::vector<std::vector<Segno>> segni(std::size(SPECIE));
    for (const cielo::Evento& e : dati.almanacco->eventi) {
        if (const auto quale = SpecieElongazione(e.tipo)) {
            segni[*quale].push_back(SegnoDi(e.istante, PianetaDi(e.pianeta), e.elongazione, fuso));
        }
    }
    for (const cielo::Occultazione& o : dati.almanacco->occultazioni) {
        const cielo::Pianeta p = PianetaDi(o.pianeta);
        const double x = AscissaIstante(IstanteOccultazione(o), fuso);
        segni[Occultazione].push_back({QPointF(x, ElongazioneA(dati, p, x)), p,
                                       DataDellAscissa(x)});
    }
    // The rarest first: where labels crowd, the later give way.
    for (const Quale q : {Occultazione, Transito, Stazione, Dicotomia, Apsidi, ConVenere, Luna}) {
        Aggiungi(grafico, assi, q, segni[q], etichette);
    }
}

void SegniMagnitudine(QChart& grafico, const Assi& assi, const DatiApparizioni& dati,
                      std::vector<Sovrapposizione::Etichetta>& etichette) {
    if (!dati.almanacco) {
        return;
    }
    const QTimeZone fuso(dati.richiesta.luogo.fuso);
    std::vector<Segno> segni;
    for (const cielo::Evento& e : dati.almanacco->eventi) {
        if (e.tipo == TipoEvento::MassimoSplendore) {
            segni.push_back(SegnoDi(e.istante, PianetaDi(e.pianeta), e.magnitudine, fuso));
        }
    }
    // Brighter is up on this chart: the date above the peak.
    std::vector<Sovrapposizione::Etichetta> date;
    Aggiungi(grafico, assi, Splendore, segni, date);
    for (auto& d : date) {
        d.sotto = false;
    }
    etichette.insert(etichette.end(), date.begin(), date.end());
}

} // namespace grafici
