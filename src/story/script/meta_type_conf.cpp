/*
 * Looks up step kinds and categories in both directions from one constant table. Kind to category
 * scans the table directly; category to kinds goes through a map in global storage that is built
 * on first use. A new kind therefore needs only a table row.
 */
#include "story/script/meta_type_conf.h"

#include <array>
#include <utility>

#include "engine/object/global.h"

namespace vorda::MetaTypeConf {
namespace {

using enum StoryMetaType;
using Category = MetaCategory;

// The size must match the rows: a larger one would compile and pad the table with `{Blur,
// Unknown}`, as both are 0.
constexpr std::array<std::pair<StoryMetaType, MetaCategory>, 31> kTable{{
    {PushScene, Category::Scene},
    {PopScene, Category::Scene},
    {NightTalk, Category::NightTalk},
    {CGImage, Category::CGImage},
    {UnCGImage, Category::CGImage},
    {CGMotion, Category::CGImage},
    {UnCGMotion, Category::CGImage},
    {Clock, Category::TimeDelay},
    {CreatePlayer, Category::SDPlayer},
    {DeletePlayer, Category::SDPlayer},
    {PlayAnimation, Category::SDPlayer},
    {MovePlayer, Category::SDPlayer},
    {PlayerEffect, Category::SDEffect},
    {StopEffect, Category::SDEffect},
    {ShowEffect, Category::SceneEffect},
    {PushStageBattle, Category::StageBattle},
    {PopStageBattle, Category::StageBattle},
    {MovePlayerCamera, Category::Camera},
    {ZoomCamera, Category::Camera},
    {InsertAVG, Category::AVG},
    {PlayStageMusic, Category::Music},
    {StopStageMusic, Category::Music},
    {FirstShow, Category::FirstShow},
    {Name, Category::Name},
    {PlayMovie, Category::PlayMovie},
    {HighLightClick, Category::HighLightClick},
    {QuakeStageCamera, Category::QuakeCamera},
    {StopQuakeStageCamera, Category::QuakeCamera},
    {OpenPanel, Category::OpenPanel},
    {PlaySound, Category::Sound},
    {StopSound, Category::Sound},
}};

struct ReverseMap {
  bool filled = false;
  std::map<MetaCategory, std::vector<StoryMetaType>> kinds;
};

// `InitReverseMap` fetches the global itself; going through this function would recurse, since
// `filled` is still false then.
ReverseMap& Reverse() {
  ReverseMap& reverse = engine::Global<ReverseMap>();
  if (!reverse.filled) InitReverseMap();
  return reverse;
}

}  // namespace

MetaCategory GetCategoryType(StoryMetaType kind) {
  for (const auto& [entry, category] : kTable) {
    if (entry == kind) return category;
  }
  return MetaCategory::Unknown;
}

// For example, `Sound` gives `PlaySound`, `StopSound`, while `Unknown` gives none because no row
// carries it. The result is a copy, unaffected by a later rebuild.
std::optional<std::vector<StoryMetaType>> GetMetaTypeList(MetaCategory category) {
  const auto& kinds = Reverse().kinds;
  const auto found = kinds.find(category);
  if (found == kinds.end()) return std::nullopt;
  return found->second;
}

// Clearing first keeps a repeated call from listing each kind twice.
void InitReverseMap() {
  ReverseMap& reverse = engine::Global<ReverseMap>();
  reverse.kinds.clear();
  for (const auto& [kind, category] : kTable) reverse.kinds[category].push_back(kind);
  reverse.filled = true;
}

}  // namespace vorda::MetaTypeConf
