/*
 * Helpers that walk or measure trees of UI objects. The position, name and layer functions follow
 * parent or child links, and the scroll and size functions are plain arithmetic on sizes.
 * GetScrollClamp yields a range that is never negative, which is what Clamp needs as its limit.
 */
#include "ui/widgets/screen/ui_layout.h"

#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "core/text/text.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/widgets/scroll_view.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/effects/keep_scale.h"
#include "ui/widgets/screen/screen_shape.h"

namespace vorda::UtilGame {
namespace {

bool EndsTheWalk(Handle<Transform> parent) {
  const std::string& name = parent->GetGameObject()->Name();
  // Matches part of the name, so an instance whose name has something added to it still ends the
  // walk.
  return name.find("GameUIRoot") != std::string::npos || name.find("objPool") != std::string::npos;
}

/// An object scaled to nothing adds its position as it is: dividing by its scale would make the sum infinite.
float Unscaled(float position, float scale) { return scale == 0 ? position : position / scale; }

}  // namespace

// An object at x 10 with scale 2, in a parent at x 30 with scale 0.5, gives 10 / 2 + 30 / 0.5 =
// 65. The z of the result stays 0.
Vector3 GetPosition(Handle<Transform> obj) {
  Vector3 position(0);
  for (Handle<Transform> at = obj; at; at = at->Parent()) {
    position.x += Unscaled(at->LocalPosition().x, at->LocalScale().x);
    position.y += Unscaled(at->LocalPosition().y, at->LocalScale().y);
    // The test is on the parent, so the root's or the pool's own position is left out, while `obj`
    // itself is counted whatever its name.
    if (!at->Parent() || EndsTheWalk(at->Parent())) break;
  }
  return position;
}

Vector2 GetScrollClamp(Handle<engine::ScrollView> scroll, Vector2 offset, float scale) {
  // Content 1000 wide at scale 1, in a viewport of 600 with an offset of 100, leaves 300 to
  // scroll. Content that fits leaves 0.
  const Vector2 room = scroll->content->Size() * scale - scroll->Viewport()->Size() - offset;
  return {std::max(room.x, 0.0f), std::max(room.y, 0.0f)};
}

void Clamp(Vector2& data, Vector2 limit) {
  // The limit is the full width of the box, so 300 allows -150 to 150. It must not be negative, or
  // the lower bound would pass the upper.
  data.x = std::clamp(data.x, -limit.x / 2, limit.x / 2);
  data.y = std::clamp(data.y, -limit.y / 2, limit.y / 2);
}

Vector2 GetAdjustSize(Vector2 size, float scale) {
  const float aspect = ScreenShape::Aspect();
  // `scale` multiplies the stretched axis only. On a screen of exactly the reference aspect that
  // is the height.
  if (aspect > ScreenShape::StandardAspect) return {size.x * (aspect / ScreenShape::StandardAspect * scale), size.y};
  return {size.x, size.y * (ScreenShape::StandardAspect / aspect * scale)};
}

std::string GetFullName(Handle<Transform> trans) {
  std::string name;
  for (; trans; trans = trans->Parent()) {
    const std::string& own = trans->GetGameObject()->Name();
    // Walking upwards, each ancestor goes in front of what has been gathered. A null start gives
    // an empty name.
    name = ExtentionBase::IsEmpty(name) ? own : own + "/" + name;
  }
  return name;
}

void ChangeLayerRecursively(Handle<Transform> trans, int layer) {
  trans->GetGameObject()->SetLayer(layer);
  for (const Handle<Transform> child : trans->Children()) ChangeLayerRecursively(child, layer);
}

void RescaleObj(Handle<GameObject> obj) {
  // One per object: a pooled effect is rescaled each time it comes back, and would gather one more every time.
  obj->GetOrAddComponent<KeepScale>()->UpdateScale(obj->GetTransform());
}

Handle<GameObject> AddPanelSubObj(const std::string& path, Handle<CBBridgePanelBase> panel) {
  const Handle<GameObject> obj = AssetBundleManager::Instance()->InstantiatePrefab(path);
  // The caller has to be ready for null, which comes back when no object could be made from the
  // template.
  if (!obj) return nullptr;
  for (const Handle<engine::Canvas> canvas : obj->GetComponentsInChildren<engine::Canvas>(true)) {
    panel->UpdateOrderNewCanvas(canvas, 0);
  }
  return obj;
}

}  // namespace vorda::UtilGame
