/*
 * Builds small trees of sprite renderers and particle systems, adds an EffectGroup to their root
 * and checks the sorting orders, scales and cues that come out. In the fixture's tests the parts
 * are made before the group is added, because the group's lists are read as soon as AddComponent
 * returns. Orders reduces such a list to plain numbers, so an expectation shows both the sequence
 * and the values. The last test takes its group from a template instead of the fixture's root.
 */
#include "ui/effects/effect_group.h"

#include <gmock/gmock.h>

#include "engine/io/json.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "support/frames.h"

namespace vorda {
namespace {

using engine::SpriteRenderer;
using testing::ElementsAre;

class EffectGroups : public testing::Test {
 protected:
  Handle<SpriteRenderer> Part(const std::string& name, int order) {
    const auto part = GameObject::Create(name, root->GetTransform())->AddComponent<SpriteRenderer>();
    part->sortingOrder = order;
    return part;
  }

  static std::vector<int> Orders(const std::vector<Handle<engine::Renderer>>& group) {
    std::vector<int> orders;
    for (const auto& renderer : group) orders.push_back(renderer->sortingOrder);
    return orders;
  }

  Handle<GameObject> root = GameObject::Create("effect");
};

TEST_F(EffectGroups, NamesSortRenderersIntoGroupsThatOrderAroundABase) {
  Part("glow", 5);
  Part("selfb_glow", 3);
  Part("b_shadow", 7);
  Part("glow_b_", 20);
  Part("spark", 9);
  Part("trail", 5);
  const auto group = root->AddComponent<EffectGroup>();
  EXPECT_EQ(group->before_Renderer.size(), 4u);
  EXPECT_EQ(group->back_Renderer.size(), 1u);
  EXPECT_EQ(group->back_self_Renderer.size(), 1u);

  group->EditorSetting(100);
  // Equal authored orders share a rank: glow and trail, both 5, become 102, and the next two
  // distinct orders follow as 103 and 104. The back list lands below the base at 96, while the
  // back_self list keeps its authored 3.
  EXPECT_THAT(Orders(group->before_Renderer), ElementsAre(102, 102, 103, 104));
  EXPECT_THAT(Orders(group->back_Renderer), ElementsAre(96));
  EXPECT_THAT(Orders(group->back_self_Renderer), ElementsAre(3));

  group->RunTimeSetting(100, 2, 0);
  EXPECT_THAT(Orders(group->before_Renderer), ElementsAre(102, 102, 103, 104));
  // Global lifts the before list to 15001 and up with the same steps between the ranks, whereas
  // the value 2 above left it unchanged.
  group->RunTimeSetting(100, static_cast<int>(EffectGroup::RespawnType::Global), 0);
  EXPECT_THAT(Orders(group->before_Renderer), ElementsAre(15001, 15001, 15002, 15003));
  EXPECT_THAT(Orders(group->back_Renderer), ElementsAre(3));
  EXPECT_THAT(Orders(group->back_self_Renderer), ElementsAre(96));
  group->OffsetOrderIndex(10);
  EXPECT_THAT(Orders(group->back_Renderer), ElementsAre(13));
}

TEST_F(EffectGroups, AMissingRendererSortsFirstAndTakesNoRank) {
  const Handle<engine::Renderer> late = Part("late", 9);
  const Handle<engine::Renderer> early = Part("early", 2);
  // The authored orders 9 and 2 are replaced by the ranks 2 and 1; the null entry moves to the
  // front without using up rank 1.
  std::vector<Handle<engine::Renderer>> group{late, nullptr, early};
  EffectGroup::ReSort(group);
  EXPECT_THAT(group, ElementsAre(nullptr, early, late));
  EXPECT_EQ(early->sortingOrder, 1);
  EXPECT_EQ(late->sortingOrder, 2);
}

TEST_F(EffectGroups, ScalesAlwaysComeFromTheAuthoredSize) {
  const auto part = Part("glow", 0);
  const auto system = GameObject::Create("sparks", root->GetTransform())->AddComponent<engine::ParticleSystem>();
  system->startSize.multiplier = 0.5f;
  system->force = {0, -2, 0};
  const auto group = root->AddComponent<EffectGroup>();

  group->SetScale(2);
  // A second call with the same factor must not multiply again: the scale stays 2 rather than 4,
  // the particle size is 0.5 * 2 = 1 and the force -2 * 2 = -4.
  group->SetScale(2);
  EXPECT_EQ(part->GetTransform()->LocalScale(), Vector3(2));
  EXPECT_FLOAT_EQ(system->startSize.multiplier, 1);
  EXPECT_EQ(system->force, Vector3(0, -4, 0));
  group->ResetScale();
  group->ResetScale();
  EXPECT_EQ(part->GetTransform()->LocalScale(), Vector3(1));
  EXPECT_FLOAT_EQ(system->startSize.multiplier, 0.5f);
  group->SetScale(3);
  EXPECT_EQ(part->GetTransform()->LocalScale(), Vector3(3));
  // Given back to a pool at half size, then taken at twice it.
  group->SetScale(0.5f);
  group->ResetScale();
  group->SetScale(2);
  EXPECT_NEAR(part->GetTransform()->LocalScale().x, 2, 1e-5f);

  ExtentionNorra::SetFlip(root);
  // A half turn about the y axis has a quaternion y of 1 or -1, both meaning the same rotation,
  // hence the absolute value.
  EXPECT_NEAR(std::abs(root->GetTransform()->Rotation().y), 1, 1e-5f);
  // The object has no effect group, and the call only has to return.
  ExtentionNorra::ResetScale(GameObject::Create("plain"));
}

// An effect's cue waits a time in seconds, which a template writes as a fraction.
TEST_F(EffectGroups, ATemplatesCuesWaitTheirSeconds) {
  const auto source = engine::Template::Load("cued", engine::Json::Parse(R"({"components": {"EffectGroup": {
    "sfxs": [{"Sheet": "ui", "Name": "flash", "Delay": 0.1}]}}})"));
  const auto group = engine::Instantiate(source->Root())->GetComponent<EffectGroup>();
  ASSERT_EQ(group->sfxs.size(), 1u);
  EXPECT_FLOAT_EQ(group->sfxs[0].Delay, 0.1f);
  EXPECT_EQ(group->sfxs[0].Name, "flash");
}

}  // namespace
}  // namespace vorda
