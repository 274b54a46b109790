#include "ui/widgets/effects/ui_masks.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/visuals/rects.h"
#include "engine/object/serializer.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "ui/widgets/screen/ui_layout.h"

namespace vorda {
namespace {

bool IsIgnored(const Component& part) { return part.GetGameObject()->Name().starts_with("ignorMask_"); }

/// An image without a material of its own, or with the default look, takes the mask's material whole.
bool IsPlainImage(const engine::Image& image) {
  const Handle<Material> material = image.GetMaterial();
  if (!material) return true;
  std::string shader = material->GetShader()->Name();
  std::ranges::transform(shader, shader.begin(), [](unsigned char c) { return std::tolower(c); });
  return shader.find("default") != std::string::npos;
}

float Flag(bool value) { return value ? 1.0f : 0.0f; }

/// Runs `apply` on every `T` below `root`, inactive ones and the root included.
template <class T, class Apply>
void ForEachBelow(Handle<Transform> root, Apply apply) {
  for (const Handle<T> part : root->GetGameObject()->GetComponentsInChildren<T>(true)) apply(*part);
}

/// Makes the UI build the object again with what it now holds.
void Rebuild(GameObject& object) {
  const bool active = object.IsActiveSelf();
  object.SetActive(false);
  object.SetActive(active);
}

}  // namespace

Vector4 MeasureMaskRect(Handle<RectTransform> element) {
  const Handle<engine::Canvas> canvas = element->GetGameObject()->GetComponentInParent<engine::Canvas>(true);
  // A canvas drawn without a camera lies in the screen's own space, where nothing needs converting.
  const bool hasCamera = canvas && canvas->WorldCamera();
  const auto toWorld = [&](Vector3 position) {
    return hasCamera ? UtilNorra::UIPos2WorldPos(canvas, position) : position;
  };
  const Vector3 first = toWorld(element->Position());

  const Vector3 local = element->LocalPosition();
  const Vector2 size = element->SizeDelta();
  const Vector3 scale = element->LocalScale();
  element->SetLocalPosition({local.x + size.x * scale.x, local.y, local.z});
  element->SetAnchoredPosition({element->AnchoredPosition().x, element->LocalPosition().y - size.y * scale.y});
  const Vector3 second = toWorld(element->Position());
  element->SetLocalPosition(local);

  return {first.x, second.y, first.y - second.y, second.x - first.x};
}

void UIImageMask::SetMat(Handle<Transform>) {
  offset = MeasureMaskRect(RectTransform::Require(GetGameObject()));
  if (!maskMatIns) maskMatIns = maskMat ? CopyAsset(maskMat) : MakeOwned<Material>();
  WriteSettings(*maskMatIns);
  maskMatIns->SetFloat("_EffectStyle", static_cast<float>(effectStyle));
  SetChildMat(GetTransform());
}

void UIImageMask::SetChildMat(Handle<Transform> root) {
  if (!maskMatIns) return SetMat(root);
  maskMatIns->SetFloat("_UseMask", 0);
  maskMatIns->SetFloat("_ColorMask", 15);

  ForEachBelow<engine::Image>(root, [this](engine::Image& image) {
    if (IsIgnored(image)) return;
    if (IsPlainImage(image)) return image.SetMaterial(maskMatIns);
    Material& custom = *image.GetMaterial();
    WriteSettings(custom);
    custom.SetFloat("_OpenClip", 1);
    custom.SetFloat("_EffectStyle", static_cast<float>(effectStyle));
  });
  // Texts are never spared by name.
  ForEachBelow<engine::Text>(root, [this](engine::Text& text) { text.SetMaterial(maskMatIns); });
  ForEachBelow<engine::Renderer>(root, [this](engine::Renderer& renderer) {
    const Handle<Material> shared = renderer.SharedMaterial();
    if (IsIgnored(renderer) || !shared) return;
    WriteSettings(*shared);
    shared->SetFloat("_OpenClip", 1);
  });
  Rebuild(*root->GetGameObject());
}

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
  updateMask = false;
  SetMat();
}

void UIClipMask::SetMat() {
  const Handle<RectTransform> element = RectTransform::Require(GetGameObject());
  offset = MeasureMaskRect(element);
  const Vector3 place = UtilGame::GetPosition(element);
  const Vector2 size = Vector2(element->LocalScale()) * element->SizeDelta();
  const Vector2 pivot = element->Pivot();
  rectOffset = {place.x - pivot.x * size.x, place.y - pivot.y * size.y, size.x, size.y};
  SetClip(element);
}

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

}  // namespace vorda
