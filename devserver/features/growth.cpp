// The growth roads: studying a node of a heroine's tree or of the innkeeper's own, and what the node gives; and the
// entries of her information and voice lines, which a read marks as read and a hearing may open.
#include <algorithm>

#include "core/text/text.h"
#include "core/util/queries.h"
#include "design/cards/card_config.h"
#include "design/growth/player_road_configs.h"
#include "design/growth/warrior_road_configs.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/hero_profile_configs.h"
#include "devserver/gifts.h"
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

/// How many nodes of her own tree she has studied.
int PointsOf(const Game::HeroData& hero) {
  const std::vector<WarriorRoadConfig*> tree =
      WarriorRoadConfig::_()->GetItems(hero.HeroID).value_or(std::vector<WarriorRoadConfig*>{});
  return static_cast<int>(
      std::ranges::count_if(tree, [&](const auto* node) { return Contains(hero.WarriorRoad, node->gridID); }));
}

/// The card that the node names has its stars; a node that names none asks them of any card of hers.
bool HasCardFor(const Game::PlayerWrap& player, const WarriorRoadConfig& node) {
  const auto hasStars = [&](const Game::CardData& card) { return card.CardStar >= node.needCardStar; };
  if (node.needCardID != 0) {
    const Game::CardData* card = FindRecord(player.Cards, &Game::CardData::CardID, node.needCardID);
    return card && hasStars(*card);
  }
  return std::ranges::any_of(player.Cards, [&](const Game::CardData& card) {
    const CardConfig* row = CardConfig::_()->GetData(card.CardID);
    return row && row->HeroId == node.heroId && hasStars(card);
  });
}

/// A condition that the table does not know asks nothing.
bool MeetsCondition(const Game::PlayerWrap& player, const WarriorRoadConfig& node) {
  if (node.conditionID == 0 || !WarriorRoadConditionConfig::_()->ContainsKey(node.conditionID)) return true;
  const Game::IntPairWrap* progress = FindRecord(player.RoadConditionValue, &Game::IntPairWrap::Key, node.conditionID);
  return (progress ? progress->Value : 0) >= node.conditionCount;
}

void StudyHerNode(Context& context, Game::HeroData& hero, int gridId) {
  const Game::PlayerWrap& player = context.Player();
  const WarriorRoadConfig* node = WarriorRoadConfig::_()->GetItemByGridid(gridId, hero.HeroID);
  Require(node != nullptr && !Studied(hero, gridId) && Studied(hero, node->parentID), ErrCode::ERR_HERO_ACTION_INVALID);
  Require(hero.FavorLevel >= node->needFavorLevel, ErrCode::ERR_FAVOR_NOT_ENOUGH);
  Require(HasCardFor(player, *node), ErrCode::ERR_GRID_CARD_STAR_LOW);
  Require(PointsOf(hero) >= node->needPoint, ErrCode::ERR_WARRIORROAD_POINT_NOT_ENOUGH);
  Require(MeetsCondition(player, *node), ErrCode::ERR_HERO_ACTION_INVALID);
  Require(CountOf(player, GOODS_ID_GOLD) >= node->ownGold, ErrCode::ERR_ITEM_NOT_ENOUGH);
  Pay(context, node->unlockItemID, node->unlockItemCnt);
  Award(hero, *node);
  hero.WarriorRoad.push_back(gridId);
}

/// The sum of the favor levels of her heroines of that race who have a tree.
int RaceFavor(const Game::PlayerWrap& player, Race race) {
  int total = 0;
  for (const Game::HeroData& hero : player.Heros.HeroDatas) {
    const HeroConfig* row = HeroConfig::_()->GetData(hero.HeroID);
    if (row && row->IsOpen && row->Race == race && hero.HeroID != HeroConfig::PlayerTreeHeroID) {
      total += hero.FavorLevel;
    }
  }
  return total;
}

/// The total that a node of the innkeeper's tree may ask for, with the refusal of a shortfall.
void RequireSpecialNeed(const Game::PlayerWrap& player, const PlayerRoadConfig& node) {
  using enum PlayerRoadConfig::SpType;
  const auto param = [&](int i) { return i < std::ssize(node.needSpParam) ? node.needSpParam[i] : 0; };
  const auto favor = [&](Race race) { Require(RaceFavor(player, race) >= param(0), ErrCode::ERR_FAVOR_NOT_ENOUGH); };
  const auto starred = [&](const Game::CardData& card) { return card.CardStar >= param(0); };
  switch (node.needSpType) {
    case HumenFavorTotal: favor(Race::Human); break;
    case MonsterFavorTotal: favor(Race::Monster); break;
    case GhostFavorTotal: favor(Race::Ghost); break;
    case XirenFavorTotal: favor(Race::Xinren); break;
    case CardStarTotal:
      Require(std::ranges::count_if(player.Cards, starred) >= param(1), ErrCode::ERR_CARD_STAR_NOT_ENOUGH);
      break;
    case SpaTimeTotal: Require(player.TotalHangTimes >= param(0), ErrCode::ERR_HERO_ACTION_INVALID); break;
    case GardenTotal: Require(player.TotalGaidens >= param(0), ErrCode::ERR_HERO_ACTION_INVALID); break;
    default: break;
  }
}

/// Every heroine who takes trysts may take more of them a period.
void AddTrysts(Context& context, int more) {
  for (Game::HeroData& hero : context.Player().Heros.HeroDatas) {
    if (hero.HeroID == HeroConfig::PlayerTreeHeroID || hero.TrystMax == 0) continue;
    hero.TrystMax += more;
    context.Push<&IClientCmds::HeroDataNtf>(hero);
  }
}

/// What a node of the innkeeper's tree gives beyond the node itself: her caps, the trysts, or a part of the home.
void AwardPlayerNode(Context& context, const PlayerRoadConfig& node) {
  using enum Game::PlayerRoadAwardType;
  Game::PlayerWrap& player = context.Player();
  const int amount = node.awardParam.empty() ? 1 : node.awardParam.front();
  if (node.awardType == PlayerRoadAwardType_TrystMax) AddTrysts(context, amount);
  if (node.awardType == PlayerRoadAwardType_HonjinArea && !Contains(player.HonjinArea.AreaID, amount)) {
    player.HonjinArea.AreaID.push_back(amount);
    context.Push<&IClientCmds::HonjinAreaNtf>(player.HonjinArea);
  }
  FitLimits(player);
  context.Push<&IClientCmds::LimitDataNtf>(player.Limits);
}

void StudyPlayerNode(Context& context, Game::HeroData& tree, int gridId) {
  const PlayerRoadConfig* node = PlayerRoadConfig::_()->GetData(gridId);
  Require(node != nullptr && !Studied(tree, gridId) && Studied(tree, node->parentID), ErrCode::ERR_HERO_ACTION_INVALID);
  Require(context.Player().Level >= node->needLevel, ErrCode::ERR_LEVEL_NOT_ENOUGH);
  RequireSpecialNeed(context.Player(), *node);
  Pay(context, node->unlockItemID, node->unlockItemCnt);
  tree.WarriorRoad.push_back(gridId);
  AwardPlayerNode(context, *node);
}

void Study(Context& context, const Game::GetWarriorRoadReq& request) {
  Game::HeroData& hero = HeroOf(context.Player(), request.HeroID);
  if (request.HeroID == HeroConfig::PlayerTreeHeroID) {
    StudyPlayerNode(context, hero, request.GridID);
  } else {
    StudyHerNode(context, hero, request.GridID);
  }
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

/// Every heroine who has a tree may walk it, and the caps hold what the innkeeper's own tree has added.
void OpenTrees(Context& context) {
  FitLimits(context.Player());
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
