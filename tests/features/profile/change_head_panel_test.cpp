// The head and border chooser of the profile card, opened in it.
#include "features/profile/change_head_panel.h"

#include <gmock/gmock.h>

#include "design/framework/locale/to_i18n.h"
#include "design/profile/icon_configs.h"
#include "engine/ui/text/text.h"
#include "features/profile/record_panel.h"
#include "net/session_fixture.h"
#include "player/player_resources.h"
#include "support/frames.h"
#include "support/panels.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

class HeadChooserPanel : public SessionTest {
 protected:
  HeadChooserPanel() { LogIn(); }

  Handle<CBGameUIManager> ui = test::StartUi();
};

// A border that is worn but neither unlocked nor on offer is left out of the list, and still names itself.
TEST_F(HeadChooserPanel, TellsTheWornBorderThoughItIsNotListed) {
  IconBorderConfig* gold = IconBorderConfig::_()->GetData(1);
  ASSERT_TRUE(gold);
  gold->IsCanUse = false;
  const Handle<PlayerResources> store = PlayerResources::Instance();
  store->UnlockBorder = {0};
  store->IconBorder = 1;
  const Handle<RecordPanel> card = ui->OpenWindow<RecordPanel>();
  test::StepFrames();
  card->changehead->show();
  test::StepFrames();
  gold->IsCanUse = true;
  EXPECT_EQ(card->changehead->infoName->GetText(), gold->Name());
  EXPECT_EQ(card->changehead->infoDesc->GetText(), gold->UnlockDesc());
}

}  // namespace
}  // namespace vorda
