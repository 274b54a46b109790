// What the core needs from the layers above it. Each port is a Global that its provider fills in, as in
// `engine::Global<PlayerPort>().serverId = ...`. A callback that nobody has filled in does nothing and answers the
// default, which is the right behaviour before that provider exists.
#pragma once

#include <cstdint>
#include <string>

#include "engine/object/action.h"
#include "engine/object/global.h"
#include "engine/object/math.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace vorda {

/// Filled in by the AssetBundleManager for as long as it lives.
struct BundlePort {
  static constexpr char kNotInited[] = "AssetBundle System not inited.";

  Func<bool()> inited;
  Func<Handle<engine::GameObject>(const std::string& path)> instantiatePrefab;
  /// Loads a scene's bundle and keeps it until the scene unloads.
  Action<const std::string&> holdScene;
};

/// The session and the player's state.
struct PlayerPort {
  /// The account that is signing in; empty before that.
  Func<std::string()> userName;

  /// 0 before the login.
  Func<int()> serverId;
  /// The server's time in the login snapshot, in Unix seconds.
  Func<int64_t()> serverTime;
  /// The real time since start-up at which that snapshot was applied.
  Func<float()> initTime;
  /// The week day of the game, whose days begin at 05:00. 0 is Sunday.
  Func<int()> dayOfWeek;
  Func<Handle<engine::Material>()> grayMaterial;
};

/// The UI manager. Its callbacks do nothing while there is none.
struct UiPort {
  Action<> clearChangeSceneUI;
  Action<> cleanCachedUISources;
  Action<bool> setBillBoardActiveByScale;
  Func<Handle<engine::GameObject>()> root;
  Func<Handle<engine::Camera>()> uiCamera;
};

/// What the player sees and hears on lifting a finger.
struct TouchFeedbackPort {
  /// Plays an effect template for `lifeTime` seconds at a screen point, whose z is the distance from the effect camera.
  Func<void(const std::string& effectName, float lifeTime, Vector3 screenPoint)> playEffect;
  Func<void(int cueId)> playUISFX;
};

/// The patch update.
struct UpdatePort {
  /// The version of the package that the update brought; empty before one.
  Func<std::string()> packageVersion;
  /// The build is in the store's review, which must see the version of the application and no sharing.
  Func<bool()> isReview;
  /// The review lets the gift box open.
  Func<bool()> isGiftBoxOpenInReview;
};

/// The script host.
struct ScriptPort {
  Action<> fullLuaGC;
};

}  // namespace vorda
