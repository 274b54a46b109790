// Feeds the game connection's receiving end a stream of frames cut into arbitrary pieces, as the socket may deliver
// them. The input is a list of parts, each a kind byte, an int16 length and that many bytes: an even kind is a body,
// enciphered into a well-formed frame; an odd kind goes onto the wire as it stands, a broken length or ciphertext.
// Each body that comes out is dispatched as a command. A broken stream must end in a PacketError, which the session
// answers by disconnecting.
#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <random>

#include "net/commands/client_cmds_invoker.h"
#include "net/commands/i_client_cmds.h"
#include "net/transport/frame_stream.h"
#include "net/transport/simple_rpc.h"
#include "support.h"

namespace {

const engine::Bytes kKey = {'V', 'o', 'r', 'd', 'a', 'K', 'e', 'y'};
const engine::Bytes kIv = {1, 2, 3, 4, 5, 6, 7, 8};

engine::Bytes Wire(fuzz::Input& input) {
  vorda::FrameStream sender(kKey, kIv, 0);
  engine::Bytes wire;
  while (!input.Empty()) {
    const uint8_t kind = input.Byte();
    const engine::ByteView part = input.Take(input.Short());
    if (kind % 2 == 0) {
      vorda::Packet body;
      body.PutBytes(part);
      body.Flip();
      sender.Write(body);
      const engine::ByteView frame = sender.Outgoing();
      wire.insert(wire.end(), frame.begin(), frame.end());
      sender.MarkSent(frame.size());
    } else {
      wire.insert(wire.end(), part.begin(), part.end());
    }
  }
  return wire;
}

/// As the channel dispatches: a body too short for its header is logged and the next one read.
void Dispatch(vorda::Packet& body) {
  static vorda::ClientCmdsInvoker invoker(std::make_shared<vorda::IClientCmds>());
  try {
    vorda::Command cmd = vorda::Command::Read(body);
    invoker.Invoke(cmd);
  } catch (const vorda::PacketError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartGame(false);
  static vorda::FrameStream receiver(kKey, kIv, vorda::SimpleRPC::RECV_BUFF_SIZE);
  receiver.Clear();

  fuzz::Input input(data, size);
  std::minstd_rand cuts(input.Byte() + 1);
  const engine::Bytes wire = Wire(input);
  try {
    for (size_t fed = 0; fed < wire.size();) {
      const std::span<uint8_t> space = receiver.ReceiveSpace();
      if (space.empty()) __builtin_trap();  // a full buffer that yields no frame would stall the connection
      const size_t piece = std::min({space.size(), wire.size() - fed, size_t{1} + cuts() % 700});
      std::copy_n(wire.begin() + fed, piece, space.begin());
      receiver.MarkReceived(piece);
      fed += piece;
      while (vorda::PooledPacket body = receiver.Read()) Dispatch(*body);
    }
  } catch (const vorda::PacketError&) {
    // The session logs it and disconnects.
  }
  return 0;
}
