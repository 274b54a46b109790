// The chibi figures that act a story out in the home base.
#pragma once

#include <memory>
#include <string>

#include "engine/object/math.h"
#include "engine/scene/game_object.h"
#include "story/actions/c_action_base.h"
#include "story/script/meta_base.h"

namespace vorda {

class CBEffectInstance;
class CreatePlayerAction;
class DeletePlayerAction;
class LivingProcess;
class MovePlayerAction;
class PlayAnimationAction;
class PlayerEffectAction;
class SDStageAgent;
enum class SDStageCmd;

/// Puts a figure of a chibi kind into the scene, filed under a name. The position's z is its sorting layer.
class CreatePlayerMeta : public MetaBaseOf<CreatePlayerAction> {
 public:
  std::string source;
  std::string playerName;
  Vector3 position{0};
  /// A negative value faces the other way.
  int32_t Dir = 1;
  float speed = 0;
  std::string animation;
  /// Empty: "Clothes_A" when the skeleton has it.
  std::string cloth;
};

class DeletePlayerMeta : public MetaBaseOf<DeletePlayerAction> {
 public:
  std::string playerName;
};

/// Walks a figure to a point; `to.z` is its sorting layer there.
class MovePlayerMeta : public MetaBaseOf<MovePlayerAction> {
 public:
  std::string playerName;
  Vector3 to{0};
  /// Empty: the figure's own walk.
  std::string animation;
  float Dir = 0;
  /// 0 or less puts it there at once.
  float moveTime = 0;
};

/// Plays one of a figure's animations a number of times; a negative count plays it without end.
class PlayAnimationMeta : public MetaBaseOf<PlayAnimationAction> {
 public:
  std::string playerName;
  std::string animation;
  int32_t playCount = 0;
  bool overToIdle = true;
};

/// Plays an effect on a figure, at one of its bones.
class PlayerEffectMeta : public MetaBaseOf<PlayerEffectAction> {
 public:
  std::string playerName;
  std::string source;
  std::string effectID;
  /// Empty: "headTop".
  std::string bind;
  /// z is added to the effect's sorting orders.
  Vector3 offset{0};
  /// 0 or less lasts until stopped; a negative life is also put on by a skip.
  float lifeTime = 0;
  /// The story waits for the effect's life.
  bool isFollow = false;
  int32_t Dir = 1;
};

class CreatePlayerAction : public CActionBaseOf<CreatePlayerMeta> {
 public:
  bool IgnoreWhenSkip() const override;

 protected:
  void onStart() override;
};

class DeletePlayerAction : public CActionBaseOf<DeletePlayerMeta> {
 public:
  bool IgnoreWhenSkip() const override;

 protected:
  void onStart() override;
};

class MovePlayerAction : public CActionBaseOf<MovePlayerMeta> {
 public:
  void Skip() override;
  bool IgnoreWhenSkip() const override;

 protected:
  void onStart() override;
  void onStop() override;
  void onComplete() override;
  void onUpdate() override;

 private:
  void PlaceAtTarget(Handle<GameObject> figure);
  void SendToIdle(Handle<GameObject> figure);
  void StopListening(Handle<GameObject> figure);
  /// Any report of the figure ends the walk.
  void OnFigureDone(Handle<SDStageAgent> agent, SDStageCmd cmd);

  Handle<GameObject> _sdStageAgent;
  Vector3 _targetPos{0};
  int32_t _targetLayer = 0;
};

class PlayAnimationAction : public CActionBaseOf<PlayAnimationMeta> {
 public:
  void Skip() override;

 protected:
  void onStart() override;
  void onStop() override;
  void onComplete() override;
  void OnDispose() override;

 private:
  void OnFigureDone(Handle<SDStageAgent> agent, SDStageCmd cmd);
  void OnInterrupt(const CBEvent& evt);
  void OnFigureRemoved(const CBEvent& evt);
  void StopListening();
  void LetGoOfFigure();
};

class PlayerEffectAction : public CActionBaseOf<PlayerEffectMeta> {
 public:
  void Skip() override;

 protected:
  void onStart() override;
  void onStop() override;
  void onUpdate() override;

 private:
  void PlaceEffect();
  void OnEffectEnd(std::shared_ptr<CBEffectInstance> effect);

  Handle<GameObject> _player;
  std::shared_ptr<CBEffectInstance> _effect;
  float _totalTime = 0;
};

}  // namespace vorda
