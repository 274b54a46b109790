/*
 * Drives small display widgets on a simulated screen and checks the state they leave on their game
 * objects. A test gets its widget from a prefab, from inline layout text or by hand, sets the
 * fields the widget reads, calls it, and steps simulated time where a fade is involved. Star rows
 * are compared as short strings, so one expectation covers sprite, visibility and tag position
 * together. Order matters in the bubble tests, where a step starts from the alpha and countdown
 * that the step before it left.
 */
#include <gmock/gmock.h>

#include "core/text/text.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/image.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/ui.h"
#include "ui/displays/hero_talk_small_panel.h"
#include "ui/displays/property_rows.h"
#include "ui/displays/stars_level.h"
#include "ui/widgets/holders/auto_layout.h"
#include "ui/widgets/holders/holders.h"
#include "ui/widgets/text/text_mesh_writer_tool.h"

namespace vorda {
namespace {

using engine::Image;

/// One letter for each shown star: Reached, Lit or Empty; in lower case where the tag stands.
std::string Read(const StarsLevel& stars) {
  std::string letters;
  for (const Handle<Image> star : stars.images) {
    // Hidden stars give no letter, so the length of the string is the number of stars in use.
    if (!star->GetGameObject()->IsActiveSelf()) continue;
    const std::string name = ToLower(star->GetSprite()->Name());
    const std::string letter = name.ends_with("next") ? "L" : name.ends_with("empty") ? "E" : "R";
    // Nothing links the tag to a star: it stands on one when both have exactly the same local
    // position.
    const bool isTagged = stars.nextBigTag->GetTransform()->LocalPosition() == star->GetTransform()->LocalPosition();
    letters += isTagged ? ToLower(letter) : letter;
  }
  return letters;
}

TEST(DisplaysTest, StarsShowALevelOrPreviewTheNext) {
  const auto bundles = test::StartBundles();
  const auto object = bundles->InstantiatePrefab("kit/card_stars", test::MakeUiRoot()->GetTransform());
  test::StepFrames();
  StarsLevelNext& stars = *object->GetComponent<StarsLevelNext>();
  stars.nextBigTag = GameObject::Create<RectTransform>("tag")->AddComponent<Image>();

  // The expected strings fit stars reached at levels 1, 3, 6, 10, 15 and 21: a maximum of 21 gives
  // six stars, a maximum of 10 gives four, and level 4 has passed two.
  stars.SetCount(4, 21);
  EXPECT_EQ(Read(stars), "RREEEE");
  // The third argument previews that level: 6 lights three stars, and the star that level 2 has
  // already reached is drawn as lit too.
  stars.SetCount(2, 21, 6);
  EXPECT_EQ(Read(stars), "LLLEEE");
  stars.SetCount(6, 10);
  EXPECT_EQ(Read(stars), "RRRE");
  // From level 5 the next star comes at 6, one level on, and the tagged third star is lit. From
  // level 1 it comes at 3, two levels on, and the tagged second star stays empty.
  EXPECT_EQ(stars.SetNextBigLevel(5, 21), 6);
  EXPECT_EQ(Read(stars), "RRlEEE");
  EXPECT_EQ(stars.SetNextBigLevel(1, 21), 3);
  EXPECT_EQ(Read(stars), "ReEEEE");
}

TEST(DisplaysTest, ARatingOfAHalfDoesNotSpoilTheNext) {
  Sprite whole{engine::Bitmap(1, 1)};
  Sprite half{engine::Bitmap(1, 1)};
  const auto rating = GameObject::Create("rating")->AddComponent<PropertyStarsLevel>();
  for (int i = 0; i < 3; ++i)
    rating->images.push_back(GameObject::Create<RectTransform>("star")->AddComponent<Image>());
  rating->images[0]->SetSprite(&whole);
  rating->sprHalfActive = &half;

  // A count of 0 with a half puts the half sprite on star 0. The next call has to give that star
  // its whole sprite back, put the half on star 1 and hide star 2.
  rating->SetCount(0, true);
  rating->SetCount(1, true);
  EXPECT_EQ(rating->images[0]->GetSprite(), &whole);
  EXPECT_EQ(rating->images[1]->GetSprite(), &half);
  EXPECT_FALSE(rating->images[2]->GetGameObject()->IsActiveSelf());
}

TEST(DisplaysTest, ARewardBoxHasThreeEmptyStatesUntilItsTemplateGivesThem) {
  const auto box = GameObject::Create<RectTransform>("box")->AddComponent<RewardBox>();
  box->target = box->GetGameObject()->AddComponent<Image>();
  EXPECT_EQ(box->list.size(), 3u);
  // The entry of state 1 has no sprite yet, so the target is left without one.
  box->SetState(1);
  EXPECT_FALSE(box->target->GetSprite());
}

TEST(DisplaysTest, AGainHasANameAndASign) {
  test::StartBundles();
  EXPECT_EQ(StarUpProp("atk", "1", "2").Name(), "Attack");
  EXPECT_EQ(StarUpProp("atk", "120", "150").add, "30");
  EXPECT_EQ(StarUpProp("atk", "150", "120").add, "-30");
  // Text that is not a number counts as 0, so the gain is 5 - 0 = 5.
  EXPECT_EQ(StarUpProp("atk", "x", "5").add, "5");
}

TEST(DisplaysTest, BlocksCloseUpAndTheFirstLosesItsSeparator) {
  const auto root = test::ShowUiFrom(R"(
components: {AutoLayout: {items: [a, b, c]}}
children:
  - {name: a, components: {AutoLayoutItem: {Height: 100, separator: line}}, children: [{name: line, size: 10}]}
  - {name: b, components: {AutoLayoutItem: {Height: 50}}}
  - {name: c, components: {AutoLayoutItem: {Height: 80, separator: line}}, children: [{name: line, size: 10}]}
)");
  const auto layout = root->GetComponent<AutoLayout>();
  layout->Set(1, false);
  // There is no item 9, and the call changes nothing.
  layout->Set(9, false);
  layout->Fresh();
  // Block a comes first and gives up its line: 100 - 10 = 90. The hidden b takes no room, so c
  // starts at -90.
  EXPECT_EQ(test::Find(root, "c")->AnchoredPosition().y, -90);
  EXPECT_FALSE(root->FindChild("a/line")->IsActiveSelf() || root->FindChild("b")->IsActiveSelf());
  EXPECT_TRUE(root->FindChild("c/line")->IsActiveSelf());
}

TEST(DisplaysTest, ABlockLowerThanItsSeparatorLeavesTheNextAsTheFirst) {
  const auto root = test::ShowUiFrom(R"(
components: {AutoLayout: {items: [a, b, c]}}
children:
  - {name: a, components: {AutoLayoutItem: {Height: 5, separator: line}}, children: [{name: line, size: 10}]}
  - {name: b, components: {AutoLayoutItem: {Height: 80, separator: line}}, children: [{name: line, size: 10}]}
  - {name: c, components: {AutoLayoutItem: {Height: 50, separator: line}}, children: [{name: line, size: 10}]}
)");
  root->GetComponent<AutoLayout>()->Fresh();
  // Without its line a measures 5 - 10 = -5, which puts b at +5. Then b counts as the first, loses
  // its line too and starts the sum again: 80 - 10 = 70, where adding to -5 would have put c at
  // -65.
  EXPECT_EQ(test::Find(root, "b")->AnchoredPosition().y, 5);
  EXPECT_FALSE(root->FindChild("b/line")->IsActiveSelf());
  EXPECT_EQ(test::Find(root, "c")->AnchoredPosition().y, -70);
}

TEST(DisplaysTest, OneBubbleSaysEveryLine) {
  const auto parent = GameObject::Create<RectTransform>("parent", test::StartUi()->Root()->GetTransform());
  // This call adds no bubble, so the single child counted at the end comes from PlayDialog.
  HeroTalkSmallPanel::PlayFunctionVoice(99, 20011, parent, {1, 0.5f}, {-10, 0});
  EXPECT_TRUE(parent->Children().empty());

  HeroTalkSmallPanel::PlayDialog(1001, 20011, parent, {1, 0.5f}, {-10, 0}, false);
  const auto bubble = parent->GetComponentInChildren<HeroTalkSmallPanel>();
  // Half the canvas width, 667, less the offset of 10.
  EXPECT_EQ(bubble->GetTransform()->LocalPosition(), Vector3(657, 0, 0));
  test::StepSeconds(2.9);
  // Started by hand, so that a routine is surely running when the second line arrives.
  const RoutineHandle typing = bubble->tool->StartRoutine(bubble->tool->Play());
  HeroTalkSmallPanel::PlayDialog(1001, 20011, parent, {0, 0}, {0, 0}, true);
  EXPECT_FALSE(typing) << "a new line stops what its typewriter was doing";
  EXPECT_EQ(bubble->cavansGroup->alpha, 0);
  // By the end of this wait 5.8 seconds have passed since the first line, yet the bubble is
  // opaque: the second line has a countdown of its own.
  test::StepSeconds(2.9);
  EXPECT_EQ(bubble->cavansGroup->alpha, 1);
  EXPECT_EQ(parent->Children().size(), 1);
}

TEST(DisplaysTest, ABubbleFadesOutOnceItsCountdownIsBelowZeroUnlessNoneRuns) {
  const auto parent = GameObject::Create<RectTransform>("parent", test::StartUi()->Root()->GetTransform());
  HeroTalkSmallPanel::PlayDialog(1001, 20011, parent, {0, 0}, {0, 0}, false);
  const auto bubble = parent->GetComponentInChildren<HeroTalkSmallPanel>();
  // Long enough for the fade-in to end, so that the alpha of 0 below can come from a fade-out
  // alone.
  test::StepSeconds(0.6);
  ASSERT_EQ(bubble->cavansGroup->alpha, 1);
  // A script writes the countdown below zero: only -1 says that none runs.
  VordaLua::Globals().Set("bubble", bubble);
  VordaLua::DoString("bubble.waitTime = -0.5");
  test::StepSeconds(1);
  EXPECT_EQ(VordaLua::DoString("return bubble.waitTime").at(0).As<double>(), -1);
  EXPECT_EQ(bubble->cavansGroup->alpha, 0);
  // Drops the scripts' reference to the bubble before the test ends.
  VordaLua::DoString("bubble = nil");
}

}  // namespace
}  // namespace vorda
