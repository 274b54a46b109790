/*
 * Gives story steps their shared life cycle. `SetMeta` must come before `Init`, which reads the
 * step's data, and `Start` then runs `onStart` at once or through a timer. Updates reach a step
 * only between its start and its completion.
 */
#include "story/actions/c_action_base.h"

#include "core/time/timer_mgr.h"
#include "story/script/meta_base.h"

namespace vorda {

CActionBase::~CActionBase() = default;

void CActionBase::Init(Handle<StoryPanel> owner, Handle<CProcess> attachProcess, int index) {
  _owner = owner;
  _parallel = _meta->parallel;
  AttachProcess = attachProcess;
  _isStart = false;
  Index = index;
  onInit();
}

void CActionBase::Start() {
  _isComplete = false;
  if (_meta->preDelayTime > 0) {
    // Until the timer fires, `_isStart` stays false, so updates do nothing.
    _delayStartTask = TimerMgr::Instance()->AddTimeTask(Bind(this, &CActionBase::onStart), _meta->preDelayTime);
  } else {
    onStart();
  }
}

void CActionBase::Update() {
  if (_isStart && !_isComplete) onUpdate();
}

void CActionBase::Complete() { onComplete(); }

void CActionBase::Stop() {
  RemoveDelayStartTask();
  onStop();
}

void CActionBase::Dispose() { OnDispose(); }

void CActionBase::Skip() {
  isSkipDone = false;
  RemoveDelayStartTask();
  if (IgnoreWhenSkip()) {
    _isComplete = true;
  } else {
    // A step already running is not started twice. `Complete` follows only if the step has
    // finished by now.
    if (!_isStart) onStart();
    if (_isComplete) Complete();
  }
  isSkipDone = true;
}

bool CActionBase::IgnoreWhenSkip() const { return true; }

bool CActionBase::CanSkip() const { return _meta->pass; }

void CActionBase::SetMeta(std::shared_ptr<MetaBase> meta) { _meta = std::move(meta); }

void CActionBase::onInit() {}

void CActionBase::onStart() { _isStart = true; }

void CActionBase::onStop() {}

void CActionBase::onComplete() {}

void CActionBase::onUpdate() {}

void CActionBase::OnDispose() {}

// Clearing the handle makes repeated calls harmless.
void CActionBase::RemoveDelayStartTask() {
  if (!_delayStartTask) return;
  TimerMgr::Instance()->RemoveTimeTask(_delayStartTask);
  _delayStartTask.reset();
}

}  // namespace vorda
