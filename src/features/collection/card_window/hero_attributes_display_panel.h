// The attributes tab of the card window.
#pragma once

#include "features/collection/card_window/grow_road_detail_sub.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
struct CBEvent;

/// What the heroine has gained on her growth road: the bonuses of her growth level, her progress, and the way to her
/// growth tree.
class HeroAttributesDisplayPanel : public GrowRoadDetailSub {
 public:
  /// The text of a bonus, as a percentage with two decimals.
  static constexpr char kBonusFormat[] = "+ {0:N2}%";

  void Fresh();

  BIND Handle<engine::Text> txtAtkAdd;
  BIND Handle<engine::Text> txtHPAdd;
  BIND Handle<engine::Text> txtPhyDefAdd;
  BIND Handle<engine::Text> txtMagDefAdd;
  BIND Handle<engine::Text> txtDmgDecrease;
  BIND Handle<engine::Text> txtDmgIncrease;
  BIND Handle<engine::Text> progressTxt;
  BIND Handle<engine::Image> progressBar;
  BIND Handle<CBBridgeButton> GotoHuimaBtn;

 protected:
  void OnReady() override;
  void OnDispose() override;
  void onActive() override;

 private:
  void OnHeroData(const CBEvent& event);
  void ShowNoBonus();
  /// The text that shows the bonus of that attribute; null for an attribute that the tab does not show.
  Handle<engine::Text> BonusText(int attributeID) const;
  void OnGotoTree();
};

}  // namespace vorda
