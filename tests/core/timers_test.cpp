/*
 * Checks when timer tasks and coroutines fire, by driving the frames by hand and noting the number
 * of the frame in which each callback runs. Tasks belong to TimerMgr, which goes with its scene;
 * routines belong to CoroutineMgr, which stays.
 */
#include <gmock/gmock.h>

#include "core/time/coroutine_mgr.h"
#include "core/time/timer_mgr.h"
#include "engine/object/time.h"
#include "support/frames.h"
#include "support/isolation.h"

namespace vorda {
namespace {

using testing::ElementsAre;

class Timers : public testing::Test {
 protected:
  Action<> NoteFrame() {
    return [this] { frames.push_back(Time::FrameCount()); };
  }
  std::vector<int64_t> frames;
};

TEST_F(Timers, TimeLeftOverIsCarried) {
  // Steps of 0.25 pass 0.625 in frame 3 with 0.125 left over; two more steps bring that to 0.625,
  // so the second firing comes in frame 5.
  TimerMgr::Instance()->AddTimeTask(NoteFrame(), 0.625f, 2);
  test::StepFrames(12, 0.25);
  EXPECT_THAT(frames, ElementsAre(3, 5));
}

TEST_F(Timers, ALongFrameIsMadeUpOneFiringAtATime) {
  // The one frame of 0.32 s owes three firings, paid in frames 1, 2 and 3 even though time then
  // stands still. The frame task ignores the scale and fires five frames after frame 1.
  TimerMgr::Instance()->AddTimeTask(NoteFrame(), 0.1f, 0);
  test::StepFrames(1, 0.32);
  Time::SetScale(0);
  TimerMgr::Instance()->AddFrameTask(NoteFrame(), 5);
  test::StepFrames(12);
  EXPECT_THAT(frames, ElementsAre(1, 2, 3, 6));
}

TEST_F(Timers, CallbacksMayAddAndRemoveTasks) {
  const Handle<TimerMgr> timers = TimerMgr::Instance();
  std::string order;
  const auto first = timers->AddFrameTask([&] { order += 'a'; }, 1, 0);
  timers->AddFrameTask(
      [&] {
        timers->RemoveTimeTask(first);
        timers->AddFrameTask([&] { order += 'c'; }, 1);
      },
      1);
  timers->AddFrameTask([&] { order += 'b'; }, 1, 0);
  test::StepFrames(2);
  // The first task is removed after its one run, yet b gets both frames: changing the list during
  // a pass skips no later task.
  EXPECT_EQ(order, "abcb");
}

TEST_F(Timers, AFailureDelaysLaterTasksByAFrame) {
  test::ExpectError("broken");
  TimerMgr::Instance()->AddFrameTask([] { throw std::runtime_error("broken"); }, 1);
  TimerMgr::Instance()->AddFrameTask(NoteFrame(), 1);
  test::StepFrames(3);
  // The exception ends the pass of frame 1, so the note due then is made in frame 2.
  EXPECT_THAT(frames, ElementsAre(2));
}

TEST_F(Timers, OnlyTheRoutineHostOutlastsTheScene) {
  TimerMgr::Instance()->AddFrameTask(NoteFrame(), 1);
  const Handle<CoroutineMgr> host = CoroutineMgr::Instance();
  host->MyStopCoroutine(host->DelayInvoke(NoteFrame(), 0.04f));
  host->YieldAndCallback(host->DelayInvoke(NoteFrame(), 0.1f), NoteFrame());
  engine::Scenes::Unload(engine::Scenes::Active());
  test::StepFrames(10);
  // The timer task would have noted frame 1 and the stopped routine a frame before 5; only the
  // wait and its follow-up remain, both in frame 5.
  EXPECT_THAT(frames, ElementsAre(5, 5));
}

TEST_F(Timers, AWaitWithoutACallbackFailsWhenItEnds) {
  test::ExpectError("no callback");
  const Handle<CoroutineMgr> host = CoroutineMgr::Instance();
  host->YieldAndCallback(host->DelayInvoke(nullptr, 0.04f), nullptr);
  test::StepFrames(5);
}

}  // namespace
}  // namespace vorda
