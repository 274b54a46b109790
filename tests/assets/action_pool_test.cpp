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
  EXPECT_EQ(calls, "01234");
  pool->StartSequenceAction(note, 0);
  pool->StartSequenceAction(note, 4);
  test::StepFrames();
  EXPECT_EQ(calls, "0123456701");
  EXPECT_FLOAT_EQ(pool->GetSequenceActionPercent(), 10.0f / 12);
  test::StepFrames();
  EXPECT_FALSE(pool->IsRunning());
  EXPECT_EQ(pool->GetSequenceActionPercent(), 1);
}

TEST_F(PacedActions, AFailingSequenceIsDroppedAndTheRunGoesOn) {
  test::ExpectError("broken");
  pool->StartSequenceAction(
      [&](int) {
        pool->StartSequenceAction(note, 2);
        throw std::runtime_error("broken");
      },
      9);
  EXPECT_EQ(calls, "01");
  EXPECT_FALSE(pool->IsRunning());
  EXPECT_EQ(pool->GetSequenceActionPercent(), 1);
}

TEST_F(PacedActions, ATimedRunPausesBetweenBatches) {
  pool->StartAction(note, 2, 5, 0.1f);
  test::StepSeconds(0.16);
  EXPECT_EQ(calls, "0123");
  test::StepSeconds(1);
  EXPECT_EQ(calls, "01234");
}

TEST_F(PacedActions, AChangeOfSceneFillsOrEmptiesTheObjectPool) {
  using enum AssetPreload::SceneID;
  engine::Global<AssetPorts>().initPool = [&](const std::string& path) { calls += path + " "; };
  engine::Global<AssetPorts>().clearAllPool = [&] { calls += "clear"; };
  const auto preload = pool->GetGameObject()->AddComponent<AssetPreload>();
  for (const auto scene : {MainCity, MainCity, Battle}) preload->ChangeScene(scene);
  AssetPreload::SetOpenAssetPreload(false);
  preload->ChangeScene(MainCity);
  EXPECT_EQ(calls, "items/ItemHero items/ItemBigCardNormal clear");
}

}  // namespace
}  // namespace vorda
