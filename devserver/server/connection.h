#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "devserver/dev_server.h"
#include "net/transport/frame_stream.h"

namespace Game {
struct LoginTokenDataReq;
}

namespace vorda::devserver {

struct Account;
struct Context;
struct KeptAnswer;

/// One client of the game port: key exchange, login, then requests. Anything malformed or out of turn drops it.
class Connection {
 public:
  Connection(DevServer& server, std::unique_ptr<Peer> peer);

  void Poll();
  void Kick(LogoutErrCode reason);
  void Drop();

  bool IsClosed() const { return stage == Stage::Closed; }
  /// The account that has logged in here; empty before that.
  const std::string& Guid() const { return guid; }
  const Descriptor& Socket() const { return *peer; }

 private:
  enum class Stage { AwaitingKey, AwaitingLogin, Playing, Leaving, Closed };

  void Receive();
  /// Writes what the one-off faults ask for.
  void Misbehave();
  void Flush();
  /// How many of the waiting bytes the faults let go out now.
  size_t SendAllowance(size_t waiting);
  void Handle(Command& message);

  void ExchangeKey(int32_t clientValue);
  LoginErrCode LogIn(const Game::LoginTokenDataReq& request, int16_t seqID);
  /// Acknowledges the login of that number, withheld, when answers are kept for the client: what it sends before it
  /// confirms that acknowledgement it sends again, and what it sends after it is new.
  void MarkTheEndOfResends(int16_t loginSeqID);
  /// Keeps a request for later when its route asks for a delay, or when an earlier one waits.
  bool Hold(const Command& message, PooledPacket& body);
  void Serve(Command& request);
  /// Answers the held requests whose time has come, in the order they came.
  void ServeHeld();
  /// Handles the request, or answers it again as it was kept when the client sends it again.
  int32_t RunHandler(Command& request);
  /// Saves what the handler made of the account, with its answer when it changed the account, and sends the answer.
  void Conclude(const Command& request, std::vector<uint8_t> arguments, const Account& before, Context& context);
  void AnswerAgain(Account& account, KeptAnswer& kept, int16_t seqID);
  /// The client has the answer of the request of that number.
  void Acknowledged(int16_t seqID);
  /// The codes of the requests whose answers were kept here and are not yet confirmed.
  std::set<int16_t> CodesKeptHere() const;
  /// What the features do in their own time, at a heartbeat.
  void Beat();

  template <auto Handler, class... Values>
  void Push(const Values&... values);
  void SendPushes(const Context& context);
  /// Where the stand-in's web pages are served, for the features that link to them.
  std::string WebAddress() const;

  DevServer& server;
  std::unique_ptr<Peer> peer;
  FrameStream frames;
  Stage stage = Stage::AwaitingKey;
  std::string guid;

  struct Held {
    std::chrono::system_clock::time_point dueAt;
    PooledPacket body;
  };
  std::deque<Held> held;
  /// The client, by the value that opened its key exchange here.
  int64_t client = 0;
  /// The answers given here that the client has not yet said it has, by number: the request's code, and whether its
  /// answer is kept.
  struct Answered {
    int16_t code = 0;
    bool kept = false;
  };
  std::map<int16_t, Answered> unconfirmed;
  /// The pushes of the last answer, while the next one is to be given twice.
  std::vector<std::vector<uint8_t>> repeatedPushes;
  /// Until the client says that it has an answer given here, the login's included, which it can only once it has sent
  /// again all that it had not been answered for: a request that it sends meanwhile may be one that an earlier
  /// connection kept.
  bool takingResends = true;
  /// For a slow server: when it last sent, and the bytes it has been owing since.
  std::optional<std::chrono::system_clock::time_point> lastSentAt;
  double sendCredit = 0;
};

}  // namespace vorda::devserver
