// What the star levels of a heroine's cards unlock.
#include "core/util/collections.h"
#include "core/util/queries.h"
#include "design/cards/card_config.h"
#include "design/cards/card_growth_configs.h"
#include "design/cards/card_series_design.h"
#include "design/cards/star_levels.h"
#include "design/detail/row_queries.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/ports.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

// Passed as `cardID` to GetHeroStarUnlockDes, it widens the search from one card to the heroine's
// whole card list.
constexpr int kAnyCard = -1;
// Stands for "no skin" or "no icon" where an id is returned, so callers must test for -1 before
// they look the id up.
constexpr int kNone = -1;

/// The text keys of one kind of award.
struct AwardTexts {
  /// Tells which card and star give it.
  std::string_view condition;
  std::string_view title;
  std::string_view hint;
};

/// Null for a star without an award.
const AwardTexts* TextsOf(const CardStarUpgradeConfig& star) {
  static constexpr AwardTexts kHeadIcon{"unlockHead", "unlockHead_1", "unlockHead_2"};
  static constexpr AwardTexts kSpa{"unlockSpa", "unlockSpa_1", "unlockSpa_2"};
  static constexpr AwardTexts kSkin{"unlockSkin2", "unlockSkin2_1", "unlockSkin2_2"};
  switch (star.AwardType) {
    case StarAwardType::HeadIcon: return &kHeadIcon;
    case StarAwardType::Spa: return &kSpa;
    case StarAwardType::Skin: return &kSkin;
    default: return nullptr;
  }
}

// Each kind of award is recorded elsewhere: an icon by its own id, the spa as a flag on the owned
// heroine, a skin by heroine and skin id. Whatever is neither icon nor spa is taken for a skin, so
// callers must first make sure that the star has one of these three awards.
bool PlayerHasAward(const CardConfig& card, const CardStarUpgradeConfig& star) {
  if (star.AwardType == StarAwardType::HeadIcon)
    return engine::Global<PlayerStatePort>().hasUnlockedIcon(star.AwardParam);
  if (star.AwardType == StarAwardType::Spa) {
    const std::optional<OwnedHero> hero = engine::Global<PlayerStatePort>().hero(card.HeroId);
    // A heroine who is not owned counts as not having the spa.
    return hero && hero->unlockSpa;
  }
  return engine::Global<PlayerStatePort>().heroHasSkin(card.HeroId, star.AwardParam);
}

/// The card's stars from `from` to `to`, both included, that give that kind of award.
std::vector<CardStarUpgradeConfig*> StarsGiving(StarAwardType type, int cardID, int from, int to) {
  // A row is found only for a card that exists. NewAward relies on this when it dereferences the
  // card without a check.
  if (!CardConfig::_()->ContainsKey(cardID)) return {};
  return detail::RowsWhere(CardStarUpgradeConfig::_()->Rows(), [=](const CardStarUpgradeConfig* star) {
    return star->CardID == cardID && star->AwardType == type && star->starLevel >= from && star->starLevel <= to;
  });
}

/// The first such award of a star-up, unless the player has it already.
const CardStarUpgradeConfig* NewAward(StarAwardType type, int cardID, int oldStar, int star) {
  // The old star itself is left out, as its award came earlier: a rise from 3 to 5 looks at 4 and
  // 5. With equal stars, say 4 and 4, the range is 5 to 4 and matches nothing. Only the first
  // match is tested against what the player has; a later one in the same rise is not considered.
  const CardStarUpgradeConfig* first = ExtentionBase::GetAt(StarsGiving(type, cardID, oldStar + 1, star), 0);
  return first && !PlayerHasAward(*CardConfig::_()->GetData(cardID), *first) ? first : nullptr;
}

// As a condition, the text names the card's rarity and star and appears even when the player has
// the award. Otherwise it is the bare title, and it is empty once the award is owned, which lets
// the caller fall back to the favor cap.
std::string AwardText(const CardConfig& card, int star, bool asCondition) {
  const CardStarUpgradeConfig* row = CardStarUpgradeConfig::_()->GetItem(card.CardId, star);
  const AwardTexts* texts = row ? TextsOf(*row) : nullptr;
  if (!texts) return "";
  if (!asCondition) return PlayerHasAward(card, *row) ? "" : ToI18n(texts->title);
  const int bigStar = CoreUtils::GetStarLevel(star);
  // The spa condition takes the star alone, the others the rarity first, so the arguments must
  // match the placeholders of each text.
  if (row->AwardType == StarAwardType::Spa) return _ToI18nFormate(texts->condition, bigStar);
  return _ToI18nFormate(texts->condition, engine::EnumName(card.Rarity), bigStar);
}

std::string FavorCapText(const CardConfig& card, int star, bool ignorMaxStar) {
  const int increase = CardSeriesDesign::GetAddFavor(&card, star, ignorMaxStar);
  if (increase == 0) return "";
  // `star` is a level, not a big star, so big star 3 is converted to a level before the
  // comparison. The text itself shows the big star.
  const char* key = star == UtilGame::GetLevelByBigStar(3) ? "unlockAddFavor_3" : "unlockAddFavor";
  return _ToI18nFormate(key, CoreUtils::GetStarLevel(star), increase);
}

}  // namespace

std::string HeroConfig::GetHeroStarUnlockDes(int star, int cardID, bool ignorMaxStar) const {
  const bool anyCard = cardID == kAnyCard;
  const CardConfig* cards = CardConfig::_();
  // Both cases become one list, so a single card takes the same path as all of them. The first
  // card with any text ends the search: a favor cap text of an earlier card wins over an award of
  // a later one.
  for (const CardConfig* card : anyCard ? cards->GetCardListByHeroID(HeroID) : std::vector{cards->GetData(cardID)}) {
    if (!card) continue;
    std::string text = AwardText(*card, star, anyCard);
    if (text.empty()) text = FavorCapText(*card, star, ignorMaxStar);
    if (!text.empty()) return text;
  }
  return "";
}

// Lists the awards up to and including `star` that are still to be had, unlike
// GetHeroStarUnlockDes, which looks at exactly one star. Titles and hints are gathered apart and
// joined at the end; without `hasTips` the hints stay empty.
std::vector<std::string> HeroConfig::GetHeroStarUnlockDesByStar(int star, int cardID, bool hasTips) {
  const CardConfig* card = CardConfig::_()->GetData(cardID);
  if (!card) return {};
  const bool ownsHero = engine::Global<PlayerStatePort>().hero(card->HeroId).has_value();
  std::vector<std::string> titles, hints;
  for (const CardStarUpgradeConfig* row : CardStarUpgradeConfig::_()->GetList(cardID)) {
    const AwardTexts* texts = TextsOf(*row);
    // While the heroine is not owned, ownership of single awards is not checked, so even an icon
    // that the player has is listed. `texts` must be tested first, since PlayerHasAward takes
    // unknown types for skins.
    if (!texts || row->starLevel > star || (ownsHero && PlayerHasAward(*card, *row))) continue;
    titles.push_back(_ToI18nFormate(texts->title, engine::EnumName(card->Rarity), row->starLevel));
    if (hasTips) hints.push_back(ToI18n(texts->hint));
  }
  return UtilBase::Combine(titles, hints);
}

// The added 1 turns the inclusive lower bound of ShowHeroNewSkin into an exclusive one: from star
// 4 to 6 this looks at 5 and 6, while the other method called with the same numbers looks at 4, 5
// and 6.
int HeroConfig::GetHeroUnlockNewSkin(int star, int cardID, int oldStar) {
  return ShowHeroNewSkin(star, cardID, oldStar + 1);
}

int HeroConfig::ShowHeroNewSkin(int star, int cardID, int oldStar) {
  const auto skins = StarsGiving(StarAwardType::Skin, cardID, oldStar, star);
  // The last matching row wins, whereas NewAward takes the first. Whether the player has the skin
  // is not checked here.
  return skins.empty() ? kNone : skins.back()->AwardParam;
}

int HeroConfig::GetHeroUnlockNewHeadIcon(int star, int cardID, int oldStar) {
  const CardStarUpgradeConfig* award = NewAward(StarAwardType::HeadIcon, cardID, oldStar, star);
  return award ? award->AwardParam : kNone;
}

bool HeroConfig::GetHeroUnlockNewSpa(int star, int cardID, int oldStar) {
  return NewAward(StarAwardType::Spa, cardID, oldStar, star) != nullptr;
}

}  // namespace vorda
