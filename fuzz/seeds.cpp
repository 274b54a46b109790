// Writes the seeds of the fuzz targets from the sample content and the stand-in's answers:
//   vorda-fuzz-seeds FOLDER
// Each target's seeds go into FOLDER/NAME, one file each. The story script's seeds are kept in the source tree.
#include <httplib.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "battle/engine/festra_engine.h"
#include "battle/record/festra_core_env.h"
#include "design/framework/table/csv_info.h"
#include "design/framework/table/csv_mgr.h"
#include "design/stages/stage_config.h"
#include "devserver/dev_server.h"
#include "devserver/handler.h"
#include "devserver/server/account_store.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "net/records/arena_records.h"
#include "net/records/stage_records.h"
#include "net/records/wanted_records.h"
#include "net/transport/command.h"
#include "support.h"
#include "tables.h"

namespace {

using namespace vorda;
using namespace vorda::devserver;
namespace fs = std::filesystem;

class Seeds {
 public:
  // Takes the folder by value and moves it in, so main can pass argv[1] straight through its
  // conversion to a path.
  explicit Seeds(fs::path folder) : folder(std::move(folder)) {}

  // Makes the target's folder on demand. create_directories accepts a folder that is already
  // there, so the order in which targets are filled does not matter.
  void Add(const std::string& target, const std::string& name, engine::ByteView bytes) {
    fs::create_directories(folder / target);
    engine::File::WriteAllBytes((folder / target / name).string(), bytes);
  }

  /// A seed whose first byte picks what the target does with the rest.
  void Add(const std::string& target, const std::string& name, uint8_t choice, engine::ByteView bytes) {
    // The choice must come first, because a target takes that byte off before it reads the rest.
    // For update-files, 0 leads to unpacking a zip and 1 to opening a bundle.
    engine::Bytes seed{choice};
    seed.insert(seed.end(), bytes.begin(), bytes.end());
    Add(target, name, seed);
  }

 private:
  fs::path folder;
};

/// What the stand-in sends a client that logs in to a new account named `name`: the snapshot, what follows it, and
/// the acknowledgements and pushes of a few requests.
std::vector<PooledPacket> LoginMessages(const std::string& name) {
  const std::string accounts = fuzz::ProfileFolder() + "/accounts";
  engine::Directory::Create(accounts);
  // The account gets the name with "@0" behind it, so "veteran" becomes "veteran@0".
  Context context{AccountStore(accounts).Create(name + "@0")};
  // The login hooks run before any message is built. Their pushes gather in the context, and the
  // snapshot below is made from the player as the hooks leave it.
  for (const Feature& feature : Registration::All()) {
    if (feature.onLogin) feature.onLogin(context);
  }
  std::vector<PooledPacket> messages;
  messages.push_back(MakePush(ClientCmdsCodes::SESSION_KEY_ACK, int64_t{123456789}));
  messages.push_back(MakePush(ClientCmdsCodes::LOGIN_SUCCESS, context.Player()));
  // Moves the packets out, which leaves emptied entries in context.pushes; the context must not be
  // used for its pushes after this.
  for (PooledPacket& push : context.pushes) messages.push_back(std::move(push));
  messages.push_back(MakePush(ClientCmdsCodes::LOGIN_FINISH_NTF));
  messages.push_back(MakePush(ClientCmdsCodes::HEART_BEAT, Now()));
  // The braces fix the type of every number that is passed: a bare 7 would arrive as an int
  // instead of an int16_t.
  messages.push_back(
      MakePush(ClientCmdsCodes::CLIENT_OPERATE_ACK, int16_t{ServerCSCmdsCodes::RENAME}, int16_t{7}, int32_t{0}));
  messages.push_back(MakePush(ClientCmdsCodes::LOGIN_FAILED, int16_t{3}, std::string("refused")));
  return messages;
}

// Stores the same messages in two forms: one seed per message body, and one stream for each name
// with the bodies framed and strung together.
void AddConnectionSeeds(Seeds& seeds) {
  for (const std::string name : {"veteran", "newcomer"}) {
    engine::Bytes stream{17};  // the seed of the cuts
    int index = 0;
    for (const PooledPacket& message : LoginMessages(name)) {
      // The view points into the packet, which lives on in the range of the loop, so the body can
      // be used for both forms without a copy.
      const engine::ByteView body = message->ValidBytes();
      seeds.Add("commands", name + "-" + std::to_string(index++), body);
      // A frame's header is a zero byte and the body's size, low byte first. A body of 300 bytes
      // gives 0, 44, 1, because 300 is 1 * 256 + 44. The two size bytes can express at most 65535.
      stream.push_back(0);
      stream.push_back(static_cast<uint8_t>(body.size()));
      stream.push_back(static_cast<uint8_t>(body.size() >> 8));
      stream.insert(stream.end(), body.begin(), body.end());
    }
    seeds.Add("frames", name, stream);
  }
}

// Throws when there is no answer or a status other than 200, so that main ends with an error
// instead of keeping an error page or nothing as a seed.
std::string Get(httplib::Client& client, const std::string& path) {
  const httplib::Result answer = client.Get(path);
  if (!answer || answer->status != 200) throw std::runtime_error("the stand-in does not answer " + path);
  return answer->body;
}

void AddHttpSeeds(Seeds& seeds) {
  const std::string versions = VORDA_BUILD_FOLDER "/versions";
  // Stands before the client so that it is destroyed after it. The port is asked of the server,
  // since none is set in the options here.
  DevServer server(ServerOptions{.dataFolder = fuzz::ProfileFolder() + "/server", .contentFolder = versions});
  httplib::Client client("127.0.0.1", server.HttpPort());
  // The choice byte names the kind of answer: 0 for both server lists, 1 for the notice, 2 for the
  // update text and 3 for the joined lists below.
  seeds.Add("http-answers", "server-list", 0, engine::AsBytes(Get(client, "/server/list")));
  seeds.Add("http-answers", "default-server", 0, engine::AsBytes(Get(client, "/server/list?serverid=1")));
  seeds.Add("http-answers", "notice", 1, engine::AsBytes(Get(client, "/notice/current")));
  seeds.Add("http-answers", "update", 2, engine::AsBytes(Get(client, "/update.txt")));
  const std::string folder = "/cdn/2/Saved";
  std::string lists = Get(client, folder + "/abmanifest.txt");
  // Joins the files with a zero byte between them, so one seed carries the manifest, then
  // pack.txt, then size.txt.
  for (const std::string file : {"pack.txt", "size.txt"}) lists += '\0' + Get(client, folder + "/assets_ZIP/" + file);
  // The std::string is needed: a zero character added to a bare literal would be pointer
  // arithmetic by 0, and the separator would vanish.
  lists += '\0' + std::string("ui_bun,0123456789abcdef,feed|");
  seeds.Add("http-answers", "lists", 3, engine::AsBytes(lists));
}

void AddUpdateSeeds(Seeds& seeds) {
  const std::string versions = VORDA_BUILD_FOLDER "/versions/2/Saved";
  for (const auto& pack : fs::directory_iterator(versions + "/assets_ZIP")) {
    if (pack.path().extension() == ".zip") {
      seeds.Add("update-files", pack.path().filename(), 0, engine::File::ReadAllBytes(pack.path().string()));
    }
  }
  // The smallest bundle of each folder, for one of each kind.
  std::map<std::string, fs::path> smallest;
  const fs::path bundles = VORDA_BUILD_FOLDER "/package/assets/Saved";
  for (const auto& file : fs::recursive_directory_iterator(bundles)) {
    // Text files and files above 60,000 bytes are passed over; one of exactly 60,000 still counts.
    if (!file.is_regular_file() || file.file_size() > 60'000 || file.path().extension() == ".txt") continue;
    // The kind is the first part of the path below the bundle folder: "ui/a/b" gives "ui", and a
    // file directly in that folder is its own kind.
    const std::string kind = fs::relative(file.path(), bundles).begin()->string();
    // The contains test must come first, because smallest[kind] would otherwise insert an empty
    // path, on which file_size throws. Between equal sizes the first one found stays.
    if (!smallest.contains(kind) || file.file_size() < fs::file_size(smallest[kind])) smallest[kind] = file.path();
  }
  for (const auto& [kind, file] : smallest) {
    seeds.Add("update-files", kind + "-" + file.filename().string(), 1, engine::File::ReadAllBytes(file.string()));
  }
}

void AddTableSeeds(Seeds& seeds) {
  for (const std::string& name : fuzz::SampleTableNames()) {
    // A name for which the manager gives no table is passed over. The seed is the serialized
    // table, not the text of the CSV file.
    if (const auto table = CSVMgr::GetCSVData(CSVMgr::PathOf(name)))
      seeds.Add("design-table", name, table->Serialize());
  }
}

/// A short battle's record, as the game sends it.
engine::Bytes Record(int seed) {
  // The record is exported before the two static members are reset, and the resets keep this
  // battle from being the current one when the next record is made.
  const Handle<FestraCoreEnv> env = FestraEngine::SeedCoreRecord(seed);
  engine::Bytes record = env->FinishAndExport();
  FestraEngine::CoreEnv.reset();
  FestraEngine::CoreContext.reset();
  return record;
}

template <class T>
engine::Bytes Encoded(const T& record) {
  Packet body;
  Encode(body, record);
  return body.GetData();
}

void AddReportSeeds(Seeds& seeds) {
  const StageConfig* stage = nullptr;
  // Takes the first stage that has combat data; later rows no longer match once one is held.
  for (const StageConfig* row : StageConfig::_()->Rows()) {
    if (!stage && row->CombatData()) stage = row;
  }
  const Game::BattleData battle{.Data = Record(1000)};
  const Game::StageEndData won{.StageID = stage->id, .CompleteWave = 9, .Data = battle, .BattleTime = 60};
  seeds.Add("battle-report", "stage-won", 0, Encoded(won));
  // Starts as a copy of the won report, then gets the record of seed 1001 and wave 0, so the stage
  // ID stays while the battle differs.
  Game::StageEndData other = won;
  other.Data.Data = Record(1001);
  other.CompleteWave = 0;
  seeds.Add("battle-report", "stage-of-another-battle", 0, Encoded(other));
  // The choice byte picks the kind of report: 0 for a stage, 1 for a wanted report that wraps the
  // whole stage report, 2 for the arena, which holds the battle alone.
  seeds.Add("battle-report", "wanted", 1, Encoded(Game::MufuEndData{.MufuID = 1, .StageEndData = won}));
  seeds.Add("battle-report", "arena", 2, Encoded(Game::PvPEndReq{.TargetID = 5, .Result = true, .Data = battle}));
}

}  // namespace

int main(int argc, char** argv) {
  // Wrong usage ends with 2 and a failure during the work with 1, so a build step can tell them
  // apart.
  if (argc != 2) {
    std::fprintf(stderr, "usage: vorda-fuzz-seeds FOLDER\n");
    return 2;
  }
  try {
    // Must come first and with bundles, because the tables and the stage rows used below come from
    // the loaded content.
    fuzz::StartGame(true);
    Seeds seeds(argv[1]);
    AddConnectionSeeds(seeds);
    AddHttpSeeds(seeds);
    AddUpdateSeeds(seeds);
    AddTableSeeds(seeds);
    AddReportSeeds(seeds);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vorda-fuzz-seeds: %s\n", error.what());
    return 1;
  }
  return 0;
}
