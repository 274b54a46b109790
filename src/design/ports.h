// What the game's tables need from the layers above them. A row's query that depends on the player reads her state
// here, and the table never includes the store or a screen. Left empty, as in the stand-in and the packer, a call
// answers its default.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/math/fix64.h"
#include "core/time/date_time.h"
#include "engine/object/action.h"
#include "net/records/enums.h"
#include "net/records/shop_records.h"

namespace vorda {

class ModifierUnit;
class OperationConfig;
class StoryConfig;

/// A heroine whom the player owns, as the tables ask about her.
struct OwnedHero {
  bool openHonjin = false;
  int favorLevel = 0;
  int favorNum = 0;
  int maxCardStar = 0;
  bool unlockSpa = false;
};

/// The player's state, for the queries of the rows. Reach it as `engine::Global<PlayerStatePort>()`. The store fills it
/// in as it wakes; left empty, it describes a player who has not logged in: nothing owned, passed or locked.
struct PlayerStatePort {
  // Functions, with their tips when `showTips` is set.
  Func<bool(int funcID, bool showTips)> isFunctionLocked;
  Func<bool(int funcID)> isStatusLocked;

  // Clock.
  Func<int64_t()> updateServerTime;
  Func<DateTime()> now;
  /// The week of the server's calendar.
  Func<int()> serverWeek;

  // Profile and progress.
  Func<int()> playerLevel;
  Func<int()> highestRank;
  Func<int()> mufuLevel;
  /// Stage 0, which stands for none, counts as passed.
  Func<bool(int stageID)> isStagePassed;
  /// The stage is among those that the player has passed.
  Func<bool(int stageID)> hasPassedStage;
  Func<bool()> hasTriggerStages;
  /// The play has been finished since it became new.
  Func<bool(int playID)> isNewFinished;
  Func<Game::HeroInfoState(int storyID)> mainStoryState;
  Func<Game::HeroInfoState(int storyID)> activityStoryState;
  Func<bool(int storyID)> isMainStoryPassed;
  Func<const StoryConfig*()> nextMainStory;
  Func<bool(int layerID)> isTokoyoLayerClosed;
  Func<bool()> isHonjinDebug;

  // Activities.
  Func<bool()> hasOperationList;
  Func<const OperationConfig*(int operationID)> activity;
  Func<bool()> isWeeklyOpen;
  Func<bool(int operationID)> hasActivityTaskToClaim;

  // Holdings.
  Func<int(int itemID)> itemCount;
  /// The food of that base, in all its kinds.
  Func<int(int baseID)> foodCount;
  Func<std::optional<OwnedHero>(int heroID)> hero;
  Func<bool(int heroID, int skinID)> heroHasSkin;
  Func<int(int heroID)> heroBathrobe;
  Func<bool(int iconID)> hasUnlockedIcon;
  Func<std::span<const Game::ShopGiftData>()> shopGifts;
};

/// The features above the store, for the queries of the rows. Reach it as `engine::Global<FeaturePorts>()`; `app/`
/// fills it in, as it does `RulesPorts`. Left
/// empty, it describes a game whose tutorial is done and whose heroines have no lines to say.
struct FeaturePorts {
  /// The tutorial's big step has yet to be finished.
  Func<bool(int bigStepID)> isBigStepPending;
  /// How likely a heroine's line is, as her growth road weighs it.
  Func<int(int heroID, int dialogID, bool fromLottery)> soundWeight;
  /// The address of the chosen game server.
  Func<std::string()> serverIp;
  /// Runs the red-point checks of the shop.
  Action<> checkStoreRedPoint;
};

/// The battle's rules, for the rows that carry modifiers. Reach it as `engine::Global<RulesPorts>()`. Left empty, a row
/// carries no modifier and shows no attribute.
struct RulesPorts {
  /// A new modifier set without attributes.
  Func<std::shared_ptr<ModifierUnit>()> makeModifier;
  /// A weapon's base set: its attack, then its attack speed.
  Func<std::shared_ptr<ModifierUnit>(Fix64 attack, Fix64 attackSpeed)> makeWeaponModifier;
  /// The attack and the attack speed of such a set, as the player reads them.
  Func<std::string(const ModifierUnit& modifier)> weaponAttackText;
  Func<std::string(const ModifierUnit& modifier)> weaponAttackSpeedText;
  /// An attribute's value within its localised sentence, such as "Attack +12".
  Func<std::string(int attr, Fix64 value)> formatDesc;
};

}  // namespace vorda
