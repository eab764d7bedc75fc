#include "astro/conversioni.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace astro {

double ParteIntera(double x) {
    return std::floor(x);
}

std::optional<std::int16_t> ArrotondaPari16(double x) {
    if (!std::isfinite(x)) {
        return std::nullopt;
    }
    // nearbyint rounds ties to even in the default rounding mode.
    const double n = std::nearbyint(x);
    if (n < -32768.0 || n > 32767.0) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(n);
}

namespace {

bool EBianco(char c) {
    return c == ' ' || c == '\t';
}
bool ECifra(char c) {
    return c >= '0' && c <= '9';
}

// Length of the run of digits that starts at pos.
std::size_t Cifre(std::string_view t, std::size_t pos) {
    std::size_t n = 0;
    while (pos + n < t.size() && ECifra(t[pos + n])) {
        ++n;
    }
    return n;
}

// Length of an exponent (e or E, optional sign, at least one digit) at pos, or 0.
std::size_t Esponente(std::string_view t, std::size_t pos) {
    if (pos >= t.size() || (t[pos] != 'e' && t[pos] != 'E')) {
        return 0;
    }
    std::size_t p = pos + 1;
    if (p < t.size() && (t[p] == '+' || t[p] == '-')) {
        ++p;
    }
    const std::size_t n = Cifre(t, p);
    return n == 0 ? 0 : p + n - pos;
}

// The decimal exponent of the leading digit of a mantissa (digits, '.', digits) scaled by
// 10^esponente: 0 for 1..9.99, -1 for 0.1..0.99; used to tell overflow from underflow.
long Grandezza(const std::string& mantissa, long esponente) {
    const auto punto = mantissa.find('.');
    const std::size_t intere = punto == std::string::npos ? mantissa.size() : punto;
    const auto prima = mantissa.find_first_not_of("0.");
    if (prima == std::string::npos) {
        return std::numeric_limits<long>::min(); // zero
    }
    const long posizione =
        prima < intere ? static_cast<long>(intere - prima) - 1 : -static_cast<long>(prima - intere);
    return posizione + esponente;
}

// The exponent digits as a number, saturated far beyond any double's range.
long LeggiEsponente(std::string_view testo) {
    long e = 0;
    bool negativo = false;
    for (char c : testo.substr(1)) {
        if (c == '-') {
            negativo = true;
        } else if (ECifra(c) && e < 100000) {
            e = e * 10 + (c - '0');
        }
    }
    return negativo ? -e : e;
}

// A number as a text with a full stop, an unsigned mantissa and maybe an exponent,
// already checked for its shape. Too large: infinity; too small: zero.
double Converti(const std::string& mantissa, std::string_view esponente) {
    std::string normale = mantissa;
    normale.append(esponente);
    double valore = 0.0;
    const auto risultato = std::from_chars(normale.data(), normale.data() + normale.size(), valore);
    if (risultato.ec == std::errc::result_out_of_range) {
        const long e = esponente.empty() ? 0 : LeggiEsponente(esponente);
        return Grandezza(mantissa, e) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return valore;
}

// Parses sign, mantissa (digits, separator, digits) and exponent starting at pos.
// Returns the value and the position after the number, or nothing if no digit is found.
struct Numero {
    double valore;
    std::size_t fine;
};

std::optional<Numero> LeggiNumero(std::string_view t, std::size_t pos, std::string_view sep) {
    bool negativo = false;
    if (pos < t.size() && (t[pos] == '+' || t[pos] == '-')) {
        negativo = t[pos] == '-';
        ++pos;
    }
    std::string normale;
    const std::size_t intere = Cifre(t, pos);
    normale.append(t.substr(pos, intere));
    pos += intere;
    std::size_t decimali = 0;
    if (!sep.empty() && t.substr(pos, sep.size()) == sep) {
        decimali = Cifre(t, pos + sep.size());
        if (intere + decimali > 0) {
            normale += '.';
            normale.append(t.substr(pos + sep.size(), decimali));
            pos += sep.size() + decimali;
        }
    }
    if (intere + decimali == 0) {
        return std::nullopt;
    }
    if (normale.front() == '.') {
        normale.insert(normale.begin(), '0');
    }
    const std::size_t esp = Esponente(t, pos);
    const double v = Converti(normale, t.substr(pos, esp));
    pos += esp;
    return Numero{negativo ? -v : v, pos};
}

} // namespace

double LetturaTollerante(std::string_view testo) {
    std::size_t pos = 0;
    while (pos < testo.size() && EBianco(testo[pos])) {
        ++pos;
    }
    const auto numero = LeggiNumero(testo, pos, ".");
    return numero ? numero->valore : 0.0;
}

std::optional<double> LetturaStretta(std::string_view testo, std::string_view separatore) {
    std::size_t inizio = 0;
    std::size_t fine = testo.size();
    while (inizio < fine && EBianco(testo[inizio])) {
        ++inizio;
    }
    while (fine > inizio && EBianco(testo[fine - 1])) {
        --fine;
    }
    const std::string_view nucleo = testo.substr(inizio, fine - inizio);
    const auto numero = LeggiNumero(nucleo, 0, separatore);
    if (!numero || numero->fine != nucleo.size() || !std::isfinite(numero->valore)) {
        return std::nullopt;
    }
    return numero->valore;
}

namespace {

// Shortest text of at most maxCifre significant digits that reads back as x in type T,
// in plain decimal notation (as a box shows a number: 2025, not 2.025e+03), switching to
// an exponent only for magnitudes from 10^maxCifre up or below 10^-5; then the full stop
// becomes the regional separator.
template <typename T> std::string TestoPiuBreve(T x, int maxCifre, std::string_view sep) {
    if (!std::isfinite(x)) {
        return std::isnan(x) ? "nan" : (x > 0 ? "inf" : "-inf");
    }
    // The shortest digits that read back as x, or x rounded to the limit, as d.ddde+XX.
    std::array<char, 64> buf{};
    auto fine =
        std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::scientific).ptr;
    char* esp = std::find(buf.data(), fine, 'e');
    if (std::count_if(buf.data(), esp, ECifra) > maxCifre) {
        fine = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::scientific,
                             maxCifre - 1)
                   .ptr;
    }
    const std::string_view sci(buf.data(), static_cast<std::size_t>(fine - buf.data()));
    const auto e = sci.find('e');
    const bool negativo = sci[0] == '-';
    std::string cifre;
    for (char c : sci.substr(0, e)) {
        if (ECifra(c)) {
            cifre += c;
        }
    }
    cifre.erase(std::max<std::size_t>(1, cifre.find_last_not_of('0') + 1));
    int esponente = 0;
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(),
                    esponente);

    std::string testo;
    if (esponente >= -5 && esponente < maxCifre) {
        // Plain decimal notation, the point placed by the exponent.
        if (esponente < 0) {
            testo = "0";
            testo.append(sep);
            testo.append(static_cast<std::size_t>(-esponente - 1), '0');
            testo.append(cifre);
        } else {
            const auto intere = static_cast<std::size_t>(esponente) + 1;
            testo = cifre.substr(0, intere);
            if (cifre.size() <= intere) {
                testo.append(intere - cifre.size(), '0');
            } else {
                testo.append(sep);
                testo.append(cifre, intere);
            }
        }
    } else {
        testo = cifre.substr(0, 1);
        if (cifre.size() > 1) {
            testo.append(sep);
            testo.append(cifre, 1);
        }
        testo.append(sci.substr(e));
    }
    if (negativo && testo != "0") {
        testo.insert(testo.begin(), '-');
    }
    return testo;
}

} // namespace

std::string TestoSingolo(float x, std::string_view separatore) {
    return TestoPiuBreve(x, 7, separatore);
}

std::string TestoDoppio(double x, std::string_view separatore) {
    return TestoPiuBreve(x, 15, separatore);
}

} // namespace astro
