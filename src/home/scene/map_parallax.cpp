/*
 * Runs a map scene: areas that watch a target, the queues they fill, the sorting of layers and
 * props, and a curved ground. An area polls the target's position in a routine and runs its
 * callback on a crossing; zones and triggers that were entered then join one of two process-wide
 * queues. Zones wait there for `DeQueneTrigger`, while `DoTriggers` empties the other queue and
 * starts the delayed spawns. Sorting orders start from a layer's index, and the ranges read from
 * props are kept by name. `MapHeightCurver` turns a rectangle and a curve into heights, which
 * `TiledMesh` samples for the ground.
 */
#include "home/scene/map_parallax.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/text/text.h"
#include "engine/bundle/resources.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "home/scene/tiled_mesh.h"
#include "ui/effects/effect_group.h"

namespace vorda {
namespace {

/// The layer on which the finish boundary stands.
constexpr int kBoundaryLayer = 1;
/// The built-in template of a prop's label, and the label's name.
constexpr char kPropLabel[] = "proplabel";

}  // namespace

// Areas

bool MapBase::IsInsideRectangle(float targetx, float targety, float x, float y, float width, float height) {
  // An area at (10, 0) with width 2 and height 2 covers x from 10 to 12 and y from -1 to 1.
  return x <= targetx && targetx <= x + width && y - height / 2 <= targety && targety <= y + height / 2;
}

void MapBase::StartEnable() {
  if (_triggerEnabled) Toggle(true);
}

// Keeps at most one test routine running. `_insideTrigger` is left as it was, so a target that
// stayed inside while the test was off causes no second entry, and one that left meanwhile causes
// its exit at the first test afterwards.
void MapBase::Toggle(bool value) {
  if (value) {
    if (!_testTriggerRoutine) _testTriggerRoutine = StartRoutine(TestTrigger());
  } else if (_testTriggerRoutine) {
    engine::StopRoutine(_testTriggerRoutine);
    _testTriggerRoutine = nullptr;
  }
  _triggerEnabled = value;
}

// A handle left here would make `Toggle` take the test for running and start none.
// `_triggerEnabled` keeps its value, so `StartEnable` can resume the test.
void MapBase::OnDisable() { _testTriggerRoutine = nullptr; }

engine::Routine MapBase::TestTrigger() {
  co_await engine::EndOfFrame();
  while (true) {
    TestOnce();
    co_await engine::Seconds(UpdateInterval);
  }
}

void MapBase::TestOnce() {
  if (!_MapParallax || !_MapParallax->TargetTrans) return;
  const Vector3 target = _MapParallax->TargetTrans->Position();
  const Vector3 own = GetTransform()->Position();
  const bool inside = IsInsideRectangle(target.x, target.y, own.x, own.y, _Width, _Height);
  // Only a change of side counts, so standing still inside fires once. A target that crosses the
  // whole area between two tests is not noticed.
  if (inside && !_insideTrigger) EnteredTrigger();
  if (!inside && _insideTrigger) ExitedTrigger();
}

void MapBase::EnteredTrigger() {
  // Set before the callback, which may read it.
  _insideTrigger = true;
  if (OnEnteredTrigger) OnEnteredTrigger();
}

void MapBase::ExitedTrigger() {
  _insideTrigger = false;
  if (OnExitedTrigger) OnExitedTrigger();
}

void MapZone::EnteredTrigger() {
  // The base call comes first, so the callback has run by the time the zone is queued. Each new
  // entry queues the zone again.
  MapBase::EnteredTrigger();
  MapParallax::QueneTrigger(this);
}

void MapZone::PlaceBoundary() {
  if (!_Cube) return;
  _Cube->size = {1, _Height, 1};
  // The boundary's centre goes to the right edge at world height 0, whatever the zone's own y: a
  // zone at x 10 with width 2 puts it at x 12.
  _Cube->GetTransform()->SetPosition({GetTransform()->Position().x + _Width, 0, 0});
}

void MapZone::OnFrame() {
  PlaceBoundary();
  rect = {0, 0, _Width, _Height};
}

void MapZone::Custom() {
  if (_MapZoneType != MapZoneType::Finish || !_Cube) return;
  PlaceBoundary();
  _Cube->GetGameObject()->SetLayer(kBoundaryLayer);
}

Vector3 MapZone::ToggleBoundary(bool) {
  if (_Cube) _Cube->SetEnabled(false);
  // Uses the width that `OnFrame` last copied into `rect`, so a change to `_Width` shows here from
  // the next frame on.
  return GetTransform()->Position() + Vector3(rect.width, 0, 0);
}

void MapTrigger::OnFrame() { rect = {0, 0, _Width, _Height}; }

void MapTrigger::EnteredTrigger() {
  MapBase::EnteredTrigger();
  MapParallax::QueneTrigger(this);
}

// The map

Handle<MapParallax> MapParallax::_Share = engine::FirstValue<_Share>();
std::deque<Handle<MapBase>> MapParallax::_RuntimesMapBase = engine::FirstValue<_RuntimesMapBase>();
std::deque<Handle<MapTrigger>> MapParallax::_WaitMapTrigger = engine::FirstValue<_WaitMapTrigger>();

void MapParallax::OnCreate() { _Share = this; }

void MapParallax::OnFirstFrame() {
  _Share = this;
  GetMapZoneCount();
}

// More than a count: it also calls `Custom` on the listed areas, which is how finish zones get
// their boundary placed and its layer set. The numbers count entries of `_triggers`, not areas, so
// one "Map Zone" entry with three areas adds 1.
int MapParallax::GetMapZoneCount() {
  _MapZoneCount = 0;
  _MapTriggerCount = 0;
  for (const MapZoneEditorTrigger& entry : _triggers) {
    if (entry.TriggerName == MapZone::MapZoneName) ++_MapZoneCount;
    if (entry.TriggerName == MapTrigger::MapZoneName) ++_MapTriggerCount;
    for (const Handle<engine::GameObject>& area : entry.AllTriggers) {
      if (const Handle<MapBase> base = area ? area->GetComponent<MapBase>() : nullptr) base->Custom();
    }
  }
  return _MapZoneCount;
}

// Sorts by the area's class: an area that is neither a trigger nor a zone is dropped.
void MapParallax::QueneTrigger(Handle<MapBase> trigger) {
  if (const Handle<MapTrigger> mapTrigger = trigger.As<MapTrigger>()) {
    _WaitMapTrigger.push_back(mapTrigger);
  } else if (trigger.As<MapZone>()) {
    _RuntimesMapBase.push_back(trigger);
  }
}

Handle<MapBase> MapParallax::DeQueneTrigger() {
  std::deque<Handle<MapBase>>& queue = _RuntimesMapBase;
  if (queue.empty()) return nullptr;
  const Handle<MapBase> oldest = queue.front();
  queue.pop_front();
  return oldest;
}

void MapParallax::DoTriggers() {
  std::deque<Handle<MapTrigger>>& queue = _WaitMapTrigger;
  while (!queue.empty()) {
    const Handle<MapTrigger> trigger = queue.front();
    queue.pop_front();
    if (!trigger) continue;
    // Placed at the map data's own position; the trigger's is not used.
    if (!trigger->_Triggered && trigger->_Event._MapData.prefab) StartRoutine(SpawnMapEvent(trigger->_Event._MapData));
    // Marked when handled, not when the delay ends, so a target that enters again during the delay
    // places nothing more. A trigger without a template is spent as well.
    trigger->_Triggered = true;
  }
}

// Takes the data by value because the routine outlives the call: after the delay it reads its own
// copy and needs nothing from the trigger.
engine::Routine MapParallax::SpawnMapEvent(MapData data) {
  co_await engine::Seconds(data.delayTime);
  // Tested again, since the handle may have emptied during the delay.
  if (data.prefab) engine::Instantiate(data.prefab->Root(), data.offset_x, Quaternion(1, 0, 0, 0));
}

Vector2 MapParallax::GetLayerGroup(Handle<engine::GameObject> object) {
  // Starts inverted so that the first renderer sets both ends. An object without renderers returns
  // this inverted range, with x above y.
  Vector2 range(std::numeric_limits<int>::max(), std::numeric_limits<int>::min());
  for (const Handle<engine::Renderer>& renderer : object->GetComponentsInChildren<engine::Renderer>(true)) {
    range.x = std::min(range.x, static_cast<float>(renderer->sortingOrder));
    range.y = std::max(range.y, static_cast<float>(renderer->sortingOrder));
  }
  return range;
}

// Only the asked name is lowered, so a prop has to be named in lower case under "props" for an
// exact match.
Handle<engine::Transform> MapParallax::FindProp(const std::string& propname) const {
  return GetTransform()->Find("props/" + ToLower(propname));
}

bool MapParallax::GetLayer(const std::string& propname, Vector2& v) {
  if (const auto cached = dicProp.find(propname); cached != dicProp.end()) {
    v = cached->second;
    return true;
  }
  const Handle<engine::Transform> prop = FindProp(propname);
  if (!prop) return false;
  v = GetLayerGroup(prop->GetGameObject());
  // Later calls answer from here and do not see orders that change afterwards. A missing prop is
  // not remembered, so it is looked for again each time.
  dicProp[propname] = v;
  return true;
}

void MapParallax::Bind(int honjinid, const std::string& propname) {
  // Ids start at 1; 0 and below mean no location and change nothing.
  if (honjinid < 1) return;
  dicPropBind[propname] = honjinid;
  if (const Handle<engine::Transform> prop = FindProp(propname)) prop->GetGameObject()->SetActive(false);
}

void MapParallax::Unbind(int honjinid, const std::string& propname) {
  if (honjinid < 1) return;
  dicPropBind.erase(propname);
  if (const Handle<engine::Transform> prop = FindProp(propname)) prop->GetGameObject()->SetActive(true);
}

// Without a "Ground" child the layer list stays empty. Otherwise a layer's index is its place
// among the root's children, so reordering them changes the indices.
void MapParallax::Rebulid() {
  ParallaxLayers.clear();
  const Handle<engine::Transform> root = GetTransform();
  if (!root->Find("Ground")) {
    Log::Error("No Groundgroudlayer == -1");
    return;
  }
  const std::vector<Handle<engine::Transform>> children = root->Children();
  for (int i = 0; i < std::ssize(children); ++i) AddParallaxLayer(children[i]->GetGameObject(), i);
  if (const Handle<engine::Transform> props = root->Find("props")) ModifyLayer(props->GetGameObject());
}

void MapParallax::EditorLabelProps(bool show) {
  // Runs before the labels are written, because it renames the props and the labels show the new
  // names.
  Rebulid();
  const Handle<engine::Transform> props = GetTransform()->Find("props");
  if (!props) return;
  for (const Handle<engine::Transform>& prop : props->Children()) {
    for (const Handle<engine::Transform>& child : prop->Children()) {
      if (child->GetGameObject()->Name() == kPropLabel) engine::Destroy(child->GetGameObject());
    }
    if (show) LabelProp(prop);
  }
}

void MapParallax::LabelProp(Handle<engine::Transform> prop) {
  const Handle<engine::Template> original = engine::Resources::Load<engine::Template>(kPropLabel);
  if (!original) throw std::runtime_error("the built-in template proplabel is missing");
  // Read before the label joins the prop, so that nothing the label draws can widen the range.
  const Vector2 range = GetLayerGroup(prop->GetGameObject());
  const Handle<engine::GameObject> label = engine::Instantiate(original->Root(), prop);
  label->SetName(kPropLabel);
  label->GetTransform()->SetLocalPosition(Vector3(0));
  // A prop without renderers has int's maximum as its low end, which as a float rounds up to
  // 2147483648. That no longer fits an int, hence the 64-bit casts.
  label->GetComponent<engine::Text>()->SetText(
      fmt::format("{}[{}, {}]", ExtentionBase::ToColor(prop->GetGameObject()->Name(), "red"),
                  static_cast<int64_t>(range.x), static_cast<int64_t>(range.y)));
}

void MapParallax::AddParallaxLayer(Handle<engine::GameObject> object, int i) {
  ParallaxLayers.push_back({.LayerInt = i, .trans = object->GetTransform()});
}

void MapParallax::ModifyLayer(Handle<engine::GameObject> object) {
  const std::vector<Handle<engine::Transform>> props = object->GetTransform()->Children();
  for (int i = 0; i < std::ssize(props); ++i) props[i]->GetGameObject()->SetName("props_" + std::to_string(i));
}

int MapParallax::ModifySpriteLayer(Handle<engine::GameObject> object, int i) {
  // Index 1 gives 2000 + 10000 = 12000, index -1 gives -12000, and index 0 stays at 0 with the
  // actors.
  int order = i * kOrdersPerLayer;
  if (order > 0) order += kNearOrder;
  if (order < 0) order += kFarOrder;
  // Particles take their order from their effect group; lines and trails keep their own.
  for (const Handle<engine::Renderer>& renderer : object->GetComponentsInChildren<engine::Renderer>(true)) {
    if (renderer.As<engine::SpriteRenderer>() || renderer.As<engine::MeshRenderer>() ||
        renderer.As<engine::SkeletonRenderer>()) {
      renderer->sortingOrder = order;
    }
  }
  for (const Handle<EffectGroup>& group : object->GetComponentsInChildren<EffectGroup>(true)) {
    group->EditorSetting(order);
  }
  // Comes last because it replaces the sprites' common order from the loop above; meshes and
  // skeletons keep the layer's order.
  ModifyOrderPerLayer(object, order);
  return order;
}

void MapParallax::ModifyOrderPerLayer(Handle<engine::GameObject> object, int baselayer) {
  // Sprites at equal depth keep the order in which they were found, so repeated runs give the same
  // result.
  std::vector<Handle<engine::SpriteRenderer>> sprites = object->GetComponentsInChildren<engine::SpriteRenderer>(true);
  // The farthest first.
  std::ranges::stable_sort(sprites,
                           [](const Handle<engine::SpriteRenderer>& a, const Handle<engine::SpriteRenderer>& b) {
                             return a->GetTransform()->Position().z > b->GetTransform()->Position().z;
                           });
  const int step = kOrdersPerSprite;
  // Steps run towards 0 from a layer on either side: 12000, 11997, 11994 or -12000, -11997,
  // -11994. With 2000 between layers, the 667th sprite lies 1998 from the base, and one more would
  // pass the neighbouring layer's base.
  for (int k = 0; k < std::ssize(sprites); ++k)
    sprites[k]->sortingOrder = baselayer < 0 ? baselayer + step * k : baselayer - step * k;
}

// The height of the ground

void MapHeightCurver::OnCreate() {
  _RectTransform = GetComponent<engine::RectTransform>();
  if (!_RectTransform) return;
  _Width = _RectTransform->SizeDelta().x;
  _Height = _RectTransform->SizeDelta().y;
  // Holds the position itself until `ReadRectangle` moves x and y to the lower left corner. The z
  // set here stays, as nothing later writes it.
  _Root = GetTransform()->Position();
}

void MapHeightCurver::ReadRectangle() {
  if (!_RectTransform) return;
  _Width = _RectTransform->SizeDelta().x;
  _Height = _RectTransform->SizeDelta().y;
  const Vector3 position = GetTransform()->Position();
  _Root.x = position.x - _Width / 2;
  _Root.y = position.y - _Height / 2;
}

void MapHeightCurver::OnFirstFrame() { ReadRectangle(); }

void MapHeightCurver::OnLateFrame() { ReadRectangle(); }

float MapHeightCurver::GetYOffset(float x) const {
  // An area of no width would read its curve at 0 / 0 where x is its left edge, and give a height that is not a number.
  if (x < _Root.x || x > _Root.x + _Width || _Width <= 0) return 0;
  // With `_Root` at (0, 2), width 100 and height 10, x 25 reads the curve at 0.25; a value of 0.5
  // there gives 0.5 * 10 + 2 = 7.
  return terrienCurve.Evaluate((x - _Root.x) / _Width) * _Height + _Root.y;
}

// `angel` is in degrees: a height of 2 at 45 gives 2, and the result grows without bound towards
// 90.
float MapHeightCurver::GetZOffset(float x, float angel) const { return GetYOffset(x) * std::tan(glm::radians(angel)); }

Vector3 MapHeightCurver::Tilt(Vector3 offset) const {
  // At the default -60 degrees, (0, 1, 0) becomes about (0, 0.5, -0.87).
  return glm::angleAxis(glm::radians(tilt), Vector3(1, 0, 0)) * offset;
}

void MapHeightCurver::CreateGroundMesh() {
  if (StageGroundRoot) return;
  // The mesh may be asked for before the first frame, when `_Root` is not yet the corner.
  ReadRectangle();
  StageGroundRoot = engine::GameObject::Create("GroundMeshRoot");
  StageGroundRoot->GetTransform()->SetPosition(_Root);
  StageGroundRoot->GetTransform()->SetRotation(glm::angleAxis(glm::radians(tilt), Vector3(1, 0, 0)));
  // Two rows of half the ground's width fill it exactly. A width of 300 over 150 columns makes
  // tiles 2 long, and `xGriding` must not be 0.
  TiledMesh::CreateTileMesh(StageGroundRoot, *this, mat, _Width / static_cast<float>(xGriding), groundWidth / 2,
                            xGriding, 2, xTiling);
}

}  // namespace vorda
