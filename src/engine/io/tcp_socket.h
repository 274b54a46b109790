#pragma once

#include <optional>
#include <string>
#include <system_error>

#include "engine/io/bytes.h"
#include "engine/io/pending_io.h"

namespace engine {

/// A failed socket operation; `code().value()` is the system's error number.
class SocketError : public std::system_error {
 public:
  using std::system_error::system_error;
};

enum class AddressFamily { IPv4, IPv6 };

/// The client end of a TCP connection, with the no-delay option on. Nothing blocks except the lookup of a host that
/// is given by name. Failures throw SocketError.
class TcpSocket {
 public:
  /// Starts to connect; PollConnected tells when it is through.
  TcpSocket(const std::string& host, int port, AddressFamily family = AddressFamily::IPv4);
  /// Shuts both directions down and closes.
  ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  /// False while the attempt is under way. Throws when it has failed.
  bool PollConnected();
  /// Whether the connection stood at the last operation.
  bool Connected() const;

  bool CanWrite() const;
  /// Also true once the peer has closed: Receive then returns 0.
  bool CanRead() const;
  bool HasError() const;

  /// Returns how many bytes the system took, which may be none.
  size_t Send(ByteView bytes);
  /// Returns how many bytes were read, 0 when the peer has closed, and nothing when no data has arrived.
  std::optional<size_t> Receive(std::span<uint8_t> buffer);

  /// The peer's numeric address.
  const std::string& RemoteAddress() const;
  int RemotePort() const;

 private:
  short Poll(short events) const;
  [[noreturn]] void Fail(int error, const char* operation);

  int descriptor = -1;
  std::string remoteAddress;
  int remotePort;
  bool connected = false;
  std::optional<PendingIo> connecting;
};

}  // namespace engine
