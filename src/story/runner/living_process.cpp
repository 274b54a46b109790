#include "story/runner/living_process.h"

#include "core/events/world_event.h"
#include "engine/scene/transform.h"

namespace vorda {

bool LivingProcess::AddSDAgent(const std::string& sdname, Handle<GameObject>& sdsa, Vector3 pos, float speed,
                               const std::string& idlename) {
  // TODO(HonJinGod): NewLivingSDAgent of the kind, on layer 15, driving the tree "AI/StageSD" with the row's walk and
  // idle of SDConfig, and an SDStageAgent for the story's commands. Until the home base makes figures, none is made.
  return false;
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
