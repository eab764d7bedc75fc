#include "cielo/nodi.h"

#include "posizioni/delta_t.h"
#include "posizioni/intervallo.h"
#include "posizioni/magnitudine.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

namespace cielo {

namespace {

constexpr int META = NODI_INTERPOLAZIONE / 2;
// The first and the last node within the precise positions' span.
const long long PRIMO_NUMERO =
    static_cast<long long>(std::ceil(posizioni::GIORNO_GIULIANO_MINIMO / PASSO_NODI));
const long long ULTIMO_NUMERO =
    static_cast<long long>(std::floor(posizioni::GIORNO_GIULIANO_MASSIMO / PASSO_NODI));

// The span's moment nearest the given one.
double NelIntervallo(double giornoGiuliano) {
    return std::clamp(giornoGiuliano, posizioni::GIORNO_GIULIANO_MINIMO,
                      posizioni::GIORNO_GIULIANO_MASSIMO);
}

} // namespace

FigurePianeta FigureAl(const Intorno& intorno, Pianeta pianeta, double giorni) {
    const int i = static_cast<int>(pianeta);
    auto vettore = intorno.corpi[static_cast<int>(CorpoDi(pianeta))].Valore(giorni);
    const auto grandezze = intorno.grandezze[i].Valore(giorni);
    const double fase = std::clamp(grandezze[1], 0.0, 1.0);
    const double angoloDiFase = posizioni::AngoloDiFaseDaFase(fase);
    return {posizioni::MagnitudinePianeta(CorpoPreciso(CorpoDi(pianeta)), grandezze[0],
                                          eraPm(vettore.data()), angoloDiFase),
            fase};
}

Nodi::Nodi(double da, double a)
    : terra_(posizioni::TempoTerrestre(NelIntervallo(da) - (META + 1) * PASSO_NODI),
             posizioni::TempoTerrestre(NelIntervallo(a) + (META + 1) * PASSO_NODI)) {}

const Nodi::Nodo& Nodi::DelNumero(long long numero) {
    for (int i = 0; i < pieni_; ++i) {
        if (numeri_[i] == numero) {
            return nodi_[i];
        }
    }
    const double giornoGiuliano = static_cast<double>(numero * PASSO_NODI);
    const posizioni::Istante istante(giornoGiuliano, terra_);
    Nodo nodo{};
    const double siderale =
        eraAnpm(istante.TempoSiderale() * ERFA_DD2R - eraEra00(giornoGiuliano, 0));
    const auto vettore = [siderale](const posizioni::Posizione& p) {
        return Interpolante<VETTORE_E_SIDERALE>::Valori{p.vettore[0], p.vettore[1], p.vettore[2],
                                                        siderale};
    };
    nodo.corpi[static_cast<int>(Corpo::Sole)] = vettore(istante.Di(posizioni::Corpo::Sole));
    for (Pianeta pianeta : PIANETI) {
        const Corpo corpo = CorpoDi(pianeta);
        const posizioni::Posizione p = istante.Di(CorpoPreciso(corpo));
        nodo.corpi[static_cast<int>(corpo)] = vettore(p);
        nodo.grandezze[static_cast<int>(pianeta)] = {p.distanzaDalSole, *p.fase};
    }
    double luna[3];
    std::copy_n(istante.StatoTerra().luna[0], 3, luna);
    double precessione[3][3];
    eraPmat06(istante.Tt(), 0, precessione);
    eraRxp(precessione, luna, nodo.luna.data());
    nodo.obliquita = istante.ObliquitaVera() * ERFA_DD2R;
    const int i = prossimo_;
    prossimo_ = (prossimo_ + 1) % TENUTI;
    pieni_ = std::max(pieni_, i + 1);
    numeri_[i] = numero;
    nodi_[i] = nodo;
    return nodi_[i];
}

Intorno Nodi::Attorno(double centro) {
    posizioni::VerificaIntervallo(centro);
    const long long primo = std::clamp(std::llround(centro / PASSO_NODI) - META, PRIMO_NUMERO,
                                       ULTIMO_NUMERO - 2 * META);
    Interpolante<VETTORE_E_SIDERALE>::Ascisse x{};
    std::array<Interpolante<VETTORE_E_SIDERALE>::Ordinate, 3> corpi{};
    std::array<Interpolante<GRANDEZZE_PIANETA>::Ordinate, 2> grandezze{};
    Interpolante<VETTORE_LUNA>::Ordinate luna{};
    Intorno intorno{centro, 0, {}, {}, {}};
    for (int j = 0; j < NODI_INTERPOLAZIONE; ++j) {
        const Nodo& nodo = DelNumero(primo + j);
        x[j] = static_cast<double>((primo + j) * PASSO_NODI) - centro;
        for (int c = 0; c < 3; ++c) {
            corpi[c][j] = nodo.corpi[c];
        }
        for (int p = 0; p < 2; ++p) {
            grandezze[p][j] = nodo.grandezze[p];
        }
        luna[j] = nodo.luna;
        if (j == META) {
            intorno.obliquita = nodo.obliquita;
        }
    }
    for (int c = 0; c < 3; ++c) {
        intorno.corpi[c] = Interpolante<VETTORE_E_SIDERALE>(x, corpi[c]);
    }
    for (int p = 0; p < 2; ++p) {
        intorno.grandezze[p] = Interpolante<GRANDEZZE_PIANETA>(x, grandezze[p]);
    }
    intorno.luna = Interpolante<VETTORE_LUNA>(x, luna);
    return intorno;
}

} // namespace cielo
