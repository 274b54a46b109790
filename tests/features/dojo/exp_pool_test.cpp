// The experience pool's preview of one training, which the screen shows before the server trains.
#include "features/dojo/exp_pool.h"

#include "design/cards/card_growth_configs.h"
#include "design/home/hang_configs.h"
#include "features/dojo/exppool_panel.h"
#include "player/card.h"
#include "player/store_fixture.h"

namespace vorda {
namespace {

class ExpPoolPreview : public StoreTest {
 protected:
  void SetUp() override {
    card = store->GetAllCard().front();
    ASSERT_LT(card->Level, card->LevelMax());
  }

  /// Leaves the card that much short of its next level.
  void Need(int64_t short_) { card->Exp = pool->GetLevelNeedExp(*card, card->Level) - short_; }

  struct Preview {
    bool shown;
    int left, level, cap;
    int64_t bar;
    int need;
  };

  Preview Run() {
    Preview p{};
    p.shown = pool->PreviewTrain(p.left, p.level, p.cap, p.bar, p.need);
    return p;
  }

  Handle<ExpPool> pool = ExpPool::Instance();
  std::shared_ptr<Card> card;
  TrainConfig partner;
};

TEST_F(ExpPoolPreview, WithoutACardThereIsNothingToShowOrSend) {
  const Preview p = Run();
  EXPECT_FALSE(p.shown);
  EXPECT_EQ(p.level, 0);
}

TEST_F(ExpPoolPreview, ThePoolAndThePartnerPayForOneLevelAtMost) {
  struct Case {
    int pool, partnerExp;
    int64_t need;
    int left;
    bool levelUp;
  };
  for (const Case c : {Case{300, 0, 500, 0, false},      // short: the whole pool goes in
                       Case{300, 200, 400, 100, true},   // the partner pays first
                       Case{300, 600, 400, 300, true},   // the partner alone pays, and his surplus is lost
                       Case{500, 0, 500, 0, true},       // exactly enough
                       Case{300, 0, -50, 350, true}}) {  // past the need already: the pool gains what is over it
    ExppoolHeroFan entry{card->config, card, true};
    pool->UseCard(&entry);
    pool->SetOnwerExp(c.pool);
    partner.Exp = c.partnerExp;
    pool->_TC = c.partnerExp ? &partner : nullptr;
    Need(c.need);
    const int64_t before = card->Exp;
    const Preview p = Run();
    ASSERT_TRUE(p.shown);
    EXPECT_EQ(p.need, c.need);
    EXPECT_EQ(p.left, c.left) << c.pool << " " << c.partnerExp;
    EXPECT_EQ(p.level, card->Level + (c.levelUp ? 1 : 0));
    EXPECT_EQ(p.cap, card->LevelMax());
    EXPECT_EQ(p.bar, c.levelUp ? card->ExpMax() : before + c.pool + c.partnerExp);
  }
}

TEST_F(ExpPoolPreview, ACardAtItsCapGainsNothing) {
  ExppoolHeroFan entry{card->config, card, true};
  pool->UseCard(&entry);
  pool->SetOnwerExp(1000);
  card->Level = card->LevelMax();
  const Preview p = Run();
  ASSERT_TRUE(p.shown);
  EXPECT_EQ(p.left, 0);
  EXPECT_EQ(p.level, card->LevelMax());
  EXPECT_EQ(p.bar, 0);
  EXPECT_EQ(p.need, 0);
}

TEST_F(ExpPoolPreview, HidingTheScreenForgetsItsChoices) {
  ExppoolHeroFan entry{card->config, card, true};
  pool->UseCard(&entry);
  pool->_TC = &partner;
  pool->TrainData({.Result = true, .CardUID = card->instanceID});
  pool->Dispose();
  EXPECT_EQ(pool->_C, nullptr);
  EXPECT_EQ(pool->_TC, nullptr);
  EXPECT_FALSE(pool->_TrainCardResult);
  pool->NewTrain();
  EXPECT_EQ(pool->OnwerExp(), store->GetItemCount(ExpPool::kPoolItem));
  EXPECT_EQ(pool->OnwerExpMax(), store->_LimitData.MaxExpPool);
}

}  // namespace
}  // namespace vorda
