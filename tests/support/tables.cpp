#include "support/tables.h"

#include "design/framework/table/csv_loader.h"
#include "design/framework/table/csv_mgr.h"

namespace test {

void ProvideTable(std::string name, std::string_view csv) {
  vorda::CSVMgr::Provide(vorda::CsvLoader::ParseCsv(std::move(name), csv));
}

}  // namespace test
