/*
 * Runs the story steps that show, hide, move, zoom, shake or animate a character's portrait, or
 * bind an effect to it. The story panel keeps a record per character name: showing adds it, hiding
 * deletes it, and the steps between look the portrait up through it. A portrait is a root object
 * with a child named "body" that carries the skeleton; moves act on the root, zooms on the body. A
 * step begins in onStart, advances through tweens or onUpdate, and reports its end by setting
 * _isComplete, after which onComplete settles the final state. Names of the bottom left player are
 * handled apart, because that player has a drawn picture instead of stage objects.
 */
#include "story/actions/portrait_actions.h"

#include "assets/asset_bundle_manager.h"
#include "core/objects/hierarchy.h"
#include "core/text/text.h"
#include "core/visuals/figures.h"
#include "design/cards/card_series_design.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "design/stories/story_extra_configs.h"
#include "engine/object/random.h"
#include "engine/object/time.h"
#include "engine/render/render_texture.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/tween/tweens.h"
#include "features/portrait/painting/painting_drag.h"
#include "features/portrait/painting/painting_mgr.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "story/actions/effect_actions.h"
#include "story/panels/story_panel.h"
#include "story/runner/c_process.h"
#include "ui/effects/cb_effect_pool.h"

namespace vorda {
namespace {

// Fallback when a show names no animation or one the skeleton lacks, and the loop an animation
// step returns to when it asks for idle.
constexpr char kBaseAnimation[] = "base_01";
// The one skin name that goes through the unlock check; other names are only checked for
// existence.
constexpr char kSpaClothes[] = "Clothes_B";
/// Every portrait's head top stands this high above its root, in units of the screen's height ratio.
constexpr float kHeadTopHeight = 7.5f;
// Taken off after the ratio is applied, so it does not grow with it: ratio 1 puts the head top at
// 3.75, ratio 1.2 at 5.25.
constexpr float kHeadTopDrop = 3.75f;

const CardSeriesDesign* SeriesRow(int cardSID, int skinType) {
  return CardSeriesDesign::_()->GetData(cardSID, static_cast<SkinType>(skinType));
}

// Looks on the object itself, so it needs the body and not the portrait's root; FirstSkeletonUnder
// is the one that searches below a root.
Handle<engine::SkeletonAnimation> SkeletonOf(Handle<GameObject> body) {
  return body ? body->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

// Called from running fades, so the pose is fetched anew each time and a null skeleton or pose is
// passed over.
void SetAlpha(Handle<engine::SkeletonAnimation> skeleton, float alpha) {
  if (const auto pose = skeleton ? skeleton->GetSkeleton() : nullptr) pose->color.a = alpha;
}

}  // namespace

// Reads "x,y,z" as a scale. Fewer than three parts gives 1,1,1, so an empty end scale means normal
// size; a part that is no number counts as 0, so "2,a,1" gives 2,0,1.
Vector3 ShowCharacterAction::ConvertVector3(const std::string& text) {
  const std::vector<std::string> parts = SplitAny(text, ",");
  if (parts.size() < 3) return Vector3(1);
  return {TryParse<float>(parts[0]).value_or(0), TryParse<float>(parts[1]).value_or(0),
          TryParse<float>(parts[2]).value_or(0)};
}

// Finds the skeleton's path first, then takes one of three ways: the player's picture, a portrait
// already on record, or newly built objects. Returns that show nothing must set _isComplete
// themselves, because onUpdate does so only after InitCharacter has set _initOver.
void ShowCharacterAction::onStart() {
  CActionBaseOf::onStart();
  _storyPanel = _owner;
  _storyPanel->stageMask->Active();
  const ShowCharacterMeta& meta = realMeta();
  std::string character = meta.character;
  std::string headIcon = meta.headIcon;
  _spineRes.clear();
  // A numeric source is a card id whose design rows supply the path, name and icon; any other text
  // is the asset path itself.
  const std::optional<int> cardSID = TryParse<int32_t>(meta.source);
  SceneType sceneType = SceneType::Normal;
  if (cardSID) {
    // A locked outfit stays on the Normal painting row; GetSkinName repeats the check for the
    // skin, so path and skin agree.
    if (meta.cloth == kSpaClothes && IsSpaUnlock(*cardSID, meta.skinType)) sceneType = SceneType::SPA;
    const CardSeriesDesign* series = SeriesRow(*cardSID, meta.skinType);
    if (!series) {
      _isComplete = true;
      return;
    }
    _paintingID = series->PaintingID;
    const PaintingConfig* painting = PaintingConfig::_()->GetData(_paintingID, sceneType);
    if (!painting) {
      _isComplete = true;
      return;
    }
    _spineRes = painting->spineRes;
    // The step's own name and icon win; the card only fills in what was left empty.
    if (character.empty() && series->HeroConf()) character = series->HeroConf()->HeroName;
    if (headIcon.empty()) headIcon = series->IconHead;
  } else {
    _spineRes = meta.source;
  }
  if (character.empty()) {
    _isComplete = true;
    return;
  }
  // Must come before the empty path test below, since ShowPlayer takes an empty path as the order
  // to clear the picture.
  if (CProcess::IsBottomLeftPlayerName(character)) {
    ShowPlayer(static_cast<int>(sceneType));
    return;
  }
  auto record = _storyPanel->GetPaintingInfo(character);
  // A record is reused only while its transform exists and its skeleton path is the same. The same
  // name with another path drops the record and is built afresh.
  if (record && (record->ResPath() != _spineRes || !record->Trans())) {
    _storyPanel->DeletePaintingInfo(character);
    record = nullptr;
  }
  if (_spineRes.empty()) {
    _isComplete = true;
    return;
  }
  // A reused portrait keeps its objects but gets a new layer, and goes through InitCharacter again
  // for skin, animation and entrance.
  if (record) {
    _zaku = record->Trans();
    _zaku->GetGameObject()->SetActive(true);
    const Handle<Transform> body = _zaku->Find("body");
    InitCharacter(body ? body->GetGameObject() : nullptr, _storyPanel->GetNewPaintingLayer(), cardSID.value_or(0));
    return;
  }
  const Handle<GameObject> root = GameObject::Create(character);
  const Handle<GameObject> body = GameObject::Create("body");
  const auto asset = AssetBundleManager::Instance()->LoadAsset<engine::SkeletonDataAsset>(body, _spineRes);
  if (!asset) {
    // Neither object has a record: left in the scene, each failed show would add two that nothing ever removes.
    Destroy(root);
    Destroy(body);
    _isComplete = true;
    return;
  }
  const Handle<engine::SkeletonAnimation> skeleton = body->AddComponent<engine::SkeletonAnimation>();
  skeleton->skeletonDataAsset = asset;
  const auto data = asset->GetSkeletonData();
  // Set ahead of Initialize, which builds the skeleton with this skin. Only existence is tested
  // here; InitCharacter sets the skin again with the unlock check applied.
  skeleton->initialSkinName = !meta.cloth.empty() && data && data->FindSkin(meta.cloth)
                                  ? meta.cloth
                                  : ExtentionNorra::FirstOrDefaultSkin(asset);
  skeleton->Initialize(true);
  const int layer = _storyPanel->GetNewPaintingLayer();
  body->AddComponent<SpineAnimationMono>();
  body->AddComponent<PaintingDrag>();
  body->GetTransform()->SetParent(root->GetTransform(), false);
  _storyPanel->AddPaintingInfo(character, headIcon, cardSID.value_or(0), _spineRes, root->GetTransform());
  // Needed before InitCharacter, which places and scales through _zaku without testing it.
  _zaku = root->GetTransform();
  InitCharacter(body, layer, cardSID.value_or(0));
}

/// The player is drawn into the picture at the bottom left, not put on the stage.
void ShowCharacterAction::ShowPlayer(int sceneType) {
  // Reached with an empty path when the step has no source: the picture is then taken away instead
  // of drawn.
  if (_spineRes.empty()) {
    _storyPanel->ClearPrincessImg();
    _isComplete = true;
    return;
  }
  _storyPanel->princessImg->GetGameObject()->SetActive(false);
  const Handle<engine::RenderTexture> picture = PaintingMgr::ShowUIPainting(
      _paintingID, static_cast<SceneType>(sceneType), true, {0, 0}, GetSkinName(nullptr), realMeta().animation, 1);
  _storyPanel->princessImg->SetTexture(picture.As<engine::Texture>());
  // Her lines animate her, and the moves and shakes of her name move her, through the skeleton drawn for layer 1.
  const Handle<PaintingDrag> shown = PaintingMgr::spineUI1;
  _storyPanel->princessSpine = shown ? shown->GetGameObject()->GetComponent<engine::SkeletonAnimation>() : nullptr;
  _isComplete = true;
}

// Shared by new and reused portraits. It fits the body, sets animation and skin, then starts the
// entrance, whose parts each raise a flag that onUpdate waits for. Without a built skeleton the
// step ends here.
void ShowCharacterAction::InitCharacter(Handle<GameObject> body, int layer, int cardSID) {
  const Handle<engine::SkeletonAnimation> skeleton = SkeletonOf(body);
  if (skeleton) skeleton->sortingOrder = layer;
  if (!skeleton || !skeleton->GetSkeleton()) {
    _isComplete = true;
    return;
  }
  SetLihui(skeleton);
  const ShowCharacterMeta& meta = realMeta();
  const auto data = skeleton->skeletonDataAsset->GetSkeletonData();
  const bool hasAnimation = !meta.animation.empty() && data && data->FindAnimation(meta.animation);
  skeleton->GetState()->SetAnimation(0, hasAnimation ? meta.animation : kBaseAnimation, true);
  if (const std::string skin = GetSkinName(skeleton); !skin.empty()) skeleton->GetSkeleton()->SetSkin(skin);
  _initOver = true;
  // Set when Skip starts a step that had not begun: the portrait goes straight to its end place
  // and scale, and no tween is created.
  if (_isSkip) {
    _zaku->SetPosition({meta.position.x, 0, 0});
    _zaku->SetLocalScale(ConvertVector3(meta.endScale));
    _isToPositionOver = _isToScaleOver = _isToColorOver = true;
    _isComplete = true;
    return;
  }
  ToPosition();
  ToScale();
  // The fade runs only if ToScale started no tween. With a start scale, an end scale and a scale
  // time of 1 the portrait grows in without fading; with the start scale empty it fades in.
  if (_isToScaleOver) {
    ToAlpha(skeleton);
  } else {
    _isToColorOver = true;
  }
  // A time scale of 0 holds the animation still on its pose, while the portrait itself can still
  // slide, scale and fade.
  skeleton->timeScale = IsMovingSpaUnlock(cardSID, meta.skinType) ? 1 : 0;
}

// Sizes the body and shifts it so the head top lands at one height whatever the skeleton's size.
// With scale 0.5, ratio 1 and a head bone at 10, y becomes 7.5 - 3.75 - 5 = -1.25, and the head
// top sits at -1.25 + 5 = 3.75. Without a row scale and ratio are 1; without the bone the body's
// origin is placed at that height.
void ShowCharacterAction::SetLihui(Handle<engine::SkeletonAnimation> skeleton) {
  const StoryAssConfig* row = StoryAssConfig::_()->GetData(_spineRes);
  const float scale = row ? row->scale : 1;
  const float ratio = row ? row->ScreenRatio : 1;
  const engine::Bone* headTop = skeleton->GetSkeleton()->FindBone("headtop");
  const float headHeight = headTop ? headTop->worldY : 0;
  const Handle<Transform> body = skeleton->GetTransform();
  body->SetLocalScale(Vector3(scale));
  Vector3 local = body->LocalPosition();
  local.y = kHeadTopHeight * ratio - kHeadTopDrop - scale * headHeight;
  body->SetLocalPosition(local);
}

// With a skeleton, an empty or unknown cloth gives the default skin. ShowPlayer passes null, so
// the name cannot be looked up and is returned as it stands, except that a locked outfit gives an
// empty name. InitCharacter leaves the skin alone on an empty result.
std::string ShowCharacterAction::GetSkinName(Handle<engine::SkeletonAnimation> skeleton) const {
  const ShowCharacterMeta& meta = realMeta();
  const auto data = skeleton ? skeleton->skeletonDataAsset->GetSkeletonData() : nullptr;
  if (skeleton && (meta.cloth.empty() || !data || !data->FindSkin(meta.cloth))) {
    return ExtentionNorra::FirstOrDefaultSkin(skeleton->skeletonDataAsset);
  }
  const std::optional<int> cardSID = TryParse<int32_t>(meta.source);
  if (meta.cloth == kSpaClothes && cardSID && !IsSpaUnlock(*cardSID, meta.skinType)) {
    return skeleton ? ExtentionNorra::FirstOrDefaultSkin(skeleton->skeletonDataAsset) : "";
  }
  return meta.cloth;
}

// Only x of the position counts; y and z are put at 0. Fade 1 enters from one unit to the left and
// 2 from the right, so x 2 with fade 1 slides from 1 to 2. Any other fade, or no fade time, places
// the portrait at once.
void ShowCharacterAction::ToPosition() {
  const ShowCharacterMeta& meta = realMeta();
  const Vector3 place{meta.position.x, 0, 0};
  if ((meta.fade == 1 || meta.fade == 2) && meta.fadeTime > 0) {
    _zaku->SetPosition(place + Vector3(meta.fade == 1 ? -1 : 1, 0, 0));
    engine::Tweens::Move(_zaku, place, meta.fadeTime)->OnComplete(Bind(this, [this] { _isToPositionOver = true; }));
  } else {
    _zaku->SetPosition(place);
    _isToPositionOver = true;
  }
}

// Needs both scales and a positive time. Otherwise the scale is left as it is until onComplete
// applies the end scale.
void ShowCharacterAction::ToScale() {
  const ShowCharacterMeta& meta = realMeta();
  if (meta.startScale.empty() || meta.endScale.empty() || meta.scaleTime <= 0) {
    _isToScaleOver = true;
    return;
  }
  _zaku->SetLocalScale(ConvertVector3(meta.startScale));
  engine::Tweens::Scale(_zaku, ConvertVector3(meta.endScale), meta.scaleTime)
      ->SetEase(engine::Ease::Linear)
      ->OnComplete(Bind(this, [this] { _isToScaleOver = true; }));
}

void ShowCharacterAction::ToAlpha(Handle<engine::SkeletonAnimation> skeleton) {
  const float fadeTime = realMeta().fadeTime;
  // A portrait shown again comes back in its own colours, however a line or a choice had dimmed it.
  const auto pose = skeleton->GetSkeleton();
  if (fadeTime <= 0) {
    pose->color = Color(1, 1, 1, 1);
    _isToColorOver = true;
    return;
  }
  pose->color = Color(1, 1, 1, 0);
  engine::Tweens::FromTo(skeleton.Get(), 0.0f, 1.0f, fadeTime,
                         Action<float>([skeleton](float alpha) { SetAlpha(skeleton, alpha); }))
      ->OnComplete(Bind(this, [this] { _isToColorOver = true; }));
}

// Requires AttachProcess. With the lock off everything is open; a card without a row is not. After
// that an owned hero's own unlock decides, and heroes of the Story type pass even when not owned
// or not unlocked.
bool ShowCharacterAction::IsSpaUnlock(int cardSID, int skinType) const {
  if (!AttachProcess->EnableSpaClothesLock()) return true;
  const CardSeriesDesign* series = SeriesRow(cardSID, skinType);
  if (!series) return false;
  const auto hero = PlayerResources::Instance()->GetHero(series->HeroId);
  if (hero && hero->UnlockSpa()) return true;
  return series->HeroConf() && series->HeroConf()->Type == HeroType::Story;
}

// True also when the lock is off, the outfit is still locked, or the player has no such hero. Only
// an owned hero whose outfit is open is asked for the moving unlock.
bool ShowCharacterAction::IsMovingSpaUnlock(int cardSID, int skinType) const {
  if (!AttachProcess->EnableSpaClothesLock() || !IsSpaUnlock(cardSID, skinType)) return true;
  const CardSeriesDesign* series = SeriesRow(cardSID, skinType);
  const auto hero = series ? PlayerResources::Instance()->GetHero(series->HeroId) : nullptr;
  return !hero || hero->UnlockMovingSpa();
}

// The parts may end in different frames, so the slowest decides: a slide of 0.5 and a scaling of 2
// finish after 2.
void ShowCharacterAction::onUpdate() {
  if (_initOver && _isToPositionOver && _isToScaleOver && _isToColorOver) _isComplete = true;
}

// Also reached through a skip in mid-entrance, so the tweens are killed first; otherwise they
// would write over the end values set here. _zaku is null after a failed show and for the player's
// picture, which leaves nothing to settle.
void ShowCharacterAction::onComplete() {
  if (!_zaku) return;
  const ShowCharacterMeta& meta = realMeta();
  engine::Tweens::Kill(_zaku);
  _zaku->SetLocalScale(ConvertVector3(meta.endScale));
  if (meta.fade > 0) _zaku->SetPosition({meta.position.x, 0, 0});
  _zaku = nullptr;
}

// A step that has not begun is started here, so that the portrait exists for later steps that look
// it up by name. Completion is then carried out at once, and the skip is reported done only after
// it.
void ShowCharacterAction::Skip() {
  SetIsSkipDone(false);
  RemoveDelayStartTask();
  if (!_isStart) {
    _isSkip = true;
    onStart();
  }
  _isComplete = true;
  Complete();
  SetIsSkipDone(true);
}

bool ShowCharacterAction::IgnoreWhenSkip() const { return false; }

// With a fade the step ends in onUpdate; without a fade time or a skeleton it ends at once. The
// player's picture is just switched off, and onUpdate then ends the step once the fade time has
// passed.
void HideCharacterAction::onStart() {
  CActionBaseOf::onStart();
  _totalTime = 0;
  const HideCharacterMeta& meta = realMeta();
  if (meta.character.empty()) {
    _isComplete = true;
    return;
  }
  _paintingGO = _owner->GetPaintingTrans(meta.character);
  if (!_paintingGO) {
    if (CProcess::IsBottomLeftPlayerName(meta.character)) {
      _owner->princessImg->GetGameObject()->SetActive(false);
    } else {
      _isComplete = true;
    }
    return;
  }
  if (meta.fade == 1 || meta.fade == 2) {
    const Vector3 direction{meta.fade == 1 ? -1.0f : 1.0f, 0, 0};
    _targetPos = _paintingGO->Position() + direction;
    // Covers the one unit within the fade time: 0.5 gives a speed of 2. A time of 0 or less would
    // not divide sensibly, and the step completes below without moving.
    _speed = meta.fadeTime > 0 ? direction / meta.fadeTime : Vector3(0);
  }
  const Handle<Transform> body = _paintingGO->Find("body");
  const auto skeleton = body ? SkeletonOf(body->GetGameObject()) : nullptr;
  if (meta.fadeTime > 0 && skeleton && skeleton->GetSkeleton()) {
    // Starts from the present alpha, so a portrait that is already half faded does not flash back
    // to full.
    const float from = skeleton->GetSkeleton()->color.a;
    engine::Tweens::FromTo(skeleton.Get(), from, 0.0f, meta.fadeTime,
                           Action<float>([skeleton](float alpha) { SetAlpha(skeleton, alpha); }));
  } else {
    _isComplete = true;
  }
}

void HideCharacterAction::onUpdate() {
  const float delta = engine::Time::Delta();
  _totalTime += delta;
  if (_totalTime > realMeta().fadeTime) _isComplete = true;
  const int fade = realMeta().fade;
  if ((fade != 1 && fade != 2) || !_paintingGO) return;
  const Vector3 step = _speed * delta;
  // Moves only while more than one step remains, then snaps, so it cannot overshoot: at speed 2
  // and a frame of 0.1 the step is 0.2, and with 0.15 left it lands on the target.
  if (glm::distance(_paintingGO->Position(), _targetPos) > glm::length(step)) {
    _paintingGO->SetPosition(_paintingGO->Position() + step);
  } else {
    _paintingGO->SetPosition(_targetPos);
    _isComplete = true;
  }
}

void HideCharacterAction::onComplete() {
  const std::string& character = realMeta().character;
  if (_paintingGO) {
    // Sent before the object is switched off and its record deleted; a move still running on this
    // character listens for it to end itself.
    WorldEvent::Dispatcher(EventConfig::STORY_REMOVE_PAINTING, Any(character));
    _paintingGO->GetGameObject()->SetActive(false);
    _paintingGO = nullptr;
  }
  if (!_owner) return;
  // The deleted record still tells which effect was bound to the portrait. That effect is taken
  // off the process's list and stopped, or it would play on without its portrait.
  if (const auto record = _owner->DeletePaintingInfo(character); record && AttachProcess) {
    if (const auto effect = AttachProcess->DeleteEffect(record->BindEffectID())) {
      CBEffectPool::Instance()->StopEffect(effect);
    }
  }
}

void HideCharacterAction::Skip() {
  SetIsSkipDone(false);
  RemoveDelayStartTask();
  // An unstarted step has not looked up its portrait yet, and onComplete switches the object off
  // through that handle.
  if (!_isStart) onStart();
  _isComplete = true;
  Complete();
  SetIsSkipDone(true);
}

bool HideCharacterAction::IgnoreWhenSkip() const { return false; }

// Moving.

void MoveCharacterAction::onStart() {
  CActionBaseOf::onStart();
  const MoveCharacterMeta& meta = realMeta();
  _targetTrans = CProcess::IsBottomLeftPlayerName(meta.character) ? nullptr : _owner->GetPaintingTrans(meta.character);
  if (!_targetTrans) {
    _isComplete = true;
    return;
  }
  _zaku = _targetTrans->GetGameObject();
  if (meta.moveTime <= 0) {
    _targetTrans->SetPosition(meta.position);
    _isComplete = true;
    return;
  }
  // Registered only when a tween will run, because the portrait may be hidden in mid-move.
  // Completing, stopping and skipping all unregister it.
  WorldEvent::RegisterEvent(EventConfig::STORY_REMOVE_PAINTING, Bind(this, &MoveCharacterAction::OnPaintingRemoved));
  _tweenIDMove = "MoveCharater" + TweenSuffix();
  engine::Tweens::Move(_targetTrans, meta.position, meta.moveTime)
      ->SetEase(engine::Ease::Linear)
      ->SetId(_tweenIDMove)
      ->OnComplete(Bind(this, [this] { _isComplete = true; }));
  SetStorySpritePoolScale();
}

/// Scales the portrait's root, whatever the name says.
void MoveCharacterAction::SetStorySpritePoolScale() {
  const MoveCharacterMeta& meta = realMeta();
  if (meta.startScale.empty() || meta.endScale.empty()) return;
  // Named only once it runs: stopping this move must not end the scale tween of another move of hers of that name.
  _tweenIDScale = "MoveCharaterScale" + TweenSuffix();
  _targetTrans->SetLocalScale(ConvertVector3(meta.startScale));
  // Nothing waits for this tween: the step completes with the move, and a longer scale time simply
  // runs on.
  engine::Tweens::Scale(_targetTrans, ConvertVector3(meta.endScale), meta.scaleTime)->SetId(_tweenIDScale);
}

// Name and index together keep apart the tweens of several moves of one character: "A" with index
// 4 gives "A_4". Killing by id then ends only this step's tweens.
std::string MoveCharacterAction::TweenSuffix() const {
  return fmt::format("{}_{}", realMeta().character, realMeta().index);
}

// Differs from the show step's parser in its fallback: fewer than three parts gives 0, not 1, so
// "1,1" would shrink the portrait to nothing. Empty texts are turned away before it is called.
Vector3 MoveCharacterAction::ConvertVector3(const std::string& text) {
  const std::vector<std::string> parts = SplitAny(text, ",");
  if (parts.size() < 3) return Vector3(0);
  return {TryParse<float>(parts[0]).value_or(0), TryParse<float>(parts[1]).value_or(0),
          TryParse<float>(parts[2]).value_or(0)};
}

void MoveCharacterAction::PlaceAtTarget() {
  if (_targetTrans) _targetTrans->SetPosition(realMeta().position);
}

void MoveCharacterAction::StopListening() {
  // The same object and method as in the registration must be bound here for the two to match.
  WorldEvent::UnRegisterEvent(EventConfig::STORY_REMOVE_PAINTING, Bind(this, &MoveCharacterAction::OnPaintingRemoved));
}

void MoveCharacterAction::onComplete() {
  StopListening();
  PlaceAtTarget();
}

// Unlike on completion, the tweens may still be running; they are killed before the portrait is
// placed, or they would pull it away again.
void MoveCharacterAction::onStop() {
  StopListening();
  if (!_tweenIDMove.empty()) engine::Tweens::KillById(_tweenIDMove);
  if (!_tweenIDScale.empty()) engine::Tweens::KillById(_tweenIDScale);
  PlaceAtTarget();
}

// The event goes out for any portrait that is hidden, so the name in its body is compared first.
void MoveCharacterAction::OnPaintingRemoved(const CBEvent& event) {
  if (event.Body.As<std::string>() != realMeta().character) return;
  Stop();
  _isComplete = true;
}

void MoveCharacterAction::Skip() {
  RemoveDelayStartTask();
  if (!_tweenIDMove.empty()) engine::Tweens::KillById(_tweenIDMove);
  if (!_tweenIDScale.empty()) engine::Tweens::KillById(_tweenIDScale);
  if (_owner) {
    // Looked up by name and not through _targetTrans, which is still null if the move never
    // started; the portrait reaches its destination either way.
    if (const Handle<Transform> root = _owner->GetPaintingTrans(realMeta().character)) {
      root->SetPosition(realMeta().position);
    }
  }
  StopListening();
  _isComplete = true;
  SetIsSkipDone(true);
}

bool MoveCharacterAction::IgnoreWhenSkip() const { return false; }

// Zooming.

void ZoomCharacterAction::onStart() {
  CActionBaseOf::onStart();
  const ZoomCharacterMeta& meta = realMeta();
  const Handle<Transform> root =
      CProcess::IsBottomLeftPlayerName(meta.character) ? nullptr : _owner->GetPaintingTrans(meta.character);
  // Works on the body, so it does not disturb the scale that show and move steps set on the root.
  _zaku = root ? root->Find("body") : nullptr;
  if (!_zaku) {
    _isComplete = true;
    return;
  }
  // An absolute scale that replaces the one SetLihui gave the body: a body at 0.5 zoomed to 2 ends
  // at 2, not 1.
  _targetScale = Vector3(meta.scale);
  if (meta.fadeTime > 0) {
    _speed = (_targetScale - _zaku->LocalScale()) / meta.fadeTime;
  } else {
    _isComplete = true;
  }
}

void ZoomCharacterAction::onUpdate() {
  const float delta = engine::Time::Delta();
  // Stops when the rest fits into one frame's step and leaves the exact value to onComplete. If
  // the scale is already right, speed and distance are both 0 and the step ends on its first
  // update.
  if (glm::distance(_targetScale, _zaku->LocalScale()) <= glm::length(_speed) * delta) {
    _isComplete = true;
  } else {
    _zaku->SetLocalScale(_zaku->LocalScale() + _speed * delta);
  }
}

void ZoomCharacterAction::onComplete() {
  // Also the only place that applies the scale when there is no fade time.
  if (_zaku) _zaku->SetLocalScale(_targetScale);
}

// Shaking.

void ShakeCharacterAction::onStart() {
  CActionBaseOf::onStart();
  const ShakeCharacterMeta& meta = realMeta();
  if (CProcess::IsBottomLeftPlayerName(meta.character)) {
    // The player has no portrait root; ShowPlayer stored the drawn skeleton here for this use.
    if (_owner->princessSpine) _targetTrans = _owner->princessSpine->GetTransform();
  } else {
    _targetTrans = _owner->GetPaintingTrans(meta.character);
  }
  if (!_targetTrans) {
    _isComplete = true;
    return;
  }
  // Every jump is measured from this resting place and not from the last one, so the portrait does
  // not drift. The sign of a strength is ignored: x at 1 with 0.2 or -0.2 ranges from 0.8 to 1.2.
  _oldPos = _targetTrans->LocalPosition();
  const Vector2 reach{std::abs(meta.strengthX), std::abs(meta.strengthY)};
  _minPos = Vector2(_oldPos) - reach;
  _maxPos = Vector2(_oldPos) + reach;
  _deltaCountTime = 0;
  _allTime = 0;
}

void ShakeCharacterAction::onUpdate() {
  // The portrait can be removed while it shakes.
  if (!_targetTrans) {
    _isComplete = true;
    return;
  }
  // Jumps at most once per _deltaTime, whatever the frame rate; z is kept so the depth does not
  // change.
  if (_deltaCountTime >= _deltaTime) {
    const float x = engine::Random::Range(_minPos.x, _maxPos.x);
    const float y = engine::Random::Range(_minPos.y, _maxPos.y);
    _targetTrans->SetLocalPosition({x, y, _oldPos.z});
    _deltaCountTime = 0;
  }
  const float delta = engine::Time::Delta();
  _deltaCountTime += delta;
  _allTime += delta;
  if (_allTime >= realMeta().time) {
    _targetTrans->SetLocalPosition(_oldPos);
    _isComplete = true;
  }
}

void ShakeCharacterAction::Skip() {
  RemoveDelayStartTask();
  // Only after a start has _oldPos been read from the portrait; before that, writing it would
  // displace the portrait.
  if (_isStart && _targetTrans) _targetTrans->SetLocalPosition(_oldPos);
  _isComplete = true;
  SetIsSkipDone(true);
}

}  // namespace vorda

namespace vorda {
namespace {

constexpr Color kHighlighted{1, 1, 1, 1};
// The colour multiplies the portrait's own, so 0.5 halves the brightness while alpha 1 keeps it
// opaque.
constexpr Color kGreyed{0.5f, 0.5f, 0.5f, 1};

Handle<engine::SkeletonAnimation> FirstSkeletonUnder(Handle<Transform> root) {
  return root ? root->GetGameObject()->GetComponentInChildren<engine::SkeletonAnimation>() : nullptr;
}

// A mix duration of 0 cuts straight to the new animation instead of blending from the old one.
void PlayOnBaseTrack(engine::SkeletonAnimation& skeleton, std::string_view animation, bool loop) {
  if (const auto entry = skeleton.GetState()->SetAnimation(0, animation, loop)) entry->mixDuration = 0;
}

}  // namespace

// Animating a portrait.

void ShowCharacterAnimationAction::onStart() {
  CActionBaseOf::onStart();
  _totalTime = 0;
  const ShowCharacterAnimationMeta& meta = realMeta();
  const Handle<Transform> root = _owner ? _owner->GetPaintingTrans(meta.character) : nullptr;
  _animation = FirstSkeletonUnder(root);
  const auto data = _animation ? _animation->skeletonDataAsset->GetSkeletonData() : nullptr;
  // Unlike a show, an unknown animation is not replaced by the base one: the step ends, and the
  // highlight is left out too.
  if (!data || !data->FindAnimation(meta.animation)) {
    _isComplete = true;
    return;
  }
  PlayOnBaseTrack(*_animation, meta.animation, meta.loop);
  if (!meta.hightLight) return;
  // Relies on the portraits' roots sharing one parent: this one gets its full colour and its
  // siblings are greyed.
  for (const Handle<Transform> portrait : root->Parent()->Children()) {
    shaderCharacter(portrait, portrait == root ? kHighlighted : kGreyed);
  }
}

void ShowCharacterAnimationAction::onUpdate() {
  _totalTime += engine::Time::Delta();
  const ShowCharacterAnimationMeta& meta = realMeta();
  // A loop ends only by a positive loop time; with 0 or less it never completes from here. A
  // single play ignores the loop time and ends with its track.
  const bool done = meta.loop ? meta.loopTime > 0 && _totalTime > meta.loopTime : HasPlayedThrough();
  if (!done) return;
  _isComplete = true;
  if (meta.idle && _animation) PlayOnBaseTrack(*_animation, kBaseAnimation, true);
}

// Asks whatever now plays on track 0, which may be a later animation than this step's. An empty
// track counts as finished, so the step cannot wait on it forever.
bool ShowCharacterAnimationAction::HasPlayedThrough() const {
  const auto entry = _animation ? _animation->GetState()->GetCurrent(0) : nullptr;
  return !entry || entry->IsComplete();
}

void ShowCharacterAnimationAction::shaderCharacter(Handle<Transform> character, Color color) {
  const auto skeleton = FirstSkeletonUnder(character);
  if (const auto pose = skeleton ? skeleton->GetSkeleton() : nullptr) pose->color = color;
}

// Effects bound to a portrait.

void BindEffectAction::onStart() {
  CActionBaseOf::onStart();
  _totalTime = 0;
  const BindEffectMeta& meta = realMeta();
  _paintingGO = _owner ? _owner->GetPaintingTrans(meta.character) : nullptr;
  if (!_paintingGO) {
    _isComplete = true;
    return;
  }
  // A negative life lets the story go on at once, yet the effect is still played below and
  // onComplete leaves it running. A life of 0 also leaves it running, but the step stays open.
  if (meta.lifeTime < 0) _isComplete = true;
  const auto skeleton = FirstSkeletonUnder(_paintingGO);
  _effectInstance = CBEffectPool::Instance()->PlayEffect(meta.source, 0, false, false);
  const Handle<GameObject> effect = _effectInstance ? _effectInstance->Effect() : nullptr;
  if (!effect) {
    // Dropped so that onComplete sees nothing of its own to stop.
    _effectInstance = nullptr;
    _isComplete = true;
    return;
  }
  effect->GetTransform()->SetParent(_paintingGO, true);
  ExtentionNorra::SetLayer(effect, engine::Layers::Index("UI"));
  AttachProcess->AddEffect(meta.effectID, _effectInstance);
  // Through this id, hiding the portrait finds the effect and stops it.
  if (const auto record = _owner->GetPaintingInfo(meta.character)) record->SetBindEffectID(meta.effectID);
  const auto data = skeleton ? skeleton->skeletonDataAsset->GetSkeletonData() : nullptr;
  _bindBone = data && !meta.bind.empty() ? data->FindBone(meta.bind) : nullptr;
  if (_bindBone) {
    FollowBone();
    return;
  }
  effect->GetTransform()->SetPosition(_paintingGO->Position());
  // Without a bone the effect sits at the root and is numbered from one above the highest portrait
  // layer, so that it draws in front.
  StoryEffects::RenumberRenderers(effect, _owner->MaxPaintingLayer() + 1);
}

void BindEffectAction::onUpdate() {
  _totalTime += engine::Time::Delta();
  const float lifeTime = realMeta().lifeTime;
  if (lifeTime > 0 && _totalTime > lifeTime) _isComplete = true;
  FollowBone();
}

/// The bone's set-up position, so the effect moves with the portrait but not with the bone's animation.
void BindEffectAction::FollowBone() {
  const Handle<GameObject> effect = _effectInstance ? _effectInstance->Effect() : nullptr;
  if (!_bindBone || !effect || !_paintingGO) return;
  const Vector2 offset = realMeta().offset;
  // Bone and offset are taken in the root's space, so the root's place and scale apply to both:
  // bone 1,5 and offset 0,0.5 under a root at 3,0 with scale 2 gives 5,11.
  effect->GetTransform()->SetPosition(
      _paintingGO->TransformPoint({_bindBone->x + offset.x, _bindBone->y + offset.y, 0}));
}

void BindEffectAction::onComplete() {
  const BindEffectMeta& meta = realMeta();
  // A bind that played nothing owns nothing: clearing its id would take an earlier bind's effect of the same id off the
  // runner's list, and nothing would ever stop that effect then.
  if (meta.lifeTime <= 0 || !_effectInstance) return;
  if (AttachProcess) AttachProcess->DeleteEffect(meta.effectID);
  CBEffectPool::Instance()->StopEffect(_effectInstance);
  _effectInstance = nullptr;
  // The effect is gone, so a later hide must not look for it under this id.
  if (const auto record = _owner ? _owner->GetPaintingInfo(meta.character) : nullptr) record->SetBindEffectID("");
}

}  // namespace vorda
