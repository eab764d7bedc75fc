// effemeridi run in-process for a test: its exit code and what it wrote to standard
// output and standard error.
#pragma once

#include "cli/effemeridi.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace prove {

struct Esecuzione {
    int esito;
    std::string uscita;
    std::string errore;
};

inline Esecuzione Esegui(const std::vector<std::string>& argomenti,
                         std::string_view separatore = ".") {
    std::ostringstream out;
    std::ostringstream err;
    const int esito = cli::Effemeridi(argomenti, out, err, separatore);
    return {esito, out.str(), err.str()};
}

} // namespace prove
