// Hands the stand-in a battle's end report, its record inside, as the game connection delivers it. The first byte
// picks the report: a story stage's, a wanted stage's or the arena's. The battle that the report names is running,
// with seed 1000, so a report of the right shape goes on to the record's check and the rewards. A report that does not
// fit is refused with its result code; nothing may crash, and the account is saved only after a handler returns.
#include "devserver/handler.h"
#include "devserver/server/account_store.h"
#include "engine/io/file.h"
#include "net/records/arena_records.h"
#include "net/records/stage_records.h"
#include "net/records/wanted_records.h"
#include "net/transport/record_codec.h"
#include "support.h"

namespace {

using namespace vorda;
using namespace vorda::devserver;

constexpr int32_t kSeed = 1000;
constexpr int32_t kArenaBattle = -1;
constexpr int16_t kReports[] = {ServerCSCmdsCodes::END_STAGE, ServerCSCmdsCodes::MUFU_STAGE_END,
                                ServerCSCmdsCodes::PVP_RESULT};

const Route& RouteOf(int16_t code) {
  for (const Feature& feature : Registration::All()) {
    for (const Route& route : feature.requests) {
      if (route.code == code) return route;
    }
  }
  std::abort();
}

const Account& SampleAccount() {
  static const Account account = [] {
    const std::string folder = fuzz::ProfileFolder() + "/accounts";
    engine::Directory::Create(folder);
    return AccountStore(folder).Create("veteran@fuzz");
  }();
  return account;
}

/// The stage that the report names, or the arena's battle; nothing when the report cannot even say.
std::optional<int32_t> NamedBattle(int16_t code, Packet body) {
  try {
    if (code == ServerCSCmdsCodes::END_STAGE) return Decode<Game::StageEndData>(body).StageID;
    if (code == ServerCSCmdsCodes::MUFU_STAGE_END) return Decode<Game::MufuEndData>(body).StageEndData.StageID;
    return kArenaBattle;
  } catch (const PacketError&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartGame(true);
  fuzz::Input input(data, size);
  const int16_t code = kReports[input.Byte() % std::size(kReports)];
  const engine::ByteView payload = input.Rest();
  Packet body{engine::Bytes(payload.begin(), payload.end())};

  Context context{SampleAccount()};
  context.account.battle = {.stageID = NamedBattle(code, body).value_or(0), .seed = kSeed, .count = 1};
  try {
    RouteOf(code).handle(context, body);
  } catch (const Refusal&) {
    // Acknowledged with its result code.
  } catch (const std::exception&) {
    // Logged, and acknowledged as an internal error.
  }
  return 0;
}
