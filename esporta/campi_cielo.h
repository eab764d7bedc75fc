// The fields of --osserva and --apparizioni that CSV and JSON share: their names, and their
// values as texts: dates YYYY-MM-DD, moments in ISO 8601 with the zone's offset, numbers
// unrounded with the full stop; an event that does not happen has none.
#pragma once

#include "cielo/apparizioni.h"
#include "cielo/giorno.h"
#include "luogo/orologio.h"

#include <optional>
#include <string>
#include <vector>

namespace esporta {

// One value: its text, none for an absent event; JSON quotes a date, a moment or a word
// and writes a number or true and false as they are.
struct Valore {
    std::optional<std::string> testo;
    bool virgolette;
};

// A number unrounded (NumeroEsatto); none when absent. A word, which JSON quotes.
Valore ValoreNumero(double x);
Valore ValoreNumero(const std::optional<double>& x);
Valore ValoreParola(std::string_view parola);

// A local date, YYYY-MM-DD (astronomical years; beyond 0 to 9999 with a sign, as ISO 8601
// extends them).
std::string DataIso(const cielo::DataLocale& data);

// A moment, Julian Day (UT), on the zone's clock to the second: 2024-03-31T19:34:47+02:00
// (an offset of local mean time keeps its seconds, +00:49:56).
std::string MomentoIso(double giornoGiuliano, const luogo::Orologio& orologio);

// Names of a --osserva row: data, tramonto_sole, fine_crepuscolo, inizio_crepuscolo,
// alba_sole, then for mercurio_ and venere_: tramonto, sorgere, altezza_sera, azimut_sera,
// altezza_mattina, azimut_mattina, magnitudine, fase, elongazione.
std::vector<std::string> NomiGiorno();
std::vector<Valore> ValoriGiorno(const cielo::GiornoCielo& giorno, const luogo::Orologio& orologio);

// Names of an apparition: pianeta, apparizione (sera or mattina), dal, al, migliore,
// altezza_migliore, magnitudine_migliore, fase_migliore, elongazione_migliore,
// massima_elongazione (none when the run holds no greatest elongation), intera.
std::vector<std::string> NomiApparizione();
std::vector<Valore> ValoriApparizione(const cielo::Apparizione& apparizione);

// "sera" or "mattina".
const char* ParolaMomento(cielo::Momento momento);

} // namespace esporta
