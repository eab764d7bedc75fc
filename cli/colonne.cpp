#include "cli/colonne.h"

#include <algorithm>

namespace cli {

namespace {

// Characters in a UTF-8 text: the bytes that do not continue a character.
std::size_t Larghezza(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void Riga(std::ostream& out, const std::vector<std::string>& celle,
          const std::vector<std::size_t>& larghezze, const std::vector<Allineamento>& allinea) {
    std::string linea;
    for (std::size_t c = 0; c < celle.size(); ++c) {
        const std::string spazio(larghezze[c] - Larghezza(celle[c]), ' ');
        const bool destra = c < allinea.size() && allinea[c] == Allineamento::Destra;
        linea += c == 0 ? "" : "  ";
        linea += destra ? spazio + celle[c] : celle[c] + spazio;
    }
    linea.erase(linea.find_last_not_of(' ') + 1);
    out << linea << '\n';
}

} // namespace

void ScriviColonne(std::ostream& out, const std::vector<std::vector<std::string>>& intestazione,
                   const std::vector<std::vector<std::string>>& righe,
                   const std::vector<Allineamento>& allineamenti) {
    std::vector<std::size_t> larghezze;
    for (const auto* gruppo : {&intestazione, &righe}) {
        for (const auto& riga : *gruppo) {
            larghezze.resize(std::max(larghezze.size(), riga.size()), 0);
            for (std::size_t c = 0; c < riga.size(); ++c) {
                larghezze[c] = std::max(larghezze[c], Larghezza(riga[c]));
            }
        }
    }
    for (const auto& riga : intestazione) {
        Riga(out, riga, larghezze, {});
    }
    for (const auto& riga : righe) {
        Riga(out, riga, larghezze, allineamenti);
    }
}

} // namespace cli
