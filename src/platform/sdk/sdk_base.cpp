/*
 * Gives bridges empty defaults for operations they may leave out. Only CallbackOnLogin acts,
 * passing the result to the manager's throttle, so an override has to call it to keep failures
 * counted.
 */
#include "platform/sdk/sdk_base.h"

namespace vorda {

void SDKBase::PardoAgentInitWithAppId() {}

void SDKBase::Register() {}

void SDKBase::SubmitUserData(const std::string&) {}

void SDKBase::CreateRole(const std::string&, const std::string&) {}

void SDKBase::Logout(ESDKLoginType) {}

void SDKBase::CallbackOnInit(int, const SdkParams&) {}

void SDKBase::CallbackOnLogin(int code, const SdkParams&) {
  // Without a living manager the result goes uncounted.
  if (const Handle<SDKManager> manager = SDKManager::Instance()) {
    code == kLoginFailed ? manager->PreventionAvalancheLoginFail() : manager->PreventionAvalancheLoginSuccess();
  }
}

void SDKBase::CallbackOnLogout(int, const SdkParams&) {}

}  // namespace vorda
