#include "ui/dialogs/level_up_panels.h"

#include <gmock/gmock.h>

#include "design/interface/open_function_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "support/contrast.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "ui/dialogs/dialog_panel.h"

namespace vorda {
namespace {

class LevelUp : public testing::Test {
 protected:
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("newcomer"));
};

TEST_F(LevelUp, TheLevelsGainedSinceTheLastShowAreCelebratedOnce) {
  const int start = store->PlayerLevel();
  EXPECT_EQ(PlayerLevelUpPanel::PreLevel(), start);
  EXPECT_FALSE(PlayerLevelUpPanel::TryShowLimited());

  store->SetPlayerLevel(start + 2);
  ui->OpenWindow("DialogPanel");
  ASSERT_TRUE(PlayerLevelUpPanel::TryShowLimited());
  const auto panel = ui->GetPanel<PlayerLevelUpPanel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->level->GetText(), std::to_string(start + 2));
  EXPECT_EQ(PlayerLevelUpPanel::PreLevel(), start + 2);

  // What opened at the levels between, and shows itself, fills the first cells.
  int expected = 0;
  for (int gained = start + 1; gained <= start + 2; ++gained) {
    for (const OpenFunctionConfig* row : OpenFunctionConfig::GetConfigsByLevel(gained)) {
      if (row->displayType != DisplayType::None && store->IsFunctionOpen(row->id, false, false)) ++expected;
    }
  }
  int shown = 0;
  for (const auto cell : *panel->unlockItemList) shown += panel->unlock02->IsActiveSelf() && cell->IsActive() ? 1 : 0;
  EXPECT_EQ(shown, std::min(expected, panel->unlockItemList->Count()));
  EXPECT_EQ(panel->unlock02->IsActiveSelf(), expected > 0);

  panel->OnAnyClick();
  EXPECT_FALSE(PlayerLevelUpPanel::TryShowLimited());
}

TEST_F(LevelUp, AnUnlockWithoutItsButtonShowsItsRowAndFinishesWhenItCloses) {
  const struct {
    int function;
    bool func, play, area;
  } cases[] = {{29, true, false, false}, {20, false, true, false}, {25, false, false, true}};
  for (const auto& c : cases) {
    const std::shared_ptr<OpenFunction> function = store->openFuncDic.at(c.function);
    function->status = FunctionStatus::Unlocked;
    UnlockPanel::Show(function);
    test::StepSeconds(0.5);
    const auto panel = ui->GetPanel<UnlockPanel>();
    ASSERT_TRUE(panel) << c.function;
    EXPECT_EQ(panel->rfmFunc->IsActiveSelf(), c.func) << c.function;
    EXPECT_EQ(panel->rfmPlay->IsActiveSelf(), c.play) << c.function;
    EXPECT_EQ(panel->rfmArea->IsActiveSelf(), c.area) << c.function;
    EXPECT_EQ(function->status, FunctionStatus::Unlocked) << "still offered until it finishes";

    // No home screen holds its button, so nothing flies: the close ends it.
    panel->onBlank();
    ASSERT_TRUE(test::StepUntil([this] { return !ui->GetPanel<UnlockPanel>(); })) << c.function;
    EXPECT_EQ(function->status, FunctionStatus::Open) << c.function;
  }
}

// The tables name white shapes to colour (the garden's blossom) beside coloured items (the food stages' rice): each
// must read on the card that it stands on.
TEST_F(LevelUp, AnUnlocksPictureStandsOutFromItsCard) {
  for (const int id : {25, 20}) {
    const std::shared_ptr<OpenFunction> function = store->openFuncDic.at(id);
    function->status = FunctionStatus::Unlocked;
    UnlockPanel::Show(function);
    test::StepSeconds(0.5);
    const auto panel = ui->GetPanel<UnlockPanel>();
    ASSERT_TRUE(panel) << id;
    const Handle<engine::Image> card = panel->imgIcon->GetTransform()->Parent()->GetComponent<engine::Image>();
    ASSERT_TRUE(card) << id;
    EXPECT_GT(test::Contrast(panel->imgIcon->GetColor(), card->GetColor()), 3.0) << id;
    panel->onBlank();
    ASSERT_TRUE(test::StepUntil([this] { return !ui->GetPanel<UnlockPanel>(); })) << id;
  }
}

}  // namespace
}  // namespace vorda
