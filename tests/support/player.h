#pragma once

#include <string>
#include <vector>

#include "net/records/snapshot_records.h"
#include "player/player_resources.h"

namespace test {

/// The snapshot of one of the stand-in's accounts: "veteran", or a new player under any other name. It is taken at
/// noon UTC on Wednesday, 2024-03-13. Loads the sample content.
Game::PlayerWrap SampleSnapshot(const std::string& account);

/// Fills the store as a login would, without a server.
engine::Handle<vorda::PlayerResources> LogInAs(const Game::PlayerWrap& snapshot);

/// Notes the names of these events as they are raised, for as long as it lives.
class EventLog : public engine::Object {
 public:
  explicit EventLog(const std::vector<std::string>& names);

  /// Those raised since the last call.
  std::vector<std::string> Take();

 private:
  std::vector<std::string> raised;
};

}  // namespace test
