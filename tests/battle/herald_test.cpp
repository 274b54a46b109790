/*
 * Checks the static messenger Herald through the order in which its handlers run. Each Witness
 * appends its letter to a log shared by the fixture, so the final string shows who was called and
 * when. The remaining tests look at permanent marks, exception texts and the "KnightsRadiant"
 * object that the messenger's first use creates.
 */
#include "battle/herald/herald.h"

#include <gmock/gmock.h>

#include "battle/herald/knights_radiant.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"

namespace vorda {
namespace {

using enum Herald::LorkeEventType;

struct Witness : engine::Object {
  Witness(std::string& log, char name) : log(log), name(name) {}

  void Hear(StageContext) { log += name; }
  // Builds a new handler on every call, so a removal has to match by equality, not identity.
  Herald::Handler Handler() { return Bind(this, &Witness::Hear); }

  std::string& log;
  char name;
};

class HeraldTest : public testing::Test {
 protected:
  // Declared before the witnesses, which hold references to it.
  std::string log;
  Witness a{log, 'a'};
  Witness b{log, 'b'};
};

TEST_F(HeraldTest, OneRemovalTakesEveryEqualHandler) {
  for (Witness* witness : {&a, &b, &a}) Herald::AddListener(OnDie, witness->Handler());
  Herald::Broadcast(OnDie, {});
  Herald::Broadcast(OnHeroDie, {});
  Herald::RemoveListener(OnDie, a.Handler());
  Herald::Broadcast(OnDie, {});
  // The first broadcast logs "aba", OnHeroDie has no listener, and after both a's go the last one
  // adds "b".
  EXPECT_EQ(log, "abab");
}

TEST_F(HeraldTest, ChangesDuringABroadcastCountFromTheNext) {
  // The cleanup drops this lambda and a too, yet a still hears the running broadcast; b hears only
  // the second.
  Herald::AddListener(OnDie, [&](StageContext) {
    Herald::Cleanup();
    Herald::AddListener(OnDie, b.Handler());
  });
  Herald::AddListener(OnDie, a.Handler());
  Herald::Broadcast(OnDie, {});
  Herald::Broadcast(OnDie, {});
  EXPECT_EQ(log, "ab");
}

TEST_F(HeraldTest, QuittingForgetsAllButThePermanentTypes) {
  Herald::AddListener(OnStageStart, a.Handler());
  Herald::AddListener(OnStageFinish, b.Handler());
  Herald::MarkAsPermanent(OnStageFinish);
  engine::Frame::OnQuit()();

  Herald::Broadcast(OnStageStart, {});
  Herald::Broadcast(OnStageFinish, {});
  EXPECT_EQ(log, "b");
  // Quitting dropped the unmarked type, so even a handler that was once added is refused.
  EXPECT_THAT([&] { Herald::RemoveListener(OnStageStart, a.Handler()); },
              testing::ThrowsMessage<Herald::ListenerException>(testing::HasSubstr("type \"OnStageStart\" but")));
}

TEST_F(HeraldTest, KeepsEveryPermanentMarkAndTheComponentItMade) {
  Herald::MarkAsPermanent(OnDie);
  Herald::MarkAsPermanent(OnDie);
  EXPECT_EQ(Herald::permanentMessages, (std::vector{OnDie, OnDie}));
  EXPECT_TRUE(Herald::kor && Herald::kor->GetGameObject() == engine::Scenes::FindObject("KnightsRadiant"));
}

TEST_F(HeraldTest, NamesTheTypeOfABroadcastWhoseListenersExpectAnotherSignature) {
  // Without this precondition, the final check could pass on an object made earlier.
  ASSERT_FALSE(engine::Scenes::FindObject("KnightsRadiant"));
  EXPECT_STREQ(Herald::CreateBroadcastSignatureException(OnStageWaveStart).what(),
               "Broadcasting message \"OnStageWaveStart\" but listeners have a different signature than the "
               "broadcaster.");
  EXPECT_TRUE(engine::Scenes::FindObject("KnightsRadiant")) << "made on the messenger's first use";
}

// Each by itself, as a script may call it first.
class HeraldFirstUse : public testing::TestWithParam<void (*)()> {};

TEST_P(HeraldFirstUse, MakesTheMessenger) {
  ASSERT_FALSE(engine::Scenes::FindObject("KnightsRadiant"));
  GetParam()();
  EXPECT_TRUE(engine::Scenes::FindObject("KnightsRadiant"));
}

INSTANTIATE_TEST_SUITE_P(Herald, HeraldFirstUse,
                         testing::Values([] { Herald::PrintEventTable(); }, [] { Herald::OnListenerRemoved(OnDie); },
                                         [] { Herald::OnBroadcasting(OnDie); }));

}  // namespace
}  // namespace vorda
