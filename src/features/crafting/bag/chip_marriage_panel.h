// The chips of a card just gained: the heroine, the chip, the gain, and the bar of chips held against chips needed.
#pragma once

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;

/// Scripts open it by name and call `ShowFragment`; the chips are counted in the player's items already. Once the bar
/// has filled, a tap anywhere closes it and runs the caller's callback.
class ChipMarriagePanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// `fragmentCount` chips of the chip item `fragmentID` were gained. Arguments that name no card's chips, or no gain,
  /// close the panel at once and run `onOk`.
  void ShowFragment(int fragmentID, int fragmentCount, Action<> onOk);
  /// The gain's shake, then the bar's fill from the count before the gain to `curCount`, then the count and the way
  /// out.
  void ShowFragment(Handle<engine::Text> txtAdd, Handle<engine::Slider> fragmentSlider,
                    Handle<engine::Text> fragmentValue, int curCount, int maxCount, int fragmentCount);

  BIND_INACTIVE Handle<GameObject> tranFragment;
  BIND Handle<engine::Text> txtAdd;
  BIND Handle<engine::Text> txtName;
  BIND Handle<engine::Text> fragmentValue;
  BIND Handle<RectTransform> fragmentPos;
  BIND Handle<engine::Slider> fragmentSlider;
  BIND_INACTIVE Handle<CBBridgeButton> blank;

 protected:
  int GetLayout() const override;
  void OnReady() override;

 private:
  void OnBlank();

  Action<> onOk;
};

}  // namespace vorda
