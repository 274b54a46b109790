// Battle effects with code of their own: they learn their owner, read parameters, place themselves and say whether
// the battle may reuse them. The engine drives them; see FestraEngine::CreateParticle.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/gradient.h"
#include "engine/object/action.h"
#include "engine/object/math.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class GameObject;
class Material;
class SkeletonRenderer;
class Template;
class Texture;
class SkeletonAnimation;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace vorda {

class MoveInfo;
class Zaku;

/// The base of every effect with a script. Each operation does nothing unless a kind says otherwise.
class ScriptableEffect : public engine::Component {
 public:
  /// When the engine keeps a fresh copy of the effect ready.
  virtual void Prewarm(Zaku& owner) {}
  /// When it is spawned for an owner; the first of the set-up calls.
  virtual void BigBrotherWatching(Zaku& owner) {}
  virtual void InitWithParameter(const std::vector<std::string>& parameters) {}
  /// Whether the object goes back into the particle cache when it ends, rather than being destroyed.
  virtual bool CheckRecycle() { return true; }
  /// The last set-up call.
  virtual void InitTransform(Vector3 position, Quaternion rotation) {}
  virtual void OnPlayFinished() {}
  /// When true after set-up, the engine ends the effect at once.
  virtual bool ForceEnd() { return forceEnd; }

  std::vector<std::string> parameters;
  TRANSIENT bool forceEnd = false;
  TRANSIENT Action<> OnDestroyAction;

 protected:
  void OnDestroy() override;
};

/// A full-screen cut-in of a heroine's special skill. The battle stands still while it plays.
class CutinEffect : public ScriptableEffect {
 public:
  static constexpr char skillNamePath[] = "UIMain/Img/Char/SpCutin/SpName/{0}";
  /// Screens at most this wide for their height take the high layout.
  static constexpr float m_divideRatio = 1.6f;
  static constexpr char s_locate_bone_name[] = "face";
  static constexpr char kAnimation[] = "idle2";
  static constexpr float kTimeScale = 0;
  static constexpr float kTimeSeconds = 1.2f;

  void Prewarm(Zaku& owner) override;
  void BigBrotherWatching(Zaku& owner) override;
  void OnPlayFinished() override;
  void InitTransform(Vector3 position, Quaternion rotation) override;
  bool CheckRecycle() override { return true; }

  float GetTimeEffectScale() const { return kTimeScale; }
  float GetTimeEffectDuration() const { return kTimeSeconds; }

  Handle<engine::GameObject> m_highRootObj;
  Handle<engine::SpriteRenderer> m_highNameAttacher;
  Handle<engine::SkeletonAnimation> m_highSpineHero;
  Handle<engine::GameObject> m_wideRootObj;
  Handle<engine::SpriteRenderer> m_wideNameAttacher;
  Handle<engine::SkeletonAnimation> m_wideSpineHero;

 protected:
  void OnCreate() override;

 private:
  void ChooseLayout();
  /// Moves the figure so that its face bone lands on its parent's origin.
  void CentreOnFace();

  Handle<engine::SpriteRenderer> m_curAttacher;
  Handle<engine::SkeletonAnimation> m_curHero;
};

/// A trail of fading copies of the owner, one each time it has moved `spacing` more, for as long as its move lasts.
class Ghoster : public ScriptableEffect {
 public:
  void BigBrotherWatching(Zaku& owner) override;
  int GhostsAlive() const { return mirrorCounter; }

  float lifeSpan = 0.5f;
  float spacing = 0.02f;
  /// The most ghosts alive at once; tripled when the effect starts.
  int mirrorN = 100;
  float speedFactor = 1;
  Handle<engine::Material> ghostMtl;
  engine::Gradient colorRamp;
  bool applyAlphaOnly = false;
  Handle<engine::Template> optionalParticle;
  Handle<engine::Template> optionalParticleOnDeath;
  bool eternity = false;
  bool exploit = false;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnFixedStep() override;

 private:
  engine::Routine Ghost(Handle<engine::SkeletonRenderer> figure);
  float ForceLength() const;

  float counter = 0;
  float maxSpeed = 1;
  int mirrorCounter = 0;
  Handle<Zaku> zaku;
  Handle<MoveInfo> moveInfo;
  float rRate = 0.02f;
};

/// A trail of copies of the owner at fixed intervals, each tinted with a rim and fading. It is destroyed, not reused.
class GhostFollow : public ScriptableEffect {
 public:
  void BigBrotherWatching(Zaku& owner) override;
  bool CheckRecycle() override;
  int GhostCount() const { return ghostCount; }

  float duration = 0.45f;
  float interval = 0.15f;
  float Delay = 0.2f;
  engine::Color ColorFrom{0, 0, 0, 0.5f};
  engine::Color ColorTo{0, 0, 0, 0};
  engine::Color RimColor{1, 0, 0, 0.5f};
  float RimPower = 1;
  bool AutoStopAfterMove = true;
  bool OnlyMoveCreatGhost = true;
  Handle<engine::Material> mt;

 protected:
  void OnFirstFrame() override;
  void OnFixedStep() override;

 private:
  engine::Routine Ghost(engine::Mesh mesh, Handle<engine::Texture> atlas, Vector3 position, Quaternion rotation);
  void DestroyWhenNoGhost();

  std::vector<Handle<engine::SkeletonRenderer>> skinnedMeshes;
  Handle<Zaku> zaku;
  Handle<MoveInfo> move;
  bool isEnd = false;
  float tick = 0;
  int ghostCount = 0;
};

/// Shakes the camera as the owner's move hits, by the hit options that fit its tags. It acts at every spawn, in the
/// set-up: at its first frame it would act only the first time, since the battle reuses its effects.
class PerlinShakerEffect : public ScriptableEffect {
 public:
  void BigBrotherWatching(Zaku& owner) override;

 private:
  Handle<Zaku> owner;
};

/// A ring of distortion that spreads over the screen from where the effect is spawned. It acts at every spawn, in the
/// set-up: at its first frame it would act only the first time, since the battle reuses its effects.
class ShockWaveEffect : public ScriptableEffect {
 public:
  void InitTransform(Vector3 position, Quaternion rotation) override;

  /// These feed the ring crossed: `radius` is how fast it spreads and `speed` how far.
  float radius = 1;
  float speed = 0.5f;
  float amplitude = 1;

 private:
  Vector3 pos{0};
};

/// Fades a sprite out after a delay.
class MaskFadeout : public engine::Component {
 public:
  void Play();
  void Stop() { m_isPlaying = false; }
  bool IsPlaying() const { return m_isPlaying; }

  /// From 0 to 255.
  float InitAlpha = 200;
  float DelayPlayTime = 0.6f;
  float FadeoutTime = 0.5f;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  float m_timeElapsed = 0;
  bool m_isPlaying = false;
  float m_fInitAlpha = 0;
  Handle<engine::SpriteRenderer> m_sprRender;
};

// Apart from the interface's own masks, which content names plainly "Mask".
namespace Festra::Effect {

/// Darkens the screen behind its owner, whom it raises above the mask while it plays. Content names it
/// "vorda::Festra::Effect::Mask".
class Mask : public ScriptableEffect {
 public:
  static constexpr int kRaisedOrder = 20001;

  void InitTransform(Vector3 position, Quaternion rotation) override;
  void BigBrotherWatching(Zaku& owner) override;
  void OnPlayFinished() override;
  bool CheckRecycle() override;

 protected:
  void OnCreate() override;

 private:
  Handle<Zaku> owner;
  Handle<MaskFadeout> m_maskFadeout;
  int originOrder = 0;
};

}  // namespace Festra::Effect

/// The name and kind of a skill, shown on the battle panel beside the caster's head.
class SkillInfoEffect : public ScriptableEffect {
 public:
  static constexpr char typeCNKey[] = "skilleffecttype_{0}";
  static constexpr char nameCNKey[] = "skilleffectname_{0}";

  void BigBrotherWatching(Zaku& owner) override;
  void InitWithParameter(const std::vector<std::string>& parameters) override;
  void InitTransform(Vector3 position, Quaternion rotation) override;
  bool CheckRecycle() override { return true; }

 protected:
  void OnCreate() override;

 private:
  /// Under the battle panel's container, once the panel is open.
  void InitSomeTransforms();

  bool m_init = false;
};

/// How many blocks an effect stands for.
class StackableEffect : public engine::Component {
 public:
  virtual void SetStack(int n) { stackCount = n; }
  int GetStack() const { return stackCount; }

  int stackCount = 1;
};

/// A stack count that shows as a number.
class StackableWithText : public StackableEffect {
 public:
  void SetStack(int n) override;

  Handle<engine::Text> stackText;
};

}  // namespace vorda
