// Components that feed the UI's mask materials with the rectangle of their element, and hand them to what lies below.
#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Image;
class Mask;
class ParticleSystem;
class Renderer;
class Text;
}  // namespace engine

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

/// Cuts the images and texts below a rectangle to it through one material, `mt` itself: every element that it
/// masks shares, and changes, the material of the template. It applies when it starts and when `test` is raised.
class EasyMask : public Component {
 public:
  /// Masks what lies below `targetRect` to its world rectangle; nothing when it is empty.
  void setOffset(Handle<RectTransform> targetRect);
  /// Hands the material, or its rectangle, to the images and texts below `trans`, the root included.
  void SetChildMat(Handle<Transform> trans);

  Handle<Material> mt;
  float rangeX = 0;
  float rangeY = 0;
  bool test = false;
  TRANSIENT Handle<RectTransform> _TargetRect;
  /// The material in use: `mt` itself, not a copy.
  TRANSIENT Handle<Material> _MtCopy;
  /// The world rectangle (left, bottom, right, top).
  TRANSIENT Vector4 offset{0};

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};

/// Clips the particles of its particle system to the rectangle mask around it, again whenever the scroll view
/// around it moves.
class ParticleMask : public Component {
 public:
  /// Writes the mask's world rectangle (left, bottom, right, top) into the particles' material.
  void setClip();

  TRANSIENT Handle<engine::Mask> mask;
  /// The particle renderer's own material.
  TRANSIENT Handle<Material> mt;

 private:
  void OnFirstFrame() override;
};

/// Gives one image a copy of `mat` that fades it by a rectangle fixed on the template. It applies when it starts and
/// when `update` is raised, each time with a new copy.
class UIFadeMask : public Component {
 public:
  Handle<Material> mat;
  /// Its own image when empty.
  Handle<engine::Image> image;
  Vector4 maskRect{0};
  bool update = false;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void Apply();

  /// Every copy made; an image that `image` named before still shows an earlier one.
  std::vector<Owned<Material>> copies;
};

/// Gives every active image below its element a copy of `mat` that knows the element's world rectangle (left,
/// bottom, width, height) and a colour. It applies when it starts and when `update` is raised.
class UIInviteMask : public Component {
 public:
  Handle<Material> mat;
  /// The last rectangle.
  Vector4 maskRect{0};
  bool update = false;
  Color color{1};

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void Apply();

  /// Every copy made; an image that was inactive at a later apply still shows an earlier one.
  std::vector<Owned<Material>> copies;
};

/// Sets the stencil a text under an image mask draws against: when `set` is raised, the next frame writes `id` into
/// the "_Stencil" of the material the text draws with, which other texts under the same mask may share.
class UITextColor : public Component {
 public:
  /// Remembers the mask that manages the text.
  void SetMask(Handle<UIImageMask> value);

  TRANSIENT Handle<engine::Text> text;
  TRANSIENT Handle<UIImageMask> mask;
  bool set = false;
  int id = 0;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};

/// Lets go of the texture of its renderer's shared material when its object is disabled, so that the material no
/// longer keeps the picture loaded.
class ReleaseMainTexture : public Component {
 public:
  TRANSIENT Handle<engine::Renderer> m_render;
  /// The property that holds the picture: empty until the first frame, and then only with a renderer.
  TRANSIENT std::string m_mainTexureID;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDisable() override;
};

}  // namespace vorda
