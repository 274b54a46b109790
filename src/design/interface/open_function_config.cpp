/*
 * Indexes the function table by panel name and by unlock level as it loads, and answers queries
 * from those two maps. Whether a row is locked is asked of the player's state at each call, so the
 * table holds nothing about the player. `OpenFunction` pairs a row with a status and works out
 * from both whether an unlock is still to be announced.
 */
#include "design/interface/open_function_config.h"

#include "core/text/text.h"
#include "core/util/collections.h"
#include "design/framework/locale/to_i18n.h"
#include "design/ports.h"
#include "engine/object/global.h"

namespace vorda {

std::map<std::string, int> OpenFunctionConfig::_panelNameIDMap = engine::FirstValue<_panelNameIDMap>();

std::map<int, std::vector<OpenFunctionConfig*>> OpenFunctionConfig::_dictLevelForConfig =
    engine::FirstValue<_dictLevelForConfig>();

int OpenFunctionConfig::GetPanelFunctionID(const std::string& panelName) {
  return ExtentionBase::_GetValue(_panelNameIDMap, panelName);
}

std::optional<std::vector<OpenFunctionConfig*>> OpenFunctionConfig::GetConfigsByLevel(int level) {
  const auto found = _dictLevelForConfig.find(level);
  if (found == _dictLevelForConfig.end()) return std::nullopt;
  // The list is copied, so a caller may change it without touching the index; the rows it points
  // to are shared.
  return found->second;
}

std::vector<OpenFunctionConfig*> OpenFunctionConfig::GetConfigsBetween(int above, int upTo) {
  std::vector<OpenFunctionConfig*> rows;
  const auto& byLevel = _dictLevelForConfig;
  // `upper_bound` skips `above` itself: a rise from 3 to 5 yields the rows of levels 4 and 5. When
  // `above` is not below `upTo`, the loop ends at once.
  for (auto level = byLevel.upper_bound(above); level != byLevel.end() && level->first <= upTo; ++level) {
    rows.insert(rows.end(), level->second.begin(), level->second.end());
  }
  return rows;
}

bool OpenFunctionConfig::IsOpen() const { return !engine::Global<PlayerStatePort>().isFunctionLocked(id, false); }

std::string OpenFunctionConfig::LockTips() const { return ToI18n(lockTips); }

std::string OpenFunctionConfig::UnlockTips() const {
  return ExtentionBase::IsEmpty(unlockTips) ? std::to_string(id) : ToI18n(unlockTips);
}

void OpenFunctionConfig::InitInstance() {
  // Both maps are emptied first because the level lists are appended to; a reload would otherwise
  // list the rows of the load before as well.
  _panelNameIDMap.clear();
  _dictLevelForConfig.clear();
  for (auto [row, cells] : ReadRows("OpenFunction")) {
    TryAddItem(row->id, row);
    // A later row with the same panel name replaces the earlier one.
    if (!row->PanelName.empty()) _panelNameIDMap[row->PanelName] = row->id;
    _dictLevelForConfig[row->NeedLevel].push_back(row);
  }
}

OpenFunction::OpenFunction(const OpenFunctionConfig* openFunctionInfo, FunctionStatus status)
    : config(openFunctionInfo), status(status) {}

// Relies on the order of the enumerators: `Closed` and `Locked` stand before `Unlocked`, so both
// count as locked.
bool OpenFunction::IsLocked() const { return status < FunctionStatus::Unlocked; }

bool OpenFunction::IsShowEffect() const {
  // `Open` fails the first test, so an announced unlock is not shown again. The tutorial is asked
  // only when the row names a step.
  return status == FunctionStatus::Unlocked && config->displayType != DisplayType::None &&
         (config->DisplayNeedGuideID == 0 ||
          !engine::Global<FeaturePorts>().isBigStepPending(config->DisplayNeedGuideID));
}

}  // namespace vorda
