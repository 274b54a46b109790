/*
 * Checks that reflection and the script binding show the game's classes, fields and methods under
 * the exact names that scripts and hot-fixes use. Most tests walk a table of names and look each
 * one up through engine::FindClass or engine::GetClass. The others run a chunk with
 * VordaLua::DoString and compare what it reads or writes with the C++ variable behind it.
 * Class-wide state outlives a single chunk, so the tests that set it from a script then call
 * engine::ResetGlobals and check the first values it brings back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/engine/festra_engine.h"
#include "battle/record/festra_core_context.h"
#include "battle/stage/stage_manager.h"
#include "core/formula/expression_nodes.h"
#include "core/scene/util_scene.h"
#include "core/time/time_clip.h"
#include "core/time/timer_mgr.h"
#include "design/framework/locale/i18n.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "features/collection/card_filter_travel.h"
#include "script/vorda_lua.h"
#include "startup/notice/notice_panel.h"
#include "startup/splash/rw_splash_screens.h"
#include "startup/update/dwonload_ab_config.h"
#include "ui/displays/scene_flags.h"

namespace vorda {
namespace {

// Scripts and hot-fixes read and write a class's kept state by the field's name, private or not.
TEST(FieldNames, ScriptsFindTheKeptStateAndTheStepsUnderTheirOwnNames) {
  // The names are plain text, so the compiler does not notice when a listed class or field is
  // renamed; only the lookups below do. Rows need no order, and a class may come up in several
  // places, as AssetBundleManager does. A change of name in the game has to be made here and in
  // the scripts together.
  constexpr std::pair<std::string_view, std::string_view> kFields[] = {
      {"CBEventRegister", "_map"},
      {"PaintingFSMSystem", "m_isPause"},
      {"PaintingFSMSystem", "m_preState"},
      {"StringTools", "NULL"},
      {"CEventTouchDistrubtion", "_activeCameras"},
      {"CEventTouchDistrubtion", "_current"},
      {"ScenePool", "_AdditivScenes"},
      {"ScenePool", "_ActiveSceneName"},
      {"I18n", "_currentLocale"},
      {"I18n", "_localePath"},
      {"StringPoolManager", "m_listRuntime"},
      {"StringPoolManager", "m_init"},
      {"ABManifestData", "m_dicABInfoes"},
      {"ABManifestData", "m_listABs"},
      {"ABManifestData", "m_tmpDepABs"},
      {"AssetBundleManager", "_depInfoReader"},
      {"AssetBundleManager", "_loadedAssetBundle"},
      {"AssetBundleManager", "_loaderCache"},
      {"AssetBundleManager", "_nonCompleteLoaderSet"},
      {"AssetBundleManager", "_currentLoadQueue"},
      {"AssetBundleManager", "_requestQueue"},
      {"AssetBundleManager", "_thisTimeLoaderSet"},
      {"AssetBundleManager", "_progress"},
      {"AssetBundleManager", "_id_gen"},
      {"AssetBundleManager", "preReleasePoolMax"},
      {"AssetBundleLoader", "_priority"},
      {"MobileAssetBundleLoader", "_currentLoadingDepCount"},
      {"MobileAssetBundleLoader", "_bundle"},
      {"AssetBundleInfo", "_readyTime"},
      {"StageConfig", "m_combatData"},
      {"EntityID", "_GUID_STR"},
      {"FestraContext", "_caster"},
      {"FestraContext", "_receiver"},
      {"FestraContext", "_casterUnit"},
      {"FestraContext", "_moveZion"},
      {"FestraContext", "_hitDamage"},
      {"FestraContext", "_receiverUnit"},
      {"MP", "_CurrentMp"},
      {"MP", "_Max"},
      {"HP", "_CurrentHp"},
      {"CBEventDispatcher", "_dispatcher"},
      {"AssetBundleManager", "_inited"},
      {"I18n", "_isLoggingMissing"},
      {"FestraCoreContext", "ZionUnitSeq"},
      {"Zaku", "m_upBone"},
      {"Zaku", "m_downRightBone"},
      {"UtilNorra", "TimeDuaration"},
      {"UtilNorra", "TimeName"},
      {"ExpressionBuffer", "_Length"},
      {"Unit", "_zaku"},
      {"TimeScaledStack", "currentId"},
      {"BattleHUDView", "m_onHUDViewPlayFinished"},
      {"BattleHUDController", "m_onHUDViewFinishedCallback"},
      {"PlayerResources", "_hasLogin"},
      {"PlayerResources", "_renameCount"},
      {"PlayerResources", "_shareCount"},
      {"PlayerResources", "_unsealHonjin"},
      {"MersenneTwister", "_mt"},
      {"FestraEngine", "m_stringTools"},
      {"FestraEngine", "_freeCamera"},
      {"FestraEngine", "_CameraLookAt"},
      {"BattleState", "s_stateType"},
      {"WorldEvent", "_instance"},
      {"SwitchSceneHelper", "_targetPanel"},
      {"SwitchSceneHelper", "_action"},
      {"SwitchSceneHelper", "_openPanelAction"},
      {"SwitchSceneHelper", "_disposeAction"},
      {"SwitchSceneHelper", "_wait"},
      {"SwitchSceneHelper", "_closeStep"},
      {"SwitchSceneHelper", "_waitScene"},
      {"SwitchSceneHelper", "_closeCoroutineID"},
      {"SwitchSceneHelper", "_isDisposed"},
  };
  for (const auto& [type, field] : kFields) {
    const engine::Class* found = engine::FindClass(type);
    // A missing class ends the test at once, because the next line goes through the pointer. A
    // missing field is only noted, so one run lists the missing fields of the classes reached.
    ASSERT_NE(found, nullptr) << type;
    EXPECT_NE(found->FindField(field), nullptr) << type << "." << field;
  }
  // std::pair deduces const char* for both halves whatever the length of the text, so the elements
  // share one type and the braced list can be looped over.
  for (const auto& [type, method] :
       {std::pair{"AssetBundleManager", "CheckPreReleasePoolFull"}, std::pair{"AssetBundleInfo", "UnloadBundle"},
        std::pair{"ABManifestData", "Dispose"}, std::pair{"BuildVersion", "Clone"}, std::pair{"AssetVersion", "Clone"},
        std::pair{"LorkeAsset", "Clone"}}) {
    // FindMethods gives a set of overloads rather than one method, and an empty set is how a
    // missing name shows.
    EXPECT_FALSE(engine::GetClass(type).FindMethods(method).methods.empty()) << type << "." << method;
  }
}

// Kept state of the screens, the portrait's poke states and the updater, and the class-wide state of the filter window,
// the scene flags and the favor card.
TEST(FieldNames, ScriptsFindTheScreensAndTheUpdatersStateUnderTheirOwnNames) {
  for (const auto& [type, field] :
       {std::pair{"BannerPanel", "m_timeInterval"}, std::pair{"PlUpdateAssistant", "m_downloadingWWW"},
        std::pair{"PaintingPreTouchState", "m_timeElapsed"}, std::pair{"PaintingPreTouchState", "m_reduceTimeInterval"},
        std::pair{"PaintingTouchState", "m_timeElapsed"}, std::pair{"PaintingTouchState", "m_addTimeInterval"}}) {
    const engine::Class* found = engine::FindClass(type);
    ASSERT_NE(found, nullptr) << type;
    EXPECT_NE(found->FindField(field), nullptr) << type << "." << field;
  }
  // These rows are looked up by GetClass, which gives a reference, so there is no pointer to test
  // first. The loop asks only that the field's row exists, not that it has a static address.
  for (const auto& [type, field] :
       {std::pair{"CardFilter", "_saveFilter"}, std::pair{"UtilGame", "_isMainCity"},
        std::pair{"AddFavorPopPanel", "_showCoroutineId"}, std::pair{"AssetPreload", "openAssetPreload"},
        std::pair{"ABManifestData", "Empty"}, std::pair{"AssetBundleLoader", "idCounter"}}) {
    EXPECT_NE(engine::GetClass(type).FindField(field), nullptr) << type << "." << field;
  }
}

// A script that sets the last id handed out moves the ids that follow, and each is found under its own.
TEST(FieldNames, TheNextEntityIdFollowsTheLastOneWhereverScriptsSetIt) {
  FestraCoreContext context(1);
  const engine::Class::Member* field = engine::ClassOf<FestraCoreContext>().FindField("ZionUnitSeq");
  ASSERT_NE(field, nullptr);
  // AddressIn needs the object's class along with its address and gives back an untyped pointer,
  // so the cast holds only while the field is an int. Binding a reference to it makes last the
  // counter itself: writes to it reach the context, and later registrations show through it.
  int& last = *static_cast<int*>(field->AddressIn({&engine::ClassOf<FestraCoreContext>(), &context}));
  // The counter goes up first and is then handed out: from 0 the first unit gets 1, and the field
  // also reads 1. The id does not depend on the unit, so null will do here.
  EXPECT_EQ(context.RegisterZionUnit(nullptr), 1);
  EXPECT_EQ(last, 1);
  // After 41 the next id must be 42. Had the context kept a second count of its own, this
  // registration would give 2.
  last = 41;
  EXPECT_EQ(context.RegisterZionUnit(nullptr), 42);
  EXPECT_EQ(last, 42);
}

// The script names the class and no object, so the field has to be readable from the class table
// itself. The size is asserted before the first element is used, since an empty result has none.
TEST(FieldNames, ScriptsReadTheStoryRunnersTitleNodeName) {
  const std::vector<Any> read = VordaLua::DoString("return vorda.CProcess._storyNamePath");
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].As<std::string>(), "story_title");
}

// What the UI root and the ground blocks keep after the first lookup, and the model registry's own list and step.
TEST(FieldNames, ScriptsFindTheKeptLookupsUnderTheirOwnNames) {
  constexpr std::pair<std::string_view, std::string_view> kFields[] = {
      {"CBGameUIManager", "_uiCamera"},     {"CBGameUIManager", "_hideRoot"},
      {"CBGameUIManager", "_CanvasMask"},   {"CBGameUIManager", "_bb"},
      {"CBGameUIManager", "_pool"},         {"CBGameUIManager", "_bt"},
      {"CBGameUIManager", "_objPool"},      {"CBGameUIManager", "_assetPreload"},
      {"CBGameUIManager", "_actionPool"},   {"GroundBlockGroup", "m_cameraTrans"},
      {"GroundBlockGroup", "m_transCache"}, {"GroundBlock", "m_transCache"},
      {"GroundBlock", "m_goCache"},         {"GroundBlockFollowTarget", "m_transCache"},
      {"ScenePool", "asyncOperations"},     {"ExtentionNorra", "_tempSize"},
  };
  // The same two-stage check as for the kept state above: the class must exist before its field
  // can be asked for, and the failure text names the pair.
  for (const auto& [type, field] : kFields) {
    const engine::Class* found = engine::FindClass(type);
    ASSERT_NE(found, nullptr) << type;
    EXPECT_NE(found->FindField(field), nullptr) << type << "." << field;
  }
  // Two methods and one more field belong with the lookups above. Methods and fields are found by
  // separate calls, so a method's name in the table of fields would not be found.
  EXPECT_FALSE(engine::GetClass("CBM").FindMethods("addMode").methods.empty());
  EXPECT_FALSE(engine::GetClass("FlyWordMgr").FindMethods("UIRoot").methods.empty());
  EXPECT_NE(engine::GetClass("CBM").FindField("_models"), nullptr);
}

// The stage flow's and the lineup's class-wide state, the next floating word's and the offered name are fields too.
TEST(FieldNames, ScriptsFindTheBattlesClassWideStateAsFields) {
  // Here a row must be a field of the class itself, not of its objects. The I18n rows that the
  // first test also lists are held to more here: there they need only exist.
  constexpr std::pair<std::string_view, std::string_view> kFields[] = {
      {"StageManager", "walkID"},
      {"StageManager", "actionStageID"},
      {"StageManager", "MonsterServerData"},
      {"StageManager", "storyFinishCallback"},
      {"StageManager", "storyBreakCallback"},
      {"LineupPanel", "cardUpHash"},
      {"LineupPanel", "OnFormateReady"},
      {"BossTagInfo", "bossTags"},
      {"FlyWordMgr", "showImg"},
      {"FlyWordMgr", "shield"},
      {"FlyWordMgr", "instance"},
      {"FlyWordMgr", "uiRoot"},
      {"RevolvingText", "_instance"},
      {"HeadStory2PartManager", "Nickname3rdParty"},
      {"HeadStory2PartManager", "_currentProcOver"},
      {"HeadStory2PartManager", "_currentConfig"},
      {"FestraEngine", "heroList"},
      {"FestraEngine", "aiList"},
      {"FestraEngine", "captain"},
      {"FestraEngine", "enemyCaptain"},
      {"FestraEngine", "wavedroped"},
      {"FestraEngine", "IsSpecialBattle"},
      {"FestraEngine", "showHeadInfo"},
      {"FestraEngine", "OperationTips"},
      {"FestraEngine", "weight"},
      {"FestraEngine", "config"},
      {"FestraEngine", "mersenneTwister"},
      {"FestraEngine", "entity_index"},
      {"FestraEngine", "RightFrontLine"},
      {"FestraEngine", "LeftFrontLine"},
      {"FestraEngine", "ZoneLeft"},
      {"FestraEngine", "ZoneRight"},
      {"FestraEngine", "globalTimeScaleStack"},
      {"FestraEngine", "indieTimeScaleStack"},
      {"TestSoundCtrl", "NormalAttack"},
      {"TestSoundCtrl", "SPAttack"},
      {"TestSoundCtrl", "PassiveAttack"},
      {"TestSoundCtrl", "Hit"},
      {"ComposeDisplay", "card"},
      {"PlayTokoyoPanel", "layer"},
      {"OperationTokoyoPanel", "layer"},
      {"CommentView", "click"},
      {"CProcess", "IsPlayLoadingEffect"},
      {"KXProtocol", "_RegistProtocol"},
      {"PlayerNetWork", "_Registed"},
      {"UtilNorra", "prefsKey"},
      {"Herald", "kor"},
      {"Herald", "eventTable"},
      {"Herald", "permanentMessages"},
      {"I18n", "_currentLocale"},
      {"I18n", "_localePath"},
      {"I18n", "_isLoggingMissing"},
      {"I18n", "allDic"},
      {"I18n", "instance"},
      {"I18n", "locales"},
      {"I18n", "cnCfg"},
      {"StringPoolManager", "s_manager"},
  };
  for (const auto& [type, field] : kFields) {
    const engine::Class::Member* found = engine::GetClass(type).FindField(field);
    // Stops the test at the first missing row, since the next line reads the field's description
    // through this pointer.
    ASSERT_NE(found, nullptr) << type << "." << field;
    // A static address is what lets a field be read with no object at hand. The member found only
    // points at the field's row, and the address is kept in that row.
    EXPECT_NE(found->field->staticAddress, nullptr) << type << "." << field;
  }
}

// The delayed calls' manager, the stopwatch and the scene loads keep their class-wide state where scripts find it, and
// a return to start-up gives it back.
TEST(FieldNames, ScriptsFindTheTimersAndTheSceneLoadsClassWideState) {
  // Asked for before the script runs, so that the instance field has a manager to show and the
  // script's value can be compared with this handle.
  const Handle<TimerMgr> timers = TimerMgr::Instance();
  // The chunk sets two variables and returns three others, so one run covers writing and reading.
  // The values come back in the order of the return; the last one is counted but not compared.
  const std::vector<Any> read = VordaLua::DoString(R"(
    vorda.TimeClip.open = true
    vorda.UtilScene.s_check_scene = "MainCity"
    return vorda.TimerMgr.instance, vorda.TimeClip.LastTime, vorda.UtilScene.s_initEvents
  )");
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].As<Handle<TimerMgr>>(), timers);
  EXPECT_TRUE(TimeClip::open);
  EXPECT_EQ(UtilScene::s_check_scene, "MainCity");
  // Has to come after the checks above, because it puts the first values back into the variables
  // they read.
  engine::ResetGlobals();
  EXPECT_FALSE(TimeClip::open);
  EXPECT_EQ(UtilScene::s_check_scene, "");
  // A nil that a chunk returns still takes a place in the result, so at(0) finds an element and
  // that element holds no value.
  EXPECT_FALSE(VordaLua::DoString("return vorda.TimerMgr.instance").at(0).HasValue());
}

// Class-wide state, private or public, of a class or of a namespace: what a script writes is what the game reads, and
// a return to start-up gives each its first value back.
TEST(FieldNames, ScriptsWriteClassWideStateThatAResetGivesBack) {
  // Each value differs from the one expected after the reset: 7 against 0, 12 against -1, false
  // against true, \"ja-JP\" against \"cn-CN\". A write that did not arrive and a reset that did
  // nothing would therefore both show.
  VordaLua::DoString(R"(
    vorda.StorePanel._SelectIndex = 7
    vorda.UtilGame._isMainCity = true
    vorda.NoticePanel.m_NoticeUrl = "/webError/webError.html"
    vorda.CardFilterTravel._filterSex = {1, 2}
    vorda.StageManager.walkID = 12
    vorda.FestraEngine.captain = 2
    vorda.FestraEngine.OperationTips = false
    vorda.I18n._currentLocale = "ja-JP"
  )");
  // The shop's row is its own, so it is read where the reflection row points.
  const engine::Class::Member* selectIndex = engine::GetClass("StorePanel").FindField("_SelectIndex");
  ASSERT_NE(selectIndex, nullptr);
  // The reference stays bound to the field's own storage, so the same name reads 7 now and 0 after
  // the reset. This needs the reset to assign in place and not move the value elsewhere.
  const int& row = *static_cast<const int*>(selectIndex->field->staticAddress);
  EXPECT_EQ(row, 7);
  EXPECT_TRUE(UtilGame::IsMainCity());
  EXPECT_EQ(NoticePanel::m_NoticeUrl, "/webError/webError.html");
  // The Lua list {1, 2} replaces the whole vector, with its elements in the same order.
  EXPECT_EQ(CardFilterTravel::_filterSex, (std::vector<int>{1, 2}));
  EXPECT_EQ(StageManager::walkID, 12);
  EXPECT_EQ(FestraEngine::captain, 2);
  EXPECT_FALSE(FestraEngine::OperationTips);
  // Read through the accessor, which shows that the code behind GetLocale uses the variable that
  // the script wrote.
  EXPECT_EQ(I18n::GetLocale(), "ja-JP");

  engine::ResetGlobals();
  EXPECT_EQ(row, 0);
  EXPECT_FALSE(UtilGame::_isMainCity);
  EXPECT_EQ(NoticePanel::m_NoticeUrl, "");
  EXPECT_TRUE(CardFilterTravel::_filterSex.empty());
  EXPECT_EQ(StageManager::walkID, -1) << "its first value, not an empty one";
  // As with walkID, the first value is not zero, so a reset that merely cleared memory would fail
  // here and at OperationTips, which starts as true.
  EXPECT_EQ(FestraEngine::captain, -1);
  EXPECT_TRUE(FestraEngine::OperationTips);
  EXPECT_EQ(I18n::GetLocale(), "cn-CN");
  // Reads three of the values again from the script's side, so that a copy left behind in Lua
  // would be noticed. The # gives the length of the list, which must be 0 once the filter is
  // empty.
  const std::vector<Any> read = VordaLua::DoString(
      "return vorda.StorePanel._SelectIndex, vorda.UtilGame._isMainCity, #vorda.CardFilterTravel._filterSex");
  ASSERT_EQ(read.size(), 3u);
  // Lua's integers are 64 bits wide, so the value is taken as one, although the field behind it is
  // an int.
  EXPECT_EQ(read[0].As<std::int64_t>(), 0);
  EXPECT_EQ(read[1].As<bool>(), false);
  EXPECT_EQ(read[2].As<std::int64_t>(), 0);
}

// A constant held as an array of characters, of a class or of a namespace, reads as its text and cannot be written.
TEST(FieldNames, ScriptsReadCharacterArrayConstantsAsText) {
  const std::vector<Any> read =
      VordaLua::DoString("return vorda.RWSplashScreens.kStartupScene, vorda.DwonloadAbConfig.VERSION_TXT");
  ASSERT_EQ(read.size(), 2u);
  // With a std::string on one side the comparison is of the characters, not of two addresses.
  EXPECT_EQ(read[0].As<std::string>(), RWSplashScreens::kStartupScene);
  EXPECT_EQ(read[1].As<std::string>(), DwonloadAbConfig::VERSION_TXT);
  // Any standard exception will do; the point is that the assignment is refused and not quietly
  // dropped.
  EXPECT_THROW(VordaLua::DoString("vorda.RWSplashScreens.kStartupScene = 'Other'"), std::exception);
}

// Private members of the fixed-point numbers and of the shape and flag algorithms, which hot-fixes reach.
TEST(FieldNames, ScriptsFindTheNumbersAndShapesPrivateMembers) {
  // Fix64 and UnsafeFix64 are listed apart because each needs rows of its own; finding a helper in
  // one says nothing about the other.
  for (const auto& [type, method] :
       {std::pair{"Fix64", "AddOverflowHelper"}, std::pair{"Fix64", "CountLeadingZeroes"},
        std::pair{"UnsafeFix64", "AddOverflowHelper"}, std::pair{"UnsafeFix64", "CountLeadingZeroes"},
        std::pair{"CollisionCheck", "TestCollisionFullyOnSegment"}, std::pair{"Algo", "GetFlagCombs"}}) {
    EXPECT_FALSE(engine::GetClass(type).FindMethods(method).methods.empty()) << type << "." << method;
  }
  EXPECT_NE(engine::GetClass("UnsafeFix64").FindField("m_rawValue"), nullptr);
}

// The nodes of a parsed formula, which scripts look up by name, with their fields and bases.
TEST(FieldNames, ScriptsFindTheFormulaNodesAndTheirFields) {
  // The rows hold vectors of different lengths, so the table is const and not constexpr. A node
  // may share field names with others: Parameter must answer for m_Value, as Number does, and for
  // Name besides.
  const std::pair<const char*, std::vector<const char*>> kNodes[] = {
      {"Number", {"m_Value"}},
      {"Parameter", {"m_Value", "Name"}},
      {"OperationSum", {"m_Values"}},
      {"OperationProduct", {"m_Values"}},
      {"OperationPower", {"m_Value", "m_Power"}},
      {"OperationNegate", {"m_Value"}},
      {"OperationReciprocal", {"m_Value"}},
      {"MultiParameterList", {"m_Values"}},
      {"CustomFunction", {"m_Params", "m_Delegate", "m_Name"}},
      {"CustomNamedFunction", {"m_Params", "m_Delegate", "m_Name"}},
      {"OperationEqual", {"m_p1", "m_p2"}},
      {"OperationGreaterThan", {"m_p1", "m_p2"}},
      {"OperationLessThan", {"m_p1", "m_p2"}},
      {"OperationAnd", {"m_p1", "m_p2"}},
      {"OperationOr", {"m_p1", "m_p2"}},
  };
  // The interface that the nodes share. It is looked up by its C++ type, while the nodes are
  // looked up by text, so the loop also ties the two ways of finding a class together.
  const engine::Class& value = engine::ClassOf<IValue>();
  for (const auto& [type, fields] : kNodes) {
    const engine::Class* found = engine::FindClass(type);
    ASSERT_NE(found, nullptr) << type;
    // The name alone is not enough: a class that happened to have it but was no IValue would fail
    // here.
    EXPECT_TRUE(found->IsA(value)) << type;
    for (const char* field : fields) EXPECT_NE(found->FindField(field), nullptr) << type << "." << field;
  }
  // Checks a base between two concrete nodes, which the loop does not: a Parameter passes wherever
  // a Number is asked for. Expression has no row in the table, so its base is checked here by
  // type.
  EXPECT_TRUE(engine::ClassOf<Parameter>().IsA(engine::ClassOf<formula::Number>()));
  EXPECT_TRUE(engine::ClassOf<Expression>().IsA(value));
}

}  // namespace
}  // namespace vorda
