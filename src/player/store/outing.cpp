/*
 * Keeps the outings by stage and sets their chibis into the scene. LoadOllaSD walks the events of
 * one area, has LoadSD build and mark a chibi for each, records it in listPostSDAgents and then
 * places it. ShowOllaSD searches that list, and UnloadAllSD uses it to take off the marks and
 * destroy the objects.
 */
#include "core/objects/hierarchy.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/home/olla_configs.h"
#include "design/home/sd_configs.h"
#include "engine/object/global.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "player/player_resources.h"
#include "player/ports.h"

namespace vorda {
namespace {

constexpr int kStoryEvent = 1;
constexpr char kStoryMark[] = "uimain/Benzhen/benzhen_juqingrenwu";
constexpr char kOutingKind[] = "OllaSD";
constexpr char kOutingLayer[] = "Default";

const OutingChibiPorts& Chibis() { return engine::Global<PlayerPorts>().outingChibis; }
const OutingMarkPorts& Marks() { return engine::Global<PlayerPorts>().outingMarks; }

/// The chibi's object; the store knows a chibi only as a component.
Handle<GameObject> ObjectOf(Handle<SDAgent> chibi) {
  const Handle<Component> part = chibi.As<Component>();
  return part ? part->GetGameObject() : nullptr;
}

}  // namespace

void PlayerResources::UpdateOlla(const Game::OllaData& odData) { dicOllaData[odData.StageID] = odData; }

void PlayerResources::UpdateOllaFinishData(const Game::OllaFinishData& odData) {
  dicOllaFinishData[odData.StageID] = odData;
}

void PlayerResources::UpdateOllaSelectFinishData(const Game::OllaSelectFinishData& odData) {
  _OllaSelectFinishData = odData;
}

bool PlayerResources::IsOllaDoing() const {
  // An outing's record can be present without a heroine; only a HeroID above zero counts as under
  // way.
  return std::ranges::any_of(dicOllaData, [](const auto& outing) { return outing.second.HeroID > 0; });
}

std::vector<std::string> PlayerResources::GetSceneNames(int stageid) {
  std::vector<std::string> names;
  for (const OllaAreaGroupConfig* group : OllaAreaGroupConfig::_()->Rows()) {
    if (group->ID != stageid) continue;
    for (const OllaStageZoneConfig* zone : OllaStageZoneConfig::_()->Rows()) {
      // A zone's name is added as often as the zone lists the area: with areaids 4, 7, 4 and
      // AreaID 4 it is added twice, and a zone without the area adds nothing.
      names.insert(names.end(), std::ranges::count(zone->areaids, group->AreaID), zone->zonename);
    }
  }
  return names;
}

Handle<engine::RenderTexture> PlayerResources::GetOllaRenderTexture() {
  // The first call fixes the size to that of the screen at that moment; later calls return the
  // same texture.
  if (!rt) rt = MakeOwned<engine::RenderTexture>(engine::Screen::Width(), engine::Screen::Height());
  return rt;
}

// The default shader already blends premultiplied colours, as skeletons need.
Handle<Material> PlayerResources::SpineGraMat() {
  if (!spineGraMat) spineGraMat = MakeOwned<Material>();
  return spineGraMat;
}

void PlayerResources::LoadOllaSD(const OllaStageConfig& oszc, const OllaStageAreaConfig& osac) {
  const auto outing = dicOllaData.find(oszc.id);
  if (outing == dicOllaData.end()) return;
  for (const Game::OllaAreaData& area : outing->second.Area) {
    if (area.AreaID != osac.id) continue;
    for (const Game::OllaEventData& e : area.OllaEvent) {
      const OllaPostConfig* post = OllaPostConfig::_()->GetData(e.PostID);
      const Handle<SDAgent> chibi = LoadSD(e);
      if (!chibi) continue;
      // Recorded before it is placed, so that UnloadAllSD also removes a chibi for which no spot
      // is found below.
      listPostSDAgents.emplace_back(e, chibi);
      // The post's row is known to exist here, since LoadSD returns null without one.
      if (!OllaZonePosConfig::_()->GetData(post->Pos)) continue;
      // The scene names its objects by id: a post with Area 3 and Pos 12 stands at the child "12"
      // of the object "3".
      const Handle<GameObject> zone = engine::Scenes::FindObject(std::to_string(post->Area));
      const Handle<Transform> spot = zone ? zone->GetTransform()->Find(std::to_string(post->Pos)) : nullptr;
      if (!spot) continue;
      const Handle<Transform> transform = ObjectOf(chibi)->GetTransform();
      transform->SetPosition(spot->Position());
      const SDEventConfig* ev = SDEventConfig::LoadSDEventCSV(post->SDEvent);
      Chibis().play(chibi, ev->idle, -1, true);
      Vector3 scale = transform->LocalScale();
      // Taking the absolute value first makes the result independent of the present sign: a
      // flipped chibi of scale 1.5 or -1.5 ends at -1.5, an unflipped one at 1.5.
      scale.x = ev->isflip ? -std::abs(scale.x) : std::abs(scale.x);
      transform->SetLocalScale(scale);
      Chibis().setFlip(chibi, ev->isflip);
    }
  }
}

// Builds one chibi, starts its idle motion and registers its marks, but neither places it nor adds
// it to listPostSDAgents; that is left to the caller. Returns null if a row is missing or no chibi
// can be had.
Handle<SDAgent> PlayerResources::LoadSD(const Game::OllaEventData& t) {
  const OllaPostConfig* post = OllaPostConfig::_()->GetData(t.PostID);
  const OllaEventConfig* event = OllaEventConfig::_()->GetData(t.EventID);
  const SDConfig* look = post ? SDConfig::LoadSD(post->SD) : nullptr;
  SDEventConfig* motion = post ? SDEventConfig::LoadSDEventCSV(post->SDEvent) : nullptr;
  // This covers a missing post as well, as look and motion are then null. It stands before the
  // chibi is made, so a refusal leaves nothing to clean up.
  if (!event || !look || !motion) return nullptr;
  // The shared row: every reader of it sees the outing's speed from now on.
  motion->speed = 1;
  const Handle<SDAgent> chibi = Chibis().newCacheChibi(*look, kOutingKind, false);
  if (!chibi) return nullptr;
  const Handle<GameObject> object = ObjectOf(chibi);
  object->SetName(std::to_string(post->ID));
  ExtentionNorra::SetLayer(object, engine::Layers::Index(kOutingLayer));
  Chibis().setShadowLayer(chibi, kOutingLayer);
  Chibis().readyForOuting(chibi, *look, *motion);
  Chibis().play(chibi, motion->idle, -1, false);
  // A heroine without a row has no name to show.
  const HeroConfig* hero = HeroConfig::_()->GetData(event->HeroID);
  RegistOllaSD(chibi, hero ? ExtentionNorra::ToI18n(hero->HeroName) : "", *event);
  return chibi;
}

void PlayerResources::RegistOllaSD(Handle<SDAgent> sda, const std::string& showname, const OllaEventConfig& oec) {
  Marks().registHead(sda, showname, oec.showpic);
  // A story event gets this mark in addition to the one over the head.
  if (oec.Type == kStoryEvent) Marks().registAvg(sda, kStoryMark);
}

// Takes off all three kinds of mark, including the favor mark, which RegistOllaSD does not set.
void PlayerResources::UnregistOllaSD(Handle<SDAgent> sda) {
  Marks().unregistHead(sda);
  Marks().unregistFavor(sda);
  Marks().unregistAvg(sda);
}

void PlayerResources::UnloadAllSD() {
  if (listPostSDAgents.empty()) return;
  for (const auto& [event, chibi] : listPostSDAgents) {
    // The marks come off while the chibi still exists. An entry whose handle is empty goes through
    // this too, and only the destroying is skipped.
    UnregistOllaSD(chibi);
    if (chibi) engine::Destroy(ObjectOf(chibi));
  }
  listPostSDAgents.clear();
}

// Returns the first recorded chibi of the heroine, or null if she has none in the list.
Handle<SDAgent> PlayerResources::ShowOllaSD(int heroid) {
  for (const auto& [event, chibi] : listPostSDAgents) {
    if (Chibis().homeHeroOf(chibi) == heroid) return chibi;
  }
  return nullptr;
}

}  // namespace vorda
