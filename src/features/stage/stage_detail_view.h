// What the stage lists of the play modes show of a stage, and the road from a stage list into its battle.
#pragma once

#include <string>

#include "battle/lineup/lineup_views.h"
#include "ui/displays/goods/item_tips.h"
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

/// The boss, the stage's order and name, its rewards, its boss tags and its modifiers.
class StageDetailView : public CBView {
 public:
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

  /// `tagSprites` is the list's sprite set of the boss tags, by tag, which every look but the food list's draws from.
  void Show(const StageConfig& stage, Look look, Handle<SpriteMono> tagSprites = nullptr);
  void HideTips();
  /// Gives `panel` the same controls under their own names, where its scripts look for them.
  template <class Panel>
  void ShareControls(Panel& panel) const {
    if constexpr (requires { panel.imgBossBg; }) panel.imgBossBg = imgBossBg;
    panel.imgBoss = imgBoss;
    panel.txtBossName = txtBossName;
    panel.txtBossLevel = txtBossLevel;
    panel.txtOrder = txtOrder;
    panel.txtName = txtName;
    panel.imgFirstReward = imgFirstReward;
    panel.imgNormalReward = imgNormalReward;
    panel.rewardList = rewardList;
    panel.btnBossTag = btnBossTag;
    panel.bossTagDetail = bossTagDetail;
    if constexpr (requires { panel.tagIcon; }) panel.tagIcon = tagIcon;
    panel.tagIcon2 = tagIcon2;
    panel.tagDes = tagDes;
    panel.buffList = buffList;
  }

  BIND_OPTIONAL Handle<engine::Image> imgBossBg;
  BIND Handle<engine::Image> imgBoss;
  BIND Handle<engine::Text> txtBossName;
  BIND Handle<engine::Text> txtBossLevel;
  BIND Handle<engine::Text> txtOrder;
  BIND Handle<engine::Text> txtName;
  BIND_INACTIVE Handle<GameObject> imgFirstReward;
  BIND Handle<GameObject> imgNormalReward;
  BIND Handle<UList<ItemTips>> rewardList;
  BIND Handle<CBBridgeButton> btnBossTag;
  BIND_INACTIVE Handle<GameObject> bossTagDetail;
  /// The icons beside the tags' descriptions; the food list has none.
  BIND_OPTIONAL Handle<Transform> tagIcon;
  BIND Handle<Transform> tagIcon2;
  BIND Handle<Transform> tagDes;
  BIND_OPTIONAL Handle<UList<BuffView>> buffList;

 protected:
  void OnReady() override;

 private:
  void ShowTags(const StageConfig& stage, Look look, Handle<SpriteMono> tagSprites);
  void ShowFoodTags(const std::vector<int>& tags);
  void ShowListTags(const std::vector<int>& tags, Handle<SpriteMono> tagSprites);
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
