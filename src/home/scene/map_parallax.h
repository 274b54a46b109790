// The components of a map scene: its layers and props, the areas that notice its target, and the ground's height.
#pragma once

#include <tsl/ordered_map.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/object/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/routine.h"

namespace engine {
class BoxCollider;
class Material;
class RectTransform;
class Template;
}  // namespace engine

namespace vorda {

class MapParallax;

enum class MapZoneType { Fight = 0, Safe = 1, Start = 2, Finish = 3 };
enum class MapEventType { Respwan = 0, Link = 1, SD = 2 };
enum class MapTriggerDoType { Active = 0, Passive = 1 };

/// What a map event places, and when.
struct MapData {
  float delayTime = 0;
  int Count = 1;
  Handle<engine::Template> prefab;
  std::string data;
  /// Where the template is placed, in the world.
  Vector3 offset_x{0};
};

struct MapEvent {
  MapEventType _type = MapEventType::Respwan;
  MapTriggerDoType _activeType = MapTriggerDoType::Active;
  MapData _MapData;
};

/// A rectangle of the map, anchored at its left edge and centred vertically, that tests every `UpdateInterval`
/// seconds whether the map's target stands inside it.
class MapBase : public engine::Component {
 public:
  void StartEnable();
  void Toggle(bool value);
  virtual void EnteredTrigger();
  virtual void ExitedTrigger();
  virtual void Custom() {}
  /// Both edges included.
  static bool IsInsideRectangle(float targetx, float targety, float x, float y, float width, float height);

  Handle<MapParallax> _MapParallax;
  float _Width = 2;
  float _Height = 2;
  float UpdateInterval = 0.1f;
  TRANSIENT Action<> OnEnteredTrigger;
  TRANSIENT Action<> OnExitedTrigger;
  TRANSIENT bool _insideTrigger = false;
  /// A trigger's event has been handled.
  TRANSIENT bool _Triggered = false;

 protected:
  void OnDisable() override;

 private:
  engine::Routine TestTrigger();
  void TestOnce();

  TRANSIENT engine::RoutineHandle _testTriggerRoutine;
  bool _triggerEnabled = true;
};

/// A zone of a kind; a finish zone keeps a boundary collider at its right edge.
class MapZone : public MapBase {
 public:
  static constexpr char MapZoneName[] = "Map Zone";

  void EnteredTrigger() override;
  void Custom() override;
  /// Switches the boundary off, and gives the zone's right edge.
  Vector3 ToggleBoundary(bool flag);

  Handle<engine::BoxCollider> _Cube;
  MapZoneType _MapZoneType = MapZoneType::Fight;
  std::string _MapZoneWave;
  int _MapZoneWaveIndex = 0;
  TRANSIENT Rect rect;

 protected:
  void OnFrame() override;

 private:
  void PlaceBoundary();
};

/// An area whose map event places an object template once.
class MapTrigger : public MapBase {
 public:
  static constexpr char MapZoneName[] = "Map Trigger";

  void EnteredTrigger() override;

  MapEvent _Event;
  TRANSIENT Rect rect;

 protected:
  void OnFrame() override;
};

/// The areas of one kind, as the map lists them.
struct MapZoneEditorTrigger {
  std::string TriggerName;
  /// The name of the areas' component class.
  std::string TriggerType;
  std::vector<Handle<engine::GameObject>> AllTriggers;
  int TriggerCurrentIndex = 0;
};

struct MapParallaxLayer {
  engine::LayerMask LayerMask;
  int LayerInt = 0;
  Handle<engine::Transform> trans;
};

/// The bounds of a parallax layer's picture.
class ParallaxLayer : public engine::Component {
 public:
  Vector2 lefttop{1, 1};
  Vector2 bottomright{1, 1};
};

/// The map's root: its children are its layers, one of them "Ground" and one "props" with the named props.
class MapParallax : public engine::Component {
 public:
  /// The sorting orders of the layers, around the actors': a layer steps by its index, those in front start beyond
  /// `kNearOrder` and those behind beyond `kFarOrder`, and the sprites of a layer step by depth.
  static constexpr int kFarOrder = -10000;
  static constexpr int kNearOrder = 10000;
  static constexpr int kOrdersPerLayer = 2000;
  static constexpr int kOrdersPerSprite = 3;

  /// The map of the current scene: each map takes it when it is made and when it starts, and keeps it when it goes.
  static Handle<MapParallax> _Share;
  /// For the whole process: the zones entered and not yet taken, and the triggers entered and not yet handled.
  static std::deque<Handle<MapBase>> _RuntimesMapBase;
  static std::deque<Handle<MapTrigger>> _WaitMapTrigger;

  int GetMapZoneCount();
  /// The lowest and highest sorting order of a prop; false when the map has no such prop.
  bool GetLayer(const std::string& propname, Vector2& v);
  static Vector2 GetLayerGroup(Handle<engine::GameObject> object);
  /// Hides the prop while a home-base location is bound to it, and shows it again.
  void Bind(int honjinid, const std::string& propname);
  void Unbind(int honjinid, const std::string& propname);
  static void QueneTrigger(Handle<MapBase> trigger);
  static Handle<MapBase> DeQueneTrigger();
  void DoTriggers();
  void Rebulid();
  /// Rebuilds the layers and takes the props' labels away; with `show`, writes each prop's name and sorting range over
  /// it again.
  void EditorLabelProps(bool show);
  /// Gives the layer its sorting order by its index, and the sprites within it their order by depth.
  int ModifySpriteLayer(Handle<engine::GameObject> object, int i);
  static void ModifyOrderPerLayer(Handle<engine::GameObject> object, int baselayer);
  void ModifyLayer(Handle<engine::GameObject> object);
  void AddParallaxLayer(Handle<engine::GameObject> object, int i);

  std::vector<MapParallaxLayer> ParallaxLayers;
  std::vector<MapZoneEditorTrigger> _triggers;
  Handle<engine::Transform> TargetTrans;
  TRANSIENT int _MapZoneCount = 0;
  TRANSIENT int _MapTriggerCount = 0;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  static engine::Routine SpawnMapEvent(MapData data);
  Handle<engine::Transform> FindProp(const std::string& propname) const;
  static void LabelProp(Handle<engine::Transform> prop);

  TRANSIENT tsl::ordered_map<std::string, Vector2> dicProp;
  TRANSIENT tsl::ordered_map<std::string, int> dicPropBind;
};

/// The ground's height along the map: a curve over a rectangle, tilted about x.
class MapHeightCurver : public engine::Component {
 public:
  /// 0 outside the rectangle.
  float GetYOffset(float x) const;
  float GetZOffset(float x, float angel) const;
  Vector3 Tilt(Vector3 offset) const;
  /// Built once.
  void CreateGroundMesh();

  Handle<engine::GameObject> StageGroundRoot;
  AnimationCurve terrienCurve;
  Handle<engine::Material> mat;
  float groundWidth = 10;
  int xGriding = 150;
  int xTiling = 40;
  float tilt = -60;
  TRANSIENT Vector3 _Root{0};
  TRANSIENT float _Width = 0;
  TRANSIENT float _Height = 0;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnLateFrame() override;

 private:
  void ReadRectangle();

  TRANSIENT Handle<engine::RectTransform> _RectTransform;
};

}  // namespace vorda
