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
#include "engine/object/handle.h"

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
class SDAgent;
class SDConfig;
class SDEventConfig;
enum class PlatformEnum;

/// What the store asks of the chibis that stand at an outing's posts, which the home base makes and commands.
struct OutingChibiPorts {
  /// A clone of the home base's cached chibi of the kind that `ai` ends in, with the look's skeleton; none for an
  /// unknown kind, or a skeleton without the look's idle.
  Func<Handle<SDAgent>(const SDConfig& look, const std::string& ai, bool isStoryMode)> newCacheChibi;
  Action<Handle<SDAgent>, const std::string&> setShadowLayer;
  /// Given the look and the motion, it stops at the end of its way and keeps its motion agent; it rests in the
  /// motion's idle and walks in the look's walk, at the look's speed, and its main tree is told the same. A tree that
  /// takes no such values is left so.
  Action<Handle<SDAgent>, const SDConfig&, const SDEventConfig&> readyForOuting;
  /// A command to its outing agent: the animation, played once (0), for ever (-1) or n times, and back to idle after
  /// or not.
  Action<Handle<SDAgent>, const std::string&, int, bool> play;
  Action<Handle<SDAgent>, bool> setFlip;
  /// The heroine of its home-base configuration; none without one.
  Func<std::optional<int>(Handle<SDAgent>)> homeHeroOf;
};

/// The marks over a chibi on the outing screen. Nothing happens while the screen is not open.
struct OutingMarkPorts {
  /// With the name and the picture.
  Action<Handle<SDAgent>, const std::string&, const std::string&> registHead;
  /// The story mark, with its picture.
  Action<Handle<SDAgent>, const std::string&> registAvg;
  Action<Handle<SDAgent>> unregistHead;
  Action<Handle<SDAgent>> unregistFavor;
  Action<Handle<SDAgent>> unregistAvg;
};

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

  // The outing

  OutingChibiPorts outingChibis;
  OutingMarkPorts outingMarks;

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
