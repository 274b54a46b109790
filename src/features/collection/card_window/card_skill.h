// The skills tab of the card window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/cards/skill_config.h"
#include "engine/object/global.h"
#include "features/collection/card_window/grow_road_detail_sub.h"
#include "net/records/card_records.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_view_item.h"
#include "ui/widgets/panels/grid_view_panel.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace vorda {

class AnimationEventController;
class CBBridgeButton;
class CBBridgeSlider;
class CardSkill;
class CardSkillList;

/// The detail of one skill of the card, in the page of its kind. The square and the special skill have two pages: the
/// description and the list of what each level brings.
class CardSkillList : public CBBridgePanelBase {
 public:
  /// A tag of a skill: its text on its background.
  class TagItem : public GridViewItem<TagData> {
   public:
    BIND Handle<engine::Image> imgTag;
    BIND Handle<engine::Text> txtTag;

   protected:
    void OnData(const TagData& entry) override;
  };

  /// Puts both two-page skills on their description.
  void Fresh();
  void onSquareSkill();
  void onSquareSkillUp();
  void onSpSkill();
  void onSpSkillUp();

  BIND Handle<GameObject> SquareSkill;
  BIND Handle<GameObject> SpSkill;
  BIND Handle<GameObject> PassiveSkill;
  BIND Handle<GameObject> SihunSkill;

  BIND Handle<engine::Image> imgSquareSkillIcon;
  BIND Handle<engine::Text> txtSquareSkillName;
  BIND Handle<engine::Text> txtSquareSkillLv;
  BIND Handle<CBBridgeSlider> SquareExpSlider;
  BIND Handle<engine::Text> txtSquareExp;
  BIND Handle<engine::Text> txtSquareSkillDesc;
  BIND Handle<engine::Text> txtSquareSkillUpdateDesc;
  BIND Handle<engine::Text> txtDisposeType;
  BIND Handle<engine::Text> txtAttackType;
  BIND Handle<engine::Image> imgAttackType;
  BIND Handle<CBBridgeButton> btnSquareSkill;
  BIND Handle<CBBridgeButton> btnSquareSkillUp;
  BIND Handle<GameObject> imgSquareSelected;
  BIND Handle<GameObject> imgSquareUpSelected;
  BIND Handle<GridViewPanel<TagItem>> SquareSrvTag;

  BIND Handle<engine::Image> imgSpSkillIcon;
  BIND Handle<engine::Text> txtSpSkillName;
  BIND Handle<engine::Text> txtSpSkillLv;
  BIND Handle<CBBridgeSlider> SpExpSlider;
  BIND Handle<engine::Text> txtSpExp;
  BIND Handle<engine::Text> txtSpSkillDesc;
  BIND Handle<CBBridgeButton> btnSpSkill;
  BIND Handle<CBBridgeButton> btnSpSkillUp;
  BIND Handle<engine::Text> txtSpSkillUpdateDesc;
  BIND Handle<GameObject> imgSpSelected;
  BIND Handle<GameObject> imgSpUpSelected;
  BIND Handle<GridViewPanel<TagItem>> SpSrvTag;

  BIND Handle<engine::Image> imgPassiveSkillIcon;
  BIND Handle<engine::Text> txtPassiveSkillName;
  BIND Handle<engine::Text> txtPassiveSkillDesc;
  BIND Handle<GridViewPanel<TagItem>> PassiveSrvTag;

  BIND Handle<engine::Image> imgSihunSkillIcon;
  BIND Handle<engine::Text> txtSihunSkillName;
  BIND Handle<engine::Text> txtSihunSkillDesc;
  BIND Handle<GridViewPanel<TagItem>> SihunSrvTag;

 protected:
  void OnReady() override;
  void onActive() override;

 private:
  void ShowSquarePage(bool description);
  void ShowSpPage(bool description);
};

/// The card's skills, one entry for each kind that it has, and the detail of the one tapped. The skill advance itself
/// is the scripts'; they call the presentation steps below.
class CardSkill : public GrowRoadDetailSub {
 public:
  class SkillItem;

  /// One skill of the card as the list shows it.
  struct SkillInfo {
    std::string Name;
    /// -1 shows no level.
    int Level = 0;
    int Exp = 0;
    int ExpMax = 0;
    std::string IconPath;
    /// Absent while the skill is unlocked.
    std::optional<std::string> UnlockTips;
    /// The localised caption of its kind.
    std::string Type;
    int SkillId = 0;
    /// Fills the detail from the cell that was tapped.
    Action<Handle<SkillItem>> OnClickEvent;
    int maxLevel = 0;
  };

  /// A tag of an entry, drawn as the detail draws its tags.
  class TagItem : public CardSkillList::TagItem {};
  /// The cell of one skill.
  class SkillItem : public GridViewItem<SkillInfo, CardSkill> {
   public:
    /// Covers an entry that cannot be advanced.
    void OnBreakOut();
    void ResetBreakOut();

    BIND Handle<engine::Image> imgSkillIcon;
    BIND Handle<GameObject> imgSkillLock;
    BIND Handle<engine::Text> txtSkillName;
    BIND Handle<engine::Text> txtSkillLv;
    BIND Handle<engine::Text> txtSkillType;
    BIND Handle<engine::Text> txtUnlockTips;
    BIND Handle<CBBridgeButton> btn;
    BIND Handle<GameObject> imgSelected;
    BIND Handle<GameObject> imgSkillIconCircleBg;
    BIND Handle<GameObject> imgSkillIconSquareBg;
    BIND Handle<GameObject> imgSkillChain;
    BIND_INACTIVE Handle<CBBridgeSlider> ExpSlider;
    BIND_INACTIVE Handle<engine::Text> txtExp;
    BIND_INACTIVE Handle<GameObject> imgMask;
    BIND Handle<CBBridgeButton> btnPlaySkill;
    BIND Handle<GridViewPanel<TagItem>> srvTag;
    BIND Handle<GameObject> imgTxtBg;

   protected:
    void OnReady() override;
    void OnData(const SkillInfo& entry) override;

   private:
    void onSelectedSelf();
    void OnPlaySkill();

    Action<Handle<SkillItem>> _Click;
  };

  /// The last result of a skill advance that the server pushed: the skills that rose, with their levels before. The
  /// advance's script reads it by name, so it is a field of the class.
  static inline Game::SkillAdvanceResultList BreakOutSkillResult = engine::FirstValue<BreakOutSkillResult>();

  void Fresh();
  std::vector<SkillInfo> GetSkillList();
  void SetSquareSkill(Handle<SkillItem> cell);
  void SetSpSkill(Handle<SkillItem> cell);
  void SetPassiveSkill(Handle<SkillItem> cell);
  void SetSihunSkill(Handle<SkillItem> cell);
  /// Adds the line of what the skill's break level brings.
  void ShowSkillBreak(const SkillConfig& skillConfig, Handle<engine::Text> text, int skillLv);
  /// Plays the level-up effect over the entry of that skill of the last advance.
  void LevelUpPerformance(int skillIndex);
  Handle<RectTransform> targetSkillTrans(int skillIndex);
  void onClick(Handle<SkillItem> cell);
  using GrowRoadDetailSub::OnAnimatorEvent;
  /// Any event of the level-up effect hides it.
  void OnAnimatorEvent(int tag);

  BIND Handle<CardSkillList> spSkillList;
  BIND Handle<GridViewPanel<SkillItem>> srvSkill;
  BIND_INACTIVE Handle<Transform> transLevelUp;
  BIND Handle<engine::Animator> skillLevelUp;
  BIND Handle<CBBridgeButton> hideSkill;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void onActive() override;
  void onUnActive() override;

 private:
  /// Shows the detail on the page of that kind, with the entry's name and icon.
  const SkillConfig* OpenDetail(const SkillInfo& entry, Handle<GameObject> page, Handle<engine::Text> name,
                                Handle<engine::Image> icon);
  /// The lines of what each level of a two-page skill brings, those reached in green.
  std::string LevelUpList(const SkillInfo& entry) const;
  /// The description at level 1 for the shown card's rarity; absent without a level-1 row.
  std::optional<std::string> FirstLevelDes(int skillID) const;
  int ExpCap(int skillID, int level) const;
  /// The cell of the entry of that skill of the last advance, the first one when none matches.
  Handle<SkillItem> AdvancedCell(int skillIndex);

  Handle<AnimationEventController> _AnimateEvent;
  int cardRarity = 0;
};

}  // namespace vorda
