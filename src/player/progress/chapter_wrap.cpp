/*
 * Works out what the battle map shows of a story chapter and its star chests. A chapter rebuilds
 * its two stage lists at construction and on each Refresh, and the queries for the latest or new
 * stages read those lists, so Refresh must run again once a stage becomes playable. The chests are
 * built once from the chapter's row, while their states and the bar come from the record passed to
 * their own Refresh.
 */
#include "player/progress/chapter_wrap.h"

#include "core/util/collections.h"
#include "core/util/ordering.h"
#include "core/util/values.h"
#include "design/items/reward_config.h"
#include "design/stages/chapter_config.h"
#include "design/stages/stage_config.h"
#include "net/records/stage_records.h"

namespace vorda {
namespace {

using ExtentionBase::GetAt;
using Stages = std::vector<StageConfig*>;

/// Fills `shown` and gives the place of its latest stage. The first stage out of reach is shown when a story leads to
/// it, or with `previewNext` whenever it follows one that can be played.
int ListVisible(const Stages& all, bool previewNext, Stages& shown) {
  // The list ends at the first stage that cannot be played, so a playable one behind it stays
  // hidden.
  const auto locked = std::ranges::find_if_not(all, &StageConfig::CanDoning);
  shown.assign(all.begin(), locked);
  const int playable = std::ssize(shown);
  if (locked != all.end() && (!(*locked)->mainStorys.empty() || (previewNext && playable > 0)))
    shown.push_back(*locked);
  // Three playable stages and a preview give 2, the last playable one; a lone preview gives 0.
  return shown.empty() ? -1 : std::max(playable - 1, 0);
}

}  // namespace

ChapterWrap::ChapterWrap(const ChapterConfig* row) : config(row) { Refresh(); }

void ChapterWrap::Refresh() {
  normalIndex = ListVisible(config->Stages(), false, normalStages);
  hardIndex = ListVisible(config->HardStages(), true, hardStages);
}

StageConfig* ChapterWrap::normalLatest() const { return GetAt(normalStages, normalIndex); }

StageConfig* ChapterWrap::hardLatest() const { return GetAt(hardStages, hardIndex); }

bool ChapterWrap::HasNewNormal() const { return std::ranges::any_of(normalStages, &StageConfig::isNew); }

bool ChapterWrap::HasNewHard() const { return std::ranges::any_of(hardStages, &StageConfig::isNew); }

// A previewed stage is in the lists too, so it can count as new.
bool ChapterWrap::HasNewStage() const { return config->IsOpen() && (HasNewNormal() || HasNewHard()); }

int ChapterWrap::CompareTo(const ChapterWrap& other) const { return Compare(config->id, other.config->id); }

ChapterStarChest::ChapterStarChest(const ChapterConfig& chapter)
    : totalStar(ExtentionBase::_Last(chapter.starStepAry)) {
  // A chapter that names no rewards has no chests.
  if (totalStar < 1 || !chapter.starRewardList) return;
  for (RewardConfig* reward : *chapter.starRewardList) {
    // The list's size before the append is this reward's place, which pairs rewards with steps by
    // order.
    const int stars = GetAt(chapter.starStepAry, std::ssize(starChestList));
    starChestList.emplace_back(std::make_shared<RewardWrap>(reward))->StarCount = stars;
  }
}

void ChapterStarChest::Refresh(const Game::ChapterWrap& data) {
  ownStar = data.Star;
  percent = 0;
  int previousStep = 0;
  for (int i = 0; i < std::ssize(starChestList); ++i) {
    RewardWrap& chest = *starChestList[i];
    const RewardState earned = GetAt(data.Award, i) ? RewardState::Got : RewardState::CanGet;
    chest.state = ownStar >= chest.StarCount ? earned : RewardState::None;
    // Chests weigh the same however uneven their steps are: with four, each adds a quarter of the
    // progress from the previous step to its own.
    percent += 1.0f / std::ssize(starChestList) * UtilGame::GetPercent(ownStar, previousStep, chest.StarCount);
    previousStep = chest.StarCount;
  }
}

bool ChapterStarChest::IsValid() const { return totalStar >= 1 && !starChestList.empty(); }

}  // namespace vorda
