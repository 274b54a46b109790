#pragma once

#include <cstdint>
#include <string>

#include "engine/object/action.h"
#include "engine/scene/game_object.h"

namespace vorda {

/// The device facts that the engine does not give, the permission dialog that the update asks for at its start, and
/// the system installer. It lives on an object of its own, by whose name the permission answer comes back.
class QuarbelNativeUtils : public Component {
 public:
  static constexpr char kObjectName[] = "QuarbelNativeUtils";
  /// The permission dialog's answer once the player has granted it.
  static constexpr char kGranted[] = "start";

  /// Made on first use, and kept across scene loads.
  static Handle<QuarbelNativeUtils> Instanse();

  std::string GetNetCarrier();
  std::string GetNetType();
  /// In megabytes.
  int64_t GetFreeDiskSpace();
  /// Shows the dialog, and runs `action` once permission is granted: at once when the answer is immediate, else
  /// when the answer arrives. True for an immediate grant.
  bool PermissionTips(const std::string& title, const std::string& confirm, const std::string& requestPermission,
                      const std::string& requestPermission1, Action<> action);
  int installAPK(const std::string& path);

  /// The answer of the permission dialog.
  void CallbackPermission(const std::string& state);

 protected:
  void OnCreate() override;

 private:
  /// The one instance; none until first use.
  static Handle<QuarbelNativeUtils> _Instanse;
  std::string _activityContext;
  Action<> m_callback;
};

/// Works around a crash of one version of the device's system: tries the native fix once a second until it holds.
class FixAndroidCrash : public Component {
 public:
  static bool FixAndroidOCrash();

 protected:
  void OnFirstFrame() override;

 private:
  Routine TryUntilFixed();
};

}  // namespace vorda
