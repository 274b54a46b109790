/*
 * Passes player milestones to the native attribution plug-in as named events with text values.
 * Awake copies the ids from the platform settings and the first frame sends them to the plug-in,
 * so awake has to come first. The milestone methods list keys and values, which one SendMsg
 * overload checks and turns into a map and the other writes as JSON for the native call.
 */
#include "platform/services/apps_flyer_helper.h"

#include "core/deployment/platform_settings.h"
#include "engine/io/json.h"
#include "engine/native/native_bridge.h"
#include "platform/native/native_classes.h"
#include "platform/native/native_plugins.h"
#include "player/player_resources.h"

namespace vorda {
namespace {

namespace NativeBridge = engine::NativeBridge;
using Pairs = std::vector<std::string>;

void CallAttribution(std::string_view method, const NativeBridge::Args& args) {
  NativePlugins::Call(NativeClasses::kAttribution, method, args);
}

}  // namespace

void AppsFlyerHelper::OnAwake() {
  KeepAcrossSceneLoads();
  const PlatformSettings& settings = PlatformSettings::Instance();
  AppID = settings.AppID;
  AppKey = settings.AppKey;
}

void AppsFlyerHelper::OnFirstFrame() {
  CallAttribution("SetDevKey", {AppKey});
  CallAttribution("SetCurrencyCode", {std::string("JPY")});
  CallAttribution("SetAppId", {AppID});
  CallAttribution("Init", {AppKey, PlatformSettings::Instance().attributionReceiverName});
}

void AppsFlyerHelper::SetUserID(const std::string& userID) { CallAttribution("SetCustomerUserId", {userID}); }

void AppsFlyerHelper::SendMsg(const std::string& eventName, const std::vector<std::string>& objects) {
  std::map<std::string, std::string> values;
  // Testing 2 * i + 1 keeps both halves of a pair in range: with five texts, i takes 0 and 1 and
  // the fifth text is dropped, while an empty list gives an event without values.
  for (size_t i = 0; 2 * i + 1 < objects.size(); ++i) {
    // A repeated key throws before anything is sent, since a map could keep just one of the two
    // values.
    if (!values.try_emplace(objects[2 * i], objects[2 * i + 1]).second) {
      throw std::invalid_argument("An attribution event names the key " + objects[2 * i] + " twice.");
    }
  }
  SendMsg(eventName, values);
}

void AppsFlyerHelper::SendMsg(const std::string& eventName, const std::map<std::string, std::string>& eventValues) {
  engine::Data values;
  for (const auto& [key, value] : eventValues) values.Edit(key) = value;
  CallAttribution("TrackEvent", {eventName, engine::Json::Write(values)});
}

std::string AppsFlyerHelper::ServerId() { return std::to_string(PlayerResources::Instance()->ServerID); }

void AppsFlyerHelper::SendRegister() { SendMsg("pelm_register", Pairs{"value", "true"}); }

void AppsFlyerHelper::SendLogin() { SendMsg("pelm_login", Pairs{"value", ServerId()}); }

void AppsFlyerHelper::SendFirstLogin() { SendMsg("pelm_active", Pairs{"value", ServerId()}); }

void AppsFlyerHelper::SendCreateRole() { SendMsg("pelm_create", Pairs{"value", ServerId()}); }

void AppsFlyerHelper::SendLevelUp() {
  const int level = PlayerResources::Instance()->PlayerLevel();
  SendMsg("pelm_level", Pairs{"server", ServerId(), "level", std::to_string(level)});
  // The level read is the one being left: a rise from 7 to 8 reports "7" and then the valid user,
  // a rise from 6 to 7 just "6". Equality keeps higher levels from repeating the event.
  if (level == kValidLevel) SendValidLevel();
}

void AppsFlyerHelper::SendValidLevel() { SendMsg("pelm_valid_user", Pairs{"value", ServerId()}); }

void AppsFlyerHelper::OnServerNameOK() {
  // The count must still be 0 when the first name is confirmed; later renames stop here, so the
  // three events are not sent again.
  if (PlayerResources::Instance()->RenameCount() >= 1) return;
  SendRegister();
  SendFirstLogin();
  SendCreateRole();
}

}  // namespace vorda
