#include "devserver/dev_server.h"

#include "devserver/handler.h"
#include "devserver/server/connection.h"
#include "devserver/server/http_services.h"
#include "engine/io/file.h"
#include "net/records/login_records.h"

namespace vorda::devserver {

namespace {

/// The platform of the accounts of the account server, whose certificate is their token.
constexpr std::string_view kAccountServerPlatform = "jp";
/// The platform of a device's login, which brings no token: the device's own identifier names its account.
constexpr std::string_view kDevicePlatform = "device";

}  // namespace

DevServer::DevServer(ServerOptions serverOptions)
    : options(std::move(serverOptions)), accounts(options.dataFolder), tokens(options.dataFolder) {
  // The files that the account server and the tokens are kept in lie here.
  engine::File::DeleteCutWrites(options.dataFolder);
  accounts.Prepare();
  for (const Feature& feature : Registration::All()) {
    for (const Route& route : feature.requests) SetHandler(route);
  }
  SetListening(true);
  http = std::make_unique<HttpServices>(options, faults, tokens);
}

DevServer::~DevServer() = default;

int DevServer::HttpPort() const { return http->Port(); }

std::string DevServer::DeploymentJson() const { return http->DeploymentJson(); }

std::vector<std::vector<std::string>> DevServer::TelemetryEvents() const { return http->TelemetryEvents(); }

std::vector<std::string> DevServer::SensorData() const { return http->SensorData(); }

bool DevServer::Admits(const Game::LoginTokenDataReq& request) const {
  if (request.AccPtID == kDevicePlatform) return true;
  if (request.AccPtID == kAccountServerPlatform) return http->IsCertified(request.Account, request.Token);
  return tokens.Holds(request.Account, request.Token);
}

bool DevServer::MayCreateAccount(const Game::LoginTokenDataReq& request) {
  return request.AccPtID == kAccountServerPlatform || http->TakeNewAccount();
}

void DevServer::SetHandler(const Route& route) { routes[route.code] = std::make_shared<Route>(route); }

std::vector<int16_t> DevServer::RequestCodes() const {
  std::vector<int16_t> codes;
  for (const auto& [code, route] : routes) codes.push_back(code);
  return codes;
}

void DevServer::Poll(std::chrono::milliseconds patience) {
  if (patience.count() > 0) {
    std::vector<const Descriptor*> sockets;
    if (listener->IsListening()) sockets.push_back(&*listener);
    for (const auto& connection : connections) sockets.push_back(&connection->Socket());
    WaitForInput(sockets, patience);
  }
  while (auto peer = listener->IsListening() ? listener->Accept() : nullptr) {
    connections.push_back(std::make_unique<Connection>(*this, std::move(peer)));
  }
  for (const auto& connection : connections) connection->Poll();
  std::erase_if(connections, [](const auto& connection) { return connection->IsClosed(); });
}

void DevServer::DropConnections() {
  for (const auto& connection : connections) connection->Drop();
}

void DevServer::Kick(LogoutErrCode reason) {
  for (const auto& connection : connections) connection->Kick(reason);
}

void DevServer::KickOthers(const Connection& keep, const std::string& guid) {
  for (const auto& connection : connections) {
    if (connection.get() != &keep && connection->Guid() == guid) connection->Kick(LogoutErrCode::LOGOUTERRCODE_REPEAT);
  }
}

void DevServer::Stop() {
  SetListening(false);
  for (const auto& connection : connections) connection->Drop();
  stopped = true;
}

// The game port stays held while it is off: a test of a lost connection dials it again and again, and another server
// on this machine that was given the port would answer in its place.
void DevServer::SetListening(bool listening) {
  if (listener && listener->IsListening() == listening) return;
  if (!listener || !listening) {  // A socket cannot stop listening: a fresh one takes the port at once.
    const int port = listener ? listener->Port() : options.gamePort;
    listener.reset();
    options.gamePort = listener.emplace(port, false).Port();
  }
  if (listening) listener->Listen();
}

}  // namespace vorda::devserver
