#pragma once

#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace vorda::devserver {

struct Faults;

/// The HTTP side of the stand-in. Its handlers run on other threads, so they must leave the engine alone.
///
///   GET /gateway    the address of the game port
class HttpServices {
 public:
  /// Port 0 picks a free one. Throws if the port is taken.
  HttpServices(int wantedPort, int gamePort, const Faults& faults);
  ~HttpServices();

  int Port() const { return port; }

 private:
  void ServeGateway(int gamePort, const Faults& faults);

  std::unique_ptr<httplib::Server> server;
  int port;
  std::thread thread;
};

}  // namespace vorda::devserver
