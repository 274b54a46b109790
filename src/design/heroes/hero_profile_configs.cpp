/*
 * Loads the tables behind a heroine's profile, gallery, tasks and life skills, and answers queries
 * on them. Simple tables are read in one call, while gallery and task rows are finished cell by
 * cell before they are added under their id. Gallery texts are localised once at loading; tasks
 * and life skills keep their keys and look the text up at each call. Loading tasks also consults
 * the skin, item and card series tables to resolve their links.
 */
#include "design/heroes/hero_profile_configs.h"

#include "design/cards/card_series_design.h"
#include "design/cards/skin_config.h"
#include "design/detail/row_queries.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/dialog_config.h"
#include "design/items/item_config.h"

namespace vorda {
namespace {

// These are values of `finishType`, not of `unlockType`.
constexpr int kSkillTask = 2;
constexpr int kHeadIconTask = 4;

// GetLockItems and GetInfoItems both split on this test, so each entry of a heroine lands in
// exactly one of the two lists.
bool IsAlwaysOpen(const HeroInfoConfig& entry) {
  return entry.unlockType == Game::HeroInfoUnlockType::HeroInfoUnlockType_None;
}

}  // namespace

// An entry's `InfoID` points into a different table for each type. Other types, and ids without a
// row, end at the final 0.
int OwnerOfEntry(const Game::HeroInfoData& entry) {
  using enum Game::HeroInfoType;
  if (entry.HeroInfoType == HeroInfoType_Voices) {
    if (const DialogConfig* line = DialogConfig::_()->GetData(entry.InfoID)) return line->HeroID;
  } else if (entry.HeroInfoType == HeroInfoType_Info) {
    if (const HeroInfoConfig* info = HeroInfoConfig::_()->GetData(entry.InfoID)) return info->heroID;
  }
  return 0;
}

void HeroInfoConfig::InitInstance() { ReadTable("HeroInfo", &HeroInfoConfig::ID); }

HeroInfoConfig* HeroInfoConfig::GetItem(int _ID) const { return GetData(_ID); }

std::vector<HeroInfoConfig*> HeroInfoConfig::GetLockItems(int heroid) const {
  return detail::RowsWhere(
      Rows(), [=](const HeroInfoConfig* entry) { return entry->heroID == heroid && !IsAlwaysOpen(*entry); });
}

std::vector<HeroInfoConfig*> HeroInfoConfig::GetInfoItems(int heroid) const {
  return detail::RowsWhere(
      Rows(), [=](const HeroInfoConfig* entry) { return entry->heroID == heroid && IsAlwaysOpen(*entry); });
}

HeroInfoConfig* HeroInfoConfig::GetType(int heroid) const {
  return detail::FirstRow(
      Rows(), [=](const HeroInfoConfig* entry) { return entry->heroID == heroid && entry->infoType == kRaceEntry; });
}

void HeroCGConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("HeroCG")) {
    Localise(row->Des, row->UnlockTips);
    TryAddItem(row->ID, row);
  }
}

void HeroTaskConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("HeroTask")) {
    row->isValid = cells.Int("Valid") != 0;
    row->iconRes = cells.String("AwardRes");
    row->SetAward(cells.Int("AwardID"));
    row->name = cells.String("TaskName");
    row->des = cells.String("TaskDes");
    row->unlockTips = cells.String("UnlockDes");
    row->heroID = cells.Int("HeroID");
    row->cardSeries = CardSeriesDesign::_()->GetData(cells.Int("SeriesID"), SkinType::Normal);
    TryAddItem(row->id, row);
  }
}

// One id is looked up in both the skin and the item table, so a reward may set `skin`,
// `rewardList`, both or neither. An id of 0 or less means no reward.
void HeroTaskConfig::SetAward(int awardId) {
  if (awardId <= 0) return;
  skin = SkinConfig::_()->GetData(awardId);
  // The item table is asked first, so an id that is only a skin leaves `rewardList` empty, and
  // DialogName then gives no name.
  if (ItemConfig::_()->ContainsKey(awardId)) rewardList.push_back(std::make_shared<Item>(awardId, 1));
}

// The raised value is written back, which is why `goal` is mutable: 0 becomes 1 here and stays 1.
// Code that reads the field directly before the first call still sees the 0.
int HeroTaskConfig::Goal() const { return goal = std::max(goal, 1); }

bool HeroTaskConfig::isSkill() const { return finishType == kSkillTask; }

bool HeroTaskConfig::isHead() const { return finishType == kHeadIconTask; }

std::string HeroTaskConfig::Name() const { return ToI18n(name); }

// Goes through Goal() so that the number in the text agrees with the one that progress is measured
// against.
std::string HeroTaskConfig::Des() const { return _ToI18nFormate(des, Goal()); }

std::string HeroTaskConfig::UnlockTips() const { return ToI18n(unlockTips); }

std::optional<std::string> HeroTaskConfig::DialogName() const {
  if (rewardList.empty()) return std::nullopt;
  return rewardList.front()->Config->Name();
}

void LifeAbilityConfig::InitInstance() { ReadTable("LifeAbility", &LifeAbilityConfig::Id); }

std::string LifeAbilityConfig::Name() const { return ToI18n(_Name); }

std::string LifeAbilityConfig::Des() const { return ToI18n(_Des); }

}  // namespace vorda
