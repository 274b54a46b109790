#pragma once

#include <string>
#include <vector>

#include "core/deployment/vemra_cfg.h"
#include "engine/object/asset.h"
#include "engine/object/marks.h"

namespace vorda {

/// One deployment's services. The addresses are bases without a closing "/"; the paths begin with one.
struct ServerConfig {
  std::string Name;
  /// The server-list and notice services.
  std::string IP;
  std::string platformID;
  /// The client's version while the update gives none.
  std::string AppVersion;
  /// {0} IP, {1} platformID, {2} the version.
  std::string noticeAPI = "{0}/notice/get?platid={1}&version={2}";
  std::string serverListAPI = "{0}/server/list?platid={1}&version={2}";
  std::string AccountIP;
  std::string LoginAPI;
  std::string SendMessageAPI;
  std::string WebIP;
  std::string RegisterAPI;
  std::string ForgotAPI;
  std::string UploadIP;
  /// {0} the event, {1} the distinct id and the query, {2} the signature.
  std::string UploadAPI;
  /// Signs the telemetry. A secret of the deployment.
  std::string SignKey;
  /// {0} and {1} the chosen server's address and port, {2} the user name, {3} the account-platform id.
  std::string GatewayURL;

  /// The addresses with the version filled in.
  std::string NoticeAPI() const;
  std::string ServerListAPI() const;
};

/// The deployments that a build can choose among: the built-in resource "ServerConfigList".
class ServerConfigList : public engine::Asset {
 public:
  std::vector<ServerConfig> list;
};

/// The login's settings: the chosen deployment and how this build signs in. It is the built-in resource "LoginInfo",
/// whose deployment a file given at start-up replaces: a JSON object of ServerConfig's fields, which may also set
/// the update's "isHotUpdate", "vemraConfig" and "allowPlainHttpUpdate".
class LoginInfo : public engine::Asset {
 public:
  static LoginInfo& Instance();
  static LoginInfo& _() { return Instance(); }
  /// Reads a deployment, whose fields replace those of the built-in one. Throws DataError or IoError.
  static void UseServerConfig(const std::string& file);

  ServerConfig serverConfig;
  /// Runs the patch update at each start, from the update service that `vemraConfig` names.
  bool isHotUpdate = false;
  VemraVersionCfg vemraConfig;
  /// Lets the update fetch its description, manifest and files over plain HTTP from another machine. They decide
  /// what runs, so only a deployment that says so gets them unprotected.
  bool allowPlainHttpUpdate = false;
  /// Signs in at the edition's own account server; off, the test accounts take the password as their token.
  bool isFormalAccount = false;
  /// No sign-in: the device's id is the account.
  bool isSkipLogin = false;
  bool isVemra = false;
  bool isDevelopmentBuild = false;
  /// The resources' version, for scripts; the game itself keeps none here.
  TRANSIENT std::string ResVersion;

  /// The client's version as the login requests and the telemetry give it.
  std::string Version() const;
  std::string NoticeURL() const { return serverConfig.NoticeAPI(); }
  std::string ServerListURL() const { return serverConfig.ServerListAPI(); }
  std::string LoginURL() const { return serverConfig.AccountIP + serverConfig.LoginAPI; }
  std::string CodeURL() const { return serverConfig.AccountIP + serverConfig.SendMessageAPI; }
  std::string RegisterURL() const { return serverConfig.WebIP + serverConfig.RegisterAPI; }
  std::string ForgotURL() const { return serverConfig.WebIP + serverConfig.ForgotAPI; }
  std::string UpLoadURL() const { return serverConfig.UploadIP + serverConfig.UploadAPI; }
  const std::string& SignKey() const { return serverConfig.SignKey; }
  /// The values are escaped, so that a name cannot add fields of its own.
  std::string GetServerListURL(const std::string& account, const std::string& areaid) const;
  std::string GetDefaultServerURL(const std::string& account, const std::string& serverID,
                                  const std::string& areaid) const;
};

}  // namespace vorda
