// What the stand-in keeps of the tutorial.
#include <gmock/gmock.h>

#include "devserver/stand_in_fixture.h"
#include "net/records/common_records.h"

namespace vorda::devserver {
namespace {

using namespace ClientCmdsCodes;
using testing::ElementsAre;
using testing::IsEmpty;

// Matches a pair on both fields: the key is the big step, the value the step reached within it.
auto Step(int key, int value) {
  return testing::AllOf(testing::Field(&Game::IntPairWrap::Key, key), testing::Field(&Game::IntPairWrap::Value, value));
}

class StandInTutorial : public StandInTest {};

// The sample tutorial has three big steps: the hub's, 101 to 105, the first stage's, 302 to 306, and the second
// stage's, 401 to 404.
TEST_F(StandInTutorial, KeepsTheLatestUploadConfirmsEachAndFinishesTheInitialTaskWithTheLastStep) {
  LogIn("ada");
  // Cleared by hand, so that a finished task at the end can come from the uploads alone.
  context.Player().InitialTaskFinish = false;
  EXPECT_THAT(context.Player().TutorialData, IsEmpty());
  // The same step is sent twice: both uploads are confirmed, yet one entry is held afterwards.
  for (int repeat = 0; repeat < 2; ++repeat) {
    Handle(ServerCSCmdsCodes::UPLOAD_TUTORIALID, Game::IntPairWrap{.Key = 1, .Value = 101});
    EXPECT_THAT(std::get<0>(Pushed<Game::IntPairWrap>(TUTORIAL_NTF)), Step(1, 101));
  }
  EXPECT_THAT(context.Player().TutorialData, ElementsAre(Step(1, 101)));
  EXPECT_FALSE(context.Player().InitialTaskFinish);
  // A later step replaces the entry of its big step: (1, 101) becomes (1, 105), and no second
  // entry with key 1 appears.
  Handle(ServerCSCmdsCodes::UPLOAD_TUTORIALID, Game::IntPairWrap{.Key = 1, .Value = 105});
  EXPECT_THAT(context.Player().TutorialData, ElementsAre(Step(1, 105)));
  EXPECT_FALSE(context.Player().InitialTaskFinish) << "the first stage is still to do";
  Handle(ServerCSCmdsCodes::UPLOAD_TUTORIALID, Game::IntPairWrap{.Key = 3, .Value = 306});
  EXPECT_FALSE(context.Player().InitialTaskFinish) << "the second stage is still to do";
  // Big steps 1 and 3 already stand at their last steps, 105 and 306, so 404 closes the last one
  // open and the finish is told.
  Handle(ServerCSCmdsCodes::UPLOAD_TUTORIALID, Game::IntPairWrap{.Key = 4, .Value = 404});
  EXPECT_TRUE(std::get<0>(Pushed<bool>(INITIAL_TASK_FINISH_NTF)));
}

TEST_F(StandInTutorial, RefusesAStepOfAnotherBigStepAndTheVeteranHasFinished) {
  LogIn("ada");
  // Step 101 belongs to big step 1, not 3. The next two pair big step 4 with a step of 3, and big
  // step 1 with a step that none has.
  EXPECT_THROW(Handle(ServerCSCmdsCodes::UPLOAD_TUTORIALID, Game::IntPairWrap{.Key = 3, .Value = 101}), Refusal);
  EXPECT_THROW(Handle(ServerCSCmdsCodes::UPLOAD_TUTORIALID, Game::IntPairWrap{.Key = 4, .Value = 306}), Refusal);
  EXPECT_THROW(Handle(ServerCSCmdsCodes::UPLOAD_TUTORIALID, Game::IntPairWrap{.Key = 1, .Value = 999}), Refusal);
  LogIn("veteran");
  // ElementsAre also fixes the order: the entries stand by rising key, each at the last step of
  // its big step.
  EXPECT_THAT(context.Player().TutorialData, ElementsAre(Step(1, 105), Step(3, 306), Step(4, 404)));
}

}  // namespace
}  // namespace vorda::devserver
