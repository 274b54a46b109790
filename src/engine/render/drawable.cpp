/*
 * Keeps a global registry of enabled drawables and turns it into a sorted run of `Draw` calls for
 * one camera, or for the overlays. `OnEnable` and `OnDisable` maintain the registry; `DrawAll`
 * filters it with `IsSeenBy`, sorts what is left by `Place` and lets each drawable append to the
 * list.
 */
#include "engine/render/drawable.h"

#include <algorithm>
#include <vector>

#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// The defaulted comparison goes through the members from top to bottom, so their order here is the
// drawing order.
struct Place {
  SortingLayer layer;
  int order;
  float nearness;
  std::size_t seniority;

  auto operator<=>(const Place&) const = default;
};

struct Drawables {
  /// In the order of enabling.
  std::vector<Handle<Drawable>> enabled;
};

}  // namespace

bool Drawable::IsSeenBy(const Camera* camera) const {
  return camera && camera->cullingMask.Has(GetGameObject()->Layer());
}

void Drawable::DrawAll(DrawList& list, const Camera* camera) {
  const Vector3 forward = camera ? camera->GetTransform()->Rotation() * Vector3(0, 0, 1) : Vector3(0);
  const auto& enabled = Global<Drawables>().enabled;

  std::vector<std::pair<Place, Drawable*>> seen;
  seen.reserve(enabled.size());
  for (const Handle<Drawable> drawable : enabled) {
    if (!drawable->IsSeenBy(camera)) continue;
    const float distance = glm::dot(drawable->GetTransform()->Position(), forward);
    // Negated so that far sorts first: distances 10 and 2 become -10 and -2. A NaN has no place in
    // an ordering and would upset the sort, so it counts as 0.
    const float nearness = std::isnan(distance) ? 0 : -distance;
    // `seen.size()` differs for each entry, so no two places are equal and the unstable sort still
    // keeps the order of enabling.
    seen.emplace_back(Place{drawable->sortingLayer, drawable->sortingOrder, nearness, seen.size()}, &*drawable);
  }
  std::ranges::sort(seen, {}, &std::pair<Place, Drawable*>::first);

  for (const auto& [place, drawable] : seen) {
    list.SetDrawer(drawable);
    Guarded("Draw", [&] { drawable->Draw(list, camera); });
  }
  list.SetDrawer(nullptr);
}

void Drawable::OnEnable() { Global<Drawables>().enabled.push_back(this); }

void Drawable::OnDisable() { std::erase(Global<Drawables>().enabled, this); }

}  // namespace engine
