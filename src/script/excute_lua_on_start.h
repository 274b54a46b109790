#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace vorda {

struct CBEvent;

/// Has a script function draw this object: the resource bar and the top bar of a screen are made this way. The function
/// runs at the first frame, and again whenever what such a bar shows has changed.
class ExcuteLuaOnStart : public Component {
 public:
  void Excute();
  /// Calls the function with this object and `str`, or `tip` when `str` is empty. `setTips` keeps `str` as the new
  /// `tip`.
  void Call(const std::string& str, bool setTips);

  /// A global function, or a dotted path to one, such as "util.initResList".
  std::string luaFunction;
  /// For a resource bar, the ids of its items: "2,4".
  std::string tip;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void UpdateRes(const CBEvent& e);

  bool isResBar = false;
  bool isTopPanel = false;
  bool hasAddEvent = false;
};

}  // namespace vorda
