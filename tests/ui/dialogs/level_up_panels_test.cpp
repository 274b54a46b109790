#include "ui/dialogs/level_up_panels.h"

#include <gmock/gmock.h>

#include <limits>

#include "core/time/coroutine_mgr.h"
#include "design/interface/open_function_config.h"
#include "design/stories/story_config.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "net/commands/client_cmds.h"
#include "net/transport/simple_rpc.h"
#include "player/ports.h"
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

TEST_F(LevelUp, TheLastCelebratedLevelIsAStaticFieldThatScriptsFindByName) {
  const engine::Class::Member* field = engine::ClassOf<PlayerLevelUpPanel>().FindField("PreLevel");
  ASSERT_TRUE(field);
  EXPECT_EQ(field->field->staticAddress, &PlayerLevelUpPanel::PreLevel);
}

TEST_F(LevelUp, TheLevelsGainedSinceTheLastShowAreCelebratedOnce) {
  const int start = store->PlayerLevel();
  EXPECT_EQ(PlayerLevelUpPanel::PreLevel, start);
  EXPECT_FALSE(PlayerLevelUpPanel::TryShowLimited());

  store->SetPlayerLevel(start + 2);
  ui->OpenWindow("DialogPanel");
  ASSERT_TRUE(PlayerLevelUpPanel::TryShowLimited());
  const auto panel = ui->GetPanel<PlayerLevelUpPanel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->level->GetText(), std::to_string(start + 2));
  EXPECT_EQ(PlayerLevelUpPanel::PreLevel, start + 2);

  // What opened at the levels between, and shows itself, fills the first cells.
  int expected = 0;
  for (int gained = start + 1; gained <= start + 2; ++gained) {
    for (const OpenFunctionConfig* row :
         OpenFunctionConfig::GetConfigsByLevel(gained).value_or(std::vector<OpenFunctionConfig*>{})) {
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

// Every profile push offers the screen, and the screen itself opens only for a level above the last it showed: a
// level-up that waited behind a battle opens on the next push, of the same level, once the battle's screen is gone.
TEST_F(LevelUp, AProfilePushOpensTheScreenForANewLevelNotYetShown) {
  SimpleRPC rpc{"test", engine::Bytes(8)};
  ClientCmds cmds{rpc};
  Packet body;
  Command cmd{0, 0, body};
  const int level = store->PlayerLevel();
  cmds.PlayerBriefDataNtf(cmd, {.Level = level});
  EXPECT_FALSE(ui->GetPanel<PlayerLevelUpPanel>()) << "the same level, nothing waiting";

  ASSERT_TRUE(ui->OpenWindow("BattleWarnningPanel"));
  ASSERT_TRUE(ui->TopPanel());
  EXPECT_EQ(ui->TopPanel()->PanelName(), "BattleWarnningPanel");
  cmds.PlayerBriefDataNtf(cmd, {.Level = level + 1});
  EXPECT_FALSE(ui->GetPanel<PlayerLevelUpPanel>()) << "a battle is starting";
  ui->CloseWindow("BattleWarnningPanel");

  cmds.PlayerBriefDataNtf(cmd, {.Level = level + 1});
  const auto panel = ui->GetPanel<PlayerLevelUpPanel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->level->GetText(), std::to_string(level + 1));
  panel->OnAnyClick();
  EXPECT_FALSE(PlayerLevelUpPanel::TryShowLimited()) << "shown once";
}

// A broken or hostile server may push any level: the screen lists what opened up to it, and one at the top of the
// range is reached without counting up to it level by level.
TEST_F(LevelUp, APushOfTheHighestLevelOpensTheScreenListingEveryFunctionOpenedSince) {
  SimpleRPC rpc{"test", engine::Bytes(8)};
  ClientCmds cmds{rpc};
  Packet body;
  Command cmd{0, 0, body};
  const int start = store->PlayerLevel();
  int expected = 0;
  for (const OpenFunctionConfig* row : OpenFunctionConfig::_()->Rows()) {
    const bool shows = row->displayType != DisplayType::None && store->IsFunctionOpen(row->id, false, false);
    if (row->NeedLevel > start && shows) ++expected;
  }
  cmds.PlayerBriefDataNtf(cmd, {.Level = std::numeric_limits<int>::max()});
  const auto panel = ui->GetPanel<PlayerLevelUpPanel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->level->GetText(), std::to_string(std::numeric_limits<int>::max()));
  EXPECT_EQ(panel->unlock02->IsActiveSelf(), expected > 0);
  EXPECT_EQ(PlayerLevelUpPanel::PreLevel, std::numeric_limits<int>::max());
}

// Scripts reach the tap-to-continue hint under the name that the template gives it.
TEST_F(LevelUp, ScriptsFindTheContinueHintUnderItsTemplateName) {
  const engine::Class::Member* hint = engine::ClassOf<PlayerLevelUpPanel>().FindField("_txt_continue");
  ASSERT_TRUE(hint);
  store->SetPlayerLevel(store->PlayerLevel() + 1);
  ASSERT_TRUE(PlayerLevelUpPanel::TryShowLimited());
  const auto panel = ui->GetPanel<PlayerLevelUpPanel>();
  ASSERT_TRUE(panel && panel->_txt_continue);
  EXPECT_EQ(panel->_txt_continue->Name(), "_txt_continue");
}

// The story that the level opens reads its order and its name as its row holds them: the name is in the player's
// language already, and the order is a label, so that neither is looked up as a key again.
TEST_F(LevelUp, TheStoryThatTheLevelOpensShowsItsOrderAndNameAsTheRowHoldsThem) {
  store->SetPlayerLevel(1);
  PlayerLevelUpPanel::PreLevel = 0;
  const std::vector<int> opened = StoryConfig::GetUnlockedList(1).value_or(std::vector<int>{});
  ASSERT_FALSE(opened.empty());
  StoryConfig& story = *const_cast<StoryConfig*>(StoryConfig::_()->GetData(opened.front()));
  story.storyOrder = "back_main_city";
  story.Name = "chapter_10001";
  ASSERT_TRUE(PlayerLevelUpPanel::TryShowLimited());
  const auto panel = ui->GetPanel<PlayerLevelUpPanel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->unlockStoryText->GetText(), "back_main_city chapter_10001");
  panel->OnAnyClick();

  story.storyOrder.clear();
  PlayerLevelUpPanel::PreLevel = 0;
  ASSERT_TRUE(PlayerLevelUpPanel::TryShowLimited());
  EXPECT_EQ(ui->GetPanel<PlayerLevelUpPanel>()->unlockStoryText->GetText(), "chapter_10001")
      << "no order, the name alone";
}

// Every function that the popup presents is named on it: the play row, which has no text, is left to a mode that has
// no name of its own.
TEST_F(LevelUp, AnUnlockWithoutItsButtonNamesItsFunctionAndFinishesWhenItCloses) {
  for (const OpenFunctionConfig* row : OpenFunctionConfig::_()->Rows()) {
    if (row->displayType == DisplayType::None) continue;
    const std::shared_ptr<OpenFunction> function = store->openFuncDic.at(row->id);
    function->status = FunctionStatus::Unlocked;
    UnlockPanel::Show(function);
    test::StepSeconds(0.5);
    const auto panel = ui->GetPanel<UnlockPanel>();
    ASSERT_TRUE(panel) << row->id;
    const bool isArea = row->displayType == DisplayType::AreaChange;
    EXPECT_EQ(panel->rfmArea->IsActiveSelf(), isArea) << row->id;
    EXPECT_EQ(panel->rfmFunc->IsActiveSelf(), !isArea) << row->id << " shows no name";
    EXPECT_FALSE(panel->rfmPlay->IsActiveSelf()) << row->id << " shows no name";
    EXPECT_EQ((isArea ? panel->txtAreaName : panel->txtFuncName)->GetText(), row->UnlockTips()) << row->id;
    EXPECT_FALSE(row->UnlockTips().empty()) << row->id;
    EXPECT_EQ(function->status, FunctionStatus::Unlocked) << "still offered until it finishes";

    // No home screen holds its button, so nothing flies: the close ends it.
    panel->onBlank();
    ASSERT_TRUE(test::StepUntil([this] { return !ui->GetPanel<UnlockPanel>(); })) << row->id;
    EXPECT_EQ(function->status, FunctionStatus::Open) << row->id;
  }
}

// Without a flight the clip event at the end of its close finishes the popup, and the close's end finds it gone: the
// store is asked once for the next popup, which a second time would open the day's check-in or the next unlock again.
TEST_F(LevelUp, AnUnlockWithoutAFlightFinishesOnce) {
  const std::shared_ptr<OpenFunction> function = store->openFuncDic.at(20);
  function->status = FunctionStatus::Unlocked;
  UnlockPanel::Show(function);
  test::StepSeconds(0.5);
  const auto panel = ui->GetPanel<UnlockPanel>();
  ASSERT_TRUE(panel);
  int asked = 0;
  engine::Global<PlayerPorts>().isPlayingStory = [&asked] {
    ++asked;
    return true;
  };
  panel->onBlank();
  ASSERT_TRUE(test::StepUntil([this] { return !ui->GetPanel<UnlockPanel>(); }));
  test::StepSeconds(0.5);
  EXPECT_EQ(function->status, FunctionStatus::Open);
  EXPECT_EQ(asked, 1) << "the next popup asked for";
}

// A play mode announced without a name of its own shows the play row alone, which has no text.
TEST_F(LevelUp, AnUnlockOfAPlayModeShowsThePlayRowAlone) {
  OpenFunctionConfig row = *OpenFunctionConfig::_()->GetData(20);
  row.displayType = DisplayType::BattlePlay;
  UnlockPanel::Show(std::make_shared<OpenFunction>(&row, FunctionStatus::Unlocked));
  test::StepSeconds(0.5);
  const auto panel = ui->GetPanel<UnlockPanel>();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->rfmPlay->IsActiveSelf());
  EXPECT_FALSE(panel->rfmFunc->IsActiveSelf());
  EXPECT_FALSE(panel->rfmArea->IsActiveSelf());
  // The hidden rows keep the texts of their template.
  EXPECT_EQ(panel->txtFuncName->GetText(), "");
  EXPECT_EQ(panel->txtAreaName->GetText(), "");
  panel->onBlank();
  ASSERT_TRUE(test::StepUntil([this] { return !ui->GetPanel<UnlockPanel>(); }));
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

TEST_F(LevelUp, TheUnlockDelayRunsItsActionOnceItsTimeIsUp) {
  int ran = 0;
  CoroutineMgr::Instance()->MyStartCoroutine(UnlockPanelMono::Delay(
      1, [&ran] { ++ran; }, nullptr));
  test::StepSeconds(0.9f);
  EXPECT_EQ(ran, 0);
  test::StepSeconds(0.2f);
  EXPECT_EQ(ran, 1);
}

TEST(LevelUpMembers, BothButtonsAreHandedTheClickAsEveryClickHandlerIs) {
  for (const char* name : {"OnAnyClick", "OnBackHomeClick"}) {
    const auto handlers = engine::ClassOf<PlayerLevelUpPanel>().FindMethods(name).methods;
    EXPECT_TRUE(std::ranges::any_of(handlers, [](const engine::Method* m) { return m->Parameters().size() == 1; }))
        << name;
  }
}

TEST(LevelUpMembers, ThePanelHasItsOwnHooksThatAHotFixReplacesForItAlone) {
  for (const char* hook : {"OnReady", "OnShow", "OnHide", "OnUnlock", "OnDispose", "onActive", "OnAnimatorEvent"}) {
    const engine::Class::Overloads own = engine::ClassOf<PlayerLevelUpPanel>().FindMethods(hook);
    EXPECT_FALSE(own.methods.empty()) << hook;
    EXPECT_EQ(own.owner, &engine::ClassOf<PlayerLevelUpPanel>()) << hook;
  }
}

TEST(LevelUpMembers, AnUnlockCellHasItsOwnHooksThatAHotFixReplacesForItAlone) {
  for (const char* hook : {"OnReady", "onActive", "onTemplate"}) {
    const engine::Class::Overloads own = engine::ClassOf<LevelUnlockItem>().FindMethods(hook);
    EXPECT_FALSE(own.methods.empty()) << hook;
    EXPECT_EQ(own.owner, &engine::ClassOf<LevelUnlockItem>()) << hook;
  }
}

}  // namespace
}  // namespace vorda
