/*
 * Tests skeleton figures from packing to drawing. The first two tests pack a tiny figure made from
 * a shared rig, and check its geometry, colours, animations and faults. The third loads the cast
 * by name and checks the bones, clips, skins and pictures it must have. The last two draw whole
 * sheets of figures in one picture and look for pixels that differ from the background near each
 * figure's feet.
 */
#include <gmock/gmock.h>

#include "engine/anim/animation_clip.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/content.h"
#include "support/pictures.h"

namespace pack {
namespace {

using namespace engine;

// Builds a rig called toy and a figure called doll that uses it. The changes are YAML laid over
// the rig's settings, so "{}" leaves the rig as it is. The figure's own drawing holds only a
// style, which replaces the rig's green coat with red.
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
  // The rectangle's centre is (80, -60) in the drawing. Scaled by 0.01 and with y turned upwards,
  // that is (0.8, 0.6).
  EXPECT_NEAR(glm::distance(body.offset, Vector2(0.8f, 0.6f)), 0, 1e-5);
  const Vector2 pixel = body.uv.Center() * asset->atlas->Size();
  // The atlas coordinates and the bitmap's rows run in opposite vertical directions, so y is
  // subtracted from the height.
  EXPECT_EQ(asset->atlas->ReadPixels().At(pixel.x, asset->atlas->Height() - pixel.y), Color32(255, 0, 0));
  // The hat is an empty group in the drawing, so its slot exists but shows nothing.
  EXPECT_EQ(skeleton.GetQuad(1).attachment, nullptr);

  const AnimationPtr jump = skeleton.GetData().GetAnimation("jump");
  // Jump takes its keys from .hop but keeps its own length of 2. The root.y of 100, scaled by
  // 0.01, puts the bone at 1 below, and .hop itself is not kept in the finished skeleton.
  EXPECT_EQ(jump->duration, 2);
  skeleton.Pose(*jump, 0);
  EXPECT_FLOAT_EQ(skeleton.Bones()[0].worldY, 1);
  EXPECT_EQ(skeleton.GetData().FindAnimation(".hop"), nullptr);
}

TEST(Figures, FaultsAreRefusedByName) {
  // Each change is merged with the rig, which matters for the second case: the rig's jump is
  // already like .hop, so making .hop like jump closes a circle. The fourth shows that an
  // animation marked onDemand is still checked while packing.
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
  // One name must lead to a skeleton, a clip for each move and a head picture, because the paths
  // are all built from it. A missing bone or slot is reported under the fighter's name through the
  // trace.
  const auto expectFighter = [](const std::string& folder, const std::string& name) {
    SCOPED_TRACE(name);
    const auto figure = test::LoadAsset<SkeletonAnimation>(folder + name + "/sd");
    SkeletonData& data = *figure->skeletonDataAsset->GetSkeletonData();
    for (const char* bone : {"up", "down", "down_right", "headtop"}) EXPECT_TRUE(data.FindBone(bone)) << bone;
    EXPECT_GE(data.FindSlotIndex("Body_down"), 0);
    for (const char* move : {"idle", "run", "getHit", "hardstun", "die", "attack_01", "skill"}) {
      // The clip is a separate asset from the skeleton's animation of the same name, and their
      // lengths must be exactly equal.
      EXPECT_EQ(test::LoadAsset<AnimationClip>(folder + name + "/clips/" + move)->Length(),
                data.GetAnimation(move)->duration);
    }
    EXPECT_TRUE(test::LoadAsset<Sprite>("UIMain/Img/Head/" + name + "_head"));
  };
  for (const char* monster : {"moss_slime", "lantern_wisp", "stone_oni"}) {
    expectFighter("art/sd-monster/", monster);
    // The chapter map's marker is the monster alone, clear around it so that the map shows through (a bust may
    // reach the foot of its picture).
    const auto mark = test::LoadAsset<Sprite>(std::string("UIMain/BattleMap/") + monster + "_mark");
    Bitmap pixels = mark->texture->ReadPixels();
    const int right = pixels.Width() - 1, top = pixels.Height() - 1;
    // Row 0 is the top of the bitmap, so this looks at the two upper corners. The middle must not
    // be clear, or an empty picture would pass.
    for (const int x : {0, right}) EXPECT_EQ(pixels.At(x, 0).a, 0) << monster << " at its top, " << x;
    EXPECT_GT(pixels.At(right / 2, top / 2).a, 0) << monster;
  }
  for (const std::string heroine : {"akari", "yuna", "mio", "kaede", "shion", "rin"}) {
    expectFighter("art/sd-card/", heroine);
    const auto portrait = test::LoadAsset<SkeletonDataAsset>("art/painting/" + heroine)->GetSkeletonData();
    EXPECT_TRUE(portrait->FindSkin("Clothes_A") && portrait->FindSkin("Clothes_B")) << heroine;
    EXPECT_TRUE(portrait->FindBone("face") && portrait->FindAnimation("base_01")) << heroine;
  }
}

/// Lays the figures out in columns, one pose to a row, and checks that each is drawn where it stands. Portraits wear
/// their second outfit in every other row.
/// With VORDA_SHOTS set, the sheets are saved to be looked at.
void DrawSheet(const std::string& name, const std::vector<std::string>& paths, const std::vector<std::string>& poses,
               float cell, float pixelsPerCell) {
  // World units are turned into pixels by this factor: for portraits, 320 pixels over a cell of 14
  // units is about 22.9.
  const float pixelsPerUnit = pixelsPerCell / cell;
  const auto columns = static_cast<float>(paths.size()), rows = static_cast<float>(poses.size());
  Screen::Resize(static_cast<int>(columns * pixelsPerCell), static_cast<int>(rows * pixelsPerCell));
  const auto camera = GameObject::Create("camera")->AddComponent<Camera>();
  camera->orthographicSize = rows * cell / 2;
  camera->backgroundColor = Color(0.93f, 0.9f, 0.86f);
  // With the camera at the centre of the grid and half its height as orthographic size, world (0,
  // 0) is the picture's bottom-left corner. A foot's pixel is therefore just its position times
  // the scale.
  camera->GetTransform()->SetPosition({columns * cell / 2, rows * cell / 2, -10});

  std::vector<Vector2> feet;
  for (std::size_t column = 0; column < paths.size(); ++column) {
    const auto original = test::LoadAsset<SkeletonDataAsset>(paths[column]);
    for (std::size_t row = 0; row < poses.size(); ++row) {
      const auto figure = GameObject::Create("figure")->AddComponent<SkeletonAnimation>();
      figure->skeletonDataAsset = original;
      const std::string skin = row % 2 && name == "portraits" ? "Clothes_B" : "Clothes_A";
      // A figure without the named skin keeps its default, so fighters and portraits can go
      // through the same code.
      if (original->GetSkeletonData()->FindSkin(skin)) figure->initialSkinName = skin;
      // Row 0 is at the top, and feet stand a tenth of a cell above the cell's lower edge. The
      // first portrait stands at (7, 15.4), which is pixel (160, 352).
      const Vector2 foot((column + 0.5f) * cell, (rows - row - 1) * cell + cell * 0.1f);
      figure->GetTransform()->SetPosition({foot, 0});
      const TrackEntryPtr entry = figure->GetState()->SetAnimation(0, poses[row], true);
      // The pose is taken 45% of the way through, for instance at 0.9 of an animation lasting 2.
      // Advancing by 0 then applies it without moving time on.
      entry->trackTime = entry->GetAnimation()->duration * 0.45f;
      figure->Advance(0);
      feet.push_back(foot * pixelsPerUnit);
    }
  }

  const Bitmap picture = test::Picture(name);
  const Color32 background(camera->backgroundColor);
  for (const Vector2 foot : feet) {
    bool drawn = false;
    // The search covers half a cell across and reaches up to nine tenths of the cell's height, so
    // it stays inside the figure's own cell. It takes every second pixel and stops at the first
    // that is not background.
    for (float y = 0; y < pixelsPerCell * 0.8f && !drawn; y += 2) {
      for (float x = -pixelsPerCell / 4; x < pixelsPerCell / 4 && !drawn; x += 2) {
        drawn = test::PixelAt(picture, foot + Vector2(x, y)) != background;
      }
    }
    EXPECT_TRUE(drawn) << name << " at " << foot.x << ", " << foot.y;
  }
}

// The cast test above has its own list of these names, so a new heroine belongs in both.
constexpr const char* kHeroines[] = {"akari", "yuna", "mio", "kaede", "shion", "rin"};

TEST(Figures, EveryFighterStandsInEveryPose) {
  std::vector<std::string> fighters;
  for (const std::string heroine : kHeroines) fighters.push_back("art/sd-card/" + heroine + "/sd");
  for (const char* monster : {"stone_oni", "moss_slime", "lantern_wisp"}) {
    fighters.push_back(std::string("art/sd-monster/") + monster + "/sd");
  }
  // Nine fighters in six poses give a picture of 1350 by 900. Victory is asked for here but not
  // among the moves checked above.
  DrawSheet("chibis", fighters, {"idle", "run", "attack_01", "skill", "getHit", "victory"}, 2.6f, 150);
}

TEST(Figures, EveryPortraitStandsInBothOutfits) {
  std::vector<std::string> portraits;
  for (const std::string heroine : kHeroines) portraits.push_back("art/painting/" + heroine);
  // The name must stay "portraits", since DrawSheet compares it to choose the second outfit. Each
  // outfit is drawn in one pose: base_01 in the first and happy_01 in the second.
  DrawSheet("portraits", portraits, {"base_01", "happy_01"}, 14, 320);
}

}  // namespace
}  // namespace pack
