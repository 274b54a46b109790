/*
 * Keeps one wrapper for each Tokoyo layer row, and answers which layers to list, which one to show
 * by default and which are new or need a red dot. ResetTokoyo builds the wrappers from the table,
 * and RefreshTokoyo then fills them with the player's data, so a reset has to come first. Data for
 * a layer without a wrapper is dropped.
 */
#include "core/events/world_event.h"
#include "core/util/ordering.h"
#include "core/util/queries.h"
#include "design/exploration/tokoyo_layer_config.h"
#include "design/stages/chapter_config.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "player/progress/tokoyo_layer_wrap.h"

namespace vorda {

void PlayerResources::ResetTokoyo() {
  tokoyoDic.clear();
  for (const TokoyoLayerConfig* row : TokoyoLayerConfig::_()->Rows()) {
    tokoyoDic[row->id] = std::make_shared<TokoyoLayerWrap>(row);
  }
}

void PlayerResources::RefreshTokoyo(const Game::TokoyoData& data) {
  const std::shared_ptr<TokoyoLayerWrap> layer = _Get(tokoyoDic, data.Level);
  if (!layer) return;
  // Asked before Refresh, while a layer without data can still be told from one that had some.
  // Layers that arrive before _hasLogin is set raise no event.
  if (_hasLogin && !layer->data) WorldEvent::Dispatcher(EventConfig::TOKOYO_UNLOCK_NEW);
  layer->Refresh(data);
}

SharedVector<TokoyoLayerWrap> PlayerResources::GetTokoyoDataByType(TokoyoLayerType type) const {
  SharedVector<TokoyoLayerWrap> layers = Select(tokoyoDic, [=](const TokoyoLayerWrap& layer) {
    // Daily layers are listed whether open or not; layers of another type must be open.
    return layer.config->type == type && (type == TokoyoLayerType::Daily || layer.IsOpen());
  });
  if (layers.empty()) return layers;
  SortNaturally(layers);
  const std::shared_ptr<TokoyoLayerWrap> next = _Get(tokoyoDic, layers.back()->config->nextID);
  // The layer after the last one listed is added when its opening time is still to come, so the
  // list can end with a layer that is not open yet.
  if (next && next->openDateTime > Now()) layers.push_back(next);
  return layers;
}

std::shared_ptr<TokoyoLayerWrap> PlayerResources::DailyTokoyoDefault() const {
  return CurrentOrLastLayer(dailyTokoyoLevel, TokoyoLayerType::Daily);
}

std::shared_ptr<TokoyoLayerWrap> PlayerResources::OperationTokoyoDefault() const {
  return CurrentOrLastLayer(operationTokoyoLevel, TokoyoLayerType::Normal);
}

std::shared_ptr<TokoyoLayerWrap> PlayerResources::CurrentOrLastLayer(int layerID, TokoyoLayerType type) const {
  if (const auto current = _Get(tokoyoDic, layerID)) return current;
  SharedVector<TokoyoLayerWrap> layers = GetTokoyoDataByType(type);
  // Sorted again, since the upcoming layer may have been put at the end after the first sort.
  SortNaturally(layers);
  return ExtentionBase::_Last(layers);
}

// A layer counts as unlocked once it has data, whether or not it is open now.
bool PlayerResources::IsUnlockTokoyo(TokoyoLayerType type) const {
  return AnyOf(tokoyoDic, [=](const TokoyoLayerWrap& layer) { return layer.config->type == type && layer.data; });
}

bool PlayerResources::HasNewTokoyoLevel(TokoyoLayerType type) const {
  return AnyOf(tokoyoDic, [=](const TokoyoLayerWrap& layer) { return layer.config->type == type && layer.isNew(); });
}

bool PlayerResources::IsDailyTokoyoNew() const { return HasNewTokoyoLevel(TokoyoLayerType::Daily); }

bool PlayerResources::IsDailyTokoyoRed() const {
  return AnyOf(tokoyoDic, [](const TokoyoLayerWrap& layer) {
    return layer.config->type == TokoyoLayerType::Daily && layer.IsRed();
  });
}

bool PlayerResources::IsCardInTokoyo(const Card& card) const {
  const auto inTeamOf = [&card](const ChapterConfig* chapter) {
    return chapter && engine::Global<PlayerPorts>().teamStateOf(chapter->teamID, card) != 0;
  };
  const ChapterConfig* chapters = ChapterConfig::_();
  // A level below 1 means that side is not being explored, so its chapter and team are not looked
  // at. A missing chapter counts as a team without the card.
  return (dailyTokoyoLevel >= 1 && inTeamOf(chapters->Tokoyo())) ||
         (operationTokoyoLevel >= 1 && inTeamOf(chapters->ActivityTokoyo()));
}

}  // namespace vorda
