#pragma once

#include "net/commands/pushes.h"

namespace vorda {

class SimpleRPC;

/// The game's handlers of pushed commands, defined in one source file per topic. They are thin: each hands its
/// payload to the store, the manager or the request that owns it. A command that the game takes and ignores has an
/// empty body of its own, which a hot-fix can replace; one whose feature lives in the scripts alone keeps the empty
/// handler of IClientCmds. The build declares the override of each handler that has a body in a source of
/// net/commands/, with the parameters of the handler that it overrides, so the payload is written once, in IClientCmds,
/// and a body that no longer matches it does not compile.
class ClientCmds : public IClientCmds {
 public:
  /// `rpc` is the channel that carries the commands, and outlives this.
  explicit ClientCmds(SimpleRPC& rpc);

#include "net/commands/client_cmds_overrides.inc"

 private:
  SimpleRPC& _rpc;
};

}  // namespace vorda
