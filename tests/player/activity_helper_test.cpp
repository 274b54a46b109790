// What the activity marks ask of the store, and when they are handed to the scripts.
#include "player/activities/activity_helper.h"

#include "design/activities/operation_config.h"
#include "engine/ui/text/text.h"
#include "player/store_fixture.h"
#include "script/lua_env_manager.h"
#include "script/vorda_lua.h"
#include "support/frames.h"

namespace vorda {
namespace {

// Replaces the scripts' ActivityHelper with a recorder, so that a test can read which calls
// reached the scripts and with which arguments.
class ActivityMarks : public StoreTest {
 protected:
  ActivityMarks() {
    // Each stub adds one comma-joined line to the global list calls. table.concat takes only
    // strings and numbers, so booleans go through tostring first, and the chapter is noted only as
    // present or nil.
    VordaLua::DoString(R"(
      calls = {}
      local function note(...) calls[#calls + 1] = table.concat({...}, ",") end
      ActivityHelper = {
        checkActivityShowByType = function(kind, param) note("type", kind, param) end,
        checkActivityByPanelName = function(name) note("panel", name) end,
        parseUIStr = function(str, show, parent) note("ui", str, tostring(show), parent) end,
        CheckActivityChapterShowByType = function(chapter, hard, show)
          note("chapter", tostring(chapter ~= nil), tostring(hard), tostring(show))
        end,
      })");
    GameObject::Create("scripts")->AddComponent<LuaEnvManager>();
    // The manager gets a frame after it is added, before it is used through its static handle.
    test::StepFrames();
    LuaEnvManager::_->InitGlobalLuaFunc();
    // Activities 1 and 3 are running. 2 is left out on purpose, as one that has a row but does not
    // run.
    store->operationList = Game::OperationList{.Operations = {1, 3}};
  }

  // Reading does not empty the list, so a later expectation must repeat the earlier entries.
  std::vector<std::string> Calls() { return VordaLua::Globals().Get<std::vector<std::string>>("calls"); }
};

TEST_F(ActivityMarks, OnlyTheChapterMapTellsTheScriptsBeforeTheLogin) {
  store->SetHasLogin(false);
  ActivityHelper::CheckActivityShow(4, -1);
  ActivityHelper::CheckActivityShow("BattleMapPanel");
  ActivityHelper::ParseStr("HonJinPanel/btnStore", true, "red");
  ActivityHelper::CheckActivityChapterShowByType(nullptr, true, true);
  // Four calls were made and one arrived. Its first false stands for the null chapter, which
  // reaches Lua as nil.
  EXPECT_THAT(Calls(), ElementsAre("chapter,false,true,true"));

  store->SetHasLogin(true);
  ActivityHelper::CheckActivityShow(8, 12);
  ActivityHelper::CheckActivityShow("BattleMapPanel");
  ActivityHelper::ParseStr("HonJinPanel/btnStore", false, "red");
  EXPECT_THAT(Calls(), ElementsAre("chapter,false,true,true", "type,8,12", "panel,BattleMapPanel",
                                   "ui,HonJinPanel/btnStore,false,red"));
}

TEST_F(ActivityMarks, AnActivityIsOpenOnlyWhileRunningAndWithinThePlayersReach) {
  EXPECT_TRUE(ActivityHelper::IsActivityOpen(1));
  EXPECT_FALSE(ActivityHelper::IsActivityOpen(2));  // in the tables, but not running
  // One level above the player's own closes an activity that is still on the running list, so both
  // conditions have to hold.
  OperationConfig::_()->GetData(1)->Level = store->PlayerLevel() + 1;
  EXPECT_FALSE(ActivityHelper::IsActivityOpen(1));
}

TEST_F(ActivityMarks, AParameterCountsOnlyInAnOpenActivityOfItsType) {
  const OperationConfig& festival = *OperationConfig::_()->GetData(1);
  const int param = festival.Param.front();
  EXPECT_TRUE(ActivityHelper::GetActivityByParam(festival.OType, param));
  EXPECT_FALSE(ActivityHelper::GetActivityByParam(festival.OType, param + 1));
  EXPECT_FALSE(ActivityHelper::GetActivityByParam(festival.OType + 1, param));
  // The row of activity 1 keeps its type and parameter, but it is no longer running, so the same
  // question now gets a no.
  store->operationList->Operations = {3};
  EXPECT_FALSE(ActivityHelper::GetActivityByParam(festival.OType, param));
}

TEST_F(ActivityMarks, AShareStringHidesWhatIsShownAndGivesBackOnlyThat) {
  // An empty string gives no list at all, unlike the empty list below, so a caller has to test the
  // result before reading it.
  EXPECT_FALSE(ActivityHelper::ParseShareStr("", true));
  const Handle<GameObject> root = GameObject::Create("root");
  const Handle<GameObject> bar = GameObject::Create("bar", root->GetTransform());
  const Handle<GameObject> badge = GameObject::Create("badge", root->GetTransform());
  badge->SetActive(false);

  // Entries are split at "|", and action and path at ";". Showing what is already shown yields
  // nothing to give back, and "x", which has no path, is passed over.
  EXPECT_THAT(*ActivityHelper::ParseShareStr("Show;root/bar|x", true), IsEmpty());
  EXPECT_TRUE(bar->IsActiveSelf());

  // The badge was hidden beforehand and root/none does not exist, so only the bar is returned. A
  // caller that shows the returned objects again will not reveal the badge by mistake.
  const auto hidden = ActivityHelper::ParseShareStr("Hide;root/bar|Hide;root/badge|Hide;root/none", true);
  EXPECT_THAT(*hidden, ElementsAre(bar));
  EXPECT_FALSE(bar->IsActiveSelf());
  EXPECT_FALSE(badge->IsActiveSelf());
}

TEST_F(ActivityMarks, APlaceAndAnActivitysTextAreReadForTheScripts) {
  EXPECT_EQ(ActivityHelper::ParsePos("(61, -3, 0.5)"), Vector3(61, -3, 0.5f));

  const Handle<GameObject> parent = GameObject::Create("parent");
  const Handle<GameObject> tag = GameObject::Create("tag", parent->GetTransform());
  // The text is written to the object named "text" below the tag, not to the tag itself.
  const Handle<GameObject> label = GameObject::Create<RectTransform>("text", tag->GetTransform());
  label->AddComponent<engine::Text>();
  ActivityHelper::CheckActivityText(parent, "tag", "Double drops", true);
  EXPECT_TRUE(tag->IsActiveSelf());
  EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "Double drops");
  ActivityHelper::CheckActivityText(parent, "tag", "ignored", false);
  EXPECT_FALSE(tag->IsActiveSelf());
  // There is no such child. The call has to return quietly, and getting past it is the whole
  // check.
  ActivityHelper::CheckActivityText(parent, "missing", "ignored", true);
}

}  // namespace
}  // namespace vorda
