#include "net/session/login_user_data.h"

#include "core/deployment/login_info.h"
#include "core/text/format.h"
#include "core/text/text.h"
#include "engine/io/encoding.h"
#include "net/session/player_net_work.h"

namespace vorda {
namespace {

PlatformEnum PlatformOf(std::string_view pid) {
  if (pid == PlayerNetWork::AccountPID_zr) return PlatformEnum::ZR;
  if (pid == PlayerNetWork::AccountPID_talvo) return PlatformEnum::Talvo;
  if (pid == PlayerNetWork::AccountPID_harlguest) return PlatformEnum::YorvaneGuest;
  return PlatformEnum::None;
}

}  // namespace

const std::string& LoginUserData::AccountPID() {
  if (ExtentionBase::IsEmpty(pid)) {
    pid = LoginInfo::Instance().isFormalAccount ? PlayerNetWork::AccountPID_quarbel : PlayerNetWork::AccountPID_betapt;
  }
  return pid;
}

void LoginUserData::SetAccountPID(std::string value) {
  pid = std::move(value);
  _platform = PlatformOf(pid);
}

std::string LoginUserData::AccountInfo() { return Format("{0}@{1}", username, AccountPID()); }

std::string LoginUserData::GetGatewayURL() {
  // Each value is escaped: a user name typed with "/", "?" or "&" in it would otherwise change which address is asked,
  // and what it is asked.
  using engine::Encoding::EscapeUrl;
  return Format(LoginInfo::Instance().serverConfig.GatewayURL, EscapeUrl(serverInfo ? serverInfo->ip : ""),
                EscapeUrl(serverInfo ? serverInfo->port : ""), EscapeUrl(username), EscapeUrl(AccountPID()));
}

}  // namespace vorda
