// The command line of effemeridi, apart from the process: arguments in, texts out.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

inline constexpr int ESITO_OK = 0;
inline constexpr int ESITO_ERRORE_CALCOLO = 1;
inline constexpr int ESITO_ERRORE_USO = 2;

// Runs effemeridi on its arguments (without the program name), writing results to out and
// messages to err, numbers with the given regional decimal separator. Returns the exit code.
int Effemeridi(const std::vector<std::string>& argomenti, std::ostream& out, std::ostream& err,
               std::string_view separatore);

} // namespace cli
