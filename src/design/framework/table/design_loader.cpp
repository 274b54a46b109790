#include "design/framework/table/design_loader.h"

#include <optional>
#include <utility>

#include "design/framework/table/table_store.h"

namespace vorda {

using engine::NextFrame;

DesignLoader::DesignLoader(std::vector<TableStore*> tables, const std::vector<ConfigInitFunc>& initFuncs,
                           std::vector<Action<>> specialSteps, bool& loaded)
    : tables(std::move(tables)), initFuncs(initFuncs), specialSteps(std::move(specialSteps)), loaded(loaded) {}

std::vector<ConfigInitFunc> DesignLoader::InitFuncsOf(const std::vector<TableStore*>& tables) {
  std::vector<ConfigInitFunc> initFuncs;
  for (TableStore* table : tables) {
    initFuncs.push_back([table](bool bReset) -> SingletonConfigBase* {
      if (!table) return nullptr;
      if (bReset) table->Unload();
      return table->Instance();
    });
  }
  return initFuncs;
}

void DesignLoader::Invalidate() {
  ++generation;
  loaded = false;
}

// A load counts as done only once it has finished: one that threw or was stopped part-way, marked as loaded, would
// turn every later load away, and the steps it never reached (in steps, the special tables and constants come last)
// would stay empty for the whole session, for the stage loader and the battle to read as nothing.
DesignLoader::Running::Running(DesignLoader& loader) : loader(loader), generation(++loader.generation) {
  loader.loaded = true;
}

DesignLoader::Running::~Running() {
  if (!finished && loader.generation == generation) loader.loaded = false;
}

// A load that reads anew empties every table before the first one is read, rather than each at its own place: a
// reader that looks into a table registered after its own would otherwise build its rows from that table's previous
// contents, rows that are no longer in it, and keep them after the table has been read again, so that after a reload
// with changed data the two tables would disagree for the rest of the session.
void DesignLoader::UnloadTables() const {
  for (TableStore* table : tables) {
    if (table) table->Unload();
  }
}

// A copy of the entry: a reader may change the list.
void DesignLoader::ReadTable(size_t index) const {
  const ConfigInitFunc init = initFuncs[index];
  init(false);
}

void DesignLoader::Load() {
  if (IsLoaded()) return;
  Running running(*this);
  UnloadTables();
  for (const Action<>& step : specialSteps) step();
  for (size_t index = 0; index < initFuncs.size(); ++index) ReadTable(index);
  running.Finish();
}

Routine DesignLoader::LoadInSteps(OnLoadConfigProgress callback, bool reset) {
  std::optional<Running> running;
  if (!IsLoaded()) running.emplace(*this);
  co_await NextFrame();
  if (!running) co_return;

  if (reset) UnloadTables();
  const int totalCount = static_cast<int>(initFuncs.size() + specialSteps.size());
  int index = 0;
  for (size_t table = 0; table < initFuncs.size(); ++table) {
    ReadTable(table);
    callback(++index, totalCount);
    co_await NextFrame();
  }
  co_await NextFrame();
  for (const Action<>& step : specialSteps) {
    step();
    callback(++index, totalCount);
    co_await NextFrame();
  }
  running->Finish();
}

}  // namespace vorda
