#pragma once

#include <memory>
#include <string>

#include "engine/object/math.h"
#include "engine/scene/game_object.h"
#include "story/actions/c_action_base.h"
#include "story/script/meta_base.h"

namespace engine {
class SkeletonAnimation;
struct BoneData;
}  // namespace engine

namespace vorda {

class BindEffectAction;
class CBEffectInstance;
class HideCharacterAction;
class MoveCharacterAction;
class ShakeCharacterAction;
class ShowCharacterAction;
class ShowCharacterAnimationAction;
class ZoomCharacterAction;

/// Puts a heroine's portrait on the stage: by card series, or by the path of its skeleton.
class ShowCharacterMeta : public MetaBaseOf<ShowCharacterAction> {
 public:
  /// A card series id, or a skeleton's asset path.
  std::string source;
  /// 1 Normal, 2 Advance, 3 Spa.
  int skinType = 1;
  /// Its name on the stage; with a card, the heroine's own by default.
  std::string character;
  std::string headIcon;
  /// Only x counts.
  Vector2 position{0};
  std::string animation;
  std::string cloth;
  /// Slides in from one unit to the left (1) or the right (2).
  int fade = 0;
  float fadeTime = 1;
  // Three numbers joined by commas.
  std::string startScale;
  std::string endScale;
  float scaleTime = 0;
};

/// Takes a portrait off the stage, sliding (1 to the left, 2 to the right) and fading.
class HideCharacterMeta : public MetaBaseOf<HideCharacterAction> {
 public:
  std::string character;
  int fade = 0;
  float fadeTime = 1;
};

/// Moves a portrait to a world point, and may tween its scale on the way.
class MoveCharacterMeta : public MetaBaseOf<MoveCharacterAction> {
 public:
  std::string character;
  Vector3 position{0};
  float moveTime = 1.5f;
  // Three numbers joined by commas.
  std::string startScale;
  std::string endScale;
  float scaleTime = 0;
};

/// Scales a portrait's body at a constant speed.
class ZoomCharacterMeta : public MetaBaseOf<ZoomCharacterAction> {
 public:
  std::string character;
  float scale = 1;
  float fadeTime = 0;
};

/// Shakes a portrait by random offsets within a box for a time.
class ShakeCharacterMeta : public MetaBaseOf<ShakeCharacterAction> {
 public:
  std::string character;
  float strengthX = 0;
  float strengthY = 0;
  float time = 0.5f;
};

/// Plays one animation of a portrait's skeleton, optionally greying the others, and goes back to idle after it.
class ShowCharacterAnimationMeta : public MetaBaseOf<ShowCharacterAnimationAction> {
 public:
  std::string character;
  std::string animation;
  /// Back to "base_01" when the animation ends.
  bool idle = true;
  /// The portrait drawn white, every other one grey.
  bool hightLight = true;
  bool loop = false;
  /// With `loop`, the action ends after this many seconds when it is above 0, and otherwise only by a skip.
  float loopTime = -1;
};

/// Plays an effect on a portrait, following one of its bones or at its origin, kept by the runner under an id that
/// the portrait's hide stops.
class BindEffectMeta : public MetaBaseOf<BindEffectAction> {
 public:
  std::string character;
  /// The bone to follow; empty for the portrait's origin.
  std::string bind;
  std::string source;
  std::string effectID;
  /// From the bone, in the portrait's own space.
  Vector2 offset{0};
  /// Above 0: the effect stops after this many seconds. Below 0: the action ends at once and the effect stays. 0: the
  /// effect stays and the action waits.
  float lifeTime = 0;
};

class ShowCharacterAction : public CActionBaseOf<ShowCharacterMeta> {
 public:
  void Skip() override;
  bool IgnoreWhenSkip() const override;

  /// Three numbers joined by commas; (1, 1, 1) for anything else.
  static Vector3 ConvertVector3(const std::string& text);

 protected:
  void onStart() override;
  void onComplete() override;
  void onUpdate() override;

 private:
  void InitCharacter(Handle<GameObject> body, int layer, int cardSID);
  void SetLihui(Handle<engine::SkeletonAnimation> skeleton);
  std::string GetSkinName(Handle<engine::SkeletonAnimation> skeleton) const;
  void ToPosition();
  void ToScale();
  void ToAlpha(Handle<engine::SkeletonAnimation> skeleton);
  bool IsSpaUnlock(int cardSID, int skinType) const;
  bool IsMovingSpaUnlock(int cardSID, int skinType) const;
  void ShowPlayer(int sceneType);

  Handle<StoryPanel> _storyPanel;
  Handle<Transform> _zaku;
  bool _initOver = false;
  bool _isToPositionOver = false;
  bool _isToScaleOver = false;
  bool _isToColorOver = false;
  bool _isSkip = false;
  int _paintingID = 0;
  std::string _spineRes;
};

class HideCharacterAction : public CActionBaseOf<HideCharacterMeta> {
 public:
  void Skip() override;
  bool IgnoreWhenSkip() const override;

 protected:
  void onStart() override;
  void onComplete() override;
  void onUpdate() override;

 private:
  Handle<Transform> _paintingGO;
  Vector3 _targetPos{0};
  float _totalTime = 0;
  Vector3 _speed{0};
};

class MoveCharacterAction : public CActionBaseOf<MoveCharacterMeta> {
 public:
  void Skip() override;
  bool IgnoreWhenSkip() const override;

 protected:
  void onStart() override;
  void onStop() override;
  void onComplete() override;

 private:
  void SetStorySpritePoolScale();
  /// The portrait's name and the step's index, which end the names of its tweens.
  std::string TweenSuffix() const;
  /// Three numbers joined by commas; (0, 0, 0) for fewer.
  static Vector3 ConvertVector3(const std::string& text);
  void OnPaintingRemoved(const CBEvent& event);
  void StopListening();
  void PlaceAtTarget();

  Handle<Transform> _targetTrans;
  Handle<GameObject> _zaku;
  std::string _tweenIDMove;
  std::string _tweenIDScale;
};

class ZoomCharacterAction : public CActionBaseOf<ZoomCharacterMeta> {
 protected:
  void onStart() override;
  void onComplete() override;
  void onUpdate() override;

 private:
  Handle<Transform> _zaku;
  Vector3 _speed{0};
  Vector3 _targetScale{1};
};

class ShakeCharacterAction : public CActionBaseOf<ShakeCharacterMeta> {
 public:
  /// Seconds between offsets.
  static constexpr float _deltaTime = 0.03f;

  void Skip() override;

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  Handle<Transform> _targetTrans;
  Vector3 _oldPos{0};
  Vector2 _minPos{0};
  Vector2 _maxPos{0};
  float _deltaCountTime = 0;
  float _allTime = 0;
};

class ShowCharacterAnimationAction : public CActionBaseOf<ShowCharacterAnimationMeta> {
 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  static void shaderCharacter(Handle<Transform> character, Color color);
  bool HasPlayedThrough() const;

  Handle<engine::SkeletonAnimation> _animation;
  float _totalTime = 0;
};

class BindEffectAction : public CActionBaseOf<BindEffectMeta> {
 protected:
  void onStart() override;
  void onUpdate() override;
  void onComplete() override;

 private:
  void FollowBone();

  Handle<Transform> _paintingGO;
  std::shared_ptr<CBEffectInstance> _effectInstance;
  float _totalTime = 0;
  const engine::BoneData* _bindBone = nullptr;
};

}  // namespace vorda
