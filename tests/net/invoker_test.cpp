/*
 * Turns hand-written payloads into commands and checks which handler the invoker calls, with which
 * arguments and how many bytes it leaves unread. The fixture joins an invoker to a strict mock, so
 * a handler call that no test announced is a failure, and its callback notes the opcode of each
 * command carried out. The remaining tests look at the log front, hold the push table against the
 * enum of codes and the handler methods, and feed random payloads to the decoders. Errors end in
 * the log, so a test announces the expected lines before it provokes them.
 */
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "engine/object/enum_names.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/object/reflection.h"
#include "net/commands/client_cmds_invoker.h"
#include "net/commands/i_client_cmds.h"
#include "net/commands/pushes.h"
#include "net/hex.h"
#include "net/transport/command_codes.h"
#include "net/transport/net_log.h"
#include "support/isolation.h"

namespace vorda {
namespace {

using namespace ClientCmdsCodes;
using testing::_;
using testing::ElementsAre;

// The handlers not mocked here keep the bodies that IClientCmds gives them.
struct MockCmds : IClientCmds {
  MOCK_METHOD(void, HeartBeat, (Command&, int64_t), (override));
  MOCK_METHOD(void, NewNameNtf, (Command&, const std::string&, int32_t), (override));
  MOCK_METHOD(void, ItemChangeNtf, (Command&, const Game::ItemDataList&), (override));
  MOCK_METHOD(void, DayChangeNtf, (Command&), (override));
  MOCK_METHOD(void, ClientOperateAck, (Command&, int16_t, int16_t, int32_t), (override));
};

class Invoker : public testing::Test {
 protected:
  Invoker() {
    // The constructor body runs after the member initialisers, so the invoker and the vector
    // already exist.
    invoker.SetOnCmdInvoked([this](int16_t opcode) { invoked.push_back(opcode); });
  }

  /// Returns how many bytes were left unread.
  int Invoke(int16_t opcode, std::string_view payload) {
    Packet packet(test::Hex(payload));
    Command cmd(0, opcode, packet);
    invoker.Invoke(cmd);
    return packet.Remaining();
  }

  std::shared_ptr<testing::StrictMock<MockCmds>> cmds = std::make_shared<testing::StrictMock<MockCmds>>();
  // Must stay declared after cmds: members are initialised in that order, and the invoker is built
  // from the pointer.
  ClientCmdsInvoker invoker{cmds};
  std::vector<int16_t> invoked;
};

TEST(InvokerFields, ScriptsFindTheHandlersAndTheCallbackUnderTheirNames) {
  const engine::Class& type = engine::ClassOf<ClientCmdsInvoker>();
  EXPECT_NE(type.FindField("_cmds"), nullptr);
  EXPECT_NE(type.FindField("_onCmdInvoked"), nullptr);
}

TEST_F(Invoker, DecodesEachPayloadInOrderAndIgnoresTheRest) {
  // The low byte comes first: 02 01 is 2 + 1 * 256 = 258.
  EXPECT_CALL(*cmds, HeartBeat(_, 258));
  EXPECT_CALL(*cmds, NewNameNtf(_, "a", 3));
  EXPECT_CALL(*cmds, DayChangeNtf(_));
  EXPECT_CALL(*cmds, ClientOperateAck(_, 11001, 17, 11));
  EXPECT_EQ(Invoke(0, "0201000000000000"), 0);
  EXPECT_EQ(Invoke(29, "010061 03000000"), 0);
  EXPECT_EQ(Invoke(138, "ff"), 1);
  // f92a is 0x2af9, or 11001, then come 0x11 = 17 and 0x0b = 11; the ffff behind them stays
  // unread.
  EXPECT_EQ(Invoke(1000, "f92a 1100 0b000000 ffff"), 2);
  EXPECT_THAT(invoked, ElementsAre(0, 29, 138, 1000));
}

TEST_F(Invoker, UnknownCodesReachOnlyTheCallback) {
  const std::vector<int16_t> unknown = {-1, 109, 179, 181, 197, 999, 1001, 32767};
  for (const int16_t opcode : unknown) EXPECT_EQ(Invoke(opcode, "00000000"), 4);
  EXPECT_EQ(invoked, unknown);
}

TEST_F(Invoker, AFailureIsLoggedAndDropsThatCommandAlone) {
  test::ExpectError("[ERROR] invoke error, opcode=8");
  test::ExpectError("[EXCEPTION] type: vorda::PacketError");
  // The count promises one item of 12 bytes, but only four follow. The code is absent from invoked
  // at the end, so a failed command does not reach the callback.
  Invoke(ITEM_CHANGE_NTF, "01000000 02000000");

  test::ExpectError("[ERROR] invoke error, opcode=138");
  test::ExpectError("msg: boom\nstack:\n\ncustom msg: boom");
  EXPECT_CALL(*cmds, DayChangeNtf(_)).WillOnce(testing::Throw(std::runtime_error("boom"))).WillOnce(testing::Return());
  Invoke(DAY_CHANGE, "");
  Invoke(DAY_CHANGE, "");
  EXPECT_THAT(invoked, ElementsAre(DAY_CHANGE));
}

/// Every line of the log, of every level.
struct LogRecorder : engine::Object {
  void OnLog(engine::LogLevel, std::string_view line) { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

TEST(NetLog, OnlyErrorsAreWritten) {
  const engine::Owned<LogRecorder> log = engine::MakeOwned<LogRecorder>();
  engine::Log::Listeners().Add(Bind(log.get(), &LogRecorder::OnLog));
  L::Log("a={0}", 5);
  L::Warn("a={0}", 5);
  L::DoLog("info");
  L::DoWarn("warning");
  test::ExpectError("[ERROR] a=5");
  L::Error("a={0}", 5);
  EXPECT_THAT(log->lines, ElementsAre("[ERROR] a=5"));

  // Scripts find the list of sinks, which holds the one.
  const engine::Class* const front = engine::FindClass("L");
  ASSERT_NE(front, nullptr);
  const engine::Class::Member* const logs = front->FindField("_logs");
  ASSERT_NE(logs, nullptr);
  // The list belongs to the class, so no object is passed. The cast is unchecked and must name the
  // field's exact type.
  auto& sinks = *static_cast<std::vector<std::unique_ptr<ILog>>*>(logs->field->AddressIn(nullptr));
  ASSERT_EQ(sinks.size(), 1u);
  EXPECT_NE(dynamic_cast<NorraLog*>(sinks[0].get()), nullptr);

  // A return to start-up gives back the one sink that a script took away.
  sinks.clear();
  engine::ResetGlobals();
  ASSERT_EQ(sinks.size(), 1u);
  EXPECT_NE(dynamic_cast<NorraLog*>(sinks[0].get()), nullptr);
}

// A code or a handler without its row would be dropped without a word.
TEST(PushTable, EveryCodeAndEveryHandlerHasOneRow) {
  std::set<int64_t> codes;
  // A set swallows duplicates, so a second row for one code is noticed only by the row count
  // below.
  for (const PushRoute& push : kPushes) codes.insert(push.code);
  std::set<int64_t> named;
  for (const engine::Enumerator& code : engine::EnumOf<ClientCmdsCodes::Code>().enumerators) named.insert(code.value);
  EXPECT_EQ(codes, named);
  EXPECT_EQ(std::size(kPushes), engine::ClassOf<IClientCmds>().methods.size());
  static_assert(kPushCode<&IClientCmds::NewNameNtf> == NEWNAME_NTF);
  static_assert(kPushCode<&IClientCmds::ClientOperateAck> == CLIENT_OPERATE_ACK);
}

// Mostly zeros, so that counts are often small enough for decoding to get deep into a record. Any exception other than
// a PacketError, such as a failed allocation, is an unexpected error.
TEST(NetFuzz, NoPayloadBreaksADecoder) {
  test::ExpectError("invoke error");
  test::ExpectError("type: vorda::PacketError");
  ClientCmdsInvoker invoker(std::make_shared<IClientCmds>());
  std::set<int16_t> decoded;
  invoker.SetOnCmdInvoked([&](int16_t opcode) { decoded.insert(opcode); });

  // The fixed seed makes each run try the same payloads.
  std::mt19937 random(8);
  for (int16_t opcode = 0; opcode <= FRIEND_GIFT_CNT_NTF; ++opcode) {
    for (int round = 0; round < 100; ++round) {
      engine::Bytes payload(random() % 1500);
      // The remainder is taken before the shift, so this is a power of two from 1 to 1024: every
      // byte is drawn anew, or about one in 1024.
      const uint32_t rarity = 1u << random() % 11;
      for (uint8_t& byte : payload) {
        if (random() % rarity == 0) byte = random() % 2 ? random() : random() % 4;
      }
      Packet packet(std::move(payload));
      Command cmd(0, opcode, packet);
      invoker.Invoke(cmd);
    }
  }
  // The callback also runs for codes without a handler, so the set falls short only where all 100
  // payloads of a code failed.
  EXPECT_EQ(decoded.size(), FRIEND_GIFT_CNT_NTF + 1u) << "the inputs never got through some decoder";
}

}  // namespace
}  // namespace vorda
