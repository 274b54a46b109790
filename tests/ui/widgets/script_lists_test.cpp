/*
 * Opens a panel whose Lua script owns one list, feeds that list from Lua, and checks what its rows
 * draw and which hooks they run. Each test supplies the list's class, its layout and a row script;
 * the fixture registers them, opens the window and leaves the list in the Lua global `list`. Rows
 * report back by dispatching the "row" event, which the fixture overhears and TakeHooks returns as
 * "row" followed by the payload. The tests cover recycled, static and looping lists.
 */
#include "engine/ui/widgets/scroll_view.h"
#include "script/vorda_lua.h"
#include "ui/framework/panel_fixture.h"
#include "ui/widgets/scripted/lua_lists.h"

namespace vorda {
namespace {

using test::TakeHooks;
using testing::ElementsAre;

/// A script panel with one list, named "list", whose rows write their entries on their labels.
class ScriptLists : public test::PanelFixture {
 protected:
  // Builds a YAML list of rows named row0, row1 and so on; the layouts name row0 as their
  // template. The comma left after the last row is valid in a YAML flow sequence.
  static std::string Rows(int count) {
    std::string rows;
    for (int i = 0; i < count; ++i) {
      rows += "{name: row" + std::to_string(i) + ", anchor: top_left, pivot: 0.5, size: 100, color: '#fff', " +
              "children: [{name: label, text: ''}, {name: mark}]}, ";
    }
    return "[" + rows + "]";
  }

  /// A scroll view with that component beside it, and one row to copy.
  static std::string Recycler(const std::string& component) {
    // The view is 200 high and a row 100, so two entries fill it.
    return "{name: list, size: [100, 200], components: {ScrollView: {content: Content}, " + component +
           "}, children: [{name: Viewport, children: [{name: Content, anchor: top_left, size: [100, 200], children: " +
           Rows(1) + "}]}]}";
  }

  /// `atOpen` runs in the frame in which the screen opens.
  void Open(const std::string& listClass, const std::string& yaml, const std::string& rowScript,
            const std::function<void()>& atOpen = nullptr) {
    // The panel and the row script are registered before Start, and listening begins before the
    // window opens, so that hooks run during opening are heard too.
    AddPanel("Shelf", "list = vorda." + listClass + "('Row')", "{anchor: stretch, children: [" + yaml + "]}");
    sources["scripts/UIMain/Row.lua"] = "label = vorda.AutoBindCom.Text\n" + rowScript;
    Start();
    Overhear("row");
    object = ui->OpenWindow("Shelf")->Source();
    if (atOpen) atOpen();
    // Copies the panel script's list into a Lua global, which the scripts that tests run
    // afterwards rely on. Run also steps the frames, so `atOpen` has to come first to see the
    // opening frame.
    Run("list = _G['UIMain/Shelf'].list");
  }

  static void Run(const std::string& script) {
    VordaLua::DoString(script);
    test::StepFrames();
  }

  // The multiset sorts the texts, so expectations are written in alphabetical order whatever the
  // order of the rows. Labels of hidden rows are not among them.
  std::multiset<std::string> Shown() const {
    std::multiset<std::string> texts;
    for (const auto label : object->GetComponentsInChildren<engine::Text>()) texts.insert(label->GetText());
    return texts;
  }

  /// What the views' dispose and the row's script hear of the row that `row` names, as the screen goes.
  std::vector<std::string> HeardAtDisposalOf(const std::string& row) {
    // `row` is a Lua expression, evaluated once the list has an entry to show. The hot-fix applies
    // to the dispose of other views as well, so it reports only when `self` is the watched row.
    Run("list:SetDatas({{id = 1}}, 0); watched = " + row + R"(
         hotfix(vorda.CBView, "OnDispose", function(self)
           if self == watched then vorda.WorldEvent.Dispatcher("row", "view") end
         end))");
    ui->ClearUI();
    test::StepFrames();
    // The hot-fix is lifted once the frames after ClearUI have run, so that it does not reach
    // views disposed later.
    VordaLua::DoString("hotfix(vorda.CBView, 'OnDispose', nil)");
    return TakeHooks();
  }

  Handle<GameObject> object;
};

/// A row script that tells when the row that the test watches is disposed.
constexpr char kHearsDisposal[] = R"(
  function OnDispose() if panel == watched then vorda.WorldEvent.Dispatcher("row", "script") end end)";

// `mark` is bound by its variable's name, while `tap` names the label as its target. The label
// must be a raycast target for a tap to land on it. The text joins the panel's name and the
// entry's id, as in "Shelf1".
constexpr char kGridRow[] = R"(
  mark, tap = vorda.AutoBindCom.RectTransform, vorda.CBBridgeButton("label")
  function OnReady()
    SetSelectComponent(mark)
    label.raycastTarget = true
    tap:AddClickEvent(function() Click() end)
  end
  function OnRefresh() label:SetText(parentPanel:Name() .. Data.id) end)";

TEST_F(ScriptLists, ARecycledRowDrawsItsEntryAndCanClickItself) {
  Open("LuaGridList", Recycler("GridList: {template: row0, normalSize: 100}"), kGridRow);
  // Items count from 0, so item 1 holds id 2. The -1 leaves the selection to the tap below, which
  // has to turn `mark` on through the row's own Click.
  Run(R"(list:SetDatas({{id = 1}, {id = 2}}, -1)
         assert(list:GetItem(1):luaTable().Data.id == 2)
         list.OnClick = function(row) vorda.WorldEvent.Dispatcher("row", "clicked " .. row:Data().id) end)");
  EXPECT_THAT(Shown(), ElementsAre("Shelf1", "Shelf2"));
  const auto second = ui->GetPanel("Shelf")->GetControl("list").As<LuaGridList>()->GetItem(1);
  test::TapOn(test::Find(second->Source(), "label"));
  EXPECT_THAT(TakeHooks(), ElementsAre("row clicked 2"));
  EXPECT_TRUE(second->Source()->FindChild("mark")->IsActiveSelf());
}

// A row's table is a property: the row reads its hooks from whatever table it is given, and none leaves it without.
TEST_F(ScriptLists, ARecycledRowTakesItsHooksFromTheTableThatItIsGiven) {
  Open("LuaGridList", Recycler("GridList: {template: row0, normalSize: 100}"), kGridRow);
  // `own` has no OnData, so that hook reads nil. Refreshing after the table is taken away must do
  // nothing, which leaves one "refreshed" in all.
  Run(R"(list:SetDatas({{id = 1}}, -1)
         local row = list:GetItem(0)
         assert(not pcall(function() row.luaTable = {} end), "the table is set through its setter alone")
         local own = {OnRefresh = function() vorda.WorldEvent.Dispatcher("row", "refreshed") end}
         row:SetLuaTable(own)
         assert(row:luaTable() == own)
         assert(row.m_onRefresh == own.OnRefresh and row.m_onData == nil, "its hooks are fields scripts can read")
         row:OnRefresh()
         row:SetLuaTable(nil)
         assert(row.m_onRefresh == nil)
         row:OnRefresh())");
  EXPECT_THAT(TakeHooks(), ElementsAre("row refreshed"));
}

// A script row is disposed as a view first, so that a hot-fix of the views' dispose reaches it, and then its script
// hears of it.
TEST_F(ScriptLists, ARecycledRowIsDisposedAsAViewBeforeItsScriptHearsOfIt) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  Open("LuaGridList", Recycler("GridList: {template: row0, normalSize: 100}"), kHearsDisposal);
  EXPECT_THAT(HeardAtDisposalOf("list:GetItem(0)"), ElementsAre("row view", "row script"));
}

TEST_F(ScriptLists, AStaticRowIsDisposedAsAViewBeforeItsScriptHearsOfIt) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  Open("LuaList", "{name: list, children: " + Rows(1) + "}", kHearsDisposal);
  EXPECT_THAT(HeardAtDisposalOf("list:Item(0)"), ElementsAre("row view", "row script"));
}

TEST_F(ScriptLists, AStaticRowIsReadiedAsAViewBeforeItsScriptHearsOfIt) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  // Open is not used here because the hot-fix must be in place before the list is made, so the
  // panel script installs it first. No row exists yet to compare with, so the row is known by its
  // source's name, and a view may have no source.
  AddPanel("Shelf", R"(
    hotfix(vorda.CBView, "OnReady", function(self)
      local source = self:Source()
      if source and source:Name() == "row0" then vorda.WorldEvent.Dispatcher("row", "view") end
    end)
    list = vorda.LuaList("Row"))",
           "{anchor: stretch, children: [{name: list, children: " + Rows(1) + "}]}");
  sources["scripts/UIMain/Row.lua"] = R"(function OnReady() vorda.WorldEvent.Dispatcher("row", "script") end)";
  Start();
  Overhear("row");
  ui->OpenWindow("Shelf");
  VordaLua::DoString("hotfix(vorda.CBView, 'OnReady', nil)");
  EXPECT_THAT(TakeHooks(), ElementsAre("row view", "row script"));
}

TEST_F(ScriptLists, AFormSelectsTheEntryThatItIsGiven) {
  Open("LuaGridForm", Recycler("GridFormMono: {template: row0, groupSize: 1, itemWidth: 100, itemHeight: 100}"),
       kGridRow);
  // The second argument is an index from 0, so 1 selects the entry with id 2.
  Run("list:SetDatas({{id = 1}, {id = 2}}, 1); assert(list.selectedData.id == 2)");
  EXPECT_THAT(Shown(), ElementsAre("Shelf1", "Shelf2"));
}

TEST_F(ScriptLists, AStaticRowWithoutDataHidesAndStaysHidden) {
  Open("LuaList", "{name: list, children: " + Rows(3) + "}", R"(
    function OnData() label:SetText(Data) end
    function OnRefresh() label:SetText(label:GetText() .. "!") end)");
  // Two entries hide the third row, and the three that follow do not bring it back, so 'e' is
  // never shown. Row 0 gets "c" from OnData, one "!" from the refresh in SetDatas and another from
  // Refresh, giving "c!!". A static row's luaTable is read as a field, where a recycled row's is
  // called.
  Run("list:SetDatas({'a', 'b'}); list:SetDatas({'c', 'd', 'e'}); list:Refresh(); assert(list:Item(1).luaTable.Data == "
      "'d'); local row = list:Item(0); assert(row.m_onData == row.luaTable.OnData and row.m_onReady == nil)");
  EXPECT_THAT(Shown(), ElementsAre("c!!", "d!!"));
}

TEST_F(ScriptLists, ALoopingGridGivesItsFewCellsTheEntriesInView) {
  const std::string yaml =
      "{name: view, size: [100, 200], components: {ScrollView: {content: list}}, children: [{name: Viewport, children: "
      "[{name: list, anchor: top_left, size: [100, 200], components: {GridAndLoop: {}}, children: " +
      Rows(4) + "}]}]}";
  // A cell binds the views of its table, not its component requests.
  const auto grids = [&] {
    return test::Find(object, "list")->GetGameObject()->GetComponents<GridAndLoopBase>().size();
  };
  Open("CBLuaGridPanel", yaml, "label = vorda.CBBridgeLabel()\nfunction onTemplate(data) label:SetText(data) end",
       [&] { EXPECT_EQ(grids(), 2) << "the template's grid stays to the end of the frame"; });
  EXPECT_EQ(grids(), 1);
  // Drops whatever was heard while opening, so that the next check sees the path alone.
  TakeHooks();
  Run("vorda.WorldEvent.Dispatcher('row', list._cellLuaPath)");
  EXPECT_THAT(TakeHooks(), testing::ElementsAre("row Row")) << "the screen's script reads its cells' script by name";
  Run("list:SetSourceData({'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'})");
  EXPECT_THAT(Shown(), testing::IsSupersetOf({"a", "b"}));
  // Eight entries of 100 less the view's 200 put the end at 600, where "g" and "h" are in view.
  // Moving half a row per frame lets the four cells be handed on step by step.
  for (int y = 50; y <= 600; y += 50) {
    test::Find(object, "list")->SetAnchoredPosition({0, y});
    test::StepFrames();
  }
  EXPECT_THAT(Shown(), testing::AllOf(testing::IsSupersetOf({"g", "h"}), testing::Not(testing::Contains("a"))));

  // A count that a script sets beyond the data shows the data and reads nothing past its end.
  Run("list._itemCount = 40; list:GridLoop().maxIndex = 40");
  // 1600 is sixteen rows down, twice the length of the data. The pattern also fails on an empty
  // label, so a cell with no entry must not be showing one.
  for (int y = 650; y <= 1600; y += 50) {
    test::Find(object, "list")->SetAnchoredPosition({0, y});
    test::StepFrames();
  }
  for (const std::string& shown : Shown()) EXPECT_THAT(shown, testing::MatchesRegex("[a-h]"));
}

}  // namespace
}  // namespace vorda
