// The property tab of the card window.
#pragma once

#include "features/collection/card_window/grow_road_detail_sub.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class CBBridgeSlider;
class SpineAnimationMono;

/// The card's level and experience, its attributes as total, base and bonus, the ratings of its growth, its class and
/// its feature, and its small figure.
class CardProperty : public GrowRoadDetailSub {
 public:
  void Fresh();

  BIND Handle<engine::Text> txtLevelCur;
  BIND Handle<engine::Text> txtLevelMax;
  BIND Handle<engine::Text> txtExp;
  BIND Handle<CBBridgeSlider> sliExp;
  BIND Handle<engine::Text> txtAtk;
  BIND Handle<engine::Text> txtAtkBase;
  BIND Handle<engine::Text> txtAtkAdd;
  BIND Handle<engine::Text> txtHP;
  BIND Handle<engine::Text> txtHPBase;
  BIND Handle<engine::Text> txtHPAdd;
  BIND Handle<engine::Text> txtPhyDef;
  BIND Handle<engine::Text> txtPhyDefBase;
  BIND Handle<engine::Text> txtPhyDefAdd;
  BIND Handle<engine::Text> txtMagDef;
  BIND Handle<engine::Text> txtMagDefBase;
  BIND Handle<engine::Text> txtMagDefAdd;
  BIND Handle<engine::Text> txtAtkSpeedBase;
  BIND Handle<engine::Text> txtAtkSpeedAdd;
  BIND Handle<engine::Text> txtCritRate;
  BIND Handle<engine::Text> txtCritDmg;
  BIND Handle<engine::Text> txtCritDef;
  BIND Handle<engine::Text> txtHit;
  BIND Handle<engine::Text> txtDodge;
  BIND Handle<engine::Image> AtkLevelImg;
  BIND Handle<engine::Image> HPLevelImg;
  BIND Handle<engine::Image> PhyDefLevelImg;
  BIND Handle<engine::Image> MagDefLevelImg;
  BIND Handle<engine::Text> txtCareerAnchor;
  BIND Handle<engine::Text> txtAttackType;
  BIND Handle<engine::Image> imgAttackType;
  BIND Handle<engine::Text> txtCardFeature;
  BIND_INACTIVE Handle<GameObject> detailProp;
  BIND Handle<CBBridgeButton> btnDetail;
  BIND Handle<CBBridgeButton> hideProp;
  BIND Handle<Transform> rectSD;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void onActive() override;
  void onUnActive() override;

 private:
  void FreshAttributes(const Card& card);
  void FreshChibi(const Card& card);
  void OnChibi(Handle<SpineAnimationMono> figure);

  /// The figure of the heroine last shown; kept while she stays.
  Handle<SpineAnimationMono> spineAnimation;
};

}  // namespace vorda
