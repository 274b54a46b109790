/*
 * Hands numbered messages to Lua. One script supplies two lists of codes and two handler
 * functions, a pair for pushed commands and a pair for RPC acknowledgements. A caller has to ask
 * whether a code is listed before it passes a message on, since the Handle methods do not look at
 * the lists themselves.
 */
#include "script/lua_protocol_handler.h"

#include <algorithm>
#include <iterator>

#include "net/transport/packet.h"
#include "script/vorda_lua.h"

namespace vorda {

void LuaProtocolHandler::Init() { InitLua(); }

void LuaProtocolHandler::InitLua() {
  // Emptied before the load, so that without the script both lookups answer false, and a second
  // call does not append to the codes of the first.
  m_listReceiveOpCode.clear();
  m_listLuaRPCOpCode.clear();
  m_lua = VordaLua::Load(std::string(OPCODE_FILE));
  if (!m_lua) return;
  m_luaOpCodeHandleCall = m_lua.Get<LuaOpCodeHandleCall>("HandleRecieveOpCode");
  m_luaRPCOpCodeHandleCall = m_lua.Get<LuaRPCOpCodeHandleCall>("HandleLuaRPCOpCode");
  std::ranges::copy(m_lua.Get<std::vector<int16_t>>("ReceiveOpCode"), std::back_inserter(m_listReceiveOpCode));
  std::ranges::copy(m_lua.Get<std::vector<int16_t>>("LuaRPCOpCode"), std::back_inserter(m_listLuaRPCOpCode));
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

void LuaProtocolHandler::Dispose() {
  if (m_isDisposing) return;
  m_listReceiveOpCode.clear();
  m_listLuaRPCOpCode.clear();
  m_luaOpCodeHandleCall = {};
  m_luaRPCOpCodeHandleCall = {};
  m_lua = {};
  m_isDisposing = true;
}

}  // namespace vorda
