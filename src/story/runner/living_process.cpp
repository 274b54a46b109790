/*
 * Makes the chibi figures of a story, keeps them by name in `_sdPlayers`, and destroys them when
 * they are replaced, removed or the story moves on. `AddSDAgent` only prepares a figure and hands
 * it out; the cleanup here reaches it once `AddPlayer` has filed it. A handle in the map can go
 * dead while its entry remains, so the code that destroys figures tests the handle first.
 */
#include "story/runner/living_process.h"

#include "assets/asset_bundle_manager.h"
#include "core/events/world_event.h"
#include "core/objects/hierarchy.h"
#include "design/home/sd_configs.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/scene/transform.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/sd_stage_agent.h"
#include "home/hub/hon_jin_god.h"

namespace vorda {
namespace {

/// The render layer of a story's figures.
constexpr int kFigureLayer = 15;

}  // namespace

// Returns false before `sdsa` is touched when either the agent or its configuration row is absent.
// `pos` and `idlename` are ignored; the idle animation comes from the row.
bool LivingProcess::AddSDAgent(const std::string& sdname, Handle<SDStageAgent>& sdsa, Vector3 /*pos*/, float speed,
                               const std::string& /*idlename*/) {
  const Handle<SDAgent> agent = NewSDAgent(sdname);
  const SDConfig* row = SDConfig::LoadSD(sdname);
  if (!agent || !row) return false;
  const Handle<GameObject> figure = agent->GetGameObject();
  ExtentionNorra::SetLayer(figure, kFigureLayer);
  if (const Handle<engine::BehaviourTree> tree = agent->GetMainBT()) {
    // Starting is held back until the asset and the four variables are in place, so the first run
    // already sees this figure's speed and animation names.
    tree->startWhenEnabled = false;
    tree->SetAsset(AssetBundleManager::Instance()->LoadAsset<engine::BehaviourTreeAsset>(figure, "AI/StageSD"));
    tree->SetVariable("speed", engine::Any(speed));
    tree->SetVariable("distance", engine::Any(0.05f));
    tree->SetVariable("idlename", engine::Any(row->spineanimation));
    tree->SetVariable("walkname", engine::Any(row->walk));
    // Enabling the tree is what sets it running: a tree kept from starting when enabled waits for this call.
    tree->SetEnabled(true);
    tree->Start();
  }
  sdsa = figure->GetOrAddComponent<SDStageAgent>();
  sdsa->defaultWalkName = row->walk;
  return true;
}

Handle<SDAgent> LivingProcess::NewSDAgent(const std::string& sdname) {
  return HonJinGod::Instance()->NewLivingSDAgent(sdname);
}

void LivingProcess::AddPlayer(const std::string& playerName, Handle<SDStageAgent> player) {
  if (playerName.empty() || !player) return;
  if (const auto filed = _sdPlayers.find(playerName); filed != _sdPlayers.end()) {
    if (filed->second) {
      ReleaseChildGameObject(filed->second);
      Destroy(filed->second->GetGameObject());
    }
    _sdPlayers.erase(filed);
  }
  _sdPlayers[playerName] = player;
  player->GetGameObject()->SetName(playerName);
}

// An unknown name gives a null handle and adds no entry.
Handle<SDStageAgent> LivingProcess::GetPlayer(const std::string& playerName) const {
  const auto filed = _sdPlayers.find(playerName);
  return filed == _sdPlayers.end() ? nullptr : filed->second;
}

// The order is that of the names, not of filing, and dead handles are included.
std::vector<Handle<SDStageAgent>> LivingProcess::GetAllPlayer() const {
  std::vector<Handle<SDStageAgent>> players;
  for (const auto& [name, player] : _sdPlayers) players.push_back(player);
  return players;
}

// The event goes out only for a name that was filed, and after its entry is gone.
void LivingProcess::RemovePlayer(const std::string& playerName) {
  const auto filed = _sdPlayers.find(playerName);
  if (playerName.empty() || filed == _sdPlayers.end()) return;
  if (filed->second) {
    ReleaseChildGameObject(filed->second);
    Destroy(filed->second->GetGameObject());
  }
  _sdPlayers.erase(filed);
  WorldEvent::Dispatcher(EventConfig::STORY_REMOVE_SD, Any(playerName));
}

// Unlike `RemovePlayer`, this leaves the children attached to their figures and sends no event.
void LivingProcess::ClearAllPlayer() {
  for (const auto& [name, player] : _sdPlayers) {
    if (player) Destroy(player->GetGameObject());
  }
  _sdPlayers.clear();
}

// The old figures go first, so the clearing cannot catch those that the next story files.
bool LivingProcess::PlayNextStory() {
  ClearAllPlayer();
  return CProcess::PlayNextStory();
}

void LivingProcess::OnDestroy() {
  ClearAllPlayer();
  CProcess::OnDestroy();
}

void LivingProcess::ReleaseChildGameObject(Handle<SDStageAgent> player) {
  // Each detached child lowers the count, which ends the loop. `player` must be live, as both
  // callers check.
  const Handle<Transform> transform = player->GetTransform();
  while (transform->ChildCount() > 0) transform->Child(transform->ChildCount() - 1)->SetParent(nullptr);
}

}  // namespace vorda
