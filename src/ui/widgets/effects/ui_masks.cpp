/*
 * Clips UI content to rectangles by measuring an element and writing the result into the
 * materials, or the clip rectangles, of what lies below it. Most masks measure first and hand out
 * second, because the second half reads the rectangle that the first has stored. A flag raised on
 * a component makes its next frame do the work again. The rectangles do not share one layout: some
 * hold two corners, others a corner and a size, so each has to reach the property that expects it.
 */
#include "ui/widgets/effects/ui_masks.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/visuals/rects.h"
#include "engine/object/serializer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/mask.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "ui/widgets/screen/ui_layout.h"

namespace vorda {
namespace {

// Goes by the name of the part's own object: the prefix on a parent does not spare its children.
bool IsIgnored(const Component& part) { return part.GetGameObject()->Name().starts_with("ignorMask_"); }

/// An image without a material of its own, or with the default look, takes the mask's material whole.
bool IsPlainImage(const engine::Image& image) {
  const Handle<Material> material = image.GetMaterial();
  if (!material) return true;
  std::string shader = material->GetShader()->Name();
  // The shader's name is compared in lower case, so "UI/Default" counts as plain. `tolower` needs
  // the unsigned type, as a negative `char` is outside its range.
  std::ranges::transform(shader, shader.begin(), [](unsigned char c) { return std::tolower(c); });
  return shader.find("default") != std::string::npos;
}

float Flag(bool value) { return value ? 1.0f : 0.0f; }

/// Runs `apply` on every `T` below `root`, inactive ones and the root included.
template <class T, class Apply>
void ForEachBelow(Handle<Transform> root, Apply apply) {
  for (const Handle<T> part : root->GetGameObject()->GetComponentsInChildren<T>(true)) apply(*part);
}

/// Makes the UI build the object again with what it now holds. An object that its screen has hidden stays hidden:
/// showing it here would bring back a list that the screen put away.
void Rebuild(GameObject& object) {
  const bool active = object.IsActiveSelf();
  object.SetActive(false);
  object.SetActive(active);
}

/// Converts positions of an element to the world of its canvas's camera. A canvas drawn without a camera lies in the
/// screen's own space, where nothing needs converting.
class MaskWorld {
 public:
  // The canvas is looked up once, inactive ones included, so both corners of a measurement go
  // through the same conversion.
  explicit MaskWorld(const RectTransform& element)
      : canvas(element.GetGameObject()->GetComponentInParent<engine::Canvas>(true)) {}

  Vector3 operator()(Vector3 position) const {
    return canvas && canvas->WorldCamera() ? UtilNorra::UIPos2WorldPos(canvas, position) : position;
  }

 private:
  Handle<engine::Canvas> canvas;
};

/// The nearest rectangle mask at or above `object`.
Handle<engine::Mask> EnclosingRectangleMask(Handle<GameObject> object) {
  // Starts at the object itself and climbs, so the innermost mask wins. Masks of another shape are
  // passed over, and the result is null when the top is reached.
  for (; object; object = object->Parent()) {
    for (const Handle<engine::Mask> mask : object->GetComponents<engine::Mask>()) {
      if (mask->shape == engine::MaskShape::Rectangle) return mask;
    }
  }
  return nullptr;
}

/// (left, bottom, right, top) of an element's world corners.
Vector4 CornerRect(const RectTransform& element) {
  const auto corners = element.WorldCorners();
  return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

}  // namespace

// Takes the element's position as its top left corner, then moves the element itself by its scaled
// size, right and down, to read the opposite corner. Positions (10, 20) and (110, -30) give (10,
// -30, 50, 100): left, bottom, height, width. Mind that the height comes before the width.
Vector4 MeasureMaskRect(Handle<RectTransform> element) {
  const MaskWorld toWorld(*element);
  const Vector3 first = toWorld(element->Position());

  const Vector3 local = element->LocalPosition();
  const Vector2 size = element->SizeDelta();
  const Vector3 scale = element->LocalScale();
  element->SetLocalPosition({local.x + size.x * scale.x, local.y, local.z});
  element->SetAnchoredPosition({element->AnchoredPosition().x, element->LocalPosition().y - size.y * scale.y});
  const Vector3 second = toWorld(element->Position());
  // The element was moved only to be measured, and has to be back in place before anything else
  // reads its layout.
  element->SetLocalPosition(local);

  return {first.x, second.y, first.y - second.y, second.x - first.x};
}

// Measures, fills the mask's material and passes it on to its own tree. `maskMatIns` has to exist
// before `SetChildMat` is called, which would otherwise call back here without end.
void UIImageMask::SetMat(Handle<Transform>) {
  offset = MeasureMaskRect(RectTransform::Require(GetGameObject()));
  // Made once and then rewritten, so graphics that already hold it follow a later change of the
  // settings.
  if (!maskMatIns) maskMatIns = maskMat ? CopyAsset(maskMat) : MakeOwned<Material>();
  WriteSettings(*maskMatIns);
  maskMatIns->SetFloat("_EffectStyle", static_cast<float>(effectStyle));
  SetChildMat(GetTransform());
}

void UIImageMask::SetChildMat(Handle<Transform> root) {
  // The first time, the mask is measured and handed to its own element before it goes to `root`.
  if (!maskMatIns) SetMat(root);
  maskMatIns->SetFloat("_UseMask", 0);
  maskMatIns->SetFloat("_ColorMask", 15);

  ForEachBelow<engine::Image>(root, [this](engine::Image& image) {
    if (IsIgnored(image)) return;
    if (IsPlainImage(image)) return image.SetMaterial(maskMatIns);
    // An image with a look of its own keeps its material, and only the settings are written into
    // it. They go into that material itself, not a copy, so other users of it get them too.
    Material& custom = *image.GetMaterial();
    WriteSettings(custom);
    custom.SetFloat("_OpenClip", 1);
    custom.SetFloat("_EffectStyle", static_cast<float>(effectStyle));
  });
  // Texts are never spared by name. Each may also draw against a stencil of its own.
  ForEachBelow<engine::Text>(root, [this](engine::Text& text) {
    text.SetMaterial(maskMatIns);
    Handle<UITextColor> stencil = text.GetComponent<UITextColor>();
    if (!stencil) stencil = text.GetGameObject()->AddComponent<UITextColor>();
    stencil->SetEnabled(true);
    stencil->SetMask(this);
  });
  ForEachBelow<engine::Renderer>(root, [this](engine::Renderer& renderer) {
    // Renderers keep their shared material, and one without any is passed over.
    const Handle<Material> shared = renderer.SharedMaterial();
    if (IsIgnored(renderer) || !shared) return;
    WriteSettings(*shared);
    shared->SetFloat("_OpenClip", 1);
  });
  Rebuild(*root->GetGameObject());
}

// The settings that the mask's own material, custom image materials and renderers have in common.
// The effect style is not among them: it is written separately for the first two, and renderers go
// without it.
void UIImageMask::WriteSettings(Material& material) const {
  material.SetVector("_UVOffsetRect", offset);
  material.SetFloat("_RangeX", maskXOffset);
  material.SetFloat("_RangeY", maskYOffset);
  material.SetFloat("_EffectLeft", Flag(effectLeft));
  material.SetFloat("_IsBlack", Flag(effectBlack));
  material.SetFloat("_ClipY", Flag(ClipY));
  material.SetColor("_Color", effectColor);
}

void UIImageMask::OnFrame() {
  if (!updateMask) return;
  // Lowered before the work, so that a request raised while `SetMat` runs is still served in the
  // next frame.
  updateMask = false;
  SetMat();
}

// Stores two rectangles that are not interchangeable: `offset`, as `MeasureMaskRect` lays it out,
// goes to the renderers, and `rectOffset` to the graphics.
void UIClipMask::SetMat() {
  const Handle<RectTransform> element = RectTransform::Require(GetGameObject());
  offset = MeasureMaskRect(element);
  const Vector3 place = UtilGame::GetPosition(element);
  const Vector2 size = Vector2(element->LocalScale()) * element->SizeDelta();
  const Vector2 pivot = element->Pivot();
  // Left, bottom, width, height, with the pivot's share taken off: a place of (0, 0), a pivot of
  // (0.5, 0.5) and a size of 200 by 100 give (-100, -50, 200, 100).
  rectOffset = {place.x - pivot.x * size.x, place.y - pivot.y * size.y, size.x, size.y};
  SetClip(element);
}

// Measures nothing itself, but hands out the rectangles as `SetMat` last stored them.
void UIClipMask::SetClip(Handle<Transform> root) {
  ForEachBelow<engine::Graphic>(root, [this](engine::Graphic& graphic) {
    if (!IsIgnored(graphic)) graphic.SetClipRect(rectOffset);
  });
  ForEachBelow<engine::Renderer>(root, [this](engine::Renderer& renderer) {
    const Handle<Material> shared = renderer.SharedMaterial();
    if (IsIgnored(renderer) || !shared) return;
    shared->SetVector("_ClipRect", offset);
    shared->SetFloat("_OpenClip", 1);
    shared->SetFloat("_ClipY", Flag(ClipY));
  });
}

void UIClipMask::OnFirstFrame() { SetMat(); }

void UIClipMask::OnFrame() {
  if (!updateMask) return;
  updateMask = false;
  SetMat();
}

// A null target leaves the previous one in force. The material and `offset` are stored first,
// since `SetChildMat` reads both.
void EasyMask::setOffset(Handle<RectTransform> targetRect) {
  if (!targetRect) return;
  _TargetRect = targetRect;
  _MtCopy = mt;
  offset = CornerRect(*targetRect);
  if (_MtCopy) {
    _MtCopy->SetVector("_UVOffsetRect", offset);
    _MtCopy->SetVector("_ClipRect", offset);
    _MtCopy->SetFloat("_UseClipRect", 1);
  }
  // The target's own image takes the material whatever its name or look; the tests apply only in
  // `SetChildMat`.
  if (const Handle<engine::Image> image = targetRect->GetComponent<engine::Image>()) image->SetMaterial(_MtCopy);
  SetChildMat(targetRect);
}

void EasyMask::SetChildMat(Handle<Transform> trans) {
  if (!_MtCopy) return;
  ForEachBelow<engine::Image>(trans, [this](engine::Image& image) {
    if (IsIgnored(image)) return;
    if (IsPlainImage(image)) return image.SetMaterial(_MtCopy);
    Material& custom = *image.GetMaterial();
    custom.SetVector("_UVOffsetRect", offset);
    custom.SetFloat("_RangeX", rangeX);
    custom.SetFloat("_RangeY", rangeY);
  });
  ForEachBelow<engine::Text>(trans, [this](engine::Text& text) { text.SetMaterial(_MtCopy); });
}

void EasyMask::OnFirstFrame() { setOffset(RectTransform::Of(GetGameObject())); }

void EasyMask::OnFrame() {
  if (!test) return;
  test = false;
  setOffset(RectTransform::Of(GetGameObject()));
}

// Measures the mask anew at each call, in world corners, and does nothing until both the mask and
// the material have been found.
void ParticleMask::setClip() {
  if (!mask || !mt) return;
  mt->SetVector("_ClipRect", CornerRect(*RectTransform::Require(mask->GetGameObject())));
  mt->SetFloat("_UseClipRect", 1);
}

void ParticleMask::OnFirstFrame() {
  if (const Handle<engine::ParticleSystem> particles = GetComponent<engine::ParticleSystem>()) {
    mt = particles->OwnMaterial();
  }
  mask = EnclosingRectangleMask(GetGameObject());
  if (const Handle<engine::ScrollView> scroll = GetComponentInParent<engine::ScrollView>(true)) {
    // The scroll position itself is not used; a scroll is only the signal to write the rectangle
    // again.
    scroll->onValueChanged.Add(Bind(this, [this](Vector2) { setClip(); }));
  }
  setClip();
}

void UIFadeMask::Apply() {
  if (!image) image = GetComponent<engine::Image>();
  if (!image || !mat) return;
  // Each run draws with a fresh copy, so `mat` stays as authored. `copies` owns them all, the
  // earlier ones included.
  Owned<Material>& copy = copies.emplace_back(CopyAsset(mat));
  copy->SetVector("_UVOffsetRect", maskRect);
  image->SetMaterial(copy);
}

void UIFadeMask::OnFirstFrame() { Apply(); }

void UIFadeMask::OnFrame() {
  if (!update) return;
  update = false;
  Apply();
}

// Finds both corners by moving the element, first back by the pivot's share of its size, then on
// by the whole size. At local (50, 40), with size (100, 60) and a pivot of (0.5, 0.5), it stands
// at (0, 10) and then at (100, 70).
void UIInviteMask::Apply() {
  if (!mat) return;
  const Handle<RectTransform> element = RectTransform::Require(GetGameObject());
  const MaskWorld toWorld(*element);
  const Vector3 local = element->LocalPosition();
  const Vector2 size = element->SizeDelta();
  const Vector2 pivot = element->Pivot();
  element->SetLocalPosition({local.x - size.x * pivot.x, local.y - size.y * pivot.y, 0});
  const Vector3 bottomLeft = toWorld(element->Position());
  element->SetLocalPosition(element->LocalPosition() + Vector3(size, 0));
  const Vector3 topRight = toWorld(element->Position());
  element->SetLocalPosition(local);
  maskRect = {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};

  Owned<Material>& copy = copies.emplace_back(CopyAsset(mat));
  copy->SetVector("_UVOffsetRect", maskRect);
  copy->SetColor("_Color", color);
  // The images found take the copy whole: neither the name prefix nor a material of their own
  // spares them here.
  for (const Handle<engine::Image> image : GetComponentsInChildren<engine::Image>()) image->SetMaterial(copy);
}

void UIInviteMask::OnFirstFrame() { Apply(); }

void UIInviteMask::OnFrame() {
  if (!update) return;
  update = false;
  Apply();
}

void UITextColor::SetMask(Handle<UIImageMask> value) { mask = value; }

void UITextColor::OnFirstFrame() { text = GetComponent<engine::Text>(); }

void UITextColor::OnFrame() {
  if (!set) return;
  // Lowered before the text is tested, so a request on an object without a text is dropped, not
  // tried again every frame.
  set = false;
  if (!text) return;
  // The material the text draws with, shared or not. A text of the default look has none to write into, and is given
  // a material of its own rather than changing the look of every other text.
  const Handle<Material> rendering = text->GetMaterial() ? text->GetMaterial() : text->OwnMaterial();
  rendering->SetFloat("_Stencil", static_cast<float>(id));
}

void ReleaseMainTexture::OnCreate() { m_render = GetComponent<engine::Renderer>(); }

void ReleaseMainTexture::OnFirstFrame() {
  if (m_render) m_mainTexureID = Material::kMainTexture;
}

// Takes the texture off the shared material, so that the material no longer refers to it;
// everything drawn with that material loses it as well. While the property's name is still empty,
// as it can be before the first frame, nothing is cleared.
void ReleaseMainTexture::OnDisable() {
  const Handle<Material> shared = m_render ? m_render->SharedMaterial() : nullptr;
  if (shared && !m_mainTexureID.empty()) shared->SetTexture(m_mainTexureID, nullptr);
}

}  // namespace vorda
