#include "devserver/sample_accounts.h"

#include "core/util/queries.h"
#include "design/cards/card_config.h"
#include "design/cards/skill_config.h"
#include "design/game_design.h"
#include "design/interface/guide_config.h"
#include "design/interface/open_function_config.h"
#include "design/weapons/gem_config.h"
#include "devserver/gifts.h"
#include "devserver/holdings.h"
#include "net/records/constants.h"

namespace vorda::devserver {
namespace {

using namespace Game::GOODS_ID;

constexpr int kAkari = 1;
constexpr int kRin = 7;
/// The player's own growth tree is kept as a heroine of this id.
constexpr int kPlayerHero = 4;
constexpr int kStageTeam = 1;
constexpr int kTeamSize = 3;
constexpr int kNewbieDays = 14;

struct Stack {
  int itemID;
  int count;
};

struct TrainedCard {
  int cardID;
  int level;
  int star;
  int favorLevel;
  /// Toward her next favor level.
  int favor;
  int weaponID;
};

// The first three are her team; the third is a battle short of her next favor level.
constexpr TrainedCard kVeteranCards[] = {
    {20012, 18, 3, 5, 0, 40022}, {20022, 16, 3, 4, 0, 40042}, {20032, 15, 3, 4, 290, 40061},
    {20051, 12, 2, 3, 0, 40011}, {20061, 14, 2, 2, 0, 40051}, {20071, 10, 1, 1, 0, 40031},
};

constexpr Stack kVeteranItems[] = {
    {GOODS_ID_RMB, 3000},
    {GOODS_ID_GOLD, 200'000},
    {GOODS_ID_EXP, 120},
    {GOODS_ID_TASKSTAMINA, kStartingLimits.MaxSakura},
    {GOODS_ID_PVPTICKET, kStartingLimits.MaxPvP},
    {GOODS_ID_TOKOYOSTAMINA, kStartingLimits.MaxTokoyoStamina},
    {GOODS_ID_PVPCOIN, 400},
    {GOODS_ID_CARDEXP, 20'000},
    {GOODS_ID_EVENTCOIN1, 150},
    {GOODS_ID_YUGANG, 20},
    {GOODS_ID_POKESTAMINA, 3},
    {GOODS_ID_ANLAIGANG, 8},
    {GOODS_ID_HUANG, 12},
    {GOODS_ID_QI, 5},
    {GOODS_ID_VOUCHERYUE, 20},
    // Potion, book, sparring partner, parcel, choice gift, blueprint and recipe; fragments; ingredients and condiments;
    // Akari's festival look.
    {11001, 2},
    {11101, 5},
    {11701, 2},
    {11401, 2},
    {11901, 2},
    {11801, 1},
    {51004, 1},
    {30011, 12},
    {30021, 24},
    {52001, 12},
    {52003, 10},
    {52002, 6},
    {52004, 6},
    {52006, 4},
    {53001, 3},
    {53002, 2},
    {90012, 1},
    // The smithy's iron, steel and star steel, the soul item and the harmony that a soul merge takes.
    {10001, 40},
    {10002, 12},
    {10003, 2},
    {10010, 3},
    {10011, 10},
};

void StartProfile(Game::PlayerWrap& player) {
  player.Level = 1;
  player.IconID = kAkari;
  player.IconBorder = 1;
  // The plain head and border are everyone's from the start.
  player.UnlockIcon = {0, player.IconID};
  player.UnlockBorder = {0, player.IconBorder};
  player.HouseBackground = 1;
  player.PvPWins.assign(5, 0);
  player.Limits = kStartingLimits;
  player.GuardID = kAkari;
  player.LastGuardAwardTime = player.CreateTime;
  player.NewbieTaskEndTime = player.CreateTime + kNewbieDays * 24 * 60 * 60;
  SetItemCount(player, GOODS_ID_RMB, 300);
  SetItemCount(player, GOODS_ID_GOLD, 5000);
}

void SetTeam(Game::PlayerWrap& player, const std::vector<int>& cardUIDs) {
  player.Lineup = {{.CardUID = cardUIDs, .LeadID = cardUIDs.front(), .LineupID = kStageTeam}};
}

void StartHeroines(Game::PlayerWrap& player) {
  std::vector<int> team;
  for (const int cardID : {20011, 20021, 20031}) team.push_back(AddCard(player, cardID).CardUID);
  SetTeam(player, team);
  HeroOf(player, kAkari).UnlockGuard = true;
  player.Heros.HeroDatas.push_back({.HeroID = kPlayerHero});
}

void TrainHeroines(Game::PlayerWrap& player) {
  std::vector<int> team;
  for (const TrainedCard& trained : kVeteranCards) {
    Game::CardData& card = AddCard(player, trained.cardID, trained.level, trained.star);
    Game::EquipData& weapon = AddWeapon(player, trained.weaponID);
    weapon.CardUID = card.CardUID;
    card.CardEquip = {weapon.EquipUID};
    if (team.size() < kTeamSize) team.push_back(card.CardUID);

    Game::HeroData& hero = HeroOf(player, CardConfig::_()->GetData(trained.cardID)->HeroId);
    hero.FavorLevel = trained.favorLevel;
    hero.Favorability = trained.favor;
    hero.FavorLevelMax = std::max(hero.FavorLevelMax, hero.FavorLevel + 1);
    hero.UnlockInvite = hero.UnlockFollow = hero.UnlockGuard = hero.UnlockBathrobe = true;
  }
  // Her newest heroine's bathrobe is still to buy.
  HeroOf(player, kRin).UnlockBathrobe = false;
  SetTeam(player, team);
}

void FillBag(Game::PlayerWrap& player) {
  for (const auto [itemID, count] : kVeteranItems) SetItemCount(player, itemID, count);
  for (const int spare : {40021, 40021, 40041}) AddWeapon(player, spare);
  const GemConfig& ruby = *GemConfig::_()->GetData(60001);
  const GemConfig& sapphire = *GemConfig::_()->GetData(60002);
  player.Gems = {{.GemID = ruby.gemID, .GemUID = 1, .Count = 2, .Props = {{ruby.propKey, ruby.propValue}}},
                 {.GemID = sapphire.gemID, .GemUID = 2, .Count = 1, .Props = {{sapphire.propKey, sapphire.propValue}}}};
  player.Recipes = {{.RecipeID = 51001, .RecipeLevel = 2}, {.RecipeID = 51002, .RecipeLevel = 1}};
  player.Foods = {{.FoodID = 50002, .FoodUID = 1, .Count = 4},
                  {.FoodID = 50011, .FoodUID = 2, .CondimentID = 53001, .Count = 2}};
}

/// The first chapter is behind her, and the second has begun.
void WalkTheLanternRoad(Game::PlayerWrap& player) {
  Game::StoryInfo mainStories{Game::StoryClass::StoryClass_Main};
  for (const int id : {10001, 10002, 10003, 10011, 10012, 10013, 20001}) {
    mainStories.Storys.push_back({id, Game::HeroInfoState::HeroInfoState_Read, /*RewardFlag=*/1});
    player.StoryID = id;
  }
  // The second chapter's first reward is still to claim in the gallery, and so is Akari's story, which is new.
  mainStories.Storys.back().RewardFlag = 0;
  Game::StoryInfo heroStories{Game::StoryClass::StoryClass_Hero};
  heroStories.Storys = {{101, Game::HeroInfoState::HeroInfoState_Unread, /*RewardFlag=*/0},
                        {201, Game::HeroInfoState::HeroInfoState_Read, /*RewardFlag=*/1},
                        {301, Game::HeroInfoState::HeroInfoState_Read, /*RewardFlag=*/1}};
  Game::StoryInfo pictures{Game::StoryClass::StoryClass_CG};
  pictures.Storys = {{101, Game::HeroInfoState::HeroInfoState_Read, /*RewardFlag=*/0}};
  // The first of the inn's own stories has been read at home.
  Game::StoryInfo homeStories{Game::StoryClass::StoryClass_Honjin};
  homeStories.Storys = {{1, Game::HeroInfoState::HeroInfoState_Read, /*RewardFlag=*/1}};
  player.UnlockStory = {mainStories, heroStories, pictures, homeStories};
  for (const int id : {101, 102, 103}) player.Stages.push_back({id, {true, true, true}});
  player.Stages.push_back({104, {true, true, false}});
  player.ChapData = {{.ChapID = 10001, .Star = 11}};
  player.InitialTaskFinish = true;
}

/// The rookie has advanced her first card's skills as far as they go, which Akari's task of skill advances asks: each
/// advance raises the block skill and the special skill a level.
void AdvanceFirstCardSkills(Account& account) {
  Game::CardData& card = account.player.Cards.front();
  const CardConfig& row = *CardConfig::_()->GetData(card.CardID);
  const auto top = [](const Game::SkillData& skill) { return SkillConfig::_()->GetData(skill.SkillID)->maxlevel; };
  Game::SkillData& block = *FindRecord(card.CardSkill, &Game::SkillData::SkillID, row.squareskillid);
  for (; block.SkillLevel < top(block); ++block.SkillLevel) {
    Game::SkillData* special = FindRecord(card.CardSkill, &Game::SkillData::SkillID, row.defaultSpSkillid);
    if (special && special->SkillLevel < top(*special)) ++special->SkillLevel;
    CountSkillAdvance(account, card.CardUID);
  }
}

/// The veteran has just taken an experience potion.
constexpr int kExpPotion = 1;
constexpr int64_t kExpPotionTime = 3 * 60 * 60;

/// Whatever is tried with the veteran is never led by the hand: she is at the last sub-step of every big step.
void FinishTheTutorial(Game::PlayerWrap& player) {
  for (const GuideBigStepConfig* bigStep : GuideBigStepConfig::_()->Rows()) {
    if (const GuideConfig* last = bigStep->LastSubStepConf()) {
      player.TutorialData.push_back(Game::IntPairWrap{.Key = bigStep->ID, .Value = last->ID});
    }
  }
}

}  // namespace

bool IsVeteran(const Account& account) { return account.player.GUID.starts_with("veteran@"); }

bool IsRookie(const Account& account) { return account.player.GUID.starts_with("rookie@"); }

void FillSampleAccount(Account& account) {
  GameDesign::Init();
  Game::PlayerWrap& player = account.player;
  const bool veteran = IsVeteran(account);
  StartProfile(player);
  StartHeroines(player);
  if (veteran) {
    player.UserName = "Innkeeper";
    player.Sign = "The kettle is always on.";
    player.Level = 20;
    TrainHeroines(player);
    for (const int heroine : {2, 3, 5, 6, 7}) player.UnlockIcon.push_back(heroine);
    FillBag(player);
    WalkTheLanternRoad(player);
    FinishTheTutorial(player);
    account.potions = {{.SeriesID = kExpPotion, .PotionEndTime = player.CreateTime + kExpPotionTime}};
  } else if (IsRookie(account)) {
    player.UserName = "Wren";
    AdvanceFirstCardSkills(account);
    WalkTheLanternRoad(player);
    FinishTheTutorial(player);
  }
  FitLimits(player);
  // What comes back with time starts full, as a server gives it to a new player.
  SetItemCount(player, GOODS_ID_STAMINA, player.Limits.MaxStamina);
  SetItemCount(player, GOODS_ID_PVPTICKET, player.Limits.MaxPvP);
  for (const OpenFunctionConfig* function : OpenFunctionConfig::_()->Rows()) {
    if (veteran || IsOpenedByLevel(*function, player.Level)) {
      player.OpenFunc.FunctionID.push_back(static_cast<int16_t>(function->id));
    }
  }
}

}  // namespace vorda::devserver
