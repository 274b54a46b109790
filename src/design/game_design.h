#pragma once

#include <memory>

#include "design/framework/table/csv_info_indexer.h"
#include "design/framework/table/design_loader.h"
#include "engine/object/global.h"

/// Loads the design data: the tables of `design_registry.h`, the five tables that have no class, and the global
/// constants. A failure in a reader reaches the caller, and the data then count as not loaded.
namespace vorda::GameDesign {

/// Set as a load starts; cleared by a reload, and by a load that throws or is stopped before its end.
inline bool loaded = engine::FirstValue<loaded>(false);

/// The tables that a load reads, in its order, one entry for each class of `design_registry.h`. Made with the loader,
/// at the first load or look at the flag.
inline std::vector<ConfigInitFunc> ConfigInitFuncList = engine::FirstValue<ConfigInitFuncList>();

/// Loads everything now, unless a load has finished or is running.
void Init();
void Reinit();

/// Loads one table in each frame and reports each step. `bReset` reads loaded tables again too.
Routine InitWithAsync(OnLoadConfigProgress callback, bool bReset);
Routine ReinitWithAsync(OnLoadConfigProgress callback, bool bReset);

/// True from the start of a load on.
bool IsLoaded();

/// The bracket around a whole load. Its end lets go of the raw tables; so does its beginning, with `bReinit`.
void LoadConfigsBegin(bool bReinit);
void LoadConfigsEnd();

// The last two steps of every load, which passes true: the tables without a class, then the global constants, the
// blocked words and the account names.
void InitSpecialCSVInfoes();
void InitSpecialConfigs(bool bReinit);

// The tables without a class. Each is null until the first load, and is replaced by every later one.
std::shared_ptr<const CSVInfoIndexer_String> Combat();
std::shared_ptr<const CSVInfoIndexer_String> SpecialCombat();
std::shared_ptr<const CSVInfoIndexer_Int> PokeAnimation();
std::shared_ptr<const CSVInfo> WaveData();
std::shared_ptr<const CSVInfo> ShowTypeInfo();

}  // namespace vorda::GameDesign
