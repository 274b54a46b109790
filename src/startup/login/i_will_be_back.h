#pragma once

#include <array>
#include <string_view>

#include "core/singleton/singleton_mono.h"

namespace vorda {

/// The return to the login. It lives in the scene "Empty": over a few frames it takes the running game down, managers,
/// player, session, panels and every root object but the middleware's, then loads the start-up scene again.
class IWillBeBack : public SingletonMono<IWillBeBack> {
 public:
  /// Root objects whose names begin with one of these, ignoring case, survive the return.
  static constexpr std::array<std::string_view, 3> ignoreObj = {"cri", "Notification", "QBVemra"};

  static bool IsKept(std::string_view objectName);

 private:
  void OnFirstFrame() override;
  Routine DelayBackToLogin();
  static void TearDownManagers();
  void DestroyTheRest();
};

}  // namespace vorda
