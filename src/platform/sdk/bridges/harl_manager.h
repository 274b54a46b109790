#pragma once

#include <string>

#include "core/events/cb_event.h"
#include "engine/object/action.h"
#include "platform/sdk/sdk_base.h"

namespace vorda {

/// The edition of a publisher with a mobile SDK of its own. Its two notices reach the game as events, and its
/// platform calls are hooks that scripts may fill.
class HarlManager : public SDKBase {
 public:
  static constexpr char kWakeupEvent[] = "harl_wakeup_event";
  static constexpr char kLoginEvent[] = "harl_login_event";

  bool InitSDK(Handle<GameObject> gameObj) override;
  void Login(ESDKLoginType type) override;
  void Logout(ESDKLoginType type) override;

  static void HarlWakeupNotify(const CBEvent& evt);
  static void HarlLoginCallback(const CBEvent& evt);
  /// Shows the tip with `onOk` as its confirmation; an empty tip shows nothing.
  static void ShowPopTips(const std::string& tips, Action<> onOk);
  static void RestartAuthorize();
  static void ReportTraceId(const std::string& traceId);
  static void OpenFullScreenWebView(const std::string& json);
  static void LogoutPlatform();
};

}  // namespace vorda
