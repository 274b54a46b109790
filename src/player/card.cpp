/*
 * Builds cards and answers questions about their looks, growth and skills. A card of design data
 * goes through InitFromDesign, then puts on its weapon, then runs the modifier script, while
 * LoadData copies a server record and replaces the unit. Both paths fill `config`, StarLevel and
 * SkillDataList, which the later queries read together with the design tables. An empty card must
 * therefore be loaded before it is asked anything.
 */
#include "player/card.h"

#include "battle/numeric/festra_lua.h"
#include "core/util/queries.h"
#include "design/cards/card_config.h"
#include "design/cards/card_enums.h"
#include "design/cards/card_growth_configs.h"
#include "design/cards/card_series_design.h"
#include "design/cards/skill_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/stages/stage_detail_configs.h"
#include "player/hero_modifier_proxy.h"
#include "player/player_resources.h"
#include "player/prop_lines.h"
#include "player/weapon.h"

namespace vorda {
namespace {

constexpr int kDesignInstanceID = -1;
/// The `facade` of an NPC that shows its advanced painting.
constexpr int kAdvancedFacade = 2;
constexpr int kLockedBit = 1 << static_cast<int>(Game::CardState::CardState_Lock);

std::shared_ptr<Weapon> MakeNpcWeapon(const NpcGroupConfig& npc) {
  const auto weapon = std::make_shared<Weapon>(npc.npcWeapon, kDesignInstanceID);
  // The sets stay those of level 1: an NPC's strength comes from the attributes of its row.
  weapon->Level = std::max(npc.npcWeaponLv, 1);
  if (npc.DicWeaponAttrs) {
    for (const auto& [attribute, value] : *npc.DicWeaponAttrs) weapon->ForceAddAttrModifier(attribute, value);
  }
  return weapon;
}

}  // namespace

Card::Card() = default;

Card::Card(int cid, int level, int rank, int weaponId) {
  // The order matters: this creates the unit that Wear puts the weapon's modifiers into, and the
  // script runs last, when skills and weapon are in place.
  InitFromDesign(cid, level, rank);
  if (weaponId > 0) Wear(std::make_shared<vorda::Weapon>(weaponId, kDesignInstanceID));
  RunModifierScript();
}

Card::Card(const NpcGroupConfig& npcConfig) {
  InitFromDesign(npcConfig.npcId, npcConfig.npcLv, npcConfig.npcStar);
  for (Game::SkillData& skill : SkillDataList) {
    // The row only changes the level of skills that the NPC's stars have already unlocked; a level
    // for another skill adds nothing.
    if (int level = 0; npcConfig.GetSkillLv(skill.SkillID, level)) skill.SkillLevel = level;
  }
  if (npcConfig.npcWeapon > 0) Wear(MakeNpcWeapon(npcConfig));
  SkillAdvancePainting = npcConfig.facade == kAdvancedFacade;
  RunModifierScript();
}

void Card::InitFromDesign(int cid, int level, int rank) {
  config = CardConfig::_()->GetData(cid);
  if (!config) throw std::invalid_argument(Format("There is no card {0}.", cid));
  instanceID = kDesignInstanceID;
  Level = level;
  StarLevel = rank;
  CardUnit = std::make_shared<Unit>(cid, level, rank);
  // Needs `config` and StarLevel, since the star count decides which skills are added.
  InitCardSkillData();
}

void Card::RunModifierScript() { FestraLua::CallModifierFunction("load_card_modifiers", this); }

void Card::LoadData(const Game::CardData& cd, std::shared_ptr<vorda::Weapon> wp,
                    std::shared_ptr<HeroModifierProxy> ctx) {
  config = CardConfig::_()->GetData(cd.CardID);
  instanceID = cd.CardUID;
  Level = cd.CardLevel;
  StarLevel = cd.CardStar;
  Exp = cd.CardExp;
  IsLock = cd.CardState & kLockedBit;
  SkillAdvancePainting = cd.SkillAdvancePainting;
  SkillDataList = cd.CardSkill;
  SpSkillID = cd.CardSkillID;

  std::shared_ptr<Unit::EnvModifierProxy> proxy = std::move(ctx);
  // The old unit's proxy has to be fetched before the next line replaces that unit, or the
  // heroine's bonuses would be lost on a reload.
  if (!proxy && CardUnit) proxy = CardUnit->envModProxy;
  CardUnit = std::make_shared<Unit>(cd.CardID, Level, StarLevel, std::move(proxy));
  // The old weapon's modifier sets belonged to the replaced unit. Clearing the pointer keeps Wear
  // from treating them as something to take out of the new one.
  Weapon = nullptr;
  Wear(wp ? std::move(wp) : PlayerResources::Instance()->GetWeapon(ExtentionBase::GetAt(cd.CardEquip, 0)));
}

void Card::AddModifierUnit(std::shared_ptr<ModifierUnit> mu) { CardUnit->AddModifier(std::move(mu)); }

const CardSeriesDesign* Card::SeriesConfig() const {
  return SkillAdvancePainting ? config->AdvanceSeriesConfig() : config->defaultSeriesConfig();
}

std::string Card::sdPath() const { return SeriesConfig() ? SeriesConfig()->SDRoute : ""; }

std::string Card::IconHead() const { return SeriesConfig() ? SeriesConfig()->IconHead : ""; }

int Card::PaintingID() const { return SeriesConfig() ? SeriesConfig()->PaintingID : 0; }

std::string Card::ImageRes() const { return SeriesConfig() ? "UIMain/Img/Bg/growroad/" + SeriesConfig()->name : ""; }

bool Card::CanChangeSkin() const {
  return config->cardRarityType == CardRarityType::Flash && config->AdvancePainting() != 0 && !SkillAdvancePainting &&
         GetAllSkillLev() >= GlobalDesignConfig::CardSkillUnlockPainting;
}

int Card::LevelMax() const {
  const CardStarUpgradeConfig* star = GetCardStarUpgrade(0);
  // Without a row the cap is the present level, so the card counts as fully levelled.
  return star ? star->levelMax : Level;
}

int64_t Card::ExpMax() const {
  const CardUpgradeConfig* row = CardUpgradeConfig::_()->GetData(Level);
  return row ? row->NeedExp : Level;
}

int Card::StarMax() const { return config->starMax; }

bool Card::IsLessStarMax() const { return StarLevel < StarMax(); }

const CardStarUpgradeConfig* Card::GetCardStarUpgrade(int starLevel) const {
  return CardStarUpgradeConfig::_()->GetData({config->CardId, starLevel < 1 ? StarLevel : starLevel});
}

bool Card::CanStarUp() const {
  // A card at its star limit gets no row and so fails at once. A row without gold asks for none,
  // but every listed item must be in sufficient supply.
  const CardStarUpgradeConfig* star = IsLessStarMax() ? GetCardStarUpgrade(0) : nullptr;
  return star && Level >= star->Limitlevel && (!star->gold || star->gold->MeetNeed()) &&
         AllOf(star->itemList, &Item::MeetNeed);
}

std::string Card::starUpDes() const { return config->StarUp() ? config->StarUp()->Dialog() : ""; }

std::vector<StarUpProp> Card::GetStarUpProp(int starsLevel) const {
  // Both units are bare and at level 1, so only the star step differs: for 4 it compares 3 stars
  // with 4, without weapon or heroine bonuses.
  const Unit before(config->CardId, 1, starsLevel - 1);
  const Unit after(config->CardId, 1, starsLevel);
  std::vector<StarUpProp> props;
  for (const char* attribute : {"hp_max", "atk", "res_physic", "res_magic"}) {
    props.emplace_back(attribute, before.FormatAttr(attribute, Unit::AttrType::Basic),
                       after.FormatAttr(attribute, Unit::AttrType::Basic));
  }
  return props;
}

int Card::GetTopLevel(int card_uuid, int card_star) {
  const std::shared_ptr<Card> card = PlayerResources::Instance()->GetCard(card_uuid);
  const auto* star = card ? CardStarUpgradeConfig::_()->GetItem(card->config->CardId, card_star) : nullptr;
  return star ? star->levelMax : -1;
}

const Game::SkillData* Card::GetSkillData(int skillID) const {
  return FindRecord(SkillDataList, &Game::SkillData::SkillID, skillID);
}

int Card::GetSkillLevel(int skillID) const {
  if (const Game::SkillData* skill = GetSkillData(skillID)) return skill->SkillLevel;
  // A base skill without a record counts as level 1; GetSkillLevelShow grants that to the square
  // skill alone.
  return Contains(config->BaseSkillIDs(), skillID) ? 1 : 0;
}

int Card::GetSkillLevelShow(int skillID) const {
  if (const Game::SkillData* skill = GetSkillData(skillID)) return skill->SkillLevel;
  return skillID == config->squareskillid ? 1 : 0;
}

int Card::GetAllSkillLev() const {
  int gained = 0;
  for (const Game::SkillData& skill : SkillDataList) {
    // Levels 3 and 1 with an invalid skill of level 5 give 2: the first level is free and the
    // invalid skill is left out.
    if (!skill.SkillInvalid) gained += skill.SkillLevel - 1;
  }
  return gained;
}

bool Card::CanSkillUp() const {
  // A card without a record of its square skill counts as able to improve, even when its other
  // skills are at their maximum.
  return !GetSkillData(config->squareskillid) || std::ranges::any_of(SkillDataList, [](const Game::SkillData& skill) {
    const SkillConfig* row = SkillConfig::_()->GetData(skill.SkillID);
    return row && skill.SkillLevel < row->maxlevel;
  });
}

int Card::sihunskillid() const {
  return StarLevel < GlobalDesignConfig::SiHunSkill2Unlock() ? config->sihunskillid1 : config->sihunskillid2;
}

std::string Card::SihunSkillName() const {
  const SkillConfig* skill = SkillConfig::_()->GetData(sihunskillid());
  return skill ? skill->Name() : "";
}

const UnlockSkillInfo* Card::NextUnlockSkill() const { return GetUnlockSkill(StarLevel + 1); }

const UnlockSkillInfo* Card::GetUnlockSkill(int starLevel) const {
  return FindRecord(config->UnlockSkillList(), &UnlockSkillInfo::star, starLevel);
}

std::vector<const UnlockSkillInfo*> Card::GetUnlockSkillList(int starLevel, int oldStar) const {
  std::vector<const UnlockSkillInfo*> unlocked;
  for (const UnlockSkillInfo& skill : config->UnlockSkillList()) {
    // The old star count is excluded and the new one included: going from 2 to 4 returns the
    // unlocks of 3 and 4.
    if (oldStar < skill.star && skill.star <= starLevel) unlocked.push_back(&skill);
  }
  return unlocked;
}

Game::SkillData& Card::InitSkillData(int skillID) {
  // Does not look for an existing entry, so a second call with the same id adds a duplicate. The
  // reference holds only until the list grows again.
  return SkillDataList.emplace_back(Game::SkillData{.SkillID = skillID, .SkillLevel = 1});
}

void Card::SetSpSkillData(int spSkillID) { SpSkillID = InitSkillData(spSkillID).SkillID; }

void Card::InitCardSkillData() {
  InitSkillData(config->squareskillid);
  // The thresholds are tested separately, so a card of many stars collects all the skills up to
  // its count, including both sihun skills.
  if (StarLevel >= GlobalDesignConfig::SPSkillLowUnlock()) SetSpSkillData(config->defaultSpSkillid);
  if (StarLevel >= GlobalDesignConfig::PassiveSkill1Unlock()) InitSkillData(config->basePassiveSkillId);
  if (StarLevel >= GlobalDesignConfig::PassiveSkill2Unlock()) InitSkillData(config->advancedPassiveSkillId);
  if (StarLevel >= GlobalDesignConfig::SiHunSkillUnlock()) InitSkillData(config->sihunskillid1);
  if (StarLevel >= GlobalDesignConfig::SiHunSkill2Unlock()) InitSkillData(config->sihunskillid2);
}

void Card::ChangeSpSkill(int skillId) {
  // Only the chosen id changes, not the skill list; listeners run afterwards and so see the new
  // choice.
  SpSkillID = skillId;
  OnAttributeChange(*this);
}

std::vector<int> ExtentionGame::ToUIDArray(const std::vector<std::shared_ptr<Card>>& cards) {
  std::vector<int> uids;
  for (const std::shared_ptr<Card>& card : cards) {
    // Null entries and cards of design data, whose id is -1, are skipped: ids 5, -1 and 7 give 5
    // and 7, so positions may shift.
    if (card && card->instanceID > 0) uids.push_back(card->instanceID);
  }
  return uids;
}

}  // namespace vorda
