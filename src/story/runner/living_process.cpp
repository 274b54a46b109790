#include "story/runner/living_process.h"

#include "core/events/world_event.h"
#include "core/objects/hierarchy.h"
#include "design/home/sd_configs.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "ui/displays/chibis.h"

namespace vorda {
namespace {

constexpr char kFigureLayer[] = "HonJin";

}  // namespace

bool LivingProcess::AddSDAgent(const std::string& sdname, Handle<GameObject>& sdsa, Vector3 pos, float speed,
                               const std::string& idlename) {
  // TODO(SDAgent): a living figure of the home base, on its layer, with the tree "AI/StageSD" walking at `speed` and an
  // SDStageAgent taking the story's commands. Until then the story moves the chibi's figure itself.
  const SDConfig* row = SDConfig::LoadSD(sdname);
  if (!row) return false;
  const Handle<SpineAnimationMono> figure = UtilGame::CreateAnimationMono(row->res, nullptr);
  if (!figure) return false;
  sdsa = figure->GetGameObject();
  ExtentionNorra::SetLayer(sdsa, engine::Layers::Index(kFigureLayer));
  sdsa->GetTransform()->SetPosition(pos);
  return true;
}

void LivingProcess::AddPlayer(const std::string& playerName, Handle<GameObject> player) {
  if (playerName.empty() || !player) return;
  if (const auto filed = _sdPlayers.find(playerName); filed != _sdPlayers.end()) {
    if (filed->second) {
      ReleaseChildGameObject(filed->second);
      Destroy(filed->second);
    }
    _sdPlayers.erase(filed);
  }
  _sdPlayers[playerName] = player;
  player->SetName(playerName);
}

Handle<GameObject> LivingProcess::GetPlayer(const std::string& playerName) const {
  const auto filed = _sdPlayers.find(playerName);
  return filed == _sdPlayers.end() ? nullptr : filed->second;
}

std::vector<Handle<GameObject>> LivingProcess::GetAllPlayer() const {
  std::vector<Handle<GameObject>> players;
  for (const auto& [name, player] : _sdPlayers) players.push_back(player);
  return players;
}

void LivingProcess::RemovePlayer(const std::string& playerName) {
  const auto filed = _sdPlayers.find(playerName);
  if (playerName.empty() || filed == _sdPlayers.end()) return;
  if (filed->second) {
    ReleaseChildGameObject(filed->second);
    Destroy(filed->second);
  }
  _sdPlayers.erase(filed);
  WorldEvent::Dispatcher(EventConfig::STORY_REMOVE_SD, Any(playerName));
}

void LivingProcess::ClearAllPlayer() {
  for (const auto& [name, player] : _sdPlayers) {
    if (player) Destroy(player);
  }
  _sdPlayers.clear();
}

bool LivingProcess::PlayNextStory() {
  ClearAllPlayer();
  return CProcess::PlayNextStory();
}

void LivingProcess::OnDestroy() {
  ClearAllPlayer();
  CProcess::OnDestroy();
}

void LivingProcess::ReleaseChildGameObject(Handle<GameObject> player) {
  const Handle<Transform> transform = player->GetTransform();
  while (transform->ChildCount() > 0) transform->Child(transform->ChildCount() - 1)->SetParent(nullptr);
}

}  // namespace vorda
