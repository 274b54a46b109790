/*
 * Exercises the scrolling lists, grids, forms, stacks and loops through whole screens built from
 * layout text. Each test composes scroll views with Scroller, binds them to a ListScreen through
 * the fixture, hands over data, and then scrolls, clicks or drags. A panel owns the data and the
 * selection, while the view inside it keeps a small pool of cells and moves them to the indices in
 * sight. Cells write their number into a label and switch a mark on when selected, so the tests
 * read results off the screen with Shown and Marked. Scripts see the same panels and views through
 * globals.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "core/text/text.h"
#include "engine/object/reflection.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/layout.h"
#include "fixtures/list_screens.h"
#include "script/binding/lua_env.h"
#include "script/vorda_lua.h"
#include "support/fingers.h"
#include "support/frames.h"
#include "support/ui.h"
#include "ui/widgets/effects/ui_masks.h"
#include "ui/widgets/lists/grid_and_loop.h"
#include "ui/widgets/lists/ugui_com_un_list.h"

namespace vorda {
namespace {

using test::NumberedCell;
using testing::ElementsAre;
using testing::IsEmpty;

// The text x is a placeholder that is no number. Shown reads labels as numbers, so this template
// has to stay out of sight.
const std::string kCell = "{name: template, size: 100, children: [{name: label, text: x}, {name: mark}]}";

/// A scroll view of 400 by 400 with one component beside it.
std::string Scroller(const std::string& name, const std::string& component, const std::string& cells = kCell,
                     bool isSideways = false) {
  // Both the viewport and the content are 400 long by this layout, which is where the pool sizes
  // below come from: cells of 100 fill the view with four, and one more is kept for a row that is
  // partly scrolled out.
  const std::string axes = isSideways ? "horizontal: true, vertical: false" : "vertical: true";
  return "{name: " + name + ", size: 400, color: '#fff', components: {ScrollView: {content: Content, " + axes + "}, " +
         component + "}, children: [{name: Viewport, children: [{name: Content, anchor: top_left, size: 400, " +
         "children: [" + cells + "]}]}]}";
}

// The vector is shared with the panel, so a removal through the panel also shortens the caller's
// copy. Each value equals its original index, which lets a test tell entries from positions.
std::shared_ptr<std::vector<std::shared_ptr<int>>> Numbers(int count) {
  auto numbers = std::make_shared<std::vector<std::shared_ptr<int>>>();
  for (int i = 0; i < count; ++i) numbers->push_back(std::make_shared<int>(i));
  return numbers;
}

// Plain values for the grids. Unlike the shared pointers above, they cannot be null to say that an
// entry is absent.
std::vector<int> Ints(int count) {
  std::vector<int> values(count);
  std::iota(values.begin(), values.end(), 0);
  return values;
}

class ListsTest : public testing::Test {
 protected:
  void Show(const std::string& child) {
    // The root stretches over the screen, and the parts inside it are found by their names, which
    // therefore have to match what ListScreen binds.
    root = test::ShowUiFrom("{anchor: stretch, children: [" + child + "]}");
    screen = host.AddView<test::ListScreen>(root);
  }

  void ShowHidden(const std::string& scroller, size_t poolSize);

  void ShowList(const std::string& settings = "") {
    Show(Scroller("list", "GridList: {template: template, " + settings + "}"));
    // Records the entry of the clicked cell, not its index. After a removal the two differ.
    screen->list->OnClick = [this](Handle<NumberedCell> cell) { clicks.push_back(*cell->Data()); };
  }

  Handle<RectTransform> Content() const { return test::Find(root, "Content"); }

  void ScrollTo(Vector2 position) {
    // Moves the content directly, without a finger, so no inertia follows; the frame lets the view
    // rebind its cells.
    Content()->SetAnchoredPosition(position);
    test::StepFrames();
  }

  /// The numbers that the shown cells say, or only the marked ones.
  std::vector<int> Shown(bool onlyMarked = false) const {
    std::vector<int> numbers;
    // Takes the labels of active cells alone, which leaves out the template and the cells parked
    // in the pool.
    for (const auto label : root->GetComponentsInChildren<engine::Text>()) {
      const bool isMarked = label->GetGameObject()->Parent()->FindChild("mark")->IsActiveSelf();
      if (isMarked || !onlyMarked) numbers.push_back(Parse<int>(label->GetText()));
    }
    // A cell's place among the children says nothing about its index, since cells are reused, so
    // the numbers are put in order.
    std::ranges::sort(numbers);
    return numbers;
  }
  std::vector<int> Marked() const { return Shown(true); }

  // Collects the indices of the cells with a given flag set. Cells without data are skipped,
  // because a reused one may still carry a flag from before.
  std::vector<int> GridCellsThatAre(bool test::UnfoldingCell::*flag) const {
    std::vector<int> indices;
    for (const auto cell : *screen->grid) {
      if (cell->HasData() && (*cell).*flag) indices.push_back(cell->dataIndex);
    }
    std::ranges::sort(indices);
    return indices;
  }

  CBView host;
  Handle<GameObject> root;
  Handle<test::ListScreen> screen;
  std::vector<int> clicks;
};

TEST_F(ListsTest, ALongListHasFewRowsAndKeepsItsSelectionThroughScrolling) {
  ShowList();
  screen->list->SetData(Numbers(200), 3);
  // The template and five rows: 400 / 100 = 4 in view and one more. The 200 entries have no
  // influence on it.
  EXPECT_EQ(Content()->ChildCount(), 1 + 5);
  // The selected entry is scrolled to the top of the view, and selecting it through SetData counts
  // as a click.
  EXPECT_THAT(Shown(), ElementsAre(3, 4, 5, 6, 7));
  EXPECT_THAT(clicks, ElementsAre(3));
  EXPECT_EQ(screen->list->selectView->parentPanel, screen);

  // The very end: 200 * 100 - 400 = 19600. Rows 196 to 199 fill the view, and the fifth row of the
  // pool stands just above them.
  ScrollTo({0, 19600});
  EXPECT_THAT(Shown(), ElementsAre(195, 196, 197, 198, 199));
  EXPECT_THAT(Marked(), IsEmpty());
  EXPECT_EQ(screen->list->GetItem(199)->Position().y, -19900);

  ScrollTo({0, 0});
  // The selection lives in the panel as an index, so the mark returns with whichever row is bound
  // to entry 3.
  EXPECT_THAT(Marked(), ElementsAre(3));
  screen->list->Click(1);
  EXPECT_THAT(Marked(), ElementsAre(1));
  // Scripts reach a cell's entry and the panel's handlers.
  EXPECT_TRUE(engine::ClassOf<test::NumberedCell>().FindField("data"));
  VordaLua::Globals().Set("list", screen->list);
  VordaLua::Globals().Set("cell", screen->list->GetItem(2));
  EXPECT_TRUE(VordaLua::DoString("list:OnItemClick(cell) return list.selectedIndex == 2").at(0).As<bool>());
  EXPECT_THAT(Marked(), ElementsAre(2));
  // Index -1 tells the panel that the row has been freed, and its cell is no longer found under 2.
  VordaLua::DoString("list:OnItemFresh(cell:GetRectTransform(), -1)");
  EXPECT_FALSE(screen->list->GetItem(2));
  screen->list->Click(1);
  // Takes out the click of the script and the one just made. The record goes from 3, 1, 2, 1 back
  // to 3, 1.
  clicks.erase(clicks.end() - 2, clicks.end());

  screen->list->Select(199);
  // Row 199 would stand at the top at 19900, but the scroll is held at the end, 19600.
  EXPECT_EQ(Content()->AnchoredPosition().y, 19600);
  EXPECT_THAT(clicks, ElementsAre(3, 1, 199));
}

TEST_F(ListsTest, AStretchedListSizesItsPoolToTheScreen) {
  // The replacement hits the list itself and not its content, because it includes the name in
  // front of the size.
  Show(ReplaceAll(Scroller("list", "GridList: {template: template}"), "list, size: 400", "list, margin: 20"));
  // The list is 750 - 2 * 20 = 710 high. That takes eight rows of 100 to cover, and one more makes
  // nine.
  EXPECT_EQ(screen->list->gridView->cacheCount, 9);
  EXPECT_EQ(test::ScreenRectOf(screen->list->gridView).Min(), Vector2(20, 20));
}

// The selected index stays where it is: the entry that comes to stand there is marked, and the one removed after it
// passes the selection on to the entry that follows.
TEST_F(ListsTest, RemovalKeepsTheSelectedIndexForTheEntryThatComesToStandThere) {
  ShowList();
  const auto numbers = Numbers(6);
  screen->list->SetData(numbers, 3);
  // The entries are now 0, 2, 3, 4, 5, and index 3 holds 4. The mark moves there without a click,
  // as the record below shows.
  screen->list->Remove(1);
  EXPECT_THAT(Marked(), ElementsAre(4));
  EXPECT_EQ(screen->list->selectedIndex, 3);
  EXPECT_EQ(screen->list->gridView->selectIndex, 3);

  screen->list->RemoveSelected();
  EXPECT_THAT(Shown(), ElementsAre(0, 2, 3, 5));
  EXPECT_THAT(Marked(), ElementsAre(5));
  // The panel works on the vector it was given, so the caller sees both removals.
  EXPECT_EQ(numbers->size(), 4);

  // From 0, 2, 3, 5 with the last selected, each removal passes the selection to the new last
  // entry: 3, then 2, then 0. The fourth empties the list and clicks nothing.
  for (int i = 0; i < 4; ++i) screen->list->RemoveSelected();
  EXPECT_THAT(clicks, ElementsAre(3, 5, 3, 2, 0));
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_EQ(Content()->Size().y, 400);
}

TEST_F(ListsTest, AShortListIsAsLongAsItsViewAndStaysAtItsStart) {
  ShowList();
  screen->list->SetData(Numbers(2), 1);
  // Two rows need 200, but the content never gets shorter than the view. That leaves nothing to
  // scroll, so the selected second row cannot be brought to the top.
  EXPECT_EQ(Content()->Size().y, 400);
  EXPECT_EQ(Content()->AnchoredPosition().y, 0);
  EXPECT_THAT(Marked(), ElementsAre(1));

  // An empty pointer stands for no data and gives the same length as a short list.
  screen->list->SetData({}, 0);
  EXPECT_EQ(Content()->Size().y, 400);
}

// A list takes its rows letter by letter; a grid takes its numbered cells by number, so that each names its index.
TEST_F(ListsTest, NewDataTakesTheCellsInTheOrderOfTheirNames) {
  const auto namesOfTheFirst = [](auto list) {
    std::vector<std::string> names;
    for (int index = 0; index < 4; ++index) names.push_back(list->GetItem(index)->Name());
    return names;
  };
  // Rows of 30 in a view of 400, and five rows of three with one more row in the window.
  Show(Scroller("list", "GridList: {template: template, normalSize: 30}") + ", " +
       Scroller("grid", "GridView: {template: template, groupSize: 3}"));
  // 400 / 30 is 13.3, so 14 rows cover the view and one more makes 15. More than ten are needed
  // here, or the two orders of names could not be told apart.
  ASSERT_EQ(screen->list->gridView->cacheCount, 15);
  screen->list->SetData(Numbers(20), 0);
  // In letter order (10) and (11) come before (2).
  EXPECT_THAT(namesOfTheFirst(screen->list->gridView), ElementsAre("item (0)", "item (1)", "item (10)", "item (11)"));
  screen->grid->SetData(Ints(20), -1);
  // The grid has 15 cells as well, five rows of three, so it has a cell (10) that could come too
  // early.
  EXPECT_THAT(namesOfTheFirst(screen->grid->gridView), ElementsAre("item (0)", "item (1)", "item (2)", "item (3)"));
}

// The cell joins the free ones and its listener is told before its index loses it.
TEST_F(ListsTest, AFreedCellIsStillItsIndexsWhileItsListenerHearsOfIt) {
  Show(Scroller("list", "GridList: {template: template}") + ", " +
       Scroller("grid", "GridView: {template: template, groupSize: 3}"));
  screen->list->SetData(Numbers(3), 0);
  screen->grid->SetData(Ints(3), -1);
  const Handle<GridList> list = screen->list->gridView;
  const Handle<GridView> grid = screen->grid->gridView;
  std::vector<bool> stillItsIndexs;
  const Handle<RectTransform> row = list->GetItem(0), cell = grid->GetItem(1);
  // The panel's own handler is kept and called from the new one; without it the panel would not
  // learn that the row is free.
  const auto tellList = list->OnItemFresh;
  list->OnItemFresh = [&](Handle<RectTransform> freed, int index) {
    // Asked before the panel's handler runs, while the view is still inside its call to free the
    // row.
    if (freed == row) stillItsIndexs.push_back(list->GetItem(0) == row);
    tellList(freed, index);
  };
  const auto tellGrid = grid->OnItemFresh;
  grid->OnItemFresh = [&](Handle<RectTransform> freed, int index, int group) {
    if (freed == cell) stillItsIndexs.push_back(grid->GetItem(1) == cell);
    tellGrid(freed, index, group);
  };
  list->CollectItem(0);
  // Frees the whole group of three cells. The handler above picks out the second, to look at one
  // that is not at the group's start.
  grid->CollectGroup(0);
  EXPECT_THAT(stillItsIndexs, ElementsAre(true, true));
  EXPECT_FALSE(list->GetItem(0));
  EXPECT_FALSE(grid->GetItem(1));
}

// Scripts read the maps from data index to row or cell, and the free ones, under their names.
TEST_F(ListsTest, ScriptsReadTheRowsOfEveryIndexAndTheFreeOnes) {
  Show(Scroller("list", "GridList: {template: template}") + ", " +
       Scroller("grid", "GridView: {template: template, groupSize: 3}"));
  screen->list->SetData(Numbers(3), 0);
  screen->grid->SetData(Ints(4), -1);
  const Handle<GridList> list = screen->list->gridView;
  VordaLua::Globals().Set("list", list);
  VordaLua::Globals().Set("grid", screen->grid->gridView);
  VordaLua::Globals().Set("second", list->GetItem(1));
  VordaLua::Globals().Set("fourth", screen->grid->gridView->GetItem(3));
  // Three of the five rows are bound, which leaves 2. The grid's four entries fill two groups of
  // three, and a group takes all its cells even past the data, so 15 - 6 = 9 are free. The fourth
  // entry opens the second group, element [2][1] in a script.
  EXPECT_TRUE(VordaLua::DoString("return #list.dataList == 3 and list.dataList[2] == second and #list.cacheList == 2 "
                                 "and #grid.childList == 15 - 6 and #grid.gridTrans == 2 and #grid.gridTrans[1] == 3 "
                                 "and grid.gridTrans[2][1] == fourth")
                  .at(0)
                  .As<bool>());

  // The rows behind the removed one move up by an index: the second row becomes the first, and the
  // freed row makes the free ones 3.
  list->RemoveItem(0);
  ASSERT_EQ(list->dataList.size(), 2);
  EXPECT_EQ(list->dataList[0], list->GetItem(0));
  EXPECT_TRUE(VordaLua::DoString("return list.dataList[1] == second and #list.cacheList == 3").at(0).As<bool>());
}

TEST_F(ListsTest, AContentLeftShorterThanItsViewIsHeldByItsEnd) {
  ShowList();
  screen->list->SetData(Numbers(6), 0);
  // The view grows to 1000 while the content stays at the 600 of its six rows.
  screen->list->gridView->GetRectTransform()->SetSizeDelta({400, 1000});
  // The new size has to reach the viewport before the list measures it.
  engine::Layout::Flush();
  screen->list->gridView->Select(0, true);
  // Aligned at the end, the content stands at 600 - 1000 = -400, even though the first row was
  // asked for.
  EXPECT_EQ(Content()->AnchoredPosition().y, -400);
}

TEST_F(ListsTest, AResizedListCentredOnItsRectangleTakesItsUpperLeftCornerForItsPivot) {
  ShowList();
  const Handle<RectTransform> list = screen->list->gridView->GetRectTransform();
  const Rect before = test::ScreenRectOf(screen->list->gridView);
  // Moving the pivot to the centre shifts a rectangle of 400 by half its size; the next line moves
  // it back, so that it covers the same place as before.
  list->SetPivot(Vector2(0.5f));
  list->SetAnchoredPosition(list->AnchoredPosition() + Vector2(200, -200));
  // Sent by name, the way the engine delivers the message.
  screen->list->gridView->GetGameObject()->SendMessage("Resize");
  EXPECT_EQ(list->Pivot(), Vector2(0, 1));
  // The pivot has changed again but the place on the screen has not, so the resize has to correct
  // the position along with the pivot.
  EXPECT_EQ(test::ScreenRectOf(screen->list->gridView), before);
}

TEST_F(ListsTest, AnIndexOutsideTheDataClearsTheSelection) {
  ShowList();
  const auto hint = screen->list->gridView->nextTips = GameObject::Create("hint");
  screen->list->SetData(Numbers(10), 2);
  // Index 12 does not exist, so the list scrolls to its end and selects nothing. Rows 6 to 9 are
  // in view at 600, with row 5 kept above them.
  screen->list->SetData(Numbers(10), 12);
  EXPECT_THAT(Shown(), ElementsAre(5, 6, 7, 8, 9));
  EXPECT_THAT(Marked(), IsEmpty());

  test::StepFrames();
  // At the end there is nothing more to hint at; scrolled back to 100, there is.
  EXPECT_FALSE(hint->IsActiveSelf());
  ScrollTo({0, 100});
  EXPECT_TRUE(hint->IsActiveSelf());

  screen->list->SetData({}, 0);
  EXPECT_THAT(screen->list->GetItemList(), IsEmpty());
  // Neither the index outside the data nor the empty data was reported as a click.
  EXPECT_THAT(clicks, ElementsAre(2));
}

TEST_F(ListsTest, RowsAreCentredAndMakeRoomForTheUnfoldedOne) {
  ShowList("normalSize: 90, offset: [8, 0], centerType: CenterViewCount, canUnfolder: true, unfolderSize: 50");
  screen->list->SetData(Numbers(2), 0);
  // Four rows of 90 fit the view and two are there, so the first is moved down by (4 - 2) / 2 = 1
  // row: -(8 + 90) = -98. The unfolded first row then pushes the second down by 90 + 50, to -238.
  EXPECT_EQ(screen->list->GetItem(0)->Position().y, -98);
  EXPECT_EQ(screen->list->GetItem(1)->Position().y, -238);

  screen->list->SetData(Numbers(10), 0);
  EXPECT_EQ(screen->list->GetItem(0)->Position().y, -8);
  // Ten rows of 90, the unfolded 50 and the margin of 8 make 958.
  EXPECT_EQ(Content()->Size().y, 958);

  // More rows than fit shift the first by less than nothing, which the first position worked out takes for 0.
  const Handle<GridList> list = screen->list->gridView;
  // Set on the view itself, past the panel, so that the raw shift can be read before a position is
  // worked out.
  list->SetData(10);
  EXPECT_FLOAT_EQ(list->offsetIndex, (4 - 10) * 0.5f);
  // Asking for the position is what resets offsetIndex, so the order of these expectations
  // matters.
  EXPECT_EQ(list->GetPosition(0, false), 0);
  EXPECT_EQ(list->offsetIndex, 0);
}

// A row laid out to stretch across the list, in a content that stretches too, hangs from the content's upper left
// corner all the same: it keeps its size delta and its anchored x, and only its anchored y follows its entry.
TEST_F(ListsTest, RowsAndTheContentHangFromTheirUpperLeftCornerHoweverTheyAreLaidOut) {
  // The margins of 10 and 30 give a stretched row a size delta of -40 in width, the number that
  // has to survive the change of anchors.
  const std::string stretchedCell =
      ReplaceAll(kCell, "size: 100", "anchor: stretch_top, pivot: [0, 1], height: 90, margin: [10, 0, 30, 0]");
  Show(ReplaceAll(Scroller("list", "GridList: {template: template, offset: [8, 8]}", stretchedCell),
                  "Content, anchor: top_left, size: 400", "Content, anchor: stretch_top, pivot: [0, 1], height: 400"));
  screen->list->SetData(Numbers(10), 0);
  const Handle<GridList> list = screen->list->gridView;

  for (const Handle<RectTransform> rect : {Content(), list->GetItem(0), list->GetItem(2)}) {
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 1)) << rect->Name();
    EXPECT_EQ(rect->AnchorMax(), Vector2(0, 1)) << rect->Name();
    EXPECT_EQ(rect->Pivot(), Vector2(0, 1)) << rect->Name();
  }
  EXPECT_EQ(list->GetItem(0)->AnchoredPosition(), Vector2(10, -8));
  // Two rows of 100 below the margin of 8: -(8 + 200) = -208. The x of 10 is still the template's
  // left margin.
  EXPECT_EQ(list->GetItem(2)->AnchoredPosition(), Vector2(10, -208));
  // With both anchors in one corner the size is the size delta itself, so the width reads -40.
  EXPECT_EQ(list->GetItem(2)->Size(), Vector2(-40, 90));
}

// Only a grid whose cells keep their places leaves them as its template has them.
TEST_F(ListsTest, AGridLeavingItsCellsInPlaceLeavesTheirAnchors) {
  const std::string centred = ReplaceAll(kCell, "size: 100", "anchor: center, size: 100");
  Show(Scroller("placed", "GridView: {template: template}", centred) + ", " +
       Scroller("kept", "GridView: {template: template, ignorPos: true}", centred));
  const Handle<RectTransform> placed = test::Find(root, "placed/Viewport/Content/template");
  const Handle<RectTransform> kept = test::Find(root, "kept/Viewport/Content/template");
  EXPECT_EQ(placed->AnchorMin(), Vector2(0, 1));
  // The grid covers 467 to 867 across and 175 to 575 upwards. A cell of 100 in its upper left
  // corner has its centre at 467 + 50 and 575 - 50.
  EXPECT_EQ(test::ScreenRectOf(placed).Center(), Vector2(517, 525));
  EXPECT_EQ(kept->AnchorMin(), Vector2(0.5f));
  // The middle of the content, where the template's centre anchor puts it.
  EXPECT_EQ(test::ScreenRectOf(kept).Center(), Vector2(667, 375));
}

TEST_F(ListsTest, ALoadedListIsAsLongAsItsViewBeforeItHasData) {
  const std::pair<std::string, std::string> lists[] = {
      {"list", "GridList"}, {"form", "GridFormMono"}, {"grid", "GridView"}};
  std::string scrollers;
  for (const auto& [name, kind] : lists) {
    // The content starts at 100, shorter than its view, so a length of 400 can only come from the
    // list when it loads.
    scrollers += (scrollers.empty() ? "" : ", ") +
                 ReplaceAll(Scroller(name, kind + ": {template: template, offset: [0, 60]}"),
                            "Content, anchor: top_left, size: 400", "Content, anchor: top_left, size: 100");
  }
  // No data is given on purpose: the lengths are read straight after the screen is bound.
  Show(scrollers);
  for (const auto& [name, kind] : lists) {
    EXPECT_EQ(test::Find(root, name + "/Viewport/Content")->Size().y, 400) << kind;
  }
}

TEST_F(ListsTest, AHintShowsUntilTheVeryEndOfTheScroll) {
  ShowList();
  const Handle<GridList> list = screen->list->gridView;
  list->nextTips = GameObject::Create("hint");
  screen->list->SetData(Numbers(10), 0);
  // The position runs from 1 at the start to 0 at the end. Anything above 0, however small, still
  // counts as more to come.
  list->OnValueChanged({0, 1e-9f});
  EXPECT_TRUE(list->nextTips->IsActiveSelf());
  list->OnValueChanged({0, 0});
  EXPECT_FALSE(list->nextTips->IsActiveSelf());
}

TEST_F(ListsTest, APickerFollowsTheFingerAndSettlesOnARow) {
  ShowList("isAutoChangeSelect: true");
  screen->list->SetData({}, 0);
  // A picker without data has no row to settle on, and a drag must neither select nor click one.
  test::Drag({667, 300}, {667, 500});
  test::StepSeconds(2);
  EXPECT_THAT(clicks, IsEmpty());

  screen->list->SetData(Numbers(20), 0);
  test::Press({667, 200});
  // Moves by 10 at a time, so that the rows pass the picker one by one and each gets its click.
  // The first 0 in the record comes from SetData.
  for (float y = 220; y <= 450; y += 10) test::MoveTo({667, y});
  test::StepSeconds(1);
  EXPECT_THAT(clicks, ElementsAre(0, 1, 2));
  test::Release({667, 450});
  test::StepSeconds(0.5);
  // The finger went up by 250, and the list settles on a whole row: row 2, at 2 * 100.
  EXPECT_EQ(Content()->AnchoredPosition().y, 200);
  EXPECT_THAT(Marked(), ElementsAre(2));
}

TEST_F(ListsTest, AFormHidesTheCellsPastItsDataAndScrollsSideways) {
  Show(Scroller("form", "GridFormMono: {template: template, groupSize: 3, itemWidth: 200}", kCell, true));
  // Three columns of three are in the pool, 400 / 200 = 2 and one more. Seven of those nine cells
  // have data, and the other two are hidden.
  screen->form->SetData(Numbers(7), -1);
  EXPECT_EQ(Shown(), Ints(7));
  EXPECT_THAT(Marked(), IsEmpty());

  screen->form->SetData(Numbers(29), 28);
  // 28 / 3 is 9, so the last entry is in column 9. The columns bound are 7 to 9, from entry 21 on,
  // and the last of them has two entries.
  EXPECT_THAT(Shown(), ElementsAre(21, 22, 23, 24, 25, 26, 27, 28));
  EXPECT_THAT(Marked(), ElementsAre(28));
  // Column 9 starts at 9 * 200 = 1800, and 28 is the second of its column, one cell down.
  EXPECT_EQ(screen->form->GetItem(28)->Position(), Vector2(1800, -100));
  // Ten columns are 2000 long, less the view of 400.
  EXPECT_EQ(Content()->AnchoredPosition().x, -1600);
  ScrollTo({-250, 0});
  // At 250 the first column, 0 to 199, is out of sight, and column 1 starts with entry 3.
  EXPECT_EQ(Shown().front(), 3);
}

TEST_F(ListsTest, AFormShorterThanItsViewTakesTheViewsLength) {
  Show(Scroller("form", "GridFormMono: {template: template, groupSize: 3, itemWidth: 150}", kCell, true));
  // Up to six entries make at most two columns, 2 * 150 = 300, which is shorter than the view. No
  // entries at all give the same result.
  for (const int count : {0, 4, 6}) {
    screen->form->SetData(Numbers(count), 0);
    EXPECT_EQ(Content()->Size(), Vector2(400, 400)) << count << " entries";
    EXPECT_EQ(Content()->AnchoredPosition(), Vector2(0, 0)) << count << " entries";
  }
  screen->form->SetData(Numbers(10), 9);
  // Ten entries need four columns: 4 * 150 = 600.
  EXPECT_EQ(Content()->Size(), Vector2(600, 400));
}

// A form of one column has no pitch across by then, so its cells are as narrow as that.
TEST_F(ListsTest, AFormsCellsTakeItsPitchForTheirSize) {
  Show(Scroller("form", "GridFormMono: {template: template, groupSize: 3, itemWidth: 120, itemHeight: 80}") + ", " +
       Scroller("column", "GridFormMono: {template: template, itemWidth: 120, itemHeight: 80}"));
  for (const auto& [form, size] : {std::pair("form", Vector2(120, 80)), std::pair("column", Vector2(0, 80))}) {
    const Handle<RectTransform> content = test::Find(root, std::string(form) + "/Viewport/Content");
    ASSERT_GT(content->ChildCount(), 0) << form;
    for (const Owned<GameObject>& cell : content->GetGameObject()->Children()) {
      EXPECT_EQ(RectTransform::Require(cell)->Size(), size) << form << " " << cell->Name();
    }
  }
}

TEST_F(ListsTest, AListSwitchesItsImageOnToTakeDragsAndTheGridsOnlyHideTheirs) {
  const std::pair<std::string, std::string> lists[] = {
      {"list", "GridList: {template: template}"},
      {"form", "GridFormMono: {template: template, groupSize: 3}"},
      {"grid", "GridView: {template: template, groupSize: 4}"},
  };
  std::string scrollers;
  for (const auto& [name, component] : lists) {
    // The image starts disabled, so that switching it on can only be the list's doing.
    scrollers += (scrollers.empty() ? "" : ", ") +
                 ReplaceAll(Scroller(name, component), "components: {", "components: {Image: {enabled: false}, ");
  }
  Show(scrollers);
  for (const auto& [name, component] : lists) {
    const Handle<engine::Image> image = test::Find<engine::Image>(root, name);
    ASSERT_TRUE(image) << name;
    // An image takes drags when it is enabled, even if it is fully transparent. The alpha is 0 for
    // all three kinds.
    EXPECT_EQ(image->IsEnabled(), name == "list") << name;
    EXPECT_EQ(image->GetColor().a, 0) << name;
  }
}

/// A list inside a part that is hidden when the screen is bound, which is shown before the list is given entries. Its
/// pool and cells are made as the screen is bound, for the length that the list has there.
void ListsTest::ShowHidden(const std::string& scroller, size_t poolSize) {
  Show("{name: chooser, anchor: stretch, active: false, children: [" + scroller + "]}");
  // The template counts as a child besides the pool.
  EXPECT_EQ(Content()->ChildCount(), 1 + poolSize);
  test::Find(root, "chooser")->GetGameObject()->SetActive(true);
}

TEST_F(ListsTest, AFormHiddenWhenItsScreenIsBoundMakesItsCellsWithItsScreen) {
  // Three columns of three, as for a form that is visible from the start.
  ShowHidden(Scroller("form", "GridFormMono: {template: template, groupSize: 3, itemWidth: 200}", kCell, true), 9);
  EXPECT_EQ(screen->form->itemDic.size(), 9u);
  screen->form->SetData(Numbers(7), 2);
  // Data that arrives later finds the cells ready; another child here would mean a second pool.
  EXPECT_EQ(Content()->ChildCount(), 1 + 9);
  EXPECT_EQ(Shown(), Ints(7));
  EXPECT_THAT(Marked(), ElementsAre(2));
  screen->form->SetData(Numbers(4), -1);
  EXPECT_EQ(Content()->ChildCount(), 1 + 9);
  EXPECT_EQ(Shown(), Ints(4));
}

TEST_F(ListsTest, AListHiddenWhenItsScreenIsBoundMakesItsCellsWithItsScreen) {
  ShowHidden(Scroller("list", "GridList: {template: template}"), 5);
  EXPECT_EQ(screen->list->itemDic.size(), 5u);
  screen->list->SetData(Numbers(7), 2);
  EXPECT_EQ(Content()->ChildCount(), 1 + 5);
  // Seven rows can scroll by up to 300, so the selected row 2 can still come to the top, at 200.
  EXPECT_THAT(Shown(), ElementsAre(2, 3, 4, 5, 6));
  EXPECT_THAT(Marked(), ElementsAre(2));
  screen->list->SetData(Numbers(3), 0);
  EXPECT_EQ(Content()->ChildCount(), 1 + 5);
  EXPECT_EQ(Shown(), Ints(3));
}

TEST_F(ListsTest, GroupedRowsHaveOneMarkAndCloseUpAfterARemoval) {
  // A row of this list is a group with two cells of its own, so an entry's row is its index
  // divided by 2.
  const std::string pair = ReplaceAll(kCell, "template", "a") + ", " + ReplaceAll(kCell, "template", "b");
  Show(Scroller("groups", "GridList: {template: template}",
                "{name: template, size: 100, children: [{name: childList, children: [" + pair + "]}]}"));
  for (const auto& [row, group] : screen->groups->groupDic) EXPECT_EQ(group->parent, screen->groups);
  LuaEnv lua;
  lua.Global().Set("groups", screen->groups);
  lua.DoString(R"(
    local rows, cells = 0, 0
    for row, group in pairs(groups.groupDic) do
      rows = rows + 1
      assert(group.parent == groups and group.childList:GetGameObject():Name() == "childList")
      for _, cell in ipairs(group.itemList) do
        cells = cells + 1
        assert(cell.grid == groups, "a row's cells belong to the panel")
      end
    end
    assert(rows > 0 and cells == 2 * rows)
  )",
               "test");
  screen->groups->SetData(Numbers(21), 3);
  // 21 entries make 11 rows, and 11 * 100 - 400 = 700 is the end, where the last row has one
  // entry.
  ScrollTo({0, 700});
  EXPECT_EQ(Shown().back(), 20);
  ScrollTo({0, 0});
  screen->groups->Click(0);
  EXPECT_THAT(Marked(), ElementsAre(0));

  screen->groups->Remove(1);
  // The entries after the removed one close up across the rows: five rows of two show ten numbers
  // without a gap between 2 and 10.
  EXPECT_THAT(Shown(), ElementsAre(0, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  // Here the mark goes to the entry that takes the removed one's place, 2 at index 1, and leaves
  // the clicked 0.
  EXPECT_THAT(Marked(), ElementsAre(2));
  // Twenty entries are left, which is ten full rows.
  EXPECT_EQ(Content()->Size().y, 1000);

  screen->groups->SetData(Numbers(0), -2);
  EXPECT_EQ(screen->groups->gridView->selectIndex, -1) << "the row of -2 is -1, which the rows clamp to 0";
}

TEST_F(ListsTest, AGridUnfoldsOneRowAndMarksTheClickedRowAgainWhenItIsBound) {
  using Cell = test::UnfoldingCell;
  Show(Scroller("grid", "GridView: {template: template, groupSize: 4, unfolderSize: 60}"));
  const auto grid = screen->grid;
  grid->OnClick = [&](int entry) { clicks.push_back(entry); };
  grid->SetData(Ints(10), -1);
  // A value is never absent: the last row's two cells past the data show the value 0.
  std::vector<std::pair<int, int>> shown;
  for (const auto cell : grid->GetItemList()) shown.emplace_back(cell->dataIndex, cell->Data());
  std::ranges::sort(shown);
  EXPECT_EQ(shown.size(), 12);
  EXPECT_THAT(std::vector(shown.end() - 3, shown.end()),
              ElementsAre(std::pair(9, 9), std::pair(10, 0), std::pair(11, 0)));
  EXPECT_EQ(grid->itemList[0]->parentPanel, screen);
  LuaEnv lua;
  lua.Global().Set("grid", grid);
  // The pool has five rows of four, 20 cells. GetItemList gives the 12 that the three rows of data
  // use, which include the two past the end.
  lua.DoString("assert(#grid:ItemList() == 20 and #grid:GetItemList() == 12 and grid:curItem() == nil)", "test");

  grid->SetData(Ints(80), 7);
  // Entry 7 is in row 1, and the row unfolds as a whole.
  EXPECT_THAT(GridCellsThatAre(&Cell::isUnFolder), ElementsAre(4, 5, 6, 7));
  // Binding tells only the cells of the open row; the others keep their look.
  for (const auto cell : *grid) {
    if (cell->HasData()) EXPECT_EQ(cell->changes, cell->groupIndex == 1 ? 1 : 0) << cell->dataIndex;
  }
  // Row 2 stands below the open row: 2 * 100 + 60 = 260. Entry 9 is the second in its row, at x =
  // 100.
  EXPECT_EQ(grid->gridView->GetItem(9)->AnchoredPosition(), Vector2(100, -260));
  grid->Click(5);
  EXPECT_THAT(GridCellsThatAre(&Cell::isSelect), ElementsAre(5));
  const auto clicked = grid->GetLast();
  // The end of the scroll: 20 rows of 100 and the unfolded 60, less the view of 400. Row 16 is at
  // the top there, and the pool of five begins with row 15.
  ScrollTo({0, 1660});
  EXPECT_EQ(grid->gridView->groupIndex, 15);
  ScrollTo({0, 0});
  // Rebinding marks the whole row of the click, and the cell clicked last stays the one that was clicked.
  EXPECT_THAT(GridCellsThatAre(&Cell::isSelect), ElementsAre(4, 5, 6, 7));
  EXPECT_EQ(grid->GetLast(), clicked);
  // A click unmarks only the cell clicked before, which has since been bound elsewhere: the row keeps its marks until
  // it is bound again.
  grid->Click(9);
  EXPECT_THAT(GridCellsThatAre(&Cell::isSelect), ElementsAre(4, 5, 6, 7, 9));
  EXPECT_THAT(clicks, ElementsAre(5, 9));

  grid->UnFolder(grid->GetLast());
  EXPECT_THAT(GridCellsThatAre(&Cell::isUnFolder), ElementsAre(8, 9, 10, 11));
  EXPECT_THAT(GridCellsThatAre(&Cell::drawnOpen), ElementsAre(8, 9, 10, 11));
  // Row 2 is the open one now, so its extra 60 lies below entry 9 and no longer above it.
  EXPECT_EQ(grid->gridView->GetItem(9)->AnchoredPosition().y, -200);
  // Both have to be undone before the new data, or it would be laid out with an open row and old
  // marks. 2000 is 20 rows with nothing unfolded.
  grid->Folder();
  grid->ResetSelected();
  grid->SetData(Ints(80), -1);
  EXPECT_THAT(GridCellsThatAre(&Cell::isSelect), IsEmpty());
  EXPECT_EQ(Content()->Size().y, 2000);
}

// A new map leaves the cells where they stand, unknown to the grid, and the next data takes them all again.
TEST_F(ListsTest, AGridStartingANewMapLosesNoCell) {
  Show(Scroller("grid", "GridView: {template: template, groupSize: 4}"));
  const Handle<GridView> grid = screen->grid->gridView;
  screen->grid->SetData(Ints(10), -1);
  grid->FreshSize(true);
  EXPECT_FALSE(grid->GetItem(0));
  // Ten entries in groups of four take three rows.
  EXPECT_EQ(Content()->Size().y, 300);

  // Five rows of four need the whole pool, so a cell lost with the old map would leave an index
  // without one.
  screen->grid->SetData(Ints(20), -1);
  std::vector<Handle<RectTransform>> cells;
  for (int i = 0; i < 20; ++i) cells.push_back(grid->GetItem(i));
  for (size_t i = 0; i < cells.size(); ++i) {
    EXPECT_TRUE(cells[i]) << i;
    // A cell handed out twice would stand for two indices and be counted twice here.
    EXPECT_EQ(std::ranges::count(cells, cells[i]), 1) << i;
  }
}

// New data measures the clip mask of the grid itself, and leaves those of its cells to themselves.
TEST_F(ListsTest, AGridMeasuresItsOwnClipMaskForNewData) {
  const std::string cell = "{name: template, size: 100, components: {UIClipMask: {}}}";
  Show(Scroller("grid", "GridView: {template: template}, UIClipMask: {}", cell));
  const Handle<GridView> grid = screen->grid->gridView;
  screen->grid->SetData(Ints(3), -1);
  test::StepFrames();
  // Emptied by hand, so that any other value afterwards shows that the mask was measured again.
  grid->GetComponent<UIClipMask>()->rectOffset = Rect();
  for (const Handle<UIClipMask> mask : Content()->GetGameObject()->GetComponentsInChildren<UIClipMask>(true))
    mask->rectOffset = Rect();
  screen->grid->SetData(Ints(3), -1);
  EXPECT_NE(grid->GetComponent<UIClipMask>()->rectOffset, Rect());
  for (const Handle<UIClipMask> mask : Content()->GetGameObject()->GetComponentsInChildren<UIClipMask>(true))
    EXPECT_EQ(mask->rectOffset, Rect()) << mask->GetGameObject()->Name();
}

TEST_F(ListsTest, AShortGridCentresItself) {
  Show(Scroller("grid", "GridView: {template: template, isCenter: true}", kCell, true));
  screen->grid->SetData(Ints(2), -1);
  // Two cells of 100 make the grid itself 200 wide, half of its laid-out width.
  EXPECT_EQ(screen->grid->GetRectTransform()->Size().x, 200);
  EXPECT_EQ(screen->grid->Position().x, -40);
}

TEST_F(ListsTest, CellsOfDifferentSizesAreStackedInTheOrderOfTheData) {
  // The first cell is 50 high, but its child reaches 80, and the taller one counts. Twelve cells
  // of unequal height make a fixed pitch useless.
  std::string cells = "{name: item (0), size: 50, children: [{name: tall, size: 80}]}";
  for (int i = 1; i < 12; ++i) cells += ", {name: item (" + std::to_string(i) + "), size: 30}";
  Show(Scroller("stack", "GridViewEx: {ignorPos: true, offset: [0, 5, 0, 0]}", cells));
  screen->stack->SetData(Ints(12), -1);
  // Margin 5, then 80 + 5 for the first cell and 30 + 5 for the second.
  EXPECT_EQ(screen->stack->gridView->GetItem(2)->AnchoredPosition().y, -(5 + 85 + 35));

  // Stacking again makes every child of the content the pool, and starts a new map.
  const Handle<GridViewEx> stack = screen->stack->gridView;
  const Handle<RectTransform> third = stack->GetItem(2);
  // Put out of place first, so that only a new stacking can bring it back to the position above.
  third->SetAnchoredPosition({0, 0});
  stack->_modify = true;
  test::StepFrames(2);
  EXPECT_EQ(third->AnchoredPosition().y, -(5 + 85 + 35));
  EXPECT_FALSE(stack->GetItem(2));
  // The first cell takes 85 and the other eleven 35 each, without the gap after the last: 85 + 385
  // - 5 = 465.
  EXPECT_EQ(Content()->Size().y, 85 + 11 * 35 - 5);
  screen->stack->SetData(Ints(12), -1);
  // Data shrinking from twelve to one keeps the cells and hides those that are left over.
  screen->stack->SetData(Ints(1), -1);
  EXPECT_TRUE(screen->stack->itemList[0]->IsActive());
  EXPECT_FALSE(screen->stack->itemList[1]->IsActive());
  EXPECT_EQ(screen->stack->itemList[1]->rectTransform, screen->stack->itemList[1]->GetRectTransform());
  stack->Resize();
  EXPECT_EQ(stack->cacheCount, 5) << "a resize fits the window to the view again";
  EXPECT_EQ(stack->content, Content());
  EXPECT_EQ(stack->rectTransform, stack->GetRectTransform());
}

TEST_F(ListsTest, ScriptsReachWhatThePanelsAndTheirCellsKeepAndDo) {
  // Scripts look members up by name at run time, so a name missing from a class shows up here and
  // not when the tests are built.
  const struct {
    const engine::Class& type;
    std::vector<std::string> fields, methods;
  } cases[] = {
      {engine::ClassOf<vorda::GridGroupPanel<test::NumberedCell>>(), {"groupDic"}, {"Remove", "OnItemFresh"}},
      {engine::ClassOf<vorda::GridGroupItem<test::NumberedCell>>(),
       {"childList", "parent", "itemList"},
       {"SetItemData", "OnReady"}},
      {engine::ClassOf<vorda::GridListPanel<test::NumberedCell>>(), {}, {"OnChangeSelect", "OnItemClick"}},
      {engine::ClassOf<vorda::GridViewPanel<test::UnfoldingCell>>(),
       {"last", "selectGroupIndex"},
       {"OnItemClick", "OnItemFresh"}},
      {engine::ClassOf<test::UnfoldingCell>(), {"data"}, {"SetData", "OnData"}},
      {engine::ClassOf<test::StackedCell>(), {"data"}, {"SetData"}},
      {engine::ClassOf<test::ClonedView>(), {"data"}, {"SetData"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.type.Name());
    for (const std::string& field : test.fields) EXPECT_TRUE(test.type.FindField(field)) << field;
    for (const std::string& method : test.methods)
      EXPECT_FALSE(test.type.FindMethods(method).methods.empty()) << method;
  }
  // Both forms of these methods are registered, so a script can call either.
  EXPECT_EQ(engine::ClassOf<vorda::GridGroupPanel<test::NumberedCell>>().FindMethods("Remove").methods.size(), 2);
  EXPECT_EQ(engine::ClassOf<vorda::ListPanel<test::ClonedView>>().FindMethods("Deselect").methods.size(), 2);
}

TEST_F(ListsTest, ACloningListGrowsAndKeepsOneSelection) {
  Show("{name: clones, children: [{name: row}]}");
  const auto list = screen->clones;
  list->OnSelect = [&](int index) { clicks.push_back(index); };
  list->SetData(std::vector<std::string>{"a", "b", "c"}, 1);
  list->SetData(std::vector<std::string>{"d", "e"}, -1);
  // The third row is kept and hidden, not destroyed, when there is less data.
  ASSERT_EQ(list->childList.size(), 3);
  EXPECT_FALSE(list->childList[2]->Source()->IsActiveSelf());
  // An index of -1 leaves the selected row selected, and it now shows the new second entry.
  EXPECT_EQ(list->selectView->Data(), "e");

  list->childList[1]->TrySelect();
  // Row 0 is not the selected one, so taking the selection from it has no effect.
  list->childList[0]->TryDeselect();
  EXPECT_THAT(clicks, ElementsAre(1, 1));
  // OnSelect has reported index 1 twice by now, but the row itself was selected a single time.
  EXPECT_EQ(list->childList[1]->selections, 1);
  list->childList[1]->TryDeselect();
  EXPECT_FALSE(list->selectView);
  // The current selection is cleared, while the last one is still remembered.
  EXPECT_EQ(list->lastSelect, list->childList[1]);
}

TEST_F(ListsTest, FixedListsWrapTheChildrenThatTheyFind) {
  Show("{name: fixed, children: [" + kCell + "]}, {name: texts, children: [{name: gap}, {name: b, text: B}]}");
  ASSERT_EQ(screen->fixed->Count(), 1);
  EXPECT_TRUE(screen->fixed->Item(0)->label);
  // The child without a text is passed over, so the one row found is b.
  ASSERT_EQ(screen->texts->Count(), 1);
  EXPECT_EQ(screen->texts->Item(0)->GetText(), "B");

  int walked = 0;
  for (const Handle<engine::Text> text : *screen->texts) {
    // Added while the walk is under way; an iterator into a plain vector could not stand the
    // growth.
    if (++walked == 1) screen->texts->childList.push_back(text);
  }
  EXPECT_EQ(walked, 2) << "a walk reaches the rows added during it";
}

TEST_F(ListsTest, ALoopCarriesItsCellsRoundWithinItsLimits) {
  std::string cells;
  // Twelve cells in two columns make six rows, two more than the view of 400 holds.
  for (int i = 0; i < 12; ++i) cells += "{anchor: top_left, pivot: 0.5, size: 100}, ";
  Show(Scroller("loop", "Mask: {}", cells));
  const auto loop = Content()->GetGameObject()->AddComponent<GridAndLoop>();
  std::vector<int> shown(12, -1);
  // Keeps, for each cell, the index it was last filled with. A cell that is hidden and not filled
  // keeps its old number here.
  loop->onInitializeItem = [&](Handle<GameObject>, int cell, int index) { shown[cell] = index; };
  loop->ConstraintCount = 2;
  loop->maxIndex = 15;
  bool isLaidOut = false;
  // The callback comes with a later frame, not from within the call, as the two checks around the
  // step show.
  loop->InitList([&] { isLaidOut = true; });
  EXPECT_FALSE(isLaidOut);
  test::StepFrames();
  EXPECT_TRUE(isLaidOut);
  EXPECT_EQ(shown, Ints(12));
  // Cell 3 is in row 1 and column 1; with a centred pivot that is 100 + 50 on each axis.
  EXPECT_EQ(Content()->Child(3)->LocalPosition(), Vector3(150, -150, 0));
  // Scripts see what the last initialisation took stock of: the content, and the view's size and world corners.
  VordaLua::Globals().Set("loop", loop);
  VordaLua::Globals().Set("content", Content());
  const auto view = test::Find(root, "loop")->WorldCorners();
  VordaLua::Globals().Set("upperLeft", view[1]);
  VordaLua::Globals().Set("lowerRight", view[3]);
  // The loop keeps its corners in another order than WorldCorners: its first is the upper left and
  // its fourth the lower right, while those are elements 1 and 3 of the view.
  EXPECT_TRUE(VordaLua::DoString("return loop.mTrans == content and loop.mRTrans == content and loop.SR_size.x == 400 "
                                 "and loop.conners[1] == upperLeft and loop.conners[4] == lowerRight")
                  .at(0)
                  .As<bool>());

  loop->PositionAtIndex(9, 0);
  // Index 9 is in row 4, 9 / 2, which starts at 400.
  EXPECT_EQ(Content()->AnchoredPosition().y, 400);
  // Cells 0 to 2 were carried six rows down, which adds 12 to their indices. Cell 3 would get 15,
  // but maxIndex is the first index not shown, so it is hidden and not filled.
  EXPECT_THAT(shown, ElementsAre(12, 13, 14, 3, 4, 5, 6, 7, 8, 9, 10, 11));
  EXPECT_EQ(Content()->Size().y, 850);
  EXPECT_FALSE(Content()->Child(3)->GetGameObject()->IsActiveSelf());
  ScrollTo({0, 0});
  EXPECT_EQ(shown, Ints(12));

  loop->maxIndex = 4;
  loop->InitList();
  loop->WrapContent();
  // A limit of 4 leaves indices 0 to 3, and cell 4 is the first to be hidden.
  EXPECT_FALSE(Content()->Child(4)->GetGameObject()->IsActiveSelf());

  // Re-binding in place is a wrap pass alone: the limits stay as they are set until the next initialisation.
  loop->minIndex = 6;
  loop->ResetGrid();
  EXPECT_EQ(loop->minIndex, 6);
}

TEST_F(ListsTest, AScrollBarListFillsEachRowAsItComesRound) {
  Show(R"({name: column, size: [100, 400], children: [{name: rows}, {name: row, size: 100},
           {name: bar, components: {ScrollBar: {onValueChanged: {target: column, method: OnDragSlider}}}}],
           components: {UGUI_ComUnList: {m_itemParent: rows, m_item: row, m_sb: bar, m_itemHeight: 100, m_fixedColCount: 4,
                                          m_firstItemPos: [0, 20]}}})");
  const auto list = test::Find<UGUI_ComUnList>(root, "column");
  // Set before Init, because the fill callback reads the list through this global while Init is
  // still running.
  VordaLua::Globals().Set("column", list);
  std::vector<int> filled, firstShown;
  list->Init(10, [&](Handle<Transform>, int index) {
    filled.push_back(index);
    firstShown.push_back(VordaLua::DoString("return column.m_curShowStartIndex").at(0).As<int>().value());
  });
  EXPECT_EQ(list->m_showArea, Vector2(100, 400));
  // Five rows of 100 serve the ten entries: four in view and one more.
  EXPECT_EQ(list->m_allItemArea, Vector2(0, 500));
  // One row above the position given: 20 + 100 = 120. A row that passes this or the lower end
  // comes round to the other side.
  EXPECT_EQ(list->m_firstItemPos, Vector2(0, 120));
  EXPECT_EQ(list->m_lastItemPos, Vector2(0, -500));
  // Small steps, so that a single row at a time comes round. Init filled 0 to 4, and the scroll
  // fills 5 to 9 once each.
  for (int step = 1; step <= 20; ++step) list->m_sb->SetValue(step / 20.0f);
  EXPECT_EQ(filled, Ints(10));

  EXPECT_THAT(firstShown, ElementsAre(0, 0, 0, 0, 0, 0, 1, 2, 3, 4)) << "a row is filled before the shown indices move";
  filled.clear();
  firstShown.clear();
  for (int step = 19; step >= 0; --step) list->m_sb->SetValue(step / 20.0f);
  // On the way back the five rows that show 5 to 9 take the entries above them, nearest first.
  EXPECT_THAT(filled, ElementsAre(4, 3, 2, 1, 0));
  EXPECT_THAT(firstShown, ElementsAre(5, 4, 3, 2, 1));
}

}  // namespace
}  // namespace vorda
