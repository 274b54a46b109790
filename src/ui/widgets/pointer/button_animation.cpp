/*
 * Plays a short press animation on a button. Pointer events set two flags, and `Step` compares
 * their combination, down and inside, with the state the last animation ended in; a difference
 * restarts the clock. The elapsed share of `time` then becomes one blend factor for both scale and
 * tint. No events arrive until set-up has found the button, as it is set-up that registers for
 * them.
 */
#include "ui/widgets/pointer/button_animation.h"

#include <cmath>

#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace vorda {
namespace {

constexpr float kPressedScale = 0.9f;

/// Such an enter or exit comes of an object appearing or vanishing under the pointer.
bool IsStill(const UiPointerEvent& event) { return std::abs(event.delta.x) < 0.01f && std::abs(event.delta.y) < 0.01f; }

/// Those of the graphics that are white.
template <class T>
std::vector<Handle<T>> White(std::vector<Handle<T>> graphics) {
  std::erase_if(graphics, [](Handle<T> graphic) { return graphic->GetColor() != Color::kWhite; });
  return graphics;
}

void Tint(const auto& graphics, Color color) {
  for (const auto graphic : graphics) {
    if (graphic) graphic->SetColor(color);
  }
}

}  // namespace

float ButtonAnimation::time = engine::FirstValue<time>(0.1f);

void ButtonAnimation::OnEnable() {
  SetUp();
  // A full clock makes the `Step` below finish at once, so an interactable button that was hidden
  // while pressed comes back in its normal look.
  pastTime = time;
  action = true;
  isDown = false;
  isEnter = false;
  Step();
}

void ButtonAnimation::OnFirstFrame() { SetUp(); }

void ButtonAnimation::OnFrame() { Step(); }

void ButtonAnimation::SetUp() {
  // `init` is cleared only once a button is found, so an object without one is tried again at the
  // next call.
  if (!init) return;
  btn = GetComponent<engine::Button>();
  if (!btn) return;
  init = false;

  using enum engine::EventTriggerType;
  engine::EventTrigger& trigger = *GetGameObject()->GetOrAddComponent<engine::EventTrigger>();
  trigger.ClearEntries();
  trigger.AddEntry(PointerDown, Bind(this, &ButtonAnimation::Down));
  trigger.AddEntry(PointerUp, Bind(this, &ButtonAnimation::Up));
  trigger.AddEntry(PointerEnter, Bind(this, &ButtonAnimation::Enter));
  trigger.AddEntry(PointerExit, Bind(this, &ButtonAnimation::Exit));

  if (!trans) trans = RectTransform::Require(GetGameObject());
  scaleNormal = trans->LocalScale();
  scalePressed = scaleNormal * kPressedScale;
  colorImage = White(GetComponentsInChildren<engine::Image>());
  labelList = White(GetComponentsInChildren<engine::Text>());
}

void ButtonAnimation::Step() {
  if (btn && !btn->Interactable()) return;
  const bool isClick = isDown && isEnter;
  if (!action && isClick == oldClickState) return;
  if (!std::exchange(action, true)) {
    pastTime = 0;
    return;
  }
  pastTime += Time::UnscaledDelta();
  const float percent = engine::Clamp01(pastTime / time);
  if (percent == 1) {
    oldClickState = isClick;
    action = false;
  }
  // With a `time` of 0.1 and 0.025 elapsed, `percent` is 0.25: a press shows 0.75, which is 0.975
  // of the normal scale, and a release shows 0.25.
  ShowLook(isClick ? 1 - percent : percent);
}

void ButtonAnimation::ShowLook(float t) {
  if (trans) trans->SetLocalScale(engine::Lerp(scalePressed, scaleNormal, t));
  const Color color = engine::Lerp(colorPressed, colorNormal, t);
  Tint(colorImage, color);
  Tint(labelList, color);
}

void ButtonAnimation::Down(const UiPointerEvent&) { isDown = true; }

void ButtonAnimation::Up(const UiPointerEvent&) { isDown = false; }

void ButtonAnimation::Enter(const UiPointerEvent& event) {
  // The first enter counts even when still. `exchange` stands on the left so that a moving first
  // enter uses up the exception too.
  if (std::exchange(isFirstEnter, false) || !IsStill(event)) isEnter = true;
}

void ButtonAnimation::Exit(const UiPointerEvent& event) {
  if (!IsStill(event)) isEnter = false;
}

}  // namespace vorda
