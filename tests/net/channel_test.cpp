/*
 * Tests the link to the game server from its lowest layer up: enciphered frames, the key exchange,
 * the choice of address family, the socket's polls and the numbered messages of a channel. The
 * Channel tests play the server themselves: rpc connects to a listener on loopback, and far
 * enciphers and deciphers the other end with the same key and IV. A test queues or pushes data,
 * calls Step to move the clock and poll the channel once, then checks the events, the invoked
 * codes or the received bodies. A loss may be told a step after its cause, so several tests step
 * again before they check.
 */
#include <gmock/gmock.h>
#include <sys/socket.h>

#include <numeric>
#include <random>
#include <thread>

#include "devserver/handler.h"
#include "devserver/server/loopback.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "engine/object/time.h"
#include "net/hex.h"
#include "net/transport/encrypt_helper.h"
#include "net/transport/ipv6_support_midleware.h"
#include "net/transport/key_exchange.h"
#include "net/transport/simple_rpc.h"
#include "net/transport/socket_conn.h"
#include "support/frames.h"
#include "support/isolation.h"

namespace vorda {
namespace {

using devserver::MakePush;
using test::Hex;
using testing::ElementsAre;

const engine::Bytes kKey = engine::ToBytes("vordadev");
const engine::Bytes kIv = Hex("0102030405060708");

// The bytes must fit in ReceiveSpace, since the copy checks no bounds; MarkReceived then makes
// them count as input.
void Feed(FrameStream& stream, engine::ByteView bytes) {
  std::ranges::copy(bytes, stream.ReceiveSpace().begin());
  stream.MarkReceived(bytes.size());
}

// The body is number 1, code 10004 (0x2714) and the integer 9, all little-endian. Its 8 bytes fill
// one DES block, so padding adds a whole second one: the frame is the length 16 in four bytes,
// then 16 enciphered bytes.
TEST(Frames, MatchAnIndependentCipherAndWaitForTheirLastByte) {
  const engine::Bytes body = Hex("0100 1427 09000000");
  const engine::Bytes frame = Hex("10000000 b4e98a55c02bc797 899bc8506dbef4fa");  // From openssl enc -des-cbc.
  FrameStream stream(kKey, kIv, 16);
  stream.Write(Packet(body));
  EXPECT_THAT(stream.Outgoing(), testing::ElementsAreArray(frame));

  // The same 20 bytes go in twice. They give the same body again only if each frame is deciphered
  // from the starting IV and not from the last block of the frame before.
  for (int repeat = 0; repeat < 2; ++repeat) {
    for (const uint8_t& byte : frame) {
      EXPECT_FALSE(stream.Read());
      Feed(stream, {&byte, 1});
    }
    EXPECT_EQ(stream.Read()->GetData(), body);
  }
}

// The cipher's result buffer starts at 512 bytes, grows to the longest message so far and never shrinks.
TEST(Frames, TheCiphersBufferOnlyGrows) {
  EncryptHelper cipher(kIv);
  EXPECT_GE(cipher.ShareBufferCapacity(), 512u);
  const engine::Bytes message(2000, 7);
  // Padding adds 1 to 8 bytes, so a multiple of 8 grows by a whole block: 2000 becomes 2008, and
  // the 8 below become 16.
  ASSERT_EQ(cipher.EncryptDES(message, kKey)->size(), 2008u);
  EXPECT_GE(cipher.ShareBufferCapacity(), 2008u);
  EXPECT_EQ(cipher.EncryptDES(engine::Bytes(8, 1), kKey)->size(), 16u);
  EXPECT_GE(cipher.ShareBufferCapacity(), 2008u);
  cipher.EnsureShareBufferCapacity(4096);
  EXPECT_GE(cipher.ShareBufferCapacity(), 4096u);
  cipher.EnsureShareBufferCapacity(16);
  EXPECT_GE(cipher.ShareBufferCapacity(), 4096u);
}

TEST(NetFuzz, NoInputBreaksTheFrameReader) {
  // The fixed seed repeats the same rounds on each run, so a failure can be replayed.
  std::mt19937 random(8);
  int bodies = 0;
  int errors = 0;
  for (int round = 0; round < 2000; ++round) {
    // Bodies of 0 to 119 bytes encipher to at most 120, so an undamaged frame stays within the 128
    // given here.
    FrameStream stream(kKey, kIv, 128);
    for (int i = 0; i < 4; ++i) stream.Write(Packet(engine::Bytes(random() % 120)));
    engine::Bytes input(stream.Outgoing().begin(), stream.Outgoing().end());
    // Zero to three bytes are overwritten. A hit on a length field can leave the reader waiting or
    // make it refuse the frame; a hit on the ciphertext can spoil the padding or just the text.
    for (int damage = random() % 4; damage > 0; --damage) input[random() % input.size()] = random();
    try {
      for (engine::ByteView rest = input; !rest.empty();) {
        // Pieces of 1 to 100 bytes cut the frames at arbitrary places. The free space bounds them
        // too, and as whole frames are read out after each piece, that space must not run out.
        const size_t count = std::min({rest.size(), stream.ReceiveSpace().size(), size_t{1} + random() % 100});
        ASSERT_GT(count, 0u) << "the reader is stuck";
        Feed(stream, rest.first(count));
        rest = rest.subspan(count);
        while (stream.Read()) ++bodies;
      }
    } catch (const PacketError&) {
      // Only a PacketError may end a round early; another exception would escape and fail the
      // test.
      ++errors;
    }
  }
  // Both counts must rise, or the rounds would have missed either the good path or the refusals.
  EXPECT_GT(bodies, 0);
  EXPECT_GT(errors, 0);
}

TEST(KeyExchange, HashesTheShortestFormOfTheSharedValue) {
  EXPECT_EQ(KeyExchange(2).PublicValue(), 9);
  EXPECT_EQ(KeyExchange(0x5a5a5a5a).PublicValue(), 1985140157);
  // With a private value of 2 the shared value is the peer's squared: 3 gives 9, 15 gives 225
  // (e1), 16 gives 256 (01 00). Adding the prime to the peer's value leaves the remainder as it
  // was, so the first two rows have the same key.
  const std::tuple<uint32_t, int64_t, const char*> cases[] = {
      {2, 3, "5e732a1878be2342"},  // 09
      {2, int64_t{KeyExchange::DH1PRIME} + 3, "5e732a1878be2342"},
      {2, 0, "93b885adfe0da089"},            // 00
      {2, 15, "2eece4376cee1433"},           // e1, with no sign byte
      {2, 16, "25daad3d9e60b450"},           // 01 00
      {0x5a5a5a5a, -5, "f6109bf3fe2392e0"},  // -5 stands for 2^64 - 5
  };
  for (const auto& [privateValue, peerValue, key] : cases) {
    EXPECT_EQ(KeyExchange(privateValue).SessionKey(peerValue), Hex(key)) << peerValue;
  }
}

TEST(AddressFamily, OnlyAnAnswerThatNamesIPv6ChangesTheAddress) {
  using namespace IPv6SupportMidleware;
  // The answer is split at "&&" into the address and the family; the family decides whether the
  // address is used.
  EXPECT_EQ(ReadAnswer("10.0.0.1", "fe80::1&&ipv6").address, "fe80::1");
  EXPECT_EQ(ReadAnswer("10.0.0.1", "fe80::1&&ipv6").family, engine::AddressFamily::IPv6);
  for (const char* answer : {"", "ipv6", "other&&ipv4"}) EXPECT_EQ(ReadAnswer("10.0.0.1", answer).address, "10.0.0.1");
}

/// Writes down what the connection tells it; its send fails as a reset connection's does, or with an error of its own.
struct FailingSender : ISocketHandler {
  void OnConnect() override { events += "connect "; }
  void OnReconnect() override { events += "reconnect "; }
  void OnDisconnect() override { events += "lost "; }
  void OnRecv() override { events += "recv "; }
  // The call is noted before it throws, so the log shows a send that failed.
  void OnSend() override {
    events += "send ";
    if (ownError) throw std::runtime_error("no room");
    throw engine::SocketError(std::make_error_code(std::errc::connection_reset));
  }
  void OnError() override { events += "error "; }
  void OnException(const engine::SocketError&) override { events += "exception "; }
  std::string events;
  bool ownError = false;
};

// Each poll of a frame hands its own socket error to the handler, and the polls after it still run; any other error
// ends the frame's polls.
TEST(SocketConnection, AFailedSendStillLetsTheFrameRead) {
  // Port 0 lets the system choose a free port, which Port() then gives.
  devserver::Listener listener{0};
  FailingSender handler;
  SocketConn conn("test");
  conn.RegHandler(handler);
  // Scripts find when the connect under way began, -1 while none runs, and the owner's name.
  const auto field = [&](std::string_view name) {
    // The lookup gives null for an unknown name, so each field is asserted before it is
    // dereferenced.
    const engine::Class::Member* member = engine::ClassOf<SocketConn>().FindField(name);
    return member ? member->field->AddressIn(&conn) : nullptr;
  };
  ASSERT_TRUE(field("_beginConnectTime"));
  const auto connectBegan = [&] { return *static_cast<const double*>(field("_beginConnectTime")); };
  EXPECT_EQ(connectBegan(), -1);
  ASSERT_TRUE(field("_name"));
  EXPECT_EQ(*static_cast<const std::string*>(field("_name")), "test");
  ASSERT_TRUE(field("m_isDisposing"));
  EXPECT_FALSE(*static_cast<const bool*>(field("m_isDisposing")));
  conn.Connect("127.0.0.1", listener.Port(), 30);
  EXPECT_NE(connectBegan(), -1);
  std::unique_ptr<devserver::Peer> peer;
  // The connect completes over several polls, so the loop tries up to 1000 frames, a millisecond
  // apart, and accepts the peer as soon as it is there.
  for (int frame = 0; frame < 1000 && handler.events.empty(); ++frame) {
    if (!peer) peer = listener.Accept();
    conn.Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(peer);
  // Only the start is compared, because the frame that reports the connect may go on to the
  // failing send.
  ASSERT_THAT(handler.events, testing::StartsWith("connect "));
  EXPECT_EQ(connectBegan(), -1);
  const uint8_t byte = 7;
  peer->Send({&byte, 1});
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  handler.events.clear();
  conn.Update();
  // The byte sent beforehand gives the receive poll something to find. The failed send is reported
  // through OnException, and the receive still follows in the same Update.
  EXPECT_EQ(handler.events, "send exception recv ");
  peer->Send({&byte, 1});
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  handler.events.clear();
  handler.ownError = true;
  test::ExpectError("socket exception");
  conn.Update();
  // A runtime_error is no SocketError: it is logged, OnException is not called and the receive
  // poll is skipped, yet the connection stays up.
  EXPECT_EQ(handler.events, "send ");
  EXPECT_EQ(conn.State(), ESocketState::Connected);

  // A loss waits for the next step as the pending notification that scripts read under its name.
  ASSERT_TRUE(field("_onConnected"));
  EXPECT_FALSE(*static_cast<const Action<>*>(field("_onConnected")));
  // Disconnect(false) only stores the notification; OnDisconnect runs in the Update that follows.
  conn.Disconnect(false);
  ASSERT_TRUE(field("_onDisconnected"));
  EXPECT_TRUE(*static_cast<const Action<>*>(field("_onDisconnected")));
  handler.events.clear();
  conn.Update();
  EXPECT_EQ(handler.events, "lost ");

  // Disposed, it closes without a word, and forgets a loss that it was yet to tell.
  conn.Disconnect(false);
  conn.Dispose();
  handler.events.clear();
  conn.Update();
  EXPECT_EQ(handler.events, "");
  EXPECT_EQ(conn.State(), ESocketState::Disconnected);
}

/// A channel whose far end is the test itself.
class Channel : public testing::Test {
 protected:
  struct Invoker : IInvoker {
    explicit Invoker(Channel& test) : test(test) {}
    void Invoke(Command& cmd) override {
      // The code is recorded before onInvoke runs, so a body whose handler throws or disposes of
      // the channel still counts as invoked.
      test.invoked.push_back(cmd.Opcode());
      test.onInvoke(cmd);
    }
    Channel& test;
  };

  // The system completes a loopback connect while it waits in the listener's backlog, so one Step
  // can report it before Accept takes the peer. The key is then marked as agreed; without that,
  // codes outside the filter set would be refused.
  Channel() {
    rpc.Init(std::make_unique<Invoker>(*this), kKey);
    rpc.TryConnectCall(
        "127.0.0.1", listener.Port(), [this] { events += "connect "; }, [this] { events += "lost "; });
    Step();
    peer = listener.Accept();
    rpc.RefreshEncryptKey(kKey, true);
  }

  // The clock moves first, so that Update sees the new time; a test passes seconds to jump over a
  // timeout in one step.
  void Step(double seconds = test::kFrame) {
    test::StepFrames(1, seconds);
    rpc.Update();
  }

  void Push(std::initializer_list<int16_t> codes) {
    for (const int16_t code : codes) far.Write(*MakePush(code));
    // What the socket took is removed from far. The result is dereferenced unchecked, so this
    // suits small pushes that the socket takes at once.
    far.MarkSent(*peer->Send(far.Outgoing()));
  }

  std::vector<engine::Bytes> Received() {
    // With nothing to receive, zero bytes are marked. A frame that has come only in part stays in
    // far until a later call completes it.
    far.MarkReceived(peer->Receive(far.ReceiveSpace()).value_or(0));
    std::vector<engine::Bytes> bodies;
    while (const auto body = far.Read()) bodies.push_back(body->GetData());
    return bodies;
  }

  // Short bodies sent by Call arrive filled with zeros to 256 bytes; resize adds the same zeros to
  // the expected one.
  static engine::Bytes Padded(std::string_view hex) {
    engine::Bytes body = Hex(hex);
    body.resize(256);
    return body;
  }

  devserver::Listener listener{0};
  std::unique_ptr<devserver::Peer> peer;
  FrameStream far{kKey, kIv, Packet::PACKET_MAX_LEN};
  SimpleRPC rpc{"rpc", kIv};
  std::string events;
  std::vector<int16_t> invoked;
  Action<Command&> onInvoke;
};

TEST_F(Channel, OnlyTheKeyExchangeLeavesBeforeTheKeyIsEstablished) {
  rpc.RefreshEncryptKey(kKey, false);
  // The refused call uses up no number: the key exchange after it still gets 1.
  EXPECT_EQ(rpc.Call(11001, 7), std::nullopt);
  EXPECT_EQ(rpc.Call(10004, 9), 1);
  Step();
  EXPECT_THAT(Received(), ElementsAre(Padded("0100 1427 09000000")));
}

// The codes that may go first are the channel's own set, which a hot-fix can widen.
TEST_F(Channel, TheCodesAllowedBeforeTheKeyAreTheFilterSet) {
  EXPECT_THAT(SimpleRPC::s_filterOpCode, ElementsAre(10004));
  const engine::Class& channel = engine::ClassOf<SimpleRPC>();
  EXPECT_TRUE(channel.FindField("s_filterOpCode"));
  EXPECT_TRUE(channel.FindField("_locker"));
  rpc.RefreshEncryptKey(kKey, false);
  SimpleRPC::s_filterOpCode.insert(10003);
  const std::optional<int16_t> sent = rpc.Call(10003, int32_t{2});
  // The set is static and shared by the channels, so the code is taken out again before the result
  // is checked.
  SimpleRPC::s_filterOpCode.erase(10003);
  EXPECT_EQ(sent, 1);
}

// A script's body keeps what it wrote behind its header, and takes the channel's number and the code there.
TEST_F(Channel, AScriptsBodyTakesTheNextNumberOverItsHeader) {
  // This takes number 1, so the script's body below gets 2.
  rpc.Send(0, int32_t{0});
  Packet written;
  // Two shorts keep the place of the number and the code. CallByLua fills them with 2 and 11107
  // (0x2b63), and 20000401 follows unchanged as 912e3101.
  written.PutShort(0);
  written.PutShort(0);
  written.PutInt(20000401);
  EXPECT_EQ(rpc.CallByLua(11107, written), 2);
  rpc.RefreshEncryptKey(kKey, false);
  EXPECT_EQ(rpc.CallByLua(11107, written), std::nullopt);
  Step();
  EXPECT_THAT(Received(), ElementsAre(Padded("0100 0000 00000000"), Padded("0200 632b 912e3101")));
  // A packet made this way is not filled up: it has just the 8 bytes of number, code and integer.
  EXPECT_EQ(SimpleRPC::LuaCreatePacket(1, 10000, int32_t{7})->GetData(), Hex("0100 1027 07000000"));
}

// Each start of a channel lets its script handler go before it makes the next one.
TEST_F(Channel, InitReplacesTheScriptHandlerWithANewOne) {
  struct Scripts : IScriptProtocols {
    explicit Scripts(std::string& log) : log(log) { log += "made "; }
    ~Scripts() override { log += "gone "; }
    bool CheckReplaceProtocol(int16_t) const override { return false; }
    void HandleProtocol(int16_t, Packet&) override {}
    bool ContainInLuaRPC(int16_t) const override { return false; }
    void HandleRPC(int16_t, int) override {}
    std::string& log;
  };
  std::string log;
  engine::Global<TransportPorts>().createScriptProtocols = [&]() -> std::unique_ptr<IScriptProtocols> {
    return std::make_unique<Scripts>(log);
  };
  rpc.Init(std::make_unique<Invoker>(*this), kKey);
  rpc.Init(std::make_unique<Invoker>(*this), kKey);
  // The ports outlive the test, while the factory refers to its local log, so it must be removed
  // here.
  engine::Global<TransportPorts>().createScriptProtocols = nullptr;
  // With no factory, this Init only lets the last handler go. It has to happen while log still
  // exists, because the handler's destructor writes to it and rpc lives longer than log.
  rpc.Init(std::make_unique<Invoker>(*this), kKey);
  EXPECT_EQ(log, "made gone made gone ");
  EXPECT_EQ(rpc.LuaHandler(), nullptr);
}

// A channel made ready again numbers from 1, has its heartbeat off and holds the key given as not yet agreed.
TEST_F(Channel, InitStartsTheNumbersAgainUnderAKeyNotYetAgreed) {
  rpc.SetIsHeartBeatOpen(true);
  EXPECT_EQ(rpc.Call(11001, 7), 1);
  rpc.Init(std::make_unique<Invoker>(*this), kKey);
  EXPECT_FALSE(rpc.IsHeartBeatOpen());
  // The refusal shows that Init withdrew the agreement on the key, even though the key itself is
  // the same.
  EXPECT_EQ(rpc.Call(11001, 7), std::nullopt);
  EXPECT_EQ(rpc.Call(10004, 9), 1);
}

TEST_F(Channel, SequenceNumbersWrapToOne) {
  // These 32766 calls use the numbers 1 to 32766. The next takes 32767, the largest int16_t, and
  // the one after it starts at 1, passing over 0 and the negative numbers.
  for (int i = 1; i < 32767; ++i) rpc.Call(11001, {});
  EXPECT_EQ(rpc.Call(11001, {}), 32767);
  EXPECT_EQ(rpc.Call(11001, {}), 1);
}

TEST_F(Channel, BodiesBeyondTheSendBufferFollowInOrder) {
  // Three bodies of 1.5 MB are queued before a single step. Each is filled with its own number, so
  // its last byte tells which one arrived.
  for (uint8_t fill = 1; fill <= 3; ++fill) rpc.Call(11005, Game::BattleData{.Data = engine::Bytes(1'500'000, fill)});
  std::vector<int> fills;
  for (int frame = 0; frame < 100'000 && fills.size() < 3; ++frame) {
    Step();
    for (const engine::Bytes& body : Received()) fills.push_back(body.back());
  }
  EXPECT_THAT(fills, ElementsAre(1, 2, 3));
}

TEST_F(Channel, TheServersLastWordsAreDispatchedBeforeTheLoss) {
  test::ExpectError("[ERROR] Sock.Receive ==== 0, _recvBuffer : 1048576; _recvSize : 0");
  // Both pushes and the close are waiting when the step starts, so it has to dispatch what it read
  // before it deals with the end of the stream.
  Push({5, 69});
  peer.reset();
  Step();
  EXPECT_THAT(invoked, ElementsAre(5, 69));
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_EQ(events, "connect lost ");
}

TEST_F(Channel, AFloodIsDispatchedInOrderAndWholeInTheFrameThatTakesItIn) {
  test::ExpectError("[ERROR] Sock.Receive ==== 0");
  constexpr int kBodies = 300;
  // Slow handlers still see every body that one read took in, however long the frame takes.
  onInvoke = [](Command&) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
  // At a millisecond or more each, the 300 handlers keep one step busy for at least 0.3 s; a time
  // limit on dispatching would leave some codes out.
  for (int16_t code = 1; code <= kBodies; ++code) Push({code});
  peer.reset();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // until all of it waits for one read
  Step();
  std::vector<int16_t> all(kBodies);
  std::iota(all.begin(), all.end(), int16_t{1});
  EXPECT_EQ(invoked, all);
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_EQ(events, "connect lost ");
}

// The buffer holds the length field beside the largest frame that the size check lets through.
TEST_F(Channel, TheLargestFrameThatMayComeIsTakenWhole) {
  // 1048576 - 6 is 1048570, and padding to the next multiple of 8 adds the 6 bytes back, which
  // gives exactly the largest length allowed.
  engine::Bytes body(SimpleRPC::RECV_BUFF_SIZE - 6, 0);  // enciphered to 1048576 bytes
  // Bytes 0 and 1 hold the number, 2 and 3 the code, low byte first, so this makes the code 5.
  body[2] = 5;
  far.Write(Packet(std::move(body)));
  for (int frame = 0; frame < 1000 && invoked.empty(); ++frame) {
    // The socket may take only part of the frame, or nothing. The rest stays in far, and the step
    // in between makes room by reading.
    if (!far.Outgoing().empty()) far.MarkSent(peer->Send(far.Outgoing()).value_or(0));
    Step();
  }
  EXPECT_THAT(invoked, ElementsAre(5));
  EXPECT_TRUE(rpc.IsConnected());
}

TEST_F(Channel, ABadFrameEndsTheConnection) {
  // The lengths are little-endian: 01001000 is 1048577, one above the limit, and ffffffff is read
  // as unsigned. A length of 12 passes the size check but is no multiple of the 8-byte block.
  const std::pair<const char*, const char*> cases[] = {
      {"01001000", "too huge package on receive, len=1048577"},
      {"ffffffff", "too huge package on receive, len=4294967295"},
      {"0c000000 000000000000000000000000", "cannot decipher a frame, len=12"},
  };
  for (const auto& [bytes, error] : cases) {
    test::ExpectError(error);
    // The bytes go out raw, past far, which would give them a correct length and cipher.
    peer->Send(Hex(bytes));
    Step();
    Step();
    // The null leaves the earlier loss callback in place: "lost" is still logged after each
    // "again".
    rpc.Reconnect([this] { events += "again "; }, nullptr);
    Step();
    peer = listener.Accept();
  }
  Push({5});
  Step();
  EXPECT_THAT(invoked, ElementsAre(5));
  EXPECT_EQ(events, "connect lost again lost again lost again ");
}

TEST_F(Channel, AHandlerMayFailOrDisposeOfTheChannel) {
  test::ExpectError("boom");
  // CallAck in the handler below leads to this action, so the channel is disposed of while it is
  // still dispatching. Body 1 throws and is logged, body 2 disposes, and body 3 is dropped.
  rpc.SetAckAction([this](Command&, int16_t, int) { rpc.Dispose(); });
  onInvoke = [this](Command& cmd) {
    if (cmd.Opcode() == 1) throw std::runtime_error("boom");
    rpc.CallAck(cmd, 11001, 0);
  };
  Push({1, 2, 3});
  Step();
  Step();
  EXPECT_THAT(invoked, ElementsAre(1, 2));
  EXPECT_EQ(events, "connect ");
}

// Disposed, the channel closes without a word but still answers with the address it was last asked for.
TEST_F(Channel, ADisposedChannelKeepsItsAddress) {
  const engine::Class::Member* disposing = engine::ClassOf<SimpleRPC>().FindField("m_isDisposing");
  ASSERT_TRUE(disposing);
  EXPECT_FALSE(*static_cast<const bool*>(disposing->field->AddressIn(&rpc)));
  rpc.Dispose();
  EXPECT_TRUE(*static_cast<const bool*>(disposing->field->AddressIn(&rpc)));
  Step();
  EXPECT_EQ(rpc.IP(), "127.0.0.1");
  EXPECT_EQ(rpc.Port(), listener.Port());
  EXPECT_FALSE(rpc.IsConnected());
  EXPECT_EQ(events, "connect ");
}

TEST_F(Channel, TheHeartbeatTimesOutOnlyAfterAFirstReply) {
  // No heartbeat has been sent: its time counts as -1.
  rpc.HeartBeatCallBack();
  EXPECT_FLOAT_EQ(rpc.DelayTime(), static_cast<float>(engine::Time::RealNow() + 1));
  rpc.HeartBeatReset();
  Step(5);  // the first heartbeat leaves once the clock has passed 4 s
  rpc.SetIsHeartBeatOpen(true);
  Step();
  // 4.9 s and 0.2 s make 5.1 s since the first heartbeat, but the far end gets the second only
  // with the 0.25 s step after them.
  Step(4.9);
  Step(0.2);
  EXPECT_THAT(Received(), ElementsAre(Padded("0100 0000 00000000")));
  Step(0.25);
  EXPECT_THAT(Received(), ElementsAre(Padded("0200 0000 00000000")));
  // A minute without a reply does no harm, as no heartbeat has been answered yet.
  Step(60);
  EXPECT_TRUE(rpc.IsConnected());

  Step(0.25);
  // This is the first reply. It comes 0.25 s after the heartbeat of the long step and starts the
  // watch: the channel still holds 29.9 s later and is gone after 30.1 s.
  rpc.HeartBeatCallBack();
  EXPECT_FLOAT_EQ(rpc.DelayTime(), 0.25f);
  Step(29.9);
  EXPECT_TRUE(rpc.IsConnected());
  test::ExpectError("[ERROR] heart beat timeout");
  Step(0.2);
  EXPECT_FALSE(rpc.IsConnected());
}

TEST_F(Channel, AConnectThatIsNeverAnsweredEndsAfter30Seconds) {
  // With its backlog full, the system leaves further attempts unanswered.
  listen(listener.number, 0);
  // This socket takes the one place in the backlog and must stay open until the test ends.
  const engine::TcpSocket filler("127.0.0.1", listener.Port());
  // The null callbacks do not replace the fixture's, for the loss still reaches events.
  rpc.TryConnectCall("127.0.0.1", listener.Port(), nullptr, nullptr);
  Step(29.9);
  EXPECT_TRUE(rpc.IsConnecting());
  Step(0.2);
  // The attempt ends in the step before; this one lets a pending loss be told.
  Step();
  EXPECT_EQ(events, "connect lost ");
}

TEST_F(Channel, ASilentCloseRaisesNothingButSendingAfterItDoes) {
  rpc.Disconnect(true);
  Step();
  EXPECT_EQ(events, "connect ");
  // Code 10004 may go even before the key is agreed, so only the closed connection can refuse it.
  // The refusal leaves a loss pending, which the next step tells.
  EXPECT_EQ(rpc.Call(10004, 9), std::nullopt);
  Step();
  EXPECT_EQ(events, "connect lost ");
  // A channel that has never been asked to connect has no address to go back to.
  EXPECT_THROW(SimpleRPC("new", kIv).Reconnect(nullptr, nullptr), std::logic_error);
}

}  // namespace
}  // namespace vorda
