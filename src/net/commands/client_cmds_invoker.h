#pragma once

#include <memory>

#include "engine/object/action.h"
#include "net/transport/ports.h"

namespace vorda {

class IClientCmds;

/// Turns a received command into a typed call on its handler. An unknown code is ignored; a command that cannot be
/// decoded or handled is logged and dropped, and the connection stays up.
class ClientCmdsInvoker : public IInvoker {
 public:
  explicit ClientCmdsInvoker(std::shared_ptr<IClientCmds> cmds);

  /// `callback` is given the code of each command that did not fail, after its handler.
  void SetOnCmdInvoked(Action<int16_t> callback);

  void Invoke(Command& cmd) override;

 private:
  std::shared_ptr<IClientCmds> _cmds;
  Action<int16_t> _onCmdInvoked;
};

}  // namespace vorda
