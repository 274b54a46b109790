#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "battle/record/festra_core_context.h"
#include "engine/object/reflection.h"
#include "script/vorda_lua.h"

namespace vorda {
namespace {

// Scripts and hot-fixes read and write a class's kept state by the field's name, private or not.
TEST(FieldNames, ScriptsFindTheKeptStateAndTheStepsUnderTheirOwnNames) {
  constexpr std::pair<std::string_view, std::string_view> kFields[] = {
      {"CBEventRegister", "_map"},
      {"CEventTouchDistrubtion", "_activeCameras"},
      {"CEventTouchDistrubtion", "_current"},
      {"ScenePool", "_AdditivScenes"},
      {"ScenePool", "_ActiveSceneName"},
      {"I18n", "_currentLocale"},
      {"I18n", "_localePath"},
      {"StringPoolManager", "m_listRuntime"},
      {"StringPoolManager", "m_init"},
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
    ASSERT_NE(found, nullptr) << type;
    EXPECT_NE(found->FindField(field), nullptr) << type << "." << field;
  }
  for (const auto& [type, method] :
       {std::pair{"AssetBundleManager", "CheckPreReleasePoolFull"}, std::pair{"AssetBundleInfo", "UnloadBundle"}}) {
    EXPECT_FALSE(engine::GetClass(type).FindMethods(method).methods.empty()) << type << "." << method;
  }
}

// Kept state of the screens, the portrait's poke states and the updater, and static state that scripts reach through
// its accessor.
TEST(FieldNames, ScriptsFindTheScreensAndTheUpdatersStateUnderTheirOwnNames) {
  for (const auto& [type, field] :
       {std::pair{"BannerPanel", "m_timeInterval"}, std::pair{"PlUpdateAssistant", "m_downloadingWWW"},
        std::pair{"PaintingPreTouchState", "m_timeElapsed"}, std::pair{"PaintingPreTouchState", "m_reduceTimeInterval"},
        std::pair{"PaintingTouchState", "m_timeElapsed"}, std::pair{"PaintingTouchState", "m_addTimeInterval"}}) {
    const engine::Class* found = engine::FindClass(type);
    ASSERT_NE(found, nullptr) << type;
    EXPECT_NE(found->FindField(field), nullptr) << type << "." << field;
  }
  for (const auto& [type, method] : {std::pair{"CardFilter", "_saveFilter"}, std::pair{"UtilGame", "_isMainCity"},
                                     std::pair{"AddFavorPopPanel", "_showCoroutineId"}}) {
    EXPECT_FALSE(engine::GetClass(type).FindMethods(method).methods.empty()) << type << "." << method;
  }
}

// A script that sets the last id handed out moves the ids that follow, and each is found under its own.
TEST(FieldNames, TheNextEntityIdFollowsTheLastOneWhereverScriptsSetIt) {
  FestraCoreContext context(1);
  const engine::Class::Member* field = engine::ClassOf<FestraCoreContext>().FindField("ZionUnitSeq");
  ASSERT_NE(field, nullptr);
  int& last = *static_cast<int*>(field->AddressIn({&engine::ClassOf<FestraCoreContext>(), &context}));
  EXPECT_EQ(context.RegisterZionUnit(nullptr), 1);
  EXPECT_EQ(last, 1);
  last = 41;
  EXPECT_EQ(context.RegisterZionUnit(nullptr), 42);
  EXPECT_EQ(last, 42);
}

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
  };
  for (const auto& [type, field] : kFields) {
    const engine::Class* found = engine::FindClass(type);
    ASSERT_NE(found, nullptr) << type;
    EXPECT_NE(found->FindField(field), nullptr) << type << "." << field;
  }
  for (const std::string_view method : {"addMode", "_models"}) {
    EXPECT_FALSE(engine::GetClass("CBM").FindMethods(method).methods.empty()) << "CBM." << method;
  }
}

}  // namespace
}  // namespace vorda
