#include "story/review/main_story_panel.h"

#include <gmock/gmock.h>

#include "core/text/text.h"
#include "design/stories/story_chapter_config.h"
#include "engine/object/reflection.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/image.h"
#include "story/review/story_review_lists.h"
#include "story/review/story_review_panel.h"
#include "support/bundles.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/tables.h"

namespace vorda {
namespace {

/// The main-story chapters with these ids, in this order, and the UI started over them.
void StartWithChapters(const std::string& ids, const std::string& image = "scenery/lantern_road") {
  std::string rows = "ID,order,type,storyType,name,image,imageCG,subStory";
  int order = 0;
  for (const std::string& id : SplitAny(ids, ",", SplitOptions::RemoveEmpty)) {
    rows += fmt::format("\n{},{},0,0,chapter_{},{},scenery/lantern_road,10001", id, ++order, id, image);
  }
  test::LogInAs(test::SampleSnapshot("veteran"));
  test::ProvideRows("StoryChapter", rows);
  StoryChapterConfig::InitOrReset(true);
  test::StartUi();
}

/// The gallery over the main-story chapters with these ids, in this order.
Handle<MainStoryPanel> OpenRing(const std::string& ids, const std::string& image = "scenery/lantern_road") {
  StartWithChapters(ids, image);
  const Handle<StoryReviewPanel> hub = CBGameUIManager::Instance()->OpenWindow<StoryReviewPanel>();
  test::StepFrames();
  return hub->_mainStoryPanel;
}

int Centre(Handle<MainStoryPanel> ring) { return ring->CurrentChapter() ? ring->CurrentChapter()->ID : 0; }

void Turn(Handle<MainStoryPanel> ring, bool toNext) {
  toNext ? ring->OnBtnNextClick() : ring->OnBtnPreClick();
  test::StepSeconds(0.8);
}

// Shown again from the panel cache, the hub makes the lists it has not made yet as it hides them: the pictures, the
// heroines, the side stories. A script that walks the hub's children finds them in that order.
TEST(StoryReviewHub, ShownFromTheCacheMakesItsListsInTheOrderItHidesThem) {
  StartWithChapters("21");
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  ui->Registry()->needCachePanel["StoryReviewPanel"] = UICacheType::RemoveWhenSceneChange;
  const Handle<StoryReviewPanel> hub = ui->OpenWindow<StoryReviewPanel>();
  test::StepFrames();
  hub->Close();
  test::StepFrames();
  ASSERT_EQ(ui->OpenWindow<StoryReviewPanel>(), hub) << "the hub came back from the cache";
  test::StepFrames();
  const Handle<Transform> lists = hub->GetRectTransform();
  const auto position = [&](const char* name) {
    const Handle<Transform> list = lists->Find(name);
    return list ? list->SiblingIndex() : -1;
  };
  const int pictures = position("CGStoryPanel");
  ASSERT_GE(pictures, 0) << "the lists were made";
  EXPECT_LT(pictures, position("HeroStoryPanel"));
  EXPECT_LT(position("HeroStoryPanel"), position("GaidenStoryPanel"));
}

// Scripts read the gallery's page as the one field that every gallery shares.
TEST(StoryReviewLists, ShowScriptsTheGalleryPageAsAFieldOfTheClass) {
  const engine::Class::Member* page = engine::ClassOf<CGStoryPanel>().FindField("curPage");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->field->staticAddress, &CGStoryPanel::curPage);
}

// Scripts read whether the gallery was opened on one heroine from elsewhere as a field of the gallery.
TEST(StoryReviewLists, ShowScriptsWhetherTheHubWasOpenedOnOneHeroine) {
  const engine::Class::Member* flag = engine::ClassOf<StoryReviewPanel>().FindField("fromIllustrated");
  ASSERT_TRUE(flag);
  EXPECT_EQ(flag->field->staticAddress, &StoryReviewPanel::fromIllustrated);
}

TEST(ChapterRing, TurnsEndlesslyAndATurnBackBringsTheLastChapter) {
  const Handle<MainStoryPanel> ring = OpenRing("11,12,13,14,15,16");
  ring->Reorder(true);
  EXPECT_EQ(Centre(ring), 11);
  Turn(ring, false);
  EXPECT_EQ(Centre(ring), 16);
  Turn(ring, true);
  Turn(ring, true);
  EXPECT_EQ(Centre(ring), 12);
  ring->Reorder(true);
  EXPECT_EQ(Centre(ring), 11);
}

// The picture of an open chapter shows, even where its row names none.
TEST(ChapterRing, AnOpenChapterShowsItsPictureWhateverItsPath) {
  // An empty path is no asset's: the loader says so, and the picture shows without a sprite.
  test::ExpectError("asset path []");
  const Handle<MainStoryPanel> ring = OpenRing("11,12,13,14,15,16", "");
  ring->Reorder(true);
  ASSERT_TRUE(ring->CurrentChapter());
  ASSERT_TRUE(ring->CurrentChapter()->IsUnlock());
  const Handle<Transform> centre = ring->GetTransform()->Find("btnMid/back")->Children().at(1);
  Handle<GameObject> picture;
  for (const Handle<engine::Image> image : centre->GetComponentsInChildren<engine::Image>(true)) {
    if (image->GetGameObject()->Name() == "ImageCG") picture = image->GetGameObject();
  }
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->IsActiveSelf());
}

struct FewChapters {
  const char* ids;
  int centreAfterNext;
};

class ChapterRingWithFewChapters : public testing::TestWithParam<FewChapters> {};

TEST_P(ChapterRingWithFewChapters, TurnsWithoutNamingACardThatIsNotThere) {
  const Handle<MainStoryPanel> ring = OpenRing(GetParam().ids);
  ring->Reorder(true);
  Turn(ring, true);
  EXPECT_EQ(Centre(ring), GetParam().centreAfterNext);
}

INSTANTIATE_TEST_SUITE_P(Counts, ChapterRingWithFewChapters,
                         testing::Values(FewChapters{"", 0}, FewChapters{"21", 21}, FewChapters{"21,22", 22},
                                         FewChapters{"21,22,23", 22}));

}  // namespace
}  // namespace vorda
