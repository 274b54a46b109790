/*
 * Draws a stage's boss, rewards, tags and modifiers into controls that the stage panels and cards
 * provide, and takes a chosen stage to the lineup. The look decides how the order is written and
 * which tag layout is used; some controls may be absent and are then skipped. On the starting
 * side, GoToLineup checks the conditions, stores the stage in StageLoading and leaves StartAction
 * with the lineup. That action reads the stored stage again when it runs.
 */
#include "features/stage/stage_detail.h"

#include "assets/pictures.h"
#include "battle/lineup/lineup_panel.h"
#include "battle/stage/stage_loading.h"
#include "core/text/format.h"
#include "design/framework/locale/number_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "design/stages/stage_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "home/hub/hon_jin_god.h"
#include "net/requests/battle_protocols.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/holders/holders.h"

namespace vorda {
namespace {

/// Pays for a food stage once the free runs are spent.
constexpr int kFoodTicket = 30;

void Toast(const std::string& text) { TipsToolPanel::Show(text, -1); }

}  // namespace

void StageDetail::Show(const StageConfig& stage, Look look, Handle<SpriteMono> tagSprites) const {
  if (imgBossBg && look != Look::Food) UtilGame::ShowImage(imgBossBg, stage.bossBg);
  UtilGame::ShowImage(imgBoss, stage.bossPicture);
  txtBossName->SetText(stage.BossName());
  txtBossLevel->SetText(std::to_string(stage.bossLevel));
  // The food and weapon stages name their order in words; a story's card numbers it.
  txtOrder->SetText(look == Look::Card ? std::to_string(stage.OrderInChapter)
                                       : UtilGame::NumberWord(stage.OrderInChapter));
  txtName->SetText(stage.Name());
  imgFirstReward->SetActive(false);
  imgNormalReward->SetActive(true);
  // The slots are fixed in number: rewards beyond them are not shown, and spare slots get null so
  // that they keep nothing from the stage before.
  for (int i = 0; i < rewardList->Count(); ++i) {
    rewardList->Item(i)->Fresh(i < std::ssize(stage.normalRewardList) ? stage.normalRewardList[i].get() : nullptr,
                               false);
  }
  ShowTags(stage, look, tagSprites);
  // Not every owner has a modifier list. Drawing that does not depend on it belongs above this
  // return.
  if (!buffList) return;
  const std::vector<StageModifierConfig*>& modifiers = stage.BuffList();
  for (int i = 0; i < buffList->Count(); ++i)
    buffList->Item(i)->SetData(i < std::ssize(modifiers) ? modifiers[i] : nullptr);
}

void StageDetail::ShowTags(const StageConfig& stage, Look look, Handle<SpriteMono> tagSprites) const {
  // Closes the explanations left open for the previous stage, even if the new one has no tags.
  bossTagDetail->SetActive(false);
  const std::vector<int>& tags = stage.bossTags;
  if (tags.empty()) return btnBossTag->Source()->SetActive(false);
  btnBossTag->Source()->SetActive(true);
  if (look == Look::Food) return ShowFoodTags(tags);
  ShowListTags(tags, tagSprites);
}

// Fills the slots by position and hides the rest: with tags {3} and two slots, the first shows
// icon 3 and the text under the key "3", and the second is switched off.
void StageDetail::ShowFoodTags(const std::vector<int>& tags) const {
  for (int i = 0; i < tagIcon2->ChildCount(); ++i) {
    const int tag = i < std::ssize(tags) ? tags[i] : 0;
    const bool shown = i < std::ssize(tags);
    const Handle<GameObject> icon = tagIcon2->Child(i)->GetGameObject();
    icon->SetActive(shown);
    // A tag beyond the icons has none.
    const bool known = tag >= 0 && tag < std::ssize(StageConfig::buffIcon);
    if (shown) UtilGame::ShowImage(icon->GetComponent<engine::Image>(), known ? StageConfig::buffIcon[tag] : "");
    if (i >= tagDes->ChildCount()) continue;
    const Handle<GameObject> text = tagDes->Child(i)->GetGameObject();
    text->SetActive(shown);
    if (shown) text->GetComponent<engine::Text>()->SetText(ExtentionNorra::ToI18n(std::to_string(tag)));
  }
}

// Puts the same sprite on the card's head and in the unfolded detail. Slots are not hidden here:
// those past the end of the list are drawn as tag 0, and a tag without a sprite gets null.
void StageDetail::ShowListTags(const std::vector<int>& tags, Handle<SpriteMono> tagSprites) const {
  if (!tagIcon) return;
  for (int i = 0; i < tagIcon->ChildCount(); ++i) {
    const int tag = i < std::ssize(tags) ? tags[i] : 0;
    // A tag beyond the set has no sprite.
    const bool known = tagSprites && tag >= 0 && tag < std::ssize(tagSprites->sprite);
    const Handle<engine::Sprite> sprite = known ? tagSprites->Item(tag) : nullptr;
    tagIcon->Child(i)->GetComponent<engine::Image>()->SetSprite(sprite);
    if (i < tagIcon2->ChildCount()) tagIcon2->Child(i)->GetComponent<engine::Image>()->SetSprite(sprite);
    if (i < tagDes->ChildCount()) {
      tagDes->Child(i)->GetComponent<engine::Text>()->SetText(ExtentionNorra::ToI18n(std::to_string(tag)));
    }
  }
}

void StageDetail::HideTips() const {
  bossTagDetail->SetActive(false);
  if (!buffList) return;
  for (const Handle<BuffView> buff : *buffList) buff->HideTips();
}

namespace PlayStages {

// Returns a reference to one kept action, so callers must not expect a separate one for each
// stage; the stage comes from StageLoading at the time of the call.
const Action<>& StartAction() {
  struct Start {
    Action<> action = [] {
      if (!StageLoading::Instance()->StageConfig) return;
      // Loading begins in the request's callback, not straight after sending, and the loading
      // window is opened before Enter is called.
      StageStartProtocol::SendRPC([] {
        CBGameUIManager::Instance()->OpenWindow("StageLoadingPanel");
        StageLoading::Instance()->Enter(3);
      });
    };
  };
  return engine::Global<Start>().action;
}

// Checks in a fixed order, opening, then needed items, then the cost, and the first failure tells
// the player why. Nothing is deducted here.
bool MayStart(const StageConfig& stage, bool isFood) {
  if (!stage.IsOpen()) {
    Toast(ExtentionNorra::ToI18n(stage.UnlockTips));
    return false;
  }
  for (const std::shared_ptr<Item>& item : stage.needItemList) {
    if (item->MeetNeed()) continue;
    Toast(ExtentionNorra::ToI18n("ItemNotEnough"));
    return false;
  }
  const Handle<PlayerResources> player = PlayerResources::Instance();
  if (isFood) {
    // One free run or one ticket is enough, and stamina is not looked at for food. With neither,
    // the player is shown where tickets come from instead of a toast.
    if (player->FoodChapterTimes > 0 || player->GetItemCount(kFoodTicket) >= 1) return true;
    UtilGame::ShowGainWay(kFoodTicket);
    return false;
  }
  // An exact match is enough: 10 stamina pays for a stage that costs 10.
  if (player->Stamina >= stage.allEnergy()) return true;
  Toast(ExtentionNorra::ToI18n("StaminaNotEnough"));
  return false;
}

void GoToLineup(CBBridgePanelBase& list, StageConfig& stage, bool isFood, const std::string& lockedList) {
  // Comes first so that a refused stage changes neither the stored stage nor the way back.
  if (!MayStart(stage, isFood)) return;
  StageLoading::Instance()->StageConfig = &stage;
  if (!lockedList.empty()) HonJinGod::Instance()->LockBattleBack(lockedList);
  // Set before the lineup opens, and after the stage is stored, because the action does nothing
  // without one.
  LineupPanel::OnFormateReady = StartAction();
  list.GotoPanel("LineupPanel", true, true, true);
}

}  // namespace PlayStages
}  // namespace vorda
