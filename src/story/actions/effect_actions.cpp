/*
 * Runs the story steps that start and stop visual effects, blur a camera, and wait for a tap in a
 * highlighted circle. An action's onStart reads its meta and either sets _isComplete at once or
 * leaves that to a timer, an update, a tap or the end of the process. Effects come from
 * CBEffectPool; ShowEffectAction also enters them in AttachProcess under their effectID, which is
 * the key StopEffectAction later uses. BlurAction works on a component that stays on the camera,
 * so a new blur starts from the size the last one left there.
 */
#include "story/actions/effect_actions.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/time/coroutine_mgr.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/object/time.h"
#include "engine/render/camera.h"
#include "engine/render/effects/blur_effect.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "story/panels/story_panel.h"
#include "story/runner/c_process.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/effects/effect_group.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/pointer/listeners.h"

namespace vorda {
namespace {

constexpr int kBlurIterations = 3;
constexpr float kFingerBob = 20;

// Layer types are bit sets: 257 is FullScreen (256) plus Scene (1), so both tests hold for it.
bool HasLayer(int layerType, ShowEffectAction::LayerType layer) { return (layerType & static_cast<int>(layer)) != 0; }

/// Numbers the items from `base` up in the order of their present orders; equal orders stay equal.
template <class T, class Get, class Set>
void Renumber(std::vector<Handle<T>> items, int base, Get get, Set set) {
  // With base 10, present orders 3, 7, 7, 12 become 10, 11, 11, 12: gaps close, but ties survive.
  std::ranges::stable_sort(items, {}, [&](Handle<T> item) { return get(*item); });
  int order = base;
  // Empty until the first item is done, so that item takes base itself.
  std::optional<int> previous;
  for (const Handle<T> item : items) {
    // Read before set overwrites it; neighbours must be compared by their old orders, since the
    // new ones are what is being worked out.
    const int before = get(*item);
    if (previous && before != *previous) ++order;
    previous = before;
    set(*item, order);
  }
}

}  // namespace

// Effects on the panel and in the scene.

namespace StoryEffects {

void RenumberRenderers(Handle<GameObject> effect, int base) {
  Renumber(
      effect->GetComponentsInChildren<engine::Renderer>(), base,
      [](engine::Renderer& renderer) { return renderer.sortingOrder; },
      [](engine::Renderer& renderer, int order) { renderer.sortingOrder = order; });
}

// An object's kind of transform is fixed when it is made, so an effect made without a rectangle cannot be given one
// here: such an effect keeps its own placement under the panel's effect root.
void StretchOverParent(Handle<GameObject> effect) {
  for (Handle<GameObject> part = effect; part;) {
    if (const Handle<engine::RectTransform> rect = part->GetComponent<engine::RectTransform>()) {
      // Anchors on the parent's corners with zero offsets make the rectangle equal to the
      // parent's, whatever size that is.
      rect->SetAnchors({0, 0}, {1, 1});
      rect->SetOffsetMin({0, 0});
      rect->SetOffsetMax({0, 0});
    }
    // The pool's holder has one child, the copy of the template.
    const Handle<Transform> placement = part->GetTransform();
    // Goes down one level at most: the second pass is no longer at the effect itself, so it ends
    // the loop.
    part = part == effect && placement->ChildCount() == 1 ? placement->Child(0)->GetGameObject() : nullptr;
  }
}

}  // namespace StoryEffects

// Without isBlock the step completes at once and the effect plays on by itself. With it, the step
// completes in StopEffect, which runs after lifeTime or when the process completes, whichever
// comes first.
void ShowEffectAction::onStart() {
  CActionBaseOf::onStart();
  PlayEffect();
  AttachProcess->AddCompleteDelegate(Bind(this, &ShowEffectAction::onProcessComplete));
  if (realMeta().isBlock) {
    CoroutineMgr::Instance()->DelayInvoke(Bind(this, &ShowEffectAction::StopEffect), realMeta().lifeTime);
  } else {
    _isComplete = true;
  }
}

void ShowEffectAction::PlayEffect() {
  const ShowEffectMeta& meta = realMeta();
  const bool fullScreen = HasLayer(meta.layerType, LayerType::FullScreen);
  const Handle<CBEffectPool> pool = CBEffectPool::Instance();
  // The container form needs the panel's effect root, so a full-screen effect without an owner is
  // played the plain way.
  _effectInstance = fullScreen && _owner
                        ? pool->PlayEffectWithContainer(meta.source, meta.lifeTime,
                                                        _owner->uiEffectRoot->GetGameObject(), true, false, false, true)
                        : pool->PlayEffect(meta.source, meta.lifeTime, false, false);
  const Handle<GameObject> effect = _effectInstance ? _effectInstance->Effect() : nullptr;
  if (!effect) return;
  if (fullScreen) {
    StoryEffects::StretchOverParent(effect);
  } else {
    effect->GetTransform()->SetPosition({meta.position.x, meta.position.y, 0});
  }
  // Entered only once the effect exists, so a failed play leaves no entry under this effectID.
  AttachProcess->AddEffect(meta.effectID, _effectInstance);
  SortEffect(effect);
}

/// Lays the effect's canvases and renderers out from the order of the layer that it is on.
void ShowEffectAction::SortEffect(Handle<GameObject> effect) {
  // The layer bits are tested in the order Scene, BetweenUIPainting, TopUI, and the first that
  // applies gives the base. With none of them the base stays 0.
  const ShowEffectMeta& meta = realMeta();
  int base = 0;
  if (HasLayer(meta.layerType, LayerType::Scene)) {
    const bool farShows = _owner && _owner->CGImage_far->GetGameObject()->IsActiveInHierarchy();
    // With no far picture showing, the effect belongs to the scene itself: it goes on layer 0 and
    // z is added to its own orders, so orders 1 and 4 with z 10 become 11 and 14. A far picture
    // that shows would cover it there, so the effect then moves to the UI layer, just above that
    // picture.
    if (!farShows) {
      effect->SetLayer(0);
      for (const auto renderer : effect->GetComponentsInChildren<engine::Renderer>()) {
        renderer->sortingOrder += static_cast<int>(meta.position.z);
      }
      EffectGroup::PlaySfx(effect);
      return;
    }
    // _owner is set here, because farShows can only be true with an owner.
    const auto canvas = _owner->CGImage_far->GetGameObject()->GetComponent<engine::Canvas>();
    base = (canvas ? canvas->SortingOrder() : 0) + 1;
  } else if (HasLayer(meta.layerType, LayerType::BetweenUIPainting) && _owner) {
    base = _owner->MaxPaintingLayer() + 1;
  } else if (HasLayer(meta.layerType, LayerType::TopUI) && _owner) {
    base = _owner->GetSortingLayer() + 1;
  }
  effect->SetLayer(engine::Layers::Index("UI"));
  const auto canvases = effect->GetComponentsInChildren<engine::Canvas>();
  if (canvases.empty() && effect->GetComponentsInChildren<engine::Renderer>().empty()) return;
  // Canvases and renderers are numbered apart, both from base. With base 11, two canvases of
  // different orders get 11 and 12, and three such renderers get 11, 12 and 13.
  Renumber(
      canvases, base, [](engine::Canvas& canvas) { return canvas.SortingOrder(); },
      [](engine::Canvas& canvas, int order) { canvas.SetSortingOrder(order); });
  StoryEffects::RenumberRenderers(effect, base);
  EffectGroup::PlaySfx(effect);
}

// Reached from the timer and from the end of the process, so it can run twice; clearing
// _effectInstance keeps the second run from stopping the same instance again.
void ShowEffectAction::StopEffect() {
  if (AttachProcess) AttachProcess->DeleteEffect(realMeta().effectID);
  if (_effectInstance) CBEffectPool::Instance()->StopEffect(_effectInstance);
  _effectInstance = nullptr;
  _isComplete = true;
}

void ShowEffectAction::onProcessComplete(Handle<CProcess> process) { StopEffect(); }

void ShowEffectAction::Skip() {
  RemoveDelayStartTask();
  // An effect that has already started is left as it is; playing it again would put a second copy
  // on.
  if (!_isStart && realMeta().lifeTime < 0) PlayEffect();
  _isComplete = true;
  SetIsSkipDone(true);
}

void SceneEffectAction::onStart() {
  CActionBaseOf::onStart();
  const SceneEffectMeta& meta = realMeta();
  const Handle<CBEffectPool> pool = CBEffectPool::Instance();
  // The instance is neither kept nor entered in the process, so its length rests on the lifeTime
  // given to the pool.
  const auto instance = pool->PlayEffect(meta.source, meta.lifeTime, false, false);
  const Handle<GameObject> effect = instance ? instance->Effect() : nullptr;
  const auto controller = engine::CameraController2D::Instance();
  if (effect) {
    const Handle<Transform> placement = effect->GetTransform();
    Vector3 scale = placement->LocalScale();
    scale.x *= static_cast<float>(meta.Dir);
    placement->SetLocalScale(scale);
    const Vector3 world{meta.position, 0};
    const Handle<engine::Camera> sceneCamera = controller ? controller->GameCamera() : nullptr;
    if (sceneCamera && pool->EffectCamera()) {
      // The scene camera and the effect camera may see different parts of the world. Going through
      // the screen point puts the effect over the same spot of the screen that the world point has
      // in the scene.
      placement->SetPosition(pool->EffectCamera()->ScreenToWorldPoint(sceneCamera->WorldToScreenPoint(world)));
    } else {
      placement->SetPosition(world);
    }
  }
  _isComplete = true;
}

void StopEffectAction::onStart() {
  CActionBaseOf::onStart();
  const std::string& id = realMeta().effectID;
  // An effect entered by the story comes first; only when the process has none under this id is
  // the camera rig searched.
  if (const auto effect = AttachProcess->DeleteEffect(id)) {
    CBEffectPool::Instance()->StopEffect(effect);
  } else if (const auto controller = engine::CameraController2D::Instance()) {
    // The effects hang under the controller's grandparent, so the id rain is looked up there as
    // effect/rain. Either ancestor may be absent, and then nothing is destroyed.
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
    // With the UI at depth 10 and others at 0 and 5, the one at 5 is found. Without a UI camera
    // the highest depth of all wins.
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
  // A layer name other than these two gives no camera, and the step completes without a blur.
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
    // A fresh component starts from no blur, so the fade has a known size to rise from.
    _blur->blurSize = 0;
  }
  // Without a fade time the first update completes the blur, and completion sets the size; a speed of 0 keeps the size
  // from turning NaN on the way, when the blur already has its size or a frame passes without time.
  _speed = meta.fadeTime != 0 ? (meta.blur - _blur->blurSize) / meta.fadeTime : 0;
  _blur->SetEnabled(true);
  // A fade down to 0 keeps the quality settings of the blur it removes, so the picture does not
  // change in kind on the way.
  if (meta.blur > 0) {
    _blur->downsample = 1;
    _blur->iterations = kBlurIterations;
  }
  AttachProcess->AddCompleteDelegate(Bind(this, &BlurAction::onStoryClose));
  AttachProcess->AddCloseDelegate(Bind(this, &BlurAction::onStoryClose));
}

// Going from size 0 to 3 in 1.5 seconds gives a speed of 2, so a frame of 0.1 seconds adds 0.2.
// Elapsed time completes the step even if the blur component has gone.
void BlurAction::onUpdate() {
  const float delta = engine::Time::Delta();
  _totalTime += delta;
  if (_totalTime > realMeta().fadeTime) _isComplete = true;
  if (!_blur) return;
  const float step = _speed * delta;
  // When less than one step remains, the size snaps to the target instead of passing it. Absolute
  // values make this work for falling sizes too.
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
  // The exact comparison holds because the size was just copied from the meta. A blur other than 0
  // stays enabled after the step, until a later blur or the end of the story turns it off.
  if (_blur->blurSize == 0) {
    _blur->SetEnabled(false);
    _blur = nullptr;
  }
}

void BlurAction::Skip() {
  RemoveDelayStartTask();
  // Only a fade under way is completed; for a blur that has not started, nothing here touches the
  // camera.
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
  // pos is measured from the middle of the image, while the material takes fractions from its
  // corner. On an image of 1000 by 500, pos (100, 50) gives (600, 300), so 0.6 and 0.6; a radius
  // of 100 becomes 0.1, a fraction of the width.
  const Vector2 centre = meta.pos + size / 2.0f;
  const Handle<engine::Material> material = image->OwnMaterial();
  material->SetFloat("_HoleCenterX", centre.x / size.x);
  material->SetFloat("_HoleCenterY", centre.y / size.y);
  material->SetFloat("_Radius", static_cast<float>(meta.radius) / size.x);

  // The click area is a square around the circle: radius 80 gives 160 by 160.
  const Handle<Transform> clickImage = mask->Find("clickImage");
  clickImage->SetLocalPosition({meta.pos, 0});
  clickImage->GetGameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta(
      Vector2(2.0f * static_cast<float>(meta.radius)));

  const Handle<Transform> finger = mask->Find("fingerImage");
  // The bob of an earlier highlight would go on beside the new one, and the two would pull the finger off its place.
  engine::Tweens::Kill(finger);
  // The finger starts at the top of the circle, then rises by kFingerBob and comes back, one
  // second each way.
  finger->SetLocalPosition({meta.pos + Vector2(0, static_cast<float>(meta.radius)), 0});
  engine::Tweens::LocalMoveY(finger, finger->LocalPosition().y + kFingerBob, 1)
      ->SetEase(engine::Ease::Linear)
      ->SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);

  // Assigning replaces the handler of an earlier highlight, so a tap reaches this action alone.
  UIEventListener::Get(clickImage->GetGameObject())->onClick =
      Bind(this, [this](Handle<GameObject>, const UiPointerEvent&) { OnHighLightClick(); });
}

// Hiding the mask also hides the click image and the finger, which are its children.
void HighLightClickAction::OnHighLightClick() {
  _isComplete = true;
  if (_storyPanel) _storyPanel->clickMask->GetGameObject()->SetActive(false);
}

}  // namespace vorda
