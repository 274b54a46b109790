/*
 * Plays a second client that logs in to the test server as the same user over a real socket.
 * Requests are queued as frames, and one loop both polls the server and moves bytes, so client and
 * server take turns until an awaited push arrives or time runs out. The constructor goes through
 * connection, key exchange and login in that order, and throws if a step gets no answer.
 */
#include "peers/other_device.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>

#include "core/deployment/session_settings.h"
#include "devserver/server/loopback.h"
#include "net/records/login_records.h"
#include "net/transport/command_codes.h"
#include "net/transport/pack_util.h"
#include "net/transport/request_codes.h"

namespace test {

using namespace vorda;

OtherDevice::OtherDevice(devserver::DevServer& server, LoginUserData& user)
    : server(server),
      socket(devserver::kLoopbackAddress, server.GamePort()),
      frames(engine::ToBytes(SessionSettings::Instance().initialKey), SessionSettings::Instance().iv,
             Packet::PACKET_MAX_LEN) {
  Exchange([&] { return socket.PollConnected(); }, "the connection");
  Send(ServerGWCmdsCodes::SESSION_KEY_REQ, keyExchange.PublicValue());
  // The new key is set while the answer is being read, so the login that follows is already
  // written with it.
  AwaitPush(ClientCmdsCodes::SESSION_KEY_ACK,
            [&](Packet& body) { frames.SetKey(keyExchange.SessionKey(body.GetLong())); });
  Send(ServerGWCmdsCodes::LOGIN_PLATFORM,
       Game::LoginTokenDataReq{.AccPtID = user.AccountPID(), .Account = user.username, .Token = user.AccessToken});
  AwaitPush(ClientCmdsCodes::LOGIN_FINISH_NTF);
}

void OtherDevice::AskAndConfirm() {
  const int16_t number = Send(ServerCSCmdsCodes::FRIEND_LIST, {});
  AwaitPush(ClientCmdsCodes::CLIENT_OPERATE_ACK);
  Send(ServerCSCmdsCodes::MSG_ACK, int32_t{number});
  Exchange([&] { return frames.Outgoing().empty(); }, "the confirmation to go");
  // Exchange returns as soon as the last bytes are sent, without polling again, so the server
  // needs this turn to take in the confirmation.
  server.Poll();
}

int16_t OtherDevice::Send(int16_t code, const Argument& argument) {
  // This only queues the packet; it leaves during the next Exchange. The number returned is the
  // one a later confirmation has to carry.
  frames.Write(*PackUtil::CreatePacket(++lastNumber, code, argument));
  return lastNumber;
}

void OtherDevice::Exchange(const Func<bool()>& done, const char* awaited) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return;
    server.Poll();
    // The socket may take only part of the data, so just the amount it reports is marked as sent
    // and the rest waits for the next round.
    if (socket.Connected() && !frames.Outgoing().empty()) frames.MarkSent(socket.Send(frames.Outgoing()));
    if (socket.Connected() && socket.CanRead()) frames.MarkReceived(socket.Receive(frames.ReceiveSpace()).value());
  }
  throw std::runtime_error(fmt::format("Another device waited in vain for {}", awaited));
}

void OtherDevice::AwaitPush(int16_t code, const Func<void(Packet&)>& read) {
  Exchange(
      [&] {
        // Pushes with other codes are read and dropped, so one that arrives early cannot be
        // awaited later. Frames after the match stay unread for the next wait.
        while (PooledPacket body = frames.Read()) {
          const Command push = Command::Read(*body);
          if (push.Opcode() != code) continue;
          if (read) read(push.Pack());
          return true;
        }
        return false;
      },
      fmt::format("push {}", code).c_str());
}

}  // namespace test
