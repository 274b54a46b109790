// The naming screen against the stand-in: what it measures and what it sends.
#include "features/profile/name_panel.h"

#include <gmock/gmock.h>

#include "engine/object/reflection.h"
#include "engine/ui/widgets/button.h"
#include "net/session_fixture.h"
#include "net/transport/request_codes.h"
#include "story/prologue/head_story_2part_manager.h"
#include "support/frames.h"
#include "support/panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/entry_bridges.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using ServerCSCmdsCodes::RENAME;

class Naming : public SessionTest {
 protected:
  Naming() { LogIn(); }

  /// The names that the server was sent after she typed `typed` and pressed OK.
  std::vector<std::string> Send(const std::string& typed) {
    const Handle<NamePanel> panel = ui->OpenWindow<NamePanel>();
    test::StepFrames();
    panel->inputName->SetValue(typed);
    panel->btnOK->GetButton()->onClick.Raise();
    RunFor(0.2);
    std::vector<std::string> sent;
    for (Message& message : MessagesOf(RENAME)) sent.push_back(message.payload.GetString());
    return sent;
  }

  Handle<CBGameUIManager> ui = test::StartUi();
};

// The spaces around a name do not count toward its length, but go to the server with it.
TEST_F(Naming, TheNameGoesAsTypedAndOnlyItsMeasureLeavesOutTheOuterSpaces) {
  EXPECT_THAT(Send(" Lanternkeep1 "), testing::ElementsAre(" Lanternkeep1 "));
}

// Wide spaces, as a Japanese keyboard types them, are spaces too.
TEST_F(Naming, SpacesAloneAreNotSent) {
  EXPECT_THAT(Send("   "), testing::IsEmpty());
  EXPECT_THAT(Send("\u3000\u00a0\u3000"), testing::IsEmpty());
}

// A name that the platform account offers stands in the field as the panel opens.
TEST_F(Naming, ThePlatformsNicknameIsOfferedFirst) {
  HeadStory2PartManager::Nickname3rdParty = "Hana";
  const Handle<NamePanel> panel = ui->OpenWindow<NamePanel>();
  test::StepFrames();
  HeadStory2PartManager::Nickname3rdParty.clear();
  EXPECT_EQ(panel->inputName->Value(), "Hana");
}

// Scripts start the closing routine on a panel, as the panel itself does.
TEST(NamePanelMembers, TheClosingRoutineIsAMethodOfThePanelWithoutArguments) {
  const auto closing = engine::ClassOf<NamePanel>().FindMethods("ShowCoroutine").methods;
  ASSERT_EQ(closing.size(), 1u);
  EXPECT_FALSE(closing[0]->Is(engine::Method::kStatic));
  EXPECT_TRUE(closing[0]->Parameters().empty());
}

}  // namespace
}  // namespace vorda
