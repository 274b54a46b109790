// The gacha of the sample deployment: draws by the rates that the rates screen shows, with the guarantee of a ten-draw,
// and each pool's history of the latest draws.
#include <algorithm>

#include "core/util/queries.h"
#include "design/cards/card_config.h"
#include "design/shop/lottery_configs.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "net/records/gacha_records.h"
#include "net/records/hero_records.h"
#include "net/records/item_records.h"

namespace vorda::devserver {
namespace {

using CardInfo = LotteryExplain::CardInfo;

/// The famous pulls that every history starts from, so that a new deployment's history is not empty.
const Game::LotteryRecordData kFamousPulls[] = {{.ItemID = 20012, .UserName = "Lamplighter"},
                                                {.ItemID = 20061, .UserName = "Innkeeper"}};
constexpr int64_t kFamousAges[] = {3 * 60 * 60, 24 * 60 * 60};
/// The latest draws that a history keeps.
constexpr std::size_t kHistoryLength = 20;

/// The card at a point of the pool's weights.
const CardConfig* Pick(const std::vector<CardInfo>& pool, double point) {
  double total = 0;
  for (const CardInfo& line : pool) total += line.percent;
  double reached = 0;
  for (const CardInfo& line : pool) {
    reached += line.percent;
    if (point * total < reached) return line.card;
  }
  return pool.back().card;
}

/// Each card's rate as the rates screen shows it: her line's rate, and a featured card's raise, which the pool's
/// guarantee holds as her amendment in hundredths of a percent.
std::vector<CardInfo> ShownRates(const LotteryConfig& row, const LotteryGroup* guarantee) {
  std::vector<CardInfo> pool = LotteryExplain::_()->GetCardExplain(row.LotteryType);
  if (!guarantee) return pool;
  for (CardInfo& line : pool) {
    const auto amended = std::ranges::find(guarantee->CardID, line.card->CardId);
    const auto at = static_cast<std::size_t>(amended - guarantee->CardID.begin());
    if (amended != guarantee->CardID.end() && at < guarantee->CardAmend.size())
      line.percent += static_cast<float>(guarantee->CardAmend[at]) / 100;
  }
  return pool;
}

/// The cards of one draw. A draw of the guarantee's size holds at least one card of its rarity: the last is replaced
/// when none came.
std::vector<const CardConfig*> DrawCards(Account& account, const LotteryConfig& row) {
  const LotteryGroup* guarantee = row.openConfig ? row.openConfig->groupConfig : nullptr;
  const std::vector<CardInfo> pool = ShownRates(row, guarantee);
  Require(!pool.empty(), ErrCode::ERR_INPUT_INVALID);
  std::vector<const CardConfig*> cards;
  for (int i = 0; i < row.Num; ++i) cards.push_back(Pick(pool, DrawPoint(++account.lotteryDraws)));

  if (!guarantee || guarantee->GuaranteedNum <= 0 || row.Num < guarantee->GuaranteedNum) return cards;
  const auto rare = [&](const CardConfig* card) {
    return static_cast<int>(card->Rarity) >= guarantee->GuaranteedRarity;
  };
  if (std::ranges::any_of(cards, rare)) return cards;
  std::vector<CardInfo> rarePool;
  std::ranges::copy_if(pool, std::back_inserter(rarePool), [&](const CardInfo& line) { return rare(line.card); });
  if (!rarePool.empty()) cards.back() = Pick(rarePool, DrawPoint(account.lotteryDraws));
  return cards;
}

Game::LotteryRecordListData& HistoryOf(Account& account, int32_t recordType) {
  Game::LotteryRecordListData* history =
      FindRecord(account.lotteryHistories, &Game::LotteryRecordListData::Id, recordType);
  if (history) return *history;
  return account.lotteryHistories.emplace_back(Game::LotteryRecordListData{.Id = recordType});
}

/// Pays the first cost of the row, refusing when the player has too little.
void Pay(Context& context, const LotteryConfig& row) {
  Require(!row.CostList.empty() && row.CostList.front().item, ErrCode::ERR_INPUT_INVALID);
  const int itemID = row.CostList.front().item->ItemID;
  const int price = row.CostList.front().num;
  const int held = CountOf(context.Player(), itemID);
  Require(held >= price, ErrCode::ERR_ITEM_NOT_ENOUGH);
  SetItemCount(context.Player(), itemID, held - price);
  context.Push<&IClientCmds::ItemChangeNtf>(Game::ItemDataList{{{.ItemID = itemID, .Count = held - price}}});
}

/// Whether the player has never had the card, as her heroine's card history says: one decomposed since is no guest.
bool IsNewTo(const Game::PlayerWrap& player, const CardConfig& card) {
  const Game::HeroData* hero = FindRecord(player.Heros.HeroDatas, &Game::HeroData::HeroID, card.HeroId);
  return !hero || !FindRecord(hero->CardHistorys, &Game::CardHistory::CardID, card.CardId);
}

/// Pays, draws, gives each card with her heroine, keeps the draw in the pool's history, and pushes the result before
/// the acknowledgement. The sample has neither free nor discounted draws.
void Draw(Context& context, const Game::LotteryDrawData& order) {
  const LotteryConfig* row = LotteryConfig::_()->GetData(order.LotteryID);
  Require(row != nullptr && row->Num > 0 && !order.Discount && !order.Free, ErrCode::ERR_INPUT_INVALID);
  Pay(context, *row);

  Game::PlayerWrap& player = context.Player();
  Game::LotteryDataList result;
  for (const CardConfig* card : DrawCards(context.account, *row)) {
    const bool isNew = IsNewTo(player, *card);
    const Game::CardData gained = GiveCard(context, card->CardId);
    result.LotteryDatas.push_back({.ItemID = card->CardId, .ItemUID = gained.CardUID, .Count = 1, .NewFlag = isNew});
    if (row->RecordType >= 1) {
      std::vector<Game::LotteryRecordData>& records = HistoryOf(context.account, row->RecordType).Records;
      records.push_back({.ItemID = card->CardId, .UserName = player.UserName, .Time = Now()});
      if (records.size() > kHistoryLength) records.erase(records.begin());
    }
  }
  // Every pool is paid for with its ticket first, so each guest drawn is one called with a ticket.
  AdvanceTasks(context, Deed::GuestCalled, static_cast<int>(result.LotteryDatas.size()));
  context.Push<&IClientCmds::LotteryDrawResult>(result);
}

/// The pool's latest draws, after the famous ones.
void ListDraws(Context& context, int32_t recordType) {
  Game::LotteryRecordListData history{.Id = recordType};
  for (std::size_t i = 0; i < std::size(kFamousPulls); ++i) {
    Game::LotteryRecordData famous = kFamousPulls[i];
    famous.Time = Now() - kFamousAges[i];
    history.Records.push_back(famous);
  }
  const Game::LotteryRecordListData& drawn = HistoryOf(context.account, recordType);
  std::ranges::copy(drawn.Records, std::back_inserter(history.Records));
  context.Push<&IClientCmds::LotteryRecordListNtf>(history);
}

const Registration kLottery({
    .requests = {{ServerCSCmdsCodes::LOTTERY_DRAW, Draw}, {ServerCSCmdsCodes::LOTTERY_RECORD_LIST, ListDraws}},
});

}  // namespace
}  // namespace vorda::devserver
