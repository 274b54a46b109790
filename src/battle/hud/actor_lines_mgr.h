// The speech boxes of a battle: a move makes a character say a line, in the box of its side.
#pragma once

#include <map>

#include "core/singleton/singleton_mono.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace vorda {

/// One side's box: it flies in with the speaker's head, title and line, waits for the line's time and fades out. Its
/// animations call `SetAnimatorState` as each part ends. While it is busy, further lines are dropped.
class ActorLinesBase : public engine::Component {
 public:
  enum class PlayBackState { Idle, Entering, Showing, Lefting };

  void Recite(int id);
  /// Whether the line may show now; a line that may is recorded as shown.
  bool CheckCD(int id, float cd);
  /// 1 when the fly-in ends, 2 when the wait ends, 3 when the fade-out ends.
  void SetAnimatorState(int tag);
  PlayBackState State() const { return _State; }

 protected:
  void OnCreate() override;

 private:
  Handle<engine::Animator> _Anim;
  Handle<engine::Image> imgHeadIcon;
  Handle<engine::Text> txtTitle;
  Handle<engine::Text> txtLine;
  PlayBackState _State = PlayBackState::Idle;
  float _ShowTime = 0;
  /// Fixed-step times at which each line was last accepted.
  std::map<int, float> LinesCDDic;
  /// When the box last showed a line; never at first.
  float _GlobalCD = -1e9f;
};

class ActorLinesMgr : public SingletonMono<ActorLinesMgr> {
 public:
  void Recite(int id, bool isFriend);

  Handle<ActorLinesBase> _Friends;
  Handle<ActorLinesBase> _Enemies;

 protected:
  void OnAwake() override;
};

}  // namespace vorda
