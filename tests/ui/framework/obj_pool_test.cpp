/*
 * Takes objects from the UI's ObjPool, gives them back and counts what lies idle, to pin down
 * reuse, trimming, pre-creation and clearing. The fixture packs one small template, starts the UI
 * with it and then fetches the pool. Objects are usually given back by moving them under a
 * container and releasing that, after which they sit below a parent named for their path under
 * objPool. Destruction, trimming and queued creations need frames to take effect, so tests step
 * frames before checking them.
 */
#include "ui/framework/pool/obj_pool.h"

#include <gmock/gmock.h>

#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "engine/ui/canvas/image.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/warnings.h"

namespace vorda {
namespace {

constexpr char kPath[] = "items/Probe";

class UiObjectPool : public testing::Test {
 protected:
  UiObjectPool() {
    // The template's file name is kPath below the templates folder plus its extension; the two
    // must match for the pool to find it.
    ui = test::StartUi({{"templates/items/Probe.yaml", R"(
size: 100
color: "#fff"
children:
  - {name: Activity_Icon, size: 10}
  - {name: inner, size: 10, active: false, color: "#f00"}
)"}});
    pool = ui->GetObjPool();
  }

  std::vector<Handle<GameObject>> Take(int count) {
    std::vector<Handle<GameObject>> taken;
    for (int i = 0; i < count; ++i) taken.push_back(pool->GetPoolObj(kPath, false));
    return taken;
  }

  /// The parent of the path's idle objects, which is named as the path.
  Handle<GameObject> IdleParent() const {
    const Handle<GameObject> root = ui->HideRoot()->FindChild("objPool");
    // Compares the names one by one, because FindChild takes a slash as a step down the tree and
    // the parent's own name contains one. A missing root gives an empty list and so a null result.
    for (const Handle<Transform> child : root ? root->GetTransform()->Children() : std::vector<Handle<Transform>>()) {
      if (child->GetGameObject()->Name() == kPath) return child->GetGameObject();
    }
    return nullptr;
  }

  int IdleCount() const {
    const Handle<GameObject> parent = IdleParent();
    // No parent counts as zero idle objects, which is also the state before anything was given
    // back and after clearing.
    return parent ? static_cast<int>(parent->GetTransform()->Children().size()) : 0;
  }

  Handle<CBGameUIManager> ui;
  Handle<ObjPool> pool;
};

TEST(UiObjectPoolSettings, AreStaticFieldsOfThePoolThatScriptsFindByName) {
  const engine::Class& pool = engine::ClassOf<ObjPool>();
  const std::pair<const char*, const void*> statics[] = {
      {"openObjPool", &ObjPool::openObjPool},     {"initNum", &ObjPool::initNum},
      {"cacheNum", &ObjPool::cacheNum},           {"cacheSpineNum", &ObjPool::cacheSpineNum},
      {"frameLifeTime", &ObjPool::frameLifeTime}, {"cacheMinNum", &ObjPool::cacheMinNum},
      {"checkFrame", &ObjPool::checkFrame}};
  for (const auto& [name, address] : statics) {
    const engine::Class::Member* field = pool.FindField(name);
    ASSERT_TRUE(field) << name;
    // Comparing addresses proves that a script reaches the very variable the pool uses, which
    // equal values would not.
    EXPECT_EQ(field->field->staticAddress, address) << name;
  }
}

TEST_F(UiObjectPool, ATakenObjectIsCleanAndNamedForItsPath) {
  const Handle<GameObject> object = pool->GetPoolObj(kPath, false);
  ASSERT_TRUE(object);
  // The slash of the path becomes a # in the object's name, while the tag keeps the path
  // unchanged.
  EXPECT_EQ(object->Name(), "items#Probe");
  EXPECT_EQ(object->GetComponent<ObjPoolTag>()->path, kPath);
  // A release frame of -1 marks an object that is in use.
  EXPECT_EQ(object->GetComponent<ObjPoolTag>()->releaseFrame, -1);
  test::StepFrames();
  EXPECT_FALSE(object->FindInTree("Activity_Icon"));
  pool->ReleasePoolObj(object);
  // The idle root is scaled to zero, which keeps idle objects out of sight without deactivating
  // them.
  EXPECT_EQ(ui->HideRoot()->FindChild("objPool")->GetTransform()->LocalScale(), Vector3(0));
}

TEST_F(UiObjectPool, AGivenBackObjectIsHandedOutAgainAndAMissClonesOneInUse) {
  const Handle<GameObject> first = pool->GetPoolObj(kPath, false);
  first->FindInTree("inner")->GetComponent<engine::Image>()->SetColor({0, 0, 1, 0.5f});
  const Handle<GameObject> clone = pool->GetPoolObj(kPath, false);
  EXPECT_NE(clone, first);
  // The clone starts from the state of the one in use, and the take restores the colours of its images.
  EXPECT_EQ(clone->FindInTree("inner")->GetComponent<engine::Image>()->GetColor(), Color(1, 1, 1, 0.5f));

  const auto container = GameObject::Create<RectTransform>("container");
  first->GetTransform()->SetParent(container->GetTransform(), false);
  pool->ReleasePoolObj(container);
  // The first call has already moved the object out of the container, so the second finds nothing
  // and the idle count stays at 1.
  pool->ReleasePoolObj(container);
  EXPECT_EQ(IdleCount(), 1);
  EXPECT_TRUE(first->IsActiveSelf());
  EXPECT_EQ(pool->GetPoolObj(kPath, false), first);
  // The one idle object has just been handed out, so this take has to create another.
  EXPECT_NE(pool->GetPoolObj(kPath, false), first);
}

TEST_F(UiObjectPool, TheTrimKeepsTenOfTheRecentlyGivenBack) {
  const auto container = GameObject::Create<RectTransform>("container");
  const auto taken = Take(11);
  for (const Handle<GameObject> object : taken) object->GetTransform()->SetParent(container->GetTransform(), false);
  pool->ReleasePoolObj(container);
  EXPECT_EQ(IdleCount(), 11);
  test::StepFrames(2);
  EXPECT_EQ(IdleCount(), 10);
  // Eleven idle objects are one too many; the last one taken is destroyed and the first survives.
  EXPECT_FALSE(taken.back());
  EXPECT_TRUE(taken.front());
}

TEST_F(UiObjectPool, AnObjectDestroyedElsewhereIsForgotten) {
  const Handle<GameObject> object = pool->GetPoolObj(kPath, false);
  engine::Destroy(object);
  test::StepFrames();
  const Handle<GameObject> next = pool->GetPoolObj(kPath, false);
  ASSERT_TRUE(next);
  EXPECT_NE(next, object);
}

TEST_F(UiObjectPool, ClearingDestroysWhatIsInUseAndIdle) {
  const auto inUse = Take(2);
  const auto container = GameObject::Create<RectTransform>("container");
  // Leaves one object in use and one idle, so that clearing has to deal with both kinds.
  inUse[1]->GetTransform()->SetParent(container->GetTransform(), false);
  pool->ReleasePoolObj(container);
  pool->ClearAllPool();
  test::StepFrames();
  EXPECT_FALSE(inUse[0] || inUse[1]);
  EXPECT_FALSE(IdleParent());
}

TEST_F(UiObjectPool, PreCreationSpreadsOverFrames) {
  pool->InitPool(kPath);
  // Five objects exist as soon as the call returns, and the remaining five follow within the next
  // three frames.
  EXPECT_EQ(IdleCount(), 5);
  test::StepFrames(3);
  EXPECT_EQ(IdleCount(), 10);
}

// Creations queued for a path that is then cleared away make nothing, for the path nor for the one that follows it.
TEST_F(UiObjectPool, PreCreationEndsWithThePathsClearing) {
  pool->InitPool(kPath);
  pool->ClearAllPool();
  const Handle<GameObject> taken = pool->GetPoolObj(kPath, false);
  test::StepFrames(3);
  EXPECT_TRUE(taken);
  EXPECT_EQ(IdleCount(), 0);
}

TEST_F(UiObjectPool, AMissingTemplateIsAnErrorOfTheTake) {
  EXPECT_THROW(pool->GetPoolObj("items/Nowhere", false), std::logic_error);
  // Opened after the failed take, so the log holds only what Print writes.
  test::WarningLog log(engine::LogLevel::Info);
  pool->Print();
  EXPECT_THAT(log.messages, testing::IsEmpty()) << "the walk over the paths writes nothing";
}

// A skeleton let go of for another stays let go of through a pre-creation: only a take holds it again.
TEST_F(UiObjectPool, ASkeletonLetGoOfDestroysWhatComesBackUntilItIsTakenAgain) {
  ObjPool::cacheSpineNum = 1;
  ObjPool::cacheNum = 0;
  ObjPool::initNum = 0;
  const Handle<GameObject> figure = pool->GetPoolObj("spine/Probe", true);
  // With room for a single skeleton, taking this second one makes the pool let go of the first
  // while its object is still in use.
  pool->GetPoolObj("spine/Other", true);
  pool->InitPool("spine/Probe");
  pool->ReleasePoolObj(figure);
  test::StepFrames();
  EXPECT_FALSE(figure);
}

TEST_F(UiObjectPool, WithPoolingOffAGiveBackDestroysTheChildren) {
  ObjPool::openObjPool = false;
  const auto container = GameObject::Create<RectTransform>("container");
  pool->GetPoolObj(kPath, false)->GetTransform()->SetParent(container->GetTransform(), false);
  pool->ReleasePoolObj(container);
  test::StepFrames();
  // The container did not come from the pool, so it survives and loses only its children.
  EXPECT_TRUE(container);
  EXPECT_TRUE(container->GetTransform()->Children().empty());
}

TEST_F(UiObjectPool, APanelGivesBackItsWidgetsAsItGoes) {
  int givenBack = 0;
  // The action is registered by path and runs once for an object of that path that is given back.
  pool->releaseObjAction[kPath] = [&givenBack](Handle<GameObject>) { ++givenBack; };
  const Handle<GameObject> widget = pool->GetPoolObj(kPath, false);
  widget->GetTransform()->SetParent(ui->HideRoot()->GetTransform(), false);
  // The released object is the hidden root itself, so the pool has to find the widget below it.
  pool->ReleasePoolObj(ui->HideRoot());
  EXPECT_EQ(givenBack, 1);
  EXPECT_EQ(IdleCount(), 1);
}

}  // namespace
}  // namespace vorda
