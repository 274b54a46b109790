// The server's side of TCP on 127.0.0.1. Nothing here blocks but WaitForInput.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/io/bytes.h"

namespace vorda::devserver {

inline constexpr char kLoopbackAddress[] = "127.0.0.1";

/// Owns an open socket.
class Descriptor {
 public:
  explicit Descriptor(int number) : number(number) {}
  ~Descriptor();
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  const int number;
};

/// An accepted connection. Send and Receive give the bytes moved, perhaps none; or nothing once the peer is gone.
class Peer : public Descriptor {
 public:
  explicit Peer(int number);

  std::optional<size_t> Send(engine::ByteView bytes);
  std::optional<size_t> Receive(std::span<uint8_t> buffer);
  /// Lets the peer read what was sent and then find the end, which an outright close does not guarantee.
  void FinishSending();
};

/// A port of its own. Until it listens, connections to it are refused; either way the port stays this one's, so nobody
/// else on the machine who asks for a free port is given it meanwhile.
class Listener : public Descriptor {
 public:
  /// Port 0 picks a free one. Throws if the port is taken.
  explicit Listener(int port, bool listening = true);

  int Port() const;
  bool IsListening() const { return listening; }
  void Listen();
  /// Null when nobody is waiting.
  std::unique_ptr<Peer> Accept();

 private:
  bool listening = false;
};

void WaitForInput(std::span<const Descriptor* const> sockets, std::chrono::milliseconds patience);

}  // namespace vorda::devserver
