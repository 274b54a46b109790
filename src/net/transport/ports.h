// What the channel needs from the layers above it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/object/action.h"

namespace vorda {

class Command;
class Packet;

/// Receives each message that no script has claimed.
class IInvoker {
 public:
  virtual ~IInvoker() = default;

  virtual void Invoke(Command& cmd) = 0;
};

/// The scripts' claim on pushed commands and on the acknowledgements of requests.
class IScriptProtocols {
 public:
  virtual ~IScriptProtocols() = default;

  /// Whether a script handles this pushed command in place of the game.
  virtual bool CheckReplaceProtocol(int16_t opcode) const = 0;
  /// `pkt` stands at the payload, and is valid only during the call.
  virtual void HandleProtocol(int16_t opcode, Packet& pkt) = 0;

  /// Whether a script takes the acknowledgements of this request.
  virtual bool ContainInLuaRPC(int16_t opcode) const = 0;
  virtual void HandleRPC(int16_t opcode, int ret) = 0;
};

/// What the channel asks of the layers above it.
struct TransportPorts {
  /// A script handler, ready, for each start of a channel; none leaves every message to the game.
  Func<std::unique_ptr<IScriptProtocols>()> createScriptProtocols;
};

}  // namespace vorda
