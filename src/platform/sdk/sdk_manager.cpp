/*
 * Owns the active bridge and limits repeated login failures. InitConfigFinish loads the steps and
 * any stored block, and sign-in results arrive through SDKBase::CallbackOnLogin. While login is
 * blocked OnFrame advances the block's clock, otherwise the failure window's, and IsCanCallLogin
 * reads the outcome. The failure total and the block's start also live in the player preferences,
 * so a restart does not clear them. A running block is timed by frames, a resumed one first by the
 * wall clock.
 */
#include "platform/sdk/sdk_manager.h"

#include <chrono>
#include <cmath>

#include "core/text/format.h"
#include "core/text/text.h"
#include "core/util/preferences.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/object/time.h"
#include "platform/sdk/bridges/google_sdk_manager.h"
#include "platform/sdk/bridges/harl_manager.h"
#include "platform/sdk/bridges/iosiap_manager.h"
#include "platform/sdk/bridges/pelm_sdk_manager.h"
#include "platform/sdk/bridges/quarbel_sdk_manager.h"
#include "platform/sdk/bridges/tarnquil_sdk_manager.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"

namespace vorda {
namespace {

/// Stored as an int, as the block's start has always been kept.
int32_t UnixNow() {
  return static_cast<int32_t>(
      std::chrono::duration_cast<std::chrono::seconds>(engine::Time::WallClock().time_since_epoch()).count());
}

int StoredFailTotal() { return UtilNorra::ReadPlayerPrefs<int32_t>(SDKManager::kFailCountKey); }

std::unique_ptr<SDKBase> MakeBridge(SDKManager::ESDKType kind) {
  using ESDKType = SDKManager::ESDKType;
  switch (kind) {
    case ESDKType::PELMSDK: return std::make_unique<PelmSDKManager>();
    case ESDKType::Harl: return std::make_unique<HarlManager>();
    case ESDKType::TarnquilSDK: return std::make_unique<TarnquilSDKManager>();
    case ESDKType::GoogleSDK: return std::make_unique<GoogleSDKManager>();
    case ESDKType::IOSIAP: return std::make_unique<IOSIAPManager>();
    default: return std::make_unique<QuarbelSDKManager>();
  }
}

/// Waits are shown rounded half to even, as whole seconds or minutes.
int RoundedWait(float seconds) { return static_cast<int>(std::nearbyint(seconds)); }

}  // namespace

SDKManager::SDKManager() = default;

SDKManager::~SDKManager() = default;

Handle<SDKManager> SDKManager::Instance() { return s_aiosdk; }

// Valid once OnCreate has made a bridge. _GetAioSDK destroys the previous one, so do not keep this
// reference across that call.
SDKBase& SDKManager::Bridge() const { return *m_curAioSDKInst; }

void SDKManager::OnCreate() {
  s_aiosdk = this;
  _GetAioSDK(kEdition);
}

void SDKManager::OnDestroy() {
  // If a newer manager has already taken the place, it stays registered.
  if (s_aiosdk == this) s_aiosdk = nullptr;
}

void SDKManager::_GetAioSDK(ESDKType kind) {
  m_curAioSDKInst = MakeBridge(kind);
  SdkType = kind;
}

bool SDKManager::InitSDK() { return m_curAioSDKInst->InitSDK(GetGameObject()); }

void SDKManager::InitConfigFinish() {
  // The login panel asks again each time it is built.
  LoginFailConfigList.clear();
  // Steps are separated by commas, their parts by bars: "60|3|30,120|5|300" blocks for 30 seconds
  // at 3 failures within 60, and for 300 seconds at 5 within 120. Counts must rise from step to
  // step, because StepFor takes the first match and the last step serves as the maximum.
  for (const std::string& step :
       SplitAny(GlobalDesignConfig::LoginFailCountAndWaitTime.value_or(""), ",", SplitOptions::RemoveEmpty)) {
    const std::vector<std::string> parts = SplitAny(step, "|");
    if (parts.size() < 3) throw FormatError(Format("A login throttle step \"{0}\" has fewer than three parts.", step));
    LoginFailConfigList.push_back({Parse<int>(parts[0]), Parse<int>(parts[1]), Parse<int>(parts[2])});
  }
  LoginFailCount = totalLoginFailCount = StoredFailTotal();
  const int32_t blockStart = UtilNorra::ReadPlayerPrefs<int32_t>(kFailTimeKey);
  // Zero is what ForgetStoredFailures writes, and means that no block is stored.
  if (blockStart < 1 || LoginFailConfigList.empty()) return;

  const auto elapsed = static_cast<float>(UnixNow() - blockStart);
  currentTime = currentlimitTime = elapsed;
  // Measured against the last step, not the one that applies. With blocks of 30 and 300 seconds
  // and 100 elapsed, a 30 second block is still set below, and CountBlock then lifts it on its
  // first run.
  if (elapsed >= static_cast<float>(LoginFailConfigList.back().disabledLoginTime)) {
    ForgetStoredFailures();
    return;
  }
  // A total beyond every step blocks as long as the last one does, so that the block ends.
  const LoginFailConfig* step = StepFor(totalLoginFailCount);
  disabledLoginTime = static_cast<float>((step ? *step : LoginFailConfigList.back()).disabledLoginTime);
  isCanCallLogin = false;
}

bool SDKManager::IsCanCallLogin() {
  if (isCanCallLogin) return true;
  TipsToolPanel::Show(WaitMessage(), -1);
  return false;
}

std::string SDKManager::WaitMessage() const {
  const float left = disabledLoginTime - currentTime;
  // Exactly 60 seconds is still shown in seconds. 90 seconds are 1.5 minutes and show as 2; 150
  // are 2.5 and also show as 2.
  if (left > 60) return _ToI18nFormate("PreventionAvalancheLoginFail_WaitMinute", RoundedWait(left / 60));
  return _ToI18nFormate("PreventionAvalancheLoginFail_WaitSecond", RoundedWait(left));
}

void SDKManager::PreventionAvalancheLoginFail() {
  isMaxFailCount = false;
  ++LoginFailCount;
  // Built on the stored total because the field is capped below. With a last step of 5, a seventh
  // failure stores 7 while the field returns to 5.
  totalLoginFailCount = StoredFailTotal() + 1;
  UtilNorra::WritePlayerPrefs(kFailCountKey, totalLoginFailCount);
  // Without steps, failures are still counted and stored, but never block.
  if (LoginFailConfigList.empty()) return;
  if (totalLoginFailCount >= LoginFailConfigList.back().LoginFailCount) {
    totalLoginFailCount = LoginFailConfigList.back().LoginFailCount;
    isMaxFailCount = true;
  }
  for (const LoginFailConfig& step : LoginFailConfigList) {
    // Only an exact count blocks. With steps at 3 and 5, the fourth failure passes freely; from
    // the fifth on, the cap makes each one match the last step.
    if (step.LoginFailCount != totalLoginFailCount) continue;
    // The step blocks only if its count was reached inside the window, whose length CountWindow
    // sets on the frames between failures.
    if (currentlimitTime < limitTime) {
      disabledLoginTime = static_cast<float>(step.disabledLoginTime);
      isCanCallLogin = false;
      currentTime = currentlimitTime = 0;
      // Wall-clock time, so that InitConfigFinish can work out after a restart how much of the
      // block has passed.
      UtilNorra::WritePlayerPrefs(kFailTimeKey, UnixNow());
    }
    return;
  }
}

void SDKManager::PreventionAvalancheLoginSuccess() {
  LoginFailCount = 0;
  ForgetStoredFailures();
  currentlimitTime = currentTime = 0;
  isMaxFailCount = false;
}

void SDKManager::OnFrame() {
  // Neither clock runs without steps, or once PlayerResources reports a login.
  if (LoginFailConfigList.empty() || (PlayerResources::HasInstance() && PlayerResources::Instance()->HasLogin()))
    return;
  if (!isCanCallLogin) {
    CountBlock();
  } else if (LoginFailCount >= 1) {
    CountWindow();
  }
}

void SDKManager::CountBlock() {
  currentTime += engine::Time::Delta();
  if (disabledLoginTime <= 0 || currentTime < disabledLoginTime) return;
  isCanCallLogin = true;
  // After an earlier step the total is kept, so further failures lead on to the next, longer
  // block. Only the last step starts the count afresh.
  if (isMaxFailCount) {
    LoginFailCount = 0;
    UtilNorra::WritePlayerPrefs(kFailCountKey, 0);
  }
}

void SDKManager::CountWindow() {
  currentlimitTime += engine::Time::Delta();
  // With steps at 3 and 5, a total of 4 uses the second step's window. A total beyond them all
  // keeps the window set before.
  if (const LoginFailConfig* step = StepFor(totalLoginFailCount)) {
    limitTime = static_cast<float>(step->limitTime);
    isMaxFailCount = step == &LoginFailConfigList.back();
  }
  if (limitTime <= 0 || currentlimitTime <= limitTime) return;
  // Stops this clock, as OnFrame runs it only while the count is at least one. The stored total
  // survives unless the last step applied.
  LoginFailCount = 0;
  if (isMaxFailCount) {
    currentlimitTime = 0;
    UtilNorra::WritePlayerPrefs(kFailCountKey, 0);
  }
}

const SDKManager::LoginFailConfig* SDKManager::StepFor(int failTotal) const {
  for (const LoginFailConfig& step : LoginFailConfigList) {
    if (step.LoginFailCount >= failTotal) return &step;
  }
  return nullptr;
}

void SDKManager::ForgetStoredFailures() {
  UtilNorra::WritePlayerPrefs(kFailCountKey, 0);
  UtilNorra::WritePlayerPrefs(kFailTimeKey, 0);
}

}  // namespace vorda
