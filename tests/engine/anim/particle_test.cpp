/*
 * Runs particle systems for fixed stretches of time and checks how many particles live, where they
 * are drawn and what else they touch. Settings come as YAML that is written into a new component's
 * fields before any frame passes. From there the tests step frames and read the particle count or
 * the bounds of the drawn geometry.
 */
#include <gtest/gtest.h>

#include "engine/clock/timeline.h"
#include "engine/object/random.h"
#include "engine/object/serializer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/scene/game_object.h"
#include "support/content.h"
#include "support/frames.h"

namespace engine {
namespace {

Handle<ParticleSystem> MakeSystem(std::string_view settings, Handle<Transform> parent = nullptr) {
  const auto system = GameObject::Create("particles", parent)->AddComponent<ParticleSystem>();
  FillFields(InstanceOf(*system), test::Yaml(settings));
  return system;
}

Rect DrawnArea(Handle<ParticleSystem> system) {
  DrawList list;
  system->Draw(list, nullptr);
  return list.Geometry().Bounds();
}

TEST(Particles, EmitsOnSchedule) {
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"{rate: 8, startLifetime: 9}", {2, 4, 6, 8, 8, 8}},
      {"{rate: 8, startLifetime: 9, loop: true, maxParticles: 11}", {2, 4, 6, 8, 10, 11}},
      {"{bursts: [[0, 3]], startDelay: 0.3, startLifetime: 0.5}", {0, 3, 3, 0, 0, 0}},
      {"{bursts: [[0.25, 2]], duration: 0.5, loop: true, startLifetime: 9}", {0, 2, 2, 4, 4, 6}},
      {"{bursts: [[0, 1]], duration: 0, startLifetime: 9}", {1, 1, 1, 1, 1, 1}},
  };
  // Counts are taken every 0.25 seconds. At rate 8 that is two more each time, until one second is
  // over or the maximum cuts the last pair to one. The delayed burst comes at 0.3 and is gone at
  // 0.8, so only the samples at 0.5 and 0.75 see it.
  for (const auto& [settings, expected] : cases) {
    const auto system = MakeSystem(settings);
    std::vector<int> counts;
    while (counts.size() < expected.size()) {
      test::StepFrames(1, 0.25);
      counts.push_back(system->ParticleCount());
    }
    EXPECT_EQ(counts, expected) << settings;
  }
}

TEST(Particles, PausesDiesAndReplaysWithItsChildren) {
  const auto parent = MakeSystem("{duration: 0.1}");
  const auto child = MakeSystem("{duration: 0.1, bursts: [[0, 5]], startLifetime: 0.5}", parent->GetTransform());
  test::StepSeconds(0.2);
  // Pausing reaches the child too: its particles live 0.5 seconds and would otherwise not outlast
  // the second that follows.
  parent->Pause();
  test::StepSeconds(1);
  parent->Play();
  test::StepFrames();
  EXPECT_EQ(child->ParticleCount(), 5);
  // The parent's own 0.1 seconds are long over; it counts as alive because the child still has
  // particles.
  EXPECT_TRUE(parent->IsAlive());
  test::StepSeconds(0.4);
  EXPECT_FALSE(parent->IsAlive());

  parent->Play();
  test::StepFrames();
  EXPECT_EQ(child->ParticleCount(), 5);
  parent->GetGameObject()->SetActive(false);
  // Switching the object off and on drops the particles at once, and the system plays anew from
  // the next frame.
  parent->GetGameObject()->SetActive(true);
  EXPECT_EQ(child->ParticleCount(), 0);
  test::StepFrames();
  EXPECT_EQ(child->ParticleCount(), 5);
}

TEST(Particles, FlyByTheirMultipliersAndTheirClock) {
  const auto system = MakeSystem(
      "{bursts: [[0, 1]], shape: {direction: 0, spread: 0}, startSpeed: 2, force: [0, -8], worldSpace: true}");
  system->startSpeed.multiplier *= 2;
  system->startSize.multiplier *= 0.5f;
  const auto timeline = system->GetGameObject()->AddComponent<Timeline>();
  timeline->FollowGlobal("root");
  Clock::Named("root")->SetLocalTimeScale(0.5f);
  system->SetTimeline(timeline);

  test::StepFrames(4, 0.25);
  system->GetTransform()->SetPosition({50, 0, 0});
  // One second at half scale is 0.5 seconds of flight. x is 4 * 0.5 = 2 and y is -8 * 0.5 * 0.5 /
  // 2 = -1, and the square of side 0.5 lies around that point. In world space the emitter's move
  // to 50 does not carry the particle along.
  EXPECT_EQ(DrawnArea(system), (Rect{1.75f, -1.25f, 0.5f, 0.5f}));
}

TEST(Particles, LeaveTheGamesRandomNumbersAlone) {
  Random::Seed(7);
  const std::uint32_t expected = Random::Bits();
  Random::Seed(7);
  // Random start speeds need random numbers, yet the shared sequence must go on as if no system
  // had run.
  MakeSystem("{rate: 100, startSpeed: [-1, 3]}");
  test::StepFrames(5);
  EXPECT_EQ(Random::Bits(), expected);
}

}  // namespace
}  // namespace engine
