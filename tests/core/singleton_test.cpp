/*
 * Checks how the single instance of a manager comes into being, is found again and goes.
 * Instance() is the way in: it returns the instance it knows, finds one placed in the scene, or
 * builds one, from a template or bare. The template tests replace callbacks of the shared
 * BundlePort to record the paths asked for, or pack small content of their own. Destroy and the
 * removal of duplicates take effect only with the next frame step, so those tests step a frame
 * before they look at what is left.
 */
#include <gmock/gmock.h>

#include "battle/hud/actor_lines_mgr.h"
#include "battle/stage/stage_manager.h"
#include "core/ports.h"
#include "core/singleton/singleton_component.h"
#include "core/singleton/singleton_mono.h"
#include "core/text/format.h"
#include "design/cards/chip_mgr.h"
#include "fixtures/sample_mgr.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/content.h"
#include "support/frames.h"

namespace vorda {
namespace {

using testing::ElementsAre;

struct Templated : SingletonMono<Templated> {};

struct Bare : SingletonMono<Bare> {
  static constexpr std::string_view MonoResPath = "";
  void OnAwake() override { isAwake = true; }
  // Tells whether OnAwake has run, which an inactive object puts off.
  bool isAwake = false;
};

struct Hidden : SingletonComponent<Hidden> {};

TEST(SingletonMono, AMissingTemplateIsAskedForAgain) {
  std::vector<std::string> asked;
  engine::Global<BundlePort>().inited = [] { return true; };
  engine::Global<BundlePort>().instantiatePrefab = [&](const std::string& path) -> Handle<GameObject> {
    asked.push_back(path);
    // The path is pushed before this check, so a size of 1 means the first request: that one
    // fails, later ones get a fresh copy.
    return asked.size() == 1 ? nullptr : GameObject::Create("copy")->AddComponent<Templated>()->GetGameObject();
  };
  EXPECT_FALSE(Templated::Instance());
  EXPECT_TRUE(Templated::Instance());
  EXPECT_TRUE(Templated::Instance());
  // Three calls make two requests: a failure is not remembered, a success is.
  EXPECT_THAT(asked, ElementsAre("SingletonMono/Templated/Templated", "SingletonMono/Templated/Templated"));
}

TEST(SingletonMono, ManagersAskForTheTemplatesTheyDeclare) {
  std::vector<std::string> asked;
  engine::Global<BundlePort>().inited = [] { return true; };
  engine::Global<BundlePort>().instantiatePrefab = [&](const std::string& path) -> Handle<GameObject> {
    asked.push_back(path);
    return nullptr;
  };
  ActorLinesMgr::Instance();
  StageManager::Instance();
  // StageManager asks for LDPack, so the path follows what the class declares and not the class
  // name.
  EXPECT_THAT(asked, ElementsAre("SingletonMono/ActorLinesMgr/ActorLinesMgr", "SingletonMono/LDPack/LDPack"));
}

TEST(SingletonMono, TheBundlesComeBeforeTheBuiltInResources) {
  test::PackContent(
      {{"templates/SingletonMono/SampleMgr/SampleMgr.yaml", "{name: bundled, components: {SampleMgr: {}}}"},
       {"builtin/templates/SingletonMono/SampleMgr/SampleMgr.yaml", "{name: built in, components: {SampleMgr: {}}}"}});
  EXPECT_EQ(SampleMgr::Instance()->Name(), "built in");
  // While the first instance lives, Instance() would return it and never look at the bundles.
  engine::DestroyNow(SampleMgr::Instance()->GetGameObject());
  test::StartBundles();
  EXPECT_EQ(SampleMgr::Instance()->Name(), "bundled");
}

TEST(SingletonMono, TheSampleContentHasTheTemplatesOfTheManagers) {
  test::StartBundles();
  EXPECT_EQ(ChipMgr::Instance()->Name(), "ChipMgr");
}

TEST(SingletonMono, ScriptsReachTheManagerUnderEachOfItsAccessors) {
  test::PackContent({{"builtin/templates/SingletonMono/SampleMgr/SampleMgr.yaml", "{components: {SampleMgr: {}}}"}});
  const Handle<SampleMgr> kept = SampleMgr::Instance();
  for (const char* accessor : {"Instance", "GetInstance", "_"}) {
    const std::vector<Any> found = VordaLua::DoString(Format("return vorda.SampleMgr.{0}()", accessor));
    // value_or turns a result of another type into a null handle, so a wrong binding fails the
    // check and names the accessor.
    EXPECT_TRUE(!found.empty() && found.front().As<Handle<SampleMgr>>().value_or(nullptr) == kept) << accessor;
  }
  // Here the manager is read as a plain field, without a call.
  const std::vector<Any> field = VordaLua::DoString("return vorda.SampleMgr.instance");
  EXPECT_TRUE(!field.empty() && field.front().As<Handle<SampleMgr>>().value_or(nullptr) == kept);
}

TEST(SingletonMono, OneInTheSceneIsFoundAndWoken) {
  const Handle<GameObject> object = GameObject::Create("placed");
  object->SetActive(false);
  const Handle<Bare> placed = object->AddComponent<Bare>();
  // HasInstance does not search the scene; the sleeping component stays unknown until Instance()
  // looks for it.
  EXPECT_FALSE(Bare::HasInstance());
  EXPECT_TRUE(Bare::Instance() == placed && placed->isAwake);

  Bare::S_Hide();
  EXPECT_TRUE(Bare::HasInstance());
  // Hiding keeps the registration, and asking for the instance does not show it again.
  EXPECT_FALSE(Bare::Instance()->IsActiveAndEnabled() || Bare::HasActiveInstance());
}

TEST(SingletonMono, ABareOneIsPersistentAndComesBackAfterDestroy) {
  const Handle<Bare> first = Bare::Instance();
  EXPECT_EQ(first->Name(), "Bare");
  EXPECT_TRUE(first->GetGameObject()->GetScene() == engine::Scenes::Persistent());
  Bare::Destroy();
  // Destroy gives up the instance at once, while the object itself lives on until the frame is
  // over.
  EXPECT_TRUE(first && !Bare::HasInstance());
  test::StepFrames();
  EXPECT_TRUE(!first && Bare::Instance());
}

TEST(SingletonMono, DuplicatesGiveWay) {
  const Handle<Bare> kept = Bare::Instance();
  const Handle<GameObject> namesake = GameObject::Create("Bare"), other = GameObject::Create("other");
  // Each duplicate still wakes, even the one added to the object of the kept instance.
  for (const auto object : {namesake, other, kept->GetGameObject()}) EXPECT_TRUE(object->AddComponent<Bare>()->isAwake);
  test::StepFrames();
  // A duplicate on an object named after the type takes that object with it; on any other object
  // only the component goes.
  EXPECT_FALSE(namesake);
  EXPECT_TRUE(other);
  EXPECT_EQ(engine::Scenes::FindComponents<Bare>().size(), 1u);
  EXPECT_TRUE(Bare::Instance() == kept);
}

TEST(SingletonComponent, IsHiddenAndTakesNoSecond) {
  const Handle<Hidden> kept = Hidden::Instance();
  EXPECT_EQ(kept->GetGameObject()->GetHideFlags(), engine::HideFlags::HiddenAndKept);
  const Handle<GameObject> second = GameObject::Create("second")->AddComponent<Hidden>()->GetGameObject();
  test::StepFrames();
  // Unlike the case above, the whole object goes although its name is not that of the type.
  EXPECT_TRUE(!second && Hidden::Instance() == kept);
}

}  // namespace
}  // namespace vorda
