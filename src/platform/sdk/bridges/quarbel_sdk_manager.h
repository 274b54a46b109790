#pragma once

#include "platform/sdk/sdk_base.h"

namespace vorda {

/// The maker's own edition, which has no publisher: the login panel's own account controls sign the player in.
class QuarbelSDKManager : public SDKBase {
 public:
  bool InitSDK(Handle<GameObject> gameObj) override;
  void Login(ESDKLoginType type) override;
};

}  // namespace vorda
