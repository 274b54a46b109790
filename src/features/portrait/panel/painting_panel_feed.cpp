// Feeding a heroine: the two lists, the feed request, the little scene of her eating, and wiping her mouth.
#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "core/text/format.h"
#include "design/cards/card_config.h"
#include "design/food/food_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "design/items/item_config.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/portrait/chibis.h"
#include "features/portrait/favor/add_favor_pop_panel.h"
#include "features/portrait/favor/favor_scripts.h"
#include "features/portrait/favor/portrait_effects.h"
#include "features/portrait/painting/painting_drag.h"
#include "features/portrait/painting/painting_fsm.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/panel/painting_panel.h"
#include "net/requests/hero_protocols.h"
#include "net/session/player_net_work.h"
#include "net/transport/request_codes.h"
#include "player/hero.h"
#include "player/kitchen/food.h"
#include "player/player_resources.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/prop_view.h"
#include "ui/displays/scene_flags.h"
#include "ui/effects/effect_group.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/panels/u_list.h"

namespace vorda {
namespace {

// Carries a feed from the choice of a dish to the refreshed lists, mostly as a chain of callbacks.
// A tapped cell ends up in CurrentFood and curFoodConfig, RequrestFeed sends that dish, and
// OnFeedResult stores the answer in status, which later picks the dialog line and the effects.
// PlayFeedAnimation then hides the panel and stages the meal under the portrait, and the end of
// the heroine's animation leads to EndMeal. From there the way goes straight to FeedOver or, if
// the heroine has a clean-mouth event, through StartWipe, the drag handlers, FeedCleanMouthOver
// and ExitCleanMouth, which ends in FeedOver too. FeedOver brings back what the earlier steps hid,
// so each branch has to reach it.
constexpr float kSlideSeconds = 0.5f;
constexpr float kFoodShownY = 340;
constexpr float kFavorShownX = -260;
constexpr int kEatingFoodType = 1;
constexpr char kPartnerIdle[] = "B_sit01";

Handle<PaintingMgr> Painting() { return PaintingMgr::Instance(); }

Handle<RectTransform> RectOf(Handle<CBView> view) { return view->Source()->GetTransform().As<RectTransform>(); }

// Gives all renderers found one and the same order, so any layering by sortingOrder inside the
// object is flattened.
void SetAllRenderers(Handle<GameObject> object, int order) {
  for (const auto& renderer : object->GetComponentsInChildren<engine::Renderer>(true)) renderer->sortingOrder = order;
}

std::string Fullness(const Hero& hero) { return Format("{0}/{1}", hero.CurrentFullPoint(), hero.MaxFullPoint); }

}  // namespace

// The cells.

void FoodItemView::OnReady() {
  GridItem::OnReady();
  btn->onClick.Add(Bind(this, &FoodItemView::OnBtnClick));
  btnFeed->onClick.Add(Bind(this, &FoodItemView::OnFeed));
}

void FoodItemView::OnData() {
  GridItem::OnData();
  if (!HasData() || !data->FoodConfig) return;
  const FoodConfig& row = *data->FoodConfig;
  UtilGame::ShowImage(imgIcon, row.bigIcon);
  UtilGame::ShowImage(imgIconSelect, row.bigIcon);
  txtLevel->SetText(ExtentionNorra::_ToI18nFormate("XLevel", row.level));
  const std::string prefix = data->PrefixName();
  // The parent of the text is switched, not the text itself, so whatever frames the label goes
  // away with an empty prefix.
  txtCondiment->GetTransform()->Parent()->GetGameObject()->SetActive(!prefix.empty());
  txtCondiment->SetText(prefix);
  txtName->SetText(data->ItemConfig ? data->ItemConfig->Name() : "");
  // The slots are fixed and the dish may have fewer props: with three slots and one prop, slot 0
  // gets &PropList[0] and slots 1 and 2 get nullptr, which keeps the index inside the vector.
  for (int i = 0; i < propList->Count(); ++i) {
    propList->Item(i)->Fresh(i < static_cast<int>(row.PropList.size()) ? &row.PropList[i] : nullptr);
  }
}

// Both count labels are written whatever the selection, so switching the look never shows an old
// number. The love mark needs a heroine and depends on baseID, so all dishes sharing a baseID show
// it alike.
void FoodItemView::OnRefresh() {
  const auto heroine = parentPanel ? parentPanel->GetHero() : nullptr;
  const int base = data->FoodConfig ? data->FoodConfig->baseID : 0;
  imgLove->GetGameObject()->SetActive(heroine && heroine->IsUnlockLikeFood(base));
  imgBg->GetGameObject()->SetActive(IsSelected);
  select->GetGameObject()->SetActive(IsSelected);
  txtCount->SetText(Format("x{0}", data->Count));
  txtCountSelect->SetText(Format("x{0}", data->Count));
}

void FoodItemView::OnBtnClick() {
  if (IsSelected) return;
  Click();
  Refresh();
}

// No dish is passed on: the panel serves its own CurrentFood, not the data of this cell, so the
// selection must have reached the panel before the button is used.
void FoodItemView::OnFeed() {
  if (parentPanel) parentPanel->OnFeed();
}

void FoodFavorView::OnReady() {
  GridItem::OnReady();
  btn->onClick.Add(Bind(this, &FoodFavorView::Click));
}

void FoodFavorView::OnData() {
  GridItem::OnData();
  selectComponent = select;
  if (!HasData() || !data) return;
  UtilGame::ShowImage(imgIcon, data->bigIcon);
  if (const ItemConfig* item = data->ItemConfig()) {
    UtilGame::ShowImage(imgRarity, item->QualityResBgg());
    txtName->SetText(item->Name());
  }
}

// The feeding view.

void PaintingPanel::OnEnterFeed() {
  const auto painting = Painting();
  // Inside the honjin, feeding may start only from the pre-touch state. In any other state nothing
  // below runs, so the state machine isn't paused and the lists stay where they are.
  if (UtilGame::IsHonjinInside() && painting && painting->GetFSMState() != PaintingState::PreTouchState) return;
  cvsBgMask->GetGameObject()->SetActive(true);
  cvsBgMask->SetOverrideSorting(true);
  // One below the portrait, so the mask covers what lies lower while the heroine stays in front: a
  // portrait at order 10 puts the mask at 9.
  cvsBgMask->SetSortingOrder(painting->SortingOrder() - 1);
  // Paused until OnExitFeed resumes it, so the two calls must stay paired. ResetPoke then throws
  // away the points of an unfinished poke and hides its widget.
  painting->PauseFSMSystem();
  ResetPoke();
  btnBack->GetGameObject()->SetActive(false);
  SetIsFeedState(true);
  btnFoodBox->GetGameObject()->SetActive(false);
  btnCloseFoodList->GetGameObject()->SetActive(true);
  RefreshFoodList(false);
  RefreshFavorList();
  painting->ForcePokeNoneState();
  // The mask stays up while the lists slide. Only the second tween takes it down, which works for
  // both because they share kSlideSeconds; a longer time for the food list alone would lift the
  // mask while that list still moves.
  imgMask->GetGameObject()->SetActive(true);
  engine::Tweens::AnchoredMoveY(RectOf(gridFood), kFoodShownY, kSlideSeconds);
  engine::Tweens::AnchoredMoveX(RectOf(gridFavor), kFavorShownX, kSlideSeconds)->OnComplete(Bind(this, [this] {
    imgMask->GetGameObject()->SetActive(false);
  }));
}

void PaintingPanel::OnExitFeed() {
  const auto painting = Painting();
  // Resumed before the state change further down, so that the change meets a running state
  // machine.
  painting->ResumeFSMSystem();
  cvsBgMask->GetGameObject()->SetActive(false);
  SetIsFeedState(false);
  btnBack->GetGameObject()->SetActive(true);
  btnFoodBox->GetGameObject()->SetActive(true);
  btnCloseFoodList->GetGameObject()->SetActive(false);
  if (UtilGame::IsHonjinInside()) {
    painting->ChangeStateToPreTouch();
  } else {
    painting->ForcePokeNormalState();
  }
  engine::Tweens::AnchoredMoveY(RectOf(gridFood), 0, kSlideSeconds);
  engine::Tweens::AnchoredMoveX(RectOf(gridFavor), 0, kSlideSeconds);
}

// SetHeroID comes first because the favor info, the fullness text and the lists filled by
// OnEnterFeed all depend on the heroine. The two button calls at the end overrule what OnEnterFeed
// has just set, so they have to stay after it.
void PaintingPanel::ShowFeed(int feedHeroID) {
  SetHeroID(feedHeroID);
  FavorScripts::ShowFavorInfo(favorNew->GetGameObject(), feedHeroID);
  if (hero) txtProgress->SetText(Fullness(*hero));
  Show();
  _favorRootTrans->GetGameObject()->SetActive(true);
  OnEnterFeed();
  // Here the back button leaves, and closes the panel.
  btnBack->GetGameObject()->SetActive(true);
  btnCloseFoodList->GetGameObject()->SetActive(false);
}

// Jumps to the very spots where the slide of OnEnterFeed ends, without a tween. FeedOver uses it
// to undo HideFoodList at once. Each list moves along one axis, and its other coordinate is read
// back and kept.
void PaintingPanel::ShowFoodList() {
  RectOf(gridFood)->SetAnchoredPosition({RectOf(gridFood)->AnchoredPosition().x, kFoodShownY});
  RectOf(gridFavor)->SetAnchoredPosition({kFavorShownX, RectOf(gridFavor)->AnchoredPosition().y});
}

void PaintingPanel::HideFoodList() {
  RectOf(gridFood)->SetAnchoredPosition({RectOf(gridFood)->AnchoredPosition().x, 0});
  RectOf(gridFavor)->SetAnchoredPosition({0, RectOf(gridFavor)->AnchoredPosition().y});
}

// Takes the dishes anew from the store and sorts liked ones to the front, then by rising UID: with
// UIDs 3, 5 and 8 and only 8 liked, the order is 8, 3, 5. If the heroine has no unlocked liked
// food, UID alone decides.
void PaintingPanel::RefreshFoodList(bool keepSelect) {
  foodList = PlayerResources::Instance()->GetFoodByType(kEatingFoodType);
  const auto liked = [this](const std::shared_ptr<Food>& food) {
    return hero && food->FoodConfig && hero->IsUnlockLikeFood(food->FoodConfig->baseID);
  };
  const bool anyLiked = hero && hero->HasUnlockFood();
  std::stable_sort(foodList.begin(), foodList.end(), [&](const auto& x, const auto& y) {
    if (anyLiked && liked(x) != liked(y)) return liked(x);
    return x->UID < y->UID;
  });
  int index = -1;
  if (keepSelect && CurrentFood) {
    gridFood->ClearSelect();
    // The search compares pointers, not UIDs, so the selection survives only if the store hands
    // out the same Food object again. A dish that is gone gives -1, and nothing is selected.
    const auto found = std::find(foodList.begin(), foodList.end(), CurrentFood);
    index = found == foodList.end() ? -1 : static_cast<int>(found - foodList.begin());
  }
  gridFood->SetData(foodList, index);
  if (index >= 0) gridFood->Select(index);
}

void PaintingPanel::RefreshFavorList() {
  if (!hero) return;
  // Remembers how many liked dishes this list was built from. FeedOver compares the count after a
  // meal with it to learn whether a new one was unlocked, so it's noted even when the list is
  // hidden for having no entries.
  unlockFoodCount = hero->UnlockFoodCount();
  gridFavor->Source()->SetActive(hero->HasUnlockFood());
  if (hero->HasUnlockFood()) gridFavor->SetData(hero->UnlockFoodList(), 0);
}

// Keeps the dish and its config in step, since the feed uses the first and the scene the second; a
// cell without data clears both. Picking a dish other than the favorite chosen before drops the
// mark in the favorite list.
void PaintingPanel::OnFoodClick(Handle<FoodItemView> cell) {
  CurrentFood = cell->Data();
  curFoodConfig = CurrentFood ? CurrentFood->FoodConfig : nullptr;
  if (loveFood && curFoodConfig && curFoodConfig->baseID != loveFood->ItemID) gridFavor->Deselect();
}

void PaintingPanel::OnFavorSelect(Handle<FoodFavorView> cell) {
  const FoodConfig* dish = cell->Data();
  const int index = dish ? GetFirstIndex(dish->baseID) : -1;
  if (index >= 0) {
    // Set before the select, so that an OnFoodClick run by it compares with the new favorite and
    // not with the last one, which would take the mark off again.
    loveFood = dish;
    gridFood->Select(index);
    return;
  }
  PopTipsPanel::Show(ExtentionNorra::ToI18n("NoLoveFood"), {});
  gridFavor->Deselect();
  loveFood = nullptr;
}

// Several dishes can share a baseID. The sort treats them alike except for their UID, so the first
// match is the one with the lowest UID; -1 means the player has none.
int PaintingPanel::GetFirstIndex(int baseID) const {
  for (std::size_t i = 0; i < foodList.size(); ++i) {
    if (foodList[i]->FoodConfig && foodList[i]->FoodConfig->baseID == baseID) return static_cast<int>(i);
  }
  return -1;
}

// A feed.

void PaintingPanel::OnFeed() {
  // At full favor the request is only handed to the dialog as an action, so nothing is sent until
  // the dialog runs it. CurrentFood is read at that moment, not when the button was tapped.
  if (hero && hero->isFavorFull()) {
    DialogPanel::Show(ExtentionNorra::ToI18n("FavorFullDialog"), Bind(this, &PaintingPanel::RequrestFeed), {});
    return;
  }
  RequrestFeed();
}

void PaintingPanel::RequrestFeed() {
  if (!CurrentFood) return;
  FeedHeroProtocol::SendRPC(Bind(this, &PaintingPanel::OnFeedResult), heroID, CurrentFood->UID);
}

// The top bar stays hidden from here until FeedOver. The status is also used later as an index
// into loveEffects and likeHateEffect, so it must be a valid position in both. With no dialog line
// for it the meal starts at once; otherwise OnContinue starts it after the dialog.
void PaintingPanel::OnFeedResult(int feedStatus) {
  Top->GetGameObject()->SetActive(false);
  status = feedStatus;
  const PaintingConfig* row = Painting()->currentPainting();
  const DialogConfig* line = row ? row->GetRandomFeedDialog(status) : nullptr;
  if (!line) {
    PlayFeedAnimation();
    return;
  }
  _favorRootTrans->GetGameObject()->SetActive(false);
  Painting()->ShowDialog(line, Bind(this, &PaintingPanel::OnContinue));
  // Played only alongside a dialog, because OnContinue, the dialog's callback, is what switches
  // the effect off again.
  if (status == 1) PlayFavorEffect();
}

// The effect is created on first use and then merely switched on and off. If the prefab can't be
// made, the handle stays null and the next call tries again.
void PaintingPanel::PlayFavorEffect() {
  if (!rfmLikeEffect) {
    rfmLikeEffect = AssetBundleManager::Instance()->InstantiatePrefab(favorRes, _trans);
    if (!rfmLikeEffect) return;
    rfmLikeEffect->GetTransform()->SetLocalScale({1, 1, 1});
    CBGameUIManager::Instance()->ResetEffectLayer(rfmLikeEffect, 2, true);
  }
  rfmLikeEffect->SetActive(true);
  EffectGroup::PlaySfx(rfmLikeEffect);
}

void PaintingPanel::OnContinue(bool) {
  if (rfmLikeEffect) rfmLikeEffect->SetActive(false);
  PlayFeedAnimation();
}

// The base for the whole scene: the back goes 10 above it, the food and both chibis 11, and the
// cloth 20. At a canvas order of 100 these are 110, 111 and 120.
int PaintingPanel::CanvasOrder() const { return baseCanvas ? baseCanvas->SortingOrder() : 0; }

// Looks below the portrait, so "back" means its child food/back. The portrait must hold back,
// animation, left_animation and right_animation there, since the scene works directly on what is
// returned.
Handle<GameObject> PaintingPanel::FoodStage(const std::string& path) const {
  const auto painting = Painting();
  const auto found = painting->GetTransform()->Find("food/" + path);
  return found ? found->GetGameObject() : nullptr;
}

void PaintingPanel::PlayFeedAnimation() {
  DisableAllUITouch();
  const int order = CanvasOrder();
  if (curFoodConfig && !curFoodConfig->Effect.empty()) {
    FoodStage("back")->SetActive(true);
    SetAllRenderers(FoodStage("back"), order + 10);
    _feedAnimation = AssetBundleManager::Instance()->InstantiatePrefab(curFoodConfig->Effect,
                                                                       FoodStage("animation")->GetTransform());
    if (_feedAnimation) {
      ExtentionNorra::SetUIParent(_feedAnimation, FoodStage("animation")->GetTransform());
      ExtentionNorra::SetLayer(_feedAnimation, engine::Layers::kUi);
      SetAllRenderers(_feedAnimation, order + 11);
      if (const auto skeleton = _feedAnimation->GetComponent<engine::SkeletonAnimation>()) {
        const auto& animations = skeleton->GetSkeleton()->GetData().Animations();
        // The name set on the component wins, then the first animation in the skeleton data. With
        // neither, the name stays empty and no animation is started.
        const std::string name = !skeleton->animationName.empty() ? skeleton->animationName
                                 : animations.empty()             ? ""
                                                                  : animations.front()->name;
        if (!name.empty()) skeleton->GetState()->SetAnimation(0, name, true);
      }
    }
  }
  std::string heroChibi;
  if (const HeroConfig* row = hero ? hero->Config : nullptr; row && row->DefaultCard()) {
    heroChibi = row->DefaultCard()->SDResPath();
  }
  // False when she has no chibi path or when the creation is refused. EndMeal is then delayed, not
  // called directly, because the end of this method deactivates _trans: run at once, its
  // SetActive(true) would be undone and the panel would stay hidden.
  const bool eats =
      !heroChibi.empty() && UtilGame::CreateAnimationMono(heroChibi, Bind(this, &PaintingPanel::OnHeroineChibi));
  // Without her chibi nothing would end the scene, and touch would stay locked: the meal ends in the next frame.
  if (!eats) engine::Tweens::DelayedCall(0, Bind(this, &PaintingPanel::EndMeal));
  UtilGame::CreateAnimationMono(PaintingMgr::kInnkeeperChibi, Bind(this, &PaintingPanel::OnPartnerChibi));
  HideFoodList();
  _trans->GetGameObject()->SetActive(false);
}

void PaintingPanel::PlaceChibi(Handle<SpineAnimationMono> chibi, const std::string& holder, int order) {
  // A dish without an Effect skips the branch in PlayFeedAnimation that switches the back on, so
  // it's done here as well.
  FoodStage("back")->SetActive(true);
  ExtentionNorra::SetLayer(chibi->GetGameObject(), engine::Layers::kUi);
  chibi->GetTransform()->SetParent(FoodStage(holder)->GetTransform(), false);
  chibi->GetTransform()->SetLocalScale({1, 1, 1});
  chibi->GetTransform()->SetLocalPosition({0, 0, 0});
  SetAllRenderers(chibi->GetGameObject(), order);
}

void PaintingPanel::OnHeroineChibi(Handle<SpineAnimationMono> chibi) {
  if (!chibi) return;
  _leftSDAnimation = chibi;
  PlaceChibi(chibi, "left_animation", CanvasOrder() + 11);
  // Added before Play, so the end of the eating animation can't be missed. This is what leads to
  // EndMeal and closes the scene.
  chibi->AnimationState()->completed.Add(Bind(this, &PaintingPanel::OnFeedAnimationComplete));
  const std::string eat = curFoodConfig ? curFoodConfig->EatAnimation() : "";
  chibi->Play(eat, false, 0, 0);
  Painting()->SetTouchArea(PaintingMgr::AllClose);
  if (chibi->skeleton()->FindBone("headtop")) {
    const float length = chibi->GetAniamtionTime(eat);
    engine::Tweens::DelayedCall(1, Bind(this, [this, chibi, length] { PlayHeadEffect(chibi, length); }));
  }
}

void PaintingPanel::PlayHeadEffect(Handle<SpineAnimationMono> chibi, float length) {
  // A second has passed since the call was set up, and EndMeal may have destroyed the chibi
  // meanwhile.
  if (!chibi) return;
  const engine::Bone* bone = chibi->skeleton()->FindBone("headtop");
  const Vector3 scale = chibi->GetTransform()->WorldScale();
  // Bone coordinates are relative to the skeleton, so they are scaled and then shifted by the
  // chibi's position, with the effect placed half a unit lower. A bone at y 4, a scale of 0.5 and
  // a chibi at y 1 give 4 * 0.5 + 1 - 0.5 = 2.5.
  const Vector3 at = Vector3(bone->worldX * scale.x, bone->worldY * scale.y, 0) + chibi->GetTransform()->Position() +
                     Vector3(0, -0.5f, 0);
  const auto effect =
      PortraitEffects::Play(loveEffects[status], length, FoodStage("animation")->GetTransform(), {}, true);
  if (const Handle<GameObject> object = PortraitEffects::ObjectOf(effect)) {
    object->GetTransform()->SetPosition(at);
    EffectGroup::PlaySfx(object);
  }
}

// No completion handler here: the partner just sits by, and the heroine's animation alone decides
// how long the meal lasts.
void PaintingPanel::OnPartnerChibi(Handle<SpineAnimationMono> chibi) {
  if (!chibi) return;
  _rightSDAnimation = chibi;
  PlaceChibi(chibi, "right_animation", CanvasOrder() + 11);
  chibi->Play(kPartnerIdle, true, 0, 0);
}

void PaintingPanel::OnFeedAnimationComplete(engine::TrackEntry&) { EndMeal(); }

void PaintingPanel::EndMeal() {
  // Reached from an animation event or a delayed call, by which time the view may be gone.
  if (!_trans) return;
  _favorRootTrans->GetGameObject()->SetActive(true);
  _trans->GetGameObject()->SetActive(true);
  for (const auto& object : {_feedAnimation, _leftSDAnimation ? _leftSDAnimation->GetGameObject() : nullptr,
                             _rightSDAnimation ? _rightSDAnimation->GetGameObject() : nullptr}) {
    if (object) engine::Destroy(object);
  }
  _feedAnimation = nullptr;
  _leftSDAnimation = _rightSDAnimation = nullptr;
  FoodStage("back")->SetActive(false);
  if (!HasCleanMouthEvent()) {
    FeedOver();
    return;
  }
  const auto painting = Painting();
  ShowPinkBack();
  // Lifts the portrait for the wiping; ResetLayer in ExitCleanMouth takes it back.
  painting->AddLayer(CanvasOrder());
  const auto portrait = painting->SpineAnimation();
  if (portrait) {
    portrait->Stop();
    // Not every portrait has the feed idle, so the plain idle stands in for it.
    const bool shy = portrait->Contains(sFeedIdleAnimation);
    painting->PlayPaintingAnimation(shy ? sFeedIdleAnimation : PaintingMgr::sIdleAnimation, true, 1, 0.2f, true);
  }
  ShowGrains(true, sMaxFeedCleanCount);
  // The wait matches the one-second fade of ShowPinkBack, so the portrait moves near once the
  // backdrop is fully there, and wiping opens only when that move is done.
  engine::Tweens::DelayedCall(
      1, Bind(this, [this] { Painting()->SwitchToNearTween(0.5f, Bind(this, &PaintingPanel::StartWipe)); }));
}

bool PaintingPanel::HasCleanMouthEvent() const {
  return hero && hero->HeroEvent == Game::HeroEventType::HeroEventType_CleanMouth;
}

// The slots are numbered from 1 and upTo is included: hiding up to 2 clears slots 1 and 2 and
// leaves the others as they are. Calling it again with the same number changes nothing more.
void PaintingPanel::ShowGrains(bool show, int upTo) {
  const auto portrait = Painting()->SpineAnimation();
  if (!portrait) return;
  for (int i = 1; i <= upTo; ++i) {
    const std::string slot = sBonePrefixFeedLeaving + std::to_string(i);
    show ? portrait->ShowBone(slot, slot) : portrait->HideBone(slot);
  }
}

void PaintingPanel::StartWipe() {
  const auto painting = Painting();
  if (const auto cloth = painting->_handkerchiefTrans) {
    SetAllRenderers(cloth->GetGameObject(), CanvasOrder() + 20);
    // Starts at 1 because the first child stays as it is.
    for (int i = 1; i < cloth->ChildCount(); ++i) cloth->Child(i)->GetGameObject()->SetActive(false);
  }
  painting->SetTouchArea(PaintingMgr::Body);
  painting->OpenPetTouchMode(Bind(this, &PaintingPanel::OnCleanMouthDrag),
                             Bind(this, &PaintingPanel::OnCleanMouthDragStop), true, PaintingMgr::Feed);
  pettingTips->GetGameObject()->SetActive(true);
  pettingText->SetText(ExtentionNorra::_ToI18nFormate("favor_clean_tips", hero->Config ? hero->Config->HeroName : ""));
}

void PaintingPanel::OnCleanMouthDrag(float dragLength) {
  // FeedCleanMouthOver clears the event, so drags that still arrive after the last grain can't
  // finish the wiping twice.
  if (!HasCleanMouthEvent()) return;
  const auto painting = Painting();
  // Started only if it isn't running yet; otherwise each drag step would begin the animation anew.
  if (const auto portrait = painting->SpineAnimation(); portrait && !portrait->IsPlaying(sFeedCleanAnimation)) {
    painting->PlayPaintingAnimation(sFeedCleanAnimation, true, 1, 0, true);
  }
  // The length adds up over separate strokes, since lifting the finger doesn't reset it. The
  // division is cut to a whole number: if CleanDragFactor were 100, a sum of 250 would hide grains
  // 1 and 2, and 300 the third.
  _cleanDragLengthSum += dragLength;
  const int grains = static_cast<int>(_cleanDragLengthSum / CleanDragFactor);
  if (grains >= 1) ShowGrains(false, std::min(grains, sMaxFeedCleanCount));
  if (grains >= sMaxFeedCleanCount) FeedCleanMouthOver();
}

void PaintingPanel::OnCleanMouthDragStop() {
  Painting()->PlayPaintingQueueAnimation(sFeedIdleAnimation, true, 0, 1, 0, true);
}

void PaintingPanel::FeedCleanMouthOver() {
  _favorRootTrans->GetGameObject()->SetActive(true);
  _trans->GetGameObject()->SetActive(true);
  pettingTips->GetGameObject()->SetActive(false);
  pettingText->SetText("");
  const auto painting = Painting();
  if (HasCleanMouthEvent()) {
    _cleanDragLengthSum = 0;
    painting->ClosePetTouchMode();
    PlayerNetWork::Instance()->SendRPC(
        ServerCSCmdsCodes::HERO_ACTION,
        Game::HeroEventWrap{.HeroID = heroID, .EventType = Game::HeroEventType::HeroEventType_CleanMouth}, true);
    // Cleared right after sending, without waiting for an answer, which turns HasCleanMouthEvent
    // false at once. It must come after the check above, or the request would never be sent.
    hero->HeroEvent = Game::HeroEventType::HeroEventType_None;
  }
  const PaintingConfig* row = painting->currentPainting();
  const DialogConfig* line = row ? row->GetRandomWipeMouthDialog() : nullptr;
  if (!line) {
    ExitCleanMouth(false);
    return;
  }
  // Keeps the portrait moving during the dialog; FeedOver later sets this again by whether her
  // skin is dynamic.
  if (const auto portrait = painting->SpineAnimation()) portrait->SetKeepMove(true);
  painting->ShowDialog(line, Bind(this, &PaintingPanel::ExitCleanMouth));
}

void PaintingPanel::ExitCleanMouth(bool) {
  if (hero) {
    AddFavorPopPanel::Show(hero->AddFavorNum, heroID, {}, false, 0);
    // Emptied once shown, so the same gain isn't announced a second time.
    hero->AddFavorNum = 0;
  }
  // The steps are nested to run in turn: half a second moving away, one second of fading, and only
  // then the poke state, the layer and FeedOver. Put side by side, the layer would drop while the
  // backdrop is still visible.
  Painting()->SwitchToFarTween(0.5f, Bind(this, [this] {
                                 engine::Tweens::Fade(cgpCleanMouth, 0, 1)->OnComplete(Bind(this, [this] {
                                   cgpCleanMouth->GetGameObject()->SetActive(false);
                                   const auto painting = Painting();
                                   if (UtilGame::IsHonjinInside()) {
                                     painting->ChangeStateToPreTouch();
                                   } else {
                                     painting->ForcePokeNormalState();
                                   }
                                   painting->ResetLayer();
                                   FeedOver();
                                 }));
                               }));
}

void PaintingPanel::ShowPinkBack() {
  // Set to zero before the object is switched on, so it can't flash up at an old alpha.
  cgpCleanMouth->alpha = 0;
  cgpCleanMouth->GetGameObject()->SetActive(true);
  engine::Tweens::Fade(cgpCleanMouth, 1, 1);
  Painting()->ForcePokeNoneState();
}

void PaintingPanel::HidePinkBack() {
  engine::Tweens::Fade(cgpCleanMouth, 0, 1)->OnComplete(Bind(this, [this] {
    cgpCleanMouth->GetGameObject()->SetActive(false);
  }));
  Painting()->ForcePokeNormalState();
}

void PaintingPanel::FeedOver() {
  const auto painting = Painting();
  if (const auto portrait = painting->SpineAnimation()) {
    portrait->SetKeepMove(PlayerResources::Instance()->IsHeroSkinDynamic(heroID));
  }
  painting->ResetPaintingAnimationToStatic();
  FavorScripts::ShowFavorInfo(favorNew->GetGameObject(), heroID);
  if (hero) txtProgress->SetText(Fullness(*hero));
  Top->GetGameObject()->SetActive(true);
  ShowFoodList();
  // Copied before the update, as RefreshFavorList overwrites the field and the comparison below
  // needs the count from before the meal.
  const int likedBefore = unlockFoodCount;
  OnHeroFavorUpdate(true);
  if (!hero) return;
  const bool likedMore = hero->UnlockFoodCount() > likedBefore;
  // A used-up dish must leave the list, so it's rebuilt without a selection. If only the liked
  // dishes grew, the food list is rebuilt too, because the new favorite moves to the front, but
  // the selection is kept. Otherwise refreshing the selected cell is enough to show its new count.
  if (CurrentFood && CurrentFood->Count < 1) {
    RefreshFoodList(false);
    if (likedMore) RefreshFavorList();
  } else if (likedMore) {
    RefreshFavorList();
    RefreshFoodList(true);
  } else {
    gridFood->RefreshSelect();
  }
}

void PaintingPanel::PlayFeedResultEffect() {
  PortraitEffects::Forget(m_playFeedResultEffect);
  // Its end goes to the portrait panel that is open as it starts; with none open, nothing follows it.
  const Handle<PaintingPanel> open = CBGameUIManager::Instance()->GetPanel<PaintingPanel>();
  const Action<> finished = open ? Bind(open, &PaintingPanel::PlayFeedResultEffectFinished) : Action<>{};
  const auto effect = PortraitEffects::Play(likeHateEffect[status], 1, _trans, finished, true);
  // The handle is kept only if PlayFeedResultEffectFinished will come to clear it; without an open
  // panel nothing would.
  m_playFeedResultEffect = open ? effect : nullptr;
}

void PaintingPanel::PlayFeedResultEffectFinished() {
  m_playFeedResultEffect = nullptr;
  // The view may have closed while the effect was running. The flag passed on is true only for a
  // dish whose config says it adds no favor; with no config it's false.
  if (Source()) OnHeroFavorUpdate(curFoodConfig && !curFoodConfig->isAddFavor());
}

}  // namespace vorda
