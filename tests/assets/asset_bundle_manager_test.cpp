/*
 * Drives the asset bundle manager through packed test content and checks how it reads its
 * manifest, loads, batches, pools and unloads bundles, and what Lua scripts can reach and replace.
 * The fixture only packs the content and turns the error dialog into a counter; a test calls Start
 * itself once it needs the manifest, so the uninitialised state can be tested too. Asynchronous
 * requests advance as frames are stepped, and Finish steps until both the wait and the manager's
 * batch are over. Unloading depends on elapsed time and on who still holds an asset, so tests step
 * past a minimum life and then drop the owner, the pool or the scene. An expected error is
 * announced before the call that logs it.
 */
#include <gmock/gmock.h>

#include <optional>

#include "assets/asset_bundle_loader.h"
#include "assets/asset_preload.h"
#include "assets/content_gaps.h"
#include "assets/ports.h"
#include "assets/versions.h"
#include "core/objects/placement.h"
#include "engine/bundle/text_asset.h"
#include "engine/io/file.h"
#include "engine/object/reflection.h"
#include "engine/scene/scene.h"
#include "script/binding/lua_env.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/content.h"
#include "support/frames.h"
#include "support/isolation.h"

namespace vorda {
namespace {

using engine::TextAsset;
using testing::ElementsAre;

// In seconds. A bundle loaded asynchronously is still there 4.8 seconds after its owner is
// destroyed and gone 0.5 seconds later, so 5.5 lies past that life.
constexpr double kPastMinimumLife = 5.5;

/// Two bundles that share a dependency, one that needs the first of them, and an object template.
class Bundles : public testing::Test {
 protected:
  // Adds 25 texts, more than the 20 bundles that one check unloads. Each gets a bundle of its own:
  // text/many/7.txt is asked for as many/7 and lies in many/7_bun.
  Bundles() {
    for (int i = 0; i < 25; ++i) sources[fmt::format("text/many/{}.txt", i)] = "text";
    test::PackContent(sources);
    Ports().showBundleError = [this](const std::string&) { ++dialogs; };
  }

  // Gives the shared ports by reference, so replacing one function here changes what the manager
  // calls from then on.
  static AssetPorts& Ports() { return engine::Global<AssetPorts>(); }
  void Start() { manager = test::StartBundles(); }
  bool IsLoaded(std::string_view path) const { return bool(manager->GetAssetBundleInfo(path)); }
  // Path of the downloaded copy of a file. A file written here is used ahead of the packaged one,
  // which is how tests damage or replace a bundle.
  std::string Cached(std::string_view name) const { return manager->pathResolver.GetCachedAssets(name); }
  // Waits for the whole batch and not just for this request, so bundles queued beside it are
  // settled as well when this returns true.
  [[nodiscard]] bool Finish(WaitForAssetBase& wait) const {
    return test::StepUntil([&] { return !wait.keepWaiting() && !manager->isCurrentLoading(); }, 1);
  }

  // Top reaches Shared only through First, which gives the tests an indirect dependency besides
  // the two direct ones.
  std::map<std::string, std::string> sources{
      {"data/game/Shared.yaml", "type: LorkeVersion"},
      {"data/game/First.yaml", "{type: LorkeBundleVersion, lorkeVersion: game/Shared}"},
      {"data/game/Second.yaml", "{type: LorkeBundleVersion, lorkeVersion: game/Shared}"},
      {"data/game/Top.yaml", "{type: AssetLibrary, Version: game/First}"},
      {"templates/BattleRes/BattleHUD.yaml", "{position: [1, 0, 0], components: {ZHelper: {}}}"},
  };
  // Initialised before the constructor body runs, so the manager is obtained before the content is
  // packed. That is fine because nothing reads the manifest until Start or InitAsync.
  Handle<AssetBundleManager> manager = AssetBundleManager::Instance();
  int dialogs = 0;
};

TEST_F(Bundles, RequestsNeedTheManifest) {
  test::ExpectError("LoadAssetInternal:_inited false");
  // Before the manifest is read, asking for a copy throws, whereas the empty path below only logs
  // an error and gives nothing.
  EXPECT_THAT([&] { manager->InstantiatePrefab("a/b"); },
              testing::ThrowsMessage<std::logic_error>("AssetBundle System not inited."));
  test::ExpectError("不合法的asset path []. ");
  EXPECT_FALSE(manager->LoadAssetBundle(""));
  Start();
  // Three ways to get nothing without a dialog: a path with no folder, a bundle that the manifest
  // does not list, and a listed asset that is data and not an object template.
  for (const char* path : {"noslash", "game/unlisted", "game/First"}) EXPECT_FALSE(manager->InstantiatePrefab(path));
  EXPECT_EQ(dialogs, 0);
}

TEST_F(Bundles, ABadManifestLeavesTheManagerUninitialised) {
  Ports().isHotUpdate = [] { return true; };
  manager->StartRoutine(manager->InitAsync());
  // No frame has been stepped, so the missing downloaded manifest is reported before the routine
  // first waits.
  EXPECT_EQ(dialogs, 1);

  // The name climbs out of the bundle folder, so the text is refused as a whole and the manager
  // stays uninitialised, with a second dialog.
  engine::File::WriteAllText(Cached("abmanifest.txt"), R"({"Infoes": [{"ABName": "../a_bun"}]})");
  test::ExpectError("unsafe name");
  manager->StartRoutine(manager->InitAsync());
  test::StepFrames(5);
  EXPECT_EQ(dialogs, 2);
  EXPECT_FALSE(manager->Inited());

  // Neither copy to read: the dialog alone says so.
  Ports().isHotUpdate = [] { return false; };
  engine::File::Delete(Cached("abmanifest.txt"));
  engine::File::Delete(manager->pathResolver.GetStreamingAssets("abmanifest.txt"));
  manager->StartRoutine(manager->InitAsync());
  test::StepFrames(5);
  EXPECT_EQ(dialogs, 3);
  EXPECT_FALSE(manager->Inited());
}

TEST_F(Bundles, AManifestReadCutShortByAResetIsReadAgainNextTime) {
  manager->StartRoutine(manager->InitAsync());
  ASSERT_FALSE(manager->Inited()) << "the read takes a frame";
  // Resets the manager while the first routine is still waiting for its read. The next InitAsync
  // must begin a read of its own and not rely on the one that was cut short.
  manager->RemoveAll();
  manager->StartRoutine(manager->InitAsync());
  test::StepFrames(5);
  EXPECT_TRUE(manager->Inited());
}

TEST_F(Bundles, AManagerDeclaredReadyStillReadsTheManifestWhenAsked) {
  // A test scene declares the manager ready before the start-up reads the manifest.
  manager->Init();
  EXPECT_FALSE(manager->depInfoReader()) << "no manifest has been read";
  // The manager already counts as ready here but has no reader. Were the start-up to stop at the
  // ready state, the lookup and the load below would have no manifest to go by.
  Start();
  ASSERT_TRUE(manager->depInfoReader());
  EXPECT_TRUE(manager->depInfoReader()->ContainsAssetBundle("many/7_bun"));
  EXPECT_TRUE(manager->LoadAsset<TextAsset>("Many/7"));
}

TEST_F(Bundles, TheStarterIsAComponentOfItsOwnThatDoesNothing) {
  const Handle<GameObject> start = GameObject::Create("start");
  // Added by its registered name. It must not bring a manager onto the object, since the one
  // manager is reached through Instance.
  EXPECT_TRUE(start->AddComponent("ABManagerStarter"));
  EXPECT_FALSE(start->GetComponent<AssetBundleManager>());
}

TEST_F(Bundles, ANewManifestCanMoveAnAssetToItsFoldersBundle) {
  Start();
  ASSERT_TRUE(manager->LoadAsset<TextAsset>("Many/7"));
  // Drops the loaded records and the manifest, so that the next Start reads the new one.
  manager->RemoveAll();
  // The same bundle file under the folder's name: its content still holds the asset 7, only the
  // bundle around it is called many_bun.
  engine::File::WriteAllBytes(Cached("many_bun"),
                              engine::File::ReadAllBytes(manager->pathResolver.GetStreamingAssets("many/7_bun")));
  // many/7_bun is no longer listed, so Many/7 now resolves to many_bun, the bundle of its folder.
  engine::File::WriteAllText(Cached("abmanifest.txt"), R"({"Infoes": [{"ABName": "many_bun"}]})");
  Start();
  EXPECT_TRUE(manager->LoadAsset<TextAsset>("Many/7"));
  EXPECT_EQ(manager->GetAssetBundleInfo("Many/7")->bundleName, "many_bun");
}

TEST_F(Bundles, ScriptsResolveAPathToItsBundleAndAsset) {
  LuaEnv lua;
  // Runs ahead of Start, because the reader is nil only until the manifest has been read.
  lua.DoString(R"(assert(vorda.AssetBundleManager.Instance():depInfoReader() == nil, "no manifest has been read"))",
               "before");
  Start();
  // The last two arguments of ExtractPath are outputs that come back as extra results. Many/7
  // gives many/7_bun and 7; Many has no folder, so the x and y passed in come back as empty
  // strings and nothing enters the caches.
  lua.DoString(R"(
    local manager = vorda.AssetBundleManager.Instance()
    assert(vorda.AssetBundleManager.s_instance == manager, "the one manager is registered")
    assert(manager:depInfoReader():ContainsAssetBundle("many/7_bun"), "the dependency table is read")
    local bundle, asset = manager:ExtractPath("Many/7", "", "")
    assert(bundle == "many/7_bun" and asset == "7", bundle)
    bundle, asset = manager:ExtractPath("Many", "x", "y")
    assert(bundle == "" and asset == "", "no folder, no names")
    -- The two path caches keep the path as it was given.
    assert(manager._dicPathToBundleName["Many/7"] == "many/7_bun", "the bundle's name is cached")
    assert(manager._dicPathToAssetName["Many/7"] == "7", "the asset's name is cached")
    assert(manager._dicPathToBundleName["Many"] == nil, "a path without a folder is not cached")
  )",
               "test");
}

TEST(BundleMembers, ScriptsReachTheStepsOfLoadingAndUnloading) {
  // Scripts hot-fix a method by its name, so each name must lead to exactly one method: a rename
  // or an added overload fails here. ComplateThis is the registered spelling, and scripts have to
  // use it as it stands.
  const std::pair<const engine::Class&, std::vector<const char*>> steps[] = {
      {engine::ClassOf<AssetBundleManager>(), {"LoadBundle", "CheckUnusedBundle"}},
      {engine::ClassOf<MobileAssetBundleLoader>(), {"CheckDepComplete", "ComplateThis", "ErrorThis"}},
  };
  for (const auto& [type, names] : steps) {
    for (const char* name : names) {
      const auto methods = type.FindMethods(name).methods;
      ASSERT_EQ(methods.size(), 1u) << name;
      EXPECT_TRUE(methods[0]->calling) << name;
    }
  }
  // The number of parameters is part of what a hot-fix relies on, so it is pinned along with the
  // name.
  const auto told = engine::ClassOf<MobileAssetBundleLoader>().FindMethods("OnDepComplete").methods;
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0]->Parameters().size(), 1u) << "a hot-fix is given the record that the dependency reported";
  const auto loading = engine::ClassOf<MobileAssetBundleLoader>().FindMethods("LoadCoroutine").methods;
  ASSERT_EQ(loading.size(), 1u);
  EXPECT_EQ(loading[0]->Parameters().size(), 1u) << "a hot-fix is given the file that the loader chose";
}

TEST_F(Bundles, EachCopyHoldsItsTemplatesBundle) {
  Start();
  const Handle<Transform> parent = GameObject::Create("parent")->GetTransform();
  // A scaled parent shows whether a copy keeps its world placement. The second copy, asked for
  // with true, stays at (1, 0, 0) with scale 1; taken as local values, the same numbers would give
  // (2, 0, 0) and scale 2.
  parent->SetLocalScale(Vector3(2));
  // The template's own z is 0, so a Z of 4 can only come from the position passed here, and it
  // must be in place before the component wakes.
  const auto first = manager->InstantiatePrefab("BattleRes/BattleHUD", {0, 0, 4}, Quaternion(), parent);
  const auto second = manager->InstantiatePrefab("battleres/battlehud", parent, true);
  EXPECT_EQ(first->GetComponent<ZHelper>()->Z, 4) << "placed before it wakes";
  EXPECT_EQ(second->GetTransform()->Position(), Vector3(1, 0, 0));
  EXPECT_EQ(second->GetTransform()->WorldScale(), Vector3(1));

  engine::Destroy(first);
  // The bundle's minimum life is over by now, so the second copy alone keeps it loaded.
  test::StepSeconds(kPastMinimumLife);
  EXPECT_TRUE(IsLoaded("BattleRes/BattleHUD"));
  engine::Destroy(second);
  // A short step is enough, as no minimum life is left to wait for once the last copy is gone.
  test::StepSeconds(0.3);
  EXPECT_FALSE(IsLoaded("BattleRes/BattleHUD"));
  EXPECT_TRUE(manager->InstantiatePrefab("BattleRes/BattleHUD"));
}

TEST_F(Bundles, ASharedDependencyLoadsOnceAndLeavesLast) {
  Start();
  test::StepSeconds(kPastMinimumLife);
  const Handle<GameObject> owner = GameObject::Create("owner");
  const auto first = manager->LoadAsset<LorkeBundleVersion>(owner, "game/First");
  auto wait = manager->LoadAssetAsync<LorkeBundleVersion>("game/Second");
  // Asking before the wait is over gives nothing and must not spoil the wait: the same call
  // succeeds once it has finished.
  EXPECT_FALSE(wait.Require(owner));
  ASSERT_TRUE(Finish(wait));
  const auto second = wait.Require(owner);
  EXPECT_TRUE(first->lorkeVersion && first->lorkeVersion == second->lorkeVersion);
  const Handle<AssetBundleInfo> shared = manager->GetAssetBundleInfo("game/Shared");
  // One count for each bundle that depends on it, First and Second. The owner of the assets adds
  // none.
  EXPECT_EQ(shared->refCount(), 2);
  const std::string firstName = manager->GetAssetBundleInfo("game/First")->bundleName;
  // Copied while the record exists, because the list is compared again after bundles have begun to
  // unload.
  const std::string secondName = manager->GetAssetBundleInfo("game/Second")->bundleName;
  EXPECT_THAT(shared->depChildren, ElementsAre(firstName, secondName));

  engine::Destroy(owner);
  // First has gone by 4.8 seconds, but Second, loaded asynchronously, is inside its minimum life
  // and keeps Shared through its count. By 5.3 seconds Second has gone too, and Shared with it.
  test::StepSeconds(4.8);
  EXPECT_TRUE(!first && second && IsLoaded("game/Shared")) << "only the asynchronous load has a minimum life";
  EXPECT_THAT(shared->depChildren, ElementsAre(secondName)) << "the unloaded bundle leaves its dependency's list";
  test::StepSeconds(0.5);
  EXPECT_FALSE(second || IsLoaded("game/Shared"));
}

TEST_F(Bundles, ABatchGoesByPriorityAndThenByAge) {
  Start();
  std::vector<std::string> order;
  // The batch counts the three requests but not Shared, which comes in only as a dependency and is
  // reported at 0/3. Shared leads because First asks with priority 5. many/2 precedes many/1 at
  // equal priority because it was requested earlier, and First reports last since it has to wait
  // for Shared.
  manager->onProgress = [&](const AssetBundleLoadProgress& progress) {
    order.push_back(
        fmt::format("{} {}/{}", progress.loader->BundleInfo()->bundleName, progress.complete, progress.total));
  };
  manager->LoadAssetAsync<TextAsset>("many/2", 1);
  manager->LoadAssetAsync<TextAsset>("many/1", 1);
  auto wait = manager->LoadAssetAsync<LorkeBundleVersion>("game/First", 5);
  ASSERT_TRUE(Finish(wait));
  EXPECT_THAT(order, ElementsAre("game/shared_bun 0/3", "many/2_bun 1/3", "many/1_bun 2/3", "game/first_bun 3/3"));
}

TEST_F(Bundles, ScriptsReadWhetherABatchIsUnderWay) {
  Start();
  LuaEnv lua;
  auto wait = manager->LoadAssetAsync<TextAsset>("many/3");
  // No frame has been stepped yet: the request itself puts the batch under way.
  lua.DoString("assert(vorda.AssetBundleManager.Instance()._isCurrentLoading == true, 'a batch is under way')", "test");
  ASSERT_TRUE(Finish(wait));
  lua.DoString("assert(vorda.AssetBundleManager.Instance()._isCurrentLoading == false, 'the batch is over')", "test");
}

TEST_F(Bundles, TheProgressOfABatchIsFilledInOnlyForAListener) {
  Start();
  LuaEnv lua;
  auto wait = manager->LoadAssetAsync<TextAsset>("many/3");
  ASSERT_TRUE(Finish(wait));
  // The total is raised when the request is made, listener or not; the completed count and the
  // loader are written only for a report.
  lua.DoString(
      "local progress = vorda.AssetBundleManager.Instance()._progress\n"
      "assert(progress.total == 1 and progress.complete == 0 and progress.loader == nil, 'no listener')",
      "test");
}

TEST_F(Bundles, EachRequestOfAnUnlistedBundleCountsInItsBatch) {
  Start();
  std::vector<int> totals;
  manager->onProgress = [&](const AssetBundleLoadProgress& progress) { totals.push_back(progress.total); };
  // Both requests fall into one batch because no frame passes between them. An unlisted bundle
  // still gives one report for each request, so the total is 2 in both.
  auto first = manager->LoadAssetAsync<TextAsset>("many/unlisted");
  auto second = manager->LoadAssetAsync<TextAsset>("many/unlisted");
  ASSERT_TRUE(Finish(first) && Finish(second));
  EXPECT_THAT(totals, ElementsAre(2, 2));
}

TEST_F(Bundles, ScriptsReadTheManifestEntryOfAListedLoaderAndNoneOfAnUnlistedOne) {
  Start();
  std::vector<std::string> read;
  manager->onProgress = [&](const AssetBundleLoadProgress& progress) {
    VordaLua::Globals().Set("loader", progress.loader);
    // Gives none only if both fields are nil, and data if just the name is missing, so a
    // half-filled loader would show. First depends on Shared, so Shared is reported ahead of it,
    // with 0 dependencies against 1.
    read.push_back(VordaLua::DoString("local name, data = loader.bundleName, loader.bundleData\n"
                                      "if name == nil then return data == nil and 'none' or 'data' end\n"
                                      "return name .. ' ' .. data.name .. ' ' .. #data.dependencies")
                       .at(0)
                       .As<std::string>()
                       .value_or("(error)"));
  };
  auto unlisted = manager->LoadAssetAsync<TextAsset>("many/unlisted");
  ASSERT_TRUE(Finish(unlisted));
  auto listed = manager->LoadAssetAsync<LorkeBundleVersion>("game/First");
  ASSERT_TRUE(Finish(listed));
  EXPECT_THAT(read, ElementsAre("none", "game/shared_bun game/shared_bun 0", "game/first_bun game/first_bun 1"));
}

// A hot-fix may write none over a listed loader's entry: the load then fails as a read of nothing does, and goes on
// once the entry is back.
TEST_F(Bundles, ALoadWhoseListedEntryAScriptTookAwayFailsAndGoesOnOnceItIsBack) {
  Start();
  // CreateLoader gives the loader that later loads of this bundle use, so the change reaches them.
  // Lua evaluates the right-hand side before it assigns, so entry keeps the data that the field
  // loses.
  VordaLua::DoString(
      "loader = vorda.AssetBundleManager.Instance():CreateLoader('game/first_bun')\n"
      "entry, loader.bundleData = loader.bundleData, nil");
  EXPECT_THROW(manager->LoadAsset<LorkeBundleVersion>("game/First"), std::bad_optional_access);
  VordaLua::DoString("loader.bundleData = entry");
  EXPECT_TRUE(manager->LoadAsset<LorkeBundleVersion>("game/First"));
}

TEST_F(Bundles, ALoaderThatAScriptRenamedLoadsTheFileOfItsNewName) {
  Start();
  // The path still finds this loader under the name it was created with, but the file is chosen by
  // its present name, hence the error about gone_bun.
  VordaLua::DoString("vorda.AssetBundleManager.Instance():CreateLoader('game/first_bun').bundleName = 'game/gone_bun'");
  test::ExpectError("game/gone_bun: No such file");
  EXPECT_FALSE(manager->LoadAsset<LorkeBundleVersion>("game/First"));
}

TEST_F(Bundles, ASynchronousRequestDoesNotWaitAndARepeatedOneDoesNotStall) {
  Start();
  std::vector<std::string> gaps;
  engine::Global<ContentGaps>().onAssetMissing.Add([&](std::string_view path) { gaps.emplace_back(path); });
  // The wait is not kept: the load goes on without it, and the frame below gets it under way.
  manager->LoadAssetAsync<LorkeBundleVersion>("game/First");
  test::StepFrames();
  EXPECT_FALSE(manager->LoadAsset<LorkeBundleVersion>("game/First"));
  // Second is not being loaded itself, but it depends directly on Shared, which is on its way for
  // First. A synchronous request does not wait for that and gives nothing.
  EXPECT_FALSE(manager->LoadAsset<LorkeBundleVersion>("game/Second"));
  EXPECT_FALSE(manager->LoadAsset<LorkeBundleVersion>("game/Unlisted"));
  EXPECT_THAT(gaps, ElementsAre("game/Unlisted")) << "a bundle on its way is no gap in the content";
  auto again = manager->LoadAssetAsync<LorkeBundleVersion>("game/First");
  ASSERT_TRUE(Finish(again));
  // With Shared loaded, the synchronous request for Second that failed above succeeds.
  EXPECT_TRUE(again.RequireByActiveScene() && manager->LoadAsset<LorkeBundleVersion>("game/Second"));
}

TEST_F(Bundles, ARecordMakesAnAssetOnTheNextFrame) {
  Start();
  ASSERT_TRUE(manager->LoadAsset<LorkeVersion>("game/Shared"));
  const Handle<AssetBundleInfo> record = manager->GetAssetBundleInfo("game/Shared");
  ASSERT_TRUE(record);
  // A record takes the name of the asset inside its bundle, Shared, and not the path game/Shared.
  const engine::AssetRequest request = record->LoadAssetAsync("Shared", engine::ClassOf<LorkeVersion>());
  EXPECT_FALSE(request.IsDone());
  test::StepFrames();
  ASSERT_TRUE(request.IsDone());
  EXPECT_TRUE(request.Result().As<LorkeVersion>());
}

TEST_F(Bundles, ASynchronousLoadMayOvertakeAnIndirectDependency) {
  Start();
  auto wait = manager->LoadAssetAsync<LorkeVersion>("game/Shared");
  test::StepFrames();
  // Shared is on its way, as in the test of synchronous requests, but Top needs it only through
  // First. Such an indirect dependency does not hold the load back.
  const auto top = manager->LoadAsset<AssetLibrary>("game/Top");
  ASSERT_TRUE(top && Finish(wait));
  // Both ways lead to the same object, so Shared was not made twice.
  EXPECT_TRUE(wait.RequireByActiveScene() == top->Version->lorkeVersion);
}

TEST_F(Bundles, EveryWaitEndsWhenItsBundleCannotBeHad) {
  Start();
  Ports().isPackagedCopyStale = [](const std::string& name) { return name == "many/1_bun"; };
  // The damaged download is taken ahead of the good packaged copy; otherwise many/2 would load.
  engine::File::WriteAllText(Cached("many/2_bun"), "damaged");
  test::ExpectError("many/2_bun");
  // The numbers are running totals. A path without a folder and an unlisted bundle raise no
  // dialog; the stale many/1 raises one, and many/2 raises one for each of its two requests, so an
  // earlier failure does not silence the next.
  for (const auto& [path, dialogsSoFar] :
       {std::pair{"noslash", 0}, {"many/unlisted", 0}, {"many/1", 1}, {"many/2", 2}, {"many/2", 3}}) {
    auto wait = manager->LoadAssetAsync<TextAsset>(path);
    ASSERT_TRUE(Finish(wait)) << path;
    EXPECT_FALSE(wait.RequireByActiveScene() || wait.Instantiate()) << path;
    EXPECT_EQ(dialogs, dialogsSoFar) << path;
  }
  Ports().isEmptyApk = [] { return true; };
  EXPECT_FALSE(manager->LoadAsset<LorkeBundleVersion>("game/First"));
  EXPECT_EQ(dialogs, 4);
}

// A loader with neither a downloaded nor a usable packaged file fails as it chooses, and a script that asks it for its
// file is told the empty text; the dialog comes up once.
TEST_F(Bundles, AFileChoiceWithNoFileFailsTheLoaderAndAnswersTheEmptyText) {
  Start();
  Ports().isPackagedCopyStale = [](const std::string& name) { return name == "many/1_bun"; };
  // Asking for the path is what moves the loader to its error state; no load has been requested.
  // The path is therefore taken into a local before the state is read.
  const std::vector<Any> seen = VordaLua::DoString(R"(
    local loader = vorda.AssetBundleManager.Instance():CreateLoader('many/1_bun')
    local path = loader:bundlePath()
    return path, loader.state == vorda.LoadState.State_Error
  )");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].Get<std::string>(), "");
  EXPECT_TRUE(seen[1].Get<bool>());
  EXPECT_EQ(dialogs, 1);
}

// A script's hot-fix of the record's or the loader's steps sees them in their order: the record is ready before it
// takes its dependencies, and a failed bundle asked for again fails through the loader's own failure step.
TEST_F(Bundles, ScriptsSeeTheStepsOfCompletionAndFailureInOrder) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  Start();
  // A hot-fix runs in place of the method, so the replaced ErrorThis has to set the error state
  // itself. AddDependency notes a single entry: First has one dependency and Shared has none.
  VordaLua::DoString(R"(
    readyWhenTaking, failures = {}, 0
    hotfix(vorda.AssetBundleInfo, 'AddDependency', function(self) readyWhenTaking[#readyWhenTaking + 1] = self:isReady() end)
    hotfix(vorda.MobileAssetBundleLoader, 'ErrorThis', function(self)
      failures = failures + 1
      self.state = vorda.LoadState.State_Error
    end)
  )");
  EXPECT_TRUE(manager->LoadAsset<LorkeBundleVersion>("game/First"));
  engine::File::WriteAllText(Cached("many/2_bun"), "damaged");
  test::ExpectError("many/2_bun");
  // The first request meets the damaged file, the second a loader that has failed already. Both
  // have to pass through ErrorThis, which makes 2 failures.
  for (int request = 0; request < 2; ++request) {
    auto wait = manager->LoadAssetAsync<TextAsset>("many/2");
    ASSERT_TRUE(Finish(wait));
  }
  // Passing nil takes the hot-fixes off again. This happens before the size assertion can leave
  // the test, so the replaced methods do not stay behind if it fails.
  const std::vector<Any> seen = VordaLua::DoString(R"(
    hotfix(vorda.AssetBundleInfo, 'AddDependency', nil)
    hotfix(vorda.MobileAssetBundleLoader, 'ErrorThis', nil)
    return #readyWhenTaking, readyWhenTaking[1], failures
  )");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].Get<std::int64_t>(), 1);
  EXPECT_TRUE(seen[1].Get<bool>()) << "the record is ready as it takes its dependency";
  EXPECT_EQ(seen[2].Get<std::int64_t>(), 2) << "each failed request goes through the failure step";
}

// A loader whose dependency loaders a failed synchronous load has made leaves their priorities as they are when it
// starts: only the making of that list raises them, and a priority written since stands.
TEST_F(Bundles, AStartAfterAFailedSynchronousLoadLeavesTheDependenciesPriorities) {
  Start();
  engine::File::WriteAllText(Cached("game/shared_bun"), "damaged");
  test::ExpectError("game/shared_bun");
  // Fails on the damaged Shared, but by then the loader of Top has made its list of dependency
  // loaders, which the script below relies on.
  EXPECT_FALSE(manager->LoadAsset<AssetLibrary>(manager, "game/Top"));
  // The priority of first is written after that of top, so 1 is the last value before Start. If
  // Start raised the dependencies again, first would end at 5.
  const std::vector<Any> seen = VordaLua::DoString(R"(
    local manager = vorda.AssetBundleManager.Instance()
    local top, first = manager:FindLoader('game/top_bun'), manager:FindLoader('game/first_bun')
    top:SetPriority(5)
    first:SetPriority(1)
    top:Start()
    return first:Priority()
  )");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Get<std::int64_t>(), 1);
}

TEST_F(Bundles, RemoveAllEndsTheBatchAndTakesHeldAssetsToo) {
  Start();
  // The manager itself is the owner, so nothing but RemoveAll would let go of this asset here.
  const auto held = manager->LoadAsset<AssetLibrary>(manager, "game/Top");
  auto wait = manager->LoadAssetAsync<TextAsset>("many/1");
  test::StepFrames();
  manager->RemoveAll();
  // The wait ends although its asset never arrived; otherwise a routine awaiting it would hang
  // after a reset.
  EXPECT_FALSE(held || manager->Inited() || manager->isCurrentLoading() || wait.keepWaiting());
}

TEST_F(Bundles, TheTwoPoolsReleasedLastStayValid) {
  Start();
  std::vector<Handle<TextAsset>> assets;
  for (const std::string name : {"many/1", "many/2", "many/3"}) {
    // The pool is the owner of the asset, so the asset lives as long as the pool does. Each pool
    // is released at once, in the order many/1, many/2, many/3.
    assets.push_back(manager->LoadAsset<TextAsset>(manager->CreatePool(name), name));
    manager->ReleasePool(name);
  }
  test::StepSeconds(kPastMinimumLife);
  // Two released pools are kept waiting, so the third release pushes out the oldest, many/1.
  EXPECT_TRUE(!assets[0] && assets[1] && assets[2]);
  // Releases the waiting pools as well. The check then unloads their bundles without a frame,
  // since their minimum life is over.
  manager->CleanPool();
  manager->UnloadUnusedBundle(false);
  EXPECT_FALSE(assets[1] || assets[2]);
}

// A script may set the bound to nothing or below it: each released pool then goes at once, and the list ends empty.
TEST_F(Bundles, ABoundOfNoPoolsReleasesEachAtOnce) {
  Start();
  for (const int bound : {0, -5}) {
    // Gives many/0 and then many/5, so the second round does not meet a bundle or pool of the
    // first.
    const std::string name = fmt::format("many/{}", -bound);
    const auto asset = manager->LoadAsset<TextAsset>(manager->CreatePool(name), name);
    // The text goes through fmt::format, so any literal brace added to this Lua would have to be
    // doubled.
    const std::vector<Any> waiting = VordaLua::DoString(fmt::format(R"(
      local manager = vorda.AssetBundleManager.Instance()
      manager.preReleasePoolMax = {}
      manager:ReleasePool("{}")
      return #manager.preReleaseIDs)",
                                                                    bound, name));
    EXPECT_EQ(waiting.at(0).Get<std::int64_t>(), 0) << bound;
    test::StepSeconds(kPastMinimumLife);
    EXPECT_FALSE(asset) << bound;
  }
}

TEST_F(Bundles, OneCheckUnloadsTwenty) {
  Start();
  std::vector<Handle<TextAsset>> assets;
  for (int i = 0; i < 25; ++i) assets.push_back(manager->LoadAsset<TextAsset>(fmt::format("many/{}", i)));
  test::StepSeconds(kPastMinimumLife);
  // Assets loaded without an owner are held by the active scene, so unloading it frees all 25 at
  // once. No frame follows before the check, so the 20 lost handles are the work of that one check
  // and 5 bundles remain.
  engine::Scenes::Unload(engine::Scenes::Active());
  manager->UnloadUnusedBundle(false);
  EXPECT_EQ(std::count(assets.begin(), assets.end(), nullptr), 20);
}

// Scripts see a record as the loader left it: ready, named in lower case, and counted; one they make unready stays.
TEST_F(Bundles, ARecordThatIsNotReadyStaysLoaded) {
  Start();
  const Handle<TextAsset> kept = manager->LoadAsset<TextAsset>("many/0");
  const Handle<TextAsset> gone = manager->LoadAsset<TextAsset>("many/1");
  test::StepSeconds(kPastMinimumLife);
  engine::Scenes::Unload(engine::Scenes::Active());
  LuaEnv lua;
  const Handle<AssetBundleInfo> record = manager->GetAssetBundleInfo("many/0");
  lua.Global().Set("record", record);
  lua.Global().Set("name", record->bundleName);
  // The count is 0 although the bundle is loaded, since owners are kept apart from counts.
  // Clearing the ready flag makes isUnused answer no even with no holder left, so the check below
  // passes over many/0 and takes many/1.
  lua.DoString(R"(
    assert(record:isReady() and record._isReady and record.bundleName == name and record:refCount() == 0)
    record._isReady = false
    assert(not record:isUnused())
  )",
               "test");
  manager->UnloadUnusedBundle(false);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(gone);
}

// A count answers the unused test before the owners are looked at, so their pruning waits for the count to go.
TEST_F(Bundles, TheUnusedTestPrunesTheOwnersOnlyOnceNoCountHolds) {
  Start();
  const Handle<GameObject> owner = GameObject::Create("owner");
  ASSERT_TRUE(manager->LoadAsset<TextAsset>(owner, "many/0"));
  const Handle<AssetBundleInfo> record = manager->GetAssetBundleInfo("many/0");
  const engine::Class::Member* field = engine::ClassOf<AssetBundleInfo>().FindField("references");
  ASSERT_TRUE(field);
  // A live view of the list inside the record, not a copy, so the later size checks see the
  // pruning. The cast must match the field's declared type, and the view is valid only while the
  // record exists.
  const auto& references =
      *static_cast<const std::vector<Handle<engine::Object>>*>(field->field->AddressIn(record.Get()));
  record->Retain();
  engine::Destroy(owner);
  test::StepSeconds(kPastMinimumLife);
  EXPECT_FALSE(record->isUnused());
  EXPECT_EQ(references.size(), 1u) << "the lapsed owner stays while the count holds";
  record->Release();
  // The call itself removes the lapsed owner, so the check that the list is empty depends on it
  // having run.
  EXPECT_TRUE(record->isUnused());
  EXPECT_TRUE(references.empty());
}

// The file loads are started only while a batch is under way: a loader that a script starts on its own waits for
// the next batch.
TEST_F(Bundles, ALoaderStartedOutsideABatchWaitsForTheNext) {
  Start();
  auto first = manager->LoadAssetAsync<TextAsset>("many/0");
  ASSERT_TRUE(Finish(first));
  // The asset was never claimed for an owner, so the bundle goes by itself once its minimum life
  // has passed.
  test::StepSeconds(kPastMinimumLife);
  ASSERT_FALSE(IsLoaded("many/0"));
  int reports = 0;
  manager->onProgress = [&](const AssetBundleLoadProgress&) { ++reports; };
  // The loader is still found after its bundle was unloaded, and Start queues it without opening a
  // batch.
  VordaLua::DoString("vorda.AssetBundleManager.Instance():FindLoader('many/0_bun'):Start()");
  test::StepFrames(3);
  EXPECT_EQ(reports, 0);
  EXPECT_FALSE(IsLoaded("many/0"));
  auto second = manager->LoadAssetAsync<TextAsset>("many/1");
  ASSERT_TRUE(Finish(second));
  // One report for many/0, which had been waiting, and one for many/1, which opened the batch.
  EXPECT_EQ(reports, 2) << "the waiting load went with the batch";
}

// A script may request or queue an empty loader among the waiting ones: the batch still loads the rest and ends.
TEST_F(Bundles, AnEmptyLoaderAScriptQueuesLeavesTheBatchToLoadTheRest) {
  Start();
  // Empty loaders stand both before and after many/2, so the queue has to pass over them on either
  // side of a real one. The empty request must not leave the batch waiting for a completion that
  // cannot come.
  VordaLua::DoString(R"(
    local manager = vorda.AssetBundleManager.Instance()
    manager:Enqueue(nil)
    manager:CreateLoader('many/2_bun'):Start()
    manager:Enqueue(nil)
    manager:Request(nil)
  )");
  auto next = manager->LoadAssetAsync<TextAsset>("many/3");
  ASSERT_TRUE(Finish(next));
  EXPECT_TRUE(IsLoaded("many/2")) << "the queued load went with the batch";
}

TEST_F(Bundles, ABundleLoadedAsAnotherUnloadsStaysOutOfTheCheck) {
  Start();
  std::vector<Handle<TextAsset>> assets;
  for (int i = 0; i < 15; ++i) assets.push_back(manager->LoadAsset<TextAsset>(fmt::format("many/{}", i)));
  test::StepSeconds(kPastMinimumLife);
  engine::Scenes::Unload(engine::Scenes::Active());
  Handle<TextAsset> loadedMeanwhile;
  const Handle<AssetBundleInfo> first = manager->GetAssetBundleInfo("many/0");
  Handle<AssetBundleInfo> told;
  // Runs in the middle of the check and adds ten records to the manager while it is going through
  // them, so the check must not depend on that collection staying unchanged.
  first->onUnloaded = [&](Handle<AssetBundleInfo> abi) {
    told = abi;
    for (int i = 15; i < 25; ++i) loadedMeanwhile = manager->LoadAsset<TextAsset>(fmt::format("many/{}", i));
  };
  manager->UnloadUnusedBundle(false);
  // Fifteen is below the 20 that one check may unload, so all the old bundles go in this pass.
  EXPECT_EQ(std::count(assets.begin(), assets.end(), nullptr), 15);
  EXPECT_TRUE(loadedMeanwhile && IsLoaded("many/24"));
  EXPECT_TRUE(told == first) << "the record tells which it is";
}

TEST_F(Bundles, PreloadHoldsAScenesBundlesUntilReleased) {
  using enum AssetPreload::SceneID;
  Start();
  const auto preload = GameObject::Create("root")->AddComponent<AssetPreload>();
  preload->actionPool = preload->GetGameObject()->AddComponent<ActionPool>();
  // These are bundle names and not asset paths. Upper case is accepted, and the unlisted name is
  // passed over without stopping the ones after it.
  preload->sceneDependList[Battle] = {"Many/1_bun", "unlisted_bun", "many/2_bun"};
  preload->LoadScene(Battle);  // Without a list of retained records the scene is not loaded.
  EXPECT_FALSE(IsLoaded("many/1"));
  // Indexing the map creates the empty list that LoadScene requires.
  preload->sceneDependInfoList[Battle];
  for (int round = 0; round < 2; ++round) {
    preload->LoadScene(Battle);
    // The first bundle is loaded within the call, while the one after it comes only as time is
    // stepped.
    EXPECT_TRUE(IsLoaded("many/1") && !IsLoaded("many/2"));
    test::StepSeconds(kPastMinimumLife);
    EXPECT_TRUE(IsLoaded("many/1") && IsLoaded("many/2"));
    preload->LoadScene(Battle);  // Holds them already: no second count.
    test::StepSeconds(kPastMinimumLife);
    preload->ReleaseScene(Battle);
    // One release is enough and acts without a step. Had the repeated LoadScene counted again, the
    // bundles would still be held here.
    EXPECT_FALSE(IsLoaded("many/1") || IsLoaded("many/2"));
    EXPECT_TRUE(preload->sceneDependInfoList.contains(Battle));  // Emptied, and ready to load again.
  }
}

// The handle and the operation are passed by value because the routine outlives the call that
// starts it. The result is only pointed to and must stay alive until the routine has ended.
Routine AwaitBoth(Handle<AssetBundleManager> manager, Action<Action<int>> operation, std::string* result) {
  auto text = manager->LoadAssetAsync<TextAsset>("many/1");
  co_await text;
  // Made only after the text has arrived, so the operation is not called before then.
  const WaitForCallback<int> number(operation);
  co_await number;
  *result = text.Require(manager)->Text() + std::to_string(number.Result());
}

TEST_F(Bundles, RoutinesAwaitAssetsAndCallbacks) {
  Start();
  Action<int> finish;
  std::string result;
  manager->StartRoutine(AwaitBoth(
      manager, [&](Action<int> callback) { finish = callback; }, &result));
  // Enough frames for the text to load and the operation to store its callback in finish. The
  // result stays empty because the routine is now waiting for that callback.
  test::StepFrames(10);
  EXPECT_EQ(result, "");
  finish(7);
  test::StepFrames();
  EXPECT_EQ(result, "text7");
}

TEST(AssetVersions, ParseCompareAndLookUp) {
  // A part that is not a number counts as 0, while a text without four parts gives zero
  // throughout. The comparison goes from the left, so a last part of 5 does not outweigh a lower
  // first part.
  EXPECT_EQ(BuildVersion("1.x.3.4").ToString(), "1.0.3.4");
  EXPECT_EQ(BuildVersion("1.2.3").ToString(), "0.0.0.0");
  EXPECT_FALSE(BuildVersion("1.0.0.5").GreaterThan(BuildVersion("2.0.0.0")));

  LorkeBundleVersion offer;
  offer.ftpServer = "host/";
  // Two entries share a name, and the lookup answers with the second one: address host/new,
  // version 2.
  offer.assets = {{"a", "old", 1, false}, {"a", "new", 2}};
  // Starts at a value that no answer gives, so both writes show: 2 when the name is found, and 0
  // when A, which differs only in case, is not.
  int version = -1;
  EXPECT_EQ(offer.getBundleUrl("a", version), "host/new");
  EXPECT_EQ(version, 2);
  EXPECT_EQ(offer.getBundleUrl("A", version), "");
  EXPECT_EQ(version, 0);
}

}  // namespace
}  // namespace vorda
