/*
 * Turns a fixed list of class names into the list of table stores, in the same order. Each name is
 * resolved by reflection to a sample object, and that object leads to the store of its table.
 * Since the classes appear only as strings, the compiler doesn't notice a misspelt or renamed one;
 * it shows up as a null entry in the result. A new table class has to be added to the list by name
 * to be part of it, at a place that fits the order rules noted there.
 */
#include "design/design_registry.h"

#include <string_view>

#include "engine/object/reflection.h"

namespace vorda::DesignRegistry {
namespace {

// A reader may use `Other::_()` wherever it stands, but it must come after the tables in which it uses `ParseKey`, and
// after those into whose rows it writes.
// clang-format off
constexpr std::string_view kClassNames[] = {
    "HeroInfoConfig", "HeroConfig", "CardTagConfig", "CardConfig", "MotionConfig", "MotionGroupConfig", "ItemConfig",
    "RewardConfig", "FoodConfig", "StoryConfig", "StageConfig", "PlayerLevelConfig", "CardUpgradeConfig",
    "CardStarUpgradeConfig", "CardSeriesDesign", "OpenFunctionConfig", "FavorUnlockTipsConfig",
    "AttributeDisplayConfig", "SkillConfig", "TaskConfig", "TaskAwardConfig", "TaskFinishConfig", "DialogConfig",
    "ChapterConfig", "WeaponStarConfig", "WeaponEnhanceConfig", "WeaponTraitConfig", "WeaponEmbryoConfig",
    "RecipeConfig", "LotteryConfig", "CondimentConfig", "HangConfig", "HangHonjinConfig", "BattlePlayConfig",
    "GuideBigStepConfig", "GuideConfig", "StoreConfig", "StoreTypeConfig", "WalkStoreConfig", "CardStarUpConfig",
    "CardDecomposeConfig", "RecipeLevelConfig", "GemConfig", "HeroStoryConfig", "StoryChapterConfig",
    "HeroStoryChapterConfig", "HeroCGConfig", "PVPRankConfig", "NewbieTaskConfig", "NewbieTaskAwardConfig",
    "GiftConfig", "DojoConfig", "SkillLevelUpConfig", "StageModifierConfig", "HonjinAssConfig", "StoryAssConfig",
    "LifeAbilityConfig", "HelpInfoConfig", "DailyTaskConfig", "TaskAwardFavorConfig", "SkillAdvanceConfig",
    "MonsterTagConfig", "AchievementConfig", "WeeklySignConfig", "MapPointConfig", "MonsterConfig", "UICacheConfig",
    "GaidenStoryConfig", "TokoyoCrossConditionConfig", "TokoyoCrossGroupConfig", "TokoyoWayPointEventConfig",
    "TokoyoWayPointConfig", "TokoyoStarConditionConfig", "TokoyoLayerConfig", "LoadingCGConfig", "IconConfig",
    "IconBorderConfig", "PokeRewardConfig", "RecipeTypeConfig", "FoodMaterialConfig", "FoodTryMaterialConfig",
    "FoodTryRecipeConfig", "WeaponSoulConfig", "TrystConfig", "TrystBackGroundIconConfig", "TokoyoHeroConfig",
    "ChoiceAwardConfig", "NewbieClassConfig", "WeaponForgingConfig", "HouseBackgroudConfig", "FatigueModityConfig",
    "HonJinTransferConfig", "HonJinZoneConfig", "SDWayPointConfig", "WeaponConfig", "WeaponSubPropertyConfig",
    "OperationConfig", "BGMConfig", "HonJinConfig", "SDEventConfig", "OperationShowConfig", "DeviceConfig",
    "OperationBanner", "StoreSubTypeConfig", "WarriorRoadConfig", "WarriorRoadConditionConfig",
    "WarriorRoadHelperConfig", "PaintingConfig", "DailyGiftWishConfig", "SDConfig", "SDEffectConfig",
    "HonJinZonePropsConfig", "SDBubbleConfig", "ButtonConfig", "FavorConfig", "PriceChangeConfig", "PlayerRoadConfig",
    "PlayerRoadHelperConfig", "GiftPackConfig", "WeaponTraitDataConfig", "FunctionVoiceConfig", "JumpPanelConfig",
    "HonjinGaidenSlotConfig", "HonjinGaidenConfig", "HonjinGaidenAwardConfig", "HonjinJournalFakeConfig",
    "HonjinDailyConfig", "HonjinGaidenDesConfig", "HonjinGaidenPosUnlockConfig", "HonjinDelegationConfig",
    "StoryRewardConfig", "OllaStageConfig", "RecoverItemConfig", "OllaConditionConfig", "OllaStageAreaConfig",
    "OllaEventConfig", "OllaStageZoneConfig", "OllaPostConfig", "OllaZonePosConfig", "EscortNpcConfig",
    "RewardTaskConfig", "SihunModifierConfig", "ActorLinesConfig", "BattleSFXConfig", "RewardTaskDetailConfig",
    "FinishFlashHeroConfig", "FailTipsConfig", "LotteryExplain", "LotteryOpen", "StageStarConfig", "OperationDropGroup",
    "HeroRelationConfig", "HeroRelationRewardConfig", "PotionConfig", "OperationDailyAward", "OllaAreaGroupConfig",
    "ShowerGelConfig", "ActivityTaskConfig", "OperationSignConfig", "IgnorePanelConfig", "ModifierTagConfig",
    "NpcGroupConfig", "SkillTag", "OllaDlgConfig", "HonjinStoryConfig", "HonjinStoryChapterConfig", "CollectTipsConfig",
    "SkinConfig", "HeroTaskConfig", "WarriorRoadGrowthConfig", "SettingLinkConfig",
};
// clang-format on

}  // namespace

// The result has one entry for each name, so index i belongs to the ith name: `HeroInfoConfig` is
// entry 0 and `HeroConfig` entry 1. Nothing is cached here, so each call creates the samples anew.
// `SkillConfig` stands ahead of `SkillTag` although it resolves its tags there, which is a use
// through `_()` that the order allows.
std::vector<TableStore*> Tables() {
  std::vector<TableStore*> tables;
  for (const std::string_view name : kClassNames) {
    // The sample serves only to reach `Store` through the common base class, without this code
    // having to include the header of any table.
    const auto sample = engine::CreateByName<SingletonConfigBase>(name);
    // Only the address of the store is kept, while the sample goes out of scope at the end of the
    // pass, so a store must outlive the sample that led to it. A null entry holds the place of a
    // name that gave no object, and callers have to check for it before use.
    tables.push_back(sample ? &sample->Store() : nullptr);
  }
  return tables;
}

}  // namespace vorda::DesignRegistry
