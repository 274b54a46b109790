/*
 * Drives the Lua host VordaLua, and the components and helpers that scripts work with, using
 * scripts that the tests pack themselves. ScriptHost packs a small set and then starts the
 * bundles; after that a script is found by its path without the folder scripts/ and the ending.
 * Most tests run a chunk with DoString and read the outcome back through Global, from C++ objects
 * or from asserts inside the chunk. Others step frames, press keys or send events and look at what
 * the scripts recorded.
 */
#include "script/vorda_lua.h"

#include <gmock/gmock.h>

#include "core/events/world_event.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "engine/object/reflection.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "script/excute_lua_on_start.h"
#include "script/lua_auto_bind.h"
#include "script/lua_env_manager.h"
#include "script/lua_protocol_handler.h"
#include "script/lua_scroll_rect.h"
#include "script/table_helpers.h"
#include "support/bundles.h"
#include "support/content.h"
#include "support/fingers.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/tables.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Reads a Lua global as a C++ value. A name that is not set gives 0 for an int, which the test of
// the two environments relies on after the clean-up.
template <class T>
T Global(std::string_view name) {
  return VordaLua::Globals().Get<T>(name);
}

class ScriptHost : public testing::Test {
 public:
  ScriptHost() {
    // Each script serves a case: Notes writes a name that is also a global, VordaLuaEnv counts its
    // runs, silent returns nothing and number returns something that is not a table. The damaged
    // files start with the signature of a compiled Lua chunk and go on with plain text, so they
    // cannot load.
    test::PackContent({
        {"scripts/UIMain/Notes.lua", "title = greeting .. '!'; greeting = 'own'; function me() return self end"},
        {"scripts/VordaLuaEnv.lua", "return {InitVordaLuaEnv = function() inits = (inits or 0) + 1 end}"},
        {"scripts/silent.lua", "local _ = 1"},
        {"scripts/number.lua", "return 5"},
        {"scripts/Utils/config.lua", "ZrVipURL = 'https://vip.example/'"},
        {"scripts/broken.lua", "local function inner()\n error('no good')\nend\ninner()"},
        {"text/script/luas64/damaged.bytes", "\x1bLua garbage"},
        {"text/script/luas32/damaged.bytes", "\x1bLua garbage"},
    });
    // Comes after the packing, since the scripts are read from the bundles that this starts.
    test::StartBundles();
  }
};

TEST_F(ScriptHost, EachLoadGetsATableOfItsOwnOverTheGlobals) {
  VordaLua::DoString("greeting = 'hello'");
  // A loaded script reads through to the globals but writes to its own table: title becomes
  // \"hello!\" from the global greeting, and the script's own greeting leaves the global as it
  // was. The global under the script's path holds the latest load, so the second one takes the
  // first one's place.
  const LuaTable first = VordaLua::Load("UIMain/Notes");
  const LuaTable second = VordaLua::Load("UIMain/Notes");
  EXPECT_FALSE(first == second);
  EXPECT_TRUE(first.Get<LuaFunction>("me").Call<LuaTable>() == first);
  EXPECT_TRUE(Global<LuaTable>("UIMain/Notes") == second);
  EXPECT_EQ(second.Get<std::string>("title"), "hello!");
  EXPECT_EQ(Global<std::string>("greeting"), "hello");
}

TEST_F(ScriptHost, AMissingScriptIsSilentAndABadOneIsAnError) {
  EXPECT_FALSE(VordaLua::DoFileString("absent").has_value());
  EXPECT_FALSE(VordaLua::Load("absent"));
  // A script that returns 5 gives an empty result, while one that returns nothing makes Require
  // throw.
  EXPECT_FALSE(VordaLua::Require("number"));
  EXPECT_THROW(VordaLua::Require("silent"), LuaError);
  EXPECT_THROW(VordaLua::DoFileString("damaged"), LuaError);
  EXPECT_THAT([] { VordaLua::DoString("require('broken')"); }, ThrowsMessage<LuaError>(HasSubstr("broken:2: no good")));
  // Lua's own require raises an error for a missing script, where DoFileString and Load above just
  // come back empty.
  EXPECT_THAT([] { VordaLua::DoString("require('absent')"); },
              ThrowsMessage<LuaError>(HasSubstr("no script 'absent'")));

  // The fixture packs no script of protocol codes, so Init must get by without one and take over
  // nothing.
  LuaProtocolHandler protocols;
  protocols.Init();
  EXPECT_FALSE(protocols.CheckReplaceProtocol(194));
}

// Reading the script again is a step of its own, which a hot-fix can replace.
TEST(ScriptProtocols, TakeOverTheCodesThatTheirScriptListsAsTheirReadingGives) {
  // The two lists are kept apart: 194 is asked for through CheckReplaceProtocol and 11002 through
  // ContainInLuaRPC.
  test::PackContent({{"scripts/Net/LuaOpCode.lua",
                      "ReceiveOpCode = {194}; LuaRPCOpCode = {11002}; function HandleRecieveOpCode() end"}});
  test::StartBundles();
  LuaProtocolHandler protocols;
  protocols.Init();
  EXPECT_TRUE(protocols.CheckReplaceProtocol(194));
  EXPECT_TRUE(protocols.ContainInLuaRPC(11002));

  VordaLua::DoString("hotfix(vorda.LuaProtocolHandler, 'InitLua', function(self) end)");
  // A new handler is needed, because the first has already read its codes. With InitLua replaced
  // by an empty function, Init finishes without reading the lists.
  LuaProtocolHandler unread;
  unread.Init();
  EXPECT_FALSE(unread.CheckReplaceProtocol(194));
}

// Disposing lets go of the codes and the handlers once; the second call finds nothing to do.
TEST(ScriptProtocols, DisposingOnceTakesNothingOverAnyMore) {
  test::PackContent({{"scripts/Net/LuaOpCode.lua",
                      "ReceiveOpCode = {194}; LuaRPCOpCode = {11002}; handled = 0\n"
                      "function HandleLuaRPCOpCode() handled = handled + 1 end"}});
  test::StartBundles();
  LuaProtocolHandler protocols;
  protocols.Init();
  protocols.Dispose();
  protocols.Dispose();
  EXPECT_FALSE(protocols.CheckReplaceProtocol(194));
  EXPECT_FALSE(protocols.ContainInLuaRPC(11002));
  // The code was listed before the disposal, so a handler that had kept its Lua function would
  // raise the count here.
  protocols.HandleRPC(11002, 0);
  // The counter lives in the script's own table, so it is reached through the global named after
  // the script's path and not as a plain global.
  EXPECT_EQ(VordaLua::DoString("return _G['Net/LuaOpCode'].handled")[0].As<int>(), 0);
}

// The design constants take their texts from the configuration script, and one that it does not define keeps its value.
TEST_F(ScriptHost, TheConfigurationScriptSetsTheTextsThatItDefines) {
  test::ProvideTable("GlobalConfig", "KS,N\nconfig,value");
  // The constants' exploration item looks its row up.
  test::ProvideTable("Items",
                     "KN,S,N,N,S,N[],S,S,N,N,N,N,N,N[],N,N[]\n"
                     "id,name,type,quality,res,param,des,getway,bptype,isshow,iscanuse,iscanbatchuse,"
                     "batchusemaxcount,gainType,limitnum,detailWay");
  VordaLua::LazyInit();  // as the start-up has before it loads the tables
  VordaLua::DoString("assert(vorda.GlobalDesignConfig.ZrVipURL() == nil, 'a text before the first load')");
  test::LoadConstants("", {{"SensorDataURL", "https://sensor.example/"}});
  // The two texts have different sources: ZrVipURL comes from the packed configuration script and
  // SensorDataURL from the constants just loaded. The script does not mention the second, so
  // running it must not clear it.
  GlobalDesignConfig::Init(true);
  EXPECT_EQ(GlobalDesignConfig::ZrVipURL(), "https://vip.example/");
  EXPECT_EQ(GlobalDesignConfig::SensorDataURL(), "https://sensor.example/");
  VordaLua::DoString(
      "assert(vorda.GlobalDesignConfig.NoticeURL() == nil, 'a text that no script defined')\n"
      "assert(vorda.GlobalDesignConfig.LoginFailCountAndWaitTime == nil, 'a field that no script defined')");
}

// Scripts read the constants from the class: a property through its getter, which they cannot assign, a field as it is.
TEST_F(ScriptHost, ScriptsReadTheDesignConstantsOfTheClass) {
  test::ProvideTable("Items", test::kNoItems);
  test::LoadConstants("DayBegin,6\nShopTokoyo,9", {{"NoticeURL_Japan", "https://notice.example/"}});
  // A property is read by calling it, DayBegin(), while a field such as ShopTokoyo is read and
  // written by its bare name.
  VordaLua::DoString(
      "assert(vorda.GlobalDesignConfig.DayBegin() == 6)\n"
      "assert(vorda.GlobalDesignConfig.NoticeURL() == 'https://notice.example/')\n"
      "assert(vorda.GlobalDesignConfig.ShopTokoyo == 9)\n"
      "vorda.GlobalDesignConfig.ShopTokoyo = 10");
  EXPECT_EQ(GlobalDesignConfig::ShopTokoyo, 10);
  // The refused assignment must also leave the value alone, which the next check confirms with 6.
  EXPECT_THROW(VordaLua::DoString("vorda.GlobalDesignConfig.DayBegin = 7"), LuaError);
  EXPECT_EQ(GlobalDesignConfig::DayBegin(), 6);
}

// The bus's dispatcher is made by its accessor, whoever asks first.
TEST_F(ScriptHost, ScriptsMakeTheBusThroughItsAccessor) {
  // The accessor has to be called first; the private field is then no longer nil. Asking after a
  // name that nobody listens to gives false and raises no error.
  VordaLua::DoString(
      "local bus = vorda.WorldEvent.instance()\n"
      "assert(bus ~= nil and vorda.WorldEvent._instance ~= nil, 'no bus')\n"
      "assert(bus:HasRegister('nobody listens') == false)");
}

TEST_F(ScriptHost, MakesTheChibisEmptyModelFactory) {
  VordaLua::DoString("assert(vorda.ModelFactory() ~= nil, 'no model factory')");
}

TEST_F(ScriptHost, InitialisesOnceForEachEnvironment) {
  EXPECT_GT(VordaLua::GetLuaMemory(), 0) << "the environment comes with the host";
  // The script adds one to inits each time it runs, so two calls that leave 1 show that the second
  // did nothing.
  VordaLua::InitVordaEnv();
  VordaLua::InitVordaEnv();
  VordaLua::CleanSomethingForLua();
  EXPECT_EQ(Global<int>("inits"), 1);

  // Drops the environment with its globals, so the memory reads 0 and the counter is gone. The
  // next InitVordaEnv runs the script again and counts from the start: 1 and not 2.
  VordaLua::CleanLuaEnv();
  EXPECT_EQ(VordaLua::GetLuaMemory(), 0);
  EXPECT_EQ(Global<int>("inits"), 0);
  VordaLua::InitVordaEnv();
  EXPECT_EQ(Global<int>("inits"), 1);
}

// Of the digests and byte helpers, only the key of a text is there for scripts.
TEST_F(ScriptHost, ReachOfTheDigestsOnlyTheKeyOfAText) {
  // There are two ways to be absent. A closed method raises an error as soon as it is named, hence
  // the pcall around the bare access, while a class that scripts do not know reads as nil.
  VordaLua::DoString(R"(
    assert(vorda.MD5HashGenerator.GenerateKeyFromString("") == "d41d8cd98f00b204e9800998ecf8427e", "the key")
    local digests = vorda.MD5HashGenerator
    assert(not pcall(function() return digests.GetMD5HashFromBytes end), "the digest of bytes")
    assert(not pcall(function() return digests.GenerateKey end), "the digest of a value")
    assert(vorda.SysUtil == nil and vorda.FileCheckHelper == nil, "encodings and fingerprints")
    assert(vorda.BigEndianHelper == nil and vorda.MTRandom == nil, "bytes and random numbers"))");
}

TEST_F(ScriptHost, TurnsAListOfArgumentsIntoAnArrayUnchanged) {
  VordaLua::DoString(R"(
    local list = vorda.UtilNorra.ToArrary({3, "three", true})
    assert(#list == 3 and list[1] == 3 and list[2] == "three" and list[3] == true, "the same values, in order")
    assert(#vorda.UtilNorra.ToArrary({}) == 0, "an empty list"))");
}

TEST(ScriptTick, ComesEveryTwoSecondsAndWorksOffABacklogOneACall) {
  std::vector<bool> ticks;
  // The interval is two seconds and what is left over is kept. 1.5 is too little; 0.5 more makes 2
  // and ticks, leaving 0; 5 ticks and leaves 3. The next call adds nothing but ticks and leaves 1,
  // and the last finds too little.
  for (const float seconds : {1.5f, 0.5f, 5.0f, 0.0f, 0.0f}) ticks.push_back(VordaLua::Upadte(seconds));
  EXPECT_THAT(ticks, ElementsAre(false, true, true, true, false));
}

TEST(ScriptTick, ScriptsReadAndSetTheIntervalAndTheTimeSinceTheLastTick) {
  VordaLua::Upadte(0.5f);
  const std::vector<Any> read =
      VordaLua::DoString("return vorda.VordaLua.s_timeInterval, vorda.VordaLua.s_timeElapsed");
  EXPECT_EQ(read.at(0).As<float>(), 2.0f);
  EXPECT_EQ(read.at(1).As<float>(), 0.5f);
  // With the interval cut to 1, the 0.5 already gathered and the 0.5 below are just enough; at the
  // old interval the call would not tick. Nothing is left over.
  VordaLua::DoString("vorda.VordaLua.s_timeInterval = 1");
  EXPECT_TRUE(VordaLua::Upadte(0.5f));
  EXPECT_FLOAT_EQ(VordaLua::s_timeElapsed, 0.0f);
}

TEST(ScriptPacking, NamesTheLineOfASyntaxError) {
  EXPECT_THAT(test::TryPackContent({{"scripts/bad.lua", "\n\nif then"}}), ElementsAre(HasSubstr("scripts/bad.lua:3")));
}

TEST(ScriptGlue, ABarRedrawsOnItsOwnEventsWithTheLastTip) {
  VordaLua::DoString(
      "drawn = {}; util = {initResList = function(bar, ids) table.insert(drawn, bar:Name() .. ids) end}");
  const auto bar = GameObject::Create("bar")->AddComponent<ExcuteLuaOnStart>();
  bar->luaFunction = "util.initResList";
  bar->tip = "2,4";
  // The first draw happens as the frames pass and uses the tip set above, so the function's name
  // and the tip must be in place before this.
  test::StepFrames();
  // With false the 7 is used for this one draw, and the next draws go back to \"2,4\". With true,
  // further down, 9 stays as the tip for the draws that follow.
  bar->Call("7", false);
  bar->Excute();
  WorldEvent::Dispatcher("player_sakura_event");
  bar->Call("9", true);
  WorldEvent::Dispatcher("ITEM_RESTORE_NTF");
  WorldEvent::Dispatcher("update_email");
  // The bar must stop listening when it goes: the event sent next adds nothing to the list.
  engine::DestroyNow(bar);
  WorldEvent::Dispatcher("player_sakura_event");
  EXPECT_THAT(ExtentionBase::_ToList<std::string>(Global<LuaTable>("drawn")),
              ElementsAre("bar2,4", "bar7", "bar2,4", "bar2,4", "bar9", "bar9"));
}

TEST(ScriptGlue, TheManagerBindsGlobalsAndRunsTheBackKey) {
  VordaLua::DoString(R"(
    backs, playerData = 0, {}
    util = {back = function() backs = backs + 1 end}
    ActivityHelper = {parseUIStr = function(text) return #text end})");
  const auto manager = GameObject::Create("scripts")->AddComponent<LuaEnvManager>();
  // Comes before InitGlobalLuaFunc has bound the Lua table, so this entry is dropped; the count of
  // keys at the end is 1, for mode alone.
  manager->WritePlayerData("early", "lost");
  // The back key already works here, before the globals are bound, and raises backs to 1.
  test::HitKey(engine::Key::Escape);
  // Scripts find the manager where compiled code does.
  VordaLua::DoString("vorda.LuaEnvManager._:InitGlobalLuaFunc()");
  manager->WritePlayerData("mode", "ten");
  EXPECT_EQ(Global<int>("backs"), 1);
  EXPECT_EQ(manager->activityShowParseStr.Call<int>("four"), 4);
  // No script defined this one, so it stays empty and does not make the binding fail.
  EXPECT_FALSE(manager->towerFunction);
  EXPECT_EQ(Global<LuaTable>("playerData").Keys().size(), 1u);

  // The manager still holds Lua functions at this point, such as the one that parses the activity
  // text. CleanScriptFuncRefs lets them go, and only then do all the bridges count as released.
  EXPECT_FALSE(VordaLua::AllScriptBridgesReleased());
  VordaLua::CleanScriptFuncRefs();
  EXPECT_TRUE(VordaLua::AllScriptBridgesReleased());
}

// Before the main script has run, as while the update asks whether to download, the key's script fails on the missing
// util, and the frame says so.
TEST(ScriptGlue, TheBackKeyBeforeTheMainScriptReportsTheMissingUtil) {
  GameObject::Create("scripts")->AddComponent<LuaEnvManager>();
  // Announced before the key is pressed, since the error comes out during that frame. The second
  // press has no such line and must run without an error, as util exists by then.
  test::ExpectError("util");
  test::HitKey(engine::Key::Escape);
  VordaLua::DoString("backs = 0; util = {back = function() backs = backs + 1 end}");
  test::HitKey(engine::Key::Escape);
  EXPECT_EQ(Global<int>("backs"), 1);
}

TEST(ScriptGlue, AHotfixFillsAnEmptyHookEvenAfterItHasRun) {
  GameObject::Create("puppet")->AddComponent<LuaAutoBind>();
  // Lets two frames pass with the hook still empty, so the patch meets a method that has already
  // run. Two frames with it then add the name twice.
  test::StepFrames(2);
  VordaLua::DoString(
      "names = ''; hotfix(vorda.LuaAutoBind, 'OnFrame', function(self) names = names .. self:Name() end)");
  test::StepFrames(2);
  EXPECT_EQ(Global<std::string>("names"), "puppetpuppet");
}

}  // namespace
}  // namespace vorda

namespace vorda {
namespace {

TEST_F(ScriptHost, ChangesTheLayersOfATreeAsAMethodOfItsTransform) {
  const auto root = GameObject::Create("root");
  GameObject::Create("child", root->GetTransform());
  VordaLua::Globals().Set("tree", root->GetTransform());
  // One call on the root has to reach the child too. ClearChild below is refused, so being a
  // helper for transforms does not by itself make a function a method for scripts.
  VordaLua::DoString("tree:ChangeLayersRecursively('UI')");
  EXPECT_EQ(root->Layer(), engine::Layers::Index("UI"));
  EXPECT_EQ(root->GetTransform()->Child(0)->GetGameObject()->Layer(), engine::Layers::Index("UI"));
  EXPECT_THAT([] { VordaLua::DoString("tree:ClearChild()"); }, ThrowsMessage<LuaError>(HasSubstr("no member")));
}

TEST_F(ScriptHost, CallsOfTheObjectHelpersOnlyTheirSearchesOfAList) {
  const auto root = GameObject::Create("root");
  GameObject::Create("child", root->GetTransform());
  VordaLua::Globals().Set("tree", root);
  // Find may be called, but the other helpers raise an error as soon as they are named, so each
  // access is wrapped in pcall. The patch of ToI18n in the same chunk shows that hotfix goes by
  // the name and needs no right to call.
  VordaLua::DoString(R"(
    local helpers = vorda.ExtentionNorra
    assert(helpers.Find({tree:GetTransform()}, "root") == tree:GetTransform(), "a search of a list")
    for _, name in ipairs({"FindTransform", "SetActive", "ClearChild", "ToI18n", "SetUIGray", "DeactiveChildBut"}) do
      assert(not pcall(function() return helpers[name] end), name)
    end
    hotfix(helpers, "ToI18n", function(key) return "patched " .. key end))");
  // Closed to calls, a helper is still open to a hot-fix.
  EXPECT_EQ(ExtentionNorra::ToI18n("key"), "patched key");
  VordaLua::DoString(R"(hotfix(vorda.ExtentionNorra, "ToI18n", nil))");
  const engine::Class* helpers = engine::FindClass("ExtentionNorra");
  ASSERT_NE(helpers, nullptr);
  for (const engine::Method& helper : helpers->methodRows) {
    // Compares two truths, so it fails in both directions: when Find carries the mark, and when
    // some other helper lacks it. A helper added later without the mark is caught here.
    EXPECT_EQ(helper.marks.Has("not_for_scripts"), helper.name != "Find") << helper.name;
  }
}

TEST_F(ScriptHost, TellsANullObjectAsAMethodOfAnyObject) {
  const auto object = GameObject::Create("object");
  VordaLua::Globals().Set("object", object);
  VordaLua::Globals().Set("place", object->GetTransform());
  // Asks a game object and a transform, so the methods are not tied to one class. Both are alive,
  // and NotNull must be the opposite of IsNull.
  const auto alive = VordaLua::DoString("return object:IsNull(), object:NotNull(), place:IsNull()");
  ASSERT_EQ(alive.size(), 3u);
  EXPECT_EQ(alive[0].As<bool>(), false);
  EXPECT_EQ(alive[1].As<bool>(), true);
  EXPECT_EQ(alive[2].As<bool>(), false);
}

}  // namespace
}  // namespace vorda

namespace vorda {
namespace {

TEST_F(ScriptHost, ReachesTheCellTemplateOfAScrollLayoutByItsOwnName) {
  const auto view = GameObject::Create("view");
  const Handle<LuaScrollRect> layout = view->AddComponent<LuaScrollRect>();
  const Handle<engine::RectTransform> cell =
      engine::RectTransform::Require(GameObject::Create<engine::RectTransform>("cell", view->GetTransform()));
  VordaLua::Globals().Set("layout", layout);
  VordaLua::Globals().Set("cell", cell);
  // Scripts say template, which is a reserved word in C++, so the field behind it is called
  // itemTemplate. The check below compares handles: the layout must hold this very cell and not a
  // copy.
  VordaLua::DoString("layout.template = cell; layout.offsetX = 4");
  EXPECT_TRUE(layout->itemTemplate == cell);
  EXPECT_EQ(layout->offsetX, 4);
}

}  // namespace
}  // namespace vorda
