#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vorda {

class Packet;

/// How a script sends a request that has no compiled sender. The script "Net/LuaOpCode" receives the answers.
namespace LuaNet {

/// A packet to append the request's fields to. It begins with room for the sequence number and the request code.
std::shared_ptr<Packet> GetPacket();

/// `needLoading` blocks the screen until the acknowledgement.
void SendRPC(int16_t opcode, const Packet& pkt, bool needLoading = true);

/// The text for the player. Only the low 16 bits of a result are its code.
std::string ErrorCodeToName(int error);

}  // namespace LuaNet
}  // namespace vorda
