#pragma once

#include <set>
#include <string>

#include "startup/update/pl_update_assistant.h"

namespace vorda::detail {

/// What outlives the start-up scene: the facts of the last update description, and the process's flags.
struct UpdaterClassWide {
  Handle<PlUpdateAssistant> instance;
  /// Whether the bundle folder agrees with the server; when it does not and nothing is planned, the player goes back
  /// through the start.
  bool isNormalAssetBundle = true;
  bool isEmptyApk = false;
  bool isUpdateABFinish = false;
  bool isReView = false;
  bool isFunctionOpenByReview = false;
  std::string packVer;
  int abVer = 1;
  std::string downUrl = "0";
  std::set<std::string> deviceModelList;
};

UpdaterClassWide& Updater();

}  // namespace vorda::detail
