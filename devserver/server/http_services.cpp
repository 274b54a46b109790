#include "devserver/server/http_services.h"

#include <fmt/core.h>
#include <httplib.h>

#include "devserver/dev_server.h"
#include "devserver/server/account_service.h"
#include "devserver/server/content_service.h"
#include "engine/io/crypto.h"
#include "engine/io/encoding.h"

namespace vorda::devserver {
namespace {

constexpr int kThreadCount = 2;
constexpr int kBadRequest = 400;
constexpr int kServiceUnavailable = 503;

/// The port that was bound, or -1.
int BindLoopback(httplib::Server& server, int port) {
  // The library's default would let two servers share one port unnoticed.
  server.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  if (port == 0) return server.bind_to_any_port(kLoopbackAddress);
  return server.bind_to_port(kLoopbackAddress, port) ? port : -1;
}

/// The pairs of an address's query in the order sent, which a signature depends on.
std::vector<std::pair<std::string, std::string>> QueryInOrder(const std::string& target) {
  std::vector<std::pair<std::string, std::string>> pairs;
  const size_t start = target.find('?');
  if (start == std::string::npos) return pairs;
  std::string_view query = std::string_view(target).substr(start + 1);
  while (!query.empty()) {
    const std::string_view pair = query.substr(0, query.find('&'));
    query.remove_prefix(std::min(query.size(), pair.size() + 1));
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos) continue;
    pairs.emplace_back(httplib::detail::decode_url(std::string(pair.substr(0, equals)), true),
                       httplib::detail::decode_url(std::string(pair.substr(equals + 1)), true));
  }
  return pairs;
}

}  // namespace

HttpServices::HttpServices(const ServerOptions& options, Faults& faults)
    : server(std::make_unique<httplib::Server>()),
      accountService(std::make_unique<AccountService>(*server, options.dataFolder, options.accountSignKey)),
      port(BindLoopback(*server, options.httpPort)) {
  if (port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", options.httpPort));
  server->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
  server->set_keep_alive_max_count(1);  // An idle connection would hold up the shutdown.
  ServeGateway(options.gamePort, faults);
  ServeTelemetry(options.telemetry);
  ServeSensor();
  if (!options.contentFolder.empty()) {
    contentService = std::make_unique<ContentService>(*server, options.contentFolder, port, faults.content);
  }

  thread = std::thread([this] { server->listen_after_bind(); });
  while (!server->is_running()) std::this_thread::yield();  // A stop before this point would be lost.
}

HttpServices::~HttpServices() {
  server->stop();
  thread.join();
}

void HttpServices::ServeGateway(int gamePort, const Faults& faults) {
  server->Get("/gateway", [gamePort, &faults](const httplib::Request&, httplib::Response& response) {
    if (faults.gatewayDown) {
      response.status = kServiceUnavailable;
    } else if (faults.gatewayGarbled) {
      response.set_content("<html>Please sign in to this network</html>", "text/html");
    } else {
      response.set_content(fmt::format(R"({{"ip":"{}","port":{}}})", kLoopbackAddress, gamePort), "application/json");
    }
  });
}

std::vector<std::vector<std::string>> HttpServices::TelemetryEvents() const {
  const std::lock_guard lock(telemetryLock);
  return telemetryEvents;
}

void HttpServices::ServeTelemetry(const TelemetryOptions& telemetry) {
  server->Get(R"(/telemetry/(\w+))", [this, telemetry](const httplib::Request& request, httplib::Response& response) {
    // Signed: the event, the distinct id, then every other value in the order sent, then the key.
    std::vector<std::string> event = {request.matches[1]};
    std::string signedText = event.front();
    std::string sign;
    for (const auto& [key, value] : QueryInOrder(request.target)) {
      if (key == "sign") {
        sign = value;
        continue;
      }
      signedText += value;
      if (key != "distinct_id") event.push_back(key + "=" + value);
    }
    signedText += telemetry.signKey;
    const std::string digest = engine::Encoding::ToHex(engine::Crypto::Md5(engine::ToBytes(signedText)));
    const bool isSigned = sign == digest.substr(static_cast<size_t>(telemetry.signatureOffset),
                                                static_cast<size_t>(telemetry.signatureLength));
    if (isSigned) {
      const std::lock_guard lock(telemetryLock);
      telemetryEvents.push_back(std::move(event));
    }
    response.set_content(isSigned ? R"({"retcode":"0"})" : R"({"retcode":"1"})", "application/json");
  });
}

std::vector<std::string> HttpServices::SensorData() const {
  const std::lock_guard lock(telemetryLock);
  return sensorData;
}

void HttpServices::ServeSensor() {
  server->Get("/sensor", [this](const httplib::Request& request, httplib::Response& response) {
    const std::optional<engine::Bytes> data = engine::Encoding::FromBase64(request.get_param_value("data"));
    if (!data) {
      response.status = kBadRequest;
      return;
    }
    const std::lock_guard lock(telemetryLock);
    sensorData.emplace_back(data->begin(), data->end());
  });
}

}  // namespace vorda::devserver
