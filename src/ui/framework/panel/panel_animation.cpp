/*
 * Pops a panel up as it opens and reports back when it closes. BeginOpen and Close both prepare
 * the masks through Init and end in Finish, where `_isIn` decides between restoring the panel
 * after opening and running the close callback.
 */
#include "ui/framework/panel/panel_animation.h"

#include "core/objects/activation.h"
#include "core/objects/hierarchy.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/widgets/scroll_view.h"

namespace vorda {
namespace {

constexpr float kStartScale = 0.6f;
constexpr float kOpenSeconds = 0.3f;
constexpr float kMaskSize = 1000;

}  // namespace

void PanelAnimation::OnEnable() {
  _trans = GetTransform();
  BeginOpen();
}

void PanelAnimation::OnDisable() { Stop(); }

void PanelAnimation::BeginOpen() {
  // OnEnable and CBUIManager::GetPanel can both ask for the same opening; only the first plays
  // until Stop resets the flag.
  if (std::exchange(_isIn, true)) return;
  Init();
  PlayOpenAnimation();
}

void PanelAnimation::Close(Action<> _callBack) {
  // Must come first: with `_isIn` still true, Finish would take the opening's branch and never run
  // the callback.
  Stop();
  callBack = std::move(_callBack);
  Init();
  PlayCloseAnimation();
}

void PanelAnimation::Stop() {
  _isIn = false;
  if (opening) opening->Kill();
}

void PanelAnimation::Init() {
  if (std::exchange(first, false)) HoldScrollViews();
  if (!mask) return;
  if (!mask1) mask1 = FindOrCloneMask(name1, false);
  if (!mask2) mask2 = FindOrCloneMask(name2, true);
  ExtentionNorra::Active(mask1);
  ExtentionNorra::Active(mask2);
  // Cleared only after the cloning, because a cloned `mask1` carries the colour that Finish gives
  // back.
  mask->SetColor(Color::kClear);
}

void PanelAnimation::HoldScrollViews() {
  scroll = GetComponentsInChildren<engine::ScrollView>(true);
  // Views already disabled are left out, so Finish does not switch them on.
  std::erase_if(scroll, [](Handle<engine::ScrollView> view) { return !view->IsEnabled(); });
  for (const Handle<engine::ScrollView> view : scroll) view->SetEnabled(false);
}

Handle<engine::Image> PanelAnimation::FindOrCloneMask(const std::string& name, bool isCover) {
  if (const Handle<GameObject> authored = GetGameObject()->FindChild(name)) {
    return authored->GetComponent<engine::Image>();
  }
  const Handle<engine::Image> copy = ExtentionNorra::Clone(mask);
  copy->GetGameObject()->SetName(name);
  if (isCover) copy->SetColor(Color::kClear);
  const Handle<RectTransform> rect = copy->GetRectTransform();
  isCover ? rect->SetAsLastSibling() : rect->SetAsFirstSibling();
  rect->SetLocalScale(scaleMask);
  rect->SetAnchoredPosition(Vector2(0));
  rect->SetSizeDelta(Vector2(kMaskSize));
  return copy;
}

void PanelAnimation::PlayOpenAnimation() {
  const auto setScale = [transform = _trans](float scale) { transform->SetLocalScale(Vector3(scale)); };
  // Applied at once, so the panel does not show at its old scale before the tween's first step.
  setScale(kStartScale);
  opening = Tweens::FromTo(this, kStartScale, 1, kOpenSeconds, setScale)
                ->SetEase(Ease::OutBack)
                ->SetUnscaledTime()
                ->OnComplete(Bind(this, &PanelAnimation::Finish));
}

// Nothing is tweened, so the callback runs before Close returns.
void PanelAnimation::PlayCloseAnimation() { Finish(); }

void PanelAnimation::Finish() {
  // Emptied before the call and nothing touched after it, as the callback may destroy this panel.
  if (!_isIn) return std::exchange(callBack, nullptr)();
  if (mask) {
    mask->SetColor(mask1->GetColor());
    ExtentionNorra::InActive(mask1);
    ExtentionNorra::InActive(mask2);
  }
  for (const Handle<engine::ScrollView> view : scroll) ExtentionNorra::_Enable(view);
}

}  // namespace vorda
