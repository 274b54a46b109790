/*
 * Presents the server's answer to a check-in and hands out its rewards. Show opens the panel and
 * passes the answer to SetDetail, which stores it in data, fills the texts and item slots from it,
 * and listens for the animation's clip event. That event starts the delayed gift effect, shows the
 * rewards and binds the OK button to onClose. The stored answer is what the later steps read, so
 * it has to be set before any of them runs.
 */
#include "features/social/daily_checkin_panel.h"

#include "assets/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "core/text/format.h"
#include "core/time/coroutine_mgr.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/items/item_config.h"
#include "design/tasks/daily_configs.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/portrait/painting/painting_mgr.h"
#include "player/player_resources.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/reward_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/animation/animation_event_controller.h"

namespace vorda {
namespace {

constexpr char kPicturePath[] = "UIMain/Img/Bg/growroad/";
constexpr float kGiftDelay = 0.5f;

void ShowIf(const Handle<Component>& part, bool shown) { part->GetGameObject()->SetActive(shown); }

/// The item at `index` of two parallel lists; none where the answer lists fewer.
std::optional<std::pair<int, int>> ItemAt(const std::vector<int32_t>& ids, const std::vector<int32_t>& counts,
                                          size_t index) {
  // Both lists have to reach the index: with ids {7, 9} and counts {3}, index 0 gives (7, 3) and
  // index 1 gives nothing.
  if (index >= ids.size() || index >= counts.size()) return std::nullopt;
  return std::pair{ids[index], counts[index]};
}

void CreateItemAt(Handle<RectTransform> root, const std::vector<int32_t>& ids, const std::vector<int32_t>& counts,
                  size_t index) {
  if (const auto item = ItemAt(ids, counts, index)) UtilGame::CreateItem(root, item->first, item->second);
}

}  // namespace

void DailyCheckinPanel::Show(const Game::LongSigninData& data) {
  if (const Handle<DailyCheckinPanel> panel = CBGameUIManager::Instance()->Open<DailyCheckinPanel>()) {
    panel->SetDetail(data);
  }
}

int DailyCheckinPanel::GetLayout() const { return 100; }

void DailyCheckinPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnSupriseGiftPack->AddClickEvent(Bind(this, [this] {
    ShowIf(detailGitf, true);
    btnDetailClose->SetActive(true);
  }));
  btnDetailClose->AddClickEvent(Bind(this, [this] {
    ShowIf(detailGitf, false);
    btnDetailClose->SetActive(false);
  }));
}

void DailyCheckinPanel::OnShow() {}

ItemList DailyCheckinPanel::Rewards(const Game::LongSigninData& data) {
  ItemList rewards = UtilGame::ParseItem(data.ItemID, data.ItemCount);
  // The same test as IsMilestoneDay, repeated because this method is static and works on a passed
  // record. The two have to agree, or the rewards would differ from what the panel announces.
  if (data.NextDays == data.TotalDays) {
    const ItemList special = UtilGame::ParseItem(data.SpecialItemID, data.SpecialItemCount);
    rewards.insert(rewards.end(), special.begin(), special.end());
  }
  return rewards;
}

bool DailyCheckinPanel::IsMilestoneDay() const { return data.NextDays == data.TotalDays; }

void DailyCheckinPanel::SetDetail(const Game::LongSigninData& answer) {
  // Stored first: IsMilestoneDay and the fill methods below read the member, not the parameter.
  data = answer;
  const HeroConfig* heroine = HeroConfig::_()->GetData(PlayerResources::Instance()->RepresentHero());
  const DailyGiftWishConfig* wishes = heroine ? DailyGiftWishConfig::_()->GetData(heroine->HeroID) : nullptr;
  std::string wish = wishes ? wishes->GetWish() : "";
  // A row whose weights do not reach the draw gives no wish, and the line would lose the day count with it.
  if (wish.empty()) wish = ToI18n("DailyCheckin_TotalDay");
  txtTotalDay->SetText(Format(wish, data.TotalDays));
  txtSupriseTips->SetText(_ToI18nFormate("DailyCheckin_Tips", data.NextDays));
  // The panel displays the first of today's items here, while Rewards hands over the whole list.
  CreateItemAt(todayGift, data.ItemID, data.ItemCount, 0);

  const bool milestone = IsMilestoneDay();
  btnSupriseGiftPack->SetActive(!milestone);
  ShowIf(txtSupriseTips, !milestone);
  if (!milestone) {
    FillSpecialDetail(0, imgItem1, txtItem1Name, txtItem1Count);
    const bool two = data.SpecialItemID.size() > 1;
    // An initializer list needs one element type, so the image and text handles are converted to
    // Handle<Component>. The three parts of the second slot are shown or hidden together.
    for (const Handle<Component> part :
         {Handle<Component>(imgItem2), Handle<Component>(txtItem2Name), Handle<Component>(txtItem2Count)}) {
      ShowIf(part, two);
    }
    if (two) FillSpecialDetail(1, imgItem2, txtItem2Name, txtItem2Count);
  }
  FillGiftPack();

  if (heroine) {
    // Without a default card the picture stays as it is, and the title still gets the heroine's
    // name.
    if (heroine->DefaultCard()) UtilGame::ShowImage(chara, kPicturePath + heroine->DefaultCard()->PinyinName);
    txtTitle->SetText(heroine->HeroName);
  }
  if (const Handle<AnimationEventController> events = Source()->GetComponent<AnimationEventController>()) {
    // OnAnimatorEvent is overloaded through the header's using declaration; calling it with an int
    // inside a lambda picks the right one.
    events->AddAnimationClipEvent(Bind(this, [this](int tag) { OnAnimatorEvent(tag); }));
  }
}

void DailyCheckinPanel::FillSpecialDetail(int index, Handle<engine::Image> icon, Handle<engine::Text> name,
                                          Handle<engine::Text> count) {
  const auto item = ItemAt(data.SpecialItemID, data.SpecialItemCount, index);
  const ItemConfig* row = item ? ItemConfig::_()->GetData(item->first) : nullptr;
  // A missing item or an id without a config row leaves the slot's icon, name and count untouched.
  if (!row) return;
  UtilGame::ShowImage(icon, row->SmallIcon());
  name->SetText(row->Name());
  count->SetText("x" + std::to_string(item->second));
}

/// Two holders for two special items, one for one; the template starts them hidden, and an answer without any leaves
/// the pack empty.
void DailyCheckinPanel::FillGiftPack() {
  // The shorter list decides: two ids with one count make one special, which goes to the single
  // holder.
  const size_t specials = std::min(data.SpecialItemID.size(), data.SpecialItemCount.size());
  if (specials >= 2) {
    CreateItemAt(TotalGift1, data.SpecialItemID, data.SpecialItemCount, 0);
    CreateItemAt(TotalGift2, data.SpecialItemID, data.SpecialItemCount, 1);
    ShowIf(TotalGift1, true);
    ShowIf(TotalGift2, true);
  } else if (specials == 1) {
    CreateItemAt(TotalGift, data.SpecialItemID, data.SpecialItemCount, 0);
    ShowIf(TotalGift, true);
  }
}

void DailyCheckinPanel::OnAnimatorEvent(int) {
  // The handle is kept so that onClose can stop the routine if the player leaves before the effect
  // appears.
  _appearCoroutineID = CoroutineMgr::Instance()->MyStartCoroutine(GiftAppear(this));
  RewardPanel::ShowReward(Rewards(data));
  btnOK->AddClickEvent(Bind(this, &DailyCheckinPanel::onClose));
}

// Static, with the panel passed as a handle: the handle is copied into the coroutine, so it can be
// tested after the wait, when the panel may be gone.
Routine DailyCheckinPanel::GiftAppear(Handle<DailyCheckinPanel> panel) {
  co_await engine::Seconds(kGiftDelay);
  if (!panel) co_return;
  const Handle<GameObject> effect = AssetBundleManager::Instance()->InstantiatePrefab(todayGiftPath);
  if (!effect) co_return;
  ExtentionNorra::SetUIParent(effect, panel->todayGift);
  effect->GetTransform()->SetLocalScale(Vector3(1));
  CBGameUIManager::Instance()->ResetEffectLayer(effect, 1, true);
  effect->SetActive(true);
  // The animator is looked up on the gift's holder, not on the new effect, and the effect is shown
  // without it too.
  if (const Handle<engine::Animator> animator = panel->todayGift->GetComponent<engine::Animator>()) {
    animator->Play("todaygift");
  }
}

void DailyCheckinPanel::onClose() {
  if (PaintingMgr::HasInstance()) PaintingMgr::Instance()->FinishDailyCheck();
  PlayerResources::Instance()->HonJinShow();
  Back();
  // The exchange empties the field as it hands the handle over, so a second close does not stop
  // the same routine again.
  if (_appearCoroutineID) CoroutineMgr::Instance()->MyStopCoroutine(std::exchange(_appearCoroutineID, nullptr));
}

}  // namespace vorda
