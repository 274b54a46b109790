// The growth roads: studying a node of a heroine's tree or of the innkeeper's own, and what the node gives; and the
// entries of her information and voice lines, which a read marks as read and a hearing may open.
#include "core/text/text.h"
#include "core/util/queries.h"
#include "design/growth/player_road_configs.h"
#include "design/growth/warrior_road_configs.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/hero_profile_configs.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "devserver/sample_accounts.h"
#include "net/records/constants.h"

namespace vorda::devserver {
namespace {

using namespace Game::GOODS_ID;
using enum Game::WarriorRoadAwardType;
using enum Game::HeroInfoType;
using enum Game::HeroInfoState;

/// The growth resources that the veteran has put by.
constexpr std::pair<int, int> kVeteranResources[] = {
    {GOODS_ID_HUANG, 20}, {GOODS_ID_QI, 10}, {GOODS_ID_XING, 6}, {GOODS_ID_HE, 4}, {GOODS_ID_ZHILING, 3}};
/// She has shared two of the three meals that Akari's talent asks for.
constexpr Game::IntPairWrap kVeteranMeals{.Key = 1, .Value = 2};

bool Studied(const Game::HeroData& hero, int gridId) { return gridId == 0 || Contains(hero.WarriorRoad, gridId); }

/// Takes a node's costs, and pushes what is left of them.
void Pay(Context& context, const std::vector<int>& items, const std::vector<int>& counts) {
  Game::PlayerWrap& player = context.Player();
  Game::ItemDataList left;
  for (int i = 0; i < std::ssize(items) && i < std::ssize(counts); ++i) {
    const int held = CountOf(player, items[i]);
    Require(held >= counts[i], ErrCode::ERR_ITEM_NOT_ENOUGH);
    SetItemCount(player, items[i], held - counts[i]);
    left.ItemDatas.push_back({.ItemID = items[i], .Count = held - counts[i]});
  }
  if (!left.ItemDatas.empty()) context.Push<&IClientCmds::ItemChangeNtf>(left);
}

/// What a node of a heroine's tree opens for her, beyond the node itself.
void Award(Game::HeroData& hero, const WarriorRoadConfig& node) {
  const int amount = TryParse<int>(node.awardParam.empty() ? "" : node.awardParam.front()).value_or(0);
  switch (node.awardType) {
    case WarriorRoadAwardType_Follow: hero.UnlockFollow = true; break;
    case WarriorRoadAwardType_Guard: hero.UnlockGuard = true; break;
    case WarriorRoadAwardType_UnlockInvite: hero.UnlockInvite = true; break;
    case WarriorRoadAwardType_UnlockBathrobe: hero.UnlockBathrobe = true; break;
    case WarriorRoadAwardType_UnlockFollowEx: hero.UnlockFollowEx = true; break;
    case WarriorRoadAwardType_UnlockInviteEx: hero.UnlockInviteEx = true; break;
    case WarriorRoadAwardType_FatigueMax: hero.FatigueMax += amount; break;
    case WarriorRoadAwardType_TrystMax: hero.TrystMax += amount; break;
    default: break;
  }
}

void StudyHerNode(Context& context, Game::HeroData& hero, int gridId) {
  const WarriorRoadConfig* node = WarriorRoadConfig::_()->GetItemByGridid(gridId, hero.HeroID);
  Require(node != nullptr && !Studied(hero, gridId) && Studied(hero, node->parentID), ErrCode::ERR_HERO_ACTION_INVALID);
  Require(hero.FavorLevel >= node->needFavorLevel, ErrCode::ERR_FAVOR_NOT_ENOUGH);
  Require(CountOf(context.Player(), GOODS_ID_GOLD) >= node->ownGold, ErrCode::ERR_ITEM_NOT_ENOUGH);
  Pay(context, node->unlockItemID, node->unlockItemCnt);
  Award(hero, *node);
}

void StudyPlayerNode(Context& context, const Game::HeroData& player, int gridId) {
  const PlayerRoadConfig* node = PlayerRoadConfig::_()->GetData(gridId);
  Require(node != nullptr && !Studied(player, gridId) && Studied(player, node->parentID),
          ErrCode::ERR_HERO_ACTION_INVALID);
  Require(context.Player().Level >= node->needLevel, ErrCode::ERR_LEVEL_NOT_ENOUGH);
  Pay(context, node->unlockItemID, node->unlockItemCnt);
}

void Study(Context& context, const Game::GetWarriorRoadReq& request) {
  Game::HeroData& hero = HeroOf(context.Player(), request.HeroID);
  if (request.HeroID == HeroConfig::PlayerTreeHeroID) {
    StudyPlayerNode(context, hero, request.GridID);
  } else {
    StudyHerNode(context, hero, request.GridID);
  }
  hero.WarriorRoad.push_back(request.GridID);
  context.Push<&IClientCmds::HeroDataNtf>(hero);
}

std::vector<Game::HeroInfo>& EntriesOf(Game::HeroData& hero, Game::HeroInfoType type) {
  return type == HeroInfoType_Voices ? hero.Voices : hero.Information;
}

Game::HeroData& OwnerRecord(Context& context, const Game::HeroInfoData& entry) {
  const int owner = OwnerOfEntry(entry);
  Require(owner != 0, ErrCode::ERR_HERO_ACTION_INVALID);
  return HeroOf(context.Player(), owner);
}

/// An entry that she has opened stays read.
void ReadEntry(Context& context, const Game::HeroInfoData& entry) {
  std::vector<Game::HeroInfo>& entries = EntriesOf(OwnerRecord(context, entry), entry.HeroInfoType);
  const auto known = std::ranges::find(entries, entry.InfoID, &Game::HeroInfo::InfoID);
  Require(known != entries.end() && known->InfoState != HeroInfoState_Lock, ErrCode::ERR_HERO_ACTION_INVALID);
  known->InfoState = HeroInfoState_Read;
}

/// A line that opens when it is heard gets its entry, new, the first time.
void HearLine(Context& context, const Game::HeroInfoData& entry) {
  const DialogConfig* line = DialogConfig::_()->GetData(entry.InfoID);
  Require(entry.HeroInfoType == HeroInfoType_Voices && line &&
              line->UnlockType == Game::HeroInfoUnlockType::HeroInfoUnlockType_HeroVoice,
          ErrCode::ERR_HERO_ACTION_INVALID);
  std::vector<Game::HeroInfo>& voices = OwnerRecord(context, entry).Voices;
  if (std::ranges::find(voices, entry.InfoID, &Game::HeroInfo::InfoID) != voices.end()) return;
  voices.push_back({.InfoID = entry.InfoID, .InfoState = HeroInfoState_Unread});
  context.Push<&IClientCmds::HeroInfoUnlockNtf>(entry);
}

void PutByResources(Account& account) {
  if (!IsVeteran(account)) return;
  for (const auto [itemID, count] : kVeteranResources) SetItemCount(account.player, itemID, count);
  account.player.RoadConditionValue.push_back(kVeteranMeals);
}

/// Every heroine who has a tree may walk it.
void OpenTrees(Context& context) {
  for (Game::HeroData& hero : context.Player().Heros.HeroDatas) {
    const HeroConfig* row = HeroConfig::_()->GetData(hero.HeroID);
    if (row && row->IsOpen) hero.OpenFavorAddition = true;
  }
}

const Registration kGrowth({.requests = {{ServerCSCmdsCodes::GET_WARRIOR_ROAD, Study},
                                         {ServerCSCmdsCodes::HEROINFO_READ, ReadEntry},
                                         {ServerCSCmdsCodes::DIALOG_REPORT, HearLine}},
                            .onCreate = PutByResources,
                            .onLogin = OpenTrees});

}  // namespace
}  // namespace vorda::devserver
