#pragma once

#include <string>
#include <vector>

#include "engine/object/action.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType {
  Restart,  ///< Every loop runs from the start value to the end value.
  Yoyo,     ///< Every second loop runs backwards.
};

/// A change spread over time. The functions of `Tweens` make one; it runs from the next tween phase on, so it can be
/// set up in the same statement:
///
///     Tweens::Scale(finger, Vector3(1.1f), 1)->SetEase(Ease::Linear)->SetLoops(Tween::kForever, LoopType::Yoyo);
///
/// It dies when it completes, is killed, or its target dies: a handle to it tests true exactly while it runs.
class Tween : public Object {
 public:
  static constexpr int kForever = -1;

  /// `begin` runs once the delay has passed, and `apply` at every step, with the eased progress.
  Tween(HandleBase target, float duration, Action<> begin, Action<float> apply);

  Handle<Tween> SetEase(Ease value);
  Handle<Tween> SetDelay(float seconds);
  Handle<Tween> SetLoops(int count, LoopType type = LoopType::Restart);
  /// A name to kill it by; several tweens may share one.
  Handle<Tween> SetId(std::string value);
  /// Makes it run on real time, whatever the game's time scale.
  Handle<Tween> SetUnscaledTime();
  /// Runs after every step, the last included.
  Handle<Tween> OnUpdate(Action<> action);
  Handle<Tween> OnComplete(Action<> action);

  /// Stops where it is, without completing.
  void Kill();

  /// The delay and all loops, in seconds; infinite when it loops forever.
  float TotalDuration() const;

 protected:
  float duration;

 private:
  friend class Sequence;
  friend class TweenRunner;

  /// Neither killed nor left without its target.
  bool IsRunning() const;
  /// Shows the state at `time` seconds after creation, and reports completion on arriving at the end.
  void Seek(double time);
  /// Goes back to an earlier time without telling any listener.
  void Rewind(double time);
  void Show(double playTime);
  void Apply(int loop, float fraction);

  HandleBase target;
  Action<> begin;
  Action<float> apply;
  Action<> onUpdate;
  Action<> onComplete;
  std::string id;
  Ease ease = Ease::Unset;
  LoopType loopType = LoopType::Restart;
  int loops = 1;
  float delay = 0;
  bool unscaledTime = false;

  double position = 0;
  int currentLoop = 0;
  bool begun = false;
  bool atEnd = false;
};

/// Tweens and calls laid out on one time line, which is delayed, looped and killed as a whole.
class Sequence : public Tween {
 public:
  explicit Sequence(HandleBase target);

  /// Takes over a tween that has just been made and set up, and places it after everything so far.
  Handle<Sequence> Append(Handle<Tween> tween);
  /// Likewise, but starting together with the one added last.
  Handle<Sequence> Join(Handle<Tween> tween);
  Handle<Sequence> AppendInterval(float seconds);
  Handle<Sequence> AppendCallback(Action<> action);

 private:
  struct Entry {
    float start;
    Owned<Tween> tween;
  };

  Handle<Sequence> Insert(float start, Handle<Tween> tween);
  void ShowEntries(float progress);

  std::vector<Entry> entries;
  float shownTime = 0;
};

}  // namespace engine

namespace vorda {
using engine::Ease;
using engine::LoopType;
using engine::Tween;
}  // namespace vorda
