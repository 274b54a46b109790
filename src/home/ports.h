// What the home base needs from the places and modes above it: the modes played in it, the battle of a task and the
// stories of its heroines. `app/` fills it in; left empty, a call does nothing and answers the default.
#pragma once

#include <cstdint>
#include <string>

#include "design/home/hon_jin_topology.h"
#include "engine/object/action.h"
#include "engine/object/any.h"
#include "engine/object/handle.h"

namespace Game {
enum class StoryClass : uint16_t;
}  // namespace Game

namespace vorda {

class CBBridgePanelBase;
class CProcess;
class StageConfig;

/// What the hub asks of a place of the home base that a mode keeps: the spa, the dojo. Every call but `isLoaded` makes
/// the place's keeper where it is not there yet.
struct HomePlacePorts {
  /// Whether the place's keeper is there.
  Func<bool()> isLoaded;
  /// The home base has loaded the scene of that zone: the place builds its chibis where the zone is its own.
  Action<HonJinTopology> load;
  /// Takes the place's chibis and their boards away.
  Action<> unload;
  /// Lets the boards over the place's chibis be tapped, or not.
  Action<bool> enableBoards;
  /// The chibi of that slot was tapped; true when the hub is to blur its scene.
  Func<bool(int)> tapChibi;
  /// Whether the heroine is already in one of the place's slots, with the hint that says so.
  Func<bool(int, std::string&)> holdsHeroine;
};

/// What the hub asks of the spa beyond what it asks of every place.
struct SpaPlacePorts : HomePlacePorts {
  /// The home base has come into its scene: the spa shows its shower gel and its newcomer.
  Action<> enter;
  /// The home base leaves its scene: the spa takes its chibis away where the scene is its own.
  Action<> leave;
  /// The hub's camera and doors are let go: the spa takes its shower gel's hint away.
  Action<> leaveHome;
  /// The boards over the spa's chibis show their state again.
  Action<> refreshBoards;
  /// Whether the spa waits for a tap on a heroine to recover her milk.
  Func<bool()> isRecoveringMilk;
  /// Recovers the milk of the heroine in that slot.
  Action<int> showMilkRecovery;
  /// Whether the heroine of that id is in one of the spa's slots; no heroine (0 or less) is.
  Func<bool(int)> hostsHeroine;
  /// Whether the spa wants the player: a stay is over, a hair wash waits, or a slot is free for a heroine.
  Func<bool()> wantsPlayer;
};

/// Reach it as `engine::Global<HomePorts>()`.
struct HomePorts {
  SpaPlacePorts spa;
  HomePlacePorts dojo;
  /// After a defeat, opens the guide to growing stronger over the home base, once.
  Action<> showDefeatGuide;
  /// The outing, where it is open, shows the bubble of that name over the chibi of that name.
  Action<const std::string&, const std::string&> showOutingBubble;
  /// Opens the board of the dispatches over the home base.
  Action<> openDispatchBoard;
  /// The board of the dispatches, where it is open, shows its slots again.
  Action<> refreshDispatchBoard;
  /// The board of the dispatches, where it is open, shows the finish of a claim, the activity gained and its slots.
  Action<> showDispatchClaim;
  /// The board of the dispatches, where it is open, closes its choosers and shows its slots again.
  Action<> closeDispatchChoosers;
  /// The board of the dispatches, where it is open, tells that a heroine has set out.
  Action<> showDispatchStarted;
  /// The board of the dispatches, where it is open, shows the activity gained.
  Action<int> showDispatchActivityGain;
  /// Shows the task of that id on the task panel that has just opened.
  Action<Handle<CBBridgePanelBase>, int> showTask;
  /// The task panel, where it is open, shows the items of its task again.
  Action<> refreshTaskItems;
  /// The lineup runs that callback once the team is formed.
  Action<Action<>> startOnLineupFormed;
  /// Hands that stage to the next battle.
  Action<const StageConfig*> setBattleStage;
  /// Loads the battle of the stage handed over, after that delay.
  Action<float> enterBattle;
  /// The story panel plays a story.
  Func<bool()> isStoryPlaying;
  /// Plays the story of that class and script on the story panel: `onComplete` runs once it has been read through, or
  /// at once with no runner when it cannot be found, and `onClose` as it closes; the story carries `userData` for them
  /// to read back. False when no story started.
  Func<bool(Game::StoryClass, const std::string&, Action<Handle<CProcess>>, Action<Handle<CProcess>>, Any userData)>
      playStory;
  /// The same for the story of that class and id.
  Func<bool(Game::StoryClass, int, Action<Handle<CProcess>>, Action<Handle<CProcess>>)> playStoryByID;
  /// Plays the story of that class and id in the home base; one whose script cannot be read runs `onComplete` at once
  /// with no runner.
  Func<bool(Game::StoryClass, int, Action<Handle<CProcess>>, Action<Handle<CProcess>>)> playLivingStory;
  /// The same for the story of that class and script, which carries `userData` for its callbacks to read back.
  Func<bool(Game::StoryClass, const std::string&, Action<Handle<CProcess>>, Action<Handle<CProcess>>, Any userData)>
      playLivingStoryNamed;
  /// What a story carries for its callbacks; nothing for none.
  Func<Any(Handle<CProcess>)> storyUserData;
  /// Reports a story that has been read through to the server.
  Action<Handle<CProcess>> reportStory;
};

}  // namespace vorda
