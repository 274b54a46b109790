#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/time/date_time.h"
#include "design/items/item.h"
#include "net/records/exploration_records.h"

namespace vorda {

class RewardWrap;
class StageConfig;
class TokoyoLayerConfig;
class TokoyoStarConditionConfig;
class TokoyoWayPointConfig;
class TokoyoWayPointEventConfig;

/// A star condition of a layer. One that the server has not reported is unmet, with no progress.
class StarConWrap {
 public:
  explicit StarConWrap(const TokoyoStarConditionConfig* row);

  void Update(const Game::TokoyoStarCond& record);
  bool IsMeet() const;
  std::string Des() const;

  const TokoyoStarConditionConfig* config;
  Game::TokoyoStarCond data;
};

/// The event at the way point where the team stands.
class PointEventWrap {
 public:
  /// The stage of a battle.
  const StageConfig* stageConfig() const;
  /// An HP event heals.
  bool IsGain() const;

  /// Null when there is none.
  const TokoyoWayPointEventConfig* config = nullptr;
  /// A TokoyoEventState.
  int status = 0;
};

/// An exploration layer, with the last state that the server sent for it.
class TokoyoLayerWrap {
 public:
  explicit TokoyoLayerWrap(const TokoyoLayerConfig* row);

  void Refresh(const Game::TokoyoData& record);

  /// The HP with which a card enters the next battle, as a fraction and in ten-thousandths. Full at a start point.
  float GetHPPercent(int uid) const;
  int GetHPPercentInt(int uid) const;
  /// The team stands at the layer's start, and can be changed.
  bool CanLineup() const;
  /// A card has fallen.
  bool IsFailure() const;
  /// The team is at an end point, with nothing left to do there.
  bool IsSuccess() const;
  /// It is unlocked, and its activity, if it has one, is open.
  bool IsOpen() const;
  bool isNew() const;
  /// A star reward can be taken.
  bool IsRed() const;
  int CompareTo(const TokoyoLayerWrap& other) const;

  const TokoyoLayerConfig* config;
  /// When its activity opens; the earliest date without one.
  DateTime openDateTime;
  /// Absent while the layer is locked.
  std::optional<Game::TokoyoData> data;

  const TokoyoWayPointConfig* CurPoint = nullptr;
  PointEventWrap wayPointEvent;
  /// The way points passed in this run, and in any.
  std::set<int> curPassedHash;
  std::set<int> everPassedHash;
  /// Gathered in this run.
  ItemList itemList;
  /// The HP left by card, as a fraction and in ten-thousandths.
  std::map<int, float> cardDic;
  std::map<int, int> cardIntDic;

  std::vector<std::shared_ptr<StarConWrap>> starConList;
  int meetCount = 0;
  /// For one star, two stars, and so on.
  std::vector<std::shared_ptr<RewardWrap>> starRewardList;

 private:
  void RefreshStars(const Game::TokoyoData& record);
};

}  // namespace vorda
