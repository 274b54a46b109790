// The dojo's window: what it hides as it starts.
#include "features/dojo/dojo1_panel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "design/cards/card_config.h"
#include "design/heroes/painting_config.h"
#include "engine/anim/animator.h"
#include "engine/object/reflection.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "home/screens/hon_jin_journal_panel.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"

namespace vorda {
namespace {

// Opens Dojo1Panel through a newly started UI manager and checks what the window hides, what its
// journal button opens and which painting its result draws. Each window test starts the UI, opens
// the window and steps two frames before it reads a member; where a login is needed it comes
// before the opening. The last test opens nothing and finds the click handlers through reflection.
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
  // The tap goes to the button's own transform and not to a handler, so the button's wiring is
  // covered too.
  test::TapOn(window->btnJournal->Source()->GetTransform());
  test::StepFrames(2);
  const Handle<HonJinJournalPanel> journal = ui->GetPanel<HonJinJournalPanel>();
  ASSERT_TRUE(journal);
  // The panel would also be found with an empty log, so its entries are counted as well.
  EXPECT_GT(journal->gridCard->dataList.Count(), 0);
}

TEST(DojoWindow, TheResultDrawsTheHeroinesOwnPainting) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  const Handle<Dojo1Panel> window = ui->OpenWindow("Dojo1Panel").As<Dojo1Panel>();
  test::StepFrames(2);
  ASSERT_TRUE(window);
  const std::shared_ptr<Card> card = store->CardList().front();
  // Her own painting, numbered as she is, looks other than her card's here.
  PaintingConfig* own = PaintingConfig::_()->GetData(card->config->HeroId, SceneType::Normal);
  ASSERT_TRUE(own);
  // Taken as a copy, because the next statement writes to a row of the same table.
  const std::string cardsLook = PaintingConfig::_()->GetData(card->config->PaintingID(), SceneType::Normal)->spineRes;
  own->spineRes = cardsLook == "art/painting/yuna" ? "art/painting/mio" : "art/painting/yuna";

  window->bugsuccessPanel->Show({.CardUID = card->instanceID}, false);
  test::StepFrames(1);
  const Handle<engine::SkeletonGraphic> figure =
      window->bugsuccessPanel->lihui->GetComponentInChildren<engine::SkeletonGraphic>();
  ASSERT_TRUE(figure);
  // Only the part after the last slash is sought, such as "mio" out of "art/painting/mio". A path
  // without a slash would be sought whole, since npos + 1 wraps round to 0.
  EXPECT_NE(figure->skeletonDataAsset->Name().find(own->spineRes.substr(own->spineRes.rfind('/') + 1)),
            std::string::npos)
      << figure->skeletonDataAsset->Name();
}

TEST(DojoWindowMembers, TheFourButtonsAreHandedTheClick) {
  for (const char* name : {"onOKClick", "onCancelClick", "onExitClick", "onExpClick"}) {
    const auto handlers = engine::ClassOf<Dojo1Panel>().FindMethods(name).methods;
    // Other overloads may exist beside the one with a single parameter. A name that finds no
    // method fails as well, because any_of is false for an empty list.
    EXPECT_TRUE(std::ranges::any_of(handlers, [](const engine::Method* m) { return m->Parameters().size() == 1; }))
        << name;
  }
}

}  // namespace
}  // namespace vorda
