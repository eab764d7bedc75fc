#include "cli/opzioni.h"

#include "astro/conversioni.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace cli {

namespace {

// A word an option accepts and what it stands for.
template <typename T> struct Voce {
    std::string_view parola;
    T valore;
};

constexpr std::array<Voce<Passo>, 3> PASSI{
    {{"giorno", Passo::Giorno}, {"ora", Passo::Ora}, {"minuto", Passo::Minuto}}};
constexpr std::array<Voce<ricerca::Evento>, 2> EVENTI{
    {{"massima-elongazione", ricerca::Evento::MassimaElongazione},
     {"congiunzione", ricerca::Evento::Congiunzione}}};
constexpr std::array<Voce<Pianeta>, 2> NOMI_PIANETI{
    {{MERCURIO.chiave, MERCURIO}, {VENERE.chiave, VENERE}}};
constexpr std::array<Voce<Formato>, 3> FORMATI{
    {{"testo", Formato::Testo}, {"csv", Formato::Csv}, {"json", Formato::Json}}};

constexpr std::array<const char*, 5> NOMI_TESTI{"GIORNO", "MESE", "ANNO", "ORE", "MINUTI"};

struct ErroreUso {
    std::string messaggio;
};

// The words of a list as "a, b o c".
template <typename T, std::size_t N> std::string Ammessi(const std::array<Voce<T>, N>& voci) {
    std::string testo;
    for (std::size_t n = 0; n < N; ++n) {
        testo += n == 0 ? "" : (n + 1 == N ? " o " : ", ");
        testo += voci[n].parola;
    }
    return testo;
}

template <typename T, std::size_t N>
T Scegli(const std::array<Voce<T>, N>& voci, const std::string& opzione,
         const std::string& valore) {
    for (const auto& v : voci) {
        if (v.parola == valore) {
            return v.valore;
        }
    }
    throw ErroreUso{"valore non valido per " + opzione + ": '" + valore +
                    "' (ammessi: " + Ammessi(voci) + ")"};
}

// The number of rows: plain digits, at least 1. A number beyond the largest table comes
// back as one more than that, and the limits of the mode refuse it by name.
int Righe(const std::string& valore) {
    long long n = 0;
    const bool cifre = !valore.empty() && valore.find_first_not_of("0123456789") == valore.npos;
    const auto r = std::from_chars(valore.data(), valore.data() + valore.size(), n);
    if (cifre && (r.ec == std::errc::result_out_of_range || n > MASSIMO_RIGHE)) {
        return MASSIMO_RIGHE + 1;
    }
    if (!cifre || n < 1) {
        throw ErroreUso{"numero di righe non valido: '" + valore + "' (serve un intero positivo)"};
    }
    return static_cast<int>(n);
}

// The scale of the picture: one digit, 1 to MASSIMA_SCALA.
int Scala(const std::string& valore) {
    if (valore.size() != 1 || valore[0] < '1' || valore[0] > '0' + MASSIMA_SCALA) {
        throw ErroreUso{"scala non valida: '" + valore + "' (serve un intero da 1 a " +
                        std::to_string(MASSIMA_SCALA) + ")"};
    }
    return valore[0] - '0';
}

// An argument that is an option: it starts with a dash and is not a negative number.
bool EOpzione(const std::string& a) {
    if (a.size() < 2 || a[0] != '-') {
        return false;
    }
    const char c = a[1];
    return !((c >= '0' && c <= '9') || c == '.');
}

// A date or time text that table and search accept: a number with the full stop. One too
// large for a double is a number as well: the computation refuses it as out of range.
bool ENumero(const std::string& t) {
    return astro::LetturaStretta(t, ".").has_value() || !std::isfinite(astro::LetturaTollerante(t));
}

// What the options said, before the mode is settled.
struct Opzioni {
    bool aiuto = false;
    bool versione = false;
    std::optional<int> righe;
    std::string righeTesto; // as typed, for the message when there are too many
    std::optional<Passo> passo;
    std::optional<ricerca::Evento> evento;
    std::optional<Pianeta> pianeta;
    std::optional<Formato> formato;
    std::optional<std::string> png;
    std::optional<int> scala;
    std::vector<std::string> testi;
};

void Opzione(Opzioni& o, const std::string& nome, const std::string& valore) {
    if (nome == "--righe") {
        o.righe = Righe(valore);
        o.righeTesto = valore;
    } else if (nome == "--passo") {
        o.passo = Scegli(PASSI, nome, valore);
    } else if (nome == "--cerca") {
        o.evento = Scegli(EVENTI, nome, valore);
    } else if (nome == "--pianeta") {
        o.pianeta = Scegli(NOMI_PIANETI, nome, valore);
    } else if (nome == "--formato") {
        o.formato = Scegli(FORMATI, nome, valore);
    } else if (nome == "--scala") {
        o.scala = Scala(valore);
    } else {
        if (valore.empty()) {
            throw ErroreUso{"--png vuole il nome di un file"};
        }
        o.png = valore;
    }
}

Opzioni Leggi(const std::vector<std::string>& argomenti) {
    static const std::array<std::string, 7> CON_VALORE{
        "--righe", "--passo", "--cerca", "--pianeta", "--formato", "--png", "--scala"};
    Opzioni o;
    bool soloTesti = false;
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        const std::string& a = argomenti[i];
        if (soloTesti || !EOpzione(a)) {
            o.testi.push_back(a);
        } else if (a == "--") {
            soloTesti = true;
        } else if (a == "-h" || a == "--help") {
            o.aiuto = true;
        } else if (a == "-V" || a == "--version") {
            o.versione = true;
        } else {
            const auto uguale = a.find('=');
            const std::string nome = a.substr(0, uguale);
            if (std::find(CON_VALORE.begin(), CON_VALORE.end(), nome) == CON_VALORE.end()) {
                throw ErroreUso{"opzione sconosciuta: '" + nome + "'"};
            }
            if (uguale == std::string::npos && i + 1 == argomenti.size()) {
                throw ErroreUso{"all'opzione " + nome + " manca il valore"};
            }
            Opzione(o, nome, uguale == std::string::npos ? argomenti[++i] : a.substr(uguale + 1));
        }
    }
    return o;
}

Richiesta Componi(const Opzioni& o) {
    Richiesta r;
    if (o.aiuto || o.versione) {
        r.modo = o.aiuto ? Modo::Aiuto : Modo::Versione;
        return r;
    }
    if (o.testi.size() != NOMI_TESTI.size()) {
        throw ErroreUso{"servono cinque argomenti, GIORNO MESE ANNO ORE MINUTI: " +
                        std::to_string(o.testi.size()) + " dati"};
    }
    r.inizio = {o.testi[0], o.testi[1], o.testi[2], o.testi[3], o.testi[4]};
    if (o.png && (o.evento || o.righe || o.passo || o.formato)) {
        throw ErroreUso{"--png vale solo per gli otto testi, senza --righe, --passo, --cerca "
                        "o --formato"};
    }
    if (o.scala && !o.png) {
        throw ErroreUso{"--scala vale solo con --png"};
    }
    r.png = o.png;
    r.scala = o.scala.value_or(1);
    if (o.evento) {
        if (o.passo) {
            throw ErroreUso{"--passo vale per la tabella, non con --cerca"};
        }
        r.modo = Modo::Ricerca;
        r.evento = *o.evento;
        if (o.pianeta) {
            r.pianeti = {*o.pianeta};
        }
        if (o.righe.value_or(1) > MASSIMO_EVENTI) {
            throw ErroreUso{"troppi eventi: " + o.righeTesto + " (al massimo " +
                            std::to_string(MASSIMO_EVENTI) + " con --cerca)"};
        }
    } else if (o.pianeta) {
        throw ErroreUso{"--pianeta vale solo con --cerca"};
    } else if (o.righe || o.passo || o.formato) {
        r.modo = Modo::Tabella;
        r.passo = o.passo.value_or(Passo::Giorno);
        if (o.righe.value_or(1) > MASSIMO_RIGHE) {
            throw ErroreUso{"troppe righe: " + o.righeTesto + " (al massimo " +
                            std::to_string(MASSIMO_RIGHE) + ")"};
        }
    } else {
        return r; // the eight panel texts: any five texts, read as the window reads them
    }
    r.righe = o.righe.value_or(1);
    r.formato = o.formato.value_or(Formato::Testo);
    for (std::size_t n = 0; n < o.testi.size(); ++n) {
        if (!ENumero(o.testi[n])) {
            throw ErroreUso{std::string(NOMI_TESTI[n]) + " non è un numero: '" + o.testi[n] + "'"};
        }
    }
    return r;
}

} // namespace

EsitoOpzioni LeggiOpzioni(const std::vector<std::string>& argomenti) {
    try {
        return {Componi(Leggi(argomenti)), {}};
    } catch (const ErroreUso& e) {
        return {std::nullopt, e.messaggio};
    }
}

} // namespace cli
