#include "devserver/handler.h"
#include "net/records/constants.h"

namespace vorda::devserver {
namespace {

using namespace Game::GOODS_ID;

constexpr Game::LimitData kStartingLimits{
    .MaxStamina = 120,
    .MaxSakura = 10,
    .MaxPvP = 5,
    .MaxHang = 2,
    .MaxDojo = 2,
    .MaxHonjinFollow = 1,
    .MaxInvite = 3,
    .MaxAssist = 1,
    .MaxExpPool = 100'000,
    .MaxTokoyoStamina = 30,
    .MaxHangTime = 8 * 60 * 60,
    .MaxServant = 3,
    .MaxOfflineActivity = 100,
    .MaxTanuki = 100,
    .MaxGaiden = 2,
    .MaxOllaRefreshCnt = 3,
};

void StartProfile(Account& account) {
  Game::PlayerWrap& player = account.player;
  player.Level = 1;
  player.IconID = 1;
  player.IconBorder = 1;
  player.HouseBackground = 1;
  player.PvPWins.assign(5, 0);
  player.Limits = kStartingLimits;
  player.Items.push_back({.ItemID = GOODS_ID_RMB, .Count = 300});
  player.Items.push_back({.ItemID = GOODS_ID_GOLD, .Count = 5000});
  player.Items.push_back({.ItemID = GOODS_ID_STAMINA, .Count = kStartingLimits.MaxStamina});
}

const Registration kProfile({.onCreate = StartProfile});

}  // namespace
}  // namespace vorda::devserver
