#include "design/home/olla_configs.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "player/player_resources.h"

namespace vorda {

void PlayerResources::UpdateOlla(const Game::OllaData& odData) { dicOllaData[odData.StageID] = odData; }

void PlayerResources::UpdateOllaFinishData(const Game::OllaFinishData& odData) {
  dicOllaFinishData[odData.StageID] = odData;
}

void PlayerResources::UpdateOllaSelectFinishData(const Game::OllaSelectFinishData& odData) {
  _OllaSelectFinishData = odData;
}

bool PlayerResources::IsOllaDoing() const {
  return std::ranges::any_of(dicOllaData, [](const auto& outing) { return outing.second.HeroID > 0; });
}

std::vector<std::string> PlayerResources::GetSceneNames(int stageid) {
  std::vector<std::string> names;
  for (const OllaAreaGroupConfig* group : OllaAreaGroupConfig::_()->Rows()) {
    if (group->ID != stageid) continue;
    for (const OllaStageZoneConfig* zone : OllaStageZoneConfig::_()->Rows()) {
      names.insert(names.end(), std::ranges::count(zone->areaids, group->AreaID), zone->zonename);
    }
  }
  return names;
}

Handle<engine::RenderTexture> PlayerResources::GetOllaRenderTexture() {
  if (!rt) rt = MakeOwned<engine::RenderTexture>(engine::Screen::Width(), engine::Screen::Height());
  return rt;
}

// The default shader already blends premultiplied colours, as skeletons need.
Handle<Material> PlayerResources::SpineGraMat() {
  if (!spineGraMat) spineGraMat = MakeOwned<Material>();
  return spineGraMat;
}

}  // namespace vorda
