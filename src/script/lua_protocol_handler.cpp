#include "script/lua_protocol_handler.h"

#include <algorithm>

#include "net/transport/packet.h"
#include "script/vorda_lua.h"

namespace vorda {

void LuaProtocolHandler::Init() {
  const LuaTable script = VordaLua::Load(std::string(OPCODE_FILE));
  luaOpCodeHandleCall = script.Get<LuaOpCodeHandleCall>("HandleRecieveOpCode");
  luaRPCOpCodeHandleCall = script.Get<LuaRPCOpCodeHandleCall>("HandleLuaRPCOpCode");
  receiveOpCodes = script.Get<std::vector<int16_t>>("ReceiveOpCode");
  luaRPCOpCodes = script.Get<std::vector<int16_t>>("LuaRPCOpCode");
}

bool LuaProtocolHandler::ContainInLuaProtocol(int16_t opCode) const {
  return std::ranges::count(receiveOpCodes, opCode) > 0;
}

bool LuaProtocolHandler::CheckReplaceProtocol(int16_t opCode) const { return ContainInLuaProtocol(opCode); }

void LuaProtocolHandler::HandleProtocol(int16_t opCode, Packet& pkt) { luaOpCodeHandleCall(opCode, pkt); }

bool LuaProtocolHandler::ContainInLuaRPC(int16_t opCode) const { return std::ranges::count(luaRPCOpCodes, opCode) > 0; }

void LuaProtocolHandler::HandleRPC(int16_t opCode, int errorCode) { luaRPCOpCodeHandleCall(opCode, errorCode); }

}  // namespace vorda
