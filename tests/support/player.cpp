/*
 * Makes a player's snapshot from a sample account, puts a snapshot into the player store, and
 * collects raised events by name. What SampleSnapshot returns is what LogInAs takes; EventLog
 * works apart from both, through the world's event registry.
 */
#include "support/player.h"

#include "core/events/world_event.h"
#include "devserver/sample_accounts.h"
#include "support/bundles.h"

namespace test {

Game::PlayerWrap SampleSnapshot(const std::string& account) {
  constexpr int64_t kWednesdayNoon = 1'710'331'200;
  StartBundles();
  vorda::devserver::Account sample;
  sample.player.UID = 100001;
  sample.player.GUID = account + "@betapt";
  sample.player.UserName = account;
  sample.player.ServerID = 1;
  // Creation and server time are the same instant, so the account is brand new by the server's
  // clock.
  sample.player.CreateTime = sample.player.ServerTime = kWednesdayNoon;
  vorda::devserver::FillSampleAccount(sample);
  return sample.player;
}

engine::Handle<vorda::PlayerResources> LogInAs(const Game::PlayerWrap& snapshot) {
  const auto store = vorda::PlayerResources::Instance();
  store->Init(snapshot);
  store->SetHasLogin(true);
  return store;
}

EventLog::EventLog(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    vorda::WorldEvent::RegisterEvent(name, Bind(this, [this](const vorda::CBEvent& e) { raised.push_back(e.ID); }));
  }
}

// The exchange leaves an empty list behind, so no event is handed out twice.
std::vector<std::string> EventLog::Take() { return std::exchange(raised, {}); }

}  // namespace test
