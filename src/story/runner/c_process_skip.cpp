#include <algorithm>

#include "story/actions/c_action_base.h"
#include "story/actions/talk_action.h"
#include "story/panels/story_panel.h"
#include "story/runner/c_process.h"

namespace vorda {
namespace {

/// Lets an action that skips over several frames finish its skip.
Routine UntilSkipDone(Handle<CActionBase> action) {
  while (action && !action->IsSkipDone()) co_await engine::Wait{};
}

}  // namespace

Routine CProcess::Skip(Action<> overCallback) {
  const Status remembered = CurrentStatus;
  CurrentStatus = Status::Skipping;

  // The running batch first: it may hold the step that must not be passed.
  UpdateActionPool();
  while (!_actionPool.empty()) {
    const Handle<CActionBase> action = _actionPool.front();
    if (!action->CanSkip()) break;
    const bool wasShowing = action->IsStart() && dynamic_cast<TalkAction*>(action.Get());
    action->Skip();
    co_await UntilSkipDone(action);
    if (!action || !action->IsComplete()) break;
    // A line passed over while it showed stops listening, or it would page on later taps.
    if (wasShowing) action->Stop();
    std::erase(_actionPool, action);
  }
  if (!_actionPool.empty()) {
    overCallback();
    CurrentStatus = remembered;
    co_return;
  }

  if (_ownerPanel) _ownerPanel->AddPassedTalk(_allActionsList);
  int position = _index;
  Handle<CActionBase> last;
  for (; position < static_cast<int>(_allActionsList.size()); ++position) {
    const Handle<CActionBase> action = GetActionAt(position);
    last = action;
    if (!action->CanSkip()) {
      // The last line that the skip passed over is shown again, under the step where it stops.
      if (dynamic_cast<TalkAction*>(GetActionAt(position - 1).Get())) GoTo(position - 1, true);
      GoTo(position, false);
      overCallback();
      CurrentStatus = remembered;
      co_return;
    }
    action->Skip();
    co_await UntilSkipDone(action);
    if (action && !action->IsComplete()) {
      _actionPool.push_back(action);
      ++position;
      break;
    }
  }

  _index = position;
  UpdateState();
  _isSkip = true;
  overCallback();
  if (CurrentStatus == Status::Skipping) CurrentStatus = remembered;
  Next(last);
}

void CProcess::GoTo(int index, bool isSkipAdd) {
  if (index < _index) return;
  _index = index;
  if (const Handle<CActionBase> action = GetActionAt(index)) {
    action->Start();
    if (action->IsComplete()) {
      action->Complete();
    } else if (!isSkipAdd) {
      _actionPool.push_back(action);
    }
  }
  _index = index + 1;
}

}  // namespace vorda
