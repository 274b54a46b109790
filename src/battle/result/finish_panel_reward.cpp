/*
 * Builds the item cells of a battle's rewards, ordinary drops and first-win rewards, and brings
 * them on screen. FillReward turns the player's drop lists into cells and then clears those lists.
 * Two entrances work on the cells: Fly fills and then pops the drops up one by one in place, while
 * FlyReady and FlyOrder gather cells already built at a centre point and send each to its place. A
 * first-win reward that is a single stack of card fragments also feeds ShowFragment, which
 * animates progress towards the card.
 */
#include "battle/result/finish_panel_reward.h"

#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "battle/engine/festra_engine.h"
#include "battle/stage/stage_manager.h"
#include "core/events/world_event.h"
#include "core/math/numerics.h"
#include "core/objects/hierarchy.h"
#include "core/objects/search.h"
#include "core/text/format.h"
#include "core/util/values.h"
#include "design/activities/operation_config.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/interface/guide_events.h"
#include "design/items/item_config.h"
#include "engine/object/global.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "platform/sound/sound_manager.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/screen/ui_layout.h"

namespace vorda {
namespace {

constexpr int kArenaBonusActivity = 18;
constexpr char kDropCardGuide[] = "FinishPanel_dropCard";

PlayerResources& Player() { return *PlayerResources::Instance(); }

const ItemConfig* ItemRow(int itemID) { return ItemConfig::_()->GetData(itemID); }

// Null when the cell has no "Image" child; otherwise the place where the item's display is put.
Handle<RectTransform> ImageRoot(Handle<Transform> cell) {
  const Handle<Transform> image = cell->Find("Image");
  return image ? image->GetGameObject()->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void FinishPanelReward::OnCreate() {
  scrollView = GetTransform()->Find("Scroll View");
  txtAdditionTitle = FindAndGetComponent<engine::Text>(GetTransform(), "Scroll View/txtAdditionTitle");
  _startGiftGoldAddTrans = GetTransform()->Find("Scroll View/startGiftGoldAdd");
}

void FinishPanelReward::OnDestroy() {
  // Takes back the guide trigger that FirstEffect may have raised, with the same type and name.
  // Once the tutorial is over, FirstEffect raises none.
  if (engine::Global<PlayerPorts>().isTutorialOver()) return;
  WorldEvent::Dispatcher("guide_trigger_cancel_event",
                         Any(GuideTrigger(GuideEnums::TriggerType::InitOver, kDropCardGuide)));
}

// The cells must exist and be shrunk to nothing before the routine starts to scale them up.
void FinishPanelReward::Fly(Action<bool> done) {
  FillReward();
  ScaleReady();
  StartRoutine(ShowOrder(std::move(done)));
}

// Stacks equal items in the order of first occurrence: 2 of item 5, 1 of item 9 and 3 of item 5
// become 5 of item 5 and 1 of item 9. Weapons stay apart, because each carries its own uid and
// FillReward looks it up by that.
std::vector<FinishPanelReward::DropItem> FinishPanelReward::MergeDrops(const std::vector<Game::ItemData>& drops) {
  std::vector<DropItem> merged;
  for (const Game::ItemData& drop : drops) {
    const ItemConfig* row = ItemRow(drop.ItemID);
    const bool isWeapon = row && row->ItemType == ItemType::GOODS_TYPE_WEAPON;
    const auto same = std::ranges::find(merged, drop.ItemID, &DropItem::itemID);
    if (!isWeapon && same != merged.end()) {
      // Counts come from the server: a sum past the largest count stays there rather than overflowing.
      same->itemCount = Numerics::SaturatingAdd(same->itemCount, drop.Count);
    } else {
      merged.push_back({drop.ItemID, drop.Count, drop.ItemUID, isWeapon});
    }
  }
  return merged;
}

Handle<Transform> FinishPanelReward::NewCell(Handle<Transform> content, Vector3 position) const {
  const Handle<GameObject> cell = engine::Instantiate(ItemTemplate->GetGameObject(), content);
  // The copy is switched on explicitly, so the template itself may stay inactive. Scale and
  // position are set after parenting and so are relative to the content.
  cell->SetActive(true);
  const Handle<Transform> transform = cell->GetTransform();
  transform->SetLocalScale(Vector3(1));
  transform->SetLocalPosition(position);
  return transform;
}

void FinishPanelReward::FillReward() {
  // Returns before the clearing at the end, so the player's lists stay as they are.
  if (!ItemTemplate || !scrollView) return;
  scrollView->GetGameObject()->SetActive(true);
  lsRes = MergeDrops(Player().DropList.value_or(std::vector<Game::ItemData>{}));
  const Handle<Transform> content = scrollView->Find("Viewport/Content");
  for (const DropItem& drop : lsRes) {
    // An item without a row gets no cell and leaves no gap, since _Count rises only when a cell is
    // added. _Count can thus index _arrRewards in ShowOrder.
    if (!ItemRow(drop.itemID) || !content) continue;
    // Fills rows from left to right and downwards, with half a pitch to reach the cell's middle.
    // With 4 columns and a pitch of 100, cell 5 would be in column 1 of row 1, at x 150 and y
    // -150.
    const Vector3 position((_Count % kDropColumns) * kDropPitch + kDropPitch / 2,
                           -(_Count / kDropColumns) * kDropPitch - kDropPitch / 2, 1);
    const Handle<Transform> cell = NewCell(content, position);
    _arrRewards.push_back(cell);
    std::vector<Any> extra;
    // A weapon's display gets the player's own weapon, found by uid, besides the item number.
    if (drop.isWeapon) extra.emplace_back(Player().GetWeapon(drop.itemUID));
    UtilGame::CreateItem(ImageRoot(cell), drop.itemID, drop.itemCount, extra);
    ++_Count;
  }
  FillFirstRewards();
  ShowBonusTitle();
  // Cleared only after both kinds of reward have been read, so that a later fill does not show
  // this battle's drops again.
  Player()._StageStartData.reset();
  Player().DropList = std::nullopt;
  Player().FirstWinDropList = std::nullopt;
}

void FinishPanelReward::FillFirstRewards() {
  const auto& result = StageManager::Instance()->_PVEResult;
  // First-win rewards appear only after a won battle and while the player's first-reward mark is
  // set.
  if (!FirstReward || !result || !result->Result || !Player()._FirstReward) return;
  // Stacked by item, in the order of first occurrence; weapons stack too, as they come without their own uid.
  std::vector<std::pair<int, int>> merged;
  for (const Game::ItemData& drop : Player().FirstWinDropList.value_or(std::vector<Game::ItemData>{})) {
    const auto same = std::ranges::find(merged, drop.ItemID, &std::pair<int, int>::first);
    if (same != merged.end()) {
      // As for the drops: a sum past the largest count stays there.
      same->second = Numerics::SaturatingAdd(same->second, drop.Count);
    } else {
      merged.emplace_back(drop.ItemID, drop.Count);
    }
  }
  if (merged.empty()) return;
  FirstReward->SetActive(true);
  // Set even if the content is missing and no cell is built, which is why later loops also stop at
  // the end of _firstRewardsTrans.
  _FirstRewardCount = static_cast<int>(merged.size());
  const Handle<Transform> content = FirstReward->GetTransform()->Find("Viewport/Content");
  if (!content) return;
  for (int m = 0; m < _FirstRewardCount; ++m) {
    const auto [itemID, count] = merged[m];
    const Handle<Transform> cell =
        NewCell(content, Vector3((m % kFirstColumns) * kFirstPitchX, -(m / kFirstColumns) * kFirstPitchY, 1));
    _firstRewardsTrans.push_back(cell);
    UtilGame::CreateItem(ImageRoot(cell), itemID, count);
    const ItemConfig* row = ItemRow(itemID);
    // Remembers only the first card among the rewards; FirstEffect points the guide at that cell.
    // A negative index means none so far.
    if (_firstRewardCardIndex < 0 && row && row->ItemType == ItemType::GOODS_TYPE_CARD) _firstRewardCardIndex = m;
  }
  TakeFragments(merged);
}

void FinishPanelReward::TakeFragments(const std::vector<std::pair<int, int>>& firstRewards) {
  // Several different rewards stay in the normal list; only a single stack of card fragments gets
  // the separate display. ShowFragment does nothing while the number or the count is below 1.
  if (firstRewards.size() != 1) return;
  const auto [itemID, count] = firstRewards.front();
  const ItemConfig* row = ItemRow(itemID);
  if (!row || row->ItemType != ItemType::GOODS_TYPE_CARDCHIP) return;
  fragmentID = itemID;
  fragmentCount = count;
}

void FinishPanelReward::ShowBonusTitle() {
  if (!txtAdditionTitle) return;
  // Hidden first, so each return below leaves no bonus title on screen.
  txtAdditionTitle->GetGameObject()->SetActive(false);
  const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour;
  if (!engine || !engine->isArena) return;
  const std::vector<const OperationConfig*> bonus = Player().GetActivityByType(kArenaBonusActivity);
  if (bonus.empty()) return;
  // Only the first activity counts, and its value is divided by 100 for the text: 2000 is shown as
  // 20.
  txtAdditionTitle->SetText(Format(ToI18n("PVP_UP_DES"), bonus.front()->EffectValue / 100));
  txtAdditionTitle->GetGameObject()->SetActive(true);
}

void FinishPanelReward::ScaleReady() {
  for (const Handle<Transform>& cell : _arrRewards) {
    // With the pivot in the middle, the cell grows from its centre instead of from a corner or an
    // edge.
    if (const auto rect = cell->GetGameObject()->GetComponent<RectTransform>()) rect->SetPivot(Vector2(0.5f));
    cell->SetLocalScale(Vector3(0));
  }
}

// Each drop swells to 1.2 and settles back to 1 before the next begins, so the total time grows
// with the number of cells. The first-win cells are not scaled.
engine::Routine FinishPanelReward::ShowOrder(Action<bool> done) {
  for (int i = 0; i < _Count; ++i) {
    engine::Tweens::Scale(_arrRewards[i], Vector3(1.2f), _scaleUpTime);
    co_await engine::Seconds(_scaleUpTime);
    engine::Tweens::Scale(_arrRewards[i], Vector3(1), _scaleBackTime);
    SoundManager::Instance()->PlayUISFX(UI::ui_gift);
    co_await engine::Seconds(_scaleBackTime);
  }
  // Called as soon as the last cell has settled, ahead of the short wait.
  if (done) done(true);
  co_await engine::Seconds(0.05f);
}

// The flight entrance

std::vector<Vector3> FinishPanelReward::Gather(const std::vector<Handle<Transform>>& cells) const {
  std::vector<Vector3> places;
  for (const Handle<Transform>& cell : cells) {
    cell->GetGameObject()->SetActive(false);
    // The home place must be read before the cell is moved to the centre. Without a centre the
    // cell stays where it is and its later flight covers no distance.
    places.push_back(cell->Position());
    if (center) cell->SetPosition(center->Position());
  }
  return places;
}

// Run once, after the cells are built and before FlyOrder: a second call would record the centre
// as each cell's home.
void FinishPanelReward::FlyReady() {
  _arrPoss = Gather(_arrRewards);
  _ArrFirstPoss = Gather(_firstRewardsTrans);
}

// The lists are held by reference across frames, so they must outlive the routine; FlyOrder passes
// the panel's own members.
engine::Routine FinishPanelReward::FlyHome(const std::vector<Handle<Transform>>& cells,
                                           const std::vector<Vector3>& places, int count) {
  for (int i = 0; i < count && i < std::ssize(cells) && i < std::ssize(places); ++i) {
    // Placed again at its turn, in case the centre has moved since FlyReady.
    if (center) cells[i]->SetPosition(center->Position());
    co_await engine::NextFrame();
    cells[i]->GetGameObject()->SetActive(true);
    co_await engine::NextFrame();
    engine::Tweens::Move(cells[i], places[i], _flyDurationTime);
    SoundManager::Instance()->PlayUISFX(UI::ui_gift);
    // Waits for the interval, not for the flight to land, so with an interval shorter than the
    // flight several cells are in the air together.
    co_await engine::Seconds(_flyIntervalTime);
  }
}

// The drops fly first, then the first-win rewards. The effect callback comes a tenth of a second
// after done.
engine::Routine FinishPanelReward::FlyOrder(Action<bool> done, Action<> effect) {
  co_await FlyHome(_arrRewards, _arrPoss, _Count);
  co_await FlyHome(_firstRewardsTrans, _ArrFirstPoss, _FirstRewardCount);
  if (done) done(true);
  co_await engine::Seconds(0.1f);
  if (effect) effect();
}

void FinishPanelReward::FirstEffect() {
  if (_FirstRewardCount <= 0) return;
  for (int m = 0; m < _FirstRewardCount && m < std::ssize(_firstRewardsTrans); ++m) {
    const Handle<Transform> image = _firstRewardsTrans[m]->Find("Image");
    if (!image) continue;
    if (const Handle<GameObject> effect = AssetBundleManager::Instance()->InstantiatePrefab(_FirstRewardEffect)) {
      ExtentionNorra::SetUIParent(effect, image);
      UtilGame::RescaleObj(effect);
      // Set last, so this scale stands whatever the parenting and rescaling left.
      effect->GetTransform()->SetLocalScale(Vector3(100));
    }
    // During the tutorial, the cell of the first card reward is handed to the guide as its target.
    if (!engine::Global<PlayerPorts>().isTutorialOver() && m == _firstRewardCardIndex) {
      WorldEvent::Dispatcher("guide_trigger_event", Any(GuideTrigger(GuideEnums::TriggerType::InitOver, kDropCardGuide,
                                                                     image->GetGameObject())));
    }
  }
  // Done after the loop, when the new effects already hang below FirstReward.
  if (FirstReward) CBGameUIManager::Instance()->ResetEffectLayer(FirstReward, 1, true);
}

// The card-fragment display

void FinishPanelReward::ShowFragment(const StageConfig* /*stageConfig*/) {
  if (fragmentID < 1 || fragmentCount < 1) return;
  const ItemConfig* item = ItemRow(fragmentID);
  if (!item || item->Params.empty()) return;
  // The first parameter of a fragment item is the number of the card it belongs to.
  const CardConfig* card = CardConfig::_()->GetData(item->Params.front());
  const Handle<Transform> root = GetTransform()->Find("cardfragment");
  if (!card || !root) return;
  root->GetGameObject()->SetActive(true);
  // The fragment display takes the place of the first-win list, whose only entry it is.
  if (FirstReward) FirstReward->SetActive(false);
  // The count already includes this battle's fragments, so they are subtracted for the starting
  // state. With 30 held, 10 just won and 50 needed, the text starts at 20/50 and the slider at
  // 0.4, later moving to 0.6.
  const int have = Player().GetItemCount(fragmentID);
  const int need = card->chipNeed;
  const auto value = FindAndGetComponent<engine::Text>(root, "fragmentValue");
  const auto slider = FindAndGetComponent<engine::Slider>(root, "fragmentSlider");
  if (value) value->SetText(Format("{0}/{1}", have - fragmentCount, need));
  if (slider) slider->SetValue(static_cast<float>(have - fragmentCount) / static_cast<float>(need));
  const Handle<RectTransform> place = FindAndGetComponent<RectTransform>(root, "fragmentPos");
  if (!place) return;
  UtilGame::CreateItem(place, fragmentID, 1);
  const auto add = FindAndGetComponent<engine::Text>(root, "txtAdd");
  // Empty until the routine below writes the gain after half a second.
  if (add) add->SetText("");
  if (const auto name = FindAndGetComponent<engine::Text>(root, "txtName")) {
    name->SetText(card->HeroName());
  }
  StartRoutine(ShowFragment(add, slider, value, have, need));
}

engine::Routine FinishPanelReward::ShowFragment(Handle<engine::Text> txtAdd, Handle<engine::Slider> fragmentSlider,
                                                Handle<engine::Text> fragmentValue, int curCount, int maxCount) {
  co_await engine::Seconds(0.5f);
  if (!txtAdd || !fragmentSlider || !fragmentValue) co_return;
  txtAdd->SetText(Format("+{0}", fragmentCount));
  const engine::ShakeSettings shake{.strength = Vector3(0.5f), .vibrato = 10, .randomness = 90, .fadeOut = true};
  // Captures by value, because it runs after the routine has ended and its locals are gone. The
  // new count takes the colour of the gain text.
  const auto filled = [=] {
    fragmentValue->SetText(
        Format("<color=#{0}>{1}</color>/{2}", ExtentionNorra::ToHex(txtAdd->GetColor()), curCount, maxCount));
  };
  // Runs in sequence: the gain text shakes for half a second, then the slider moves for one
  // second, and only then does the figure change to the new count.
  engine::Tweens::ShakeScale(txtAdd->GetTransform(), 0.5f, shake)->OnComplete([=] {
    engine::Tweens::Value(fragmentSlider, static_cast<float>(curCount) / static_cast<float>(maxCount), 1)
        ->OnComplete(filled);
  });
}

}  // namespace vorda
