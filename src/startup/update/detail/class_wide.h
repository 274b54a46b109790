#pragma once

#include <set>
#include <string>

#include "startup/update/pl_update_assistant.h"

namespace vorda::detail {

/// What outlives the start-up scene: the facts of the last update description, and the process's flags.
struct UpdaterClassWide {
  Handle<PlUpdateAssistant> _PlUpdateAssistant;
  /// Whether the bundle folder agrees with the server; when it does not and nothing is planned, the player goes back
  /// through the start.
  bool isNormalAssetBundle = true;
  bool _IsEmptyApk = false;
  bool _IsUpdateABFinish = false;
  bool _IsReView = false;
  bool _IsFunctionOpenByReview = false;
  std::string m_iPackVer;
  int m_ABVer = 1;
  std::string m_strDownUrl = "0";
  std::set<std::string> m_DeviceModelList;
};

UpdaterClassWide& Updater();

}  // namespace vorda::detail
