// What the store needs from the layers above it: the tutorial, the home base, the lineups, the growth roads, the
// screens that it shows and the session that it belongs to. `app/` fills it in at start-up; left empty, a call does
// nothing and answers the default. The requests, the pushes and the modes use it too, for the same things.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "design/home/hon_jin_topology.h"
#include "design/interface/guide_config.h"
#include "design/interface/guide_enums.h"
#include "engine/object/action.h"
#include "engine/object/global.h"

namespace Game {
struct DojoData;
struct GaidenHistory;
struct HeroData;
struct HeroInfoData;
struct HonjinGaiden;
struct HangData;
struct HangDoveData;
struct IntPairWrap;
struct LineupData;
enum class NewbieTaskState : uint16_t;
}  // namespace Game

namespace vorda {

class Argument;
class Card;
class OpenFunction;
enum class PlatformEnum;

/// Reach it as `engine::Global<PlayerPorts>()`.
struct PlayerPorts {
  // The tutorial

  Func<void(const std::vector<Game::IntPairWrap>& steps, bool initialTaskFinished)> startTutorial;
  Action<const Game::IntPairWrap&> tutorialStepDone;
  Action<bool> setInitialTaskFinished;
  Func<bool()> isTutorialOver;
  /// The time of day that the running big step forces on the home base.
  Func<GuideBigStepConfig::WorldDayNight()> tutorialDayNight;
  /// What the tutorial tells the player while it holds the function closed; nothing when it does not.
  Func<std::optional<std::string>(int funcID)> tutorialLockTips;
  Action<GuideEnums::TriggerType, const std::string&> raiseTutorialTrigger;
  /// Takes back the trigger of that name, as a screen that announced itself does when it goes.
  Action<const std::string&> raiseTutorialTriggerCancel;
  Action<GuideEnums::SaveCondition, int32_t> raiseTutorialSave;
  /// Saves at a stage even once the tutorial is over.
  Action<int32_t> raiseStageSave;

  // The home base and the scene

  Func<bool()> hasHome;
  /// The place that the way back leads to. Makes the home base if there is none.
  Action<HonJinTopology> setHomeBack;
  /// The place that the home base shows.
  Func<HonJinTopology()> shownHome;
  /// When and in which activity the player last left, as the login said; -1 before it.
  Func<int64_t()> lastOfflineTime;
  Func<void(int64_t time, int64_t activity)> setLastOffline;
  /// Whether the welcome back has been dealt with since the login.
  Func<bool()> isWelcomeDone;
  Action<bool> setWelcomeDone;
  /// Whether the home base has a welcome back to show.
  Func<bool()> hasWelcome;
  Action<> openWelcome;
  /// Opens the activity screen as a step of the pop-ups on entering the home base, on that activity, or on its first
  /// for 0.
  Action<int> openActivities;
  /// Asks the server for today's check-in, whose answer opens the check-in screen.
  Action<> checkInToday;
  Func<bool()> isMainCity;
  /// While the home base shows one of its three outside places, in the main city or not.
  Func<bool()> isHomeOutside;
  Func<bool()> isPlayingStory;
  Func<bool()> isHeadStoryOver;
  Action<Game::NewbieTaskState> refreshNewbieIncidents;
  Action<const std::vector<Game::HonjinGaiden>&, const std::vector<Game::GaidenHistory>&> loadGaidens;
  /// The spa's slots and its shower gel in the login's snapshot.
  Action<const std::vector<Game::HangData>&> loadSpa;
  Action<const Game::HangDoveData&> loadSpaGel;
  Action<const std::vector<Game::DojoData>&> loadDojo;

  // Lineups and growth roads

  Action<const std::vector<Game::LineupData>&> loadTeams;
  Action<const Game::LineupData&> updateTeam;
  /// The card's state in the current team, or in the team of that id; 0 when it is not in it.
  Func<int(const Card&)> lineupStateOf;
  Func<int(int teamID, const Card&)> teamStateOf;
  Func<bool(const Card&)> isCaptain;
  /// Whether the lineup that is open is a tower's.
  Func<bool()> isTowerLineup;
  /// While the hero list picks for the lineup, how much a card weighs in its order; 0 otherwise.
  Func<int(const Card&)> heroListLineupRank;
  Action<const std::vector<Game::HeroData>&> loadGrowthRoads;
  Action<const Game::HeroData&> updateGrowthRoad;
  Action<const Game::HeroInfoData&> unlockGrowthInfo;
  /// Null for a heroine without a road.
  Func<Game::HeroData*(int heroID)> growthRoadOf;

  // The screens

  /// The message's id, or -1, keeps one message from showing twice.
  Func<void(const std::string& text, int64_t msgID)> showTip;
  Action<const std::string&> showFloatingTip;
  /// The kind of thing collected: 2 a story, 3 a picture, 4 a voice.
  Action<int> showCollectTip;
  Action<std::shared_ptr<OpenFunction>> showUnlock;
  /// The level from which the level-up screen celebrates.
  Action<int> setCelebratedLevel;
  /// Shows the levels gained since the last time, unless a battle is on screen.
  Action<> showLevelUps;

  // The session and the telemetry

  Func<std::string()> accountPID;
  Func<PlatformEnum()> platform;
  Func<bool(int16_t code)> isUnanswered;
  Func<void(int16_t code, const Argument& argument, bool blocksScreen)> send;
  /// The attribution service hears of a login, and of a level gained.
  Action<const std::string&> attributeLogin;
  Action<> attributeLevelUp;
  Action<const std::string&> setMonitoredUser;
};

}  // namespace vorda
