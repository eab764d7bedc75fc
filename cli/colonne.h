// An aligned text table: columns as wide as their widest cell, two blanks between.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cli {

enum class Allineamento { Sinistra, Destra };

// Writes the heading lines (every cell to the left) and then the rows (each column as
// its alignment says), one line each, without trailing blanks. Widths count characters,
// not bytes, so accented letters (UTF-8) line up.
void ScriviColonne(std::ostream& out, const std::vector<std::vector<std::string>>& intestazione,
                   const std::vector<std::vector<std::string>>& righe,
                   const std::vector<Allineamento>& allineamenti);

} // namespace cli
