/*
 * Ties the publisher's two event names to handlers and otherwise leaves its platform calls empty.
 * InitSDK is the entry: it alone registers the handlers here, and it does not use the game object
 * it is given. ShowPopTips stands apart from the events.
 */
#include "platform/sdk/bridges/harl_manager.h"

#include "core/events/world_event.h"
#include "engine/object/global.h"
#include "ui/dialogs/tips_panels.h"

namespace vorda {
namespace {

/// Made once, so that registering again finds the same handlers.
struct Handlers {
  EventCallBack wakeup = &HarlManager::HarlWakeupNotify;
  EventCallBack login = &HarlManager::HarlLoginCallback;
};

}  // namespace

bool HarlManager::InitSDK(Handle<GameObject>) {
  const Handlers& handlers = engine::Global<Handlers>();
  WorldEvent::RegisterEvent(kWakeupEvent, handlers.wakeup);
  WorldEvent::RegisterEvent(kLoginEvent, handlers.login);
  return true;
}

void HarlManager::Login(ESDKLoginType) {}

void HarlManager::Logout(ESDKLoginType) {}

void HarlManager::HarlWakeupNotify(const CBEvent&) {}

void HarlManager::HarlLoginCallback(const CBEvent&) {}

void HarlManager::ShowPopTips(const std::string& tips, Action<> onOk) {
  // With nothing to show there is nothing to confirm, so onOk is dropped without being run.
  if (tips.empty()) return;
  PopTipsPanel::Show(tips, std::move(onOk));
}

void HarlManager::RestartAuthorize() {}

void HarlManager::ReportTraceId(const std::string&) {}

void HarlManager::OpenFullScreenWebView(const std::string&) {}

void HarlManager::LogoutPlatform() {}

}  // namespace vorda
