// The four bodies of effemeridi --posizioni as it names them: in the text table ("Sole")
// and in options, CSV and JSON ("sole").
#pragma once

#include "posizioni/corpi.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace esporta {

struct NomeCorpo {
    std::string_view nome;   // in the text table: "Mercurio"
    std::string_view chiave; // in --corpo, CSV and JSON: "mercurio"
    posizioni::Corpo corpo;
};

// In the order of posizioni::Corpo (and of posizioni::CORPI).
inline constexpr std::array<NomeCorpo, 4> NOMI_CORPI{
    {{"Sole", "sole", posizioni::Corpo::Sole},
     {"Luna", "luna", posizioni::Corpo::Luna},
     {"Mercurio", "mercurio", posizioni::Corpo::Mercurio},
     {"Venere", "venere", posizioni::Corpo::Venere}}};

// Given: a body. Returns: its names.
constexpr const NomeCorpo& NomeDi(posizioni::Corpo corpo) {
    return NOMI_CORPI[static_cast<std::size_t>(corpo)];
}

} // namespace esporta
