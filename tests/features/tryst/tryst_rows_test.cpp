/*
 * Checks how the tryst screen's lists are built from the config rows passed in, the heroes in the
 * store and the records held by GrowRoadMgr. The fixture sets fatigue and tryst counts, and a test
 * then changes a value and builds the rows to see what moves. Comparisons, fatigue colours and the
 * choice of pictures take plain values, so their tests run without the fixture. Config rows are
 * shared by pointer, so a test that writes to one changes more than its own copy.
 */
#include "features/tryst/tryst_rows.h"

#include "core/util/values.h"
#include "design/home/tryst_configs.h"
#include "engine/object/reflection.h"
#include "features/growth/grow_road_mgr.h"
#include "player/hero.h"
#include "player/store_fixture.h"

namespace vorda {
namespace {

constexpr int kAkari = 1;
constexpr int kYuna = 2;
constexpr int kMio = 3;
// Id 4 is passed over because it is the player character's, which the lists leave out.
constexpr int kKaede = 5;

/// Every heroine may take three trysts; Mio has 60 fatigue and Yuna 35, the others none; Kaede has had her trysts.
class TrystLists : public StoreTest {
 protected:
  void SetUp() override {
    for (const int id : {kAkari, kYuna, kMio, kKaede, 6, 7}) {
      GrowRoadMgr::Instance()->GetHeroData(id)->TrystMax = 3;
      store->GetHero(id)->Fatigue = 0;
    }
    GrowRoadMgr::Instance()->GetHeroData(kKaede)->TrystCount = 3;
    store->GetHero(kMio)->Fatigue = 60;
    store->GetHero(kYuna)->Fatigue = 35;
  }

  std::vector<TrystConfig*> trysts = Rows();

  static std::vector<TrystConfig*> Rows() {
    std::vector<TrystConfig*> rows;
    for (TrystConfig* row : TrystConfig::_()->Rows()) rows.push_back(row);
    return rows;
  }

  static std::vector<int> Ids(const std::vector<ActData>& rows) {
    std::vector<int> ids;
    for (const ActData& row : rows) ids.push_back(row.HeroID());
    return ids;
  }
};

TEST_F(TrystLists, ThoseWhoCanGoComeFirstThenTheMostFatigueThenTheLowestId) {
  // Mio at 60 and Yuna at 35 lead, and the rest, level at 0, follow by id. In the second half Yuna
  // and Mio are level at 35, so 2 comes before 3, while Akari's 90 only puts her ahead of those at
  // 0.
  EXPECT_THAT(Ids(TrystRows::Heroines(0, trysts)), ElementsAre(kMio, kYuna, kAkari, kKaede, 6, 7));
  // Two who can go, at equal fatigue, by hero id; one who can go before one with more fatigue who cannot.
  store->GetHero(kMio)->Fatigue = 35;
  store->GetHero(kAkari)->Fatigue = 90;
  GrowRoadMgr::Instance()->GetHeroData(kAkari)->TrystCount = 3;
  EXPECT_THAT(Ids(TrystRows::Heroines(0, trysts)), ElementsAre(kYuna, kMio, kAkari, kKaede, 6, 7));
}

// A result of -1 puts the left row first. Trysts compare by state alone, so 1 comes before 0 and 0
// before -1; heroines compare first by whether they can go, which is why 1 fatigue beats 50 here.
TEST(TrystOrder, ScriptsCompareTheRowsOfBothListsAsTheListsSortThem) {
  EXPECT_FALSE(engine::ClassOf<ActData>().FindMethods("CompareTo").methods.empty());
  EXPECT_FALSE(engine::ClassOf<ActDataYaoYue>().FindMethods("CompareTo").methods.empty());
  const ActDataYaoYue done{.state = 1}, fresh{.state = 0}, locked{.state = -1};
  EXPECT_EQ(done.CompareTo(fresh), -1);
  EXPECT_EQ(locked.CompareTo(fresh), 1);
  EXPECT_EQ(fresh.CompareTo(ActDataYaoYue{.ID = 9, .state = 0}), 0) << "equal states";
  const ActData able{.fatigue = 1, .isCanYaoYue = true}, tired{.fatigue = 50};
  EXPECT_EQ(able.CompareTo(tired), -1);
  EXPECT_EQ(tired.CompareTo(able), 1);
  EXPECT_EQ(tired.CompareTo(tired), 0);
}

TEST_F(TrystLists, TheFilterTakesOneRaceAndNoHeroineOfAnotherType) {
  EXPECT_THAT(Ids(TrystRows::Heroines(1, trysts)), ElementsAre(kYuna, kAkari, kKaede)) << "humans";
  // Filter 3 finds a heroine of race 2, so the filter's number is not the race's number.
  EXPECT_THAT(Ids(TrystRows::Heroines(3, trysts)), ElementsAre(6)) << "Shion, of race 2";
  // The player character is owned but never listed.
  ASSERT_TRUE(store->GetHero(4));
  for (const ActData& row : TrystRows::Heroines(0, trysts)) EXPECT_NE(row.HeroID(), 4);
}

TEST_F(TrystLists, ACostInHundredthsIsTruncatedAndExactlyEnoughFatigueWill) {
  // 250 hundredths are 2.5 and count as 2, so 2 fatigue is enough and 1 is not.
  trysts.front()->FatigueCost = 250;
  EXPECT_EQ(TrystRows::FatigueCostOf(kAkari, trysts), 2);
  store->GetHero(kAkari)->Fatigue = 2;
  const auto akari = [&] {
    for (const ActData& row : TrystRows::Heroines(1, trysts)) {
      if (row.HeroID() == kAkari) return row;
    }
    return ActData{};
  };
  EXPECT_TRUE(akari().isCanYaoYue);
  store->GetHero(kAkari)->Fatigue = 1;
  EXPECT_FALSE(akari().isfauigueCost);
  EXPECT_TRUE(akari().isTrystCount);
  // Takes the test's 250 out of the shared row again. The checks above are EXPECTs, so a failed
  // one still lets this line run.
  trysts.front()->FatigueCost = 2000;
}

TEST_F(TrystLists, HerTrystsAreDoneThenNewThenLockedWithTheirNames) {
  GrowRoadMgr::Instance()->GetHeroData(kYuna)->Trysts = {{.TrystID = 210, .State = 1}};
  std::vector<ActDataYaoYue> rows = TrystRows::TrystsOf(kYuna, trysts);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].ID, 210);
  EXPECT_EQ(rows[1].state, -1);
  EXPECT_EQ(rows[1].storyName, "Watching for shooting stars.") << "a locked tryst shows its description";
  EXPECT_EQ(rows[0].storyName, "The Wooden Wren") << "an open one its story's title";
}

TEST(TrystFatigue, TheBarIsGreenFromSixTenthsAndRedToTwentyNineHundredths) {
  const Color green = ExtentionNorra::ToColor(0x7EC72CFF);
  const Color yellow = ExtentionNorra::ToColor(0xFFAE00FF);
  const Color red = ExtentionNorra::ToColor(0xEC2121FF);
  // The pairs sit on the edges: 0.6 is already green, 0.3 already yellow, 0.29 still red. 3/10 and
  // 30/100 give the same float.
  for (const auto [have, of, colour] : {std::tuple{6, 10, green},
                                        {3, 10, yellow},
                                        {2, 10, red},
                                        {29, 100, red},
                                        {30, 100, yellow},
                                        {100, 100, green}}) {
    EXPECT_EQ(TrystRows::FatigueColor(static_cast<float>(have) / static_cast<float>(of)), colour) << have << "/" << of;
  }
}

TEST(TrystPictures, TheLastRowIsNeverDrawnAndTwoDistinctPicturesAreKept) {
  std::vector<std::unique_ptr<TrystBackGroundIconConfig>> owned;
  std::vector<TrystBackGroundIconConfig*> rows;
  for (const char* path : {"a", "b", "c"}) {
    owned.push_back(std::make_unique<TrystBackGroundIconConfig>());
    owned.back()->BgIcon = path;
    rows.push_back(owned.back().get());
  }
  std::vector<int> ranges;
  int next = 0;
  // As the engine's range does, an empty range gives its lower end.
  const auto cycle = [&](int count) {
    ranges.push_back(count);
    return count > 0 ? next++ % count : 0;
  };
  EXPECT_THAT(TrystRows::LeadingPictures(rows, cycle), ElementsAre("a", "b"));
  EXPECT_THAT(ranges, testing::Each(2)) << "rows 0 and 1 of three";

  // Two rows: only the first can be drawn, eleven times over.
  rows.pop_back();
  ranges.clear();
  EXPECT_THAT(TrystRows::LeadingPictures(rows, cycle), ElementsAre("a"));
  // With one row to draw, a second distinct picture never turns up, so the draws must have a limit
  // or this call would not end.
  EXPECT_EQ(ranges.size(), 11u);
  // One row: the empty range gives that row.
  rows.pop_back();
  EXPECT_THAT(TrystRows::LeadingPictures(rows, cycle), ElementsAre("a"));
  rows.pop_back();
  // No rows give an empty list, although the range would still answer 0.
  EXPECT_THAT(TrystRows::LeadingPictures(rows, cycle), IsEmpty());
}

}  // namespace
}  // namespace vorda
