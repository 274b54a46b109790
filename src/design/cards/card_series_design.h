#pragma once

#include "design/cards/card_enums.h"
#include "design/framework/table/singleton_config.h"

namespace vorda {

class CardConfig;
class HeroConfig;

/// One look of an art series: the portrait, head, chibi and battle figure that belong together.
class CardSeriesDesign : public SingletonConfig<PairKey<int, SkinType>, CardSeriesDesign> {
 public:
  using SingletonConfig::GetData;
  CardSeriesDesign* GetData(int id, SkinType stype) const;

  /// Null when the heroine has no row.
  HeroConfig* HeroConf() const;
  std::string ImageRes() const;
  std::string UserHeadRes() const;

  /// How far the favor cap rises when the card reaches that star level. Unless `ignorMaxStar`, it is 0 when some card
  /// of the player's heroine has been there before.
  static int GetAddFavor(const CardConfig* cardConf, int starLevel, bool ignorMaxStar);

  COLUMN int sid = 0;
  COLUMN_NAMED("stype") SkinType skinType{};
  COLUMN_NAMED("hid") int HeroId = 0;
  /// As asset paths spell it.
  COLUMN std::string name;
  /// Names the battle figure.
  COLUMN std::string uuid;
  COLUMN_NAMED("headIcon") std::string IconHead;
  COLUMN_NAMED("paintingID") int PaintingID = 0;
  /// The chibi's folder; empty for the card's default.
  COLUMN_NAMED("SDroute") std::string SDRoute;
  COLUMN int cardIndex = 0;
  COLUMN int maxrarity = 0;

  // Localised.
  std::string showName;
  COLUMN std::string cardSkinName;
  COLUMN std::string SkinUnlockTips;
  COLUMN std::string HeroInfo;

 private:
  void InitInstance() override;

  mutable HeroConfig* _heroConf = nullptr;
};

}  // namespace vorda
