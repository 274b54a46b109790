/*
 * Finds by trial which stores read which sample tables: it swaps tables for blank ones, reloads a
 * store and watches for an exception. TableReaders first gathers the real tables, which are needed
 * to undo a swap, and FindRead then narrows them down with ReadsAny as its test. The swaps go
 * through CSVMgr, which the stores share, so each trial must put its tables back before the next
 * begins.
 */
#include "tables.h"

#include <filesystem>
#include <memory>
#include <set>
#include <span>

#include "design/design_registry.h"
#include "design/framework/table/csv_info.h"
#include "design/framework/table/csv_mgr.h"

namespace fuzz {
namespace {

using Samples = std::map<std::string, std::shared_ptr<const vorda::CSVInfo>>;

/// A row without columns: whoever reads a cell of it fails.
vorda::CSVInfo Blank(const std::string& name) {
  vorda::CSVInfo table;
  table.name = name;
  // One row is needed: a reader that loops over no rows would touch no cell and so would not fail.
  table.RowCount = 1;
  table.OnAfterDeserialize();
  return table;
}

/// Whether the store fails to load while the tables `blanked` have no columns.
bool ReadsAny(vorda::TableStore& store, const Samples& samples, std::span<const std::string> blanked) {
  for (const std::string& name : blanked) vorda::CSVMgr::Provide(Blank(name));
  // Without this a store that is already loaded would not read the blank tables.
  store.Unload();
  bool failed = false;
  try {
    store.Instance();
  } catch (const std::exception&) {
    failed = true;
  }
  // Runs after a failure too, since the exception was caught above.
  for (const std::string& name : blanked) vorda::CSVMgr::Provide(Copy(*samples.at(name)));
  return failed;
}

/// Halves the candidates until each that the store reads stands alone.
void FindRead(vorda::TableStore& store, const Samples& samples, std::span<const std::string> candidates,
              std::vector<std::string>& read) {
  if (candidates.empty() || !ReadsAny(store, samples, candidates)) return;
  if (candidates.size() == 1) return read.push_back(candidates.front());
  const size_t half = candidates.size() / 2;
  FindRead(store, samples, candidates.first(half), read);
  FindRead(store, samples, candidates.subspan(half), read);
}

}  // namespace

vorda::CSVInfo Copy(const vorda::CSVInfo& table) { return vorda::CSVInfo::Deserialize(table.Serialize()); }

std::vector<std::string> SampleTableNames() {
  // The set sorts the names and merges files of the same stem from different folders.
  std::set<std::string> names;
  for (const auto& file : std::filesystem::recursive_directory_iterator(VORDA_TABLES_FOLDER)) {
    if (file.path().extension() == ".csv") names.insert(file.path().stem().string());
  }
  return {names.begin(), names.end()};
}

std::map<std::string, std::vector<vorda::TableStore*>> TableReaders() {
  Samples samples;
  std::vector<std::string> names;
  for (const std::string& name : SampleTableNames()) {
    if (auto table = vorda::CSVMgr::GetCSVData(vorda::CSVMgr::PathOf(name))) {
      samples[name] = std::move(table);
      names.push_back(name);
    }
  }
  std::map<std::string, std::vector<vorda::TableStore*>> readers;
  for (vorda::TableStore* store : vorda::DesignRegistry::Tables()) {
    if (!store) continue;
    std::vector<std::string> read;
    FindRead(*store, samples, names, read);
    for (const std::string& name : read) readers[name].push_back(store);
    // Drops what the last trial loaded, so the next use reads the restored tables.
    store->Unload();
  }
  return readers;
}

}  // namespace fuzz
