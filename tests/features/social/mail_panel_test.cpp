#include "features/social/mail_panel.h"

#include <gmock/gmock.h>

#include "engine/ui/text/text.h"
#include "player/mail.h"
#include "player/player_resources.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"

namespace vorda {
namespace {

// A cell refreshed after a take draws its mail anew from the store's record, its title and date as well as its marks.
TEST(MailPanelCells, ARefreshDrawsTheWholeMailAgain) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  store->RefreshMail({.Mails = {{.MailID = 71, .Title = "A letter"}}});
  const Handle<MailPanel> panel = ui->OpenWindow<MailPanel>();
  test::StepFrames();
  const std::vector<Handle<MailPanel::MailView>> cells = panel->gridMail->GetItemList();
  ASSERT_FALSE(cells.empty());
  ASSERT_EQ(cells.front()->txtName->GetText(), "A letter");
  cells.front()->Data()->data.Title = "A title the server renewed";
  cells.front()->Refresh();
  EXPECT_EQ(cells.front()->txtName->GetText(), "A title the server renewed");
}

}  // namespace
}  // namespace vorda
