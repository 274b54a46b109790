/*
 * Loads the events, way points, star conditions and layers of the exploration map, and links them
 * to one another by row pointers. Links within the map are resolved while a row is read, whereas
 * stories and the operation are looked up on first use and then kept. The reachable points of a
 * layer come from following `nextID` from its `StartPoint`. The state of a crossroad belongs to
 * its way point, so whoever holds that row sees the same state.
 */
#include "design/exploration/tokoyo_layer_config.h"

#include "core/util/collections.h"
#include "design/activities/operation_config.h"
#include "design/exploration/tokoyo_cross_data.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/painting_config.h"
#include "design/items/reward_config.h"
#include "design/stories/side_story_configs.h"

namespace vorda {

void TokoyoWayPointEventConfig::InitInstance() { ReadTable("TokoyoEvent", &TokoyoWayPointEventConfig::id); }

void TokoyoWayPointConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("TokoyoGrid")) {
    const std::vector<int>& roads = cells.Ints("ConditionGroup");
    // A point without roads keeps a null `crossData`, which is how other code tells that it is no
    // crossroad.
    if (!roads.empty()) row->crossData = std::make_shared<TokoyoCrossData>(roads);
    row->nextID = cells.Ints("NextGrid");
    row->pointEventList = ParseKeys<TokoyoWayPointEventConfig>(cells.Ints("Event"));
    row->PreStoryID = cells.Int("PreStoryID");
    row->PostStoryID = cells.Int("PostStoryID");
    row->NodeName = cells.String("NodeName");
    TryAddItem(row->id, row);
  }
}

bool TokoyoWayPointConfig::IsStartPoint() const { return type == PointType::Start; }

bool TokoyoWayPointConfig::IsEndPoint() const { return type == PointType::End || type == PointType::Boss; }

GaidenStoryConfig* TokoyoWayPointConfig::PreStory() const {
  // A null result is not remembered, so a point without a story repeats the lookup on each call.
  if (!preStory) preStory = GaidenStoryConfig::_()->GetData(PreStoryID);
  return preStory;
}

GaidenStoryConfig* TokoyoWayPointConfig::PostStory() const {
  if (!postStory) postStory = GaidenStoryConfig::_()->GetData(PostStoryID);
  return postStory;
}

// Can be const because only the object behind `crossData` changes, not the pointer.
void TokoyoWayPointConfig::SetIsPassed(bool value) const {
  if (crossData) crossData->isPassed = value;
}

void TokoyoStarConditionConfig::InitInstance() { ReadTable("TokoyoStarCondition", &TokoyoStarConditionConfig::id); }

std::string TokoyoStarConditionConfig::Des() const { return ToI18n(des); }

void TokoyoLayerConfig::ParseBossTags(const std::vector<int>& tags) { bossTags = tags; }

void TokoyoLayerConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("TokoyoLevel")) {
    row->StarConditions = ParseKeys<TokoyoStarConditionConfig>(cells.Ints("StarCondition"));
    row->StartPoint = ParseKey<TokoyoWayPointConfig>(cells.Int("StartPos"));
    row->rewardList = ParseKeys<RewardConfig>(cells.Ints("StarReward"));
    row->mapRes = cells.String("MapRes");
    row->mapIcon = cells.String("MapIcon");
    row->bossID = cells.Int("BossID");
    row->OperationID = cells.Int("SubOperationID");
    row->order = cells.Int("Order");
    row->type = static_cast<Type>(cells.Int("Type"));
    row->itemList = UtilGame::ParseItem(cells.Ints("ItemID"), {});
    const int costItemID = cells.Int("NeedItemID");
    // Made for every row, so `costItem` is not null even when the layer costs nothing. The id is
    // read in its own statement because C++ does not fix the order in which arguments are
    // evaluated.
    row->costItem = std::make_shared<Item>(costItemID, cells.Int("NeedItemCnt"));
    row->cardUpHash = ExtentionBase::_ToHash(cells.Ints("CardUp"));
    row->RecommendLevel = cells.Int("RecommendLevel");
    row->nextID = cells.Int("NextLevel");
    row->ParseBossTags(cells.Ints("BattleFunction"));
    TryAddItem(row->id, row);
  }
}

std::string TokoyoLayerConfig::Name() const { return ToI18n(name); }

// Walks the map breadth first. If 1 leads to 2 and 3, and both lead to 4, the result is 1, 2, 3,
// 4.
const tsl::ordered_set<int>& TokoyoLayerConfig::AllPoint() const {
  // A filled set is the kept result, so later changes to `nextID` or `StartPoint` do not show.
  // Without a start the set stays empty.
  if (!allPoint.empty() || !StartPoint) return allPoint;
  allPoint.insert(StartPoint->id);
  std::vector<const TokoyoWayPointConfig*> reached{StartPoint};
  // Goes by index because `reached` grows inside the loop, which would invalidate iterators.
  for (size_t i = 0; i < reached.size(); ++i) {
    for (const TokoyoWayPointConfig* next : TokoyoWayPointConfig::_()->RowsOf(reached[i]->nextID)) {
      // Only an id that is new to the set is followed, so the walk ends even when the roads form a
      // loop.
      if (allPoint.insert(next->id).second) reached.push_back(next);
    }
  }
  return allPoint;
}

PaintingConfig* TokoyoLayerConfig::BossPainting() const {
  return PaintingConfig::_()->GetData(bossID, SceneType::Normal);
}

OperationConfig* TokoyoLayerConfig::Operation() const {
  if (!operation) operation = OperationConfig::_()->GetData(OperationID);
  return operation;
}

}  // namespace vorda
