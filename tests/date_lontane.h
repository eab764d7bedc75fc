// The far dates that every part of the program must refuse at once with the out-of-range
// error: years a million and a billion away, 1e308, a 400-digit year typed as text, and
// hour 1e300. Shared by the tests of the computation, of effemeridi and of the window.
#pragma once

#include "astro/calendario.h"

#include <ostream>
#include <string>
#include <vector>

namespace prove {

struct DataLontana {
    const char* nome; // for the test's name
    astro::DataOra data;
};

inline void PrintTo(const DataLontana& d, std::ostream* os) {
    *os << d.nome;
}

inline const std::vector<DataLontana>& DateLontane() {
    static const std::vector<DataLontana> date{
        {"anno_1e6", {"1", "1", "1e6", "12", "0"}},
        {"anno_meno_1e6", {"1", "1", "-1e6", "12", "0"}},
        {"anno_1e9", {"1", "1", "1e9", "12", "0"}},
        {"anno_1e308", {"1", "1", "1e308", "12", "0"}},
        {"anno_di_400_cifre", {"1", "1", std::string(400, '9'), "12", "0"}},
        {"ora_1e300", {"1", "1", "2020", "1e300", "0"}},
    };
    return date;
}

} // namespace prove
