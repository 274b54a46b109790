// The driver of a tutorial battle, which its graphs call to steer the skill-block bar and to let the spirit speak.
#pragma once

#include <string>

#include "engine/object/global.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/track_entry.h"

namespace engine {
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace vorda {

class BattlePanel;
class Minecraft;
class Voxel;

/// Lives in a tutorial battle's scene; outside one there is none, and the battle runs as usual. The bar asks it which
/// blocks come on their timer, which may be tapped and whether the heroes' MP may rise.
class Chiron : public engine::Component {
 public:
  /// The driver of the running battle: the first one made while none lives; absent once it is destroyed.
  static inline Handle<Chiron> Instance = engine::FirstValue<Instance>();
  /// Takes the driver and its graphs out of the scene, so that the battle runs normally.
  static void Dismiss();

  // What the bar asks, each with the answer of a battle without a driver.

  /// Whether the bar deals blocks on its timer.
  static bool AllowsTimedBlocks();
  /// Whether a tap on the panel's block cell at that place in the row may use its block.
  static bool AllowsTap(int index);
  /// Whether the heroes' MP may rise.
  static bool AllowsSp();
  /// Hands the event to the graphs, and to whoever else listens, with or without a driver.
  static void Raise(const std::string& name);
  /// The events of a played block: the one of its hero and run (or SP block), then the ones of any play.
  static void RaiseApply(int positionInTeam, bool special, int combo);

  // The operations of the graphs.

  void VORDA_ToggleNormalBlockGen(bool flag);
  void VORDA_ToggleSpGen(bool flag);
  void VORDA_ToggleApplyAction(bool flag);
  void VORDA_ClearActionBar();
  void VORDA_CreateBlock(int index);
  void VORDA_SetNewestSpAppliable(int index);
  void VORDA_SetOldestSpAppliable(int index);
  void VORDA_SetNewestAppliable(int index);
  void VORDA_SetOldestAppliable(int index);
  void VORDA_SetSP_0(int value);
  void VORDA_SetSP_1(int value);
  void VORDA_SetSP_2(int value);
  void VORDA_MarkAllAppliable();
  void VORDA_ClearAllAppliableMark();
  void VORDA_ShowMeTheSpirit(const std::string& tipsKey);
  void VODRA_HideTheSpirit();

  /// The battle screen, asked of the panel manager on first use and kept.
  Handle<BattlePanel> battlePanel();

  TRANSIENT Handle<BattlePanel> _battlePanel;
  TRANSIENT bool normalGenWhenTutorial = false;
  TRANSIENT bool blockApplyEnabled = true;
  TRANSIENT bool spEnabled = true;
  /// Holds "spirit", the spirit's skeleton, and "tips", her bubble, with its text "talking".
  Handle<Transform> spiritTrans;
  TRANSIENT Handle<engine::SkeletonGraphic> spirit;
  TRANSIENT Handle<Transform> tips;
  TRANSIENT Handle<engine::Text> talking;
  /// The one block that may be used while `blockApplyEnabled` is off. It stays until another search finds one.
  TRANSIENT Handle<Voxel> SpecialAppliable;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  /// The first usable block of the hero at `index`, of her SP skill or a normal one, from the newest or the oldest.
  void SetAppliable(int index, bool special, bool newest);
  void SetSP(int index, int value);
  bool MayTap(int index) const;
  /// Plays that animation of the spirit on her track, looping only her idle; none without her skeleton.
  engine::TrackEntryPtr Play(const std::string& animation);
  void CompleteShowedOnce(engine::TrackEntry& entry);
  void CompleteHidedOnce(engine::TrackEntry& entry);
  static Handle<Minecraft> Bar();
};

}  // namespace vorda
