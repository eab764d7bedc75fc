// The texts of --help and --version, and the hint printed after a usage error.
#pragma once

#include <string>

namespace cli {

// The full help: usage, the forms, every option with its values, the exit status.
std::string TestoAiuto();

// The program's name, its package and its version, then its copyright and licence lines.
std::string TestoVersione();

// One line after a usage error, pointing to --help.
inline constexpr const char* SUGGERIMENTO_AIUTO =
    "Usare 'effemeridi --help' per maggiori informazioni.";

} // namespace cli
