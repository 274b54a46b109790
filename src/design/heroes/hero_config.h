#pragma once

#include <optional>

#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"

namespace vorda {

class CardConfig;
class CardSeriesDesign;
class HeroConfig;

enum class HeroType { Normal = 1, Adv, Story, NPC };

enum class Race { Human, Ghost, Monster, Xinren };

enum class Gender { Female, Male };

/// One entry of the bathrobe shop.
class HeroBathrobe {
 public:
  explicit HeroBathrobe(const HeroConfig* config);

  /// Takes `status` from the player's state.
  void Refresh();
  int CompareTo(const HeroBathrobe* other) const;

  const HeroConfig* config;
  /// 1: can be bought. 2: she is not yet in the home base. 3: owned.
  int status = 0;
  std::shared_ptr<Item> costItem;
};

/// A heroine, apart from her cards.
class HeroConfig : public SingletonConfig<int, HeroConfig> {
 public:
  /// The hero id under which the player's own growth tree is stored.
  static constexpr int PlayerTreeHeroID = 4;

  /// Her first card. The card table sets it.
  CardConfig* DefaultCard() const { return _defaultCard; }
  void SetDefaultCard(CardConfig* card) { _defaultCard = card; }
  bool hasDefaultCard() const;
  /// The kind of the life skill on her growth road; 0 for none.
  int LifeSkillType() const;
  /// The player first, then those in the home base, then the others owned, each by falling favor; otherwise by id.
  int CompareTo(const HeroConfig* other) const;

  // What the star levels of her cards unlock (hero_config_stars.cpp).
  /// What `star` gives that the player lacks. With `cardID` -1: what it gives on any of her cards, owned or not.
  std::string GetHeroStarUnlockDes(int star, int cardID, bool ignorMaxStar) const;
  /// Every award up to `star` that the player lacks; with `hasTips`, their hints follow.
  static std::vector<std::string> GetHeroStarUnlockDesByStar(int star, int cardID, bool hasTips);
  /// The last skin above `oldStar` and up to `star`; -1 for none.
  static int GetHeroUnlockNewSkin(int star, int cardID, int oldStar);
  /// The same, with `oldStar` included.
  static int ShowHeroNewSkin(int star, int cardID, int oldStar);
  /// The first head icon in that range; -1 when there is none or the player has it.
  static int GetHeroUnlockNewHeadIcon(int star, int cardID, int oldStar);
  static bool GetHeroUnlockNewSpa(int star, int cardID, int oldStar);

  // On the table object.
  std::vector<HeroConfig*> GetAllItem() const;
  /// The handbook: the `Normal` heroines.
  const std::vector<HeroConfig*>& GetHeroListByIllustrate() const;
  /// The bathrobes of the heroines open at the first call, refreshed and sorted.
  const std::vector<std::shared_ptr<HeroBathrobe>>& BathrobeList() const;

  // Filled in this order, row by row.
  COLUMN_NAMED("hid") int HeroID = 0;
  /// Localised. Read as the name word, which the reader turns into her name and the path of her art-name image.
  COLUMN_NAMED("name") std::string HeroName;
  std::string ArtNameImage;
  COLUMN_NAMED("type") HeroType Type{};
  COLUMN_NAMED("race") vorda::Race Race{};
  COLUMN_NAMED("gender") vorda::Gender Gender{};
  /// Her curve in `FavorConfig`.
  COLUMN_NAMED("favorType") int FavorType = 0;
  COLUMN_NAMED("foodType") int FoodType = 0;
  COLUMN_NAMED("maxFullPoint") int MaxFullPoint = 0;
  COLUMN_NAMED("fullPointReduce") int FullPointReduceSpeed = 0;
  // Localised.
  COLUMN_NAMED("desc") std::string Desc;
  COLUMN_NAMED("cvName") std::string CVName;
  COLUMN_NAMED("storyReview") bool NeedShowInStoryReview = false;
  COLUMN_NAMED("storyReviewOrder") int StoryReviewOrder = 0;
  COLUMN std::vector<std::string> likeTag;
  COLUMN std::vector<std::string> hateTag;
  COLUMN std::vector<int> Tag;
  COLUMN_NAMED("readBookAnimation") std::string ReadBookAnimation;
  COLUMN_NAMED("growRoadBg") std::string GrowRoadBg;
  /// The series of her base look, and its row if it has one.
  COLUMN int origingshowcard = 0;
  CardSeriesDesign* seriesConfig = nullptr;

  // Read once the row is stored and her race is taken from her profile.
  /// The race that the filters test.
  int HeroRace = 0;
  int FavorLevelInit = 0;
  /// Empty when she has no bathrobe.
  std::string bathrobeRes;
  int costItemID = 0;
  int costItemCount = 0;

  /// She has a growth road, and so is listed by the screens. The growth-road table sets it.
  bool IsOpen = false;

 private:
  void InitInstance() override;
  void TakeRaceFromProfile();
  void ReadLastColumns(const RowCells& cells);

  CardConfig* _defaultCard = nullptr;
  mutable std::vector<HeroConfig*> illustrateList;
  /// Made at the first call, of the heroines open then; a list that came out empty stays so.
  mutable std::optional<std::vector<std::shared_ptr<HeroBathrobe>>> bathrobeList;
};

}  // namespace vorda
