// The dojo's window: what it hides as it starts.
#include "features/dojo/dojo1_panel.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "home/screens/hon_jin_journal_panel.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"

namespace vorda {
namespace {

TEST(DojoWindow, HidesTheWholeWindowsLineWithItsParentAndKeepsTheParentsAnimator) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<Dojo1Panel> window = ui->OpenWindow("Dojo1Panel").As<Dojo1Panel>();
  test::StepFrames(2);
  ASSERT_TRUE(window);
  const Handle<GameObject> holder = window->FullText->Source()->GetTransform()->Parent()->GetGameObject();
  EXPECT_FALSE(holder->IsActiveSelf());
  EXPECT_EQ(window->_Animator, holder->GetComponent<engine::Animator>());
  EXPECT_TRUE(window->_Animator);
}

TEST(DojoWindow, OpensTheJournalWithItsLogBuilt) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  test::LogInAs(test::SampleSnapshot("veteran"));
  const Handle<Dojo1Panel> window = ui->OpenWindow("Dojo1Panel").As<Dojo1Panel>();
  test::StepFrames(2);
  ASSERT_TRUE(window);
  test::TapOn(window->btnJournal->Source()->GetTransform());
  test::StepFrames(2);
  const Handle<HonJinJournalPanel> journal = ui->GetPanel<HonJinJournalPanel>();
  ASSERT_TRUE(journal);
  EXPECT_GT(journal->gridCard->dataList.Count(), 0);
}

}  // namespace
}  // namespace vorda
