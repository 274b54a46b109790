/*
 * Loads the stage rows and answers from them what a stage costs, holds and needs before the player
 * may enter. Chapter, modifiers and combat content are looked up at first use and then kept on the
 * row. The unlock checks ask the player's state through `PlayerStatePort`. They share `NextStory`,
 * which `IsMeetAllStory` writes and the story checks after it read, so their order matters.
 */
#include "design/stages/stage_config.h"

#include "core/util/collections.h"
#include "design/detail/open_run.h"
#include "design/detail/row_queries.h"
#include "design/framework/locale/to_i18n.h"
#include "design/game_design.h"
#include "design/ports.h"
#include "design/stages/chapter_config.h"
#include "design/stages/stage_data.h"
#include "design/stages/stage_detail_configs.h"
#include "design/stories/story_config.h"
#include "engine/object/global.h"

namespace vorda {

void StageConfig::InitInstance() {
  // Where this starts the whole load, that has read this table too.
  GameDesign::Init();
  // If that load has put another object in place as the table, this one stops here and does not
  // read the rows a second time.
  if (_() != this) return;
  engine::ForgetAtReset<InitNormalConfig>();
  engine::ForgetAtReset<InitHardConfig>();
  InitNormalConfig = nullptr;
  InitHardConfig = nullptr;

  for (auto [row, cells] : ReadRows("StageConfig")) {
    row->ReadAfterLevel(cells);
    TryAddItem(row->id, row);
  }
}

// The order of this list matters, because `IsMeetAllStory` takes the first unpassed entry as
// `NextStory`.
void StageConfig::ParseStorys(const std::vector<int>& ids) { mainStorys = StoryConfig::_()->RowsOf(ids); }

void StageConfig::ParseBossTags(const std::vector<int>& tags) { bossTags = tags; }

void StageConfig::ReadAfterLevel(const RowCells& cells) {
  ParseStorys(cells.Ints("needStory"));
  bossPicture = cells.String("bossPicture");
  bossBg = cells.String("bossBg");
  bossName = cells.String("bossName");
  bossLevel = cells.Int("bossLevel");
  ParseBossTags(cells.Ints("suggestion"));
  battleScene = cells.String("battleScene");
  OrderInChapter = cells.Int("orderInChapter");
  PreStageID = cells.Int("preStageID");
  NextStageID = cells.Int("nextStageID");
  UnlockTips = cells.String("unlockTips");
  chapterID = cells.Int("chapterID");
  RetainTime = cells.Int("RetainTime");
  costItemID = cells.Int("costItem");
  StartRewardList = cells.Ints("StarID");
  _modifiers = cells.Ints("modifiers");
  // This appends, so a second run on the same row would list each reward twice.
  for (const int itemId : cells.Ints("normalRewards")) normalRewardList.push_back(std::make_shared<Item>(itemId, -1));
  // C++ does not fix the order in which arguments are evaluated, so a statement of its own keeps
  // this column read ahead of the counts.
  const std::vector<int>& keys = cells.Ints("keyID");
  needItemList = UtilGame::ParseItem(keys, cells.Ints("keyCount"));
  TimeLimitType = cells.Int("TimeLimitType");
  LevelTime = cells.Int("LevelTime");
  BackHonjin = cells.Flag("backHonjin");
  support = cells.Flag("supportType");
  mapPoint = cells.Int("mapPoint");
  stageIcon = cells.String("stageIcon");
  suggestion = cells.Ints("suggestion");
  npcGroupIDs = cells.Ints("npcgroup");
  BossCardID = cells.Int("BossCardID");
  FirstEnergy = cells.Int("firstEnergy");
  cardUpHash = ExtentionBase::_ToHash(cells.Ints("CardUp"));
  BattleShowType = cells.Int("BattleShowType");
  // Needs `costItemID` from above, and `costEnergy`, which this method does not read and which
  // must be on the row before it runs.
  CostItem = std::make_shared<Item>(costItemID, costEnergy);
}

std::string StageConfig::Name() const { return ToI18n(name); }

std::string StageConfig::BossName() const { return ToI18n(bossName); }

int StageConfig::allEnergy() const { return FirstEnergy + costEnergy; }

const ItemList& StageConfig::DropItemList() const { return normalRewardList; }

// A chapter that is not found is not remembered, so the next call looks again.
ChapterConfig* StageConfig::Chapter() const {
  if (!chapter) chapter = ChapterConfig::_()->GetData(chapterID);
  return chapter;
}

// The ordinary table is tried first, and the special one only when that gives nothing. A failure
// is not kept, so each later call tries both again.
std::shared_ptr<CombatData> StageConfig::CombatData() const {
  if (!m_combatData) m_combatData = StageData::LoadStage(battleScene);
  if (!m_combatData) m_combatData = StageData::LoadSpecialStage(battleScene);
  return m_combatData;
}

// Drops only the row's own reference: a caller that still holds the shared pointer keeps its data.
void StageConfig::ClearCombatData() const { m_combatData = nullptr; }

MapPointConfig* StageConfig::MapPoint() const { return MapPointConfig::_()->GetData(mapPoint); }

// The optional tells "not looked up yet" from "has no modifiers", which an empty list alone could
// not.
const std::vector<StageModifierConfig*>& StageConfig::BuffList() const {
  if (!buffList) buffList = StageModifierConfig::_()->RowsOf(_modifiers);
  return *buffList;
}

std::vector<std::string> StageConfig::modifiers() const {
  std::vector<std::string> uids;
  for (const StageModifierConfig* modifier : BuffList()) uids.push_back(modifier->uid);
  return uids;
}

// Negative when this stage comes first: order 2 against order 5 gives -3.
int StageConfig::CompareTo(const StageConfig* other) const { return OrderInChapter - other->OrderInChapter; }

bool StageConfig::isPass() const { return engine::Global<PlayerStatePort>().hasPassedStage(id); }

bool StageConfig::IsMeetPreStage() const {
  return PreStageID == 0 || engine::Global<PlayerStatePort>().isStagePassed(PreStageID);
}

bool StageConfig::IsMeetLevel() const { return engine::Global<PlayerStatePort>().playerLevel() >= NeedLevel; }

// A stage without stories meets this, and `NextStory` becomes null.
bool StageConfig::IsMeetAllStory() const {
  const auto missing = std::ranges::find_if_not(mainStorys, &StoryConfig::IsPassed);
  NextStory = missing == mainStorys.end() ? nullptr : *missing;
  return !NextStory;
}

// Stops at the first check that fails, so with the earlier stage or the level missing, `NextStory`
// keeps its former value.
bool StageConfig::IsOpen() const { return IsMeetPreStage() && IsMeetLevel() && IsMeetAllStory(); }

// `IsMeetAllStory` must run before `IsNextMainStory`, which reads the `NextStory` it sets. Only
// the first unpassed story is compared, so with A passed and B and C not, the stage counts as soon
// as B is the player's next.
bool StageConfig::CanDoning() const {
  return IsMeetPreStage() && IsMeetLevel() && (IsMeetAllStory() || IsNextMainStory());
}

// The null test comes first, so that no missing story and no next main story do not count as a
// match.
bool StageConfig::IsNextMainStory() const {
  return NextStory && NextStory == engine::Global<PlayerStatePort>().nextMainStory();
}

// `IsNextMainStory` being true also proves that `NextStory` is not null, so it has to come first.
bool StageConfig::IsBattleStory() const { return IsNextMainStory() && NextStory->stage(); }

bool StageConfig::isNew() const { return !isPass() && CanDoning(); }

// Order 0 hides challenge stages only; a stage of another type with order 0 is still returned.
std::vector<StageConfig*> StageConfig::GetChapterStages(int chapterId) const {
  return detail::RowsWhere(Rows(), [=](const StageConfig* stage) {
    const bool unlisted = stage->type == kChallengeType && stage->OrderInChapter == 0;
    return stage->chapterID == chapterId && !unlisted;
  });
}

int ExtentionGame::_LastOpenIndex(const std::vector<StageConfig*>& list) { return detail::EndOfOpenRun(list, 0); }

// The list must not be empty: its index would be 0, for which `at` throws.
StageConfig* ExtentionGame::_LastOpen(const std::vector<StageConfig*>& list) { return list.at(_LastOpenIndex(list)); }

}  // namespace vorda
