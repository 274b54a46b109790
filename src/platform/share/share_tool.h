#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/object/action.h"
#include "engine/scene/game_object.h"

namespace vorda {

/// The keys of a share's parameters, and the results and platforms of a share.
struct ShareParamDefine {
  static constexpr char SceneParam[] = "SceneParam";
  static constexpr char MediaTagNameParam[] = "MediaTagNameParam";
  static constexpr char ImgPathParam[] = "ImgPathParam";
  static constexpr char MessageExtParam[] = "MessageExtParam";
  static constexpr char MessageActionParam[] = "MessageActionParam";
  static constexpr char ImgDataParam[] = "ImgDataParam";
  static constexpr char MessageContent[] = "MessageContent";

  enum class ResultType { Error, Success, AppUnintalled, ShareSDKNotExist, UserCancel, AuthSuccess, AuthFailed };
  enum class PlatformType { None, Yorvane_Talvo, Yorvane_ZR, ShareSDK_Line, ShareSDK_Twitter };
};

using ShareParams = std::map<std::string, std::string>;
/// The result, the platform, and what the handler adds: the reason of a failure.
using ShareCallback = Action<ShareParamDefine::ResultType, ShareParamDefine::PlatformType, std::optional<std::string>>;

/// Something that can share a picture to a platform.
class ISocialShare {
 public:
  virtual ~ISocialShare() = default;
  virtual void BeforeShare(ShareCallback callback) = 0;
  virtual void Share(ShareParamDefine::PlatformType platformType, const ShareParams& parameters) = 0;
  virtual void EndShare() = 0;
};

/// Runs a share through the handler that takes its platform, and reports back once.
class ShareTool {
 public:
  static void Share(ShareParamDefine::PlatformType platformType, const ShareParams& parameters, ShareCallback callback);

 private:
  /// The caller's result callback of the share in progress.
  static ShareCallback s_callback;
  /// The handler, made by the first share that one takes, and kept for the rest of the run.
  static std::unique_ptr<ISocialShare> s_socialShare;

  static void OnResult(ShareParamDefine::ResultType result, ShareParamDefine::PlatformType platform,
                       std::optional<std::string> data);
};

class ShareSDKReceiver;

/// Shares through the social-share SDK, which answers on its own object.
class ShareSDKShare : public engine::Object, public ISocialShare {
 public:
  /// The SDK's own numbers.
  static constexpr int kTwitter = 11;
  static constexpr int kLine = 42;
  static constexpr int kContentImage = 2;
  enum class State { Begin, Success, Fail, Cancel };

  void BeforeShare(ShareCallback callback) override;
  void Share(ShareParamDefine::PlatformType platformType, const ShareParams& parameters) override;
  void EndShare() override;

  void OnShareResult(State state, const std::string& stack, const std::string& msg);
  void OnAuthResult(State state, const std::string& stack, const std::string& msg);

 private:
  ShareCallback m_callback;
  ShareParamDefine::PlatformType m_platformType = ShareParamDefine::PlatformType::None;
  /// The SDK's object, looked for in the scene until it is found.
  Handle<ShareSDKReceiver> m_shareSDK;
};

/// The SDK's answers, as native messages: JSON with "kind" ("share" or "auth"), "state", "stack" and "msg".
class ShareSDKReceiver : public Component {
 public:
  static constexpr char kObjectName[] = "ShareSDK";

  void OnShareSdkCallback(const std::string& json);

  /// Told the answers while subscribed.
  Handle<ShareSDKShare> listener;
};

}  // namespace vorda
