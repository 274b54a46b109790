#include "story/actions/effect_actions.h"

#include <cmath>

#include "engine/camera/camera_controller_2d.h"
#include "engine/object/time.h"
#include "engine/render/camera.h"
#include "engine/render/effects/blur_effect.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "story/panels/story_panel.h"
#include "story/runner/c_process.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/pointer/listeners.h"

namespace vorda {
namespace {

constexpr int kBlurIterations = 3;
constexpr float kFingerBob = 20;

}  // namespace

// Effects on the panel and in the scene.

void ShowEffectAction::onStart() {
  CActionBaseOf::onStart();
  PlayEffect();
  AttachProcess->AddCompleteDelegate(Bind(this, &ShowEffectAction::onProcessComplete));
  // TODO(CBEffectPool): with isBlock, hold the story for lifeTime through CoroutineMgr.DelayInvoke, then StopEffect.
  _isComplete = true;
}

void ShowEffectAction::PlayEffect() {
  // TODO(CBEffectPool): play source on its layer (FullScreen under uiEffectRoot, stretched; else at position), file it
  // with AddEffect under effectID and renumber its canvases and renderers from the layer's base order. Until the pool
  // exists the story shows no effect and goes on.
}

void ShowEffectAction::StopEffect() {
  const Handle<GameObject> effect = AttachProcess ? AttachProcess->DeleteEffect(realMeta().effectID) : nullptr;
  if (effect) Destroy(effect);
  _effectInstance = nullptr;
  _isComplete = true;
}

void ShowEffectAction::onProcessComplete(Handle<CProcess> process) { StopEffect(); }

void ShowEffectAction::Skip() {
  RemoveDelayStartTask();
  if (!_isStart && realMeta().lifeTime < 0) PlayEffect();
  _isComplete = true;
  SetIsSkipDone(true);
}

void SceneEffectAction::onStart() {
  CActionBaseOf::onStart();
  // TODO(CBEffectPool): play source at position as the effect camera sees it, mirrored by Dir.
  _isComplete = true;
}

void StopEffectAction::onStart() {
  CActionBaseOf::onStart();
  const std::string& id = realMeta().effectID;
  if (const Handle<GameObject> effect = AttachProcess->DeleteEffect(id)) {
    Destroy(effect);
  } else if (const auto controller = engine::CameraController2D::Instance()) {
    const Handle<Transform> parent = controller->GetTransform()->Parent();
    const Handle<Transform> rig = parent ? parent->Parent() : nullptr;
    if (const Handle<Transform> placed = rig ? rig->Find("effect/" + id) : nullptr) Destroy(placed->GetGameObject());
  }
  _isComplete = true;
}

bool StopEffectAction::IgnoreWhenSkip() const { return false; }

// Blur.

namespace {

/// The camera just below the UI's, which draws the scene.
Handle<engine::Camera> SceneCamera(Handle<engine::Camera> uiCamera) {
  Handle<engine::Camera> found;
  for (const Handle<engine::Camera> camera : engine::Camera::All()) {
    if (!camera->IsActiveAndEnabled() || (uiCamera && camera->depth >= uiCamera->depth)) continue;
    if (!found || camera->depth > found->depth) found = camera;
  }
  return found;
}

}  // namespace

void BlurAction::onStart() {
  CActionBaseOf::onStart();
  _totalTime = 0;
  const BlurMeta& meta = realMeta();
  const Handle<engine::Camera> uiCamera = CBGameUIManager::Instance()->UICamera();
  const Handle<engine::Camera> camera = meta.blurLayer == "scene" ? SceneCamera(uiCamera)
                                        : meta.blurLayer == "UI"  ? uiCamera
                                                                  : nullptr;
  if (!camera) {
    _isComplete = true;
    return;
  }
  _blur = camera->GetComponent<engine::BlurEffect>();
  if (!_blur) {
    _blur = camera->GetGameObject()->AddComponent<engine::BlurEffect>();
    _blur->blurSize = 0;
  }
  _speed = meta.fadeTime != 0 ? (meta.blur - _blur->blurSize) / meta.fadeTime : 0;
  _blur->SetEnabled(true);
  if (meta.blur > 0) {
    _blur->downsample = 1;
    _blur->iterations = kBlurIterations;
  }
  AttachProcess->AddCompleteDelegate(Bind(this, &BlurAction::onStoryClose));
  AttachProcess->AddCloseDelegate(Bind(this, &BlurAction::onStoryClose));
}

void BlurAction::onUpdate() {
  const float delta = engine::Time::Delta();
  _totalTime += delta;
  if (_totalTime > realMeta().fadeTime) _isComplete = true;
  if (!_blur) return;
  const float step = _speed * delta;
  if (std::abs(_blur->blurSize - realMeta().blur) < std::abs(step)) {
    _blur->blurSize = realMeta().blur;
    _isComplete = true;
  } else {
    _blur->blurSize += step;
  }
}

void BlurAction::onComplete() {
  if (!_blur) return;
  _blur->blurSize = realMeta().blur;
  if (_blur->blurSize == 0) {
    _blur->SetEnabled(false);
    _blur = nullptr;
  }
}

void BlurAction::Skip() {
  RemoveDelayStartTask();
  if (_isStart && !_isComplete) Complete();
  _isComplete = true;
  SetIsSkipDone(true);
}

void BlurAction::onStoryClose(Handle<CProcess> process) {
  if (_blur) _blur->SetEnabled(false);
}

// The highlighted tap.

void HighLightClickAction::onStart() {
  CActionBaseOf::onStart();
  _storyPanel = _owner;
  if (!_storyPanel) {
    _isComplete = true;
    return;
  }
  const HighLightClickMeta& meta = realMeta();
  const Handle<Transform> mask = _storyPanel->clickMask;
  mask->GetGameObject()->SetActive(true);

  const Handle<engine::Image> image = mask->Find("Image")->GetGameObject()->GetComponent<engine::Image>();
  const Vector2 size = image->GetGameObject()->GetComponent<engine::RectTransform>()->GetRect().Size();
  const Vector2 centre = meta.pos + size / 2.0f;
  const Handle<engine::Material> material = image->OwnMaterial();
  material->SetFloat("_HoleCenterX", centre.x / size.x);
  material->SetFloat("_HoleCenterY", centre.y / size.y);
  material->SetFloat("_Radius", static_cast<float>(meta.radius) / size.x);

  const Handle<Transform> clickImage = mask->Find("clickImage");
  clickImage->SetLocalPosition({meta.pos, 0});
  clickImage->GetGameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta(
      Vector2(2.0f * static_cast<float>(meta.radius)));

  const Handle<Transform> finger = mask->Find("fingerImage");
  engine::Tweens::Kill(finger);
  finger->SetLocalPosition({meta.pos + Vector2(0, static_cast<float>(meta.radius)), 0});
  engine::Tweens::LocalMoveY(finger, finger->LocalPosition().y + kFingerBob, 1)
      ->SetEase(engine::Ease::Linear)
      ->SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);

  UIEventListener::Get(clickImage->GetGameObject())->onClick =
      Bind(this, [this](Handle<GameObject>, const UiPointerEvent&) { OnHighLightClick(); });
}

void HighLightClickAction::OnHighLightClick() {
  _isComplete = true;
  if (_storyPanel) _storyPanel->clickMask->GetGameObject()->SetActive(false);
}

}  // namespace vorda
