#include "net/session/lua_net.h"

#include "engine/object/enum_names.h"
#include "net/session/player_net_work.h"
#include "net/session/session_host.h"

namespace vorda::LuaNet {

std::shared_ptr<Packet> GetPacket() {
  // Not from the pool, as the collector decides when a script lets go of it.
  auto packet = std::make_shared<Packet>();
  packet->PutShort(0);
  packet->PutShort(0);
  return packet;
}

void SendRPC(int16_t opcode, const Packet& pkt, bool needLoading) {
  PlayerNetWork::Instance()->SendRPCByLua(opcode, pkt, needLoading);
}

std::string ErrorCodeToName(int error) {
  return SessionHost::Current().Localize(engine::EnumOf<ErrCode>().NameOf(static_cast<uint16_t>(error)));
}

}  // namespace vorda::LuaNet
