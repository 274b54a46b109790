// The cooking that follows a trial's answer: the materials fly into the pot, the lid falls and the fire burns while the
// bar fills, and the lid and the fire answer taps now and then; then the result.
#include "assets/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "core/objects/activation.h"
#include "core/objects/hierarchy.h"
#include "core/time/util_time.h"
#include "core/util/constants.h"
#include "core/util/queries.h"
#include "design/food/food_config.h"
#include "design/food/recipe_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/crafting/kitchen/food_try_panel.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "platform/sound/sound_manager.h"
#include "player/kitchen/food.h"
#include "player/kitchen/recipe.h"
#include "player/player_resources.h"
#include "ui/displays/effect_loading.h"
#include "ui/effects/effect_group.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/animation/animator_event.h"
#include "ui/widgets/choices/button_group.h"

namespace vorda {
namespace {

constexpr int kPotTrack = 1;
constexpr float kPotMix = 0.2f;
// Shared by the flight, the fades and the timer that removes the flown icons, so they end
// together.
constexpr float kFlySeconds = 0.3f;
constexpr float kFlownScale = 0.3f;
/// When the lid and the fire begin to answer, and the bar begins to fill.
constexpr float kFireLit = 0.84f;
// Counted from the moment the fire is lit, so the steam comes 3.34 seconds after the start.
constexpr float kVaporAfter = 2.5f;
constexpr float kCookSeconds = 5;
constexpr float kShineSeconds = 1;
constexpr float kPuffSeconds = 0.5f;
constexpr float kFlareSeconds = 1;
/// The tap effect is drawn over every panel.
constexpr int kClickOrder = 20000;
constexpr int kEffectOffset = 3;
constexpr int kGlowOffset = 20;
constexpr float kResultAfter = 1;

constexpr int kPlainSound = 53;
constexpr int kGreatSound = 55;

/// Whether a tap draws a reaction, at that chance in ten thousand.
bool Reacts(int chance) { return UtilGame::Random(10000) < chance; }

// An effect that was never made is an empty handle and is passed over.
void HideEffect(Handle<Transform> effect) {
  if (effect) effect->GetGameObject()->SetActive(false);
}

}  // namespace

// Makes an effect on first use and keeps it in the caller's field; later calls only switch it on
// again, and ignore path, parent, offset and record. If the prefab cannot be made, the field stays
// empty, null is returned, and the next call tries again.
Handle<Transform> FoodTryPanel::ShowEffect(Handle<Transform>& effect, std::string_view path,
                                           Handle<RectTransform> parent, int offset, bool record) {
  if (effect) {
    effect->GetGameObject()->SetActive(true);
    return effect;
  }
  const Handle<GameObject> made = AssetBundleManager::Instance()->InstantiatePrefab(path);
  if (!made) return nullptr;
  ExtentionNorra::SetUIParent(made, parent);
  made->GetTransform()->SetLocalScale(Vector3(1));
  CBGameUIManager::Instance()->ResetEffectLayer(made, offset, record);
  effect = made->GetTransform();
  return effect;
}

// Runs on timers that both start here: the icons fly until 0.3 seconds, the bar's group then
// appears, and at 0.84 the taps are enabled and the bar starts, to end at about 5.84 with the
// result window. ShowMaterialSlot undoes these changes for the next trial.
void FoodTryPanel::PutInto() {
  rtfmTop->GetGameObject()->SetActive(false);
  // Slots and materials stop taking touches at once, though they are still visible while they
  // fade.
  groupSlot->blocksRaycasts = false;
  groupMaterial->blocksRaycasts = false;
  rtfmState->GetGameObject()->SetActive(false);
  listSlot->Source()->SetActive(false);
  spinePot->Play("potCoverFall", false, kPotTrack, kPotMix);
  // Queued on the same track, so the loop takes over when the fall of the lid has ended.
  spinePot->PlayQueue("emptyPot", true, 0, kPotTrack, kPotMix);
  if (const Handle<Transform> fire = ShowEffect(rfmFire1, fireRes1, rtfmFire, kEffectOffset)) {
    EffectGroup::PlaySfx(fire->GetGameObject());
  }
  Tweens::Fade(groupSlot, 0, kFlySeconds);
  for (const std::shared_ptr<SlotData>& slot : slotDataList) {
    if (!slot->item || slot->select.Num < 1) continue;
    // A copy flies, so the slot keeps its own icon in place for the next trial.
    const Handle<Component> copy = ExtentionNorra::CloneComponent(slot->view->imgIcon, nullptr);
    ExtentionNorra::SetParent(copy, collectNode);
    const Handle<RectTransform> flying = copy->GetGameObject()->GetComponent<RectTransform>();
    Tweens::AnchoredMove(flying, Vector2(0), kFlySeconds);
    Tweens::Scale(flying, Vector3(kFlownScale), kFlySeconds);
  }

  UtilGame::DOTimer(kFlySeconds, Bind(this, [this] {
                      // The copies have arrived by now and are removed; the next trial starts with
                      // an empty node.
                      ExtentionNorra::ClearChild(collectNode);
                      imgSlider->GetTransform()->Parent()->GetGameObject()->SetActive(true);
                      Tweens::Fade(groupMaterial, 0, kFlySeconds);
                      groupEffect->GetGameObject()->SetActive(true);
                      Tweens::Fade(groupEffect, 1, kFlySeconds);
                    }));
  UtilGame::DOTimer(kFireLit, Bind(this, [this] {
                      btnLid->Source()->SetActive(true);
                      btnFire->Source()->SetActive(true);
                      UtilGame::DOTimer(
                          kVaporAfter, Bind(this, [this] { ShowEffect(rfmVapor1, vapor1, rtfmVapor, kEffectOffset); }));
                      Tweens::FillAmount(imgSlider, 1, kCookSeconds)->OnComplete(Bind(this, [this] {
                        ShowEffect(rfmGlow, glowRes, rtfmVapor, kGlowOffset, false);
                        // Set before the window opens, because the display reads its result from
                        // this static field.
                        FoodTryDisplay::result = result;
                        CBGameUIManager::Instance()->OpenWindow<FoodTryDisplay>();
                        rtfmTop->GetGameObject()->SetActive(true);
                      }));
                    }));
}

void FoodTryPanel::OnLid() {
  UtilGame::ShowClickEffect(kClickOrder);
  // A tap during a running reaction is dropped before the draw, so reactions never overlap. At a
  // rate of 2500, about one tap in four gets through otherwise.
  if (isClickLid || !Reacts(GlobalDesignConfig::FoodClickLidRate)) return;
  isClickLid = true;
  // A reference, so that ShowEffect stores the new effect in the field chosen here.
  Handle<Transform>& puff = isHighFood ? rfmVapor3 : rfmVapor2;
  ShowEffect(puff, isHighFood ? vapor3 : vapor2, rtfmVapor, kEffectOffset);
  spinePot->Play(isHighFood ? "clickCoverShine" : "clickCover", false, kPotTrack, kPotMix);
  // The grade is copied at the tap, so the timer hides the same puff that was shown even if
  // isHighFood has changed by then.
  UtilGame::DOTimer(isHighFood ? kShineSeconds : kPuffSeconds, Bind(this, [this, high = isHighFood] {
                      HideEffect(high ? rfmVapor3 : rfmVapor2);
                      isClickLid = false;
                    }));
}

void FoodTryPanel::OnFire() {
  UtilGame::ShowClickEffect(kClickOrder);
  if (isClickFire || !Reacts(GlobalDesignConfig::FoodClickFireRate)) return;
  isClickFire = true;
  const Handle<Transform> flare = isHighFood ? ShowEffect(rfmFire3, fireRes3, rtfmFire, kEffectOffset)
                                             : ShowEffect(rfmFire2, fireRes2, rtfmFire, kEffectOffset);
  if (flare) EffectGroup::PlaySfx(flare->GetGameObject());
  UtilGame::DOTimer(kFlareSeconds, Bind(this, [this] {
                      // Hides both flares without asking which was lit; the other may be hidden
                      // already or never made.
                      HideEffect(rfmFire2);
                      HideEffect(rfmFire3);
                      isClickFire = false;
                    }));
}

// Brings the trial back to choosing materials after the result is confirmed: touches and
// visibility first, then the slots are matched to what the player still holds. Stock may have run
// down, so the old selection cannot simply be kept.
void FoodTryPanel::ShowMaterialSlot() {
  groupSlot->blocksRaycasts = true;
  groupMaterial->blocksRaycasts = true;
  btnLid->Source()->SetActive(false);
  btnFire->Source()->SetActive(false);
  // No mix time, so the lid is in its resting pose at once instead of blending from the cooking
  // loop.
  spinePot->Play("potCoverIdle", false, kPotTrack, 0);
  groupEffect->alpha = 0;
  groupSlot->alpha = 1;
  groupMaterial->alpha = 1;
  imgSlider->SetFillAmount(0);
  listSlot->Source()->SetActive(true);
  for (const Handle<RectTransform> parent : {rtfmFire, rtfmVapor}) {
    // The effects are switched off, not destroyed, so the handles kept in the fields stay usable
    // and ShowEffect can light them again.
    for (const Handle<Transform> child : parent->Children()) child->GetGameObject()->SetActive(false);
  }
  // Ids are gathered first and erased after the loop, as erasing from the map while walking it
  // would invalidate the iterator.
  std::vector<int> usedUp;
  for (const auto& [id, slot] : selectDic) {
    // Tested before CheckValid, which may clear the slot.
    if (!slot->item || slot->item->Count < 1) usedUp.push_back(id);
    slot->CheckValid();
  }
  for (const int id : usedUp) selectDic.erase(id);
  FreshState();
  btnGroup->Reselect();
}

// Fits a slot to the remaining stock: with 5 selected and 3 held, it drops to 3 and rewrites the
// label; with none held it is cleared; with 8 held nothing changes.
void FoodTryPanel::SlotData::CheckValid() {
  if (!item) return;
  if (item->Count < 1) return Clear();
  if (item->Count < select.Num) {
    select.Num = item->Count;
    view->txtCount->SetText(std::to_string(select.Num));
  }
}

// ---- the result

int FoodTryDisplay::GetLayout() const { return 106; }

void FoodTryDisplay::OnReady() {
  CBBridgePanelBase::OnReady();
  btnOk->AddClickEvent(Bind(this, [this] {
    // The trial is reset only if it is still there; the result closes in any case.
    if (const Handle<FoodTryPanel> trial = CBGameUIManager::Instance()->GetPanel<FoodTryPanel>()) {
      trial->ShowMaterialSlot();
    }
    Close();
  }));
}

void FoodTryDisplay::OnShow() {
  CBBridgePanelBase::OnShow();
  // The content waits a second after the window opens; ShowUI then fills it in.
  UtilGame::DOTimer(kResultAfter, Bind(this, &FoodTryDisplay::ShowUI));
}

// A trial's dish may be the burnt one, and a recipe may be missing from the tables: the title then names nothing.
void FoodTryDisplay::ShowUI() {
  const Game::TryMakeFoodResultData& shown = result;
  animatorEvent->Play("fade");
  const Handle<PlayerResources> store = PlayerResources::Instance();
  const std::shared_ptr<Food> food = store->GetFood(shown.FoodUID);
  // Index of the child of stateInfo to show: 0 for a plain success, 1 for an unlocked recipe or a
  // great dish, 2 for a failure, which is the starting value.
  int outcome = 2;
  if (shown.Success) {
    const std::shared_ptr<Recipe> recipe = _Get(store->recipeDic, shown.RecipeID);
    const int level = food && food->FoodConfig ? food->FoodConfig->level : 0;
    txtName->SetText(
        _ToI18nFormate("RescipeTipsTitle", level, recipe && recipe->itemConfig ? recipe->itemConfig->Name() : ""));
    txtAddExp->GetTransform()->Parent()->GetGameObject()->SetActive(false);
    // Unlocking is checked before greatness, so a dish that is both shows the unlock mark and does
    // not play the great sound here.
    if (shown.Unlock) {
      ExtentionNorra::Active(imgUnlock);
      outcome = 1;
    } else if (shown.Great) {
      SoundManager::Instance()->PlayUISFX(kGreatSound);
      outcome = 1;
    } else {
      ExtentionNorra::Active(_txt_FoodTryCritTips);
      SoundManager::Instance()->PlayUISFX(kPlainSound);
      outcome = 0;
    }
  } else {
    txtName->GetTransform()->Parent()->GetGameObject()->SetActive(false);
  }
  int at = 0;
  // The counter rises with each child, so exactly the one at the outcome's position is switched on
  // and its siblings are switched off.
  for (const Handle<Transform> child : stateInfo->Children()) child->GetGameObject()->SetActive(at++ == outcome);
  UtilGame::ShowImage(imgIcon, food && food->FoodConfig ? food->FoodConfig->bigIcon : "");
}

}  // namespace vorda
