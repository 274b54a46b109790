/*
 * Loads the looks of each art series, keyed by series and skin type, and builds asset paths from
 * them. It also works out how far a star raises the favor cap, for which it combines the player's
 * state with the star upgrade table.
 */
#include "design/cards/card_series_design.h"

#include "design/cards/card_config.h"
#include "design/cards/card_growth_configs.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/ports.h"
#include "engine/object/global.h"

namespace vorda {

void CardSeriesDesign::InitInstance() {
  for (auto [row, cells] : ReadRows("CardSeriesDesign")) {
    // `name` itself stays unlocalised, because `ImageRes` and `UserHeadRes` build paths from it.
    row->showName = ToI18n(row->name + "-name");
    Localise(row->cardSkinName, row->SkinUnlockTips, row->HeroInfo);
    TryAddItem({row->sid, row->skinType}, row);
  }
}

CardSeriesDesign* CardSeriesDesign::GetData(int id, SkinType stype) const { return GetData({id, stype}); }

HeroConfig* CardSeriesDesign::HeroConf() const {
  // Looked up on first use and then kept; a null result is looked up again on the next call.
  if (!_heroConf) _heroConf = HeroConfig::_()->GetData(HeroId);
  return _heroConf;
}

std::string CardSeriesDesign::ImageRes() const { return "UIMain/Img/Bg/growroad/" + name; }

std::string CardSeriesDesign::UserHeadRes() const { return "uimain/userhead/head/user_" + name; }

int CardSeriesDesign::GetAddFavor(const CardConfig* cardConf, int starLevel, bool ignorMaxStar) {
  if (!cardConf) return 0;
  const std::optional<OwnedHero> hero = engine::Global<PlayerStatePort>().hero(cardConf->HeroId);
  // A heroine the player doesn't own skips this check and gets the full rise.
  if (hero && !ignorMaxStar && hero->maxCardStar >= starLevel) return 0;
  const CardStarUpgradeConfig* before = CardStarUpgradeConfig::_()->GetItem(cardConf->CardId, starLevel - 1);
  const CardStarUpgradeConfig* after = CardStarUpgradeConfig::_()->GetItem(cardConf->CardId, starLevel);
  // `AddFavorMax` is cumulative, so the rise is a difference: 10 before and 25 after give 15. If
  // either row is absent, it is 0.
  return before && after ? after->AddFavorMax - before->AddFavorMax : 0;
}

}  // namespace vorda
