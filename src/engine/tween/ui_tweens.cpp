/*
 * Builds tweens for widget properties by handing Property or PropertyMember a getter, a setter, an
 * end value and a duration. Updates go through the widget's setter where it has one, so the
 * widget's own clamping and rebuilding still apply.
 */
#include "engine/tween/ui_tweens.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/slider.h"

namespace engine::Tweens {

Handle<Tween> AnchoredMove(Handle<RectTransform> rect, Vector2 position, float duration) {
  return Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, duration);
}

Handle<Tween> AnchoredMoveX(Handle<RectTransform> rect, float x, float duration) {
  // The member pointer narrows the target to one coordinate, so the end value is a single float.
  return PropertyMember(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, &Vector2::x, x,
                        duration);
}

Handle<Tween> AnchoredMoveY(Handle<RectTransform> rect, float y, float duration) {
  return PropertyMember(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, &Vector2::y, y,
                        duration);
}

Handle<Tween> Recolor(Handle<Graphic> graphic, Color color, float duration) {
  // The target is the whole colour, so its alpha moves as well.
  return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

Handle<Tween> Fade(Handle<Graphic> graphic, float alpha, float duration) {
  // A change of alpha alone does not make SetColor mark the shape for rebuilding.
  return PropertyMember(graphic, &Graphic::GetColor, &Graphic::SetColor, &Color::a, alpha, duration);
}

Handle<Tween> Fade(Handle<CanvasGroup> group, float alpha, float duration) {
  // The group's alpha is a plain field without a setter, so this lambda does the writing.
  const auto setAlpha = [](CanvasGroup& faded, float value) { faded.alpha = value; };
  return Property(group, &CanvasGroup::alpha, setAlpha, alpha, duration);
}

Handle<Tween> FillAmount(Handle<Image> image, float amount, float duration) {
  return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Handle<Tween> Value(Handle<Slider> slider, float value, float duration) {
  return Property(slider, &Slider::Value, &Slider::SetValue, value, duration);
}

}  // namespace engine::Tweens
