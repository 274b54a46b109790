/*
 * Carries a share to a social handler and brings its answer back to the caller. ShareTool::Share
 * keeps the caller's callback, subscribes the handler through BeforeShare and starts it. The SDK's
 * answer comes to ShareSDKReceiver as JSON, goes from there to the subscribed ShareSDKShare, and
 * reaches the caller through ShareTool::OnResult, which then ends the subscription. Callback and
 * handler are static, so there is room for one share at a time: a new one replaces the callback of
 * the one before.
 */
#include "platform/share/share_tool.h"

#include "engine/io/json.h"
#include "engine/native/native_bridge.h"
#include "engine/object/global.h"
#include "engine/scene/scene.h"
#include "platform/native/native_classes.h"

namespace vorda {
namespace {

namespace NativeBridge = engine::NativeBridge;
using PlatformType = ShareParamDefine::PlatformType;
using ResultType = ShareParamDefine::ResultType;

/// The SDK is there when its receiver stands in the scene.
Handle<ShareSDKReceiver> FindSdk() { return engine::Scenes::FindComponent<ShareSDKReceiver>(); }

}  // namespace

ShareCallback ShareTool::s_callback = engine::FirstValue<ShareTool::s_callback>();
std::unique_ptr<ISocialShare> ShareTool::s_socialShare = engine::FirstValue<ShareTool::s_socialShare>();

void ShareTool::Share(PlatformType platformType, const ShareParams& parameters, ShareCallback callback) {
  s_callback = std::move(callback);
  const bool isSdkPlatform =
      platformType == PlatformType::ShareSDK_Line || platformType == PlatformType::ShareSDK_Twitter;
  if (isSdkPlatform && !s_socialShare) s_socialShare = std::make_unique<ShareSDKShare>();
  if (!s_socialShare) {
    // The messenger platforms have no handler of their own: the share must not wait for ever.
    OnResult(ResultType::ShareSDKNotExist, platformType, std::nullopt);
    return;
  }
  // BeforeShare has to come first: Share may report a missing SDK through that callback at once,
  // and the answer needs a listener by the time it arrives.
  s_socialShare->BeforeShare(&ShareTool::OnResult);
  s_socialShare->Share(platformType, parameters);
}

void ShareTool::OnResult(ResultType result, PlatformType platform, std::optional<std::string> data) {
  // The callback is taken out before it runs, so a second answer to the same share finds nothing
  // to call.
  if (const ShareCallback callback = std::exchange(s_callback, {})) callback(result, platform, data);
  // There is no handler when Share itself reported ShareSDKNotExist, hence the test.
  if (s_socialShare) s_socialShare->EndShare();
}

// The share SDK

void ShareSDKShare::BeforeShare(ShareCallback callback) {
  m_callback = std::move(callback);
  if (!m_shareSDK) m_shareSDK = FindSdk();
  // Set anew for each share, since EndShare clears it.
  if (m_shareSDK) m_shareSDK->listener = this;
}

void ShareSDKShare::Share(PlatformType platformType, const ShareParams& parameters) {
  if (!m_shareSDK) {
    m_callback(ResultType::ShareSDKNotExist, platformType, std::nullopt);
    return;
  }
  // Kept because the SDK's answer does not name the platform; the result methods report this one.
  m_platformType = platformType;
  const auto image = parameters.find(ShareParamDefine::ImgPathParam);
  engine::Data content;
  int sdkPlatform = 0;
  if (platformType == PlatformType::ShareSDK_Twitter || platformType == PlatformType::ShareSDK_Line) {
    content.Edit("contentType") = int64_t{kContentImage};
    if (image != parameters.end()) content.Edit("imagePath") = image->second;
    sdkPlatform = platformType == PlatformType::ShareSDK_Twitter ? kTwitter : kLine;
  }
  const auto message = parameters.find(ShareParamDefine::MessageContent);
  // Only Twitter gets a text, and only one that is not empty. For Line a message among the
  // parameters is ignored.
  if (platformType == PlatformType::ShareSDK_Twitter && message != parameters.end() && !message->second.empty()) {
    content.Edit("text") = message->second;
  }
  // A share to Line, for example, sends the number 42 with contentType 2 and the imagePath. The
  // last argument names the object that the answer is to be sent to.
  NativeBridge::CallStatic(
      NativeClasses::kShareSdk, "ShowShare",
      {int64_t{sdkPlatform}, engine::Json::Write(content), std::string(ShareSDKReceiver::kObjectName)});
}

void ShareSDKShare::EndShare() {
  if (m_shareSDK) m_shareSDK->listener = nullptr;
}

// Begin and unknown states are passed over, so the share goes on waiting. Only a failure carries a
// text.
void ShareSDKShare::OnShareResult(State state, const std::string& stack, const std::string& msg) {
  switch (state) {
    case State::Success: return m_callback(ResultType::Success, m_platformType, std::nullopt);
    case State::Fail:
      return m_callback(ResultType::Error, m_platformType,
                        fmt::format("fail! throwable stack = {};  error msg = {}", stack, msg));
    case State::Cancel: return m_callback(ResultType::UserCancel, m_platformType, std::nullopt);
    default: return;
  }
}

// Works like OnShareResult, but success and failure have results of their own, while a cancel
// gives the same UserCancel.
void ShareSDKShare::OnAuthResult(State state, const std::string& stack, const std::string& msg) {
  switch (state) {
    case State::Success: return m_callback(ResultType::AuthSuccess, m_platformType, std::nullopt);
    case State::Fail:
      return m_callback(ResultType::AuthFailed, m_platformType,
                        "fail! throwable stack = " + stack + "; error msg = " + msg);
    case State::Cancel: return m_callback(ResultType::UserCancel, m_platformType, std::nullopt);
    default: return;
  }
}

void ShareSDKReceiver::OnShareSdkCallback(const std::string& json) {
  // An answer that comes when no share waits for it is nobody's.
  if (!listener) return;
  // Nor is one that cannot be read: it is passed over, as an answer in a state of no meaning is.
  const std::optional<engine::Data> answer = engine::Json::TryParse(json);
  if (!answer) return;
  // The number follows the order of the enum: 0 is Begin, 1 Success, 2 Fail and 3 Cancel. A number
  // outside it, such as 7, lands in the default branch of the listener's switch.
  const auto state = static_cast<ShareSDKShare::State>((*answer)["state"].AsInteger());
  const std::string stack = (*answer)["stack"].IsString() ? (*answer)["stack"].AsString() : "";
  const std::string msg = (*answer)["msg"].IsString() ? (*answer)["msg"].AsString() : "";
  // Anything but "auth", a missing kind included, counts as the answer to a share.
  if ((*answer)["kind"].IsString() && (*answer)["kind"].AsString() == "auth") {
    listener->OnAuthResult(state, stack, msg);
  } else {
    listener->OnShareResult(state, stack, msg);
  }
}

}  // namespace vorda
