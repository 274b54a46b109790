#include "script/lua_protocol_handler.h"

#include <algorithm>

#include "net/transport/packet.h"
#include "script/vorda_lua.h"

namespace vorda {

void LuaProtocolHandler::Init() { InitLua(); }

void LuaProtocolHandler::InitLua() {
  const LuaTable script = VordaLua::Load(std::string(OPCODE_FILE));
  m_luaOpCodeHandleCall = script.Get<LuaOpCodeHandleCall>("HandleRecieveOpCode");
  m_luaRPCOpCodeHandleCall = script.Get<LuaRPCOpCodeHandleCall>("HandleLuaRPCOpCode");
  m_listReceiveOpCode = script.Get<std::vector<int16_t>>("ReceiveOpCode");
  m_listLuaRPCOpCode = script.Get<std::vector<int16_t>>("LuaRPCOpCode");
}

bool LuaProtocolHandler::ContainInLuaProtocol(int16_t opCode) const {
  return std::ranges::count(m_listReceiveOpCode, opCode) > 0;
}

bool LuaProtocolHandler::CheckReplaceProtocol(int16_t opCode) const { return ContainInLuaProtocol(opCode); }

void LuaProtocolHandler::HandleProtocol(int16_t opCode, Packet& pkt) { m_luaOpCodeHandleCall(opCode, pkt); }

bool LuaProtocolHandler::ContainInLuaRPC(int16_t opCode) const {
  return std::ranges::count(m_listLuaRPCOpCode, opCode) > 0;
}

void LuaProtocolHandler::HandleRPC(int16_t opCode, int errorCode) { m_luaRPCOpCodeHandleCall(opCode, errorCode); }

}  // namespace vorda
