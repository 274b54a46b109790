#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace vorda::devserver {

class AccountService;
class ContentService;
class IssuedTokens;
struct Faults;
struct ServerOptions;
struct TelemetryOptions;

/// The HTTP side of the stand-in. Its handlers run on other threads, so they must leave the engine alone.
///
///   GET /gateway            the address of the game port
///   GET /telemetry/<event>  a signed event: "retcode" "0" when the signature holds, "1" when it does not
///   GET /sensor?data=       analytics that the client passes on, in Base64
///   POST /account/...       the account server, see AccountService
///   the update and content server, see ContentService, when the options name its folder
///   GET /server/list        the game servers, or with "serverid" the account's default one: that server, else the
///                           newest recommended
///   GET /notice/current     the notice page and its version; GET /notice/get the notice as text
///   POST /account/login     the own account: "telno" with "pwd" or "telcode" signs in and gives a token for
///                           the game port, "telno" alone sends a code
///   the web pages, see ServeWebPages
class HttpServices {
 public:
  /// Port 0 picks a free one. Throws if the port is taken.
  HttpServices(const ServerOptions& options, Faults& faults, IssuedTokens& tokens);
  ~HttpServices();

  int Port() const { return port; }
  /// The fields of the client's server configuration that lead to these services, as JSON; with the content server,
  /// also the update's address.
  std::string DeploymentJson() const;
  std::vector<std::vector<std::string>> TelemetryEvents() const;
  std::vector<std::string> SensorData() const;
  /// Whether the account server gave out this certificate for the account, and has not replaced it since.
  bool IsCertified(const std::string& account, const std::string& certificate) const;
  /// Spends one of the new accounts that the account server may make now, for one made elsewhere; whether it could.
  bool TakeNewAccount();

 private:
  void ServeGateway(int gamePort, const Faults& faults);
  void ServeTelemetry(const TelemetryOptions& telemetry);
  void ServeSensor();
  void ServeServerList(const Faults& faults);
  void ServeNotice(const Faults& faults);
  void ServePhoneLogin(IssuedTokens& tokens);

  std::unique_ptr<httplib::Server> server;
  std::unique_ptr<AccountService> accountService;
  int port;
  std::unique_ptr<ContentService> contentService;
  std::thread thread;
  mutable std::mutex telemetryLock;
  std::vector<std::vector<std::string>> telemetryEvents;
  std::vector<std::string> sensorData;
};

}  // namespace vorda::devserver
