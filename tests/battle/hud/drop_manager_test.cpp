// A wave's drop over the test scene's battle, with the sample items: 10010 is a box of quality 4, 7 a special item of
// quality 3.
#include "battle/hud/drop_manager.h"

#include <gmock/gmock.h>

#include <limits>
#include <numeric>

#include "battle/engine/festra_engine.h"
#include "battle/hud/battle_panel.h"
#include "core/scene/util_scene.h"
#include "engine/object/reflection.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/text.h"
#include "net/records/stage_records.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/test_battle.h"

namespace vorda {
namespace {

Game::StageWaveDrop Drop(std::vector<int32_t> ids, std::vector<int32_t> counts) {
  Game::StageWaveDrop drop;
  drop.ItemIDs = std::move(ids);
  drop.ItemCnts = std::move(counts);
  return drop;
}

// Shortens each piece to the word after the last underscore of its path and one number, coins plus
// 1000 per box: 500 is a coin piece, 1000 a single box. A path without an underscore is kept
// whole, since npos + 1 wraps to 0.
std::vector<std::pair<std::string, int>> Pieces(const Game::StageWaveDrop& drop) {
  std::vector<std::pair<std::string, int>> pieces;
  for (const DropShowData& piece : DropManager::ParseDropData(drop)) {
    pieces.emplace_back(piece.path.substr(piece.path.rfind('_') + 1), piece.coinNum + 1000 * piece.boxNum);
  }
  return pieces;
}

class DropManagerTest : public testing::Test {
 protected:
  // The manager belongs to the loaded battle, so the UI and the battle come first. A failed
  // assertion here skips the test body, so the tests can use the handle without checking it.
  void SetUp() override {
    test::StartUi();
    ASSERT_TRUE(test::LoadTestBattle());
    drops = FestraEngine::dropManager();
    ASSERT_TRUE(drops);
  }
  void TearDown() override { UtilScene::LoadScene("Empty", SceneMode::Single, false); }

  Handle<DropManager> drops;
};

TEST_F(DropManagerTest, CoinsGoFromTheLargestAndBoxesByQuality) {
  using testing::ElementsAre;
  using testing::Pair;
  // Coins are split greedily: 1234 is two of 500 and two of 100, and the 34 left over make copper
  // pieces of 20 and 14.
  EXPECT_THAT(Pieces(Drop({2}, {1234})), ElementsAre(Pair("gold", 500), Pair("gold", 500), Pair("silver", 100),
                                                     Pair("silver", 100), Pair("copper", 20), Pair("copper", 14)));
  EXPECT_THAT(Pieces(Drop({2}, {19})), ElementsAre(Pair("copper", 19)));
  // Exactly 20 must fill one copper piece and leave no empty second one.
  EXPECT_THAT(Pieces(Drop({2}, {20})), ElementsAre(Pair("copper", 20)));
  // Three boxes make three gold pieces of one box each. Five of the special item make a single
  // silver piece that counts one box, and the id 999999 yields nothing.
  EXPECT_THAT(Pieces(Drop({10010, 7, 999999}, {3, 5, 2})),
              ElementsAre(Pair("gold", 1000), Pair("gold", 1000), Pair("gold", 1000), Pair("silver", 1000)));
}

TEST(DropManagerMembers, ScriptsReadTheLatestShowsRecordsAndCount) {
  for (const char* name : {"datas", "count"}) {
    EXPECT_NE(engine::ClassOf<DropManager>().FindField(name), nullptr) << name;
  }
}

// The higher line compares as greater, so an ascending sort puts the piece with the lower targetY
// first.
TEST(DropItemData, OrdersByTheHeightOfItsFloorLine) {
  const auto compare = [](float a, float b) {
    return DropItemData{.targetY = a}.CompareTo(DropItemData{.targetY = b});
  };
  EXPECT_EQ(compare(0.1f, -0.1f), 1);
  EXPECT_EQ(compare(-0.1f, 0.1f), -1);
  EXPECT_EQ(compare(0.05f, 0.05f), 0);
}

TEST_F(DropManagerTest, TheServersCountsNeitherOutrunItsIdsNorFloodTheScreen) {
  // The second id has no count and adds no piece, so only the 40 coins remain, as two coppers of
  // 20.
  EXPECT_EQ(DropManager::ParseDropData(Drop({2, 10010}, {40})).size(), 2u);
  EXPECT_EQ(DropManager::ParseDropData(Drop({10010}, {1000000})).size(), 60u);
  // What the show has no room for, its last piece carries to the counter.
  const std::vector<DropShowData> full = DropManager::ParseDropData(Drop({2, 10010}, {40017, 70}));
  ASSERT_EQ(full.size(), 60u);
  // In pieces of 500, 40017 coins alone would need more than 80, past the limit of 60. The sums
  // must still equal what was sent, or the counter would end on a wrong total.
  EXPECT_EQ(std::accumulate(full.begin(), full.end(), 0,
                            [](int sum, const DropShowData& piece) { return sum + piece.coinNum; }),
            40017);
  EXPECT_EQ(std::accumulate(full.begin(), full.end(), 0,
                            [](int sum, const DropShowData& piece) { return sum + piece.boxNum; }),
            70);
  EXPECT_TRUE(DropManager::ParseDropData(Drop({}, {})).empty());
}

TEST_F(DropManagerTest, CountsPastTheLargestNumberStopAtItRatherThanTurnNegative) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  // Each id is given twice, so both coins and boxes add up to about twice what an int32_t holds
  // before the last piece takes the remainder.
  const std::vector<DropShowData> full =
      DropManager::ParseDropData(Drop({2, 2, 10010, 10010}, {kMost, kMost, kMost, kMost}));
  ASSERT_EQ(full.size(), 60u);
  EXPECT_EQ(full.back().coinNum, kMost);
  EXPECT_EQ(full.back().boxNum, kMost);

  // The running totals need a limit of their own, since pieces arrive one by one: after the first
  // call, adding 1 would overflow a signed integer.
  drops->OnItemArrive(kMost, kMost);
  drops->OnItemArrive(1, 1);
  EXPECT_EQ(drops->CoinCount(), kMost);
  EXPECT_EQ(drops->BoxCount(), kMost);
}

TEST_F(DropManagerTest, PiecesFlyToTheCounterWhichCountsRunningTotalsAndAPauseHoldsThem) {
  const Handle<BattlePanel> panel = CBGameUIManager::Instance()->GetPanel<BattlePanel>();
  // 120 coins make pieces of 100 and 20, which with the one box gives the three pieces expected
  // below.
  drops->SetData(Drop({2, 10010}, {120, 1}), {3, 0, 0}, nullptr);
  test::StepSeconds(0.2);
  EXPECT_EQ(drops->ShowCount, 3);
  // The pause lasts until the returned action is called, so each one taken here is resumed before
  // the test waits for further progress.
  const Action<> resume = FestraEngine::PauseTheGame();
  const std::vector<Handle<Transform>> pieces = drops->GetTransform()->Children();
  ASSERT_EQ(pieces.size(), 3u);
  // Movement is read from the "icon" child, in local space here and in world space during the
  // flight.
  const Vector3 held = pieces[0]->Find("icon")->LocalPosition();
  test::StepSeconds(0.5);
  EXPECT_EQ(pieces[0]->Find("icon")->LocalPosition(), held);
  resume();

  // Flying to the counter, they hold too, and the counter with them.
  const Handle<DropItemMono> first = pieces[0]->GetGameObject()->GetComponent<DropItemMono>();
  // The pause should catch a piece in flight, so the test first waits for the Move state and then
  // lets a little of the flight pass.
  ASSERT_TRUE(test::StepUntil([&] { return first->State() == DropItemState::Move; }, 5));
  test::StepSeconds(0.1);
  const Action<> resumeInFlight = FestraEngine::PauseTheGame();
  const std::string counted = panel->coinTxt->GetText();
  std::vector<Vector3> flying;
  for (const Handle<Transform>& piece : pieces) flying.push_back(piece->Find("icon")->Position());
  test::StepSeconds(3);
  for (size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(pieces[i]->Find("icon")->Position(), flying[i]) << i;
  EXPECT_EQ(panel->coinTxt->GetText(), counted);
  resumeInFlight();

  // A second show before the first is collected adds to the count, and both are collected.
  drops->SetData(Drop({2}, {5}), {3, 0, 0}, nullptr);
  test::StepSeconds(0.2);
  // Four is the first three plus one copper of 5, so none of the first show may have been
  // collected yet.
  EXPECT_EQ(drops->ShowCount, 4);
  ASSERT_TRUE(test::StepUntil([&] { return drops->ShowCount == 0; }, 10));
  // The totals run on across shows: 120 and 5 make 125, with the one box of the first show.
  EXPECT_EQ(drops->CoinCount(), 125);
  EXPECT_EQ(drops->BoxCount(), 1);
  EXPECT_EQ(panel->coinTxt->GetText(), "125");
  EXPECT_EQ(panel->boxTxt->GetText(), "1");
}

}  // namespace
}  // namespace vorda
