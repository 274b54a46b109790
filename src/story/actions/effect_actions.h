#pragma once

#include <memory>
#include <string>

#include "engine/object/math.h"
#include "engine/scene/game_object.h"
#include "story/actions/c_action_base.h"
#include "story/script/meta_base.h"

namespace engine {
class BlurEffect;
}

namespace vorda {

class BlurAction;
class CBEffectInstance;
class HighLightClickAction;
class SceneEffectAction;
class ShowEffectAction;
class StopEffectAction;

/// Plays an effect on a layer of the story panel or at a world point, perhaps holding the story for its life.
class ShowEffectMeta : public MetaBaseOf<ShowEffectAction> {
 public:
  std::string source;
  /// Its key in the story's effect list.
  std::string effectID;
  /// A `ShowEffectAction::LayerType`, as its number.
  int layerType = 0;
  /// x and y in the world; z is added to the sorting orders of an effect in the scene.
  Vector3 position{0};
  /// 0 or less lasts until stopped; below 0 it is also put on by a skip.
  float lifeTime = 0;
  bool isBlock = false;
};

/// Plays an effect at a point of the scene, as the effect camera sees it.
class SceneEffectMeta : public MetaBaseOf<SceneEffectAction> {
 public:
  std::string source;
  Vector2 position{0};
  float lifeTime = 0;
  /// -1 mirrors it.
  int Dir = 1;
};

/// Ends an effect that the story started, or removes an effect object of a story scene's camera rig.
class StopEffectMeta : public MetaBaseOf<StopEffectAction> {
 public:
  std::string effectID;
};

/// Blurs the scene or the UI towards a strength over a time.
class BlurMeta : public MetaBaseOf<BlurAction> {
 public:
  /// "scene" or "UI".
  std::string blurLayer = "scene";
  float blur = 3;
  float fadeTime = 1;
};

/// Darkens the screen but for a circle, and waits for a tap inside it.
class HighLightClickMeta : public MetaBaseOf<HighLightClickAction> {
 public:
  /// In the space of the click mask.
  Vector2 pos{0};
  int radius = 0;
};

namespace StoryEffects {

/// Numbers the effect's active renderers from `base` up in the order of their present orders; equal orders stay equal.
void RenumberRenderers(Handle<GameObject> effect, int base);
/// Makes an effect played under a part of the panel cover that part, and the template's copy inside it too.
void StretchOverParent(Handle<GameObject> effect);
}  // namespace StoryEffects

class ShowEffectAction : public CActionBaseOf<ShowEffectMeta> {
 public:
  enum class LayerType {
    Scene = 1,
    BetweenUIPainting = 2,
    TopUI = 4,
    FullScreen = 256,
    Scene_FullScreen = 257,
    BetweenUIPainting_FullScreen = 258,
    TopUI_FullScreen = 260,
  };

  void Skip() override;

 protected:
  void onStart() override;

 private:
  void PlayEffect();
  void SortEffect(Handle<GameObject> effect);
  void StopEffect();
  void onProcessComplete(Handle<CProcess> process);

  std::shared_ptr<CBEffectInstance> _effectInstance;
};

class SceneEffectAction : public CActionBaseOf<SceneEffectMeta> {
 protected:
  void onStart() override;
};

class StopEffectAction : public CActionBaseOf<StopEffectMeta> {
 public:
  bool IgnoreWhenSkip() const override;

 protected:
  void onStart() override;
};

class BlurAction : public CActionBaseOf<BlurMeta> {
 public:
  void Skip() override;

 protected:
  void onStart() override;
  void onUpdate() override;
  void onComplete() override;

 private:
  void onStoryClose(Handle<CProcess> process);

  Handle<engine::BlurEffect> _blur;
  float _speed = 0;
  float _totalTime = 0;
};

class HighLightClickAction : public CActionBaseOf<HighLightClickMeta> {
 protected:
  void onStart() override;

 private:
  void OnHighLightClick();

  Handle<StoryPanel> _storyPanel;
};

}  // namespace vorda
