/*
 * Sets nothing up and starts nothing: initialising reports success, and login requests are
 * ignored.
 */
#include "platform/sdk/bridges/quarbel_sdk_manager.h"

namespace vorda {

bool QuarbelSDKManager::InitSDK(Handle<GameObject>) { return true; }

void QuarbelSDKManager::Login(ESDKLoginType) {}

}  // namespace vorda
