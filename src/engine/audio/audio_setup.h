#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Registers the cue sheets that the whole game plays from, taking a downloaded file before a packaged one.
class AudioSetup : public Component {
 public:
  /// Whether a set-up has run.
  static bool IsReady();

  std::vector<std::string> cueSheets;

 protected:
  void OnCreate() override;
};

}  // namespace engine
