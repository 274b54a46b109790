#include "devserver/server/http_services.h"

#include <fmt/core.h>
#include <httplib.h>

#include "devserver/dev_server.h"

namespace vorda::devserver {
namespace {

constexpr int kThreadCount = 2;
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

}  // namespace

HttpServices::HttpServices(int wantedPort, int gamePort, const Faults& faults)
    : server(std::make_unique<httplib::Server>()), port(BindLoopback(*server, wantedPort)) {
  if (port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", wantedPort));
  server->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
  server->set_keep_alive_max_count(1);  // An idle connection would hold up the shutdown.
  ServeGateway(gamePort, faults);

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

}  // namespace vorda::devserver
