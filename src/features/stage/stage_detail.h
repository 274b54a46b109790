// What the stage lists of the play modes show of a stage, and the road from a stage list into its battle.
#pragma once

#include <string>

#include "battle/lineup/lineup_views.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/framework/view/bind.h"
#include "ui/framework/view/cb_view.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class CBBridgePanelBase;
class SpriteMono;
class StageConfig;

/// The controls that every stage list and card binds as its own for its stage detail, under the names the detail draws
/// into; each adds the backdrop, the rows of tag icons and the modifiers that it has.
#define STAGE_DETAIL_CONTROLS                      \
  BIND Handle<engine::Image> imgBoss;              \
  BIND Handle<engine::Text> txtBossName;           \
  BIND Handle<engine::Text> txtBossLevel;          \
  BIND Handle<engine::Text> txtOrder;              \
  BIND Handle<engine::Text> txtName;               \
  BIND_INACTIVE Handle<GameObject> imgFirstReward; \
  BIND Handle<GameObject> imgNormalReward;         \
  BIND Handle<UList<ItemTips>> rewardList;         \
  BIND Handle<CBBridgeButton> btnBossTag;          \
  BIND_INACTIVE Handle<GameObject> bossTagDetail;

/// The boss, the stage's order and name, its rewards, its boss tags and its modifiers, drawn into the controls of the
/// list or card that binds them as its own.
struct StageDetail {
  /// How a list draws the boss and the tags.
  enum class Look {
    /// No boss backdrop; the tag icons come from the stage table's paths, and the slots past the stage's tags are
    /// hidden.
    Food,
    /// The boss on its backdrop; the tag icons come from the list's own sprite set, into both rows of icons, and every
    /// slot shows, those past the stage's tags as tag 0.
    Weapon,
    /// The same, on a card of an unfolding list.
    Card,
  };

  /// The controls of `owner`; an owner may lack the backdrop, the icons beside the tags and the modifiers.
  template <class Owner>
  static StageDetail Of(const Owner& owner) {
    StageDetail detail{.imgBoss = owner.imgBoss,
                       .txtBossName = owner.txtBossName,
                       .txtBossLevel = owner.txtBossLevel,
                       .txtOrder = owner.txtOrder,
                       .txtName = owner.txtName,
                       .imgFirstReward = owner.imgFirstReward,
                       .imgNormalReward = owner.imgNormalReward,
                       .rewardList = owner.rewardList,
                       .btnBossTag = owner.btnBossTag,
                       .bossTagDetail = owner.bossTagDetail,
                       .tagIcon2 = owner.tagIcon2,
                       .tagDes = owner.tagDes};
    if constexpr (requires { owner.imgBossBg; }) detail.imgBossBg = owner.imgBossBg;
    if constexpr (requires { owner.tagIcon; }) detail.tagIcon = owner.tagIcon;
    if constexpr (requires { owner.buffList; }) detail.buffList = owner.buffList;
    return detail;
  }

  /// `tagSprites` is the list's sprite set of the boss tags, by tag, which every look but the food list's draws from.
  void Show(const StageConfig& stage, Look look, Handle<SpriteMono> tagSprites = nullptr) const;
  void HideTips() const;

  Handle<engine::Image> imgBossBg;
  Handle<engine::Image> imgBoss;
  Handle<engine::Text> txtBossName;
  Handle<engine::Text> txtBossLevel;
  Handle<engine::Text> txtOrder;
  Handle<engine::Text> txtName;
  Handle<GameObject> imgFirstReward;
  Handle<GameObject> imgNormalReward;
  Handle<UList<ItemTips>> rewardList;
  Handle<CBBridgeButton> btnBossTag;
  Handle<GameObject> bossTagDetail;
  Handle<Transform> tagIcon;
  Handle<Transform> tagIcon2;
  Handle<Transform> tagDes;
  Handle<UList<BuffView>> buffList;

 private:
  void ShowTags(const StageConfig& stage, Look look, Handle<SpriteMono> tagSprites) const;
  void ShowFoodTags(const std::vector<int>& tags) const;
  void ShowListTags(const std::vector<int>& tags, Handle<SpriteMono> tagSprites) const;
};

namespace PlayStages {

/// The start that every stage list leaves to the lineup: it outlives them, so it captures nothing of a screen.
const Action<>& StartAction();
/// The tests before a stage of a list goes to the lineup; each refusal tells the player. Food stages check their runs
/// and tickets, the others their stamina.
bool MayStart(const StageConfig& stage, bool isFood);
/// Takes a stage of `list` to the lineup once it may start, leaving its start to the lineup. A list named by
/// `lockedList` stays open beneath, locked, for the battle to come back to.
void GoToLineup(CBBridgePanelBase& list, StageConfig& stage, bool isFood, const std::string& lockedList = "");

}  // namespace PlayStages
}  // namespace vorda
