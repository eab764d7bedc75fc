// Helpers shared by the fuzz targets: splitting the fuzzer's bytes into the texts a user
// types, and the checks every target makes on the texts the program writes.
#pragma once

#include "astro/calendario.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Given: the fuzzer's bytes. Returns: the pieces between new lines, at most `massimo`; the
// last piece keeps the rest of the bytes, new lines included.
inline std::vector<std::string> Pezzi(const std::uint8_t* dati, std::size_t n,
                                      std::size_t massimo) {
    std::vector<std::string> pezzi;
    std::string_view resto(reinterpret_cast<const char*>(dati), n);
    while (pezzi.size() + 1 < massimo) {
        const auto a_capo = resto.find('\n');
        if (a_capo == std::string_view::npos) {
            break;
        }
        pezzi.emplace_back(resto.substr(0, a_capo));
        resto.remove_prefix(a_capo + 1);
    }
    pezzi.emplace_back(resto);
    return pezzi;
}

// The five texts of the date and time boxes: day, month, year, hour, minute, one a line;
// the missing ones are empty, as boxes the user cleared.
inline astro::DataOra CinqueTesti(const std::uint8_t* dati, std::size_t n) {
    auto p = Pezzi(dati, n, 5);
    p.resize(5);
    return {p[0], p[1], p[2], p[3], p[4]};
}

// Stops the run with the failed property and the texts involved; libFuzzer then saves
// the input that caused it.
[[noreturn]] inline void Fallito(const char* proprieta, const std::string& dettaglio) {
    std::fprintf(stderr, "Proprietà violata: %s\n%s\n", proprieta, dettaglio.c_str());
    std::abort();
}

inline void Verifica(bool vero, const char* proprieta, const std::string& dettaglio = {}) {
    if (!vero) {
        Fallito(proprieta, dettaglio);
    }
}

// A plain whole number as the boxes are written: an optional minus, digits, no leading
// zero, no "-0".
inline bool NumeroIntero(std::string_view t) {
    if (!t.empty() && t.front() == '-') {
        t.remove_prefix(1);
        if (t == "0") {
            return false;
        }
    }
    if (t.empty() || (t.size() > 1 && t.front() == '0')) {
        return false;
    }
    for (char c : t) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// A text for the report, with control and non-ASCII bytes as \xNN.
inline std::string Leggibile(std::string_view t) {
    std::string s;
    for (unsigned char c : t) {
        if (c >= 0x20 && c < 0x7f) {
            s += static_cast<char>(c);
        } else {
            char esadecimale[8];
            std::snprintf(esadecimale, sizeof esadecimale, "\\x%02x", c);
            s += esadecimale;
        }
    }
    return s;
}

inline std::string Descrivi(const astro::DataOra& d) {
    return "[" + Leggibile(d.giorno) + "|" + Leggibile(d.mese) + "|" + Leggibile(d.anno) + "|" +
           Leggibile(d.ore) + "|" + Leggibile(d.minuti) + "]";
}

} // namespace fuzz
