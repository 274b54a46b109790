/*
 * Shows one profile entry in a list cell and checks its locked, new and read looks, its taps and
 * its opening. Show writes the entry's state into the hero's record and then binds the cell, which
 * reads the record in SetData. The same cell serves all steps of a test, as in a scrolling list,
 * so each binding has to overwrite what the last one left.
 */
#include "features/growth/info_item.h"

#include "assets/asset_bundle_manager.h"
#include "design/heroes/hero_profile_configs.h"
#include "engine/ui/text/text.h"
#include "features/growth/grow_road_mgr.h"
#include "player/store_fixture.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/pictures.h"
#include "support/ui.h"

namespace vorda {
namespace {

using enum Game::HeroInfoState;

constexpr int kAkari = 1;
constexpr int kPastime = 103;

class InfoItemCell : public StoreTest {
 protected:
  InfoItemCell() {
    const Handle<CBView> list = ui->OpenWindow("SampleLetterPanel").As<CBView>();
    cell = list->AddView<InfoItem>(
        AssetBundleManager::Instance()->InstantiatePrefab("items/InfoItem", list->GetRectTransform()));
    test::StepFrames();
  }

  void Show(std::optional<Game::HeroInfoState> state) {
    Game::HeroData& hero = *GrowRoadMgr::Instance()->GetHeroData(kAkari);
    // Without the clearing, an entry from the previous call would remain. An empty state means no
    // record at all, which the cell shows as locked.
    hero.Information.clear();
    if (state) hero.Information.push_back({kPastime, *state});
    cell->SetData(HeroInfoConfig::_()->GetData(kPastime), 0);
    test::StepFrames();
  }

  static bool Shown(Handle<GameObject> part) { return part->IsActiveSelf(); }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<InfoItem> cell;
};

TEST_F(InfoItemCell, ShowsAnEntryLockedNewOrRead) {
  const struct {
    std::optional<Game::HeroInfoState> state;
    bool lockPanel, lockTips, unlockTips, background;
    const char* text;
  } cases[] = {
      {std::nullopt, true, true, false, false, ""},
      {HeroInfoState_Unread, true, false, true, false, "Racing the post riders"},
      {HeroInfoState_Read, false, false, false, true, "Racing the post riders"},
      // A recycled cell shows the new entry's state, not the last one's.
      {std::nullopt, true, true, false, false, ""},
  };
  for (const auto& c : cases) {
    Show(c.state);
    // Used only in failure messages, where -1 marks the case without a record.
    const int state = c.state ? static_cast<int>(*c.state) : -1;
    EXPECT_EQ(Shown(cell->lockPanel), c.lockPanel) << state;
    EXPECT_EQ(Shown(cell->lockTips), c.lockTips) << state;
    EXPECT_EQ(Shown(cell->unlockTips), c.unlockTips) << state;
    EXPECT_EQ(Shown(cell->Bg), c.background) << state;
    EXPECT_EQ(cell->txtDesc->GetText(), c.text) << state;
  }
  EXPECT_EQ(cell->title->GetText(), "Pastime");
  EXPECT_EQ(cell->txtLock->GetText(), "Reach favor level 2.");
  EXPECT_EQ(cell->id, kPastime);
}

TEST_F(InfoItemCell, ATapOnTheNewTipCallsEveryHandlerWithTheCell) {
  std::vector<Handle<InfoItem>> tapped;
  cell->AddClickEvent([&tapped](Handle<InfoItem> item) { tapped.push_back(item); });
  cell->AddClickEvent([&tapped](Handle<InfoItem> item) { tapped.push_back(item); });
  // The tip that is tapped below is active only for an unread entry, so this state must be bound
  // first.
  Show(HeroInfoState_Unread);
  test::Picture("info_item_new");
  test::TapOn(cell->unlockTips->GetComponent<RectTransform>());
  // Two handlers were added, so one tap leaves the cell in the list twice; a second AddClickEvent
  // does not replace the first.
  EXPECT_EQ(tapped, (std::vector<Handle<InfoItem>>{cell, cell}));
}

TEST_F(InfoItemCell, OpeningANewEntryUncoversTheCell) {
  Show(HeroInfoState_Unread);
  // Changes the look at once, without another SetData.
  cell->OpenCovered(kAkari);
  EXPECT_FALSE(Shown(cell->lockPanel));
  EXPECT_TRUE(Shown(cell->Bg));
}

}  // namespace
}  // namespace vorda
