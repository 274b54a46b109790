#pragma once

#include "engine/ui/canvas/graphic.h"
#include "engine/ui/layout/layout.h"

namespace engine {

class Sprite;

enum class ImageType {
  /// Stretched, but for the sprite's borders if it has any. Where they do not fit they shrink in proportion.
  Sliced,
  /// Stretched whole.
  Simple,
  /// Repeated at its own size.
  Tiled,
};

/// Which way an image is uncovered as its fill amount grows: rightwards, upwards, or clockwise from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial };

/// Shows a sprite, or a plain rectangle when it has none.
class Image : public Graphic, public IMeasurable {
 public:
  Handle<Sprite> GetSprite() const { return sprite; }
  void SetSprite(Handle<Sprite> value);
  /// Shown in place of the sprite while it is set.
  void SetOverrideSprite(Handle<Sprite> value);

  ImageType GetType() const { return type; }
  void SetType(ImageType value);
  /// Whether the sprite keeps its shape, centred in the rectangle.
  void SetPreserveAspect(bool preserve);

  FillMethod Fill() const { return fill; }
  /// `reversed` uncovers it from the other end.
  void SetFill(FillMethod method, bool reversed = false);
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount);

  /// Gives the rectangle the sprite's own size.
  void SetNativeSize();
  float PreferredSize(Axis axis) const override;
  Handle<Texture> MainTexture() const override;

 private:
  UNREFLECTED void BuildShape(Mesh& mesh, float pixelDensity) override;
  Handle<Sprite> ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
  Rect ShownArea() const;
  UNREFLECTED Mesh FilledPart(const Mesh& whole, const Rect& area) const;

  SERIALIZED Handle<Sprite> sprite;
  SERIALIZED ImageType type = ImageType::Sliced;
  SERIALIZED bool preserveAspect = false;
  /// Keeps the sprite's shape too, but fills the rectangle and overflows it, as a backdrop does.
  SERIALIZED bool cover = false;
  SERIALIZED FillMethod fill = FillMethod::None;
  SERIALIZED bool fillReversed = false;
  SERIALIZED float fillAmount = 1;

  Handle<Sprite> overrideSprite;
};

}  // namespace engine
