// effemeridi run in-process for a test: its exit code and what it wrote to standard
// output and standard error, and the check of an exit code with its message.
#pragma once

#include "cli/effemeridi.h"

#include <gtest/gtest.h>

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

// Given: two lists of arguments. Returns: the first followed by the second.
inline std::vector<std::string> Con(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// VerificaEsito
// Given: what effemeridi did, the exit code expected and, for a failure, the start of its
//        message after "effemeridi: ".
// Checks: a success writes something and no message; a failure writes nothing on standard
//         output and its one line on standard error, followed for a usage error by the
//         hint to --help.
inline void VerificaEsito(const Esecuzione& e, int esito, const std::string& messaggio) {
    EXPECT_EQ(e.esito, esito) << e.errore;
    if (esito == cli::ESITO_OK) {
        EXPECT_EQ(e.errore, "");
        EXPECT_NE(e.uscita, "");
        return;
    }
    EXPECT_EQ(e.uscita, "") << "nothing half-written";
    EXPECT_EQ(e.errore.rfind("effemeridi: " + messaggio, 0), 0u) << e.errore;
    if (esito == cli::ESITO_ERRORE_USO) {
        EXPECT_EQ(e.errore.substr(e.errore.find('\n') + 1),
                  "Usare 'effemeridi --help' per maggiori informazioni.\n");
    } else {
        EXPECT_EQ(e.errore.find('\n'), e.errore.size() - 1) << e.errore;
    }
}

} // namespace prove
