// Gives the game a design table in its packed form, as a bundle holds it, and lets every table class that reads a
// table of that name load from it. Damaged bytes must fail with a TableError, and a table of the wrong shape must
// throw or log, never crash: a table that throws is not kept, and the login reports it.
#include <map>
#include <string>
#include <vector>

#include "design/design_registry.h"
#include "design/framework/table/csv_info.h"
#include "design/framework/table/csv_mgr.h"
#include "design/framework/table/table_store.h"
#include "support.h"
#include "tables.h"

namespace {

/// Found once, before the first input, since it loads every class many times over.
std::map<std::string, std::vector<vorda::TableStore*>> readers;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartGame(true);
  readers = fuzz::TableReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vorda::CSVInfo table;
  try {
    table = vorda::CSVInfo::Deserialize(engine::ByteView(data, size));
  } catch (const vorda::TableError&) {
    return 0;
  }
  const auto found = readers.find(table.name);
  if (found == readers.end()) return 0;
  const std::string name = table.name;
  const std::shared_ptr<const vorda::CSVInfo> sample = vorda::CSVMgr::Require(name);
  vorda::CSVMgr::Provide(std::move(table));
  for (vorda::TableStore* store : found->second) {
    store->Unload();
    try {
      store->Instance();
    } catch (const std::exception&) {
      // The load reports it, and keeps nothing of the table.
    }
  }
  vorda::CSVMgr::Provide(fuzz::Copy(*sample));
  for (vorda::TableStore* store : found->second) store->Unload();
  return 0;
}
