/*
 * Checks when the red point helper runs its registered checks: by kind, by panel, on an event, and
 * not before a login. Tests register kinds whose check writes a text into `ran`, then call the
 * helper and compare the order. Others watch the helper from outside, through a Lua function that
 * counts its calls, through reflection, or through a screen port. The helper is a global instance,
 * which the fixture refers to after starting the bundles.
 */
#include "ui/badges/red_point_helper.h"

#include <gmock/gmock.h>

#include "core/events/world_event.h"
#include "core/text/format.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "player/player_resources.h"
#include "script/lua_env_manager.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/frames.h"
#include "support/player.h"
#include "ui/displays/ports.h"
#include "ui/framework/ports.h"

namespace vorda {
namespace {

using testing::ElementsAre;

class RedPoints : public testing::Test {
 protected:
  RedPoints() { test::StartBundles(); }

  /// A kind whose check notes its own number.
  void Add(int type, std::vector<std::string> panels) {
    // AddNewType gives access to the new kind's list of panels, which is filled by the assignment.
    // Kind 7 notes "place 7" when its check runs.
    helper.AddNewType(type, Format("place {0}", type), [this](const std::string& str) { ran.push_back(str); }) =
        std::move(panels);
  }

  RedPointHelper& helper = RedPointHelper::_();
  std::vector<std::string> ran;
};

TEST_F(RedPoints, ChecksRunByKindOrByPanelAndOnlyAfterTheLogin) {
  Add(7, {"FriendPanel"});
  Add(6, {"ShopPanel", "FriendPanel"});
  helper.checkRedPoint(0);
  EXPECT_TRUE(ran.empty());

  test::LogInAs(test::SampleSnapshot("veteran"));
  helper.checkRedPoint(0);
  // Kind 0 runs every registered check in the order of registration, so 7 comes before 6.
  EXPECT_THAT(ran, ElementsAre("place 7", "place 6"));
  ran.clear();
  helper.checkRedPoint("FriendPanel");
  helper.checkRedPoint("ShopPanel");
  helper.checkRedPoint("NoPanel");
  helper.checkRedPoint(8);
  // "FriendPanel" gives 7 and 6, "ShopPanel" the second 6. The unknown panel and the unregistered
  // kind 8 run nothing and do not throw.
  EXPECT_THAT(ran, ElementsAre("place 7", "place 6", "place 6"));
}

// The friends' badge, as the scripts are asked to draw it.
TEST_F(RedPoints, TheEventsAreHeardFromTheFirstUseAndNotAgainOnceAReturnToTheLoginHasDroppedThem) {
  // Puts a counter in place of the script function that draws, so each drawing adds one to
  // `drawn`.
  VordaLua::DoString(R"(
    drawn = 0
    ActivityHelper = {parseUIStr = function() drawn = drawn + 1 end})");
  GameObject::Create("scripts")->AddComponent<LuaEnvManager>();
  test::StepFrames();
  LuaEnvManager::_->InitGlobalLuaFunc();
  const auto drawnAfterAChange = [] {
    // Only the difference across the event counts, so drawings caused by a login or a direct check
    // do not disturb the result.
    const int before = VordaLua::Globals().Get<int>("drawn");
    WorldEvent::Dispatcher("update_friend");
    return VordaLua::Globals().Get<int>("drawn") - before;
  };
  test::LogInAs(test::SampleSnapshot("veteran"));
  EXPECT_EQ(drawnAfterAChange(), 1);

  // Drops the event listeners; neither the second login nor the direct checks below register them
  // again.
  WorldEvent::Clear();
  test::LogInAs(test::SampleSnapshot("veteran"));
  helper.checkRedPoint(0);
  helper.checkRedPoint("HonJinPanel");
  EXPECT_EQ(drawnAfterAChange(), 0) << "only openings and direct calls check";
}

TEST(RedPointRegistry, IsKeptInStaticFieldsOfTheClassThatScriptsFindByName) {
  const engine::Class& helper = engine::ClassOf<RedPointHelper>();
  for (const char* name : {"paras", "panelDic", "_ins"}) {
    const engine::Class::Member* field = helper.FindField(name);
    ASSERT_TRUE(field) << name;
    // A static address shows that the field belongs to the class and not to an instance.
    EXPECT_TRUE(field->field->staticAddress) << name;
  }
}

// Scripts find the one instance in its field; a return to start-up lets go of it, and the next use makes it anew.
TEST_F(RedPoints, TheOneInstanceIsTheFieldsUntilAReset) {
  EXPECT_EQ(RedPointHelper::_ins.get(), &helper);
  EXPECT_EQ(VordaLua::DoString("return vorda.RedPointHelper._ins.childName").at(0).As<std::string>(), "RedPoint");
  // From here on `helper` refers to the instance that was let go, so the test must ask for it anew
  // through _().
  engine::ResetGlobals();
  EXPECT_FALSE(RedPointHelper::_ins);
  test::StartBundles();
  EXPECT_EQ(&RedPointHelper::_(), RedPointHelper::_ins.get());
}

TEST_F(RedPoints, AKindIsRegisteredOnce) {
  Add(7, {});
  // A second registration of the same number is refused even with other panels, and the first one
  // stays in force, as the single "place 7" below shows.
  EXPECT_THROW(Add(7, {"Other"}), std::invalid_argument);
  // The built-in kinds are registered already, so their numbers are taken too.
  EXPECT_THROW(helper.AddNewType(static_cast<int>(RedPointHelper::RedPointType::Store), "", nullptr),
               std::invalid_argument);
  test::LogInAs(test::SampleSnapshot("veteran"));
  helper.checkRedPoint(7);
  EXPECT_THAT(ran, ElementsAre("place 7"));
}

TEST_F(RedPoints, TheArenaAsksForItsRankPrizeOnlyWhileTheTicketsAreShortOfTheirLimit) {
  test::LogInAs(test::SampleSnapshot("veteran"));
  int asked = 0;
  // The comma expression counts the question and then answers false.
  engine::Global<ScreenPorts>().canClaimArenaPrize = [&asked] { return ++asked, false; };
  PlayerResources& player = *PlayerResources::Instance();
  player._LimitData.MaxPvP = 5;
  // With 5 tickets of 5 the port is not asked; with 4 of 5 it is asked once.
  player.PvPTicket = 5;
  helper.checkRedPoint(static_cast<int>(RedPointHelper::RedPointType::PVP));
  EXPECT_EQ(asked, 0);
  player.PvPTicket = 4;
  helper.checkRedPoint(static_cast<int>(RedPointHelper::RedPointType::PVP));
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace vorda
