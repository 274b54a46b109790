/*
 * Checks a whole list of singleton managers by the same rules: which template they are asked from,
 * what their objects are called, which scene these live in and what a second copy does. The
 * Managers tuple serves purely as a list of types and is passed as a null pointer, so no tuple of
 * managers is ever built. Helpers expand it into objects or names, and a manager added to it is
 * covered by the tests that walk the list.
 */
#include <gmock/gmock.h>

#include "battle/stage/stage_loading.h"
#include "core/ports.h"
#include "engine/scene/scene.h"
#include "features/dojo/dojo_mgr.h"
#include "features/dojo/exp_pool.h"
#include "features/growth/grow_road_mgr.h"
#include "features/portrait/painting/pet_feeling_touch_action_helper.h"
#include "features/spa/spa_mgr.h"
#include "home/gaiden/gaiden_center.h"
#include "home/hub/hon_jin_god.h"
#include "home/incidents/incident_mgr.h"
#include "home/main_city/main_city.h"
#include "net/session/player_net_work.h"
#include "platform/sdk/bridges/pelm_sdk_manager.h"
#include "platform/services/apps_flyer_helper.h"
#include "platform/services/monitoring.h"
#include "player/player_resources.h"
#include "startup/login/account_logic.h"
#include "startup/login/login_stage_mgr.h"
#include "support/frames.h"

namespace vorda {
namespace {

using Managers = std::tuple<PlayerNetWork, PlayerResources, DojoMgr, SpaMgr, ExpPool, GrowRoadMgr, HonJinGod,
                            LoginStageMgr, MainCity, PetFeelingTouchActionHelper, GaidenCenter, IncidentMgr,
                            StageLoading, SorvoSDKManager, AccountLogic, AppsFlyerHelper, PardoInitMono, FpsManager>;

template <class T>
Handle<GameObject> ObjectOf() {
  // A manager that could not be made gives a null object, which the caller can test, instead of a
  // call through null.
  const Handle<T> manager = T::Instance();
  return manager ? manager->GetGameObject() : nullptr;
}

template <class... Ts>
std::vector<Handle<GameObject>> Objects(std::tuple<Ts...>*) {
  // Braces evaluate their elements from left to right, so the managers are asked for in tuple
  // order. The comparison of paths and the pairing with Names by index both depend on that.
  return {ObjectOf<Ts>()...};
}

std::vector<Handle<GameObject>> EveryManagersObject() { return Objects(static_cast<Managers*>(nullptr)); }

template <class... Ts>
std::vector<std::string> Names(std::tuple<Ts...>*) {
  return {std::string(engine::TypeName<Ts>())...};
}

TEST(Managers, EachIsMadeFromItsOwnTemplate) {
  std::vector<std::string> asked;
  engine::Global<BundlePort>().inited = [] { return true; };
  // Records the path and supplies no object, as the test is about the requests alone.
  engine::Global<BundlePort>().instantiatePrefab = [&](const std::string& path) -> Handle<GameObject> {
    asked.push_back(path);
    return nullptr;
  };
  EveryManagersObject();
  std::vector<std::string> expected;
  for (const std::string& name : Names(static_cast<Managers*>(nullptr)))
    expected.push_back("SingletonMono/" + name + "/" + name);
  // Compares whole lists, so a missing, repeated or reordered request fails as well as a wrong
  // path.
  EXPECT_EQ(asked, expected);
}

// They are asked for at the start, before the bundles are up, so the game carries them.
TEST(Managers, TheGamesOwnCopiesAreNamedAfterTheirClassesAndOutliveASceneLoad) {
  const std::vector<std::string> names = Names(static_cast<Managers*>(nullptr));
  const std::vector<Handle<GameObject>> objects = EveryManagersObject();
  for (size_t i = 0; i < names.size(); ++i) {
    // Stops here for a missing object, since the next lines would use it.
    ASSERT_TRUE(objects[i]) << names[i];
    EXPECT_EQ(objects[i]->Name(), names[i]);
    // No scene is loaded: being in the persistent scene stands for outliving a load.
    EXPECT_TRUE(objects[i]->GetScene() == engine::Scenes::Persistent()) << names[i];
  }
}

// A second copy that wakes on an object of another name loses only its component: the object stays in its scene.
template <class T>
bool StaysInItsScene() {
  // Makes the kept copy first, so that the component added below is the second one.
  T::Instance();
  const Handle<GameObject> holder = GameObject::Create("holder");
  holder->AddComponent<T>();
  return holder->GetScene() != engine::Scenes::Persistent();
}

template <class... Ts>
std::vector<std::string> HoldersKeptAcrossSceneLoads(std::tuple<Ts...>*) {
  std::vector<std::string> kept;
  (..., (StaysInItsScene<Ts>() ? void() : kept.push_back(std::string(engine::TypeName<Ts>()))));
  // Collects names instead of stopping at the first, so a failure lists all managers concerned.
  return kept;
}

TEST(Managers, ASecondCopyLeavesItsObjectInItsScene) {
  EXPECT_THAT(HoldersKeptAcrossSceneLoads(static_cast<Managers*>(nullptr)), testing::IsEmpty());
}

// The ports answer for the kept store and session, also once a second copy has woken and gone.
TEST(Managers, TheirPortsOutliveASecondCopy) {
  // Written to the kept copies before the second ones exist, so an answer from a second copy would
  // show up as a different value.
  PlayerResources::Instance()->ServerID = 7;
  PlayerNetWork::Instance()->UserData().username = "mio";
  const Handle<GameObject> holder = GameObject::Create("holder");
  holder->AddComponent<PlayerResources>();
  holder->AddComponent<PlayerNetWork>();
  // Lets a frame pass with the second copies added before the ports are read.
  test::StepFrames();
  EXPECT_EQ(engine::Global<PlayerPort>().serverId(), 7);
  EXPECT_EQ(engine::Global<PlayerPort>().userName(), "mio");
}

}  // namespace
}  // namespace vorda
