#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace vorda {

/// Receives the messages of a bridge's native side: JSON with "callbackType", "code" and "data". Sign-in and
/// sign-out results go to the active bridge; anything malformed is logged and dropped.
class SDKCallBack : public Component {
 public:
  /// The result codes of a native side.
  enum class ECallbackCode { CbCode_Success = 0, CbCode_NoPayload = 4 };

  void OnSdkMsgCallback(const std::string& jsonstr);

 private:
  void Dispatch(const std::string& jsonstr);
};

}  // namespace vorda
