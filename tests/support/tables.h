#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace test {

/// Makes the design table `name` read as `csv` in this test, whatever the sample content holds. Call it before the
/// table's class is first used, or follow it with that class's `InitOrReset(true)`.
void ProvideTable(std::string name, std::string_view csv);

/// The same for a table of the sample content, of which `csv` gives only some columns: their names, then the rows. The
/// other cells are empty, and the sample's key columns are the keys. The columns named in `without` are left out of
/// the table altogether. Needs `StartBundles`.
void ProvideRows(std::string name, std::string_view csv, const std::vector<std::string>& without = {});

}  // namespace test
