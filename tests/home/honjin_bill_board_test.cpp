// The billboards that follow the chibis: their bubbles' size, their registration with the hub, and taps through them.
#include "home/hub/honjin_bill_board.h"

#include <gmock/gmock.h>

#include "core/touch/c_event_touch_distrubtion.h"
#include "engine/object/reflection.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/sd_spine_animation_controller.h"
#include "home/hub/hon_jin_god.h"
#include "home/hub/hon_jin_manager.h"
#include "script/vorda_lua.h"
#include "story/panels/story_panel.h"
#include "support/courtyard.h"
#include "support/fingers.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/pictures.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr int kStander = 103;  // Akari waiting with a task.

// Characters are counted, not bytes: ten lantern characters take 30 bytes in UTF-8 but count 20
// units. In "a?b" the question mark counts two, which makes 1 + 2 + 1 = 4.
TEST(BillBoardText, ALineCountsOneUnitForASCIIAndTwoForAnythingElseOrAQuestionMark) {
  const std::pair<const char*, std::int64_t> cases[] = {
      {"", 0}, {"abc", 3}, {"a?b", 4}, {"灯笼灯笼灯笼灯笼灯笼", 20}, {"née", 4},
  };
  for (const auto& [text, units] : cases) EXPECT_EQ(HonjinBillBoard::getStringLength(text), units) << text;
}

// The fields are looked up by string, so renaming one in C++ would still compile and break the
// scripts that use it.
TEST(BillBoardMembers, ScriptsFindTheDragStateByName) {
  for (const char* name : {"dragging", "pressPos"})
    EXPECT_TRUE(engine::ClassOf<HonjinBillBoard>().FindField(name)) << name;
}

class ChibiBillBoards : public testing::Test {
 protected:
  ChibiBillBoards() { EXPECT_TRUE(test::EnterCourtyard()); }

  // Loads the chibi for an incident and brings it to life, but leaves its billboard to the test,
  // which has to call RegHonjinBB for one.
  Handle<SDAgent> Born(int incident) {
    std::string errcode;
    const Handle<SDAgent> chibi = god->LoadShinjuku(incident, HonJinTopology::honjin, errcode);
    chibi->Birth();
    return chibi;
  }

  // A billboard is found by its object's name, which is the chibi's ToString. The result is null
  // when there is no such child, so the tests assert it before use.
  static Handle<HonjinBillBoard> BoardOf(const Handle<SDAgent>& chibi) {
    const Handle<GameObject> found = CBGameUIManager::Instance()->BillBoard()->FindChild(chibi->ToString());
    return found ? found->GetComponent<HonjinBillBoard>() : nullptr;
  }

  /// Where the middle of the chibi's body is on the screen.
  static Vector2 OnScreen(const Handle<SDAgent>& chibi) {
    // The chibi's position is at its feet, so half of its peak height leads to the middle. The
    // courtyard's camera does the conversion, since the chibi stands in the scene and not in the
    // interface.
    const Vector3 middle = chibi->GetTransform()->Position() + chibi->peakheightoffset * 0.5f;
    return Vector2(HonJinManager::_->ControllerCamera()->WorldToScreenPoint(middle));
  }

  static engine::Text& Label(const Handle<HonjinBillBoard>& board) {
    return *board->_Bubble->Find("bubble/value")->GetGameObject()->GetComponent<engine::Text>();
  }

  Handle<HonJinGod> god = HonJinGod::Instance();
};

// The debug flag is off in the game; a script switches it on by replacing its getter.
TEST_F(ChibiBillBoards, TheDebugLabelsShowInDebugModeAndTheWalksOnlyUntilItIsOnceHidden) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  // Passing nil in place of a function takes the replacement away and brings back the getter's own
  // behaviour.
  const auto debug = [](bool on) {
    VordaLua::DoString(on ? "hotfix(vorda.PlayerResources, 'IsHonjinDebug', function() return true end)"
                          : "hotfix(vorda.PlayerResources, 'IsHonjinDebug', nil)");
  };
  const Handle<SDAgent> chibi = Born(kStander);
  debug(true);
  god->RegHonjinBB(chibi);
  const Handle<HonjinBillBoard> board = BoardOf(chibi);
  ASSERT_TRUE(board);
  // The first value is the incident's label, the second the walk's.
  const auto shown = [&] {
    return std::pair(board->slott->GetGameObject()->IsActiveSelf(),
                     board->slotruntime->GetGameObject()->IsActiveSelf());
  };
  EXPECT_EQ(shown(), std::pair(true, true));
  EXPECT_THAT(board->slott->GetText(), testing::HasSubstr("HonjinID:" + chibi->ToString() + "\n"));
  debug(false);
  // The labels do not follow the flag by themselves in this test: Refresh binds the billboard
  // again, and the flag is read then.
  board->Refresh(chibi, chibi->GetTransform(), 0);
  EXPECT_EQ(shown(), std::pair(false, false));
  debug(true);
  board->Refresh(chibi, chibi->GetTransform(), 0);
  EXPECT_EQ(shown(), std::pair(true, false)) << "binding again shows the incident's label alone";
  debug(false);
}

TEST_F(ChibiBillBoards, TheBubbleIsAtLeastSixCharactersWideAndGrowsWithItsLongestLine) {
  const Handle<SDAgent> chibi = Born(kStander);
  god->RegHonjinBB(chibi);
  const Handle<HonjinBillBoard> board = BoardOf(chibi);
  ASSERT_TRUE(board);
  engine::Text& label = Label(board);
  const float size = label.FontSize();
  // Six characters have five gaps between them, so the spacing counts five times.
  const float least = 6 * size + 5 * label.CharacterSpacing();
  // Two units make one character's width, rounded up. Seven letters need 4 widths and stay at the
  // minimum, while the 17 letters of the last text's second line need 8.5 and get 9. The wider
  // bubbles are expected without any character spacing.
  const std::pair<const char*, float> widths[] = {
      {"abc", least}, {"abcdefg", least}, {"灯笼灯笼灯笼灯笼灯笼", 10 * size}, {"a\nabcdefghijklmnopq", 9 * size}};
  for (const auto& [text, width] : widths) {
    god->RefreshSDBubble(chibi, text);
    EXPECT_TRUE(board->_Bubble->GetGameObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(label.GetRectTransform()->Size().x, width) << text;
  }

  const Handle<engine::RectTransform> frame =
      engine::RectTransform::Of(board->_Bubble->Find("bubble/attach")->GetGameObject());
  // Both sizes are taken while the loop's last text, which has two lines, is still shown. Growth
  // is compared instead of total size because the frame keeps a margin around the label.
  const Vector2 frameBefore = frame->Size();
  const Vector2 labelBefore = label.GetRectTransform()->Size();
  god->RefreshSDBubble(chibi, "one\ntwo\nthree");
  // Three lines have two gaps between them.
  const float tall = 3 * label.LineHeight() + 2 * label.LineSpacing();
  EXPECT_FLOAT_EQ(label.GetRectTransform()->Size().y, tall);
  EXPECT_FLOAT_EQ(frame->Size().y - frameBefore.y, tall - labelBefore.y) << "the frame grows as much as the label";

  // An empty text hides the bubble instead of shrinking it to the minimum width.
  god->RefreshSDBubble(chibi, "");
  EXPECT_FALSE(board->_Bubble->GetGameObject()->IsActiveSelf());
}

TEST_F(ChibiBillBoards, ATapOnAChibiReachesItThroughItsBillBoardUnlessAStoryIsShowing) {
  const Handle<SDAgent> chibi = Born(kStander);
  int heard = 0;
  // The comparison adds 1 only if the handler is given this very chibi, so a call with another one
  // would leave the count unchanged.
  god->RegHonjinBB(chibi, [&](Handle<SDAgent> tapped) { heard += tapped == chibi; });
  god->RegHonjinBB(chibi);  // Registered again without a handler: the first one stays.
  test::StepFrames(3);
  const Handle<HonjinBillBoard> board = BoardOf(chibi);
  ASSERT_TRUE(board);
  EXPECT_GT(board->_BC->size.y, 0) << "the touch box is as tall as the chibi";
  // With its centre at half its height, the box stands on the billboard's origin and reaches
  // upwards, as the chibi does from its feet.
  EXPECT_EQ(board->_BC->center.y, board->_BC->size.y / 2);

  test::Tap(OnScreen(chibi));
  test::StepFrames(3);
  EXPECT_EQ(heard, 1);
  const auto& animation = *chibi->AnimationController();
  ASSERT_TRUE(test::StepUntil([&] { return animation.GetPlayCount("win") == 1; }, 5)) << "the chibi plays its tap";
  // The chibi has to be idle again before the next tap. Otherwise the silence checked below could
  // come from the tap animation still playing and not from the story.
  ASSERT_TRUE(test::StepUntil([&] { return animation.CurrentIdleName() == "B_idle01"; }, 5));
  CBGameUIManager::Instance()->OpenWindow("StoryPanel", false, false, nullptr, false, -1);
  test::StepFrames(2);
  test::Tap(OnScreen(chibi));
  // A late answer or animation gets two seconds to show up, since the checks that follow expect
  // nothing to happen.
  test::StepSeconds(2);
  EXPECT_EQ(heard, 1) << "nothing while a story is shown";
  EXPECT_EQ(animation.GetPlayCount("win"), 1);

  // Nor does the billboard stand in the way of the story's own touches, such as on a portrait behind it, which a touch
  // scene shows in place of the story's own tap area.
  CBGameUIManager::Instance()->GetPanel("StoryPanel").As<StoryPanel>()->anyClickTalk->Source()->SetActive(false);
  const Handle<GameObject> portrait = GameObject::Create("portrait");
  portrait->SetLayer(engine::Layers::kUi);
  // The box is large enough to lie under the tap wherever the chibi stands on the screen.
  portrait->AddComponent<engine::BoxCollider>()->size = Vector3(5000, 5000, 0);
  // Five units further back, the portrait is met after the billboard's own box. It hears the tap
  // only if the billboard lets touches through during a story.
  portrait->GetTransform()->SetPosition(board->GetTransform()->Position() + Vector3(0, 0, 5));
  int touched = 0;
  CEventTouchDistrubtion::RegisterClickEvent(portrait, [&](Handle<GameObject>) { ++touched; });
  test::Tap(OnScreen(chibi));
  test::StepFrames(3);
  EXPECT_EQ(touched, 1);
}

TEST_F(ChibiBillBoards, ScreensOverTheBaseCoverTheBubblesOfChibisInFront) {
  const Handle<SDAgent> chibi = Born(kStander);
  god->RegHonjinBB(chibi);
  // A high order brings the chibi to the front of the scene, and the map must cover its bubble
  // even so.
  god->Reorder(chibi, 20000);
  god->RefreshSDBubble(chibi, "Over here!");
  test::StepFrames(3);
  const Handle<HonjinBillBoard> board = BoardOf(chibi);
  ASSERT_TRUE(board);
  // A point inside the bubble's frame, clear of its text.
  const auto corners =
      engine::RectTransform::Of(board->_Bubble->Find("bubble/attach")->GetGameObject())->WorldCorners();
  // Corners 0 and 2 lie diagonally opposite, so this point is a twentieth of the way across the
  // frame and halfway up.
  const Vector3 inside = corners[0] + (corners[2] - corners[0]) * Vector3(0.05f, 0.5f, 0);
  // The bubble belongs to the interface, so its point is converted by the interface camera, unlike
  // that of a chibi's body.
  const Vector2 at(CBGameUIManager::Instance()->UICamera()->WorldToScreenPoint(inside));
  // The colour is read while nothing covers the bubble, to have something to compare with once the
  // map is open.
  const engine::Color32 bubble = test::PixelAt(test::Picture("bubble_shown"), at);

  CBGameUIManager::Instance()->OpenWindow("HonjinMapPanel");
  test::StepFrames(3);
  EXPECT_FALSE(test::Shows(test::Picture("bubble_under_map"), at, bubble)) << "the map covers it";
}

TEST_F(ChibiBillBoards, AChibiDestroyedBeforeItsRemovalStillTakesItsBillBoardAlong) {
  const Handle<SDAgent> chibi = Born(kStander);
  god->RegHonjinBB(chibi);
  const Handle<HonjinBillBoard> board = BoardOf(chibi);
  ASSERT_TRUE(board);
  // The chibi goes first and a frame passes, so the removal below has to find the billboard
  // without a living chibi.
  engine::Destroy(chibi->GetGameObject());
  test::StepFrames(1);
  god->UnregHonjinBB(chibi);
  test::StepFrames(1);
  // A handle turns false once its object is destroyed, so this shows that the billboard itself is
  // gone and not merely hidden.
  EXPECT_FALSE(board);
  god->RefreshSDBubble(chibi, "still there?");  // Does nothing for a chibi that is gone.
}

}  // namespace
}  // namespace vorda
