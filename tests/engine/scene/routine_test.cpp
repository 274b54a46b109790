/*
 * Runs coroutines on a component of a simulated scene and checks when they resume, how an
 * exception travels through them and what ends them early. Tests start routines on the shared
 * host, advance time with StepFrames and then compare the diary, to which a resumed routine
 * appends its word and the current frame number. The diary's order is therefore the order of
 * resumption.
 */
#include "engine/scene/routine.h"

#include <gmock/gmock.h>

#include "engine/object/time.h"
#include "engine/scene/game_object.h"
#include "support/frames.h"
#include "support/isolation.h"

namespace engine {
namespace {

using test::StepFrames;

class Routines : public testing::Test {
 public:
  // Wait and word are taken by value because the coroutine outlives the call: its frame keeps the
  // copies after the caller's temporaries are gone.
  Routine NoteAfter(Wait wait, std::string word) {
    co_await wait;
    diary += fmt::format("{}@{} ", word, Time::FrameCount());
  }

  Routine NoteAfter(RoutineHandle other, std::string word) {
    co_await other;
    diary += fmt::format("{}@{} ", word, Time::FrameCount());
  }

  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }

  Routine CallFail() {
    co_await NoteAfter(NextFrame(), "inner");
    co_await Fail();
    diary += "unreachable";
  }

  // The body goes on to its next co_await after its host is gone, so local, which lives in the
  // coroutine's frame, must still be readable there.
  Routine DestroyHost(std::shared_ptr<int> local) {
    DestroyNow(host->GetGameObject());
    diary += fmt::format("still {} ", *local);
    co_await NextFrame();
    diary += "unreachable";
  }

  Handle<Component> host = GameObject::Create("host")->AddComponent<Component>();
  std::string diary;
};

// At half speed 0.05 game seconds take 0.1 real seconds, so "game" resumes after "real" despite
// its smaller number. The follower resumes in the same frame as the routine it awaits.
TEST_F(Routines, ResumeAtTheirPointOfTheFrame) {
  Time::SetScale(0.5f);
  host->StartRoutine(NoteAfter(EndOfFrame(), "end"));
  const RoutineHandle game = host->StartRoutine(NoteAfter(Seconds(0.05f), "game"));
  host->StartRoutine(NoteAfter(game, "follower"));
  host->StartRoutine(NoteAfter(RealSeconds(0.06f), "real"));
  host->StartRoutine(NoteAfter(Until([] { return Time::FrameCount() == 4; }), "until"));
  host->StartRoutine(NoteAfter(NextFrame(), "next"));
  host->StartRoutine(NoteAfter(FixedStep(), "fixed"));
  StepFrames(6);
  EXPECT_EQ(diary, "next@1 end@1 fixed@2 real@3 until@4 game@5 follower@5 ");
  EXPECT_FALSE(game);
}

// Frame 1 resumes the inner routine, frame 2 throws in Fail, and the exception surfaces at
// CallFail's co_await, which skips its last line.
TEST_F(Routines, PassAFailureUpAndLogIt) {
  test::ExpectError("broken");
  host->StartRoutine(CallFail());
  StepFrames(3);
  EXPECT_EQ(diary, "inner@1 ");
}

TEST_F(Routines, EndWhenStoppedOrDeactivatedButNotWhenDisabled) {
  StopRoutine(host->StartRoutine(NoteAfter(NextFrame(), "stopped")));
  host->StartRoutine(NoteAfter(NextFrame(), "disabled"));
  host->SetEnabled(false);
  StepFrames();
  host->StartRoutine(NoteAfter(NextFrame(), "deactivated"));
  host->GetGameObject()->SetActive(false);
  test::ExpectError("inactive object \"host\"");
  EXPECT_FALSE(host->StartRoutine(NoteAfter(NextFrame(), "refused")));
  // Reactivating shows that deactivation ended the routine for good and did not merely pause it.
  host->GetGameObject()->SetActive(true);
  StepFrames();
  EXPECT_EQ(diary, "disabled@1 ");
}

TEST_F(Routines, MayDestroyTheirOwnHost) {
  const auto local = std::make_shared<int>(7);
  host->StartRoutine(DestroyHost(local));
  StepFrames(2);
  EXPECT_EQ(diary, "still 7 ");
  // A count of 1 proves that the coroutine's frame, with its copy of the pointer, was released.
  EXPECT_EQ(local.use_count(), 1);
}

struct Guest : Object {
  Routine Count(int* frames) {
    // The increment runs after a resumption, so starting the routine counts nothing and two frames
    // give 2.
    for (;; ++*frames) co_await NextFrame();
  }
};

TEST_F(Routines, EndWhenTheObjectOfTheirMethodIsFreed) {
  int frames = 0;
  auto guest = std::make_unique<Guest>();
  const RoutineHandle routine = host->StartRoutine(guest->Count(&frames));
  StepFrames(2);
  guest.reset();
  StepFrames(2);
  EXPECT_EQ(frames, 2);
  EXPECT_FALSE(routine);
}

TEST_F(Routines, AreNotWokenOnceTheObjectOfTheirMethodIsDestroyedThoughItIsFreedOnlyAtTheFramesEnd) {
  int frames = 0;
  Owned<Guest> guest = MakeOwned<Guest>();
  const RoutineHandle routine = host->StartRoutine(guest->Count(&frames));
  host->StartRoutine(NoteAfter(routine, "follower"));
  StepFrames(2);
  guest.reset();
  StepFrames();
  EXPECT_EQ(frames, 2) << "destroyed early in the frame, it is not driven later in it";
  EXPECT_FALSE(routine);
  EXPECT_EQ(diary, "follower@3 ") << "who awaited it goes on";
}

}  // namespace
}  // namespace engine
