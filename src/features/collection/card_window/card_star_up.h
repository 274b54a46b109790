// The star-up tab of the card window.
#pragma once

#include <string>

#include "design/cards/skill_config.h"
#include "engine/scene/routine.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/framework/panel/sub_panel.h"
#include "ui/widgets/panels/grid_view_item.h"
#include "ui/widgets/panels/grid_view_panel.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace vorda {

class Card;
class CBBridgeButton;
class GrowRoadDetailPanel;
class StarsLevel;
class StarsLevelNext;
struct CBEvent;

/// The cost of the card's next star step and whether it can be paid, the steps taken toward the next big star, what
/// that big star brings, and what every big star of the card unlocks. OK sends the step; a small step plays here, a
/// completed big star opens the result display.
class CardStarUp : public SubPanel<GrowRoadDetailPanel> {
 public:
  /// One big star of the unlock list: its skill, or only what it unlocks for the heroine.
  class SkillItem : public GridViewItem<UnlockSkillInfo, CardStarUp> {
   public:
    BIND Handle<CBBridgeButton> imgSkillIcon;
    BIND Handle<engine::Text> txtSkillType;
    BIND Handle<GameObject> imgSkillIconCircleBg;
    BIND Handle<GameObject> imgSkillIconSquareBg;
    BIND Handle<CBBridgeButton> btnPlaySkill;
    BIND Handle<engine::Text> txtStarLevel;
    BIND Handle<engine::Text> txtLevelMaxNow;
    BIND Handle<engine::Text> txtLevelMaxNext;
    BIND Handle<GameObject> favorMaxTip;
    BIND Handle<engine::Text> favorMaxTipTxt;
    BIND Handle<GameObject> skill;

   protected:
    void OnReady() override;
    void OnData(const UnlockSkillInfo& entry) override;

   private:
    void OnSkillTips();
  };

  static constexpr char kBigStarUp[] = "BigStarUp";
  static constexpr char kSmallStarUp[] = "SmallStarUp";

  void Fresh();
  void updateStamina(const CBEvent& event);
  void OnClickOk();
  void OnClickPreview();
  void OnClickProp();
  /// The small step's animation: the petal fills, the gains rise, the tab is drawn again.
  static Routine Play(Handle<CardStarUp> self);
  void FillPreviewDataBigStar();
  void ShowProp();
  /// Shows the group of `max` petals with `num` taken; the petal marked next, or none.
  Handle<Transform> ShowSmallFlower(int num, int max);

  // The cost.
  BIND Handle<GameObject> detail;
  BIND Handle<UList<ItemCountTips>> itemList;
  BIND Handle<engine::Text> txtGold;
  BIND Handle<CBBridgeButton> btnOk;
  BIND Handle<engine::Text> btnOKTxt;
  BIND Handle<CBBridgeButton> btnPreview;
  BIND_INACTIVE Handle<GameObject> starMax;
  // The next big star.
  BIND_INACTIVE Handle<GameObject> previewInfo;
  BIND Handle<CBBridgeButton> hidePreview;
  BIND Handle<GameObject> nextStarInfo;
  BIND Handle<StarsLevelNext> starsLevelNext;
  BIND Handle<engine::Image> imgLev;
  BIND Handle<engine::Text> txtLv;
  BIND Handle<CBBridgeButton> unlockSkill;
  BIND Handle<engine::Image> imgNextSkillIcon;
  BIND Handle<GameObject> imgNextSkillIconBg;
  BIND Handle<GameObject> imgNextSkillIconBg1;
  BIND Handle<engine::Text> txtNextSkillName;
  BIND Handle<engine::Text> txtNextSkillType;
  BIND Handle<CBBridgeButton> btnPlayNextSkill;
  BIND_INACTIVE Handle<GameObject> maxfavor;
  BIND_INACTIVE Handle<GameObject> mankai;
  BIND_INACTIVE Handle<GameObject> juexing;
  // What every big star unlocks.
  BIND Handle<GridViewPanel<SkillItem>> srvSkill;
  // The steps toward the next big star.
  BIND_INACTIVE Handle<GameObject> propInfo;
  BIND Handle<CBBridgeButton> hideProp;
  BIND Handle<CBBridgeButton> btnPropDetail;
  BIND Handle<RectTransform> scrollRectCard;
  BIND_INACTIVE Handle<RectTransform> propObj;
  BIND Handle<engine::Text> starupNum;
  BIND Handle<Transform> flower;
  // The warning for a missing material.
  BIND_INACTIVE Handle<GameObject> warming;
  BIND Handle<engine::Text> txtWarmingTitle;
  BIND Handle<engine::Text> txtWarming;
  BIND Handle<CBBridgeButton> btnGotoBuy;
  BIND Handle<CBBridgeButton> btnCancelBuy;
  BIND Handle<CBBridgeButton> btnGotoBattle;
  BIND Handle<CBBridgeButton> btnBuyQuick;
  // The small step's animation.
  BIND_INACTIVE Handle<GameObject> starupPropTip;
  BIND Handle<engine::Text> starupPropTipTxt;
  /// Hosts the tab's routines: a small step's animation runs on it.
  TRANSIENT Handle<Component> behaviour;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void onActive() override;
  void onUnActive() override;
  void OnDispose() override;

 private:
  std::shared_ptr<Card> ShownCard() const;
  void FreshCost(const Card& card);
  void FreshUnlockList(const Card& card);
  void OnStarUp(std::shared_ptr<Card> card, int oldStar, int newIcon, bool newSpa, int addFavor);
  void OnGotoBattle();
  void OnGotoBuy();
  void OnNextSkill();
  void ClearEffect();

  Handle<engine::Animator> animator;
  Handle<GameObject> effect2;
  /// The skill of the next big star, and the first material that the player lacks.
  int nextSkillID = 0;
  int missingItemID = 0;
};

}  // namespace vorda
