/*
 * Turns the drops in the player's state into item cells and pops them in. Fly keeps the order the
 * steps depend on: FillReward builds the cells and empties the drop lists, ScaleReady shrinks the
 * cells to nothing, and the ShowOrder routine grows them one after another before it reports done.
 * _arrRewards and _Count advance together, since ShowOrder indexes the one up to the other.
 * First-clear cells are kept and counted apart, so the pop-in leaves them alone.
 */
#include "features/stage/finish_panel_reward.h"

#include <algorithm>

#include "battle/engine/festra_engine.h"
#include "battle/stage/stage_manager.h"
#include "core/events/world_event.h"
#include "core/objects/search.h"
#include "core/text/format.h"
#include "design/activities/operation_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "features/guide/guide_manager.h"
#include "platform/sound/sound_manager.h"
#include "player/player_resources.h"
#include "ui/displays/item_widgets.h"

namespace vorda {
namespace {

constexpr int kPopCue = 13;
constexpr int kArenaBonusActivity = 18;
constexpr char kDropCardGuide[] = "FinishPanel_dropCard";

PlayerResources& Player() { return *PlayerResources::Instance(); }

const ItemConfig* ItemRow(int itemID) { return ItemConfig::_()->GetData(itemID); }

Handle<RectTransform> ImageRoot(Handle<Transform> cell) {
  const Handle<Transform> image = cell->Find("Image");
  return image ? image->GetGameObject()->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

// The lookups may find nothing; the methods that use these handles test them first and skip their
// part.
void FinishPanelReward::OnCreate() {
  scrollView = GetTransform()->Find("Scroll View");
  if (const Handle<Transform> first = GetTransform()->Find("FirstReward")) FirstReward = first->GetGameObject();
  ItemTemplate = GetTransform()->Find("ItemTemplate");
  txtAdditionTitle = ExtentionNorra::GetComponentFromPath<engine::Text>(GetTransform(), "Scroll View/txtAdditionTitle");
}

void FinishPanelReward::OnDestroy() {
  // While guides are still running, the card drop trigger is cancelled along with this object;
  // once they are over there is nothing to cancel.
  if (GuideManager::IsGuideOver()) return;
  WorldEvent::Dispatcher("guide_trigger_cancel_event",
                         Any(GuideManager::GuideTrigger(GuideManager::TriggerType::InitOver, kDropCardGuide)));
}

void FinishPanelReward::Fly(Action<bool> done) {
  FillReward();
  ScaleReady();
  StartRoutine(ShowOrder(std::move(done)));
}

std::vector<FinishPanelReward::DropItem> FinishPanelReward::MergeDrops(const std::vector<Game::ItemData>& drops) {
  std::vector<DropItem> merged;
  for (const Game::ItemData& drop : drops) {
    const ItemConfig* row = ItemRow(drop.ItemID);
    const bool isWeapon = row && row->ItemType == ItemType::GOODS_TYPE_WEAPON;
    const auto same = std::ranges::find(merged, drop.ItemID, &DropItem::itemID);
    // With item 5 twice, a weapon 9, item 5 three times and another weapon 9, the result is 5 with
    // a count of 5, then two separate entries for 9. Weapons stay apart because each uid leads to
    // its own weapon. An id without a config row is stacked like a plain item.
    if (!isWeapon && same != merged.end()) {
      same->itemCount += drop.Count;
    } else {
      merged.push_back({drop.ItemID, drop.Count, drop.ItemUID, isWeapon});
    }
  }
  return merged;
}

Handle<Transform> FinishPanelReward::NewCell(Handle<Transform> content, Vector3 position) const {
  const Handle<GameObject> cell = engine::Instantiate(ItemTemplate->GetGameObject(), content);
  cell->SetActive(true);
  const Handle<Transform> transform = cell->GetTransform();
  transform->SetLocalScale(Vector3(1));
  transform->SetLocalPosition(position);
  return transform;
}

void FinishPanelReward::FillReward() {
  // Leaves the player's lists untouched, and with no cells made ShowOrder goes straight to its
  // callback.
  if (!ItemTemplate || !scrollView) return;
  scrollView->GetGameObject()->SetActive(true);
  lsRes = MergeDrops(Player().DropList);
  const Handle<Transform> content = scrollView->Find("Viewport/Content");
  for (const DropItem& drop : lsRes) {
    // A skipped drop does not advance _Count, so the grid shows no gap for it.
    if (!ItemRow(drop.itemID) || !content) continue;
    // The half pitch puts the cell's position at the middle of its square. With _Count 8, column 1
    // of row 1 gives x 150 and y -150; the row comes from integer division.
    const Vector3 position((_Count % kDropColumns) * kDropPitch + kDropPitch / 2,
                           -(_Count / kDropColumns) * kDropPitch - kDropPitch / 2, 1);
    const Handle<Transform> cell = NewCell(content, position);
    _arrRewards.push_back(cell);
    std::vector<Any> extra;
    if (drop.isWeapon) extra.emplace_back(Player().GetWeapon(drop.itemUID));
    UtilGame::CreateItem(ImageRoot(cell), drop.itemID, drop.itemCount, extra);
    ++_Count;
  }
  // Must run before the lists are cleared below, as it reads FirstWinDropList.
  FillFirstRewards();
  ShowBonusTitle();
  Player()._StageStartData.reset();
  Player().DropList.clear();
  Player().FirstWinDropList.clear();
}

void FinishPanelReward::FillFirstRewards() {
  // The group appears only for a won PVE battle that the player's state marks as a first reward.
  const auto& result = StageManager::Instance()->_PVEResult;
  if (!FirstReward || !result || !result->Result || !Player()._FirstReward) return;
  // Stacked by item, in the order of first occurrence; weapons stack too, as they come without their own uid.
  std::vector<std::pair<int, int>> merged;
  for (const Game::ItemData& drop : Player().FirstWinDropList) {
    const auto same = std::ranges::find(merged, drop.ItemID, &std::pair<int, int>::first);
    if (same != merged.end()) {
      same->second += drop.Count;
    } else {
      merged.emplace_back(drop.ItemID, drop.Count);
    }
  }
  if (merged.empty()) return;
  FirstReward->SetActive(true);
  _FirstRewardCount = static_cast<int>(merged.size());
  const Handle<Transform> content = FirstReward->GetTransform()->Find("Viewport/Content");
  if (!content) return;
  // No half pitch here, unlike the drops: cell 6 is column 1 of row 1, at x 110 and y -100.
  for (int m = 0; m < _FirstRewardCount; ++m) {
    const auto [itemID, count] = merged[m];
    const Handle<Transform> cell =
        NewCell(content, Vector3((m % kFirstColumns) * kFirstPitchX, -(m / kFirstColumns) * kFirstPitchY, 1));
    _firstRewardsTrans.push_back(cell);
    UtilGame::CreateItem(ImageRoot(cell), itemID, count);
    const ItemConfig* row = ItemRow(itemID);
    // Keeps the first card's place among the merged cells; it stays -1 when there is no card.
    if (_firstRewardCardIndex < 0 && row && row->ItemType == ItemType::GOODS_TYPE_CARD) _firstRewardCardIndex = m;
  }
}

void FinishPanelReward::ShowBonusTitle() {
  if (!txtAdditionTitle) return;
  // Hidden first, so each early return below leaves the title off.
  txtAdditionTitle->GetGameObject()->SetActive(false);
  const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour();
  if (!engine || !engine->isArena) return;
  const std::vector<const OperationConfig*> bonus = Player().GetActivityByType(kArenaBonusActivity);
  if (bonus.empty()) return;
  txtAdditionTitle->SetText(Format(ToI18n("PVP_UP_DES"), bonus.front()->EffectValue / 100));
  txtAdditionTitle->GetGameObject()->SetActive(true);
}

void FinishPanelReward::ScaleReady() {
  for (const Handle<Transform>& cell : _arrRewards) {
    // Scaling works about the pivot, so a centred one makes the cell grow from its middle.
    if (const auto rect = cell->GetGameObject()->GetComponent<RectTransform>()) rect->SetPivot(Vector2(0.5f));
    cell->SetLocalScale(Vector3(0));
  }
}

engine::Routine FinishPanelReward::ShowOrder(Action<bool> done) {
  // Each cell overshoots to 1.2 and settles at 1 before the next begins. At the default times that
  // is 0.16 seconds a cell, so ten cells take about 1.6 seconds.
  for (int i = 0; i < _Count; ++i) {
    engine::Tweens::Scale(_arrRewards[i], Vector3(1.2f), _scaleUpTime);
    co_await engine::Seconds(_scaleUpTime);
    engine::Tweens::Scale(_arrRewards[i], Vector3(1), _scaleBackTime);
    SoundManager::Instance()->PlayUISFX(kPopCue);
    co_await engine::Seconds(_scaleBackTime);
  }
  if (done) done(true);
  co_await engine::Seconds(0.05f);
}

}  // namespace vorda
