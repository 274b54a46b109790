// Which table classes read which design table.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "design/framework/table/csv_info.h"
#include "design/framework/table/table_store.h"

namespace fuzz {

/// A table as a bundle would give it anew.
vorda::CSVInfo Copy(const vorda::CSVInfo& table);

/// The names of the sample content's tables.
std::vector<std::string> SampleTableNames();

/// For each sample table, the classes of the login's list that read it. Found by giving each class tables whose row
/// has no columns: a reader fails on any of them that it reads. Needs the bundles.
std::map<std::string, std::vector<vorda::TableStore*>> TableReaders();

}  // namespace fuzz
