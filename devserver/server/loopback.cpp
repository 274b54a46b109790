/*
 * Wraps non-blocking IPv4 sockets whose descriptors close with their owners. A caller waits in
 * WaitForInput, then tries Accept, Receive or Send, each of which returns at once. Zero bytes
 * moved means try again later, and an empty optional means that the connection is over.
 */
#include "devserver/server/loopback.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace vorda::devserver {
namespace {

constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

void TurnOn(int socket, int level, int option) {
  const int on = 1;
  setsockopt(socket, level, option, &on, sizeof on);
}

// A full or empty socket buffer and an interrupted call count as zero bytes; other errors end the
// connection.
std::optional<size_t> BytesMoved(ssize_t result) {
  if (result >= 0) return result;
  if (errno == EAGAIN || errno == EINTR) return 0;
  return std::nullopt;
}

}  // namespace

Descriptor::~Descriptor() { close(number); }

Peer::Peer(int number) : Descriptor(number) { TurnOn(number, IPPROTO_TCP, TCP_NODELAY); }

std::optional<size_t> Peer::Send(engine::ByteView bytes) {
  // Without MSG_NOSIGNAL, sending to a closed peer would raise SIGPIPE, which by default ends the
  // process.
  return BytesMoved(send(number, bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

// Zero from recv is the peer's orderly end, so it must not pass as "nothing yet". The buffer needs
// room, since an empty one also gives zero.
std::optional<size_t> Peer::Receive(std::span<uint8_t> buffer) {
  const ssize_t result = recv(number, buffer.data(), buffer.size(), 0);
  return result == 0 ? std::nullopt : BytesMoved(result);
}

void Peer::FinishSending() { shutdown(number, SHUT_WR); }

Listener::Listener(int port, bool listening) : Descriptor(socket(AF_INET, SOCK_STREAM | kSocketFlags, 0)) {
  TurnOn(number, SOL_SOCKET, SO_REUSEADDR);
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  // When this throws, the Descriptor base is already built, so its destructor closes the socket.
  if (bind(number, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot take port " + std::to_string(port));
  }
  if (listening) Listen();
}

void Listener::Listen() {
  if (listen(number, SOMAXCONN) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot listen on port " + std::to_string(Port()));
  }
  listening = true;
}

// Asks the socket itself, so a port picked for 0 comes back as its real number.
int Listener::Port() const {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(number, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

std::unique_ptr<Peer> Listener::Accept() {
  // The flags are given again because an accepted socket does not take them over from the listener
  // on Linux.
  const int accepted = accept4(number, nullptr, nullptr, kSocketFlags);
  return accepted < 0 ? nullptr : std::make_unique<Peer>(accepted);
}

// Does not tell which socket is ready or whether the time ran out; a negative patience waits
// without limit.
void WaitForInput(std::span<const Descriptor* const> sockets, std::chrono::milliseconds patience) {
  std::vector<pollfd> requests;
  for (const Descriptor* socket : sockets) requests.push_back({.fd = socket->number, .events = POLLIN});
  poll(requests.data(), requests.size(), static_cast<int>(patience.count()));
}

}  // namespace vorda::devserver
