/*
 * Tests how ActionPool spreads calls over frames and how AssetPreload reacts to scene changes and
 * clearing. The fixture gives every test a new pool and a string to which the note action appends
 * its index, so a single comparison checks the number of calls and their order. Expected strings
 * run on across sequences, and a restart at 0 marks the next one.
 */
#include <gmock/gmock.h>

#include "assets/asset_preload.h"
#include "assets/ports.h"
#include "support/frames.h"
#include "support/isolation.h"

namespace vorda {
namespace {

class PacedActions : public testing::Test {
 protected:
  const Handle<ActionPool> pool = GameObject::Create("root")->AddComponent<ActionPool>();
  std::string calls;
  const Action<int> note = [this](int index) { calls += std::to_string(index); };
};

TEST_F(PacedActions, SequencesShareFiveCallsAFrame) {
  pool->StartSequenceAction(note, 8);
  // The first five calls happen inside StartSequenceAction, before any frame is stepped.
  EXPECT_EQ(calls, "01234");
  pool->StartSequenceAction(note, 0);
  pool->StartSequenceAction(note, 4);
  test::StepFrames();
  // The frame's five calls are 5, 6, 7 of the first sequence and 0, 1 of the last. The empty
  // sequence in between neither calls nor blocks.
  EXPECT_EQ(calls, "0123456701");
  // Ten calls are done out of 8 + 0 + 4.
  EXPECT_FLOAT_EQ(pool->GetSequenceActionPercent(), 10.0f / 12);
  test::StepFrames();
  EXPECT_FALSE(pool->isRunning());
  EXPECT_EQ(pool->GetSequenceActionPercent(), 1);
}

TEST_F(PacedActions, AFailingSequenceIsDroppedAndTheRunGoesOn) {
  test::ExpectError("broken");
  pool->StartSequenceAction(
      [&](int) {
        // Started from within a running call, just before that call fails, so the new sequence
        // must survive the removal of the failing one.
        pool->StartSequenceAction(note, 2);
        throw std::runtime_error("broken");
      },
      9);
  // The remaining eight calls of the failed sequence are dropped, and the nested one finishes
  // without a further frame.
  EXPECT_EQ(calls, "01");
  EXPECT_FALSE(pool->isRunning());
  EXPECT_EQ(pool->GetSequenceActionPercent(), 1);
}

TEST_F(PacedActions, ATimedRunPausesBetweenBatches) {
  pool->StartAction(note, 2, 5, 0.1f);
  // Falls between the second batch, due at 0.1 seconds, and the third at 0.2, so two batches of
  // two have run.
  test::StepSeconds(0.16);
  EXPECT_EQ(calls, "0123");
  test::StepSeconds(1);
  // The last batch holds the one call that is left of five.
  EXPECT_EQ(calls, "01234");
}

TEST_F(PacedActions, AChangeOfSceneFillsOrEmptiesTheObjectPool) {
  using enum AssetPreload::SceneID;
  engine::Global<AssetPorts>().initPool = [&](const std::string& path) { calls += path + " "; };
  engine::Global<AssetPorts>().clearAllPool = [&] { calls += "clear"; };
  const auto preload = pool->GetGameObject()->AddComponent<AssetPreload>();
  preload->ChangeScene(Login);
  EXPECT_TRUE(preload->IsFirst());
  // MainCity comes twice, yet the string below has both paths once: staying in a scene must not
  // fill the pool again.
  for (const auto scene : {MainCity, MainCity, Battle}) preload->ChangeScene(scene);
  EXPECT_FALSE(preload->IsFirst());
  // While switched off, a change is ignored altogether, so the current scene remains Battle.
  AssetPreload::openAssetPreload = false;
  preload->ChangeScene(MainCity);
  EXPECT_EQ(calls, "items/ItemHero items/ItemBigCardNormal clear");
  EXPECT_EQ(preload->CurrentSceneID(), Battle);
}

TEST_F(PacedActions, ClearingThePreloadForgetsItsThreeListsWhenItIsOn) {
  using enum AssetPreload::SceneID;
  const auto preload = pool->GetGameObject()->AddComponent<AssetPreload>();
  const auto fill = [&] {
    preload->scenePanelList[Battle] = {"BattlePanel"};
    preload->sceneDependList[Battle] = {"battle_bun"};
    // Indexing alone creates an empty entry, which is enough for the size to be 1.
    preload->sceneDependInfoList[Battle];
  };
  const auto sizes = [&] {
    return std::vector{preload->scenePanelList.size(), preload->sceneDependList.size(),
                       preload->sceneDependInfoList.size()};
  };
  fill();
  AssetPreload::openAssetPreload = false;
  preload->Clear();
  // Clear with the preload off must leave the three lists alone.
  EXPECT_THAT(sizes(), testing::Each(1));
  AssetPreload::openAssetPreload = true;
  preload->Clear();
  EXPECT_THAT(sizes(), testing::Each(0));
}

}  // namespace
}  // namespace vorda
