#include <gmock/gmock.h>

#include "engine/anim/animation_clip.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/content.h"

namespace pack {
namespace {

using namespace engine;

std::map<std::string, std::string> Doll(std::string changes) {
  return {
      {"figures/rigs/toy.yaml", R"(
path: art/{}
art: [toy]
scale: 0.01
density: 1
line: 2
bones: {root: {}}
slots: {body: {bone: root, show: body}, hat: {bone: root, show: hat}}
animations:
  .hop: {length: 1, root.y: 100}
  jump: {like: .hop, length: 2})"},
      {"figures/rigs/toy.svg", R"svg(<svg><style>:root { --coat: #00ff00; }</style><g id="hat"/>
        <rect id="body" x="40" y="-80" width="80" height="40" fill="var(--coat)"/></svg>)svg"},
      {"figures/doll.svg", "<svg><style>:root { --coat: #ff0000; }</style></svg>"},
      {"figures/doll.yaml", "toy: " + changes},
  };
}

TEST(Figures, APartLandsWhereItWasDrawnInTheFiguresOwnColours) {
  test::PackContent(Doll("{}"));
  const auto asset = test::LoadAsset<SkeletonDataAsset>("art/doll");
  Skeleton skeleton(asset->GetSkeletonData());
  const RegionAttachment& body = *skeleton.GetQuad(0).attachment;
  EXPECT_NEAR(glm::distance(body.offset, Vector2(0.8f, 0.6f)), 0, 1e-5);
  const Vector2 pixel = body.uv.Center() * asset->atlas->Size();
  EXPECT_EQ(asset->atlas->ReadPixels().At(pixel.x, asset->atlas->Height() - pixel.y), Color32(255, 0, 0));
  EXPECT_EQ(skeleton.GetQuad(1).attachment, nullptr);

  const AnimationPtr jump = skeleton.GetData().GetAnimation("jump");
  EXPECT_EQ(jump->duration, 2);
  skeleton.Pose(*jump, 0);
  EXPECT_FLOAT_EQ(skeleton.Bones()[0].worldY, 1);
  EXPECT_EQ(skeleton.GetData().FindAnimation(".hop"), nullptr);
}

TEST(Figures, FaultsAreRefusedByName) {
  const std::pair<const char*, const char*> cases[] = {
      {"{bones: {root: {parent: root}}}", "its own ancestor"},
      {"{animations: {.hop: {like: jump}}}", "is like itself"},
      {"{animations: {jump: {like: fly}}}", "\"fly\""},
      {"{animations: {jump: {onDemand: true, wing.x: 1}}}", "\"wing\""},
      {"{animations: {jump: {hat.show: crown}}}", "\"crown\""},
  };
  for (const auto& [changes, error] : cases) {
    EXPECT_THAT(test::TryPackContent(Doll(changes)), testing::ElementsAre(testing::HasSubstr(error)));
  }
}

TEST(Figures, TheCastHasWhatBattlesAndScreensAskFor) {
  const auto expectFighter = [](const std::string& folder, const std::string& name) {
    SCOPED_TRACE(name);
    const auto figure = test::LoadAsset<SkeletonAnimation>(folder + name + "/sd");
    SkeletonData& data = *figure->skeletonDataAsset->GetSkeletonData();
    for (const char* bone : {"up", "down", "down_right", "headtop"}) EXPECT_TRUE(data.FindBone(bone)) << bone;
    EXPECT_GE(data.FindSlotIndex("Body_down"), 0);
    for (const char* move : {"idle", "run", "getHit", "hardstun", "die", "attack_01", "skill"}) {
      EXPECT_EQ(test::LoadAsset<AnimationClip>(folder + name + "/clips/" + move)->Length(),
                data.GetAnimation(move)->duration);
    }
    EXPECT_TRUE(test::LoadAsset<Sprite>("UIMain/Img/Head/" + name + "_head"));
  };
  for (const char* monster : {"moss_slime", "lantern_wisp", "stone_oni"}) expectFighter("art/sd-monster/", monster);
  for (const std::string heroine : {"akari", "yuna", "mio", "kaede", "shion", "rin"}) {
    expectFighter("art/sd-card/", heroine);
    const auto portrait = test::LoadAsset<SkeletonDataAsset>("art/painting/" + heroine)->GetSkeletonData();
    EXPECT_TRUE(portrait->FindSkin("Clothes_A") && portrait->FindSkin("Clothes_B")) << heroine;
    EXPECT_TRUE(portrait->FindBone("face") && portrait->FindAnimation("base_01")) << heroine;
  }
}

}  // namespace
}  // namespace pack
