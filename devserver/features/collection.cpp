// The card collection: locking cards, their star steps, the advance of their skills and inheritance.
#include "core/util/queries.h"
#include "design/cards/card_config.h"
#include "design/cards/card_growth_configs.h"
#include "design/cards/skill_config.h"
#include "design/global_design_config.h"
#include "design/items/item.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"

namespace vorda::devserver {
namespace {

constexpr int32_t kLockedBit = 1;

void ChangeLock(Context& context, const Game::CardLockData& request) {
  Game::CardData& card = CardOf(context.Player(), request.CardUID);
  card.CardState = request.LockState ? card.CardState | kLockedBit : card.CardState & ~kLockedBit;
  context.Push<&IClientCmds::CardDataNtf>(card);
}

/// Takes the cost of a star step, and tells the client the new totals.
void Pay(Context& context, const ItemList& costs) {
  Game::ItemDataList changed;
  for (const std::shared_ptr<Item>& cost : costs) {
    const int held = CountOf(context.Player(), cost->ItemID);
    Require(held >= cost->Count, ErrCode::ERR_ITEM_NOT_ENOUGH);
    changed.ItemDatas.push_back({.ItemID = cost->ItemID, .Count = held - cost->Count});
  }
  for (const Game::ItemData& item : changed.ItemDatas) SetItemCount(context.Player(), item.ItemID, item.Count);
  if (!changed.ItemDatas.empty()) context.Push<&IClientCmds::ItemChangeNtf>(changed);
}

/// Learns the skills that the card's stars unlock and it does not know yet, at level 1.
void LearnUnlocked(Game::CardData& card, const CardConfig& row) {
  for (const UnlockSkillInfo& skill : row.UnlockSkillList()) {
    const bool known = std::ranges::any_of(
        card.CardSkill, [&](const Game::SkillData& had) { return skill.config && had.SkillID == skill.config->id; });
    if (skill.config && skill.star <= card.CardStar && !known) {
      card.CardSkill.push_back({.SkillID = skill.config->id, .SkillLevel = 1});
    }
  }
}

/// What a card's star step adds to its heroine's favor cap, when it is the first of her cards to reach that step.
int FavorCapRise(int cardID, int star) {
  const CardStarUpgradeConfig* before = CardStarUpgradeConfig::_()->GetData({cardID, star - 1});
  const CardStarUpgradeConfig* after = CardStarUpgradeConfig::_()->GetData({cardID, star});
  return before && after ? after->AddFavorMax - before->AddFavorMax : 0;
}

/// Gives what the step reached names, a head icon, her robe for the spa or an outfit, unless she has it already, and
/// tells whether the heroine's record changed.
bool GiveStarAward(Context& context, Game::HeroData& hero, const CardStarUpgradeConfig& reached) {
  Game::PlayerWrap& player = context.Player();
  switch (reached.AwardType) {
    case StarAwardType::HeadIcon:
      if (!Contains(player.UnlockIcon, reached.AwardParam)) {
        player.UnlockIcon.push_back(reached.AwardParam);
        context.Push<&IClientCmds::UnlockIconNtf>(reached.AwardParam);
      }
      return false;
    case StarAwardType::Spa:
      if (hero.UnlockBathrobe) return false;
      hero.UnlockBathrobe = true;
      return true;
    case StarAwardType::Skin:
      if (CountOf(player, reached.AwardParam) == 0) {
        SetItemCount(player, reached.AwardParam, 1);
        context.Push<&IClientCmds::ItemChangeNtf>(Game::ItemDataList{{{.ItemID = reached.AwardParam, .Count = 1}}});
      }
      return false;
    case StarAwardType::None: return false;
  }
  return false;
}

/// Gives the awards of the card's steps above `from` up to `to`, and tells whether the heroine's record changed.
bool GiveStarAwards(Context& context, Game::HeroData& hero, int cardID, int from, int to) {
  bool changed = false;
  for (int star = from + 1; star <= to; ++star) {
    const CardStarUpgradeConfig* reached = CardStarUpgradeConfig::_()->GetData({cardID, star});
    if (reached && GiveStarAward(context, hero, *reached)) changed = true;
  }
  return changed;
}

/// One star step: the card's level must reach the step's limit, and its gold and materials are paid.
void StarUp(Context& context, int32_t cardUID) {
  Game::CardData& card = CardOf(context.Player(), cardUID);
  const CardConfig* row = CardConfig::_()->GetData(card.CardID);
  Require(row && card.CardStar < row->starMax, ErrCode::ERR_CARD_STAR_NOT_ENOUGH);
  const CardStarUpgradeConfig* step = CardStarUpgradeConfig::_()->GetData({card.CardID, card.CardStar});
  Require(step != nullptr, ErrCode::ERR_CARD_STAR_NOT_ENOUGH);
  Require(card.CardLevel >= step->Limitlevel, ErrCode::ERR_LEVEL_NOT_ENOUGH);
  ItemList costs = step->itemList;
  if (step->gold) costs.insert(costs.begin(), step->gold);
  Pay(context, costs);
  ++card.CardStar;
  LearnUnlocked(card, *row);
  Game::HeroData& hero = HeroOf(context.Player(), row->HeroId);
  bool heroChanged = GiveStarAwards(context, hero, card.CardID, card.CardStar - 1, card.CardStar);
  if (hero.MaxCardStar < card.CardStar) {
    hero.MaxCardStar = static_cast<int16_t>(card.CardStar);
    hero.FavorLevelMax += FavorCapRise(card.CardID, card.CardStar);
    heroChanged = true;
  }
  if (heroChanged) context.Push<&IClientCmds::HeroDataNtf>(hero);
  context.Push<&IClientCmds::CardDataNtf>(card);
}

/// Raises the block skill and, once the card knows it, the special skill by one level each, for the card's cost. The
/// client learns the levels from before, to show what rose.
void AdvanceSkills(Context& context, const Game::SkillAdvance& request) {
  Game::CardData& card = CardOf(context.Player(), request.CardUID);
  const CardConfig* row = CardConfig::_()->GetData(card.CardID);
  const SkillAdvanceConfig* cost = SkillAdvanceConfig::_()->GetData(card.CardID);
  Require(row && cost, ErrCode::ERR_CARD_NOT_SKILLADVANCE);
  Game::SkillAdvanceResultList before;
  for (Game::SkillData& skill : card.CardSkill) {
    const SkillConfig* design = SkillConfig::_()->GetData(skill.SkillID);
    const bool advances = skill.SkillID == row->squareskillid || skill.SkillID == row->defaultSpSkillid;
    if (!advances || !design || skill.SkillLevel >= design->maxlevel) continue;
    before.Data.push_back({.SkillID = skill.SkillID, .SkillAdvanceLevel = skill.SkillLevel});
    ++skill.SkillLevel;
  }
  Require(!before.Data.empty(), ErrCode::ERR_SKILL_MAX_NOT_ADVANCE);
  Pay(context, UtilGame::ParseItem(cost->currencyID, cost->currencyCount));
  CountSkillAdvance(context.account, card.CardUID);
  context.Push<&IClientCmds::CardDataNtf>(card);
  context.Push<&IClientCmds::SkillAdvancdResultNtf>(before);
}

/// Passes one card's progress to another of its series: the two swap their levels, experience and stars, and both
/// stay. The cost is a stock of one item.
void Inherit(Context& context, const Game::CardInheritReq& request) {
  Require(request.CardUID != request.ConsumeUID, ErrCode::ERR_INPUT_INVALID);
  Game::CardData& chosen = CardOf(context.Player(), request.CardUID);
  Game::CardData& target = CardOf(context.Player(), request.ConsumeUID);
  const CardConfig* chosenRow = CardConfig::_()->GetData(chosen.CardID);
  const CardConfig* targetRow = CardConfig::_()->GetData(target.CardID);
  Require(chosenRow && targetRow && chosenRow->SeriesID == targetRow->SeriesID, ErrCode::ERR_CARD_INVALID);
  Require(chosenRow->starMax >= target.CardStar && targetRow->starMax >= chosen.CardStar,
          ErrCode::ERR_CARD_STAR_NOT_ENOUGH);
  Pay(context,
      {std::make_shared<Item>(GlobalDesignConfig::CardInheritItemID, GlobalDesignConfig::CardInheritItemCount)});
  std::swap(chosen.CardLevel, target.CardLevel);
  std::swap(chosen.CardExp, target.CardExp);
  std::swap(chosen.CardStar, target.CardStar);
  LearnUnlocked(chosen, *chosenRow);
  LearnUnlocked(target, *targetRow);
  // The card that rose brings the awards of the steps it passed, as star steps would; the two are of one heroine.
  Game::HeroData& hero = HeroOf(context.Player(), targetRow->HeroId);
  bool heroChanged = GiveStarAwards(context, hero, target.CardID, chosen.CardStar, target.CardStar);
  heroChanged = GiveStarAwards(context, hero, chosen.CardID, target.CardStar, chosen.CardStar) || heroChanged;
  if (heroChanged) context.Push<&IClientCmds::HeroDataNtf>(hero);
  context.Push<&IClientCmds::CardDataNtf>(chosen);
  context.Push<&IClientCmds::CardDataNtf>(target);
}

const Registration kCollection({.requests = {{ServerCSCmdsCodes::CARD_LOCK_CHANGE, ChangeLock},
                                             {ServerCSCmdsCodes::CARD_STAR_UPGRADE, StarUp},
                                             {ServerCSCmdsCodes::SKILL_ADVANCE, AdvanceSkills},
                                             {ServerCSCmdsCodes::CARD_INHERIT, Inherit}}});

}  // namespace
}  // namespace vorda::devserver
