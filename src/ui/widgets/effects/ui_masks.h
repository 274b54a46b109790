// Components that feed the UI's mask materials with the rectangle of their element, and hand them to what lies below.
#pragma once

#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"

namespace vorda {

/// The world rectangle of a UI element as the mask materials read it: (left, bottom, height, width). It is measured
/// from the element's position to the point one size further right and lower, so it is the element's own rectangle
/// when the pivot lies at its top-left corner.
Vector4 MeasureMaskRect(Handle<RectTransform> element);

/// Fades what lies below its element out at the edges of the element's rectangle, through a private copy of
/// `maskMat`. It applies only when asked: by `SetMat`, or by raising `updateMask` for the next frame.
class UIImageMask : public Component {
 public:
  /// Measures the rectangle and applies the mask below the element. The argument is not used.
  void SetMat(Handle<Transform> trans = nullptr);
  /// Hands the mask to the images, texts and renderers below `root`, the root included.
  void SetChildMat(Handle<Transform> root);
  /// The copy of `maskMat` that plain images and texts below take; empty until the first apply.
  Handle<Material> MaskMaterial() const { return maskMatIns; }

  Handle<Material> maskMat;
  float maskXOffset = 0.3f;
  float maskYOffset = 0.3f;
  bool ClipY = true;
  bool updateMask = false;
  bool effectLeft = true;
  bool effectBlack = false;
  Color effectColor{1};
  /// The last rectangle.
  Vector4 offset{0};
  int effectStyle = 0;

 private:
  void OnFrame() override;
  /// Writes the settings that every material under the mask shares.
  void WriteSettings(Material& material) const;

  Owned<Material> maskMatIns;
};

/// Cuts what lies below its element to the element's rectangle: the UI's graphics by their clipping rectangle, and
/// renderers through the "_ClipRect" of their materials. It applies in its first frame, and again when asked.
class UIClipMask : public Component {
 public:
  /// Measures both rectangles and clips below the element.
  void SetMat();
  /// Clips below `root`, the root included, to the rectangles last measured.
  void SetClip(Handle<Transform> root);

  bool ClipY = true;
  bool updateMask = false;
  /// The world rectangle (left, bottom, height, width), for renderer materials.
  Vector4 offset{0};
  /// The rectangle in the units of the UI root, for the UI's own clipping.
  Rect rectOffset;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace vorda
