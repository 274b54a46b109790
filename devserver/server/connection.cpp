/*
 * Runs one client's connection as a state machine driven by Poll: key exchange, login, play,
 * leaving, closed. Received bytes become messages, which are handled at once or held for a route's
 * delay, and what they answer is queued in `frames` until Flush sends it. Requests load the
 * account from the store, work on a copy and save it, so no account state lives here between
 * messages. Answers that changed the account are kept inside it until the client confirms them, so
 * that a request sent again after a reconnect is answered without being done twice. The server's
 * faults are applied along the way.
 */
#include "devserver/server/connection.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "design/heroes/hero_config.h"
#include "devserver/handler.h"
#include "devserver/server/kept_answers.h"
#include "devserver/server/loopback.h"
#include "engine/object/log.h"
#include "engine/object/time.h"
#include "net/records/login_records.h"
#include "net/transport/key_exchange.h"

namespace vorda::devserver {
namespace {

/// No client has a handler for it.
constexpr int16_t kUnknownPushCode = 31999;

// The PacketError reaches Poll, which drops the connection: a message out of turn gets no answer.
void ExpectInTurn(bool inTurn, const Command& message) {
  if (!inTurn) throw PacketError(fmt::format("message {} is out of turn", message.Opcode()));
}

/// Whether a connection's first bytes are an HTTP request, as a browser pointed at the game's port sends: read as a
/// frame's length, "GET " would be half a gigabyte.
bool IsHttpRequest(std::span<const uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  constexpr std::string_view kMethods[] = {"GET ", "HEAD ", "POST ", "PUT ", "DELETE ", "OPTIONS ", "PATCH "};
  return std::ranges::any_of(kMethods, [&](std::string_view method) { return text.starts_with(method); });
}

// Two accounts are compared by these bytes, so any change that would reach the file counts as a
// change.
std::vector<uint8_t> Encoded(const Account& account) {
  Packet file;
  Encode(file, account);
  return file.GetData();
}

/// The bytes of the body that are not yet read.
std::vector<uint8_t> Unread(const Packet& body) {
  const std::span<const uint8_t> bytes = body.ValidBytes();
  return {bytes.begin() + body.Position(), bytes.end()};
}

/// One opponent, on a team of none, who has so many heroines.
Game::PvPPlayerDataList CrowdedArenaOffer(int heroines) {
  Game::PlayerWrap opponent{.UID = 1, .UserName = "Crowd", .Level = 1, .Lineup = {Game::LineupData{}}};
  const auto& rows = HeroConfig::_()->Rows();
  // The design rows are used in a circle: with three rows, five heroines take rows 0, 1, 2, 0 and
  // 1.
  for (int i = 0; i < heroines; ++i) opponent.Heros.HeroDatas.push_back({.HeroID = rows[i % rows.size()]->HeroID});
  return {{opponent}};
}

}  // namespace

Connection::Connection(DevServer& server, std::unique_ptr<Peer> peer)
    : server(server),
      peer(std::move(peer)),
      frames(server.options.initialKey, server.options.iv, Packet::PACKET_MAX_LEN) {}

template <auto Handler, class... Values>
void Connection::Push(const Values&... values) {
  frames.Write(*MakePush<Handler>(values...));
}

std::string Connection::WebAddress() const { return fmt::format("http://{}:{}", kLoopbackAddress, server.HttpPort()); }

void Connection::SendPushes(const Context& context) {
  for (const PooledPacket& push : context.pushes) frames.Write(*push);
}

// What goes wrong while receiving or serving ends this connection alone. Flush comes last, so the
// answers made in this poll can leave in it, and it runs for a stalled or leaving connection too.
void Connection::Poll() {
  try {
    if (!IsClosed() && !server.faults.stall) Receive();
    if (!IsClosed() && !server.faults.stall) ServeHeld();
  } catch (const std::exception& error) {
    Log::Warning("devserver: dropping a connection: {}", error.what());
    Drop();
  }
  if (!IsClosed()) Misbehave();
  if (!IsClosed()) Flush();
}

// The faults are shared by the whole server, and `exchange` takes a one-time fault as it reads it:
// the first playing connection to poll gets it, and no other does.
void Connection::Misbehave() {
  Faults& faults = server.faults;
  if (stage != Stage::Playing) return;
  for (int i = 0; i < faults.floodPerPoll; ++i) Push<&IClientCmds::ItemChangeNtf>(Game::ItemDataList{});
  if (faults.unknownPush.exchange(false)) frames.Write(*MakePush(kUnknownPushCode));
  if (faults.absurdPush.exchange(false)) {
    Game::ItemDataList items;
    items.ItemDatas.push_back(
        {.ItemID = std::numeric_limits<int32_t>::max(), .Count = std::numeric_limits<int32_t>::min()});
    Push<&IClientCmds::ItemChangeNtf>(items);
  }
  if (const int heroines = faults.crowdedArenaOffer.exchange(0); heroines > 0) {
    Push<&IClientCmds::PvPTargetNtf>(CrowdedArenaOffer(heroines));
  }
  if (faults.inflateNext.exchange(false)) {
    frames.WriteRaw(engine::Bytes{0xff, 0xff, 0xff, 0x7f});
  }
}

// The connection is not closed here, as the notice is still waiting in `frames`. Flush sends it
// and then finishes the sending side; Receive closes the connection once the peer has nothing more
// to give.
void Connection::Kick(LogoutErrCode reason) {
  if (stage >= Stage::Leaving) return;
  Push<&IClientCmds::KickOffLineNtf>(static_cast<int16_t>(reason));
  stage = Stage::Leaving;
}

void Connection::Drop() { stage = Stage::Closed; }

void Connection::Receive() {
  const std::span<uint8_t> space = frames.ReceiveSpace();
  const std::optional<size_t> received = peer->Receive(space);
  if (!received) return Drop();
  // A leaving connection still reads, so as to notice the peer's end, but the bytes are not marked
  // as received and are thereby discarded.
  if (stage == Stage::Leaving) return;
  // Only the very first bytes are looked at, before they are marked as received and read as a
  // frame.
  if (stage == Stage::AwaitingKey && frames.IncomingSize() == 0 && IsHttpRequest(space.first(*received))) {
    throw PacketError(
        fmt::format("an HTTP request came to the game's port; the HTTP services are at {}", WebAddress()));
  }
  frames.MarkReceived(*received);
  // The stage is checked before each frame and again after `onMessage`, since either may have
  // ended the connection with more frames waiting.
  while (stage < Stage::Leaving) {
    PooledPacket body = frames.Read();
    if (!body) break;
    Command message = Command::Read(*body);
    server.onMessage(message);
    if (stage < Stage::Leaving && !Hold(message, body)) Handle(message);
  }
}

void Connection::Flush() {
  const engine::ByteView waiting = frames.Outgoing();
  if (waiting.empty()) return;
  // The fault is taken only when there is something to cut: with 100 bytes waiting, 50 are sent
  // and the connection is dropped.
  const bool closing = server.faults.closeMidFrame.exchange(false);
  const size_t allowance = closing ? waiting.size() / 2 : SendAllowance(waiting.size());
  if (allowance == 0) return;
  const auto sent = peer->Send(waiting.first(allowance));
  if (!sent || closing) return Drop();
  frames.MarkSent(*sent);
  if (server.faults.bytesPerSecond > 0) sendCredit -= static_cast<double>(*sent);
  // A kicked client gets its notice whole, because sending is finished only after the last byte
  // has gone.
  if (stage == Stage::Leaving && frames.Outgoing().empty()) peer->FinishSending();
}

// The limit works as a credit in bytes, which grows with time and which Flush lowers by what was
// really sent. At 1000 bytes a second, a call 50 ms after the last adds 50. The first call only
// notes the time and allows nothing.
size_t Connection::SendAllowance(size_t waiting) {
  const Faults& faults = server.faults;
  if (faults.silent) return 0;
  size_t allowance = std::min(waiting, faults.bytesSentPerPoll);
  // Without a limit the credit is cleared, so that one set later starts from nothing.
  if (faults.bytesPerSecond <= 0) {
    lastSentAt.reset();
    sendCredit = 0;
    return allowance;
  }
  const auto now = Time::WallClock();
  if (lastSentAt) sendCredit += std::chrono::duration<double>(now - *lastSentAt).count() * faults.bytesPerSecond;
  lastSentAt = now;
  // Only whole bytes are allowed, and the fraction stays in the credit. The lower bound keeps a
  // negative credit, as after a clock set back, from being converted to an unsigned size.
  return std::min(allowance, static_cast<size_t>(std::max(sendCredit, 0.0)));
}

// Before the key exchange, the key request is the one message taken. Heartbeats, confirmations and
// the login are dealt with here, and the rest goes to the routes.
void Connection::Handle(Command& message) {
  if (stage == Stage::AwaitingKey) {
    ExpectInTurn(message.Opcode() == ServerGWCmdsCodes::SESSION_KEY_REQ, message);
    return ExchangeKey(message.Pack().GetInt());
  }
  switch (message.Opcode()) {
    case ServerGWCmdsCodes::HEART_BEAT: Push<&IClientCmds::HeartBeat>(Now()); return Beat();
    case ServerCSCmdsCodes::MSG_ACK: return Acknowledged(static_cast<int16_t>(message.Pack().GetInt()));
    case ServerGWCmdsCodes::LOGIN_PLATFORM: {
      ExpectInTurn(stage == Stage::AwaitingLogin, message);
      const LoginErrCode result = LogIn(Decode<Game::LoginTokenDataReq>(message.Pack()), message.SeqID());
      // A refused login leaves the stage as it was, so the client may try again on the same
      // connection.
      if (result != LoginErrCode::LOGIN_SUCCESS)
        Push<&IClientCmds::LoginFailed>(static_cast<int16_t>(result), std::string("refused"));
      return;
    }
    default: return Serve(message);
  }
}

void Connection::ExchangeKey(int32_t clientValue) {
  const KeyExchange exchange;
  // The acknowledgement is written before the key changes, since the client needs the public value
  // in it to work out the session key.
  Push<&IClientCmds::SessionKeyAck>(int64_t{exchange.PublicValue()});
  frames.SetKey(exchange.SessionKey(clientValue));
  // This value also tells clients apart: kept answers are looked up by it, so a client that
  // reconnects finds its own only if it sends the same value again.
  client = clientValue;
  server.sessionKeys.push_back(exchange.SessionKey(clientValue));
  stage = Stage::AwaitingLogin;
}

LoginErrCode Connection::LogIn(const Game::LoginTokenDataReq& request, int16_t seqID) {
  // With `loginRefusalsLeft` at 2, two logins are refused and the third goes on; at 0 the refusal
  // stays until it is changed. `refusal` is a copy, so it outlives the reset.
  if (const std::optional<LoginErrCode> refusal = server.faults.refuseLogin) {
    if (server.faults.loginRefusalsLeft > 0 && --server.faults.loginRefusalsLeft == 0)
      server.faults.refuseLogin.reset();
    return *refusal;
  }
  if (request.Account.empty()) return LoginErrCode::LOGIN_ERR_INVALID_ACCOUNT;
  if (!server.Admits(request)) return LoginErrCode::LOGIN_ERR_CHECK_FAIL;

  // The platform is part of the key, so the same account name on two platforms makes two accounts.
  const std::string wanted = request.Account + "@" + request.AccPtID;
  Context context{.webAddress = WebAddress()};
  try {
    std::optional<Account> known = server.accounts.Load(wanted);
    // Checked before MayCreateAccount, so a reconnect to an unknown account never asks for a new
    // one.
    if (!known && request.Reconnect) return LoginErrCode::LOGIN_ERR_NO_USER;
    if (!known && !server.MayCreateAccount(request)) return LoginErrCode::LOGIN_ERR_CLOSE_CREATE;
    context.account = known ? *std::move(known) : server.accounts.Create(wanted);
    // A client sends again what it was not answered for after any login, one after a refused reconnect's included;
    // another client's login leaves its answers as they are.
    ForgetGoneClients(context.account, client);
    context.Player().PID = request.AccPtID;
    context.Player().ServerTime = Now();
    for (const Feature& feature : Registration::All()) {
      if (feature.onLogin) feature.onLogin(context);
    }
    // A new account first reaches the disk here, with the login's changes in it. If anything
    // before this throws, `guid` and the stage are untouched and the connection is still awaiting
    // its login.
    server.accounts.Save(context.account);
  } catch (const std::exception& error) {
    Log::Error("devserver: cannot open the account {}: {}", wanted, error.what());
    return LoginErrCode::LOGIN_ERR_DB;
  }

  // The success goes out first, then the mark that ends the resends, then the features' pushes,
  // and the finish last.
  guid = wanted;
  stage = Stage::Playing;
  server.KickOthers(*this, guid);
  Push<&IClientCmds::LoginSuccess>(context.Player());
  if (KeepsFor(context.account, client)) MarkTheEndOfResends(seqID);
  SendPushes(context);
  Push<&IClientCmds::LoginFinishNtf>();
  return LoginErrCode::LOGIN_SUCCESS;
}

void Connection::MarkTheEndOfResends(int16_t loginSeqID) {
  // The client sends again what it was not answered for as it takes the login's success, and confirms this after it,
  // as it confirms any acknowledgement; one that is withheld reaches no handler of the client's.
  Push<&IClientCmds::ClientOperateAck>(ServerGWCmdsCodes::LOGIN_PLATFORM, loginSeqID,
                                       static_cast<int32_t>(ErrCode::ERR_FORBID));
  // Its `kept` stays false: confirming it drops no answer of its own, but tells Acknowledged that
  // the resends are over.
  unconfirmed.try_emplace(loginSeqID, Answered{.code = ServerGWCmdsCodes::LOGIN_PLATFORM});
}

// When this returns true the body has been moved into the queue, and the caller must not handle
// the message.
bool Connection::Hold(const Command& message, PooledPacket& body) {
  const auto route = server.routes.find(message.Opcode());
  const double delay = route == server.routes.end() ? 0 : route->second->delay;
  // Once one message is held, those after it are held too, even without a delay, so that none
  // overtakes it. A heartbeat that follows a request delayed by two seconds waits behind it.
  if (delay <= 0 && held.empty()) return false;
  const auto wait =
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(delay));
  held.push_back({Time::WallClock() + wait, std::move(body)});
  return true;
}

void Connection::ServeHeld() {
  while (!held.empty() && held.front().dueAt <= Time::WallClock() && stage < Stage::Leaving) {
    // The body is moved out first, as `pop_front` destroys its entry.
    const PooledPacket body = std::move(held.front().body);
    held.pop_front();
    Command message = Command::Read(*body);
    Handle(message);
  }
}

// The handler's pushes are written inside RunHandler, so they come before the acknowledgement. A
// refused or failed request is acknowledged as well, with its error code as the result.
void Connection::Serve(Command& request) {
  const bool acknowledged = NeedsAck(request.Opcode());
  if (!acknowledged && stage != Stage::Playing) return;  // Statistics may be sent at any time.
  ExpectInTurn(stage == Stage::Playing, request);
  const bool twice = acknowledged && server.faults.answerTwice.exchange(false);
  repeatedPushes.clear();
  if (twice) repeatedPushes.emplace_back();  // Marks that Conclude notes the pushes.
  const int32_t result = RunHandler(request);
  if (!acknowledged || IsClosed()) return;
  Push<&IClientCmds::ClientOperateAck>(request.Opcode(), request.SeqID(), result);
  // `try_emplace` leaves alone the entry that Conclude or AnswerAgain may have made for this
  // number, whose `kept` must stay true for the answer to be forgotten later.
  unconfirmed.try_emplace(request.SeqID(), Answered{.code = request.Opcode()});
  if (!twice) return;
  Log::Info("devserver: answering request {} again", request.Opcode());
  for (const std::vector<uint8_t>& push : std::exchange(repeatedPushes, {})) {
    // The empty first entry is only the mark and is not sent.
    if (!push.empty()) frames.Write(Packet(push));
  }
  Push<&IClientCmds::ClientOperateAck>(request.Opcode(), request.SeqID(), result);
}

int32_t Connection::RunHandler(Command& request) {
  const auto& refused = server.faults.refuseRequests;
  if (const auto refusal = refused.find(request.Opcode()); refusal != refused.end()) return refusal->second;
  const auto route = server.routes.find(request.Opcode());
  if (route == server.routes.end()) return static_cast<int32_t>(ErrCode::ERR_UNKNOWN);

  // The handler works on a copy fresh from the file, so a request that fails leaves no trace.
  try {
    Account account = server.accounts.Load(guid).value();
    // Copied now, because the handler reads these bytes from the same packet, and a resend is
    // recognised by them.
    std::vector<uint8_t> arguments = Unread(request.Pack());
    // A client sends nothing again on the connection that it was answered on.
    KeptAnswer* kept = takingResends && !CodesKeptHere().contains(request.Opcode())
                           ? FindKept(account, client, request.Opcode(), arguments)
                           : nullptr;
    // The request was already carried out, so the handler is not run: its pushes are repeated and
    // it succeeds again.
    if (kept) {
      AnswerAgain(account, *kept, request.SeqID());
      return static_cast<int32_t>(ErrCode::SUCCESS);
    }
    Context context{.account = account,
                    .webAddress = WebAddress(),
                    .crowdedFriends = server.faults.crowdedFriends,
                    .nameTaken = [&](std::string_view name) { return server.accounts.NameTaken(name, guid); }};
    // The handler changes the context's copy, so `account` still holds the state from before,
    // which Conclude compares with.
    ServeRoute(*route->second, context, request.Pack());
    Conclude(request, std::move(arguments), account, context);
    return static_cast<int32_t>(ErrCode::SUCCESS);
  } catch (const Refusal& refusal) {
    return static_cast<int32_t>(refusal.code);
  } catch (const std::exception& error) {
    Log::Error("devserver: request {} failed: {}", request.Opcode(), error.what());
    return static_cast<int32_t>(ErrCode::ERR_INTERNAL);
  }
}

void Connection::Conclude(const Command& request, std::vector<uint8_t> arguments, const Account& before,
                          Context& context) {
  // A request that changed nothing does the same when it is done again, and a client sends one that it is not
  // answered for only once.
  const bool kept = NeedsAck(request.Opcode()) && Encoded(before) != Encoded(context.account);
  if (kept) {
    KeptAnswer answer{
        .code = request.Opcode(), .request = std::move(arguments), .client = client, .seqID = request.SeqID()};
    for (const PooledPacket& push : context.pushes) answer.pushes.push_back(push->GetData());
    // The answer goes into the account before the save, so one write of the file holds both the
    // change and its answer. Saved separately, a stop in between could lose the answer and let a
    // resend be done twice.
    Keep(context.account, std::move(answer));
    unconfirmed[request.SeqID()] = {.code = request.Opcode(), .kept = true};
  }
  server.accounts.Save(context.account);
  // Stops at the point that kept answers exist for: the change is on disk and the client has heard
  // nothing of it.
  if (kept && server.faults.stopAfterKeeping.exchange(false)) return server.Stop();
  if (!repeatedPushes.empty()) {
    for (const PooledPacket& push : context.pushes) repeatedPushes.push_back(push->GetData());
  }
  SendPushes(context);
}

void Connection::AnswerAgain(Account& account, KeptAnswer& kept, int16_t seqID) {
  // `kept` lies inside `account`, so the save writes the new number. The client will confirm this
  // one, and Forget looks the answer up by it.
  kept.seqID = seqID;
  server.accounts.Save(account);
  unconfirmed[seqID] = {.code = kept.code, .kept = true};
  for (const std::vector<uint8_t>& push : kept.pushes) frames.Write(Packet(push));
}

void Connection::Acknowledged(int16_t seqID) {
  // The entry is taken out before anything else, so CodesKeptHere below no longer counts it. A
  // number that is unknown here changes nothing.
  const auto answered = unconfirmed.extract(seqID);
  if (stage != Stage::Playing || !answered) return;
  // The client has sent again all that it will: what an earlier connection kept and it did not ask for, it had.
  const bool resendsDone = std::exchange(takingResends, false);
  // Later confirmations of requests that kept nothing end here, without reading the account's
  // file.
  if (!answered.mapped().kept && !resendsDone) return;
  try {
    Account account = server.accounts.Load(guid).value();
    bool forgotten = answered.mapped().kept && Forget(account, client, answered.mapped().code, seqID);
    // ForgetAllBut stands before the `||` so that it runs even when Forget has already dropped
    // something.
    if (resendsDone) forgotten = ForgetAllBut(account, client, CodesKeptHere()) || forgotten;
    if (forgotten) server.accounts.Save(account);
  } catch (const std::exception& error) {
    Log::Error("devserver: cannot forget the answers of {}: {}", guid, error.what());
  }
}

// A request whose code is in this set is taken as a new one and not as a resend, and the answers
// of these codes survive when the resends end.
std::set<int16_t> Connection::CodesKeptHere() const {
  std::set<int16_t> codes;
  for (const auto& [number, answered] : unconfirmed) {
    if (answered.kept) codes.insert(answered.code);
  }
  return codes;
}

// Handle has already pushed the time, so each early return still leaves the heartbeat answered. An
// error here is logged and the connection goes on.
void Connection::Beat() {
  if (stage != Stage::Playing) return;
  try {
    Context context{server.accounts.Load(guid).value()};
    // What follows an answer, as the arena's new offer follows its refresh, comes after it: while the client may still
    // send again a request that an earlier connection kept, a heartbeat brings only the time.
    if (takingResends && KeepsFor(context.account, client)) return;
    for (const Feature& feature : Registration::All()) {
      if (feature.onBeat) feature.onBeat(context);
    }
    // A feature that changes the account in `onBeat` must push something too: without a push
    // nothing is saved, and the change is gone with this copy.
    if (context.pushes.empty()) return;
    server.accounts.Save(context.account);
    SendPushes(context);
  } catch (const std::exception& error) {
    Log::Error("devserver: the heartbeat of {} failed: {}", guid, error.what());
  }
}

}  // namespace vorda::devserver
