// The break-out view of the card window's skills tab.
#pragma once

#include "features/collection/card_window/grow_road_detail_sub.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;

/// The card's advance painting: whether it has one, whether it is unlocked, and for a Flash card how far its skill
/// levels have come toward unlocking it. Its button opens the skill advance.
class CardBreakOut : public GrowRoadDetailSub {
 public:
  static constexpr char kSkillUpgradePanel[] = "CardSkillUpgrade";

  void Fresh();

  BIND_INACTIVE Handle<engine::Image> imgSkin;
  BIND_INACTIVE Handle<engine::Image> imgSkin_Unlock;
  BIND_INACTIVE Handle<engine::Image> imgSkin_Unopen;
  BIND Handle<engine::Image> Slider;
  BIND Handle<engine::Text> txtProgress;
  BIND Handle<CBBridgeButton> btnConfirm;
  BIND_INACTIVE Handle<GameObject> needFlash;
  BIND_INACTIVE Handle<GameObject> flash;
  BIND_INACTIVE Handle<GameObject> flashFinish;
  BIND_INACTIVE Handle<GameObject> noFlash;
  BIND_INACTIVE Handle<GameObject> red;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void onActive() override;
};

}  // namespace vorda
