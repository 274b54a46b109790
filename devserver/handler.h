// What a feature file is written with:
//
//   void Rename(Context& context, const std::string& name) {
//     Require(!name.empty(), ErrCode::ERR_NAME_SHORT);
//     context.Player().UserName = name;
//     context.Push<&IClientCmds::NewNameNtf>(name, ++context.Player().RenameCount);
//   }
//
//   const Registration kProfile({.requests = {{ServerCSCmdsCodes::RENAME, Rename}}});
#pragma once

#include <functional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "devserver/account.h"
#include "net/commands/pushes.h"
#include "net/records/result_codes.h"
#include "net/records/stage_records.h"
#include "net/transport/command_codes.h"
#include "net/transport/pack_util.h"
#include "net/transport/request_codes.h"

namespace vorda::devserver {

/// Thrown by a handler to refuse its request. Whatever it has changed or pushed is undone.
struct Refusal {
  ErrCode code;
};

void Require(bool condition, ErrCode otherwise);

/// The server's clock, in seconds since 1970-01-01 UTC. It is the engine's, and so follows a virtual clock.
int64_t Now();

/// The body of a pushed command, with the payload as it stands: nothing checks it against the command's handler.
template <Packable... Payload>
PooledPacket MakePush(int16_t code, const Payload&... payload) {
  PooledPacket body = PackUtil::CreatePacket(0, code);
  body->SetPosition(body->Size());
  (PackUtil::Pack(*body, payload), ...);
  return body;
}

/// The body of the push that `Handler`, a handler of IClientCmds, takes. Each value becomes the type of its parameter
/// as braces would make it, so nothing narrows, and a payload that does not fit the handler does not compile.
template <auto Handler, class... Values>
PooledPacket MakePush(const Values&... values) {
  return [&]<class... Payload>(std::type_identity<std::tuple<Payload...>>) {
    static_assert(sizeof...(Payload) == sizeof...(Values), "The payload has another length than the handler's");
    return MakePush(kPushCode<Handler>, Payload{values}...);
  }(std::type_identity<PayloadOf<Handler>>{});
}

/// What a handler works on. When it returns, the account is saved and the pushes go out, then the acknowledgement.
struct Context {
  Game::PlayerWrap& Player() { return account.player; }

  /// Sends what `Handler` takes, after the handler's work; see `MakePush`.
  template <auto Handler, class... Values>
  void Push(const Values&... values) {
    pushes.push_back(MakePush<Handler>(values...));
  }

  /// A push by its bare code, whose payload nothing checks. The stand-in pushes by handler; a test may do either.
  template <Packable... Payload>
  void Push(int16_t code, const Payload&... payload) {
    pushes.push_back(MakePush(code, payload...));
  }

  Account account;
  std::vector<PooledPacket> pushes;
  /// Where the stand-in serves its web pages, as "http://host:port"; empty where it serves none.
  std::string webAddress;
  /// Made-up players that the friend list holds besides her friends, as a fault asks.
  int crowdedFriends = 0;
  /// Whether another player goes by a name; nobody does where it is not given.
  std::function<bool(std::string_view)> nameTaken;
};

/// A request code and its handler, whose parameters after the context are decoded from the request.
struct Route {
  /// A `delay` holds the answer, and every request after it, for that many seconds of the server's clock.
  template <class... Params>
  Route(int16_t code, void (*handler)(Context&, Params...), double delay = 0)
      : code(code), delay(delay), handle([handler](Context& context, Packet& body) {
          const std::tuple<std::decay_t<Params>...> arguments{PackUtil::Unpack<std::decay_t<Params>>(body)...};
          std::apply([&](const auto&... values) { handler(context, values...); }, arguments);
        }) {}

  int16_t code;
  double delay = 0;
  std::function<void(Context&, Packet&)> handle;
};

/// A feature's share of the server.
struct Feature {
  std::vector<Route> requests;
  /// Fills in a new account.
  void (*onCreate)(Account&) = nullptr;
  /// Runs at each login. Its changes are part of the snapshot; its pushes follow the snapshot.
  void (*onLogin)(Context&) = nullptr;
  /// Runs with each heartbeat of a player in the game, for what the server does in its own time. The account is
  /// saved, and the pushes go out, only when it pushes something.
  void (*onBeat)(Context&) = nullptr;
  /// Runs when the player has won a stage, with its result, for what the win counts towards elsewhere; what the win
  /// brings besides goes into the result's drops.
  void (*onStageWon)(Context&, Game::PvEBattleResult&) = nullptr;
  /// Runs when the player has ended a stage, won or lost, with her report and its result, before the result goes out.
  void (*onStageEnded)(Context&, const Game::StageEndData&, const Game::PvEBattleResult&) = nullptr;
  /// Runs after each request that its handler took, for what counts the state that the request may have changed.
  void (*afterRequest)(Context&) = nullptr;
};

/// Makes a feature part of every server. Each file under features/ defines one, so there is no list to keep.
class Registration {
 public:
  explicit Registration(Feature feature);

  static const std::vector<Feature>& All();
};

/// Runs the route's handler on the body of its request, then each feature's `afterRequest`.
void ServeRoute(const Route& route, Context& context, Packet& body);

}  // namespace vorda::devserver
