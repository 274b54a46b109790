/*
 * Packs small scenes into bundles and checks how they are loaded, replaced, pooled and rebuilt.
 * Apart from the startup scene, loading needs the bundle manager to be running, so most tests
 * start it first. Asynchronous loads run as routines while frames are stepped until they end.
 * Results are read from the loaded scenes, the bundles' reference counts and the order of
 * callbacks to the interface.
 */
#include <gmock/gmock.h>

#include "core/ports.h"
#include "core/scene/re_build_game.h"
#include "core/scene/scene_pool.h"
#include "core/scene/util_scene.h"
#include "core/time/coroutine_mgr.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/content.h"
#include "support/frames.h"

namespace vorda {
namespace {

namespace Scenes = engine::Scenes;
using testing::ElementsAre;

class SceneChanges : public testing::Test {
 protected:
  SceneChanges() {
    // Each scene has one root object, which Pooled relies on when it looks at the first root.
    const std::string scene = "children: [{name: thing}]";
    test::PackContent(
        {{"builtin/scenes/StartupScene.yaml", "children: [{name: m, components: {AssetBundleManager: {}}}]"},
         {"scenes/MainCity.yaml", scene},
         {"scenes/A.yaml", scene},
         {"scenes/B.yaml", scene},
         {"scenes/C.yaml", scene}});
  }

  static int HoldsOn(const std::string& scene) {
    return AssetBundleManager::Instance()->GetAssetBundleInfo("scenes/" + scene)->refCount();
  }

  /// Those whose objects are shown get a star.
  static std::vector<std::string> Pooled() {
    std::vector<std::string> names;
    for (const auto scene : Scenes::Loaded()) {
      // The active scene is skipped, so a pooled scene whose objects are shown is still not the
      // engine's active one.
      if (scene != Scenes::Active()) names.push_back(scene->Name() + (scene->Roots()[0]->IsActiveSelf() ? "*" : ""));
    }
    return names;
  }

  static void Run(Routine routine) {
    const RoutineHandle running = CoroutineMgr::Instance()->MyStartCoroutine(std::move(routine));
    // The handle turns false when the routine ends. A fatal failure here leaves only this helper,
    // and the calling test carries on.
    ASSERT_TRUE(test::StepUntil([running] { return !running; }));
  }
};

TEST_F(SceneChanges, OnlyTheStartupSceneLoadsWithoutBundles) {
  // Splash was never packed and still gives the same error, so the check for the bundle system
  // comes before the search for the scene.
  for (const char* scene : {"MainCity", "Splash"}) {
    EXPECT_THAT([scene] { UtilScene::LoadScene(scene); },
                testing::ThrowsMessage<std::logic_error>("AssetBundle System not inited."))
        << scene;
  }
  UtilScene::LoadScene("StartupScene");
  EXPECT_TRUE(UtilNorra::IsSceneName("StartupScene"));
  const auto manager = AssetBundleManager::Instance();
  EXPECT_EQ(manager->Name(), "m");

  UtilScene::LoadScene("StartupScene");
  test::StepFrames();
  // The second load brings another manager with it, and after a frame only the first one is left.
  EXPECT_TRUE(Scenes::FindComponents<AssetBundleManager>() == std::vector{manager});
}

TEST_F(SceneChanges, TheUiIsTidiedAroundTheLoad) {
  test::StartBundles();
  std::vector<std::string> steps;
  // The last callback notes the active scene's name instead of a fixed word, which proves that it
  // runs after the new scene has become active.
  engine::Global<UiPort>() = {.clearChangeSceneUI = [&] { steps.push_back("panels"); },
                              .cleanCachedUISources = [&] { steps.push_back("sources"); },
                              .setBillBoardActiveByScale = [&](bool) { steps.push_back(Scenes::Active()->Name()); }};
  UtilScene::LoadScene("MainCity", SceneMode::Single, true);
  Run(UtilScene::LoadSceneAsync("A", SceneMode::Single, false));
  // The first load passes true and clears the panels; the second passes false and does not. Cached
  // sources are cleaned both times, before the load.
  EXPECT_THAT(steps, ElementsAre("panels", "sources", "MainCity", "sources", "A"));
}

TEST_F(SceneChanges, TheLastSynchronousLoadIsCheckedOffWhenItReplacesTheScenes) {
  test::StartBundles();
  UtilScene::LoadScene("A", SceneMode::Additive);
  EXPECT_TRUE(UtilScene::s_initEvents);
  // An additive load leaves the other scenes in place, so its name stays noted. The asynchronous
  // load of B neither clears nor replaces it; the synchronous single load of C does.
  EXPECT_EQ(UtilScene::s_check_scene, "A");
  Run(UtilScene::LoadSceneAsync("B", SceneMode::Single, false));
  EXPECT_EQ(UtilScene::s_check_scene, "A");
  UtilScene::LoadSceneNotCleanUI("C", SceneMode::Single);
  EXPECT_EQ(UtilScene::s_check_scene, "");
}

TEST_F(SceneChanges, EachLoadHoldsTheBundleUntilItsUnload) {
  const auto manager = test::StartBundles();
  UtilScene::LoadScene("MainCity");
  UtilScene::LoadScene("MainCity");
  // The second load takes a hold and the unload of the first copy gives one back, which leaves 1.
  EXPECT_EQ(HoldsOn("MainCity"), 1);
  UtilScene::LoadScene("A");
  EXPECT_EQ(HoldsOn("MainCity"), 0);

  manager->RemoveAll();
  // This load replaces A, whose bundle the manager has just removed.
  UtilScene::LoadScene("StartupScene");  // Would fail the test by logging an error.
}

TEST_F(SceneChanges, APoolShowsOneOfItsScenes) {
  test::StartBundles();
  UtilScene::LoadScene("MainCity");
  ScenePool pool;
  // The repeated A is loaded once, and so is B, which the next call asks for again.
  Run(pool.Load({"A", "B", "A"}));
  Run(pool.Load({"B", "C"}));
  // Scene names match without regard to case.
  EXPECT_TRUE(pool.SceneExists("c"));
  pool.SetActiveScene("A");
  pool.SetActiveScene("B");
  EXPECT_THAT(Pooled(), ElementsAre("A", "B*", "C"));

  pool.IUnloadLevels(false);
  // Passing false spares the scene being shown and unloads the hidden ones.
  EXPECT_THAT(Pooled(), ElementsAre("B*"));
  pool.Destory(true);
  EXPECT_FALSE(pool.SetActiveScene("B"));
}

// A pool ends the loading of each scene in a routine of its own, which scripts reach as they reach any method.
TEST_F(SceneChanges, ScriptsReachTheRoutineThatEndsTheLoadingOfAScene) {
  // The comparison with nil makes the script return a bool, whether or not the method can be
  // reached.
  const std::vector<Any> reached = VordaLua::DoString("return vorda.ScenePool.SetLoadedScene ~= nil");
  ASSERT_EQ(reached.size(), 1u);
  EXPECT_EQ(reached.front().As<bool>(), true);
}

TEST_F(SceneChanges, ARebuildSparesOnlyFlaggedObjects) {
  // The flag goes on the bundle manager's object, which has to survive because loading MainCity
  // afterwards depends on it.
  test::StartBundles()->GetGameObject()->SetHideFlags(engine::HideFlags::NotEditable);
  const Handle<CoroutineMgr> host = CoroutineMgr::Instance();
  // Hiding the host does not protect it from the rebuild, unlike the flag above.
  host->Hide();
  GameObject::Create("rebuild")->AddComponent<ReBuildGame>();
  test::StepFrames();
  EXPECT_FALSE(host);
  EXPECT_TRUE(UtilNorra::IsSceneName("MainCity"));
}

}  // namespace
}  // namespace vorda
