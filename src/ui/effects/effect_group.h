#pragma once

#include <string>
#include <vector>

#include "engine/object/marks.h"
#include "engine/scene/game_object.h"

namespace engine {
class CurveAnimation;
class ParticleSystem;
class Renderer;
class SkeletonAnimation;
}  // namespace engine

namespace vorda {

/// A sound cue of an effect, played that many seconds after the effect starts. An empty sheet means a battle sound.
struct SoundFX {
  std::string Sheet;
  std::string Name;
  float Delay = 0;
};

/// What a skeleton of an effect played when the effect was made, so that a pooled effect can play it again.
struct SkeletonAnimationConfig {
  bool valid = false;
  std::string animationName;
  bool isLooping = false;
  int track = 0;
};

/// Orders renderers by their sorting order, missing ones first.
struct SortName {
  bool operator()(const Handle<engine::Renderer>& a, const Handle<engine::Renderer>& b) const;
};

/// Orders the renderers of an effect around a base order, scales and mirrors it, and plays its sound cues.
///
/// Renderers whose objects are named "b_..." draw behind the base, and "selfb_..." just behind the effect's own base;
/// the others draw in front.
class EffectGroup : public Component {
 public:
  enum class RespawnType { Global = 0, Parent = 1 };

  /// The order of the effects laid over the whole battle stage in front of the actors.
  static constexpr int GlobalOrder = 15000;
  /// The order of those that lie under the actors.
  static int GlobalBelowOrder();
  static void SetGlobalBelowOrder(int value);

  /// Sorts the renderers and particle systems of the tree into the groups.
  void EditorSetting();
  void EditorSetting(int baseorder);
  /// As `EditorSetting(baseorder)`, and puts the effect at the depth `z` - 1.
  void RunTimeSetting(int baseorder, float z);
  /// Orders all three groups for the battle stage. Any other type leaves every order as it is.
  void RunTimeSetting(int baseorder, int type, float z);
  void OffsetOrderIndex(int offset);
  /// Gives the renderers the ranks 0, 1, 2... of their orders; equal orders share a rank.
  static void ReSort(std::vector<Handle<engine::Renderer>>& rendererrrr);
  static void OrderSetting(const std::vector<Handle<engine::Renderer>>& renders, int order);

  /// Scales the effect to `scale` times its authored size.
  void SetScale(float scale);
  /// Back to the authored size.
  void ResetScale();
  /// Mirrors it about the vertical axis.
  void SetFlip();
  /// Plays the cues of the first effect group on or below the object. They play on even if the effect goes.
  static void PlaySfx(Handle<GameObject> effect);

  std::vector<SoundFX> sfxs;
  std::vector<Handle<engine::Renderer>> before_Renderer;
  std::vector<Handle<engine::Renderer>> back_Renderer;
  std::vector<Handle<engine::Renderer>> back_self_Renderer;
  std::vector<Handle<engine::ParticleSystem>> allPS;
  TRANSIENT std::vector<Handle<engine::CurveAnimation>> m_listEffects;
  TRANSIENT std::vector<Handle<engine::SkeletonAnimation>> m_listSpines;
  TRANSIENT std::vector<SkeletonAnimationConfig> m_listSpineConfigs;
  /// The factor of the last scale.
  TRANSIENT float recordScale = 1;

  static constexpr SortName s_sortName{};

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  static Routine SfxPlayback(std::vector<SoundFX> cues);
  void Replay();

  bool m_isDisable = false;
};

namespace ExtentionNorra {

// The same for an object that may carry an effect group; one that carries none is left alone.
NOT_FOR_SCRIPTS void RunTimeSetting(Handle<GameObject> go, int baseorder, float z);
NOT_FOR_SCRIPTS void RunTimeSetting(Handle<GameObject> go, int baseorder, int type, float z);
NOT_FOR_SCRIPTS void SetScale(Handle<GameObject> go, float scale);
NOT_FOR_SCRIPTS void ResetScale(Handle<GameObject> go);
NOT_FOR_SCRIPTS void SetFlip(Handle<GameObject> go);

}  // namespace ExtentionNorra
}  // namespace vorda
