// The dojo: a card trains in a slot for the length of its stay, and one of her skills gains experience when it ends. A
// stay broken off early gives a part of it; a full one is now and then a great success.
#include <algorithm>
#include <cmath>

#include "design/cards/card_config.h"
#include "design/cards/skill_config.h"
#include "design/home/dojo_config.h"
#include "design/home/hang_configs.h"
#include "design/home/hon_jin_topology.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"

namespace vorda::devserver {
namespace {

bool IsDojoPost(int pos) {
  const auto posts = HangConfig::_()->GetItems(static_cast<int>(HonJinTopology::dojo));
  return std::ranges::any_of(posts, [&](const HangConfig* post) { return post->HonjinPost == pos; });
}

void Start(Context& context, const Game::DojoStartData& request) {
  Game::PlayerWrap& player = context.Player();
  CardOf(player, request.CardUID);
  Require(DojoConfig::_()->GetData(request.DojoID) != nullptr, ErrCode::ERR_INPUT_INVALID);
  Require(IsDojoPost(request.Pos), ErrCode::ERR_INPUT_INVALID);
  Require(std::ssize(player.Dojos) < player.Limits.MaxDojo, ErrCode::ERR_INPUT_INVALID);
  const int hero = HeroOfCard(player, request.CardUID);
  for (const Game::DojoData& slot : player.Dojos) {
    Require(slot.Pos != request.Pos, ErrCode::ERR_DOJO_POS_HAVE_HERO);
    Require(HeroOfCard(player, slot.CardUID) != hero, ErrCode::ERR_DOJO_HAVE_SAME_HERO);
  }
  const Game::DojoData& slot = player.Dojos.emplace_back(
      Game::DojoData{.CardUID = request.CardUID, .Pos = request.Pos, .DojoID = request.DojoID, .DojoStartTime = Now()});
  context.Push<&IClientCmds::DojoDataNtf>(slot);
}

/// Whether the account's n-th full stay is a great success: the successes are spread evenly at the row's ratio, since
/// the stand-in has no dice and a journey must see the same outcome every time.
bool IsCritical(int32_t nth, float ratio) {
  return std::floor(static_cast<float>(nth) * ratio) > std::floor(static_cast<float>(nth - 1) * ratio);
}

/// The experience that a stay gives after `seconds` of it: nothing before its least time, a reduced share of it when
/// broken off, all of it at the end, and more on a great success.
int ExperienceOf(const DojoConfig& stay, int64_t seconds, bool critical) {
  if (seconds < stay.MinTime) return 0;
  if (seconds < stay.DojoInterval) {
    const double share = static_cast<double>(seconds) / stay.DojoInterval * stay.Reduce;
    return static_cast<int>(stay.AddExp * share);
  }
  return static_cast<int>(stay.AddExp * (critical ? 1 + stay.CriticalAdd : 1));
}

/// Adds the experience to the skill and raises its level as far as the skill's table allows.
void Train(Game::SkillData& skill, int rarity, int experience) {
  skill.SkillExp += experience;
  while (const SkillLevelUpConfig* level = SkillLevelUpConfig::_()->GetData({skill.SkillID, skill.SkillLevel})) {
    const SkillLevelUpConfig* next = SkillLevelUpConfig::_()->GetData({skill.SkillID, skill.SkillLevel + 1});
    const int need = rarity >= 1 && rarity <= std::ssize(level->exp) ? level->exp[rarity - 1] : 0;
    if (!next || need <= 0 || skill.SkillExp < need) break;
    skill.SkillExp -= need;
    ++skill.SkillLevel;
  }
}

void Finish(Context& context, int32_t cardUID) {
  Game::PlayerWrap& player = context.Player();
  const auto slot = std::ranges::find(player.Dojos, cardUID, &Game::DojoData::CardUID);
  Require(slot != player.Dojos.end(), ErrCode::ERR_CARD_NOT_EXIST);
  Game::CardData& card = CardOf(player, cardUID);
  const DojoConfig* stay = DojoConfig::_()->GetData(slot->DojoID);
  Require(stay != nullptr, ErrCode::ERR_INPUT_INVALID);
  const int64_t seconds = Now() - slot->DojoStartTime;
  const bool full = seconds >= stay->DojoInterval;
  const bool critical = full && IsCritical(++context.account.dojoStays, stay->CriticalRatio);
  const int experience = ExperienceOf(*stay, seconds, critical);
  Game::DojoFinishResult result{.CardUID = cardUID, .Critical = critical};
  // The skill that trains is the card's first; a card without skills learns nothing.
  if (!card.CardSkill.empty()) {
    Game::SkillData& skill = card.CardSkill.front();
    const CardConfig* row = CardConfig::_()->GetData(card.CardID);
    result.SkillID = skill.SkillID;
    result.OldLevel = skill.SkillLevel;
    result.OldExp = skill.SkillExp;
    Train(skill, row ? static_cast<int>(row->Rarity) : 1, experience);
    result.CurrentLevel = skill.SkillLevel;
    result.CurrentExp = skill.SkillExp;
    result.AddExp = experience;
  }
  player.Dojos.erase(slot);
  context.Push<&IClientCmds::CardDataNtf>(card);
  context.Push<&IClientCmds::DojoFinishResultNtf>(result);
  context.Push<&IClientCmds::DojoRemoveNtf>(cardUID);
}

const Registration kDojo({.requests = {{ServerCSCmdsCodes::DojoStart, Start},
                                       {ServerCSCmdsCodes::DojoFinish, Finish}}});

}  // namespace
}  // namespace vorda::devserver
