#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/touch_gestures.h"
#include "engine/object/global.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "home/scene/architecture_cfg_list.h"

namespace engine {
class Camera;
class CameraController2D;
class Scene;
class Transform;
enum class SceneMode;
}  // namespace engine

namespace vorda {

class SDAgent;

class HonJinCamera;

/// The controller inside one home-base scene: the camera's bounds and follow, dragging the view, taps on doors and
/// chibis, and pausing the scene while a full-screen feature covers it. The hub calls it on entering and leaving.
class HonJinManager : public Component {
 public:
  /// The live manager, when a home scene is shown: set when it is created, absent once it is destroyed.
  static inline Handle<HonJinManager> _ = engine::FirstValue<_>();
  /// A live manager whose object is active.
  static bool SafeGetActive();

  void Enter();
  void Leave();
  /// Shows the scene again after `Stop`. `cb` is not called.
  void Run(Action<bool> cb = nullptr);
  /// Pauses the scene; with `mask` it blurs the view and calls `cb(true)` once the blur is up.
  void Stop(Action<bool> cb = nullptr, bool mask = false, const std::vector<Handle<GameObject>>& objects = {});
  void onClickHeri(Handle<GameObject> selection);
  /// A tap on a chibi; false when it was not passed on.
  bool onClick(Handle<SDAgent> sda);
  /// The chibi of that name in the scene, cache copies aside.
  Handle<SDAgent> GetHJEvent(const std::string& id) const;
  /// The live chibis, cache copies aside.
  static std::vector<Handle<SDAgent>> LiveChibis();
  /// The camera of the 2D controller, which sees the chibis.
  Handle<engine::Camera> ControllerCamera() const;
  void onBackInputDown(const engine::Gesture& gesture);
  void onBackInputUp(const engine::Gesture& gesture);
  /// Moves the view there, kept inside the bounds.
  void LookAt(float targetx, float targety);
  /// Moves the view there at once, kept inside the bounds: the camera takes the same step as its target.
  void LookAtNow(float targetx);
  /// The target's x nearest `want` at which the view takes in the world from `left` to `right`; where the view is
  /// narrower than that, the x that takes in its left end.
  float FramedX(float want, float left, float right) const;
  void InitCamera();
  void OnSceneLoadedCallback(Handle<engine::Scene> scene, engine::SceneMode mode);
  void _OnLevelWasLoaded(const ArchitectureCfg& ac, float camerapos, float centerscale);
  void UpdateMah();
  void FreshFavorCup();

  // Tools for the developer, reached from scripts: the panorama of a location, measured and drawn.
  /// Writes the view's size and height into the location's record; false when they were there already, or it has none.
  bool IsRefreshArchitectureCfg(const std::string& hjname);
  /// Draws the location's panorama into a picture beside the application's folder, and writes the view into its record.
  void Export(const std::string& hjname);
  /// Moves the camera from `minX` to `maxX`, a view's width at a time, and lays each view into one picture.
  void Standed(const std::string& hjname, float minX, float maxX, int HEIGHT, int WIDTH, Vector3 p,
               Handle<engine::Camera> camera);

  Handle<engine::CameraController2D> _CameraController;
  Handle<HonJinCamera> _HonJinCamera;
  /// What the camera follows: moving it moves the view.
  Handle<engine::Transform> _LookAt;
  /// The doors; their names choose where they lead. None once the manager has left.
  std::optional<std::vector<Handle<GameObject>>> _Clicks = std::vector<Handle<GameObject>>{};

  TRANSIENT float ViewWidth = 0;
  TRANSIENT float centerscale = 1;
  // The range of the target's x, and of its y as loaded and as in force.
  TRANSIENT Vector2 v2Horizon{1, 1};
  TRANSIENT Vector2 v2Vertical{1, 1};
  TRANSIENT Vector2 curVertical{1, 1};
  TRANSIENT Vector3 curCamePos{0};
  /// On the accumulated squared movement of a finger, in pixels squared.
  float thredhold = 2;
  TRANSIENT std::string _HonJinResName;
  TRANSIENT std::string error;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;

 private:
  void RegisterDoors();
  void UnregisterDoors();
  void SetTouchCamera(bool add);
  /// The range of the target's x that keeps a view of the screen's shape inside the panorama.
  void FitHorizon();
  void OnScreenResized();
  Vector3 Clamped(Vector3 position) const;
  /// The location's record for the panorama tools; logs its absence.
  ArchitectureCfg* FindPanorama(const std::string& hjname);

  std::vector<Handle<engine::Camera>> _otherCs;
  Vector3 _otherPos{0};
  Handle<GameObject> _goCache;
  RoutineHandle _enterRoutine;
  bool _isDown = false;
  Vector2 _v2Down{0};
  float _DragDis = 0;
  bool _isFull = false;
  ArchitectureCfg* _PanoramicCamera = nullptr;
  /// The panorama that the bounds were worked out from, once the scene has loaded.
  std::optional<ArchitectureCfg> _panorama;
  /// Where the view was last asked to look, or turned by the player, before the bounds of the screen of the moment
  /// held it back: a screen of another shape shows that again, where the last one could not.
  float _wantedX = 0;
};

}  // namespace vorda
