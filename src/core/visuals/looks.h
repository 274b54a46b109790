// Transparency, the grey state and the drawing order.
#pragma once

#include <optional>
#include <string>

#include "engine/object/marks.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace engine {
class Graphic;
class Material;
class SpriteRenderer;
}  // namespace engine

namespace vorda::ExtentionNorra {

NOT_FOR_SCRIPTS void SetAlpha(Handle<engine::Graphic> ui, float a);
NOT_FOR_SCRIPTS void SetAlpha(Handle<engine::SpriteRenderer> ui, float a);
NOT_FOR_SCRIPTS void SetAlpha(Handle<engine::Material> material, float alpha);
/// Sets the alpha of whichever colour GetMaterialColorName finds.
NOT_FOR_SCRIPTS void SetSpineAlpha(Handle<engine::Material> material, float alpha);
/// The first of "_Color", "_TintColor" and "_EmisColor" that the material has.
NOT_FOR_SCRIPTS std::optional<std::string> GetMaterialColorName(Handle<engine::Material> mat);

/// Gives every text in the tree that material, then every image; an absent one restores their normal look.
NOT_FOR_SCRIPTS void SetUIGray(Handle<GameObject> go, Handle<engine::Material> material, bool includeInactive = true);
NOT_FOR_SCRIPTS void SetUIGray(Handle<Component> com, Handle<engine::Material> material);
/// The same with the game's grey material.
NOT_FOR_SCRIPTS void SetUIGrey(Handle<Component> com, bool isGrey);

NOT_FOR_SCRIPTS void SetOrder(Handle<engine::Renderer> renderer, int order);
/// Of the first renderer on the component's object, even where the component is a renderer of its own.
NOT_FOR_SCRIPTS void SetOrder(Handle<Component> component, int order);
/// A handle of some kind of renderer orders that renderer.
template <std::derived_from<engine::Renderer> R>
void SetOrder(Handle<R> renderer, int order) {
  SetOrder(Handle<engine::Renderer>(renderer), order);
}
/// With `isAll`, of every renderer in the tree.
NOT_FOR_SCRIPTS void SetSortingOrder(Handle<Transform> tfm, int order, bool isAll);

}  // namespace vorda::ExtentionNorra

namespace vorda::UtilGame {

/// Tints the images and texts of the object's active tree; hidden ones keep their colours.
void SetColor(Handle<GameObject> obj, Color color);

}  // namespace vorda::UtilGame
