#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/util/player_prefs.h"
#include "engine/object/global.h"
#include "engine/scene/game_object.h"

namespace vorda {

class SDKBase;

/// Holds the sign-in bridge of this edition, and the throttle that every login attempt asks first: after so many
/// failures within a window, logging in is refused for a while, also across a restart.
class SDKManager : public Component {
 public:
  /// The kind of bridge. Values outside the list get the maker's own.
  enum class ESDKType { Invalid, Quarbel, PELMSDK, Harl, TarnquilSDK, GoogleSDK, IOSIAP };
  /// The platform of a sign-in. The names go to the account server.
  enum class ESDKLoginType { None = 0, google = 1, faceBook = 2, twitter = 3, gamecenter = 100 };

  /// One step of the throttle: failures counted within `limitTime` seconds that reach `LoginFailCount` block the
  /// login for `disabledLoginTime` seconds.
  struct LoginFailConfig {
    int limitTime = 0;
    int LoginFailCount = 0;
    int disabledLoginTime = 0;
  };

  /// The edition that this build is.
  static constexpr ESDKType kEdition = ESDKType::GoogleSDK;

  static constexpr const char* kFailCountKey = PlayerPrefs::LOGINFAILCOUNT;
  static constexpr const char* kFailTimeKey = PlayerPrefs::LOGINFAILTIME;

  SDKManager();
  ~SDKManager() override;

  /// Absent until a manager exists.
  static Handle<SDKManager> Instance();

  /// The active bridge.
  SDKBase& Bridge() const;
  ESDKType SdkType = ESDKType::Quarbel;

  /// Makes the bridge of that kind in place of the current one.
  void _GetAioSDK(ESDKType kind);
  /// Connects the bridge to its native side.
  bool InitSDK();

  /// Reads the throttle's steps from the design constants, and resumes a block that began before a restart.
  void InitConfigFinish();
  /// While login is blocked, tells the player how long to wait and answers false.
  bool IsCanCallLogin();
  /// Every failed sign-in, account request, default-server request and game-server login.
  void PreventionAvalancheLoginFail();
  /// A success resets the count, but a block that has begun runs its course.
  void PreventionAvalancheLoginSuccess();

  /// The wait that the player is shown while blocked: seconds, or minutes beyond a minute.
  std::string WaitMessage() const;

  TRANSIENT int LoginFailCount = 0;
  TRANSIENT float currentTime = 0;
  TRANSIENT float limitTime = 0;
  TRANSIENT float currentlimitTime = 0;
  TRANSIENT float disabledLoginTime = 0;
  TRANSIENT bool isCanCallLogin = true;
  TRANSIENT bool isMaxFailCount = false;
  TRANSIENT int totalLoginFailCount = 0;
  TRANSIENT std::vector<LoginFailConfig> LoginFailConfigList;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;

 private:
  /// The living manager, which `Instance` returns.
  static inline Handle<SDKManager> s_aiosdk = engine::FirstValue<s_aiosdk>();
  void CountBlock();
  void CountWindow();
  /// The first step whose count the total has not passed; absent when the total is beyond them all.
  const LoginFailConfig* StepFor(int failTotal) const;
  void ForgetStoredFailures();

  std::unique_ptr<SDKBase> m_curAioSDKInst;
};

}  // namespace vorda
