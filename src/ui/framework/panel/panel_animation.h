#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {
class Image;
class ScrollView;
class Tween;
}  // namespace engine

namespace vorda {

/// On the root of a panel's template, makes the panel pop up whenever it becomes active. Until it has settled it takes
/// no taps and its scroll views are held.
class PanelAnimation : public Component {
 public:
  static constexpr char name1[] = "BG_Mask1";
  static constexpr char name2[] = "BG_Mask2";

  /// Does nothing while the panel is opening or open.
  void BeginOpen();
  /// There is no closing tween, so the callback runs before this returns.
  void Close(Action<> _callBack);
  /// Leaves the shown state without any closing step, and kills an opening tween still running: left alive, it would
  /// end a later opening early, showing its scroll views and dropping its mask copies before it has settled.
  void Stop();

  /// The dimmed background. It would shrink with the panel, so a huge copy stands in for it meanwhile.
  Handle<engine::Image> mask;
  /// That copy, and a clear one on top that swallows taps. They are made unless the template has them.
  Handle<engine::Image> mask1;
  Handle<engine::Image> mask2;
  Vector3 scaleMask{10000};
  /// The manager closes the panel without calling `Close`.
  bool ignorBackAnimation = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Init();
  void HoldScrollViews();
  Handle<engine::Image> FindOrCloneMask(const std::string& name, bool isCover);
  void PlayOpenAnimation();
  void PlayCloseAnimation();
  void Finish();

  /// Opening or open.
  bool _isIn = false;
  bool first = true;
  Action<> callBack;
  /// Those that were enabled when the panel first opened.
  std::vector<Handle<engine::ScrollView>> scroll;
  Handle<engine::Tween> opening;
  /// Taken each time it is enabled.
  Handle<Transform> _trans;
};

}  // namespace vorda
