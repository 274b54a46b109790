#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace engine {
class Scene;
enum class SceneMode;
}  // namespace engine

namespace vorda {

/// Moves between the main city and the zones of the home base, one switch at a time: hides the old screens, loads the
/// new place, opens its window, runs the caller's follow-up, and only then takes the next switch. A request during a
/// switch updates the one in flight, which is how the destination names its window and says that it is ready.
namespace SwitchSceneHelper {

/// The switch's state, where scripts read it; a return to start-up puts it back as it is here.
inline std::string _targetPanel;
inline Action<> _action;
inline Action<> _openPanelAction;
inline Action<> _disposeAction;
inline bool _wait = true;
/// Set to 1 once a switch has begun.
inline int _closeStep = 0;
inline bool _waitScene = false;
inline RoutineHandle _closeCoroutineID;
/// True when no switch is in flight.
inline bool _isDisposed = true;

/// Arguments not given keep what is stored; `wait` is always stored, and holds the switch until it is cleared. Once the
/// destination's window has opened, a window asked for opens at once, and a load begins the next switch.
void Open(const std::string& panelName, Action<> action, Action<> openPanelAction, bool wait, Action<> disposeAction);
void SetWaitFlag(bool flag);
void OnSceneLoaded(Handle<engine::Scene> scene, engine::SceneMode mode);
/// Begins the switch.
void Open();
Routine CloseCoroutine();
/// Ends the switch.
void Dispose();
/// Whether no switch is in flight.
bool IsDisposed();

}  // namespace SwitchSceneHelper
}  // namespace vorda
