/*
 * Drives a design load through one loader object, which is made on first use from the registered
 * tables and two closing steps. Those steps are functions defined here: the first builds the
 * tables without a class, the second reads the constants, blocked words and names. The tables go
 * into one global struct, from which the getters at the end hand out shared pointers.
 */
#include "design/game_design.h"

#include "design/block_words_config.h"
#include "design/design_registry.h"
#include "design/framework/table/csv_mgr.h"
#include "design/global_design_config.h"
#include "design/profile/name_config.h"
#include "engine/object/global.h"

namespace vorda::GameDesign {
namespace {

// Replaced as a whole by each load; null pointers until then.
struct SpecialTables {
  std::shared_ptr<const CSVInfoIndexer_String> combat;
  std::shared_ptr<const CSVInfoIndexer_String> specialCombat;
  std::shared_ptr<const CSVInfoIndexer_Int> pokeAnimation;
  std::shared_ptr<const CSVInfo> waveData;
  std::shared_ptr<const CSVInfo> showTypeInfo;
};

DesignLoader& Loader() {
  struct GameLoader : DesignLoader {
    // Delegates so that `Tables()` is called once and both the base and the function list are made
    // from the same vector.
    GameLoader() : GameLoader(DesignRegistry::Tables()) {}
    explicit GameLoader(const std::vector<TableStore*>& tables)
        : DesignLoader(tables, ConfigInitFuncList, {&InitSpecialCSVInfoes, +[] { InitSpecialConfigs(true); }},
                       GameDesign::loaded) {
      ConfigInitFuncList = InitFuncsOf(tables);
    }
  };
  return engine::Global<GameLoader>();
}

}  // namespace

void InitSpecialCSVInfoes() {
  // The new struct is complete before it is assigned, so an exception on the way leaves the
  // earlier tables in place.
  engine::Global<SpecialTables>() = {
      .combat = std::make_shared<CSVInfoIndexer_String>(CSVMgr::Require("Combat")),
      .specialCombat = std::make_shared<CSVInfoIndexer_String>(CSVMgr::Require("SpecialCombat")),
      .pokeAnimation = std::make_shared<CSVInfoIndexer_Int>(CSVMgr::Require("PokeAnimation")),
      // Their readers take a missing table as none.
      .waveData = CSVMgr::GetCSVData(CSVMgr::PathOf("Wave")),
      .showTypeInfo = CSVMgr::GetCSVData(CSVMgr::PathOf("ModifierShowTypeInfo")),
  };
}

void InitSpecialConfigs(bool bReinit) {
  GlobalDesignConfig::Init(bReinit);
  BlockWordsConfig::Init(bReinit);
  NameConfig::Init(bReinit);
}

void Init() { Loader().Load(); }

void Reinit() {
  // Must come first: `Init` does nothing while an earlier load still counts as finished.
  Loader().Invalidate();
  Init();
}

Routine InitWithAsync(OnLoadConfigProgress callback, bool bReset) { return Loader().LoadInSteps(callback, bReset); }

Routine ReinitWithAsync(OnLoadConfigProgress callback, bool bReset) {
  // Part of the coroutine's body, so the flag is cleared before the inner routine is made.
  Loader().Invalidate();
  co_await InitWithAsync(callback, bReset);
}

bool IsLoaded() { return Loader().IsLoaded(); }

void LoadConfigsBegin(bool bReinit) { CSVMgr::BeginDoSomeSettings(bReinit); }

void LoadConfigsEnd() { CSVMgr::CleanCSVInfoCache(); }

// The pointer is returned by value: a caller that keeps it keeps its table alive after a later
// load has put another in its place.
std::shared_ptr<const CSVInfoIndexer_String> Combat() { return engine::Global<SpecialTables>().combat; }

std::shared_ptr<const CSVInfoIndexer_String> SpecialCombat() { return engine::Global<SpecialTables>().specialCombat; }

std::shared_ptr<const CSVInfoIndexer_Int> PokeAnimation() { return engine::Global<SpecialTables>().pokeAnimation; }

std::shared_ptr<const CSVInfo> WaveData() { return engine::Global<SpecialTables>().waveData; }

std::shared_ptr<const CSVInfo> ShowTypeInfo() { return engine::Global<SpecialTables>().showTypeInfo; }

}  // namespace vorda::GameDesign
