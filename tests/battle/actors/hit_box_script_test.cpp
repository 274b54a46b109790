/*
 * Checks how hit boxes are placed in the world, tested against strikes and summed up for an actor.
 * Rectangles are given relative to an anchor transform and flipped about it by a mirror of 1 or
 * -1. A contact comes back as a point, with the zero vector standing for none, and the tested body
 * boxes carry the outcome in their state. The later tests go through the component itself, which
 * takes its boxes from a character config and its facing from the actor.
 */
#include "battle/actors/hit_box_script.h"

#include <gmock/gmock.h>

#include "battle/actors/zaku.h"
#include "battle/content/character_config.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "script/binding/lua_env.h"

namespace vorda {
namespace {

Handle<Transform> AnchorAt(Vector3 position) {
  const Handle<GameObject> anchor = GameObject::Create("anchor");
  anchor->GetTransform()->SetPosition(position);
  return anchor->GetTransform();
}

HitBox Box(Rect rect, Handle<Transform> parent, HitBoxType type = HitBoxType::Type1) {
  HitBox box;
  box.rect = rect;
  box.parent = parent;
  box.type = type;
  return box;
}

HurtBox Strike(Rect rect, Handle<Transform> parent, HitBoxType type = HitBoxType::Type1) {
  HurtBox box;
  box.rect = rect;
  box.parent = parent;
  box.type = type;
  return box;
}

TEST(HitBoxScript, PlacesAndMirrorsRectanglesAboutTheirAnchor) {
  const Handle<Transform> anchor = AnchorAt({10, 5, 0});
  EXPECT_EQ(HitBoxScript::CheckMirror({1, 0, 2, 3}, anchor, 1), (Rect{11, 5, 2, 3}));
  // Mirrored, the near edge at offset 1 and the width 2 both run to the left: 10 - 1 - 2 = 7.
  // Height is not flipped.
  EXPECT_EQ(HitBoxScript::CheckMirror({1, 0, 2, 3}, anchor, -1), (Rect{7, 5, 2, 3}));
}

TEST(HitBoxScript, ContactIsTheCentreOfAStrictOverlap) {
  const Handle<Transform> origin = AnchorAt({0, 0, 0});
  const HitBox body = Box({1, 1, 2, 2}, origin);
  // The body spans 1 to 3 and the strike 0 to 2 on both axes, so they share 1 to 2, with its
  // centre at 1.5.
  EXPECT_EQ(HitBoxScript::TestSingleRect(body, 1, {0, 0, 2, 2}, 1, origin), Vector3(1.5f, 1.5f, 0));
  // These two share only the edge x = 1, which has no area and is no contact.
  EXPECT_EQ(HitBoxScript::TestSingleRect(Box({1, 0, 1, 1}, origin), 1, {0, 0, 1, 1}, 1, origin), Vector3(0));
  // Centred on the origin reads as no contact.
  std::vector<HitBox> centred{Box({-1, -1, 2, 2}, origin)};
  EXPECT_EQ(HitBoxScript::TestCollision(centred, 1, {Strike({-1, -1, 2, 2}, origin)}, 1), Vector3(0));
}

TEST(HitBoxScript, TheFirstBodyBoxOfTheStrikesTypeDecides) {
  const Handle<Transform> origin = AnchorAt({0, 0, 0});
  std::vector<HitBox> boxes{Box({0, 0, 2, 2}, origin, HitBoxType::Type1), Box({0, 0, 2, 2}, origin, HitBoxType::Type2)};
  const std::vector<HurtBox> strike{Strike({1, 1, 2, 2}, origin, HitBoxType::Type2)};
  EXPECT_EQ(HitBoxScript::TestCollision(boxes, 1, strike, 1), Vector3(1.5f, 1.5f, 0));
  EXPECT_EQ(boxes[0].state, 0);
  // Only the box that was struck is marked; the Type1 box covers the same place but was passed
  // over.
  EXPECT_EQ(boxes[1].state, 1);

  for (HitBox& box : boxes) box.hide = true;
  EXPECT_EQ(HitBoxScript::TestCollision(boxes, 1, strike, 1), Vector3(0));
  EXPECT_EQ(boxes[1].state, 0);

  // No contact returns only the boxes at 1 to 0; a state a script gave is left as it stands.
  boxes[0].state = 2;
  EXPECT_EQ(HitBoxScript::TestCollision(boxes, 1, strike, 1), Vector3(0));
  EXPECT_EQ(boxes[0].state, 2);
}

TEST(HitBoxScript, BoundsAndFrontEdgeFollowTheActorsFacing) {
  const Handle<GameObject> actor = GameObject::Create("actor");
  actor->GetTransform()->SetPosition({7, 0, 0});
  const Handle<Zaku> zaku = actor->AddComponent<Zaku>();
  zaku->mirror = 1;
  const Handle<HitBoxScript> boxes = actor->AddComponent<HitBoxScript>();
  boxes->zaku = zaku;
  EXPECT_EQ(boxes->GetBoundingBox(), (Rect{0, 0, 0, 0}));
  // Without boxes there is no edge to measure, so the actor's own x stands in.
  EXPECT_EQ(boxes->GetXEdge(), 7);

  const auto character = engine::MakeOwned<CharacterConfig>();
  character->hitBoxes = {Box({0, 0, 1, 1}, nullptr), Box({3, 0, 2, 2}, nullptr)};
  // The boxes have no parent yet and are measured from this anchor at 0, not from the actor at 7.
  // Together they span 0 to 1 and 3 to 5, hence a width of 5.
  boxes->SetHitBoxes(character, AnchorAt({0, 0, 0}));
  EXPECT_EQ(boxes->GetBoundingBox(), (Rect{0, 0, 5, 2}));
  EXPECT_EQ(boxes->GetXEdge(), 5);
  zaku->mirror = -1;
  EXPECT_EQ(boxes->GetXEdge(), -5);

  boxes->HideHitBoxes(true, false);
  EXPECT_TRUE(boxes->IsHidden());
  // The config's own boxes change, so whoever else holds this config sees them hidden too.
  EXPECT_TRUE(character->hitBoxes[1].hide);
  EXPECT_EQ(boxes->GetStrokeHitBox(), nullptr);
}

}  // namespace

// Authors call it on an actor's boxes, as a script would.
TEST(HitBoxScript, DrawsARectanglesFourEdgesForItsAuthor) {
  const Handle<HitBoxScript> boxes = GameObject::Create("figure")->AddComponent<HitBoxScript>();
  LuaEnv lua;
  lua.Global().Set("boxes", boxes);
  // The list of pending lines may already hold some from elsewhere, so only those added after this
  // count are looked at.
  const std::size_t before = engine::DebugLines::Pending().size();
  lua.DoString("boxes:GizmosDrawRectangle({0, 2, 0}, {0, 0, 0}, {3, 0, 0}, {3, 2, 0})", "test");
  const auto lines = engine::DebugLines::Pending().subspan(before);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].from, Vector3(0, 2, 0));
  EXPECT_EQ(lines[1].to, Vector3(3, 0, 0));
  EXPECT_EQ(lines[3].to, Vector3(0, 2, 0));
}

}  // namespace vorda
