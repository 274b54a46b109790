// The large announcement over an exploration screen: an event's kind, a new layer, or the end of a run.
#pragma once

#include "design/items/item.h"
#include "ui/displays/reward_panels.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_list_panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class AnimatorEvent;
class CBBridgeButton;
class ColorMono;
class SpriteMono;

/// An event splash fades in and out by itself; a result (Failure or Success) shows the run's items and waits for a tap,
/// or for its time to run out. Its callback runs once it has closed.
class PlayTokoyoSplash : public CBBridgePanelBase {
 public:
  /// The look of a lost HP, beside the kinds of TokoyoEventType.
  static constexpr int kLossVariant = 7;

  using CBBridgePanelBase::CBBridgePanelBase;

  /// `type` is a TokoyoEventType. A positive `autoTime` closes a result by itself after so many seconds.
  static void Show(int type, Action<> callback, const ItemList& itemList, float autoTime);
  /// The look of the type: an HP event's is that of a gain or of a loss at the open exploration screen.
  static int VariantOf(int type);

  void OnClick();
  void StartAuto(float time);

  BIND_SELF Handle<AnimatorEvent> animatorEvent;
  BIND Handle<ColorMono> clrBg;
  BIND Handle<SpriteMono> sprName;
  BIND Handle<engine::Image> imgBg;
  BIND Handle<engine::Image> imgIcon;
  BIND Handle<CBBridgeButton> btnOk;
  /// Says what the items of a result are.
  BIND Handle<engine::Text> _txt_TokoyoRewardDes;
  BIND Handle<GridListPanel<ItemGrid>> girdItem;
  BIND Handle<CBBridgeButton> bgAnyClick;

  Action<> callback;
  float autoTime = 0;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void onUpdate() override;

 private:
  void Play(int type, Action<> onClose, const ItemList& itemList, float autoClose);
};

}  // namespace vorda
