/*
 * Turns a deployment file into settings and builds the addresses of the login services.
 * UseServerConfig parses and checks the file, then parks the result in a global; the next call of
 * Instance lays it over the built-in resource. It must therefore run before the settings are first
 * read, or early readers see the built-in values. The address builders combine those settings with
 * the package version and review state of the update port.
 */
#include "core/deployment/login_info.h"

#include "core/ports.h"
#include "core/text/format.h"
#include "core/util/platform.h"
#include "engine/bundle/resources.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/json.h"
#include "engine/object/global.h"
#include "engine/object/serializer.h"

namespace vorda {
namespace {

/// The fields of a deployment given at start-up, over the built-in one, as fields of the settings.
struct ChosenDeployment {
  std::optional<engine::Data> fields;
};

/// The keys of a deployment file that are settings of the update rather than of the server configuration.
constexpr std::string_view kUpdateKeys[] = {"isHotUpdate", "vemraConfig", "allowPlainHttpUpdate"};

// Splits a flat file into the shape of LoginInfo: {"IP": "x", "isHotUpdate": true} becomes
// {"isHotUpdate": true, "serverConfig": {"IP": "x"}}.
engine::Data AsSettings(engine::Data deployment) {
  engine::Data settings;
  if (!deployment.IsMap()) throw engine::DataError("A server configuration is a JSON object.");
  for (const std::string_view key : kUpdateKeys) {
    if (const engine::Data* value = deployment.Find(key)) {
      // `value` points into `deployment`, so it is stored before the key is erased. Erasing
      // matters too: a key left behind would be filled into ServerConfig, which has no such field.
      settings.Set(key, *value);
      deployment.Erase(key);
    }
  }
  settings.Set("serverConfig", std::move(deployment));
  return settings;
}

/// An account name that the player typed may hold "&", "+" or "#", which would change the query the service reads.
std::string Escaped(const std::string& value) { return engine::Encoding::EscapeUrl(value); }

std::string UpdatedPackageVersion() { return engine::Global<UpdatePort>().packageVersion(); }
bool IsReview() { return engine::Global<UpdatePort>().isReview(); }

}  // namespace

std::string ServerConfig::NoticeAPI() const {
  const std::string package = UpdatedPackageVersion();
  // Review state plays no part here, unlike in the server list: with AppVersion 1.0 and package
  // 1.2, a review build asks for notices of 1.2 but for servers of 1.0.
  return Format(noticeAPI, IP, platformID, package.empty() ? AppVersion : package);
}

std::string ServerConfig::ServerListAPI() const {
  const std::string package = UpdatedPackageVersion();
  return Format(serverListAPI, IP, platformID, IsReview() || package.empty() ? AppVersion : package);
}

LoginInfo& LoginInfo::Instance() {
  LoginInfo& info = *engine::Resources::Load<LoginInfo>("LoginInfo");
  // The exchange empties the global before filling, so a deployment is applied once and later
  // calls leave the loaded settings alone.
  if (auto& chosen = engine::Global<ChosenDeployment>().fields) {
    engine::FillValue(engine::TypeOf<LoginInfo>(), &info, *std::exchange(chosen, {}));
  }
  return info;
}

void LoginInfo::UseServerConfig(const std::string& file) {
  engine::Data settings = AsSettings(engine::Json::Parse(engine::File::ReadAllText(file)));
  // Refuses an unknown field at once.
  ServerConfig checkedConfig;
  engine::FillValue(engine::TypeOf<ServerConfig>(), &checkedConfig, settings["serverConfig"]);
  VemraVersionCfg checkedUpdate;
  if (const engine::Data* update = settings.Find("vemraConfig")) {
    engine::FillValue(engine::TypeOf<VemraVersionCfg>(), &checkedUpdate, *update);
  }
  // Reached only when both trial fills succeed; an exception above leaves any earlier choice in
  // place.
  engine::Global<ChosenDeployment>().fields = std::move(settings);
}

std::string LoginInfo::Version() const {
  const std::string package = UpdatedPackageVersion();
  // Same rule as ServerListAPI, so both give one version.
  return IsReview() || package.empty() ? serverConfig.AppVersion : package;
}

std::string LoginInfo::GetServerListURL(const std::string& account, const std::string& areaid) const {
  // Appending with "&" relies on serverListAPI already holding a "?", as its default does.
  return Format("{0}&account={1}&areaid={2}&os={3}", ServerListURL(), Escaped(account), Escaped(areaid),
                UtilForMacro::GetRuntimeOS());
}

std::string LoginInfo::GetDefaultServerURL(const std::string& account, const std::string& serverID,
                                           const std::string& areaid) const {
  return Format("{0}&account={1}&serverid={2}&areaid={3}&os={4}", ServerListURL(), Escaped(account), Escaped(serverID),
                Escaped(areaid), UtilForMacro::GetRuntimeOS());
}

}  // namespace vorda
