#pragma once

#include <string>

#include "engine/object/math.h"
#include "engine/scene/game_object.h"
#include "story/actions/c_action_base.h"

namespace engine {
class SkeletonAnimation;
}

namespace vorda {

class HideCharacterAction;
class ShowCharacterAction;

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

}  // namespace vorda
