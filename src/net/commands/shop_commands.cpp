// The pushes of the shop, the gacha, activities and sign-in, the results of crafting and cooking, and the rewards that
// the server shows.
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "design/activities/operation_config.h"
#include "design/activities/operation_show_config.h"
#include "design/items/item.h"
#include "design/shop/store_config.h"
#include "net/commands/client_cmds.h"
#include "net/ports.h"
#include "net/requests/card_protocols.h"
#include "net/requests/comment_protocols.h"
#include "net/requests/equip_protocols.h"
#include "net/requests/food_protocols.h"
#include "net/requests/mail_protocols.h"
#include "net/requests/shop_protocols.h"
#include "net/requests/task_protocols.h"
#include "player/activities/activity_helper.h"
#include "player/player_resources.h"
#include "script/lua_env_manager.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/scripted/cb_lua_panel.h"

namespace vorda {
namespace {

Handle<PlayerResources> Store() { return PlayerResources::Instance(); }

/// The gift-pack screen is a script's, and refreshes one offer at a time; the shop refreshes the offer last opened.
void RefreshShopScreens(int shopID) {
  // An open gift-pack panel takes the refresh alone and the shop behind it is not touched. Without
  // that panel the port is called, and it is not told which offer changed.
  if (const Handle<CBLuaPanel> giftPacks = CBGameUIManager::Instance()->GetLuaPanel("GiftpackPanel")) {
    giftPacks->ExcAction("updateDetailItem", {shopID});
    return;
  }
  engine::Global<NetPorts>().refreshShop();
}

}  // namespace

// Shop and gacha

void ClientCmds::ShopDataNtf(Command& cmd, const Game::ShopDataList& data) {
  for (const Game::ShopData& offer : data.ShopDatas) {
    // The count is stored before the screens refresh, so that they can read the new one. This
    // happens offer by offer: a push of three offers refreshes three times.
    StoreConfig::_()->SetBuyCount(offer.ShopID, offer.BuyCount);
    RefreshShopScreens(offer.ShopID);
  }
}

void ClientCmds::ShopGiftNtf(Command& cmd, const Game::ShopGiftData& data) {
  std::vector<Game::ShopGiftData>& packs = Store()->ShopGifts;
  bool held = false;
  for (Game::ShopGiftData& pack : packs) {
    // Matches packs by ItemID and copies just the two expiry fields, so the rest of a held pack
    // stays as it was. The loop does not stop at the first match. With item 7 held, a push for 7
    // changes its expiry and one for 8 is appended whole.
    if (pack.ItemID != data.ItemID) continue;
    pack.ExpireDays = data.ExpireDays;
    pack.ExpireTimestamp = data.ExpireTimestamp;
    held = true;
  }
  if (!held) packs.push_back(data);
}

void ClientCmds::LotteryDrawResult(Command& cmd, const Game::LotteryDataList& items) {
  LotteryProtocol::SetItemList(items);
}

void ClientCmds::LotteryListNtf(Command& cmd, const Game::LotteryList& data) {
  Store()->lotteryList = data;
  WorldEvent::Dispatcher(EventConfig::UPDATE_ACTIVIE);
}

void ClientCmds::LotteryRecordListNtf(Command& cmd, const Game::LotteryRecordListData& data) {
  // Whoever asked for it: the rates screen shows it while it is open.
  engine::Global<NetPorts>().lotteryRecords(data);
}

// Pushed gift packs: the game takes them and does nothing with them; a hot-fix may.

void ClientCmds::TriggerGiftNtf(Command& cmd, const Game::TriggerGiftWrap& data) {}

void ClientCmds::TriggerGiftListNtf(Command& cmd, const Game::TriggerGiftList& lst) {}

// Activities and sign-in

void ClientCmds::OperationActivityNtf(Command& cmd, const Game::OperationList& data) {
  // The new list is stored first because the steps below react to it: the activity check, the sync
  // of the show config, the event and finally the script hook. Moving the store write down would
  // let them work beside the old list.
  Store()->operationList = data;
  ActivityHelper::CheckActivityShow(-1, -1);
  OperationShowConfig::_()->SyncOperationFromNet(data);
  WorldEvent::Dispatcher(EventConfig::UPDATE_ACTIVIE);
  // Both the script environment and its hook may be absent, and then the push ends quietly after
  // the event. The handle is tested first because the hook is reached through it.
  if (const Handle<LuaEnvManager> scripts = LuaEnvManager::_; scripts && scripts->checkActivityChange) {
    scripts->checkActivityChange.Call();
  }
}

void ClientCmds::OperationMgrActivityNtf(Command& cmd, const Game::OperationMgrList& data) {
  OperationConfigHelper::Do(data);
}

void ClientCmds::ActivityReceiveResult(Command& cmd, const Game::ActivityReceiveData& data) {
  ActivityProtocol::Response(data);
}

void ClientCmds::ActivityTaleResult(Command& cmd, const Game::ActivityRewardResult& data) {
  ActivityTaleSelectProtocol::Response(data);
}

void ClientCmds::OpSignDataNtf(Command& cmd, const Game::OpSignDataList& data) {
  std::vector<Game::OpSignData>& signs = Store()->SignOpDataList;
  for (const Game::OpSignData& sign : data.Datas) {
    // Keeps one entry per OpID by removing the held one and appending the new. The entry therefore
    // moves to the end: with 1, 2, 3 held, a push for 2 leaves 1, 3, 2. The search is repeated for
    // each sign since erasing and appending invalidate iterators. Activities that the push does
    // not name keep their entries.
    const auto held = std::ranges::find(signs, sign.OpID, &Game::OpSignData::OpID);
    if (held != signs.end()) signs.erase(held);
    signs.push_back(sign);
  }
}

void ClientCmds::CheckinDataNtf(Command& cmd, const Game::CheckinData& data) { Store()->weeklyData = data; }

void ClientCmds::LongSigninResNtf(Command& cmd, const Game::LongSigninData& data) {
  // The callback runs before the store's status changes, so code inside it that needs today's
  // status should take it from the data it is given, not from DailyCheckinToday.
  DailyCheckinProtocol::DailyCheckinCallback(data);
  Store()->DailyCheckinToday = data.SigninStatus;
}

// Results of crafting and cooking

void ClientCmds::CardChipComposeNtf(Command& cmd, int32_t CardUID) { ComposeProtocol::Receive(CardUID); }

void ClientCmds::CardDecomposeItemResult(Command& cmd, const Game::ItemDataList& items) {
  DecomposeProtocol::Response(UtilGame::ParseItem(items.ItemDatas));
}

void ClientCmds::CardDecomposePreview(Command& cmd, const Game::DecomposePreviewData& data) {
  // The two lists are parsed apart and stay apart, and their order in the call is what tells the
  // extra items from the ordinary ones.
  DecomposePreviewProtocol::Response(UtilGame::ParseItem(data.ItemDatas), UtilGame::ParseItem(data.ExItemDatas));
}

void ClientCmds::WeaponForgingNtf(Command& cmd, const Game::ForgingList& data) {
  WeaponForgingProtocol::WeaponForgingCallback(data.EquipUID);
}

void ClientCmds::CardCommentsNtf(Command& cmd, const Game::CardCommentList& data) {
  GetCardCommentProtocol::SetResult(data);
}

void ClientCmds::MakeFoodResult(Command& cmd, const Game::MakeFoodResult& data) { FoodMakeProtocol::Response(data); }

void ClientCmds::TryMakeFoodResultNtf(Command& cmd, const Game::TryMakeFoodResultData& data) {
  FoodTryProtocol::Response(data);
}

void ClientCmds::TryMakeFoodRecordListNtf(Command& cmd, const Game::TryMakeFoodRecordListData& data) {
  FoodTrySelfRecordProtocol::Response(data);
}

void ClientCmds::TryMakeFoodRecordShareListNtf(Command& cmd, const Game::TryMakeFoodRecordShareListData& data) {
  FoodTryShareRecordProtocol::Response(data);
}

void ClientCmds::TryMakeFoodCollectListNtf(Command& cmd, const Game::TryMakeFoodRecordListData& data) {
  // Receives the same payload type as TryMakeFoodRecordListNtf but answers a different request.
  // The compiler would not notice if the two protocols were exchanged.
  FoodTryFavorListProtocol::Response(data);
}

// Rewards

void ClientCmds::GiftResultNtf(Command& cmd, const Game::GiftResultData& data) {
  // With no items, no reward is shown. The two handlers below have no such test and pass an empty
  // list on.
  if (data.ItemDatas.empty()) return;
  engine::Global<NetPorts>().showReward(UtilGame::ParseItem(data.ItemDatas), nullptr, true, false);
}

void ClientCmds::GetItemListNtf(Command& cmd, const Game::ItemDataList& items) {
  // Hands over the wire records as they are, whereas GiftResultNtf parses them into items first;
  // the two ports take different forms.
  engine::Global<NetPorts>().showRewardRecords(items.ItemDatas, nullptr);
}

void ClientCmds::ShareRewardNtf(Command& cmd, const Game::ItemDataList& items) {
  engine::Global<NetPorts>().showRewardRecords(items.ItemDatas, nullptr);
}

void ClientCmds::GetMailItemResult(Command& cmd, const Game::ItemDataList& items) {
  // Taking one mail and taking all may both wait; each gets a list of its own.
  if (MailRewardAllProtocol::HasCallback()) MailRewardAllProtocol::Response(UtilGame::ParseItem(items.ItemDatas));
  // Not an else: one push can answer both requests. If neither waits, the items are dropped here
  // without being shown.
  if (MailRewardProtocol::HasCallback()) MailRewardProtocol::Response(UtilGame::ParseItem(items.ItemDatas));
}

}  // namespace vorda
