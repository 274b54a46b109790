// A dojo slot's billboard: the groups of its state at each refresh, and a countdown that its frames write and run down.
#include "features/dojo/dojo_bill_board.h"

#include <gtest/gtest.h>

#include "assets/asset_bundle_manager.h"
#include "core/time/util_time.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "features/dojo/dojo_mgr.h"
#include "home/chibi/sd_agent.h"
#include "support/frames.h"
#include "support/panels.h"

namespace vorda {
namespace {

using enum CardHangOP;

class DojoBoard : public testing::Test {
 protected:
  void SetUp() override {
    const Handle<GameObject> made = AssetBundleManager::Instance()->InstantiatePrefab("UIMain/Panels/DojoBB");
    made->SetActive(true);
    made->SetName("1401");
    board = made->GetComponent<DojoBillBoard>();
    ASSERT_TRUE(board);
  }

  std::string Countdown() const { return board->_text->GetText(); }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<DojoBillBoard> board;
};

TEST_F(DojoBoard, ARefreshShowsItsStatesGroupAndTheFramesWriteTheCountdown) {
  test::StepFrames(1);
  board->Refreash(HangOP_Start, 1401, nullptr, 100, 200);
  EXPECT_TRUE(board->doingTrans->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(board->startTrans->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(Countdown(), "") << "the refresh itself writes no time";
  test::StepFrames(1);
  EXPECT_EQ(Countdown(), ToI18n("Dojo_Last") + UtilNorra::TimeFormatString(100, 3, 3));
}

TEST_F(DojoBoard, KeepsItsBarsScaleOnARefreshWithoutALengthAndShowsItsSlotOnlyInDebug) {
  board->Refreash(HangOP_Start, 1401, nullptr, 100, 200);
  board->Refreash(HangOP_Finish, 1401, nullptr, 0, -1);
  EXPECT_EQ(board->_dojoid, 200);
  EXPECT_EQ(board->_Op, HangOP_Finish);
  EXPECT_EQ(board->_Pos, 1401);
  EXPECT_TRUE(board->doneTrans->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(board->slott->GetGameObject()->IsActiveSelf()) << "the home base is not in its debug mode";
}

// The bar is the time left over the stay's length, held to its range: time left of a stay of no length fills it.
TEST_F(DojoBoard, TheBarIsTheTimeLeftOverTheStaysLength) {
  test::StepFrames(1);
  for (const auto& [length, shown] : {std::pair{200, 0.5f}, {0, 1.0f}}) {
    board->Refreash(HangOP_Start, 1401, nullptr, 100, length);
    test::StepFrames(1);
    EXPECT_NEAR(board->_sliderrrrrr->Value(), shown, 0.01f) << "a stay of " << length;
  }
}

// The dojo takes a post's billboard down as the billboard root's child named by the post.
TEST(DojoBoards, APostsBillboardIsTheRootsChildOfItsName) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<DojoMgr> dojo = DojoMgr::Instance();
  const Handle<SDAgent> chibi = GameObject::Create("1401")->AddComponent<SDAgent>();
  const Handle<GameObject> root = ui->BillBoard();
  dojo->AddBB(1, 1401, chibi, 100);
  const Handle<GameObject> renamed = root->FindChild("1401");
  ASSERT_TRUE(renamed);
  renamed->SetName("elsewhere");
  dojo->RemoveBB(1401);
  test::StepFrames(1);
  EXPECT_TRUE(renamed) << "a billboard that no longer bears the post's name is not the post's to destroy";

  dojo->AddBB(1, 1401, chibi, 100);
  ASSERT_TRUE(root->FindChild("1401"));
  EXPECT_NE(root->FindChild("1401"), renamed) << "the post let its old billboard go";
  dojo->UnloadHangSD();
  test::StepFrames(1);
  EXPECT_FALSE(root->FindChild("1401"));
  EXPECT_TRUE(renamed);
}

}  // namespace
}  // namespace vorda
