#include "features/portrait/skins/skin_move_tool.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/object/global.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "script/binding/lua_table.h"
#include "script/vorda_lua.h"
#include "support/fingers.h"
#include "support/frames.h"
#include "support/ui.h"
#include "ui/widgets/drag/drag_move_tool.h"

namespace vorda {
namespace {

using testing::ElementsAre;

class SkinCarousel : public testing::Test {
 protected:
  SkinCarousel() {
    tool->skinPanel = root->GetTransform();
    SkinVars::initFunc = [this](int skin, Handle<SkinVars> card) { filled.emplace_back(skin, card); };
    tool->initPaintingFunc = [this] { ++paintings; };
  }
  ~SkinCarousel() override { SkinVars::initFunc = nullptr; }

  std::vector<int> Orders() const {
    std::vector<int> orders;
    for (const Handle<Transform> slot : test::Find(root, "back")->Children()) {
      orders.push_back(slot->GetComponent<engine::Canvas>()->SortingOrder());
    }
    return orders;
  }

  Handle<GameObject> root = test::ShowUiFrom(R"(
size: 800
components: {SkinMoveTool: {}}
children:
  - name: back
    children:
      - {size: 100, position: [-200, 0], components: {Canvas: {overrideSorting: true, sortingOrder: 11}}}
      - {size: 100, position: [0, 0], components: {Canvas: {overrideSorting: true, sortingOrder: 13}}}
      - {size: 100, position: [200, 0], components: {Canvas: {overrideSorting: true, sortingOrder: 12}}}
      - {size: 100, components: {Canvas: {overrideSorting: true, sortingOrder: 10}}}
      - {size: 100, components: {Canvas: {overrideSorting: true, sortingOrder: 10}}}
  - {name: btnMid, size: 600, color: '#fff', components: {CBButtonDrag: {}}}
  - {name: SelectCanvas, size: 50, components: {CanvasGroup: {}}}
)");
  Handle<SkinMoveTool> tool = root->GetComponent<SkinMoveTool>();
  std::vector<std::pair<int, Handle<SkinVars>>> filled;
  int paintings = 0;
};

TEST_F(SkinCarousel, TakesOnlyAsManyCardsAsSkinsAndKeepsTheirOrdersAcrossARebase) {
  tool->initTransVars(20, 3);
  const auto slots = test::Find(root, "back")->Children();
  EXPECT_THAT(tool->dragMoveToolPainting->dragObjList, testing::SizeIs(3));
  EXPECT_FALSE(slots[3]->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(slots[4]->GetGameObject()->IsActiveSelf());
  EXPECT_THAT(Orders(), ElementsAre(11, 13, 12, 10, 10));

  tool->initTransVars(120, 3);
  EXPECT_THAT(Orders(), ElementsAre(111, 113, 112, 10, 10));
  EXPECT_EQ(tool->GetDataOffset(), 0);
}

TEST_F(SkinCarousel, SelectingASkinRedrawsEveryCardAndAsksForItsPortrait) {
  EXPECT_EQ(tool->GetDataOffset(), 0);
  tool->initTransVars(0, 3);
  tool->initSkin(2);
  EXPECT_EQ(tool->GetDataOffset(), 2);
  EXPECT_EQ(paintings, 1);
  // Each card is drawn with the skin of the place that it stands in: the selected one in the centre.
  std::map<DragMoveObj*, int> shown;
  for (const auto& [skin, card] : filled) shown[card.Get()] = skin;
  ASSERT_THAT(shown, testing::SizeIs(3));
  const Handle<SkinVars> centre = Handle<DragMoveObj>(tool->dragMoveToolPainting->dragObjList[1].get()).As<SkinVars>();
  const Handle<SkinVars> centreCard = centre->GetActionVars(0).As<SkinVars>();
  EXPECT_EQ(shown[centreCard.Get()], 2);

  // An unchanged skin is not drawn again unless forced, and a forced draw puts its card on the place.
  filled.clear();
  centre->Show(0, false);
  EXPECT_TRUE(filled.empty());
  centreCard->baseTransform->SetLocalPosition({50, 50, 0});
  centre->Show(0, true);
  ASSERT_THAT(filled, testing::SizeIs(1));
  EXPECT_EQ(centreCard->baseTransform->LocalPosition(), centre->position);
  EXPECT_EQ(centreCard->canvas->SortingOrder(), 13);
}

TEST_F(SkinCarousel, SelectingASkinWithoutCardsStillMovesTheHeadAndAsksForItsPortrait) {
  tool->initTransVars(0, 0);
  tool->initSkin(2);
  EXPECT_EQ(tool->dragMoveToolPainting->headNodeOffset, 2);
  EXPECT_EQ(paintings, 1);
  EXPECT_TRUE(filled.empty());
}

TEST_F(SkinCarousel, ADragTurnsTheCardsAndTheSettledMoveShowsTheNextSkin) {
  tool->initTransVars(0, 3);
  tool->initSkin(0);
  test::Drag({667, 375}, {267, 375});
  test::StepSeconds(1);
  EXPECT_EQ(tool->GetDataOffset(), 1);
  EXPECT_EQ(paintings, 2);
  // The card now in the centre has the centre's order; the one that went round the end passed behind all the rest.
  const auto& cards = tool->dragMoveToolPainting->dragObjList;
  const auto centreCard = Handle<DragMoveObj>(cards[1].get()).As<SkinVars>()->GetActionVars(0).As<SkinVars>();
  EXPECT_EQ(centreCard->canvas->SortingOrder(), 13);
  EXPECT_EQ(centreCard->baseTransform->LocalPosition(), Vector3(0));
  EXPECT_THAT(Orders(), ElementsAre(11, 1, 13, 10, 10));
}

TEST_F(SkinCarousel, TheOverlayFadesWithoutShowingMoreThanFull) {
  tool->initTransVars(0, 3);
  // The fade alone: at rest the carousel would bring the overlay back to full by itself.
  tool->dragMoveToolPainting->canvasGroup = nullptr;
  const auto overlay = test::Find<engine::CanvasGroup>(root, "SelectCanvas");
  tool->StartRoutine(tool->DoAlpha(0, 1, 0));
  EXPECT_EQ(overlay->alpha, 1);
  std::vector<float> seen;
  tool->StartRoutine(tool->DoAlpha(0, 2, 0.5f));
  for (int frame = 0; frame < 40; ++frame) {
    seen.push_back(overlay->alpha);
    test::StepFrames(1);
  }
  EXPECT_EQ(overlay->alpha, 2);
  // Below full all the way, until the last step gives the end value.
  EXPECT_THAT(seen, testing::Each(testing::AnyOf(testing::Le(1.0f), testing::Eq(2.0f))));
  EXPECT_THAT(seen, testing::Contains(testing::AllOf(testing::Gt(0.5f), testing::Le(1.0f))));
}

TEST_F(SkinCarousel, IsDrivenByTheSkinScreensScript) {
  VordaLua::Globals().Set("skinTool", tool);
  VordaLua::DoString(R"(
    filledByScript = {}
    vorda.SkinVars.initFunc = function(skin, card) filledByScript[#filledByScript + 1] = skin end
    skinTool.initPaintingFunc = function() shownSkin = skinTool:GetDataOffset() end
    skinTool:initTransVars(0, 3)
    skinTool:initSkin(1)
  )");
  EXPECT_EQ(VordaLua::Globals().Get<int>("shownSkin"), 1);
  const auto skins = VordaLua::DoString(R"(
    local seen = {}
    for _, skin in ipairs(filledByScript) do seen[skin + 1] = true end
    return #seen)");
  EXPECT_EQ(skins.at(0).Get<int>(), 3);
}

// The card filler is the screen script's, shared by every carousel: a return to start-up lets go of it with the
// script it came from.
TEST_F(SkinCarousel, AResetForgetsTheCardFillerThatTheScriptSet) {
  VordaLua::DoString("vorda.SkinVars.initFunc = function(skin, card) end");
  ASSERT_TRUE(SkinVars::initFunc);
  engine::ResetGlobals();
  EXPECT_FALSE(SkinVars::initFunc);
}

}  // namespace
}  // namespace vorda
