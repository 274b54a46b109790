#pragma once

#include <cstdint>
#include <string>

#include "engine/object/action.h"
#include "engine/object/math.h"
#include "engine/scene/game_object.h"

namespace Game {
struct LotteryDataList;
}  // namespace Game

namespace vorda {

class ObjPool;

/// One playing of a pooled effect. The id is 0 when nothing plays.
struct PlayedEffect {
  std::uint64_t EffectId = 0;
  Handle<GameObject> Effect;
};

/// What panels and widgets need from the layers above them. Reach it as `engine::Global<UiFrameworkPorts>()`. Left
/// empty, it describes a game in which every screen is open and nobody watches them.
struct UiFrameworkPorts {
  using PanelCall = Action<const std::string&>;
  using ObjectCall = Action<Handle<GameObject>>;

  /// Whether the panel's function is still locked; if so, the player has been told.
  Func<bool(const std::string& panelName)> isPanelLocked;

  /// Another panel has come to the top.
  PanelCall onNewTopPanel;

  /// Lets the activities mark what the opening of that panel shows.
  PanelCall checkActivityShow;
  /// Runs the red-point checks that the opening of that panel concerns.
  PanelCall checkRedPoint;
  /// A panel has been shown or hidden, also from or into the cache.
  PanelCall openFunctionStart;
  PanelCall openFunctionEnd;

  /// Is given the object of the UI camera.
  /// Adds the sign-in manager to it, unless it has one.
  ObjectCall attachSdkManager;

  /// Is given the UI root. Adds the device's web view to it and gives it, or gives none where the device has none.
  Func<Handle<Component>(Handle<GameObject>)> attachWebView;

  /// Gives the UI object pool what it does to the game's widgets as it hands them out and takes them back.
  Action<Handle<ObjPool>> installPoolActions;

  /// Measures and applies again each active clip mask in the object's tree.
  ObjectCall refreshClipMasks;
  /// Clips the object's tree again to the rectangles its clip mask measured, if it has one.
  ObjectCall reapplyClip;

  /// An id is never used twice, and stopping one that has ended does nothing. A given completion runs once, when the
  /// effect's life time is up.
  Func<PlayedEffect(const std::string& effectName, float lifeTime, Handle<GameObject> container, Action<> onComplete)>
      playEffect;
  Action<std::uint64_t> stopEffect;

  /// The object that holds the cameras of the home base; absent while the home base is not loaded.
  Func<Handle<GameObject>()> homeCameraRig;
  Action<> updateBillBoards;

  /// The portrait's sorting order, and its touch areas while it shows. The portrait manager fills them in.
  Action<int> changePaintingLayer;
  Action<int> setPaintingTouchArea;

  /// The width and the height of this device's notch.
  Func<Vector2()> notchSize;

  /// Opens the reveal on a draw's result, which no draw screen waits for.
  Action<int, const Game::LotteryDataList&> showDrawResult;
};

}  // namespace vorda
