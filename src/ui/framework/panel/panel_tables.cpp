/*
 * Builds the lookup tables that give certain panels a fixed sorting order, full-screen treatment,
 * a cache rule, silence at the top or protection. The functions hold no state and return a new
 * container by value, so changing one result affects no other. Entries are tied to a panel by the
 * exact spelling of its name, and some names stand in several tables: PlayerNetWorkBusying is in
 * four, so renaming a panel means changing it in each.
 */
#include "ui/framework/panel/panel_tables.h"

namespace vorda::PanelTables {

// DialogPanel comes to 10000 - 10 = 9990 and NewOpenDoorPanel to 9900, both far above
// ReconfirmPanel at 999, while LoginPanel at -15 lies below the floors at 0. Panels that share a
// number get no order among themselves from this table. A map keeps the first of two entries with
// the same key, so a second line for a panel would have no effect.
std::map<std::string, int> ConstantOrders() {
  return {
      {"GuidePanel", MaxOrder},
      {"MainLoadingPanel", MaxOrder},
      {"HonjinGaidenLockPanel", MaxOrder},
      {"PopTipsPanel", MaxOrder},
      {"CollectTipsPanel", MaxOrder},
      {"NoticePanel", MaxOrder},
      {"PlayerNetWorkBusying", MaxOrder},
      {"PlayerNetWorkPanel", MaxOrder},
      {"CGoodItemTip", MaxOrder - 1},
      {"StageLoading", MaxOrder - 1},
      {"TipsToolPanel", MaxOrder - 1},
      {"RewardPanel", MaxOrder - 2},
      {"SharePanel", MaxOrder - 2},
      {"StageLoadingPanel", MaxOrder - 2},
      {"StoryLoadingPanel", MaxOrder - 3},
      {"BlackFadeOutPanel", MaxOrder - 3},
      {"BlackFadeInPanel", MaxOrder - 3},
      {"SpaFadeInPanel", MaxOrder - 3},
      {"SpaFadeOutPanel", MaxOrder - 3},
      {"TaskNotifyPanel", MaxOrder - 4},
      {"DialogPanel", MaxOrder - 10},
      {"NewOpenDoorPanel", MaxOrder - 100},
      {"ReconfirmPanel", 999},
      {"ServerPanel", 10},
      {"HonjinWelcomePanel", 9},
      {"OllaPanel", 1},
      {"KitchenPanel", 0},
      {"SpaPanel", 0},
      {"DojoPanel", 0},
      {"BSPanel", 0},
      {"BannerPanel", 0},
      {"HonJinPanel", 0},
      {"LoginPanel", -15},
  };
}

// None of these has an entry in `ConstantOrders`, so their sorting order has to come from
// elsewhere.
std::vector<std::string> FullScreenPanels() {
  return {"HeroListPanel",
          "LotteryPanel",
          "DailyTaskPanel",
          "GrowRoadPanel",
          "GrowRoadTree",
          "StorePanel",
          "NewbieTaskPanel",
          "ShakeStrangerPanel",
          "MailPanel",
          "HonjinMapPanel",
          "RecordPanel",
          "WantedPanel",
          "PVPPanel",
          "PlayFoodPanel",
          "PlayTokoyoSelect",
          "PlayTokoyoPanel",
          "OperationTokoyoSelect",
          "LineupPanel",
          "GrowRoadDetailPanel",
          "CardInherit",
          "StoryReviewPanel",
          "IllustratedHandbookPanel",
          "IllustratedHeroListPanel",
          "IllustratedHeroInfoPanel",
          "ChangeSkinPanel",
          "IllustratedWeaponPanel",
          "WeaponPanel",
          "PrincessDailyPanel",
          "FoodTryPanel",
          "RecipeListPanel",
          "GrowRoadPlayerTree",
          "MemoriesPanel",
          "BattleMapPanel",
          "AchievementPanel",
          "HonJinJournalPanel",
          "WalkStorePanel",
          "RepresentPanel",
          "BathrobePanel"};
}

// A panel that is not listed has no entry rather than a default value, so a lookup must handle
// absence.
std::map<std::string, UICacheType> CacheTypes() {
  using enum UICacheType;
  return {
      {"PlayerNetWorkBusying", RemoveWhenBackToLogin},
      {"BlackFadeInPanel", RemoveWhenBackToLogin},
      {"MemoriesPanel", RemoveWhenSceneChange},
      {"IllustratedHandbookPanel", RemoveWhenSceneChange},
      {"IllustratedHeroListPanel", RemoveWhenSceneChange},
      {"IllustratedHeroInfoPanel", RemoveWhenSceneChange},
      {"IllustratedWeaponPanel", RemoveWhenSceneChange},
      {"PaintingPanel", RemoveWhenSceneChange},
      {"SpaChoosePanel", RemoveWhenSceneChange},
  };
}

// Seven of these also have a constant order; PaintingPanel is the exception.
std::set<std::string> IgnoredAtTop() {
  return {"BannerPanel",          "TipsToolPanel",    "PlayerNetWorkPanel", "BlackFadeInPanel",
          "PlayerNetWorkBusying", "MainLoadingPanel", "TaskNotifyPanel",    "PaintingPanel"};
}

std::vector<std::string> ProtectedPanels() { return {"PlayerNetWorkBusying"}; }

}  // namespace vorda::PanelTables
