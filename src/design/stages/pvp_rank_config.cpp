#include "design/stages/pvp_rank_config.h"

#include "design/framework/locale/to_i18n.h"
#include "engine/object/global.h"

namespace vorda {

int PVPRankConfig::MaxRank = engine::FirstValue<MaxRank>(0);

void PVPRankConfig::InitInstance() {
  ReadTable("PvPRank", &PVPRankConfig::id);
  // Taken anew from the rows read, so that a reload of fewer ranks lowers it: a highest rank kept from before would
  // offer the arena's reward for a rank that no longer exists.
  MaxRank = 0;
  for (const PVPRankConfig* rank : Rows()) MaxRank = std::max(MaxRank, rank->id);
}

bool PVPRankConfig::IsTop() const { return maxScore < minScore; }

int PVPRankConfig::Width() const { return maxScore - minScore + 1; }

std::string PVPRankConfig::RankGradeImgPath() const { return Format(IconTemplate, id); }

std::string PVPRankConfig::RankGradeSmallImgPath() const { return Format(IconTemplateSmall, id); }

PVPRankConfig* PVPRankConfig::GetNextConfig() const { return IsTop() ? nullptr : GetConfigByScore(maxScore + 1); }

std::string PVPRankConfig::GetSliderText(int score) const {
  return IsTop() ? ToI18n("_txt_already_max") : Format("{0}/{1}", score - minScore, Width());
}

float PVPRankConfig::GetSliderProgressValue(int score) const {
  return IsTop() ? 1 : static_cast<float>(score - minScore) / static_cast<float>(Width());
}

PVPRankConfig* PVPRankConfig::GetConfigByScore(int score) const {
  PVPRankConfig* best = nullptr;
  for (PVPRankConfig* rank : Rows()) {
    if (!best || (rank->minScore <= score && rank->id > best->id)) best = rank;
  }
  return best;
}

}  // namespace vorda
