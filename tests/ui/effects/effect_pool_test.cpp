/*
 * Plays one tap effect through CBEffectPool and follows its instances from play to completion,
 * reuse, pause, deletion and destruction. The fixture starts the UI and then fetches the pool, and
 * time moves only when a test steps frames or seconds. An instance is tracked by its id and by the
 * object behind Effect(), so comparing those objects shows whether one was reused. The holder test
 * works without the fixture, since it packs a template of its own and calls the static Instantiate
 * directly.
 */
#include <gmock/gmock.h>

#include "engine/object/reflection.h"
#include "engine/object/time.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/layers.h"
#include "support/bundles.h"
#include "support/content.h"
#include "support/frames.h"
#include "support/panels.h"
#include "ui/effects/cb_effect_pool.h"

namespace vorda {
namespace {

constexpr char kTap[] = "Effect/Prefabe/uieffect_dianji";

class EffectPool : public testing::Test {
 protected:
  Handle<CBGameUIManager> ui = test::StartUi();
  // Members are initialised in the order they are declared, so the UI is running by the time the
  // pool is asked for.
  Handle<CBEffectPool> pool = CBEffectPool::Instance();
};

TEST_F(EffectPool, AnEffectWithALifeTimeEndsByItselfAndIsKeptForTheNext) {
  ASSERT_TRUE(pool && pool->EffectCamera());
  int completions = 0;
  const auto first = pool->PlayEffect(kTap, 0.5f, false, false);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->EffectId(), 200001u);
  first->AddCompleteEvent([&completions](std::shared_ptr<CBEffectInstance>) { ++completions; });
  const auto second = pool->PlayEffect(kTap);
  // The first effect is still playing here, so the second play has to get an object of its own.
  EXPECT_NE(second->Effect(), first->Effect());
  test::StepSeconds(0.6);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(first->Effect()->IsActiveSelf());
  EXPECT_TRUE(second->Effect()->IsActiveSelf());

  // The next play reuses the instance that ended, under a new id.
  const auto third = pool->PlayEffect(kTap, 1, false, false);
  EXPECT_EQ(third->Effect(), first->Effect());
  // Ids count plays and not objects: the second play took 200002, so the reused object comes back
  // as 200003.
  EXPECT_EQ(third->EffectId(), 200003u);
  test::StepSeconds(2);
  // The third play, given one second, ends within these two, yet the count stays at 1 because the
  // callback added for the first play is gone after that play completed.
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(second->Effect()->IsActiveSelf());
  pool->StopEffect(second);
}

// Scripts find the pool's items, its playing effects by id and those that end by themselves, under their names.
TEST_F(EffectPool, ScriptsFindTheItemsAndThePlayingEffectsByName) {
  const auto timed = pool->PlayEffect(kTap, 0.5f, false, false);
  const auto lasting = pool->PlayEffect(kTap);
  ASSERT_TRUE(timed && lasting);
  const engine::Class& pools = engine::ClassOf<CBEffectPool>();
  // Finds a field by its name and turns it into a typed pointer into this pool, or null when there
  // is no such field. The cast is unchecked, so the type passed in must be exactly the one the
  // field is declared with. The type_identity argument carries that type, which spares the calls
  // an explicit template argument on a lambda.
  const auto field = [&]<class T>(std::type_identity<T>, const char* name) -> const T* {
    const engine::Class::Member* member = pools.FindField(name);
    return member ? static_cast<const T*>(member->AddressIn({&pools, pool.Get()})) : nullptr;
  };
  using Items = tsl::ordered_map<std::string, std::unique_ptr<CBEffectItem>>;
  using Playing = std::map<uint64_t, std::shared_ptr<CBEffectInstance>>;
  using Timed = std::vector<std::shared_ptr<CBEffectInstance>>;
  const Items* items = field(std::type_identity<Items>(), "_effectMap");
  const Playing* playing = field(std::type_identity<Playing>(), "_effectInstances");
  const Timed* ending = field(std::type_identity<Timed>(), "_autoList");
  ASSERT_TRUE(items && playing && ending);
  ASSERT_EQ(items->count(kTap), 1u);
  EXPECT_EQ(items->at(kTap)->Url(), kTap);
  // The map is sorted by id, and the timed effect was played first, so it comes before the lasting
  // one.
  EXPECT_THAT(*playing, testing::ElementsAre(testing::Pair(timed->EffectId(), timed),
                                             testing::Pair(lasting->EffectId(), lasting)));
  EXPECT_THAT(*ending, testing::ElementsAre(timed));
  pool->StopEffect(lasting);
}

TEST_F(EffectPool, AFrozenClockHoldsEffectsButNotThoseThatIgnoreIt) {
  const auto effect = pool->PlayEffect(kTap, 0.5f, false, false);
  Time::SetScale(0);
  test::StepSeconds(1);
  // A full second has been stepped against a life time of 0.5, but at scale 0 none of it counts
  // towards the effect's age.
  EXPECT_TRUE(effect->Effect()->IsActiveSelf());
  Time::SetScale(1);
  pool->PauseEffects();
  EXPECT_FALSE(effect->IsPlaying);
  pool->ResumeEffects();
  EXPECT_TRUE(effect->IsPlaying);

  // One whose object someone destroyed still stops playing on a pause.
  effect->Destroy();
  // The object is gone only after a frame has run, and the pause below has to meet an instance
  // that has already lost it.
  test::StepFrames();
  pool->PauseEffects();
  EXPECT_FALSE(effect->IsPlaying);
}

TEST_F(EffectPool, EffectsThatDestroyThemselvesKeepTheirTemplateFromBeingLetGo) {
  const auto effect = pool->PlayEffect(kTap, 0.2f, true, false);
  test::StepSeconds(0.5);
  // With true as the third argument the object is destroyed at the end of its time; the plays that
  // pass false there leave it inactive and reusable.
  EXPECT_FALSE(effect->Effect());
  pool->TryClearEffectAssets();
  test::StepFrames();
  // A destroyed effect is never given back, so its template's holder stays among the idle effects' root.
  const auto holders = std::ranges::count_if(pool->GetGameObject()->FindChild("EffectPool")->Children(),
                                             [](const auto& child) { return child->Name() == kTap; });
  EXPECT_EQ(holders, 1);
  const auto next = pool->PlayEffect(kTap);
  ASSERT_TRUE(next && next->Effect());
  pool->DeleteEffect(next->EffectId());
  // DeleteEffect has made the pool forget the id, so stopping by that id finds nothing and the
  // object stays active.
  pool->StopEffect(next->EffectId());
  EXPECT_TRUE(next->Effect()->IsActiveSelf());
}

TEST_F(EffectPool, AForgottenEffectCompletesOnceAndKeepsPlayingAndAgeing) {
  int completions = 0;
  const auto effect = pool->PlayEffect(kTap, 0.5f, false, false);
  effect->AddCompleteEvent([&completions](std::shared_ptr<CBEffectInstance>) { ++completions; });
  pool->DeleteEffect(effect->EffectId());
  test::StepSeconds(0.6);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(effect->Effect()->IsActiveSelf());
  const float aged = effect->PassedTime;
  test::StepSeconds(1);
  // The age is compared with a margin, 0.9 for one second stepped, so that the frame lengths need
  // not add up exactly.
  EXPECT_GT(effect->PassedTime, aged + 0.9f);
  EXPECT_EQ(completions, 1);
}

TEST_F(EffectPool, ACallbackAddedWhileAnEffectCompletesIsDroppedWithTheRest) {
  int later = 0;
  const auto effect = pool->PlayEffect(kTap, 0.5f, false, false);
  effect->AddCompleteEvent([&later](std::shared_ptr<CBEffectInstance> done) {
    // Added while the completion is under way, this callback is cleared together with the one that
    // is running. Were it kept, the completion on the next frame would call it and raise the
    // count.
    done->AddCompleteEvent([&later](std::shared_ptr<CBEffectInstance>) { ++later; });
  });
  pool->DeleteEffect(effect->EffectId());
  // The forgotten effect stays over its time, and is completed again on every frame that follows.
  test::StepSeconds(1);
  EXPECT_EQ(later, 0);
}

TEST(EffectHolder, KeepsTheTemplatesOwnScaleAndTurn) {
  test::PackContent(
      {{"templates/Effect/Test/tilted.yaml", "scale: [2, 3, 1]\nrotation: [0, 0, 30]\nposition: [5, 1, 0]\n"}});
  test::StartBundles();
  const Handle<GameObject> holder = CBEffectPool::Instantiate("Effect\\Test\\tilted");
  // The backslashes of the requested path come out as slashes in the holder's name.
  EXPECT_EQ(holder->Name(), "Effect/Test/tilted");
  ASSERT_EQ(holder->Children().size(), 1u);
  const Handle<Transform> effect = holder->Children()[0]->GetTransform();
  // The authored position of 5, 1, 0 is reset so that the effect sits on its holder, while its
  // scale and its turn of 30 degrees are kept.
  EXPECT_EQ(effect->LocalPosition(), Vector3(0));
  EXPECT_EQ(effect->LocalScale(), Vector3(2, 3, 1));
  EXPECT_NEAR(effect->LocalEulerAngles().z, 30, 1e-3);
}

TEST_F(EffectPool, AReusedEffectStartsWithTheSizesItWasMadeWith) {
  const auto first = pool->PlayEffect(kTap);
  const auto system = first->Effect()->GetComponentInChildren<engine::ParticleSystem>();
  ASSERT_TRUE(system);
  const float authored = system->startSize.multiplier;
  EXPECT_EQ(first->StartSize(system->GetTransform()), authored);
  EXPECT_EQ(first->StartLifetime(system->GetTransform()), system->startLifetime.multiplier);
  // The recorded values are looked up by transform, and one without a particle system or animator
  // yields nullopt rather than zero.
  EXPECT_EQ(first->StartSize(first->Effect()->GetTransform()), std::nullopt);
  EXPECT_EQ(first->AnimatorSpeed(system->GetTransform()), std::nullopt);

  // Spoils the size between two plays of the same object; the next play has to write the recorded
  // value back.
  system->startSize.multiplier = authored * 3;
  pool->StopEffect(first);
  const auto again = pool->PlayEffect(kTap);
  ASSERT_EQ(again->Effect(), first->Effect());
  EXPECT_EQ(system->startSize.multiplier, authored);
  pool->StopEffect(again);
}

TEST_F(EffectPool, AStoryEffectWithoutContainerTakesTheLayerOfItsRoot) {
  // The root of the low effects, since the story asks for it; the layer is the one that root draws.
  const auto low = pool->PlayEffectWithContainer(kTap, 0, nullptr, true, false, false, true);
  ASSERT_TRUE(low && low->Effect());
  EXPECT_EQ(low->Effect()->Layer(), engine::Layers::Index(CBEffectPool::GAME_EFECT_LAYER_LOW));
  // Differs from the call above only in the fourth argument, which selects the low layer when true
  // and the usual one when false.
  const auto normal = pool->PlayEffectWithContainer(kTap, 0, nullptr, false, false, false, true);
  EXPECT_EQ(normal->Effect()->Layer(), engine::Layers::Index(CBEffectPool::GAME_EFECT_LAYER));
  pool->StopEffect(low);
  pool->StopEffect(normal);
}

}  // namespace
}  // namespace vorda
