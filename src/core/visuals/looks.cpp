/*
 * Changes the transparency, material, drawing order and tint of existing objects. The overloads
 * hand over to one another until one has the object that takes the write: a component leads to its
 * game object or its renderer, and the calls for a tree walk its children. The alpha setters
 * replace the alpha alone, so red, green and blue stay as they were.
 */
#include "core/visuals/looks.h"

#include "core/ports.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"

namespace vorda::ExtentionNorra {

using engine::Graphic;
using engine::Renderer;

void SetAlpha(Handle<Graphic> ui, float a) { ui->SetColor(ui->GetColor().WithAlpha(a)); }

void SetAlpha(Handle<SpriteRenderer> ui, float a) { ui->color.a = a; }

void SetAlpha(Handle<Material> material, float alpha) {
  material->SetColor(Material::kColor, material->GetColor().WithAlpha(alpha));
}

void SetSpineAlpha(Handle<Material> material, float alpha) {
  // A material with none of the known colour names is left as it is.
  if (const auto name = GetMaterialColorName(material)) {
    material->SetColor(*name, material->GetColor(*name).WithAlpha(alpha));
  }
}

std::optional<std::string> GetMaterialColorName(Handle<Material> mat) {
  for (const char* name : {Material::kColor, "_TintColor", "_EmisColor"}) {
    // The order decides: a material with both "_Color" and "_TintColor" gives "_Color". An absent
    // material fails each test and ends at nullopt.
    if (mat && mat->HasProperty(name)) return name;
  }
  return std::nullopt;
}

void SetUIGray(Handle<GameObject> go, Handle<Material> material, bool includeInactive) {
  for (const Handle<engine::Text> text : go->GetComponentsInChildren<engine::Text>(includeInactive)) {
    text->SetMaterial(material);
  }
  for (const Handle<engine::Image> image : go->GetComponentsInChildren<engine::Image>(includeInactive)) {
    image->SetMaterial(material);
  }
}

// Hidden children are included, so they already have the right look when they are shown later.
void SetUIGray(Handle<Component> com, Handle<Material> material) { SetUIGray(com->GetGameObject(), material, true); }

void SetUIGrey(Handle<Component> com, bool isGrey) {
  if (com) SetUIGray(com, isGrey ? engine::Global<PlayerPort>().grayMaterial() : nullptr);
}

void SetOrder(Handle<Renderer> renderer, int order) {
  if (renderer) renderer->sortingOrder = order;
}

void SetOrder(Handle<Component> component, int order) {
  // An object without a renderer gives an absent handle, which the overload above ignores.
  if (component) SetOrder(component->GetComponent<Renderer>(), order);
}

void SetSortingOrder(Handle<Transform> tfm, int order, bool isAll) {
  // The conversion picks the component overload, which looks the renderer up on the object and
  // does nothing for an absent transform.
  if (!tfm || !isAll) return SetOrder(Handle<Component>(tfm), order);
  for (const Handle<Renderer> renderer : tfm->GetComponentsInChildren<Renderer>(true)) SetOrder(renderer, order);
}

}  // namespace vorda::ExtentionNorra

namespace vorda::UtilGame {

void SetColor(Handle<GameObject> obj, Color color) {
  // This comes before the check below, so the object's own image is tinted even while the object
  // is hidden.
  if (const Handle<engine::Image> own = obj->GetComponent<engine::Image>()) own->SetColor(color);
  // A hidden object has no active tree: nothing below it, nor its own label, takes the colour.
  if (!obj->IsActiveInHierarchy()) return;
  for (const Handle<engine::Image> image : obj->GetComponentsInChildren<engine::Image>(false)) image->SetColor(color);
  for (const Handle<engine::Text> text : obj->GetComponentsInChildren<engine::Text>(false)) text->SetColor(color);
}

}  // namespace vorda::UtilGame
