#pragma once

#include <cstdint>

#include "devserver/dev_server.h"
#include "engine/io/tcp_socket.h"
#include "net/session/login_user_data.h"
#include "net/transport/frame_stream.h"
#include "net/transport/key_exchange.h"
#include "net/transport/pack_util.h"

namespace test {

/// Another device signed in to the same account as the game, speaking the protocol by hand and serving the stand-in
/// itself while it waits, so that the game's own client need not run meanwhile. Throws when the stand-in does not
/// answer within a few seconds.
class OtherDevice {
 public:
  OtherDevice(vorda::devserver::DevServer& server, vorda::LoginUserData& user);

  /// Asks for the friend list and confirms its answer.
  void AskAndConfirm();

 private:
  int16_t Send(int16_t code, const vorda::Argument& argument);
  /// Moves bytes both ways, and serves them, until `done`.
  void Exchange(const vorda::Func<bool()>& done, const char* awaited);
  void AwaitPush(int16_t code, const vorda::Func<void(vorda::Packet&)>& read = nullptr);

  vorda::devserver::DevServer& server;
  engine::TcpSocket socket;
  vorda::FrameStream frames;
  const vorda::KeyExchange keyExchange;
  int16_t lastNumber = 0;
};

}  // namespace test
