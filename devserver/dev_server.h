#pragma once

#include <atomic>
#include <chrono>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/server/account_store.h"
#include "devserver/server/content_service.h"
#include "devserver/server/issued_tokens.h"
#include "devserver/server/loopback.h"
#include "engine/object/signal.h"
#include "net/records/result_codes.h"
#include "net/transport/command.h"

namespace Game {
struct LoginTokenDataReq;
}

namespace vorda::devserver {

class Connection;
class HttpServices;
struct Route;

/// How the telemetry service checks a signature. It must be the client's deployment.
struct TelemetryOptions {
  std::string signKey;
  /// The run of the digest's hexadecimal digits that is the signature.
  int signatureOffset = 0;
  int signatureLength = 32;
};

struct ServerOptions {
  /// 0 picks a free port.
  int httpPort = 0;
  int gamePort = 0;
  /// Where the accounts are kept.
  std::string dataFolder;
  /// Must be the client's.
  engine::Bytes initialKey;
  engine::Bytes iv;
  TelemetryOptions telemetry;
  /// Must be the client's, as must the telemetry's.
  std::string accountSignKey;
  /// Holds "update.txt" and the content versions; without it there is no update server.
  std::string contentFolder;
};

/// Switches that make the server misbehave. Each holds until it is set back.
struct Faults {
  /// The gateway lookup answers with an HTTP error, or with something other than an address.
  std::atomic<bool> gatewayDown = false;
  std::atomic<bool> gatewayGarbled = false;
  /// Connections stay open but nothing is read from them, so answers come late or never.
  bool stall = false;
  /// A small number splits frames across polls.
  size_t bytesSentPerPoll = std::numeric_limits<size_t>::max();
  /// Above 0, the game port sends no faster than this, by its clock.
  double bytesPerSecond = 0;
  /// Sends nothing, though it reads and answers, so its answers pile up unsent.
  bool silent = false;
  /// Pushes this many empty item changes to each player at each poll, besides her answers.
  int floodPerPoll = 0;
  /// The friend list, which the client asks for after each login, holds this many made-up players besides her friends.
  int crowdedFriends = 0;
  /// One-off damage to the next thing that each connection sends: a frame whose length field claims far more than
  /// any frame may hold; a push of a code that no client knows; a push of an item change whose values are absurd; half
  /// of what is waiting, and then the connection closes.
  std::atomic<bool> inflateNext = false;
  std::atomic<bool> unknownPush = false;
  std::atomic<bool> absurdPush = false;
  std::atomic<bool> closeMidFrame = false;
  /// Once, above 0: an arena offer, pushed unasked, of one opponent with this many heroines, the table's in turn.
  std::atomic<int> crowdedArenaOffer = 0;
  /// Once: the next request that is acknowledged is answered twice, its pushes and its acknowledgement sent again
  /// behind the first ones, as a broken server might.
  std::atomic<bool> answerTwice = false;
  /// Once: the server stops, as a kill would, when it has kept the next request that changes an account, before
  /// anything of its answer goes out. It then waits to be started again on the same data.
  std::atomic<bool> stopAfterKeeping = false;
  std::optional<LoginErrCode> refuseLogin;
  /// When above 0, the logins that `refuseLogin` still refuses, after which it is set back.
  int loginRefusalsLeft = 0;
  /// Request codes that are acknowledged with the given result and not handled.
  std::map<int16_t, int32_t> refuseRequests;
  ContentFaults content;
  /// The notice service answers with an HTTP error; it offers this version of its page.
  std::atomic<bool> noticeDown = false;
  /// The server list, the default server's included, answers with something other than a list.
  std::atomic<bool> serverListGarbled = false;
  /// The answers of the HTTP services, but the content's, are this many bytes longer: a JSON object gains a long
  /// member, and a text trailing spaces.
  std::atomic<int64_t> grownAnswers = 0;
  std::atomic<int> noticeVersion = 1;
};

/// The stand-in for the game server and its HTTP services, on 127.0.0.1 only.
///
/// HTTP is served by threads of its own. The game port is served by whoever calls Poll, so a client in the same
/// process can share its thread, its tables and its clock with the server.
class DevServer {
 public:
  /// Listens at once. Throws if a port is taken.
  explicit DevServer(ServerOptions options);
  ~DevServer();

  int HttpPort() const;
  /// The fields of the client's server configuration that lead here, as JSON.
  std::string DeploymentJson() const;
  int GamePort() const { return options.gamePort; }

  /// Serves whatever has arrived, having waited up to `patience` for something to.
  void Poll(std::chrono::milliseconds patience = {});

  /// Adds a handler to this server, or replaces one.
  void SetHandler(const Route& route);
  /// The codes of the requests that it has handlers for.
  std::vector<int16_t> RequestCodes() const;

  /// Closes every connection without a word.
  void DropConnections();
  /// A sign-in token for the account, as a sign-in service gives one, for tests and tools that run the server in their
  /// own process and sign in to an account by name.
  std::string IssueToken(const std::string& account) { return tokens.Issue(account); }
  /// Tells every player the reason, then closes.
  void Kick(LogoutErrCode reason);
  /// While it is off, connections to the game port are refused.
  void SetListening(bool listening);
  /// Closes every connection without sending what waits, and the game port, as a server that has died.
  void Stop();
  bool IsStopped() const { return stopped; }

  /// The telemetry events that arrived correctly signed, oldest first: the name, then the query's pairs.
  std::vector<std::vector<std::string>> TelemetryEvents() const;
  /// The analytics that the client passed on, decoded.
  std::vector<std::string> SensorData() const;
  /// The session keys that it has agreed with clients, oldest first, for tests that look for them where they must
  /// not be.
  const std::vector<engine::Bytes>& SessionKeys() const { return sessionKeys; }

  Faults faults;
  /// Told of each message before it is handled.
  engine::Signal<const Command&> onMessage;

 private:
  friend class Connection;

  void KickOthers(const Connection& keep, const std::string& guid);
  /// Whether the login brings a credential that this server gave out for its account.
  bool Admits(const Game::LoginTokenDataReq& request) const;
  /// Whether an account may be made for the login that names none yet: one of the account server's spent its share
  /// where its certificate was given; any other, a device's or one of a token under any platform's name, spends one of
  /// the new accounts that the account server may make, which it shares.
  bool MayCreateAccount(const Game::LoginTokenDataReq& request);

  ServerOptions options;
  AccountStore accounts;
  IssuedTokens tokens;
  std::map<int16_t, std::shared_ptr<const Route>> routes;
  std::optional<Listener> listener;
  std::vector<std::unique_ptr<Connection>> connections;
  std::unique_ptr<HttpServices> http;
  std::vector<engine::Bytes> sessionKeys;
  bool stopped = false;
};

}  // namespace vorda::devserver
