#include "net/commands/client_cmds_invoker.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "net/commands/pushes.h"
#include "net/transport/net_log.h"
#include "net/transport/pack_util.h"

namespace vorda {

namespace {

/// Decodes the whole payload before the handler sees any of it, so a bad body changes nothing.
template <class... Params>
void DecodeAndCall(void (IClientCmds::*handler)(Command&, Params...), IClientCmds& cmds, Command& cmd) {
  // Braces make the reads happen from left to right.
  const std::tuple<std::decay_t<Params>...> payload{PackUtil::Unpack<std::decay_t<Params>>(cmd.Pack())...};
  std::apply([&](const auto&... values) { (cmds.*handler)(cmd, values...); }, payload);
}

}  // namespace

template <auto Handler>
void HandlePush(IClientCmds& cmds, Command& cmd) {
  DecodeAndCall(Handler, cmds, cmd);
}

namespace {

using Route = decltype(PushRoute::handle);

/// The pushes' codes run from 0 densely; only the acknowledgement stands apart.
constexpr int kLastDenseCode = 196;

constexpr auto kDenseRoutes = [] {
  std::array<Route, kLastDenseCode + 1> routes{};
  for (const PushRoute& push : kPushes) {
    if (push.code >= 0 && push.code <= kLastDenseCode) routes[push.code] = push.handle;
  }
  return routes;
}();

static_assert(std::ranges::all_of(kPushes, [](const PushRoute& push) {
  return (push.code >= 0 && push.code <= kLastDenseCode) || push.code == ClientCmdsCodes::CLIENT_OPERATE_ACK;
}));

constexpr Route kAcknowledgement = HandlePush<&IClientCmds::ClientOperateAck>;

/// The road of a code, or null for a code that is not used.
Route FindRoute(int16_t opcode) {
  if (opcode >= 0 && opcode <= kLastDenseCode) return kDenseRoutes[opcode];
  return opcode == ClientCmdsCodes::CLIENT_OPERATE_ACK ? kAcknowledgement : nullptr;
}

}  // namespace

ClientCmdsInvoker::ClientCmdsInvoker(std::shared_ptr<IClientCmds> cmds) : _cmds(std::move(cmds)) {}

void ClientCmdsInvoker::SetOnCmdInvoked(Action<int16_t> callback) { _onCmdInvoked = std::move(callback); }

void ClientCmdsInvoker::Invoke(Command& cmd) {
  try {
    if (const auto handle = FindRoute(cmd.Opcode())) handle(*_cmds, cmd);
    _onCmdInvoked(cmd.Opcode());
  } catch (const std::exception& ex) {
    L::Error("invoke error, opcode={0}", cmd.Opcode());
    L::Exception(ex.what(), ex);
  }
}

}  // namespace vorda
