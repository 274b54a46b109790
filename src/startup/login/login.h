#pragma once

#include <string>

#include "core/singleton/singleton_mono.h"

namespace vorda {

/// The start-up scene's driver, which turns a patched client into a running one: it brings up the bundles and the
/// scripts, loads the home scene and opens the login, or takes a player who is still logged in back to the home base.
/// It runs once each time the start-up scene is loaded, and only once the update phase has ended.
class Login : public SingletonMono<Login> {
 public:
  /// Hides the driver's object, as the base does; scripts may take over the driver's own.
  void Hide() override;

 protected:
  void OnDestroy() override;

 private:
  void OnFirstFrame() override;
  Routine StartUp();
  static void SwitchCaches();
  void Branch();
};

}  // namespace vorda
