/*
 * Keeps the state of an exploration layer and answers questions about it: the team's HP, its
 * place, the stars and their rewards. The constructor builds the conditions and rewards from the
 * layer's row, and each Refresh then overwrites the run's state from a server record. Most answers
 * are worked out on request from that state, but the star count and reward states are stored by
 * RefreshStars.
 */
#include "player/progress/tokoyo_layer_wrap.h"

#include "core/util/queries.h"
#include "design/activities/operation_config.h"
#include "design/exploration/tokoyo_layer_config.h"
#include "design/items/reward_config.h"
#include "design/stages/stage_config.h"
#include "player/player_resources.h"
#include "player/wire_units.h"

namespace vorda {
namespace {

constexpr int kFullHP = 10000;

// Gives 0 without an event, so callers need no null check of their own.
int FirstParam(const TokoyoWayPointEventConfig* event) { return event ? ExtentionBase::GetAt(event->param, 0) : 0; }

}  // namespace

StarConWrap::StarConWrap(const TokoyoStarConditionConfig* row) : config(row) {}

void StarConWrap::Update(const Game::TokoyoStarCond& record) { data = record; }

bool StarConWrap::IsMeet() const { return data.State; }

std::string StarConWrap::Des() const { return Format(config->Des(), data.Process, data.Total); }

const StageConfig* PointEventWrap::stageConfig() const { return StageConfig::_()->GetData(FirstParam(config)); }

// The same parameter that stageConfig reads as a stage id is taken here as a signed amount; 0 is
// no gain.
bool PointEventWrap::IsGain() const { return FirstParam(config) > 0; }

TokoyoLayerWrap::TokoyoLayerWrap(const TokoyoLayerConfig* row) : config(row) {
  // A layer that names no conditions or no rewards has none of them.
  for (const auto* condition : row->StarConditions.value_or(std::vector<TokoyoStarConditionConfig*>{})) {
    starConList.push_back(std::make_shared<StarConWrap>(condition));
  }
  for (RewardConfig* reward : row->rewardList.value_or(std::vector<RewardConfig*>{})) {
    starRewardList.push_back(std::make_shared<RewardWrap>(reward));
  }
  if (const OperationConfig* activity = row->Operation()) {
    openDateTime = activity->DateOpenTime;
  }
}

void TokoyoLayerWrap::Refresh(const Game::TokoyoData& record) {
  data = record;
  // Cards missing from the new record must not keep their old HP; without an entry they count as
  // full.
  cardDic.clear();
  cardIntDic.clear();
  for (const auto [uid, hp] : record.Cards) {
    cardDic[uid] = FromTenThousandths(hp);
    cardIntDic[uid] = hp;
  }
  wayPointEvent = {TokoyoWayPointEventConfig::_()->GetData(record.Event), record.EventState};
  CurPoint = TokoyoWayPointConfig::_()->GetData(record.Grid);
  curPassedHash = {record.PassGrids.begin(), record.PassGrids.end()};
  everPassedHash = {record.EverPassGrids.begin(), record.EverPassGrids.end()};
  itemList = UtilGame::ParseItem(record.TotalItems.ItemDatas);
  RefreshStars(record);
}

void TokoyoLayerWrap::RefreshStars(const Game::TokoyoData& record) {
  for (int i = 0; i < std::ssize(starConList); ++i) starConList[i]->Update(ExtentionBase::GetAt(record.Stars, i));
  // The conditions must be updated before this count, and the count taken before the reward states
  // that depend on it.
  meetCount = CountOf(starConList, &StarConWrap::IsMeet);
  for (int i = 0; i < std::ssize(starRewardList); ++i) {
    RewardWrap* reward = starRewardList[i].get();
    reward->StarCount = i + 1;
    // Box holds star counts, not list places. With two conditions met and Box holding 1, the first
    // reward is Got, the second CanGet and the third None.
    const RewardState earned = Contains(record.Box, reward->StarCount) ? RewardState::Got : RewardState::CanGet;
    reward->state = reward->StarCount <= meetCount ? earned : RewardState::None;
  }
}

float TokoyoLayerWrap::GetHPPercent(int uid) const {
  const bool atStart = CurPoint && CurPoint->IsStartPoint();
  // A start point overrides the stored HP, so a card recorded at 4000 reads 1.0 there and 0.4
  // elsewhere.
  return atStart ? 1.0f : ExtentionBase::_GetValue(cardDic, uid, 1.0f);
}

int TokoyoLayerWrap::GetHPPercentInt(int uid) const {
  const bool atStart = CurPoint && CurPoint->IsStartPoint();
  return atStart ? kFullHP : ExtentionBase::_GetValue(cardIntDic, uid, kFullHP);
}

bool TokoyoLayerWrap::CanLineup() const { return CurPoint == config->StartPoint; }

bool TokoyoLayerWrap::IsFailure() const {
  // One card at zero is enough. This reads the stored HP directly, without the start point's
  // override, and no cards means no failure.
  return std::ranges::any_of(cardIntDic, [](const auto& card) { return card.second <= 0; });
}

// The status is 0 before the first Refresh too, so the check for a current point also keeps a
// fresh layer from counting as finished.
bool TokoyoLayerWrap::IsSuccess() const { return wayPointEvent.status == 0 && CurPoint && CurPoint->IsEndPoint(); }

bool TokoyoLayerWrap::IsOpen() const {
  return data && (config->OperationID == 0 || PlayerResources::Instance()->GetActivity(config->OperationID));
}

// IsOpen must come first, as it makes sure that data is present before it is read.
bool TokoyoLayerWrap::isNew() const { return IsOpen() && data->NewFlag == 0; }

bool TokoyoLayerWrap::IsRed() const {
  return AnyOf(starRewardList, [](const RewardWrap& reward) { return reward.state == RewardState::CanGet; });
}

// Negative when this layer comes first.
int TokoyoLayerWrap::CompareTo(const TokoyoLayerWrap& other) const { return config->order - other.config->order; }

}  // namespace vorda
