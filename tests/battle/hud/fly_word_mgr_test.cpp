// Damage words on the UI, over the test scene's battle.
#include "battle/hud/fly_word_mgr.h"

#include <gmock/gmock.h>

#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/numeric/tag_system.h"
#include "battle/numeric/zion.h"
#include "core/containers/flags256.h"
#include "core/scene/util_scene.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/test_battle.h"

namespace vorda {
namespace {

class FlyWordTest : public testing::Test {
 protected:
  void SetUp() override {
    test::StartUi();
    ASSERT_TRUE(test::LoadTestBattle());
    words = FlyWordMgr::Instance();
    ASSERT_TRUE(words);
    test::StepFrames(1);
  }
  void TearDown() override { UtilScene::LoadScene("Empty", SceneMode::Single, false); }

  /// The word that showed last.
  Handle<FlyWordBase> Newest() const {
    // A word just shown is the last child of rootShow, and this holds for a reused word too. With
    // no word on show the handle is null.
    const std::vector<Handle<Transform>> shown = words->rootShow->Children();
    return shown.empty() ? nullptr : shown.back()->GetGameObject()->GetComponent<FlyWordBase>();
  }

  static Flags256 Tag(std::string_view name) { return Zion::HitTagSystem().Convert(name); }

  Handle<FlyWordMgr> words;
};

TEST_F(FlyWordTest, AChangeShowsAsTheWordOfItsKind) {
  using Reserved = TagSystem::ReservedTag;
  Zaku& slime = *FestraEngine::aiList[0];
  words->CastFloating(slime, 250, Tag(Reserved::SHIELD));
  // As gives an empty handle for a word of another class, so the assertion below is the check of
  // the kind.
  const Handle<FlyWordNormal> shielded = Newest().As<FlyWordNormal>();
  ASSERT_TRUE(shielded);
  // Damage comes in as a positive amount. The shield word writes it with a minus sign, the
  // critical word without one.
  EXPECT_EQ(shielded->text->GetText(), "-250");
  EXPECT_EQ(shielded->text->GetColor(), shielded->shieldFontColor);

  words->CastFloating(slime, 250, Tag(Reserved::CRITICAL));
  ASSERT_TRUE(Newest().As<FlyWordCrit>());
  EXPECT_EQ(Newest()->text->GetText(), "250");

  // A negative amount is a cure, and its word shows the size without the sign.
  words->CastFloating(slime, -80, {});
  ASSERT_TRUE(Newest().As<FlyWordCure>());
  EXPECT_EQ(Newest()->text->GetText(), "80");

  // A miss shows a picture and leaves the text empty. The manager keeps the short name "miss",
  // while the word holds the full path built from it.
  words->CastFloating(slime, 0, Tag(Reserved::MISS));
  const Handle<FlyWordNormal> missed = Newest().As<FlyWordNormal>();
  ASSERT_TRUE(missed);
  EXPECT_EQ(missed->showImg, "UIMain/Txt/flyword/miss");
  EXPECT_EQ(missed->text->GetText(), "");

  // A word that a script shows next takes what the last change left.
  EXPECT_EQ(FlyWordMgr::showImg, "miss");
  words->ShowFlyWord(5, Vector2(0), 1, FlyWordMgr::FlyWordType::Normal);
  EXPECT_EQ(Newest().As<FlyWordNormal>()->showImg, "UIMain/Txt/flyword/miss");

  // A change of zero without a tag adds no word, but it still clears the picture name that the
  // miss left behind.
  const int shown = static_cast<int>(words->rootShow->Children().size());
  words->CastFloating(slime, 0, {});
  EXPECT_EQ(static_cast<int>(words->rootShow->Children().size()), shown);
  EXPECT_EQ(FlyWordMgr::showImg, "");
}

TEST(FlyWordState, CountsFromNoughtWithinTheClocksFirstLimitAndKeepsItsLimit) {
  FlyWordState burst(1.0f);
  EXPECT_EQ(burst.GetCount(), 0);
  EXPECT_EQ(burst.GetCount(), 1);
  test::StepSeconds(0.5);
  // Half a second lies between this call and the last, and the count is 1 here rather than 2.
  EXPECT_EQ(burst.GetCount(), 1);
}

TEST_F(FlyWordTest, ABurstTakesTheSlotsInTurnAndAWordIsReusedOldestFirst) {
  FlyWordState burst;
  std::vector<int> counts;
  // No time passes between these calls, so they belong to one burst and the count rises by one
  // each time.
  for (int i = 0; i < 4; ++i) counts.push_back(burst.GetCount());
  EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3, 4));

  const Handle<FlyWordNormal> normal = words->normal;
  std::vector<Vector2> starts;
  // Counts start at 1 and slots at 0, with three slots in use: count 4 has index 3, and 3 % 3
  // leads back to the first slot.
  for (int count : {1, 2, 3, 4}) {
    words->ShowFlyWord(7, Vector2(0), count, FlyWordMgr::FlyWordType::Normal);
    starts.push_back(Newest()->GetComponent<RectTransform>()->AnchoredPosition());
  }
  // The scatter moves each word a little about its slot.
  for (int i = 0; i < 4; ++i) {
    // The scatter spans randomRange about the slot, hence half of it to either side. The extra
    // 0.01 leaves room for rounding.
    EXPECT_NEAR(starts[i].x, normal->loopPos[i % 3].x, normal->randomRange.x / 2 + 0.01f) << i;
    EXPECT_NEAR(starts[i].y, normal->loopPos[i % 3].y, normal->randomRange.y / 2 + 0.01f) << i;
  }

  const Handle<FlyWordBase> first = words->rootShow->Children()[0]->GetGameObject()->GetComponent<FlyWordBase>();
  // After a second the four words have left rootShow and are idle. The next one shown must be the
  // first of them, so idle words are taken in the order of a queue, not a stack.
  test::StepSeconds(1);
  EXPECT_TRUE(words->rootShow->Children().empty());
  words->ShowFlyWord(9, Vector2(0), 1, FlyWordMgr::FlyWordType::Normal);
  EXPECT_EQ(Newest(), first);
}

}  // namespace
}  // namespace vorda
