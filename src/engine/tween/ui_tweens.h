#pragma once

#include "engine/tween/tweens.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;
}  // namespace engine

/// The shortcuts for widgets. Each tween's target is the component that it is given.
namespace engine::Tweens {

Handle<Tween> AnchoredMove(Handle<RectTransform> rect, Vector2 position, float duration);
Handle<Tween> AnchoredMoveX(Handle<RectTransform> rect, float x, float duration);
Handle<Tween> AnchoredMoveY(Handle<RectTransform> rect, float y, float duration);

/// The colour of an image or a text.
Handle<Tween> Recolor(Handle<Graphic> graphic, Color color, float duration);
Handle<Tween> Fade(Handle<Graphic> graphic, float alpha, float duration);
Handle<Tween> Fade(Handle<CanvasGroup> group, float alpha, float duration);

Handle<Tween> FillAmount(Handle<Image> image, float amount, float duration);
Handle<Tween> Value(Handle<Slider> slider, float value, float duration);

}  // namespace engine::Tweens
