#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "design/framework/table/csv_info.h"
#include "engine/object/any.h"

/// Reads the text that tables are written in; `docs/tables.md` describes it. The packer does this: the game itself only
/// loads the result. `CSVInfo::ParseCsv` reads a whole table with them.
namespace vorda::CsvLoader {

/// The fields of a line, without the empty ones at its end. A field is bare or in single or double quotes; in quotes, a
/// backslash protects the next character and stays in the value. What fits neither form is passed over.
std::vector<std::string> SplitCsvLine(std::string_view line);

/// One cell on its own, as a value of the descriptor's kind or a vector of them. Unlike in a table, a "nil" text gives
/// no value at all, also as a piece of a list of texts, whose pieces are therefore optional, and an empty list cell is
/// a list of one empty piece. An unknown kind gives no value either.
engine::Any parseGeneral(std::string_view typeDesc, std::string_view value);
/// The step of `parseGeneral` for a cell that is no list; it reads only the kind letter of `typeDesc`.
engine::Any parseSingle(std::string_view typeDesc, std::string_view value);

}  // namespace vorda::CsvLoader
