// The shows over a battle: the summoning of the heroes before a show stage, and a hero's line at a wave.
#pragma once

#include "engine/object/math.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Animator;
class RectTransform;
class SkeletonGraphic;
class Text;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace vorda {

class PaintingConfig;

/// The battle panel makes it on first use and keeps it hidden between shows.
class BattleShowPanel : public CBBridgePanelBase {
 public:
  enum class SummonType { None = 0, WaitSummon = 1, WaitDisappear = 2 };

  static constexpr char s_summon_start_name[] = "start";
  static constexpr char s_summon_idle_name[] = "idle";
  static constexpr char s_summon_anim_name[] = "skill";
  static constexpr char s_summon_end_name[] = "end";
  static constexpr char s_face_bone_name[] = "face";
  static constexpr char s_lines_anim_name[] = "BattleShowPanel_LinesAnim";

  using CBBridgePanelBase::CBBridgePanelBase;

  /// The summoning figure enters, summons and leaves; `callback` runs once, when the heroes are to appear.
  void PlaySummonEffect(Action<> callback);
  /// A hero's battle portrait with a random battle line and its voice; the panel hides itself after it.
  void PlayLinesEffect(int paintingID);
  void NotifySummonHeroes();
  void ShowBattleSkeleton(const PaintingConfig& cfg);
  void PlayLinesAndVoice(const PaintingConfig& cfg);

  BIND_SELF Handle<engine::Animator> m_animator;
  BIND_NAMED("SummonNode") Handle<engine::GameObject> m_summonNode;
  BIND_PATH("SummonNode/summoner") Handle<engine::SkeletonGraphic> m_summonerSkeleton;
  BIND_INACTIVE BIND_PATH("SummonNode/effect_summoner_loop") Handle<engine::GameObject> m_loopEffectObj;
  BIND_INACTIVE BIND_PATH("SummonNode/effect_summoner_summon") Handle<engine::GameObject> m_summonEffectObj;
  BIND_NAMED("LinesNode") Handle<engine::GameObject> m_linesNode;
  BIND_PATH("LinesNode/Mask/HeroSkeleton") Handle<engine::SkeletonGraphic> m_heroSkeleton;
  /// The portrait's node, moved to put its face in place.
  Handle<engine::Transform> m_heroSkeletonTrans;
  BIND_PATH("LinesNode/LinesBG") Handle<engine::RectTransform> m_linesBGTrans;
  BIND_PATH("LinesNode/LinesBG/Content") Handle<engine::Text> m_linesText;
  BIND_PATH("LinesNode/Mask/Location") Handle<engine::Transform> m_faceLocation;

 protected:
  void OnReady() override;

 private:
  void OnAnimationStartCallback(engine::TrackEntry& entry);
  void OnAnimationEventCallback(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
  void OnAnimationCompleteCallback(engine::TrackEntry& entry);
  engine::Routine WaitLoopAnimation();
  /// Hides the panel when the line's animation is over.
  engine::Routine LinesAnimPlayFinished();
  void SetSummonerTrack(const char* name, bool queueIdle);

  Action<> m_onTriggerHeroSummonEffect;
  bool m_summonHero = false;
  bool m_beginIdleLoop = false;
  SummonType m_summonType = SummonType::None;
  Vector3 m_faceLocationPos{0};
  float m_pixelsPerUnit = 100;
  float m_showLinesAnimTime = -1;
};

}  // namespace vorda
