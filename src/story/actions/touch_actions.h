// Scenes in which the story waits for the player's fingers on a heroine's portrait.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/math.h"
#include "engine/particles/particle_settings.h"
#include "story/actions/c_action_base.h"
#include "story/script/meta_base.h"

namespace vorda {

class CBEffectInstance;
class PetFeelingTouchAction;
class TouchPetChatAction;

/// A rectangle of the screen in touch coordinates. Its left and lower edges count, the right one does not, the upper
/// one does.
struct AreaRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  bool Contains(Vector2 pos) const;
};

/// A part of the portrait that answers to a number of taps with an animation and an effect.
struct TouchArea {
  AreaRect area;
  int touchCount = 0;
  std::string animation;
  std::string effect;
  /// The bone at which the effect shows; empty for the skeleton's own place.
  std::string bind;
  /// The effect's life, and the least time that the scene lasts after the area answered.
  float effectTime = 0;
  Vector2 offset{0};
};

/// The petting scene: three marks on the portrait that the player rubs away.
class PetFeelingTouchMeta : public MetaBaseOf<PetFeelingTouchAction> {
 public:
  std::string characterId;
  std::string tips;
  std::string cloth;
  /// Mark i shows the attachment of this name followed by i.
  std::string bonePrefix;
  std::string effect;
  int sceneType = 1;
  /// Empty, "HeroEvent_CleanMouth" or "HeroEvent_CleanHair".
  std::string condition;
};

/// Taps on parts of the portrait, until one of them answers.
class TouchPetChatMeta : public MetaBaseOf<TouchPetChatAction> {
 public:
  std::string characterId;
  std::vector<TouchArea> touchConsitions;
  std::string tips;
};

class PetFeelingTouchAction : public CActionBaseOf<PetFeelingTouchMeta> {
 public:
  static constexpr int sMaxPetBoneCount = 3;
  static constexpr char sPetIdleAnimation1[] = "shyidle_01";
  static constexpr char sPetIdleAnimation2[] = "shyidle_02";
  static constexpr char sPetIdleAnimation3[] = "shyidle_03";
  static constexpr char sPetBonePrefix[] = "mili_0";

  /// The portrait manager's report of a frame of rubbing, in pixels.
  void onTouchDrag(float delta);
  void OnPaintingShow();
  /// A scene that runs is broken off with its clean-up.
  void Skip() override;

  /// Pixels of rubbing per mark.
  float petFactor = 1200;

 protected:
  void onStart() override;
  void onComplete() override;
  void onStop() override;
  void OnDispose() override;

 private:
  bool IsConditionMet(int heroID) const;
  void SetEffectAlpha(float factor);
  /// Gives the story panel and the portrait back, once.
  void Release();

  std::shared_ptr<CBEffectInstance> _effectInstance;
  engine::ParticleColor _effectColorSetting;
  float _touchCount = 0;
  Handle<StoryPanel> _storyPnl;
  bool bPetIdleAnimation2 = false;
  bool released = true;
  std::string _petIdleAnimation1;
  std::string _petIdleAnimation2;
  std::string _petIdleAnimation3;
};

class TouchPetChatAction : public CActionBaseOf<TouchPetChatMeta> {
 public:
  /// A tap on the portrait.
  void onTouch();
  void Skip() override;

 protected:
  void onStart() override;
  void onComplete() override;
  void onUpdate() override;
  void onStop() override;

 private:
  void Release();

  std::map<const TouchArea*, int> _toucnMap;
  Handle<StoryPanel> _target;
  const TouchArea* _activeArea = nullptr;
  float _effectTime = 0;
  bool released = true;
};

}  // namespace vorda
