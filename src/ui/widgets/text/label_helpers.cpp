/*
 * Runs a marquee, outlines a label, fills a drop-down's list and fits rectangles to text. The
 * marquee is a routine that loops by itself once started, while the list and the two fitters poll
 * from OnFrame. They act when something is due: a flag that is still set, or a text that differs
 * from the one last seen.
 */
#include "ui/widgets/text/label_helpers.h"

#include <algorithm>

#include "core/objects/search.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/scroll_view.h"

namespace vorda {

using engine::Text;

void RevolvingText::OnFirstFrame() { Init(); }

void RevolvingText::Init() {
  txtContent = GetComponent<Text>();
  // Started again, the marquee runs one scroll: two would pull the text back to the start at different times.
  StopAllRoutines();
  StartRoutine(Scrolling());
}

Routine RevolvingText::Scrolling() {
  constexpr float kStartX = 450;
  constexpr float kLeftX = -400;
  constexpr float kSpeed = 200;

  const Handle<Transform> label = txtContent->GetTransform();
  const Vector3 start(kStartX, label->LocalPosition().y, label->LocalPosition().z);
  // The width is read once, before the loop, so a text set later keeps the old timing until Init
  // runs again. A preferred width of 150 gives 450 + 400 + 150 = 1000, which takes 5 seconds at
  // 200.
  const float distance = kStartX - kLeftX + txtContent->PreferredWidth();
  const float seconds = distance / kSpeed;
  isScrolling = true;
  for (;;) {
    // The pass before may still have its last step to take in this frame, which would pull the text back to its end.
    Tweens::Kill(label);
    label->SetLocalPosition(start);
    Tweens::LocalMoveX(label, -distance, seconds)->SetEase(Ease::Linear);
    co_await engine::Seconds(seconds);
  }
}

void TMTextOutline::OnCreate() { GetComponent<Text>()->SetOutline(outlineColor, outlineWidth); }

void OptionLabel::OnFrame() {
  if (setLabel) setLabel = !WriteLabels();
  // Waits for the labels, since FitList uses target without testing it and WriteLabels has done
  // so.
  if (!setLabel && setScroll) setScroll = !FitList();
}

// Item n sits at child n + 1, so three options need at least four children. Until the list has
// that many, nothing is written and the next frame tries again.
bool OptionLabel::WriteLabels() {
  // The first child is the pattern of the items.
  if (!target || std::ssize(target->Options()) >= GetTransform()->ChildCount()) return false;
  for (int child = 1; const std::string& option : target->Options()) {
    ExtentionNorra::GetChild<Text>(GetTransform()->Child(child++)->GetGameObject(), "Item Label")->SetText(option);
  }
  return true;
}

bool OptionLabel::FitList() {
  const Handle<GameObject> viewport = GetGameObject()->Parent();
  const auto list = viewport && viewport->Parent() ? viewport->Parent()->GetComponent<engine::ScrollView>() : nullptr;
  if (!list) return false;
  list->vertical = true;
  list->movement = engine::ScrollMovement::Elastic;
  list->GetRectTransform()->SetSizeDelta({0, target->ItemTemplate()->Size().y * target->Options().size()});
  return true;
}

void UITextBgAdjustor::OnCreate() { _rectTrans = GetRectTransform(); }

void UITextBgAdjustor::OnFrame() {
  // An empty label without lines equals the initial values, so the rectangle then keeps the height
  // it came with.
  if (!_uiText || (_uiText->GetText() == _preStr && _uiText->LineCount() == _curLineCount)) return;
  Adjust();
  _preStr = _uiText->GetText();
}

void UITextBgAdjustor::Adjust() {
  if (!_uiText) return;
  _curLineCount = _uiText->LineCount();
  // With the defaults, three lines give 70 + 2 * 36 = 142. The max keeps a label with no lines at
  // DefaultSize.
  const int height = DefaultSize + std::max(_curLineCount - DefaultLine, 0) * SizePerLine;
  _rectTrans->SetSizeAlong(engine::kVertical, static_cast<float>(height));
}

void AdjustTextBg::OnFrame() {
  if (std::exchange(adjust, false)) Adjust();
}

void AdjustTextBg::Adjust() {
  if (!image || !text) return;
  Vector2 size = text->RenderedSize();
  // Swapped before the offsets are added, so these stay in the image's own axes: 200 by 40 with
  // offsets 10 and 4 becomes 50 by 204.
  if (revertXY) std::swap(size.x, size.y);
  image->GetRectTransform()->SetSize(size + Vector2(offsetX, offsetY));
}

}  // namespace vorda
