#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "net/transport/ports.h"
#include "script/binding/lua_table.h"

namespace vorda {

using LuaOpCodeHandleCall = Action<int16_t, Packet&>;
using LuaRPCOpCodeHandleCall = Action<int16_t, int>;

/// The pushed commands and acknowledgements that scripts handle in place of the game, as a script states them. Each
/// channel has its own. A listed message without a handler is dropped.
class LuaProtocolHandler : public IScriptProtocols {
 public:
  static constexpr std::string_view OPCODE_FILE = "Net/LuaOpCode";

  void Init();
  /// Reads the script's codes and handlers in place of those held. Without the script, nothing is taken over.
  void InitLua();

  bool ContainInLuaProtocol(int16_t opCode) const;
  bool CheckReplaceProtocol(int16_t opCode) const override;
  void HandleProtocol(int16_t opCode, Packet& pkt) override;

  bool ContainInLuaRPC(int16_t opCode) const override;
  void HandleRPC(int16_t opCode, int errorCode) override;

  /// Lets go of the script, its codes and its handlers. Only the first call does anything.
  void Dispose();

 private:
  std::vector<int16_t> m_listReceiveOpCode;
  std::vector<int16_t> m_listLuaRPCOpCode;
  LuaTable m_lua;
  LuaOpCodeHandleCall m_luaOpCodeHandleCall;
  LuaRPCOpCodeHandleCall m_luaRPCOpCodeHandleCall;
  bool m_isDisposing = false;
};

}  // namespace vorda
