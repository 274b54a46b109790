#pragma once

#include <memory>

#include "core/events/cb_event.h"
#include "core/events/world_event.h"
#include "engine/object/handle.h"

namespace vorda {

class CProcess;
class DelayTask;
class MetaBase;
class StoryPanel;

/// What one step of a story does. The runner initialises it, starts it (after the step's pre-delay), steps it each
/// frame, and notices when it has set itself complete; an action never tells the runner that it is done.
class CActionBase : public engine::Object {
 public:
  ~CActionBase() override;

  void Init(Handle<StoryPanel> owner, Handle<CProcess> attachProcess, int index);
  void Start();
  void Update();
  void Complete();
  void Stop();
  void Dispose();
  /// Passes over the step, or plays it through to where it must stop. Sets `IsSkipDone` when that is over.
  virtual void Skip();

  /// A skip marks the action complete without starting it.
  virtual bool IgnoreWhenSkip() const;
  /// The step's `pass`.
  virtual bool CanSkip() const;

  bool IsComplete() const { return _isComplete; }
  bool IsStart() const { return _isStart; }
  bool Parallel() const { return _parallel; }
  bool IsSkipDone() const { return isSkipDone; }
  const std::shared_ptr<MetaBase>& MetaBaseModel() const { return _meta; }
  void SetMeta(std::shared_ptr<MetaBase> meta);

  Handle<CProcess> AttachProcess;
  int Index = 0;

 protected:
  virtual void onInit();
  /// Overrides call this first.
  virtual void onStart();
  virtual void onStop();
  virtual void onComplete();
  virtual void onUpdate();
  virtual void OnDispose();

  void RemoveDelayStartTask();
  void SetIsSkipDone(bool value) { isSkipDone = value; }

  bool _isStart = false;
  bool _isComplete = false;
  bool _parallel = false;
  std::shared_ptr<MetaBase> _meta;
  Handle<StoryPanel> _owner;
  std::shared_ptr<DelayTask> _delayStartTask;

 private:
  bool isSkipDone = false;
};

/// The action of one step kind, which reads its step as that kind.
template <class Meta>
class CActionBaseOf : public CActionBase {
 public:
  const Meta& realMeta() const { return static_cast<const Meta&>(*_meta); }
};

/// An action that completes when the player taps the story on.
template <class Meta>
class StoryActionBase : public CActionBaseOf<Meta> {
 protected:
  void onStart() override {
    CActionBaseOf<Meta>::onStart();
    WorldEvent::RegisterEvent(EventConfig::STORY_TALK_NEXT_EVENT, Bind(this, &StoryActionBase::onNext));
  }
  void onComplete() override {
    StopListening();
    CActionBaseOf<Meta>::onComplete();
  }
  void OnDispose() override { StopListening(); }

  virtual void onNext(const CBEvent& evt) { this->_isComplete = true; }

  void StopListening() {
    WorldEvent::UnRegisterEvent(EventConfig::STORY_TALK_NEXT_EVENT, Bind(this, &StoryActionBase::onNext));
  }
};

}  // namespace vorda
