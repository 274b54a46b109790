// Moving, scaling, tinting and animating the shown portrait.
#include "design/heroes/painting_config.h"
#include "design/home/hon_jin_config.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tweens.h"
#include "features/portrait/painting/painting_drag.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/painting/painting_spa.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// Places the portrait at two levels and drives its skeleton. The root, character, jumps or glides
// between a stored near and far pose, while bodyWrapTrans inside the manager takes the finer
// position and scale. The two resets work these out from the painting's HonjinAssConfig row and
// the height of the head bone. Animation calls go to spineAnimation and mostly depend on its
// KeepMove flag.
constexpr char kHeadBone[] = "headtop";

/// Where the portrait stands on the reference screen, 750 pixels high, with its head `headHeight` above its feet.
float StandingY(float screenRatio, float headHeight) { return (750 * screenRatio - 375 - 100 * headHeight) / 100; }

}  // namespace

void PaintingMgr::PlacePortraitRoot(Vector3 position, Vector3 scale) {
  if (!character) return;
  character->GetTransform()->SetPosition(position);
  character->GetTransform()->SetLocalScale(scale);
}

void PaintingMgr::SwitchToNearCharacter() { PlacePortraitRoot(_characterNearPosition, _characterNearScale); }

void PaintingMgr::SwitchToFarCharacter() { PlacePortraitRoot(_characterFarPosition, _characterFarScale); }

// The callback hangs on the scale tween alone, which is enough since both tweens run for the same
// time. Without a character nothing starts and the callback is not called.
void PaintingMgr::SwitchToNearTween(float time, Action<> callback) {
  if (!character) return;
  const auto root = character->GetTransform();
  engine::Tweens::Move(root, _characterNearPosition, time);
  engine::Tweens::Scale(root, _characterNearScale, time)->OnComplete(std::move(callback));
}

void PaintingMgr::SwitchToFarTween(float time, Action<> callback) {
  if (!character) return;
  const auto root = character->GetTransform();
  engine::Tweens::Move(root, _characterFarPosition, time);
  engine::Tweens::Scale(root, _characterFarScale, time)->OnComplete(std::move(callback));
}

void PaintingMgr::SetCharacterScale(Vector2 scale) { bodyWrapTrans->SetLocalScale({scale.x, scale.y, 0}); }

void PaintingMgr::SetCharacterPos(Vector2 pos) { bodyWrapTrans->SetLocalPosition({pos.x, pos.y, 0}); }

// Reads the whole position back first, so y and z survive; SetCharacterPos, by contrast, puts z
// back to 0.
void PaintingMgr::SetCharaterPositionX(float xPos) {
  Vector3 position = bodyWrapTrans->LocalPosition();
  position.x = xPos;
  bodyWrapTrans->SetLocalPosition(position);
}

void PaintingMgr::SetCharaterPositionY(float yPos) {
  Vector3 position = bodyWrapTrans->LocalPosition();
  position.y = yPos;
  bodyWrapTrans->SetLocalPosition(position);
}

float PaintingMgr::GetCharaterPositionY() const { return bodyWrapTrans->Position().y; }

// Both placements measure by the head's height above the feet, where the head bone's world height would be taken:
// that height holds the parent's own place and scale, which the placement itself sets, so each reset would move the
// portrait on from where the last one put it (two resets in a row leave it elsewhere than one).
void PaintingMgr::ResetCharacterTrans(float x) {
  if (!_currentPainting) return;
  const HonjinAssConfig* place = HonjinAssConfig::_()->GetData(_currentPainting->id);
  if (!place) return;
  bodyWrapTrans->SetLocalScale(Vector3(1) * place->Common_Scale);
  // The head height is scaled before it goes in. With a Common_Scale of 0.8, a head 2.5 above the
  // feet and a ScreenRatio of 0.9, StandingY gets 2.0 and gives (675 - 375 - 200) / 100 = 1.0.
  bodyWrapTrans->SetLocalPosition({x, StandingY(place->ScreenRatio, HeadHeightAboveFeet() * place->Common_Scale), 0});
}

void PaintingMgr::ResetCharacterTransLottery(float x, float y) {
  if (!_currentPainting) return;
  const HonjinAssConfig* place = HonjinAssConfig::_()->GetData(_currentPainting->id);
  if (!place) return;
  // A root scale of 0.01 makes k equal to 1. Here the unscaled head height goes into StandingY and
  // the sum is scaled afterwards: StandingY 1.0, y 0.2 and Common_Scale 0.5 give 0.6.
  const float k = 100 * CBGameUIManager::Instance()->Root()->GetTransform()->LocalScale().x;
  bodyWrapTrans->SetLocalScale(Vector3(1) * place->Common_Scale * k);
  bodyWrapTrans->SetLocalPosition(
      {x, k * place->Common_Scale * (StandingY(place->ScreenRatio, HeadHeightAboveFeet()) + y), 0});
}

// The portrait jumps to startPos at once and only the way to targetPos is animated, so its earlier
// position does not matter.
void PaintingMgr::MoveInScreen(Vector2 startPos, Vector2 targetPos, float duration) {
  bodyWrapTrans->SetLocalPosition({startPos, 0});
  engine::Tweens::LocalMove(bodyWrapTrans, {targetPos, 0}, duration);
}

void PaintingMgr::MoveInScreenFromRight(Vector2 targetPos, float duration) {
  MoveInScreen({10, 0}, targetPos, duration);
}

void PaintingMgr::PlayPaintingAnimation(const std::string& name, bool isLoop, int layer, float MixDuration,
                                        bool forceMove) {
  // A portrait whose KeepMove is off is held still, and forceMove is the way to animate it all the
  // same.
  if (spineAnimation && (forceMove || spineAnimation->KeepMove()))
    spineAnimation->Play(name, isLoop, layer, MixDuration);
}

void PaintingMgr::PlayPaintingQueueAnimation(const std::string& name, bool isLoop, float delay, int layer,
                                             float MixDuration, bool forceMove) {
  if (spineAnimation && (forceMove || spineAnimation->KeepMove())) {
    spineAnimation->PlayQueue(name, isLoop, delay, layer, MixDuration);
  }
}

void PaintingMgr::ResetPaintingAnimationToStatic() {
  if (!spineAnimation || spineAnimation->KeepMove()) return;
  // The order matters: idle starts with no blending, one forced update puts its pose on the
  // skeleton, and only then is playback stopped. Stopping before the update could leave the former
  // pose on screen.
  spineAnimation->Play(sIdleAnimation, true, SpineAnimationMono::BaseTrack, 0);
  spineAnimation->ForceUpdateOneFrame();
  spineAnimation->Stop();
}

void PaintingMgr::ChangePaintingColor(Color color) {
  if (spineAnimation) spineAnimation->skeleton()->color = color;
}

void PaintingMgr::OpenShadow() {
  // This skeleton runtime draws no shadows.
}

void PaintingMgr::CloseShadow() {}

float PaintingMgr::HeadHeightAboveFeet() const { return spineAnimation ? HeadHeightOf(*spineAnimation) : 0; }

float PaintingMgr::HeadHeightOf(const SpineAnimationMono& figure) {
  return HeadBoneY(figure) * figure.GetTransform()->LocalScale().y;
}

// The bone's worldY is measured in the skeleton's space, not the scene's. A skeleton without this
// bone counts as having no height.
float PaintingMgr::HeadBoneY(const SpineAnimationMono& figure) {
  const engine::Bone* bone = figure.skeleton()->FindBone(kHeadBone);
  return bone ? bone->worldY : 0;
}

// This one goes through the whole transform chain and so changes as the portrait is moved or
// scaled. The resets use HeadHeightAboveFeet instead.
float PaintingMgr::GetHeadBoneHeight() const {
  if (!spineAnimation) return 0;
  const engine::Bone* bone = spineAnimation->skeleton()->FindBone(kHeadBone);
  if (!bone) return 0;
  return spineAnimation->GetTransform()->TransformPoint({bone->worldX, bone->worldY, 0}).y;
}

void PaintingMgr::EnableSpaEffect(bool flag) {
  if (_handtipTrans) _handtipTrans->GetGameObject()->SetActive(flag);
}

void PaintingMgr::EnableSpineAnimation(bool) {}

}  // namespace vorda
