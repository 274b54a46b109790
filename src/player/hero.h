#pragma once

#include <tsl/ordered_map.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/object/action.h"
#include "engine/object/math.h"
#include "net/records/hero_records.h"

namespace vorda {

class CardSeriesDesign;
class FavorConfig;
class FoodConfig;
class HeroConfig;
class ModifierUnit;

/// A heroine that the player owns: her favor, skins and unlocks, and the bonuses that all her cards take into battle.
class Hero {
 public:
  /// The keys of the two modifier sets that she builds herself.
  static constexpr char WARRIOR_ROAD[] = "WarriorRoad";
  static constexpr char TRAIN_PROP[] = "TrainProp";

  /// A placeholder, for a card that arrives before its heroine.
  Hero();
  explicit Hero(const Game::HeroData& hd);

  /// Her skins, liked foods, favor bonus and card count are not part of the record, and stay.
  void LoadData(const Game::HeroData& hd);

  // Favor.

  /// The level from which the level-ups that no screen has shown yet began; 0 for none.
  int PreFavorLevel() const;
  /// An older level that is still pending is kept. A screen that has shown the level-up sets 0.
  void SetPreFavorLevel(int value);
  /// Notes a pending level-up, so that the next IsFavorLevelup is true whatever happens in between.
  void CacheFavorLevelUp();
  bool IsFavorLevelup();
  /// Not clamped to 1.
  float FavorExpPercent() const;
  /// "35/120".
  std::string FavorExpProgress() const;
  int MaxFavorExp() const;
  bool isFavorFull() const;
  Color FavorColor() const;

  // Unlocks. Every set raises "hero_data_event", changed or not.

  bool UnlockInvite() const;
  void SetUnlockInvite(bool value);
  bool UnlockInviteEx() const;
  void SetUnlockInviteEx(bool value);
  bool UnlockFollow() const;
  void SetUnlockFollow(bool value);
  bool UnlockGuard() const;
  void SetUnlockGuard(bool value);
  bool UnlockSpa() const;
  void SetUnlockSpa(bool value);
  bool UnlockFavorBuff() const;
  void SetUnlockFavorBuff(bool value);
  /// She has the spa, and an animated skin for it.
  bool UnlockMovingSpa() const;

  // Skins and cards.

  int CurrentSkinID() const;
  /// `CurrentSeriesConf` follows, if the skin has a row.
  void SetCurrentSkinID(int skinID);
  bool HasSkin(int skinID) const;
  bool HasUnlockSeries(int seriesID) const;
  void AddUnlockSkin(int skinID);
  std::string IconHead() const;
  bool hasFlashCard() const;

  // Feeding. Fullness changes with the server's records only.

  int CurrentFullPoint() const;
  void SetCurrentFullPoint(int value);
  bool IsFull() const;
  /// Her fullness changes only with the server's data, so no task of hers ever waits on the timers: these three make
  /// sure that none does.
  void InitFullPointUpdateTask();
  void StopFullPointUpdateTask();
  /// Before the store lets go of her.
  void Destroy();
  /// The base dishes that have more tags she likes than tags she hates.
  const std::vector<const FoodConfig*>& AllLikeFood();
  /// Adds to the liked foods that the player has discovered.
  void RefreshUnlockLikeFood(std::span<const int> ids);
  bool HasUnlockFood() const;
  std::vector<const FoodConfig*> UnlockFoodList() const;
  bool IsUnlockLikeFood(int id) const;
  int UnlockFoodCount() const;

  // Profile entries and voice lines.

  /// Null when neither list has it; good until a list next changes.
  Game::HeroInfo* GetHeroInfo(int id);
  Game::HeroInfoState GetHeroInfoState(Game::HeroInfoType type, int id) const;
  /// A new entry is added unread; a known one becomes read.
  void UpdateHeroInfo(const Game::HeroInfoData& data);

  // Bonuses.

  /// Replaces the set of that key. Null only removes it.
  void AddModifierUnit(const std::string& key, std::shared_ptr<ModifierUnit> mu);
  /// `lv` is the number of studied nodes.
  void RefreshWarriorRoadAttr(int lv);

  // Order: the larger key comes first.

  int CompareTo(const Hero& other) const;
  int GetOrder(const Hero& target) const;
  /// By guard, then series, then id.
  static int defaultSort(const Hero& target);
  void SetOrderFunc(Func<int(const Hero&)> func);
  void SetOrderDefault();

  const HeroConfig* Config = nullptr;
  int HeroID = 0;
  const CardSeriesDesign* CurrentSeriesConf = nullptr;

  /// Points within the current level.
  int FavorNum = 0;
  int FavorLevel = 0;
  /// The highest level that she can reach for now.
  int FavorLevelMax = 0;
  /// The last gain, and its critical part.
  int AddFavorNum = 0;
  int CriticalAddFavorNum = 0;
  bool IsCriticalFavorLevelup = false;
  int RelationLevel = 0;

  int MaxFullPoint = 0;
  int64_t FullPointUpdateTime = 0;
  /// The care that she needs after a meal or a bath.
  Game::HeroEventType HeroEvent{};
  /// In whole units; the server counts hundredths.
  int Fatigue = 0;
  int FatigueMax = 0;
  /// What she is busy with, and the same as the record's full number.
  Game::HeroState HeroState{};
  int iHeroState = 0;
  /// A fraction.
  float GaidenActivityAdd = 0;
  int64_t GainTime = 0;
  /// She lives in the home base.
  bool OpenHonjin = false;
  bool OpenFavorAddition = false;

  /// Kept by the store.
  int CardCount = 0;
  int16_t MaxCardStar = 0;
  /// Every card of hers that the player has ever held.
  std::vector<int> CardHistorys;
  std::vector<int> UnlockSkins;
  std::vector<Game::HeroInfo> Information;
  std::vector<Game::HeroInfo> Voices;

  std::vector<Game::IntFloatPairWrap> TrainProp;
  /// The units of her cards read this very list.
  std::vector<std::shared_ptr<ModifierUnit>> attrModifier;

 private:
  void LoadModifiers(const Game::HeroData& hd);
  const FavorConfig* FavorRow(int level) const;

  int currentSkinID = 0;
  int preFavorLevel = 0;
  bool _favorLevelUpCache = false;
  int currentFullPoint = 0;
  bool unlockInvite = false;
  bool unlockInviteEx = false;
  bool unlockFollow = false;
  bool unlockGuard = false;
  bool unlockSpa = false;
  bool unlockFavorBuff = false;

  std::map<std::string, std::shared_ptr<ModifierUnit>> dicAttrModifier;
  tsl::ordered_map<int, const FoodConfig*> unlockLikeFood;
  std::vector<const FoodConfig*> allLikeFood;
  Func<int(const Hero&)> order = &defaultSort;
};

/// The profile entries or the voice lines of a heroine, or of her record; null for any other type.
auto* EntriesOf(auto& hero, Game::HeroInfoType type) {
  using enum Game::HeroInfoType;
  return type == HeroInfoType_Info ? &hero.Information : type == HeroInfoType_Voices ? &hero.Voices : nullptr;
}

}  // namespace vorda
