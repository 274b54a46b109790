/*
 * Loads the newbie tasks, their awards and the classes that group tasks, and formats their texts.
 * A class row stores only ids; its three list getters resolve them through one shared helper, each
 * with its own cache on the row. The caches are mutable, so these const getters write on first
 * use.
 */
#include "design/tasks/newbie_configs.h"

#include "core/text/text.h"
#include "core/util/collections.h"
#include "design/framework/locale/to_i18n.h"
#include "design/tasks/achievement_config.h"

namespace vorda {
namespace {

// A cache that holds rows is returned without a look at `ids`. When ParseKeys gives no list, that
// is passed on and the cache stays untouched.
template <class T>
std::optional<std::vector<T*>> Members(std::vector<T*>& cached, const std::vector<int>& ids) {
  const std::optional<std::vector<T*>> found = cached.empty() ? ParseKeys<T>(ids) : cached;
  if (found) cached = *found;
  return found;
}

}  // namespace

int NewbieTaskConfig::Goal() const { return goal = std::max(goal, 1); }

bool NewbieTaskConfig::IsPay() const {
  constexpr int kPurchase = 33;
  return type == kPurchase;
}

std::string NewbieTaskConfig::Name() const { return ToI18n(name); }

std::string NewbieTaskConfig::Desciption() const {
  // The goal is widened before it is multiplied, since five times 500,000,000 is 2,500,000,000,
  // which does not fit in a 32-bit int.
  return _ToI18nFormate(desciption, goal, int64_t{goal} * 5, ExtentionBase::GetAt(param, 0));
}

// Translation comes first, so that line breaks are parsed in the translated text and not in the
// key.
std::string NewbieTaskConfig::UnlockTips() const { return ExtentionNorra::ParseNewline(ToI18n(unlockTips)); }

void NewbieTaskConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("NewbieTask")) {
    const auto& ids = cells.Ints("ItemID");
    row->rewardList = UtilGame::ParseItem(ids, cells.Ints("ItemCnt"));
    row->unlockTips = cells.String("UnlockTips");
    row->param = cells.Ints("Param");
    TryAddItem(row->id, row);
  }
}

void NewbieTaskAwardConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("NewbieTaskAward")) {
    const auto& ids = cells.Ints("ItemID");
    row->prizeList = UtilGame::ParseItem(ids, cells.Ints("ItemCnt"));
    TryAddItem(row->id, row);
  }
}

std::string NewbieClassConfig::Name() const { return ToI18n(name); }

std::optional<std::vector<NewbieTaskConfig*>> NewbieClassConfig::NewbieTaskList() const {
  return Members(newbieTaskList, taskIDs);
}

std::optional<std::vector<NewbieClassConfig*>> NewbieClassConfig::AchievementGroupList() const {
  // The ids lead back into this same table: a group's members are themselves class rows.
  return Members(achievementGroupList, taskIDs);
}

std::optional<std::vector<AchievementConfig*>> NewbieClassConfig::AchievementTaskList() const {
  return Members(achievementTaskList, taskIDs);
}

void NewbieClassConfig::InitInstance() { ReadTable("TaskType", &NewbieClassConfig::id); }

}  // namespace vorda
