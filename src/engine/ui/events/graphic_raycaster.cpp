/*
 * Finds the graphics under a screen point and orders them as they are drawn. RaycastAll gathers
 * the hits of each enabled raycaster, whose Raycast walks its canvas's tree through Search, and
 * Catches decides on each object. IsAbove then merges the canvases into one order.
 */
#include "engine/ui/events/graphic_raycaster.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/object/global.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/graphic.h"

namespace engine {
namespace {

struct Raycasters {
  std::vector<Handle<GraphicRaycaster>> enabled;
};

/// The sibling indices from the root down: objects are drawn in the order of these.
std::vector<int> PlaceInTree(Handle<Transform> transform) {
  // The second child of the first root gives {0, 1}, and its first child {0, 1, 0}. Compared as
  // lists, the longer one is greater, so a child ranks above its parent.
  std::vector<int> place = transform->Parent() ? PlaceInTree(transform->Parent()) : std::vector<int>();
  place.push_back(transform->SiblingIndex());
  return place;
}

bool IsMaskedOut(Handle<GameObject> object, Vector2 screenPoint, Handle<Camera> camera) {
  for (; object; object = object->Parent()) {
    const Handle<RectTransform> rect = RectTransform::Of(object);
    if (!rect) continue;
    const RectTransform::Roles& roles = rect->GetRoles();
    // Tested before the canvas below, so a mask on the very object whose canvas overrides sorting
    // still applies; only masks further up are escaped.
    if (roles.mask && !rect->ContainsScreenPoint(screenPoint, camera)) return true;
    if (roles.canvas && roles.canvas->OverrideSorting()) break;
  }
  return false;
}

bool Catches(const RectTransform& rect, Vector2 screenPoint, Handle<Camera> camera) {
  const Graphic* graphic = rect.GetRoles().graphic.Get();
  return graphic && graphic->raycastTarget && rect.ContainsScreenPoint(screenPoint, camera) &&
         CanvasGroup::EffectOn(rect.GetGameObject()).blocksRaycasts &&
         !IsMaskedOut(rect.GetGameObject(), screenPoint, camera);
}

}  // namespace

bool UiHit::IsAbove(const UiHit& other) const {
  const auto rank = [](const UiHit& hit) {
    // A canvas without a camera ranks above those with one. Layer, order and place in the tree
    // settle ties, in that sequence.
    const float cameraDepth = hit.camera ? hit.camera->depth : std::numeric_limits<float>::max();
    return std::tuple(cameraDepth, hit.sortingLayer, hit.sortingOrder, PlaceInTree(hit.object->GetTransform()));
  };
  return rank(*this) > rank(other);
}

std::vector<UiHit> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
  std::vector<UiHit> hits;
  for (const Handle<GraphicRaycaster> raycaster : Global<Raycasters>().enabled) {
    std::ranges::move(raycaster->Raycast(screenPoint), std::back_inserter(hits));
  }
  std::ranges::stable_sort(hits, &UiHit::IsAbove);
  return hits;
}

std::vector<UiHit> GraphicRaycaster::Raycast(Vector2 screenPoint) const {
  const Handle<Canvas> canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->IsActiveAndEnabled()) return {};
  const Handle<Camera> camera = canvas->WorldCamera();
  if (!canvas->IsShownBy(camera.Get())) return {};

  std::vector<UiHit> hits;
  Search(GetGameObject(), screenPoint, {nullptr, camera, canvas->GetSortingLayer(), canvas->SortingOrder()}, hits);
  // Search meets parents before children and earlier siblings before later ones, which is drawing
  // order, so reversing puts the topmost first.
  std::ranges::reverse(hits);
  return hits;
}

void GraphicRaycaster::Search(Handle<GameObject> object, Vector2 screenPoint, UiHit hit,
                              std::vector<UiHit>& hits) const {
  if (const Handle<RectTransform> rect = RectTransform::Of(object)) {
    // Leaves out a nested canvas with its whole subtree, which its own raycaster searches.
    if (rect->GetRoles().canvas && object != GetGameObject()) return;
    hit.object = object;
    if (Catches(*rect, screenPoint, hit.camera)) hits.push_back(hit);
  }
  // Children are searched even if their parent has no rectangle or was not hit, since they may
  // reach beyond it.
  for (const Owned<GameObject>& child : object->Children()) {
    if (child->IsActiveSelf()) Search(child, screenPoint, hit, hits);
  }
}

void GraphicRaycaster::OnEnable() { Global<Raycasters>().enabled.push_back(this); }

void GraphicRaycaster::OnDisable() { std::erase(Global<Raycasters>().enabled, this); }

}  // namespace engine
