#pragma once

#include <functional>
#include <map>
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

/// Loads the design's constants as a reload does, from these lines "key,value" of "GlobalConfig" and these globals of
/// "Utils/config": the constants that neither names keep their values. The exploration item looks its row up in
/// "Items", which needs `StartBundles` or a table provided in its place.
void LoadConstants(std::string_view rows, const std::map<std::string, std::string>& texts = {});

/// The column that `read` finds missing first, as the table reader names it; empty when it reads the table whole.
std::string FirstMissingColumn(const std::function<void()>& read);

/// A table given these columns and rows (as `ProvideRows` takes them) but lacking the columns `without`, and the
/// column that `read` must find missing first.
struct MissingColumnCase {
  std::string table;
  std::string rows;
  std::vector<std::string> without;
  std::string firstMissing;
  std::function<void()> read;
};

/// Checks each case on tables read anew: the reader names first the column that the case expects.
void ExpectFirstMissingColumns(const std::vector<MissingColumnCase>& cases);

/// The header of an "Items" table without rows, for a test without bundles that loads the constants.
extern const std::string_view kNoItems;

}  // namespace test
