/*
 * Joins a header and a packed argument into one pooled body, and cuts the argument out of a body
 * that already has header room.
 */
#include "net/transport/pack_util.h"

#include "net/transport/command.h"

namespace vorda {

Argument Argument::FromBody(const Packet& body) {
  if (body.Size() < Command::kHeaderSize) throw PacketError("a request body has no room for its header");
  Argument argument;
  // A body of exactly 4 bytes gives an empty argument.
  argument.bytes.assign(body.ValidBytes().begin() + Command::kHeaderSize, body.ValidBytes().end());
  return argument;
}

PooledPacket PackUtil::CreatePacket(int16_t seqID, int16_t opcode, const Argument& arg) {
  PooledPacket pack = PacketFactory::Get();
  pack->PutShort(seqID);
  pack->PutShort(opcode);
  pack->PutBytes(arg.Bytes());
  pack->Rewind();
  return pack;
}

}  // namespace vorda
