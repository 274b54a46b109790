// The rows of the tryst screen's two lists, and the rules that build, sort and colour them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design/items/item.h"
#include "engine/object/math.h"

namespace Game {
struct HeroData;
}

namespace vorda {

class Hero;
class HeroConfig;
class TrystBackGroundIconConfig;
class TrystConfig;

/// A heroine of the invitation list, as she stood when the list was built.
struct ActData {
  std::shared_ptr<Hero> cell;
  const Game::HeroData* heroData = nullptr;
  const HeroConfig* hc = nullptr;
  int fatigue = 0;
  /// The whole fatigue points that one tryst costs her.
  int fauigueCost = 0;
  bool isTrystCount = false;
  bool isfauigueCost = false;
  bool isCanYaoYue = false;

  int HeroID() const;
  /// Her hero id + 1; 1 without a heroine.
  int GetOrder() const;
  int TrystsLeft() const;
  /// Below 0 when this row comes first: those who can go, then the higher fatigue, then the lower hero id.
  int CompareTo(const ActData& other) const;
};

/// One of a heroine's trysts: locked (-1), new (0) or done (any other state).
struct ActDataYaoYue {
  int ID = 0;
  std::shared_ptr<Hero> cell;
  const HeroConfig* hc = nullptr;
  int state = -1;
  int UnlockParam = 0;
  int FatigueCost = 0;
  int ActivityAdd = 0;
  int FavorAdd = 0;
  ItemList rewardList;
  int BackGroundIcon = 0;
  std::string Description;
  /// The name shown: the tryst's description while it is locked, its story's title after.
  std::string storyName;
  const Game::HeroData* heroData = nullptr;

  int GetOrder() const { return ID; }
  /// Below 0 when this row comes first: the higher state; 0 between equal states, which keep no order.
  int CompareTo(const ActDataYaoYue& other) const;
};

namespace TrystRows {

/// The filter's options: 0 every race, k the race k - 1.
bool RaceMatches(const HeroConfig& hero, int heroRace);
/// Of her first tryst in table order, in whole points; 0 when she has none.
int FatigueCostOf(int heroID, const std::vector<TrystConfig*>& trysts);
/// The owned heroines of the normal type whose race the filter takes, sorted for the invitation list.
std::vector<ActData> Heroines(int heroRace, const std::vector<TrystConfig*>& trysts);
/// Her shown trysts with their states, done first, then new, then locked.
std::vector<ActDataYaoYue> TrystsOf(int heroID, const std::vector<TrystConfig*>& trysts);
/// The fatigue bar's colour: green from 0.6, red up to 0.29, yellow between.
Color FatigueColor(float ratio);

/// The sprites of the meeting's two leading pictures: up to 11 draws, each of a row from 0 to count - 2, until two
/// distinct pictures are held. `draw(n)` gives a number from 0 below n, and 0 when n is 0.
std::vector<std::string> LeadingPictures(const std::vector<TrystBackGroundIconConfig*>& rows,
                                         const std::function<int(int)>& draw);

}  // namespace TrystRows
}  // namespace vorda
