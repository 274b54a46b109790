/*
 * Wraps a non-blocking socket that its owner has to poll. The constructor resolves the host,
 * starts to connect and sets `connecting`, which counts as pending I/O until `PollConnected`
 * learns the outcome. `Send` and `Receive` take a full or empty system buffer as nothing done,
 * while real errors go through `Fail`, which clears `connected` before it throws.
 */
#include "engine/io/tcp_socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace engine {
namespace {

constexpr int kHighestPort = 65535;

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

AddressList Resolve(const std::string& host, int port, AddressFamily family) {
  if (port < 0 || port > kHighestPort) throw SocketError(EINVAL, std::generic_category(), "port out of range");
  addrinfo hints{};
  hints.ai_flags = AI_NUMERICSERV;
  hints.ai_family = family == AddressFamily::IPv6 ? AF_INET6 : AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)) {
    throw SocketError(EHOSTUNREACH, std::generic_category(), host + ": " + gai_strerror(error));
  }
  return {found, &freeaddrinfo};
}

std::string NumericText(const addrinfo& address) {
  char text[NI_MAXHOST] = {};
  getnameinfo(address.ai_addr, address.ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
  return text;
}

bool ShouldRetry(int error) { return error == EAGAIN || error == EINTR; }

}  // namespace

TcpSocket::TcpSocket(const std::string& host, int port, AddressFamily family) : remotePort(port) {
  // The list may hold several addresses, but only the first is tried.
  const AddressList address = Resolve(host, port, family);
  remoteAddress = NumericText(*address);
  descriptor = socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor < 0) Fail(errno, "socket");
  const int on = 1;
  setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  if (connect(descriptor, address->ai_addr, address->ai_addrlen) != 0 && errno != EINPROGRESS) {
    // `close` may change `errno`, so it is saved first. The descriptor is closed here because a
    // constructor that throws runs no destructor.
    const int error = errno;
    close(descriptor);
    Fail(error, "connect");
  }
  connecting.emplace();
}

TcpSocket::~TcpSocket() {
  shutdown(descriptor, SHUT_RDWR);
  close(descriptor);
}

bool TcpSocket::PollConnected() {
  if (!connecting || Poll(POLLOUT) == 0) return connected;
  // Comes before the outcome is read, so a failed attempt ends the wait too. Later calls then
  // return `connected` without polling.
  connecting.reset();
  int error = 0;
  socklen_t size = sizeof error;
  if (getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
  if (error != 0) Fail(error, "connect");
  connected = true;
  return true;
}

bool TcpSocket::Connected() const { return connected; }

bool TcpSocket::CanWrite() const { return Poll(POLLOUT) & POLLOUT; }

bool TcpSocket::CanRead() const { return Poll(POLLIN) & (POLLIN | POLLHUP); }

// `poll` reports POLLERR without being asked for it.
bool TcpSocket::HasError() const { return Poll(0) & POLLERR; }

size_t TcpSocket::Send(ByteView bytes) {
  // Without MSG_NOSIGNAL, writing to a connection that the peer has closed would raise SIGPIPE,
  // which ends the process by default.
  const ssize_t sent = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (sent >= 0) return sent;
  if (!ShouldRetry(errno)) Fail(errno, "send");
  return 0;
}

std::optional<size_t> TcpSocket::Receive(std::span<uint8_t> buffer) {
  // `recv` would return 0 for an empty buffer, which would pass for a closed connection.
  if (buffer.empty()) return std::nullopt;
  const ssize_t received = recv(descriptor, buffer.data(), buffer.size(), 0);
  if (received == 0) connected = false;
  if (received >= 0) return received;
  if (!ShouldRetry(errno)) Fail(errno, "receive");
  return std::nullopt;
}

const std::string& TcpSocket::RemoteAddress() const { return remoteAddress; }

int TcpSocket::RemotePort() const { return remotePort; }

short TcpSocket::Poll(short events) const {
  pollfd request{.fd = descriptor, .events = events, .revents = 0};
  // The time-out of 0 makes it return at once. A failed `poll` gives -1 and reads as no events.
  return poll(&request, 1, 0) > 0 ? request.revents : 0;
}

void TcpSocket::Fail(int error, const char* operation) {
  connected = false;
  throw SocketError(error, std::generic_category(), operation);
}

}  // namespace engine
