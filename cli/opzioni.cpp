/*
 * Turns the program's command-line arguments into a request, or into one usage message. Leggi
 * walks the arguments once and fills Opzioni with raw values: flags, options with their checked
 * values, and positional texts. Componi then checks which options may go together, picks exactly
 * one mode by a fixed priority and hands off to that mode's function, which refuses the other
 * modes' options by name and copies the fields into Richiesta. Every usage error is thrown as
 * ErroreUso from anywhere in this chain, and LeggiOpzioni is the only place that catches it and
 * turns it into the message. ParoleAmmesse exposes the same word tables that the parsing uses.
 */
#include "cli/opzioni.h"

#include "astro/conversioni.h"
#include "cli/almanacco.h"
#include "cli/istante_richiesto.h"
#include "esporta/corpi.h"
#include "esporta/formato_ics.h"
#include "luogo/gradi.h"
#include "luogo/luogo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace cli {

namespace {

// A word an option accepts and what it stands for.
template <typename T> struct Voce {
    // Matched exactly and case-sensitively by Scegli, and listed in table order in messages and by
    // Parole.
    std::string_view parola;
    T valore;
};

constexpr std::array<Voce<Passo>, 3> PASSI{
    {{"giorno", Passo::Giorno}, {"ora", Passo::Ora}, {"minuto", Passo::Minuto}}};
constexpr std::array<Voce<ricerca::Evento>, 2> EVENTI{
    {{"massima-elongazione", ricerca::Evento::MassimaElongazione},
     {"congiunzione", ricerca::Evento::Congiunzione}}};
constexpr std::array<Voce<esporta::Pianeta>, 2> NOMI_PIANETI{
    {{esporta::MERCURIO.chiave, esporta::MERCURIO}, {esporta::VENERE.chiave, esporta::VENERE}}};
// Copies the first four entries of esporta::NOMI_CORPI in their order, so --corpo accepts the same
// keys that the export uses.
constexpr std::array<Voce<posizioni::Corpo>, 4> CORPI{
    {{esporta::NOMI_CORPI[0].chiave, esporta::NOMI_CORPI[0].corpo},
     {esporta::NOMI_CORPI[1].chiave, esporta::NOMI_CORPI[1].corpo},
     {esporta::NOMI_CORPI[2].chiave, esporta::NOMI_CORPI[2].corpo},
     {esporta::NOMI_CORPI[3].chiave, esporta::NOMI_CORPI[3].corpo}}};
constexpr std::array<Voce<Formato>, 4> FORMATI{{{"testo", Formato::Testo},
                                                {"csv", Formato::Csv},
                                                {"json", Formato::Json},
                                                {"ics", Formato::Ics}}};

constexpr std::array<Voce<esporta::Criterio>, 2> CRITERI{
    {{"visibilita", esporta::Criterio::Visibilita}, {"altezza", esporta::Criterio::Altezza}}};

// The names of the five positional texts, in the order they are read. Componi uses the count to
// require five texts and uses the name to say which text is not a number.
constexpr std::array<const char*, 5> NOMI_TESTI{"GIORNO", "MESE", "ANNO", "ORE", "MINUTI"};

// Carries a usage message out of any depth of parsing. Only LeggiOpzioni catches it, so each
// helper here can simply throw at the first problem it finds.
struct ErroreUso {
    std::string messaggio;
};

// The words of a list as "a, b o c".
template <typename T, std::size_t N> std::string Ammessi(const std::array<Voce<T>, N>& voci) {
    // Joins the words with ", " and puts " o " before the last one. With three words this gives
    // "giorno, ora o minuto", with two "csv o json", and with one just the word.
    std::string testo;
    for (std::size_t n = 0; n < N; ++n) {
        testo += n == 0 ? "" : (n + 1 == N ? " o " : ", ");
        testo += voci[n].parola;
    }
    return testo;
}

template <typename T, std::size_t N>
std::vector<std::string_view> Parole(const std::array<Voce<T>, N>& voci) {
    std::vector<std::string_view> parole;
    for (const auto& v : voci) {
        parole.push_back(v.parola);
    }
    return parole;
}

// Goes through the table in order and returns the first exact match. Otherwise the message names
// the option, the text as typed and every accepted word.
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

// The number of rows or of days: plain digits, at least 1. A number beyond the largest
// table comes back as one more than that, and the limits of the mode refuse it by name.
int Quanti(const std::string& valore, const std::string& cosa) {
    long long n = 0;
    // Rejects an empty text, a sign, spaces or any other character, because from_chars alone would
    // accept a leading number such as "12x" and stop there.
    const bool cifre = !valore.empty() && valore.find_first_not_of("0123456789") == valore.npos;
    const auto r = std::from_chars(valore.data(), valore.data() + valore.size(), n);
    // Example: "99999999999999999999" overflows long long, so from_chars reports out of range and
    // leaves n unchanged, and the result is MASSIMO_RIGHE + 1. "0" and "-3" reach the throw below,
    // and the cast can't overflow because n is at most MASSIMO_RIGHE here.
    if (cifre && (r.ec == std::errc::result_out_of_range || n > MASSIMO_RIGHE)) {
        return MASSIMO_RIGHE + 1;
    }
    if (!cifre || n < 1) {
        throw ErroreUso{"numero di " + cosa + " non valido: '" + valore +
                        "' (serve un intero positivo)"};
    }
    return static_cast<int>(n);
}

// The scale of the picture: one digit, 1 to MASSIMA_SCALA.
int Scala(const std::string& valore) {
    // A single character is compared against '0' + MASSIMA_SCALA, so "10" is refused by its length
    // alone. A digit such as "3" becomes 3 by subtracting '0'.
    if (valore.size() != 1 || valore[0] < '1' || valore[0] > '0' + MASSIMA_SCALA) {
        throw ErroreUso{"scala non valida: '" + valore + "' (serve un intero da 1 a " +
                        std::to_string(MASSIMA_SCALA) + ")"};
    }
    return valore[0] - '0';
}

// One coordinate of --luogo, read as the place form reads it (luogo::LeggiCoordinata):
// decimal degrees with the full stop, or degrees and minutes (45°28'N), either signed or
// followed by a letter of its hemisphere, within its bound.
double Coordinata(const std::string& testo, luogo::Coordinata coordinata) {
    const bool latitudine = coordinata == luogo::Coordinata::Latitudine;
    const std::string nome = latitudine ? "latitudine" : "longitudine";
    // The text is converted to QString, which reads it as UTF-8 so that the degree sign is kept,
    // and the form's own parser is reused. Its error kind alone decides which message is thrown.
    const auto lettura = luogo::LeggiCoordinata(QString::fromStdString(testo), coordinata);
    switch (lettura.errore) {
    case luogo::ErroreGradi::Nessuno:
        return *lettura.gradi;
    case luogo::ErroreGradi::SegnoELettera:
        throw ErroreUso{nome + " non valida: '" + testo +
                        "' (un segno o una lettera, non entrambi)"};
    case luogo::ErroreGradi::FuoriLimiti: {
        const double limite = latitudine ? luogo::LATITUDINE_MASSIMA : luogo::LONGITUDINE_MASSIMA;
        throw ErroreUso{nome + " fuori dai limiti: '" + testo + "' (da -" +
                        astro::TestoDoppio(limite, ".") + " a " + astro::TestoDoppio(limite, ".") +
                        " gradi)"};
    }
    case luogo::ErroreGradi::Illeggibile:
        break;
    }
    // Reached by Illeggibile after the switch and by any error value the switch doesn't name,
    // giving the generic message with an example in the right hemisphere.
    throw ErroreUso{nome + " non valida: '" + testo +
                    "' (servono gradi con il punto decimale, o gradi e primi come " +
                    (latitudine ? "45°28'N" : "9°11'E") + ")"};
}

// The height of --luogo: metres with the full stop, from QUOTA_MINIMA to QUOTA_MASSIMA.
double Quota(const std::string& testo) {
    const auto metri = astro::LetturaStretta(testo, ".");
    // The negated range test also refuses NaN, because every comparison with NaN is false.
    if (!metri || !(*metri >= QUOTA_MINIMA && *metri <= QUOTA_MASSIMA)) {
        throw ErroreUso{"quota non valida: '" + testo + "' (serve un numero di metri da " +
                        astro::TestoDoppio(QUOTA_MINIMA, ".") + " a " +
                        astro::TestoDoppio(QUOTA_MASSIMA, ".") + ", punto decimale)"};
    }
    return *metri;
}

// --luogo LAT,LON[,QUOTA]: latitude north positive (or N, S), longitude east positive (or
// E, and O or W for west), each in decimal degrees or degrees and minutes, and optionally
// the height above the ellipsoid in metres (else 0).
cielo::Luogo Luogo(const std::string& valore) {
    constexpr auto NESSUNA = std::string::npos;
    // Splits on the first two commas only, and a third comma refuses the whole value. Commas are
    // single bytes, so the multi-byte degree sign in "45°28'N" doesn't disturb the positions.
    const auto prima = valore.find(',');
    const auto seconda = prima == NESSUNA ? NESSUNA : valore.find(',', prima + 1);
    if (prima == NESSUNA || (seconda != NESSUNA && valore.find(',', seconda + 1) != NESSUNA)) {
        throw ErroreUso{"--luogo vuole LATITUDINE,LONGITUDINE in gradi decimali o in gradi e "
                        "primi, con la QUOTA in metri se serve (es. 41.9,12.5 o 33.87S,151.21E "
                        "o 45°28'N,9°11'E,120): '" +
                        valore + "'"};
    }
    // The length of the longitude text. When there is no second comma this stays npos, and substr
    // then takes everything after the first comma.
    const auto longitudine = seconda == NESSUNA ? NESSUNA : seconda - prima - 1;
    // Worked example: "41.9,12.5" gives prima = 4 and seconda = npos, so the parts read are
    // "41.9", then "12.5", with height 0.0. A braced list is evaluated left to right, so a bad
    // latitude is reported before the longitude or the height.
    return {Coordinata(valore.substr(0, prima), luogo::Coordinata::Latitudine),
            Coordinata(valore.substr(prima + 1, longitudine), luogo::Coordinata::Longitudine),
            seconda == NESSUNA ? 0.0 : Quota(valore.substr(seconda + 1))};
}

// --altezza-minima: degrees with the full stop, from -90 to 90.
double AltezzaMinima(const std::string& valore) {
    const auto gradi = astro::LetturaStretta(valore, ".");
    // fabs with a negated comparison keeps -90 and 90, refuses anything beyond them, and also
    // refuses NaN.
    if (!gradi || !(std::fabs(*gradi) <= 90)) {
        throw ErroreUso{"altezza minima non valida: '" + valore +
                        "' (serve un numero di gradi da -90 a 90, punto decimale)"};
    }
    return *gradi;
}

// A number with the full stop within [minimo, massimo], or a message naming what it is.
double Entro(std::string_view testo, double minimo, double massimo, const std::string& cosa,
             const std::string& valore) {
    // testo is what gets parsed and valore is what the message shows, so a caller could show
    // different text. Every call here passes the same text twice.
    const auto x = astro::LetturaStretta(testo, ".");
    if (!x || !(*x >= minimo && *x <= massimo)) {
        throw ErroreUso{cosa + " non valida: '" + valore + "' (serve un numero da " +
                        astro::TestoDoppio(minimo, ".") + " a " + astro::TestoDoppio(massimo, ".") +
                        ", punto decimale)"};
    }
    return *x;
}

// --promemoria: whole minutes, 0 to a week.
int Promemoria(const std::string& valore) {
    int minuti = -1;
    // from_chars into int refuses a leading '+', spaces, and overflow, which is reported as an
    // error code. A '-' is accepted, and "-5" is then refused by minuti < 0.
    const auto [fine, errore] =
        std::from_chars(valore.data(), valore.data() + valore.size(), minuti);
    // The end-pointer test refuses trailing characters. For example "30m" parses 30 but stops
    // before 'm', so it is refused.
    if (errore != std::errc{} || fine != valore.data() + valore.size() || minuti < 0 ||
        minuti > esporta::PROMEMORIA_MASSIMO) {
        throw ErroreUso{"minuti di anticipo del promemoria non validi: '" + valore +
                        "' (serve un intero da 0 a " + std::to_string(esporta::PROMEMORIA_MASSIMO) +
                        ")"};
    }
    return minuti;
}

// The texts between commas: exactly `quanti` of them, or the message of `uso`.
std::vector<std::string> Parti(const std::string& valore, std::size_t quanti,
                               const std::string& uso) {
    std::vector<std::string> parti;
    std::size_t inizio = 0;
    // Splits on every comma and keeps empty pieces. "100,50" gives {"100","50"}, "a,,b" gives
    // three pieces with an empty one in the middle, and "" gives one empty piece. An empty piece
    // is left for the caller's number reader to judge.
    while (true) {
        const std::size_t virgola = valore.find(',', inizio);
        // When no comma remains, virgola is npos and the length is huge, so substr takes the rest
        // of the text.
        parti.push_back(valore.substr(inizio, virgola - inizio));
        if (virgola == std::string::npos) {
            break;
        }
        inizio = virgola + 1;
    }
    if (parti.size() != quanti) {
        throw ErroreUso{uso + ": '" + valore + "'"};
    }
    return parti;
}

// --strumento occhio, binocolo (10x50) or telescopio:APERTURA_MM,INGRANDIMENTI.
cielo::Strumento Strumento(const std::string& valore) {
    if (valore == "occhio") {
        return cielo::OcchioNudo();
    }
    if (valore == "binocolo") {
        return cielo::Binocolo();
    }
    const std::string prefisso = "telescopio:";
    // rfind starting at position 0 tests whether the text starts with the prefix. Anything other
    // than the two fixed words and this prefix is refused.
    if (valore.rfind(prefisso, 0) != 0) {
        throw ErroreUso{"valore non valido per --strumento: '" + valore +
                        "' (ammessi: occhio, binocolo o telescopio:APERTURA_MM,INGRANDIMENTI, "
                        "es. telescopio:100,50)"};
    }
    const auto parti = Parti(valore.substr(prefisso.size()), 2,
                             "--strumento telescopio vuole APERTURA_MM,INGRANDIMENTI (es. "
                             "telescopio:100,50)");
    // Arguments in a function call have no fixed evaluation order, so when both numbers are bad,
    // either one may be the one reported.
    return cielo::Telescopio(
        Entro(parti[0], APERTURA_MINIMA, APERTURA_MASSIMA, "apertura in millimetri", parti[0]),
        Entro(parti[1], INGRANDIMENTI_MINIMI, INGRANDIMENTI_MASSIMI, "ingrandimenti", parti[1]));
}

// --atmosfera HPA,GRADI_C,UMIDITA_PERCENTO: the pressure at the place, the temperature and
// the relative humidity.
cielo::Atmosfera Atmosfera(const std::string& valore) {
    const auto parti = Parti(valore, 3,
                             "--atmosfera vuole PRESSIONE_HPA,TEMPERATURA_C,UMIDITA_PERCENTO (es. "
                             "1013,15,40)");
    // A braced list is evaluated left to right, so the pressure is checked first, then the
    // temperature, then the humidity, and the first bad one is named.
    return {Entro(parti[0], PRESSIONE_MINIMA, PRESSIONE_MASSIMA, "pressione in hPa", parti[0]),
            Entro(parti[1], TEMPERATURA_MINIMA, TEMPERATURA_MASSIMA, "temperatura in °C", parti[1]),
            Entro(parti[2], 0, 100, "umidità in percento", parti[2])};
}

// An argument that is an option: it starts with a dash and is not a negative number.
bool EOpzione(const std::string& a) {
    // "-" alone and any text that doesn't start with '-' are positional texts.
    if (a.size() < 2 || a[0] != '-') {
        return false;
    }
    const char c = a[1];
    // "-5" and "-.5" count as texts, so negative positional numbers need no "--". "-x", "--" and
    // "--righe" count as options.
    return !((c >= '0' && c <= '9') || c == '.');
}

// A date or time text that table and search accept: a number with the full stop. One too
// large for a double is a number as well: the computation refuses it as out of range.
bool ENumero(const std::string& t) {
    // A text passes if the strict reader accepts it, or if the tolerant reader gives a value that
    // is not finite.
    return astro::LetturaStretta(t, ".").has_value() || !std::isfinite(astro::LetturaTollerante(t));
}

// The kinds of --tipo: the almanac's and the first and last visibilities.
struct TipiScelti {
    // Each kind appears once, in the order of its first mention in --tipo.
    std::vector<cielo::TipoEvento> almanacco;
    std::vector<cielo::TipoVisibilita> visibilita;
};

// --tipo: event names separated by commas, each once at least.
TipiScelti Tipi(const std::string& valore) {
    TipiScelti tipi;
    std::size_t inizio = 0;
    // The last piece is read too, because the missing comma is clamped to the end of the text.
    // Example: "a,b" gives "a", then inizio = 2 and virgola = 3 give "b", then inizio = 4 > 3 ends
    // the loop. An empty value or a trailing comma yields an empty name.
    while (inizio <= valore.size()) {
        const std::size_t virgola = std::min(valore.find(',', inizio), valore.size());
        const std::string nome = valore.substr(inizio, virgola - inizio);
        const auto tipo = cielo::TipoDaNome(nome);
        const auto visibilita = cielo::VisibilitaDaNome(nome);
        // A name unknown to both lookups stops parsing at once. A name that both lookups know is
        // added to both lists.
        if (!tipo && !visibilita) {
            // The message lists the almanac names first, then the visibility names, in their
            // tables' order.
            std::string noti;
            for (const auto t : cielo::TIPI_EVENTO) {
                noti += (noti.empty() ? "" : ", ") + std::string(cielo::NomeEvento(t));
            }
            for (const auto t : cielo::TIPI_VISIBILITA) {
                noti += ", " + std::string(cielo::NomeVisibilita(t));
            }
            throw ErroreUso{"--tipo: evento sconosciuto '" + nome + "' (sono: " + noti + ")"};
        }
        // Duplicates are skipped, so "a,a" keeps one entry and the order of first mention.
        if (tipo && std::find(tipi.almanacco.begin(), tipi.almanacco.end(), *tipo) ==
                        tipi.almanacco.end()) {
            tipi.almanacco.push_back(*tipo);
        }
        if (visibilita && std::find(tipi.visibilita.begin(), tipi.visibilita.end(), *visibilita) ==
                              tipi.visibilita.end()) {
            tipi.visibilita.push_back(*visibilita);
        }
        inizio = virgola + 1;
    }
    return tipi;
}

// What the options said, before the mode is settled.
struct Opzioni {
    bool aiuto = false;
    bool versione = false;
    std::optional<int> righe;
    std::string righeTesto; // as typed, for the message when there are too many
    std::optional<Passo> passo;
    std::optional<ricerca::Evento> evento;
    std::optional<esporta::Pianeta> pianeta;
    std::optional<posizioni::Corpo> corpo;
    std::optional<Formato> formato;
    std::optional<std::string> png;
    std::optional<int> scala;
    bool osserva = false;
    bool apparizioni = false;
    bool posizioni = false;
    bool eventi = false;
    bool transiti = false;
    bool occultazioni = false;
    std::optional<int> anni;
    std::string anniTesto; // as typed, for the message when there are too many
    std::optional<int> promemoria;
    std::optional<TipiScelti> tipi;
    std::optional<std::string> grafico;
    std::optional<std::string> doveGuardare;
    bool mattina = false;
    std::optional<QTime> ora;
    std::optional<cielo::Luogo> luogo;
    std::optional<std::string> fuso;
    std::optional<int> giorni;
    std::string giorniTesto; // as typed, for the message when there are too many
    std::optional<double> altezzaMinima;
    bool visibilita = false;
    // Filled one field at a time by --strumento, --atmosfera and --eta. The modes copy the whole
    // value into the request.
    esporta::SceltaCondizioni condizioni;
    std::optional<esporta::Criterio> criterio;
    // Positional texts in order, including those after "--" and negative numbers.
    std::vector<std::string> testi;
};

// The file of a picture option: a name ending in .png or .svg, either case.
std::string FileDisegno(const std::string& nome, const std::string& valore) {
    // Compares from the end, lowering the typed character, so "Cielo.PNG" and "a.svg" pass. The
    // name must be longer than the suffix, so ".png" alone is refused.
    const auto finisce = [&valore](std::string_view coda) {
        return valore.size() > coda.size() &&
               std::equal(coda.rbegin(), coda.rend(), valore.rbegin(), [](char c, char v) {
                   return c == std::tolower(static_cast<unsigned char>(v));
               });
    };
    if (!finisce(".png") && !finisce(".svg")) {
        throw ErroreUso{nome + " vuole il nome di un file .png o .svg: '" + valore + "'"};
    }
    return valore;
}

// --ora: a time of day, H:MM or HH:MM, from 00:00 to 23:59.
QTime OraDelGiorno(const std::string& valore) {
    // Reads valore[da + 1] with no bounds check of its own. The size test ahead of it in the &&
    // chain keeps both indexes inside the text.
    const auto dueCifre = [&valore](std::size_t da) {
        return std::isdigit(static_cast<unsigned char>(valore[da])) &&
               std::isdigit(static_cast<unsigned char>(valore[da + 1]));
    };
    const std::size_t punti = valore.find(':');
    // Example: "9:05" gives punti = 1 and size 4 = punti + 3, so it is accepted. "09:05" is
    // accepted with punti = 2. "9:5" and "123:45" fail the shape. "24:00" has the shape but fails
    // the range test below.
    const bool forma = (punti == 1 || punti == 2) && valore.size() == punti + 3 &&
                       std::isdigit(static_cast<unsigned char>(valore[0])) &&
                       (punti == 1 || dueCifre(0)) && dueCifre(punti + 1);
    // stoi only runs on texts checked to be all digits, so it can't throw here. A -1 marks a bad
    // shape for the range test.
    const int ore = forma ? std::stoi(valore.substr(0, punti)) : -1;
    const int minuti = forma ? std::stoi(valore.substr(punti + 1)) : -1;
    if (ore < 0 || ore > 23 || minuti < 0 || minuti > 59) {
        throw ErroreUso{"--ora vuole un'ora del giorno HH:MM, da 00:00 a 23:59: '" + valore +
                        "'"};
    }
    return QTime(ore, minuti);
}

// Leggi calls this only for names in CON_VALORE, so the final else branch handles --png. A name
// added to CON_VALORE without its own branch here would be stored as the --png file.
void Opzione(Opzioni& o, const std::string& nome, const std::string& valore) {
    if (nome == "--righe") {
        o.righe = Quanti(valore, "righe");
        o.righeTesto = valore;
    } else if (nome == "--anni") {
        o.anni = Quanti(valore, "anni");
        o.anniTesto = valore;
    } else if (nome == "--promemoria") {
        o.promemoria = Promemoria(valore);
    } else if (nome == "--giorni") {
        o.giorni = Quanti(valore, "giorni");
        o.giorniTesto = valore;
    } else if (nome == "--luogo") {
        o.luogo = Luogo(valore);
    } else if (nome == "--fuso") {
        if (valore.empty()) {
            throw ErroreUso{"--fuso vuole il nome di un fuso orario, come Europe/Rome"};
        }
        o.fuso = valore;
    } else if (nome == "--altezza-minima") {
        o.altezzaMinima = AltezzaMinima(valore);
    } else if (nome == "--criterio") {
        o.criterio = Scegli(CRITERI, nome, valore);
    } else if (nome == "--strumento") {
        o.condizioni.strumento = Strumento(valore);
    } else if (nome == "--atmosfera") {
        o.condizioni.atmosfera = Atmosfera(valore);
    } else if (nome == "--eta") {
        o.condizioni.eta = Entro(valore, ETA_MINIMA, ETA_MASSIMA, "età in anni", valore);
    } else if (nome == "--passo") {
        o.passo = Scegli(PASSI, nome, valore);
    } else if (nome == "--cerca") {
        o.evento = Scegli(EVENTI, nome, valore);
    } else if (nome == "--pianeta") {
        o.pianeta = Scegli(NOMI_PIANETI, nome, valore);
    } else if (nome == "--tipo") {
        o.tipi = Tipi(valore);
    } else if (nome == "--corpo") {
        o.corpo = Scegli(CORPI, nome, valore);
    } else if (nome == "--formato") {
        o.formato = Scegli(FORMATI, nome, valore);
    } else if (nome == "--scala") {
        o.scala = Scala(valore);
    } else if (nome == "--grafico") {
        o.grafico = FileDisegno(nome, valore);
    } else if (nome == "--dove-guardare") {
        o.doveGuardare = FileDisegno(nome, valore);
    } else if (nome == "--ora") {
        o.ora = OraDelGiorno(valore);
    } else {
        if (valore.empty()) {
            throw ErroreUso{"--png vuole il nome di un file"};
        }
        o.png = valore;
    }
}

Opzioni Leggi(const std::vector<std::string>& argomenti) {
    // The options that take a value. Each needs a branch in Opzione, and the array size must equal
    // the number of names.
    static const std::array<std::string, 22> CON_VALORE{
        "--dove-guardare", "--anni",           "--righe",     "--passo",   "--cerca",
        "--pianeta",       "--formato",        "--png",       "--scala",   "--luogo",
        "--fuso",          "--altezza-minima", "--giorni",    "--grafico", "--corpo",
        "--tipo",          "--strumento",      "--atmosfera", "--eta",     "--criterio",
        "--promemoria",    "--ora"};
    Opzioni o;
    bool soloTesti = false;
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        const std::string& a = argomenti[i];
        // After "--" every argument is a text, even "--righe".
        if (soloTesti || !EOpzione(a)) {
            o.testi.push_back(a);
        } else if (a == "--") {
            soloTesti = true;
        } else if (a == "-h" || a == "--help") {
            o.aiuto = true;
        } else if (a == "-V" || a == "--version") {
            o.versione = true;
        } else if (a == "--osserva") {
            o.osserva = true;
        } else if (a == "--apparizioni") {
            o.apparizioni = true;
        } else if (a == "--visibilita") {
            o.visibilita = true;
        } else if (a == "--posizioni") {
            o.posizioni = true;
        } else if (a == "--eventi") {
            o.eventi = true;
        } else if (a == "--transiti") {
            o.transiti = true;
        } else if (a == "--occultazioni") {
            o.occultazioni = true;
        } else if (a == "--mattina") {
            o.mattina = true;
        } else {
            // A value may follow '=' in the same argument. Without '=', nome is the whole
            // argument.
            const auto uguale = a.find('=');
            const std::string nome = a.substr(0, uguale);
            // A flag written with '=' is refused. "--osserva" alone is matched by the branches
            // above, so it never reaches here.
            if (nome == "--osserva" || nome == "--apparizioni" || nome == "--posizioni" ||
                nome == "--eventi" || nome == "--transiti" || nome == "--occultazioni" ||
                nome == "--mattina" || nome == "--visibilita") {
                throw ErroreUso{"l'opzione " + nome + " non vuole un valore"};
            }
            if (std::find(CON_VALORE.begin(), CON_VALORE.end(), nome) == CON_VALORE.end()) {
                throw ErroreUso{"opzione sconosciuta: '" + nome + "'"};
            }
            // Only a missing next argument counts as missing. "--fuso=" passes an empty value, and
            // Opzione decides whether it is allowed.
            if (uguale == std::string::npos && i + 1 == argomenti.size()) {
                throw ErroreUso{"all'opzione " + nome + " manca il valore"};
            }
            // The next argument is taken as the value even if it starts with a dash. "--luogo
            // -33.8,151.2" works this way, and "--righe --help" would read "--help" as the number
            // of rows.
            Opzione(o, nome, uguale == std::string::npos ? argomenti[++i] : a.substr(uguale + 1));
        }
    }
    return o;
}

// Given: observing conditions chosen. Returns: the first of their options given.
std::string PrimaCondizione(const esporta::SceltaCondizioni& c) {
    // Checks in the order strumento, atmosfera, eta, and falls back to "--eta" when neither of the
    // first two is set. Callers use it only after o.condizioni.Data() is true.
    return c.strumento ? "--strumento" : c.atmosfera ? "--atmosfera" : "--eta";
}

// Rifiuta
// Given: a mode's option and the options of the other forms, each with whether it was given.
// Throws: ErroreUso naming the first one given ("--righe non vale con --eventi").
void Rifiuta(std::string_view modo, std::initializer_list<std::pair<bool, const char*>> altre) {
    // The order of the list decides which option is named when several were given.
    for (const auto& [data, nome] : altre) {
        if (data) {
            throw ErroreUso{std::string(nome) + " non vale con " + std::string(modo)};
        }
    }
}

// --osserva, --apparizioni or --grafico (alone, or with --apparizioni): the options of the
// other forms are refused by name.
void DalLuogo(const Opzioni& o, Richiesta& r) {
    // --grafico may go with --apparizioni, giving the appearances mode with a picture, but neither
    // may go with --osserva.
    if (o.osserva && (o.apparizioni || o.grafico)) {
        throw ErroreUso{o.apparizioni ? "--osserva e --apparizioni non vanno insieme"
                                      : "--osserva e --grafico non vanno insieme"};
    }
    const bool soloGrafico = o.grafico && !o.apparizioni;
    const std::string modo = o.osserva ? "--osserva" : soloGrafico ? "--grafico" : "--apparizioni";
    // --pianeta, --giorni and --altezza-minima are refused only with --osserva. --righe is allowed
    // only with --osserva. --pianeta and --formato are refused only for --grafico alone.
    Rifiuta(modo, {{o.passo.has_value(), "--passo"},
                   {o.evento.has_value(), "--cerca"},
                   {o.png.has_value(), "--png"},
                   {o.osserva && o.pianeta, "--pianeta"},
                   {o.osserva && o.giorni, "--giorni"},
                   {o.osserva && o.altezzaMinima, "--altezza-minima"},
                   {!o.osserva && o.righe, "--righe"},
                   {soloGrafico && o.pianeta, "--pianeta"},
                   {soloGrafico && o.formato, "--formato"}});
    // --righe survives the refusals only with --osserva, where the number of rows is limited to
    // MASSIMO_GIORNI.
    if (o.righe.value_or(1) > MASSIMO_GIORNI) {
        throw ErroreUso{"troppe righe: " + o.righeTesto + " (al massimo " +
                        std::to_string(MASSIMO_GIORNI) + " con --osserva)"};
    }
    if (o.giorni.value_or(1) > MASSIMO_GIORNI) {
        throw ErroreUso{"troppi giorni: " + o.giorniTesto + " (al massimo " +
                        std::to_string(MASSIMO_GIORNI) + ")"};
    }
    // The same choice as modo above: --osserva first, then --grafico without --apparizioni,
    // otherwise Apparizioni.
    r.modo = o.osserva ? Modo::Osserva : soloGrafico ? Modo::Grafico : Modo::Apparizioni;
    r.grafico = o.grafico;
    r.luogo = o.luogo;
    r.fuso = o.fuso;
    r.giorni = o.giorni.value_or(GIORNI_APPARIZIONI);
    r.altezzaMinima = o.altezzaMinima.value_or(cielo::ALTEZZA_MINIMA);
    if (o.pianeta) {
        r.pianeti = {*o.pianeta};
    }
    // A threshold altitude asks for the altitude's criterion unless another is named.
    r.criterio = o.criterio.value_or(o.altezzaMinima ? esporta::Criterio::Altezza
                                                     : esporta::Criterio::Visibilita);
    // Since the default is already Altezza whenever a threshold is given, this fires only for an
    // explicit "--criterio visibilita" with --altezza-minima in the appearances mode.
    if (r.criterio == esporta::Criterio::Visibilita && o.altezzaMinima &&
        r.modo == Modo::Apparizioni) {
        throw ErroreUso{"--altezza-minima vale solo con --criterio altezza"};
    }
    // The altitude criterion takes no observing conditions. This covers both a criterion that was
    // named and one chosen by default.
    if (r.criterio == esporta::Criterio::Altezza) {
        Rifiuta("--criterio altezza", {{o.condizioni.strumento.has_value(), "--strumento"},
                                       {o.condizioni.atmosfera.has_value(), "--atmosfera"},
                                       {o.condizioni.eta.has_value(), "--eta"}});
    }
    r.condizioni = o.condizioni;
}

// --visibilita: the windows of local dates from a place, through the eye and binoculars or
// the instrument chosen; the options of the other forms are refused by name.
void Visibilita(const Opzioni& o, Richiesta& r) {
    // Componi picks this mode only when no mode ahead of it in its order was given, so those
    // modes' flags are not listed here.
    Rifiuta("--visibilita", {{o.osserva, "--osserva"},
                             {o.apparizioni, "--apparizioni"},
                             {o.grafico.has_value(), "--grafico"},
                             {o.evento.has_value(), "--cerca"},
                             {o.righe.has_value(), "--righe"},
                             {o.passo.has_value(), "--passo"},
                             {o.altezzaMinima.has_value(), "--altezza-minima"},
                             {o.png.has_value(), "--png"}});
    // The default number of days here is GIORNI_VISIBILITA, unlike the appearances, which use
    // GIORNI_APPARIZIONI.
    if (o.giorni.value_or(1) > MASSIMO_GIORNI) {
        throw ErroreUso{"troppi giorni: " + o.giorniTesto + " (al massimo " +
                        std::to_string(MASSIMO_GIORNI) + ")"};
    }
    r.modo = Modo::Visibilita;
    r.luogo = o.luogo;
    r.fuso = o.fuso;
    r.giorni = o.giorni.value_or(GIORNI_VISIBILITA);
    r.condizioni = o.condizioni;
    if (o.pianeta) {
        r.pianeti = {*o.pianeta};
    }
}

// --posizioni: a table of moments as the ephemeris table steps them, with the bodies and
// the place; the options of the other forms are refused by name.
void Posizioni(const Opzioni& o, Richiesta& r) {
    Rifiuta("--posizioni", {{o.osserva, "--osserva"},
                            {o.apparizioni, "--apparizioni"},
                            {o.visibilita, "--visibilita"},
                            {o.grafico.has_value(), "--grafico"},
                            {o.evento.has_value(), "--cerca"},
                            {o.pianeta.has_value(), "--pianeta"},
                            {o.png.has_value(), "--png"}});
    // Here --righe counts moments in the table, limited to MASSIMO_RIGHE.
    if (o.righe.value_or(1) > MASSIMO_RIGHE) {
        throw ErroreUso{"troppe righe: " + o.righeTesto + " (al massimo " +
                        std::to_string(MASSIMO_RIGHE) + " istanti con --posizioni)"};
    }
    // The observing conditions need a place in this mode. The check comes before anything is
    // written into the request.
    if (o.condizioni.Data() && !o.luogo) {
        throw ErroreUso{PrimaCondizione(o.condizioni) + " vale con --posizioni solo con --luogo"};
    }
    r.modo = Modo::Posizioni;
    r.condizioni = o.condizioni;
    r.passo = o.passo.value_or(Passo::Giorno);
    r.luogo = o.luogo;
    r.fuso = o.fuso;
    // --corpo narrows the table to one body. Otherwise r.corpi keeps the request's default.
    if (o.corpo) {
        r.corpi = {*o.corpo};
    }
}

// --eventi (the almanac) and --occultazioni (the Moon's occultations seen from a place): a
// span of days from the moment given, for one planet or both; the options of the other
// forms are refused by name.
void SpanDiGiorni(const Opzioni& o, Richiesta& r, Modo modo) {
    const bool eventi = modo == Modo::Eventi;
    const std::string nome = eventi ? "--eventi" : "--occultazioni";
    // The entry for the sibling mode is picked by modo: --eventi refuses --occultazioni and
    // --occultazioni refuses --eventi. Componi checks occultations first, so both flags together
    // are reported here as "--eventi non vale con --occultazioni".
    Rifiuta(nome, {{o.osserva, "--osserva"},
                   {o.apparizioni, "--apparizioni"},
                   {o.visibilita, "--visibilita"},
                   {o.posizioni, "--posizioni"},
                   {eventi ? o.occultazioni : o.eventi, eventi ? "--occultazioni" : "--eventi"},
                   {o.grafico.has_value(), "--grafico"},
                   {o.evento.has_value(), "--cerca"},
                   {o.righe.has_value(), "--righe"},
                   {o.passo.has_value(), "--passo"},
                   {o.corpo.has_value(), "--corpo"},
                   {o.altezzaMinima.has_value(), "--altezza-minima"},
                   {o.png.has_value(), "--png"}});
    if (o.giorni.value_or(1) > MASSIMO_GIORNI_EVENTI) {
        throw ErroreUso{"troppi giorni: " + o.giorniTesto + " (al massimo " +
                        std::to_string(MASSIMO_GIORNI_EVENTI) + " con " + nome + ")"};
    }
    r.modo = modo;
    r.giorni = o.giorni.value_or(GIORNI_APPARIZIONI);
    r.luogo = o.luogo;
    r.fuso = o.fuso;
    if (o.pianeta) {
        r.pianeti = {*o.pianeta};
    }
    // Only the almanac's kinds from --tipo go into r.tipi. Without --tipo, r.tipi keeps the
    // request's default.
    if (eventi && o.tipi) {
        r.tipi = o.tipi->almanacco;
    }
    // The first and last visibilities: all four from a place, or those --tipo names.
    if (eventi && (o.tipi ? !o.tipi->visibilita.empty() : o.luogo.has_value())) {
        r.tipiVisibilita =
            o.tipi ? o.tipi->visibilita
                   : std::vector<cielo::TipoVisibilita>(std::begin(cielo::TIPI_VISIBILITA),
                                                        std::end(cielo::TIPI_VISIBILITA));
    }
    // Conditions affect only the visibility kinds, so they are refused when none were chosen. For
    // example, --eventi --strumento binocolo without --luogo or a visibility --tipo is refused.
    if (o.condizioni.Data() && r.tipiVisibilita.empty()) {
        throw ErroreUso{PrimaCondizione(o.condizioni) + " vale con " + nome +
                        " solo per la visibilità: con --luogo o un --tipo di visibilità"};
    }
    r.condizioni = o.condizioni;
}

// --transiti: the transits of a span of years from a place, optionally the first one's
// picture; the options of the other forms are refused by name.
void Transiti(const Opzioni& o, Richiesta& r) {
    Rifiuta("--transiti", {{o.osserva, "--osserva"},
                           {o.apparizioni, "--apparizioni"},
                           {o.visibilita, "--visibilita"},
                           {o.posizioni, "--posizioni"},
                           {o.eventi, "--eventi"},
                           {o.occultazioni, "--occultazioni"},
                           {o.evento.has_value(), "--cerca"},
                           {o.righe.has_value(), "--righe"},
                           {o.passo.has_value(), "--passo"},
                           {o.corpo.has_value(), "--corpo"},
                           {o.giorni.has_value(), "--giorni"},
                           {o.altezzaMinima.has_value(), "--altezza-minima"},
                           {o.png.has_value(), "--png"}});
    // --anni is refused everywhere except this mode, and its limit and default are the transit
    // ones.
    if (o.anni.value_or(1) > MASSIMO_ANNI_TRANSITI) {
        throw ErroreUso{"troppi anni: " + o.anniTesto + " (al massimo " +
                        std::to_string(MASSIMO_ANNI_TRANSITI) + " con --transiti)"};
    }
    r.modo = Modo::Transiti;
    r.anni = o.anni.value_or(ANNI_TRANSITI);
    r.grafico = o.grafico;
    r.luogo = o.luogo;
    r.fuso = o.fuso;
    if (o.pianeta) {
        r.pianeti = {*o.pianeta};
    }
}

// --dove-guardare: the horizon at the evening's (or with --mattina the morning's) civil
// twilight of the local date of the five texts, or at --ora's local time that date, from
// the place; the options of the other forms are refused by name.
void DoveGuardare(const Opzioni& o, Richiesta& r) {
    // Componi checks this mode first, so every other mode's option is refused here by name.
    // --mattina and --ora were already checked in Componi.
    Rifiuta("--dove-guardare", {{o.osserva, "--osserva"},
                                {o.apparizioni, "--apparizioni"},
                                {o.visibilita, "--visibilita"},
                                {o.posizioni, "--posizioni"},
                                {o.eventi, "--eventi"},
                                {o.transiti, "--transiti"},
                                {o.occultazioni, "--occultazioni"},
                                {o.grafico.has_value(), "--grafico"},
                                {o.evento.has_value(), "--cerca"},
                                {o.righe.has_value(), "--righe"},
                                {o.passo.has_value(), "--passo"},
                                {o.pianeta.has_value(), "--pianeta"},
                                {o.corpo.has_value(), "--corpo"},
                                {o.formato.has_value(), "--formato"},
                                {o.giorni.has_value(), "--giorni"},
                                {o.altezzaMinima.has_value(), "--altezza-minima"},
                                {o.png.has_value(), "--png"}});
    r.modo = Modo::DoveGuardare;
    r.doveGuardare = o.doveGuardare;
    r.mattina = o.mattina;
    r.ora = o.ora;
    r.luogo = o.luogo;
    r.fuso = o.fuso;
}

Richiesta Componi(const Opzioni& o) {
    Richiesta r;
    // --help wins over --version, and both return before any other check, so even conflicting
    // options or bad texts give help or the version.
    if (o.aiuto || o.versione) {
        r.modo = o.aiuto ? Modo::Aiuto : Modo::Versione;
        return r;
    }
    // The modes beside the window take a date and time that exist, or start from now; the
    // panel texts, the table and the search keep the window's reading of the five texts.
    const bool daAdesso = o.osserva || o.apparizioni || o.visibilita || o.grafico ||
                          o.posizioni || o.eventi || o.occultazioni || o.transiti ||
                          o.doveGuardare;
    // Only the modes in daAdesso may leave out the five texts. For them, an empty Adesso() result
    // is reported as the VARIABILE_ADESSO text not being an ISO 8601 UT instant.
    if (o.testi.empty() && daAdesso) {
        const std::optional<astro::DataOra> adesso = Adesso();
        if (!adesso) {
            throw ErroreUso{std::string(VARIABILE_ADESSO) + " non è un istante ISO 8601 in UT, "
                                                            "come 2025-03-01T18:30Z"};
        }
        r.inizio = *adesso;
    } else if (o.testi.size() != NOMI_TESTI.size()) {
        throw ErroreUso{"servono cinque argomenti, GIORNO MESE ANNO ORE MINUTI: " +
                        std::to_string(o.testi.size()) + " dati"};
    } else {
        r.inizio = {o.testi[0], o.testi[1], o.testi[2], o.testi[3], o.testi[4]};
    }
    // The modes handled by DalLuogo: observing, appearances, and the picture alone or with
    // appearances.
    const bool dalLuogo = o.osserva || o.apparizioni || o.grafico.has_value();
    // Each check below names the first option used outside the modes that accept it, before the
    // mode itself is chosen.
    for (const auto& [data, nome] :
         {std::pair{o.luogo.has_value(), "--luogo"}, {o.fuso.has_value(), "--fuso"}}) {
        if (data && !dalLuogo && !o.visibilita && !o.posizioni && !o.eventi && !o.transiti &&
            !o.occultazioni && !o.doveGuardare) {
            throw ErroreUso{std::string(nome) + " vale solo con --osserva, --apparizioni, "
                                                "--visibilita, --grafico, --posizioni, --eventi, "
                                                "--transiti, --occultazioni o --dove-guardare"};
        }
    }
    for (const auto& [data, nome] : {std::pair{o.giorni.has_value(), "--giorni"},
                                     {o.altezzaMinima.has_value(), "--altezza-minima"}}) {
        // --giorni is accepted with the DalLuogo modes, --visibilita, --eventi and --occultazioni.
        // --altezza-minima is accepted only with the DalLuogo modes and --visibilita, and those
        // modes' own refusals narrow this further.
        if (data && !dalLuogo && !o.visibilita &&
            !((o.eventi || o.occultazioni) && std::string_view(nome) == "--giorni")) {
            throw ErroreUso{std::string(nome) +
                            " vale solo con --osserva, --apparizioni o --grafico"};
        }
    }
    for (const auto& [data, nome] : {std::pair{o.condizioni.strumento.has_value(), "--strumento"},
                                     {o.condizioni.atmosfera.has_value(), "--atmosfera"},
                                     {o.condizioni.eta.has_value(), "--eta"}}) {
        if (data && !o.visibilita && !o.apparizioni && !o.eventi && !o.posizioni) {
            throw ErroreUso{std::string(nome) +
                            " vale solo con --visibilita, --apparizioni, --eventi o --posizioni"};
        }
    }
    if (o.criterio && !o.apparizioni) {
        throw ErroreUso{"--criterio vale solo con --apparizioni"};
    }
    if (o.corpo && !o.posizioni) {
        throw ErroreUso{"--corpo vale solo con --posizioni"};
    }
    // --png belongs to the panel texts, so any option that would choose the table or the search
    // refuses it.
    if (o.png && (o.evento || o.righe || o.passo || o.formato)) {
        throw ErroreUso{"--png vale solo per gli otto testi, senza --righe, --passo, --cerca "
                        "o --formato"};
    }
    if (o.scala && !o.png) {
        throw ErroreUso{"--scala vale solo con --png"};
    }
    r.png = o.png;
    // Set here because the panel mode returns early below, before the common fields are filled.
    r.scala = o.scala.value_or(1);
    if (o.anni && !o.transiti) {
        throw ErroreUso{"--anni vale solo con --transiti"};
    }
    if (o.tipi && !o.eventi) {
        throw ErroreUso{"--tipo vale solo con --eventi"};
    }
    if (o.mattina && !o.doveGuardare) {
        throw ErroreUso{"--mattina vale solo con --dove-guardare"};
    }
    if (o.ora && !o.doveGuardare) {
        throw ErroreUso{"--ora vale solo con --dove-guardare"};
    }
    if (o.ora && o.mattina) {
        throw ErroreUso{"--ora sceglie già il momento: --mattina non vale con --ora"};
    }
    // The mode is chosen by this fixed priority, and the chosen mode's refusal list names the
    // flags of the others.
    if (o.doveGuardare) {
        DoveGuardare(o, r);
    } else if (o.transiti) {
        Transiti(o, r);
    } else if (o.occultazioni) {
        SpanDiGiorni(o, r, Modo::Occultazioni);
    } else if (o.eventi) {
        SpanDiGiorni(o, r, Modo::Eventi);
    } else if (o.posizioni) {
        Posizioni(o, r);
    } else if (o.visibilita) {
        Visibilita(o, r);
    } else if (dalLuogo) {
        DalLuogo(o, r);
    } else if (o.evento) {
        if (o.passo) {
            throw ErroreUso{"--passo vale per la tabella, non con --cerca"};
        }
        r.modo = Modo::Ricerca;
        r.evento = *o.evento;
        if (o.pianeta) {
            r.pianeti = {*o.pianeta};
        }
        // With --cerca, --righe counts the events to find, limited to MASSIMO_EVENTI.
        if (o.righe.value_or(1) > MASSIMO_EVENTI) {
            throw ErroreUso{"troppi eventi: " + o.righeTesto + " (al massimo " +
                            std::to_string(MASSIMO_EVENTI) + " con --cerca)"};
        }
    } else if (o.pianeta) {
        throw ErroreUso{"--pianeta vale solo con --cerca o --apparizioni"};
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
    // Fields shared by every mode except help, version and the panel.
    r.righe = o.righe.value_or(1);
    r.formato = o.formato.value_or(Formato::Testo);
    // The calendar format is allowed only for the three modes whose results are events with dates.
    if (r.formato == Formato::Ics && r.modo != Modo::Eventi && r.modo != Modo::Transiti &&
        r.modo != Modo::Occultazioni) {
        throw ErroreUso{"--formato ics vale solo con --eventi, --transiti o --occultazioni"};
    }
    if (o.promemoria && r.formato != Formato::Ics) {
        throw ErroreUso{"--promemoria vale solo con --formato ics"};
    }
    r.promemoria = o.promemoria;
    // When the start came from Adesso() the list is empty and nothing is checked. Otherwise each
    // text is checked in order, and the first one that is not a number is named by NOMI_TESTI.
    for (std::size_t n = 0; n < o.testi.size(); ++n) {
        if (!ENumero(o.testi[n])) {
            throw ErroreUso{std::string(NOMI_TESTI[n]) + " non è un numero: '" + o.testi[n] + "'"};
        }
    }
    // Only the from-now modes need a real date and time. The table and the search keep their own
    // reading, and an empty message means the start is valid.
    if (const std::string errore = daAdesso ? ErroreDataOra(r.inizio) : std::string();
        !errore.empty()) {
        throw ErroreUso{errore};
    }
    return r;
}

} // namespace

// Returns the request with an empty message, or no request and the message of the first usage
// error. Exceptions of any other type pass through.
EsitoOpzioni LeggiOpzioni(const std::vector<std::string>& argomenti) {
    try {
        return {Componi(Leggi(argomenti)), {}};
    } catch (const ErroreUso& e) {
        return {std::nullopt, e.messaggio};
    }
}

// The words of a word-valued option in table order, or an empty list for options with free values
// and for unknown names. For --strumento, "telescopio:" is a prefix that still needs
// APERTURA_MM,INGRANDIMENTI after it.
std::vector<std::string_view> ParoleAmmesse(std::string_view opzione) {
    if (opzione == "--passo") {
        return Parole(PASSI);
    }
    if (opzione == "--cerca") {
        return Parole(EVENTI);
    }
    if (opzione == "--pianeta") {
        return Parole(NOMI_PIANETI);
    }
    if (opzione == "--corpo") {
        return Parole(CORPI);
    }
    if (opzione == "--formato") {
        return Parole(FORMATI);
    }
    if (opzione == "--criterio") {
        return Parole(CRITERI);
    }
    if (opzione == "--strumento") {
        return {"occhio", "binocolo", "telescopio:"};
    }
    // Almanac names first, then visibility names, in the same order as the --tipo error message.
    if (opzione == "--tipo") {
        std::vector<std::string_view> nomi;
        for (const auto tipo : cielo::TIPI_EVENTO) {
            nomi.push_back(cielo::NomeEvento(tipo));
        }
        for (const auto tipo : cielo::TIPI_VISIBILITA) {
            nomi.push_back(cielo::NomeVisibilita(tipo));
        }
        return nomi;
    }
    return {};
}

} // namespace cli
