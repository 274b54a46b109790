#pragma once

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// An arena rank: a band of scores. Higher ids are higher ranks.
class PVPRankConfig : public SingletonConfig<int, PVPRankConfig> {
 public:
  /// The grade pictures, with the rank's id for {0}.
  static constexpr std::string_view IconTemplate = "UIMain/Common/Grade/pvp_grade_{0}";
  static constexpr std::string_view IconTemplateSmall = "UIMain/Common/Grade/pvp_grade_{0}_s";

  std::string RankGradeImgPath() const;
  std::string RankGradeSmallImgPath() const;
  /// Null for the top rank.
  PVPRankConfig* GetNextConfig() const;
  // How far a score is through this rank.
  std::string GetSliderText(int score) const;
  float GetSliderProgressValue(int score) const;

  // On the table object.
  /// The highest rank that the score reaches, or else the first.
  PVPRankConfig* GetConfigByScore(int score) const;
  /// The highest rank id of the table last read. Each load sets it anew, so that a reload after an update does not keep
  /// the rank of a table that is gone, which the arena would wait for ever to show as the last.
  static int MaxRank;

  COLUMN_NAMED("RankID") int id = 0;
  COLUMN_NAMED("MinScore") int minScore = 0;
  /// Below `minScore` for the top rank, which has no bound.
  COLUMN_NAMED("MaxScore") int maxScore = 0;
  COLUMN_NAMED("RankName") std::string rankName;
  // For ending a season here.
  COLUMN_NAMED("RewardID") std::vector<int> rewardIDs;
  COLUMN_NAMED("RewardCnt") std::vector<int> rewardCounts;
  // For reaching it.
  COLUMN_NAMED("RandRewardID") std::vector<int> rankRewardIDs;
  COLUMN_NAMED("RandRewardCnt") std::vector<int> rankRewardCounts;

 private:
  void InitInstance() override;
  bool IsTop() const;
  int Width() const;
};

}  // namespace vorda
