// Which handler of IClientCmds takes each code that the server pushes: the one table that the invoker routes by and
// that the stand-in names its pushes by. Each code is written once, as the mark on its handler.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <type_traits>

#include "engine/object/marks.h"
#include "net/commands/i_client_cmds.h"
#include "net/transport/command_codes.h"

namespace vorda {

/// Decodes the payload of a command into the parameters of `Handler`, a handler of IClientCmds, and calls it.
/// Defined beside the invoker, the one caller.
template <auto Handler>
void HandlePush(IClientCmds& cmds, Command& cmd);

/// A code that the server pushes, and the road to its handler.
struct UNREFLECTED PushRoute {
  ClientCmdsCodes::Code code;
  void (*handle)(IClientCmds& cmds, Command& cmd);
};

/// Every push, by code. The build writes the rows from the marks on the handlers of IClientCmds.
inline constexpr PushRoute kPushes[] = {
#include "net/commands/push_routes.inc"
};
// Handlers are declared in the order of their codes, and no two take one code.
static_assert(std::ranges::adjacent_find(kPushes, std::ranges::greater_equal{}, &PushRoute::code) == std::end(kPushes));

/// The code of the push that `Handler` takes. A handler that takes none does not compile.
template <auto Handler>
inline constexpr ClientCmdsCodes::Code kPushCode = [] {
  for (const PushRoute& push : kPushes) {
    if (push.handle == HandlePush<Handler>) return push.code;
  }
  throw std::logic_error("This handler takes no push: mark it with the code of one");
}();

template <auto Handler>
struct PushHandler;

template <class... Params, void (IClientCmds::*Handler)(Command&, Params...)>
struct PushHandler<Handler> {
  using Signature = void(Command&, Params...);
  using Payload = std::tuple<std::decay_t<Params>...>;
};

/// The function type of a handler, which declares an override without restating it:
/// `SignatureOf<&IClientCmds::NewNameNtf> NewNameNtf override;`
template <auto Handler>
using SignatureOf = typename PushHandler<Handler>::Signature;

/// The values that a push's payload holds, in wire order: the handler's parameters after the command.
template <auto Handler>
using PayloadOf = typename PushHandler<Handler>::Payload;

}  // namespace vorda
