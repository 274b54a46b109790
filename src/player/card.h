#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/action.h"
#include "net/records/card_records.h"

namespace vorda {

class CardConfig;
class CardSeriesDesign;
class CardStarUpgradeConfig;
class HeroModifierProxy;
class ModifierUnit;
class NpcGroupConfig;
struct StarUpProp;
class Unit;
struct UnlockSkillInfo;
class Weapon;

/// A battle form of a heroine, with its own level, stars, skills and weapon. The store fills the player's cards from
/// records; previews, presets and NPCs are made from design data. Always hold one by `std::shared_ptr`.
class Card : public std::enable_shared_from_this<Card> {
 public:
  /// An empty card, for LoadData.
  Card();
  /// A card of design data, with the skills that its stars unlock. `weaponId` is 0 for none.
  Card(int cid, int level, int rank, int weaponId);
  explicit Card(const NpcGroupConfig& npcConfig);

  /// Builds a new unit. Without `wp` the weapon is the store's that the record names. Without `ctx` the unit takes
  /// its heroine's bonuses from where the old one did.
  void LoadData(const Game::CardData& cd, std::shared_ptr<vorda::Weapon> wp, std::shared_ptr<HeroModifierProxy> ctx);
  void AddModifierUnit(std::shared_ptr<ModifierUnit> mu);

  // Looks.

  const CardSeriesDesign* SeriesConfig() const;
  std::string sdPath() const;
  std::string IconHead() const;
  int PaintingID() const;
  std::string ImageRes() const;
  /// Its advanced painting can be unlocked now.
  bool CanChangeSkin() const;

  // Levels and stars.

  int LevelMax() const;
  int64_t ExpMax() const;
  int StarMax() const;
  bool IsLessStarMax() const;
  /// The row of that star count, or of its own with 0.
  const CardStarUpgradeConfig* GetCardStarUpgrade(int starLevel) const;
  bool CanStarUp() const;
  std::string starUpDes() const;
  /// What the step to that star count does to the four main attributes.
  std::vector<StarUpProp> GetStarUpProp(int starsLevel) const;
  /// The level cap of an owned card at that star count; -1 when there is none.
  static int GetTopLevel(int card_uuid, int card_star);

  // Skills.

  /// Null when absent; good until the card is reloaded.
  const Game::SkillData* GetSkillData(int skillID) const;
  int GetSkillLevel(int skillID) const;
  int GetSkillLevelShow(int skillID) const;
  /// The levels gained above the first, over all skills that count.
  int GetAllSkillLev() const;
  bool CanSkillUp() const;
  int sihunskillid() const;
  std::string SihunSkillName() const;
  const UnlockSkillInfo* NextUnlockSkill() const;
  const UnlockSkillInfo* GetUnlockSkill(int starLevel) const;
  /// What a star-up from `oldStar` to `starLevel` unlocks.
  std::vector<const UnlockSkillInfo*> GetUnlockSkillList(int starLevel, int oldStar) const;
  /// Adds a skill at level 1.
  Game::SkillData& InitSkillData(int skillID);
  void SetSpSkillData(int spSkillID);
  void InitCardSkillData();
  void ChangeSpSkill(int skillId);

  // The weapon.

  /// Puts a weapon on, or with null takes it off, at once, and tells the server. Does nothing while the last such
  /// request is unanswered.
  void Equip(std::shared_ptr<vorda::Weapon> w);
  /// Takes back the last Equip. The request class of CARD_EQUIP_OP calls this when the server refuses.
  static void UndoEquip();
  /// It wears no weapon, though `weapons` has one; without a list, though one of its class is free in the store.
  bool ShowWeaponRedPoint(
      const std::optional<std::vector<std::shared_ptr<vorda::Weapon>>>& weapons = std::nullopt) const;

  // The lineup.

  bool IsCaptain() const;
  /// In the current team: 2 as a member, 1 as an assist, else 0.
  int GetCardStateInLineup() const;
  bool CanLineupInTower() const;

  // Orders: negative when the first goes first.

  int CompareTo(const Card& other) const;
  static int SortByClass(const Card& x, const Card& y);
  static int SortByLevel(const Card& x, const Card& y);
  static int SortByRarity(const Card& x, const Card& y);
  /// The order of the hero lists: the strongest first.
  static int SortAll(const Card& x, const Card& y);
  /// Cards with more copies first.
  static int SortBreakHero(const Card& x, const Card& y);
  /// The rarest first, and among those the least trained.
  static int SortBreakMaterial(const Card& x, const Card& y);
  /// By the favor of their heroines.
  static int SortCardConfig(const CardConfig& x, const CardConfig& y);

  /// Just drawn.
  bool isNew = false;
  bool isNpc = false;
  const CardConfig* config = nullptr;
  /// The server's id; -1 for a card of design data.
  int instanceID = 0;
  int Level = 0;
  /// Star steps; CoreUtils::GetStarLevel gives the big stars.
  int StarLevel = 0;
  int64_t Exp = 0;
  std::shared_ptr<Unit> CardUnit;
  std::shared_ptr<vorda::Weapon> Weapon;
  std::vector<Game::SkillData> SkillDataList;
  int SpSkillID = 0;
  bool IsLock = false;
  /// It shows its advanced painting.
  bool SkillAdvancePainting = false;
  /// Runs when its weapon or special skill has changed.
  Action<Card&> OnAttributeChange;

 private:
  void InitFromDesign(int cid, int level, int rank);
  /// Swaps the weapon, and its two modifier sets in the unit.
  void Wear(std::shared_ptr<vorda::Weapon> w);
  void RunModifierScript();
};

namespace ExtentionGame {

/// The instance ids of those cards that the server knows.
std::vector<int> ToUIDArray(const std::vector<std::shared_ptr<Card>>& cards);

}  // namespace ExtentionGame
}  // namespace vorda
