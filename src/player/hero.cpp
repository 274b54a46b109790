/*
 * Keeps one heroine's state in step with the server's records and answers questions about it.
 * LoadData copies a whole record, converting its units and rebuilding her modifier sets, while the
 * setters and UpdateHeroInfo take single changes in between. The favor queries measure her points
 * against the config row of the level above hers. Modifier sets live both in a list, which battle
 * units read, and in a map by key, and the two have to change together. Sorting goes through a
 * replaceable function that turns a heroine into one number.
 */
#include "player/hero.h"

#include "battle/numeric/festra_lua.h"
#include "battle/numeric/modifier_unit.h"
#include "core/events/world_event.h"
#include "core/text/text.h"
#include "core/util/queries.h"
#include "design/cards/card_config.h"
#include "design/cards/card_enums.h"
#include "design/cards/card_series_design.h"
#include "design/cards/skin_config.h"
#include "design/food/food_config.h"
#include "design/framework/locale/number_texts.h"
#include "design/growth/warrior_road_configs.h"
#include "design/heroes/favor_config.h"
#include "design/heroes/hero_config.h"
#include "player/ports.h"
#include "player/wire_units.h"

namespace vorda {
namespace {

using enum Game::HeroInfoState;

/// What MaxFavorExp answers beyond the end of her curve.
constexpr int kUnknownFavorNeed = 999;

int NeedOf(const FavorConfig& level) { return level.BaseNeedValue + level.ExtraNeedValue; }

auto* FindEntry(auto& entries, int id) { return FindRecord(entries, &Game::HeroInfo::InfoID, id); }

// The flag is written before the event goes out, so a listener that reads it back finds the new
// value.
void SetAndAnnounce(bool& unlock, bool value) {
  unlock = value;
  WorldEvent::Dispatcher(EventConfig::HERO_DATA_EVENT);
}

// Skins without a row or a series are passed over, which is why the tests handed in may use
// SeriesConf without checking it.
bool AnySkin(const std::vector<int>& skinIDs, auto test) {
  return std::ranges::any_of(skinIDs, [&](int id) {
    const SkinConfig* skin = SkinConfig::_()->GetData(id);
    return skin && skin->SeriesConf && test(*skin);
  });
}

// A tie is not enough: two liked tags against one hated pass, one against one does not.
bool Likes(const HeroConfig& hero, const FoodConfig& dish) {
  using ExtentionBase::_IntersectionCount;
  return _IntersectionCount(hero.likeTag, dish.tag) > _IntersectionCount(hero.hateTag, dish.tag);
}

}  // namespace

Hero::Hero() = default;

Hero::Hero(const Game::HeroData& hd) {
  LoadData(hd);
  SetOrderDefault();
}

void Hero::LoadData(const Game::HeroData& hd) {
  HeroID = hd.HeroID;
  Config = HeroConfig::_()->GetData(HeroID);
  SetCurrentSkinID(hd.ShowCardID);
  Information = hd.Information;
  Voices = hd.Voices;

  FavorNum = hd.Favorability;
  FavorLevel = hd.FavorLevel;
  RelationLevel = hd.RelationLevel;
  SetCurrentFullPoint(hd.HungerPoint);
  MaxFullPoint = hd.MaxHungerPoint;
  FullPointUpdateTime = hd.HungerUpdateTime;

  // Each announces itself, to listeners that find the values after them still those of the last load.
  SetUnlockInvite(hd.UnlockInvite);
  SetUnlockFollow(hd.UnlockFollow);
  SetUnlockGuard(hd.UnlockGuard);
  SetUnlockSpa(hd.UnlockBathrobe);
  SetUnlockInviteEx(hd.UnlockInviteEx);

  Fatigue = FromHundredths(hd.Fatigue);
  FatigueMax = FromHundredths(hd.FatigueMax);
  FavorLevelMax = hd.FavorLevelMax;
  // A record value of 2500 becomes 0.25.
  GaidenActivityAdd = FromTenThousandths(hd.GaidenActivityAdd);
  HeroState = static_cast<Game::HeroState>(hd.HeroState);
  iHeroState = hd.HeroState;
  GainTime = hd.GainTime;
  OpenHonjin = hd.OpenHonjin;
  OpenFavorAddition = hd.OpenFavorAddition;
  MaxCardStar = hd.MaxCardStar;

  LoadModifiers(hd);
  // The record carries the whole history, so the old list is dropped first; without that, each
  // load would append every card again. The discovered foods below are only added to.
  CardHistorys.clear();
  for (const Game::CardHistory& entry : hd.CardHistorys) CardHistorys.push_back(entry.CardID);
  RefreshUnlockLikeFood(hd.FavorFoods);
}

void Hero::LoadModifiers(const Game::HeroData& hd) {
  // Emptied in place, because other objects read this same list. The map is cleared with it, and
  // sets added under other keys go too, so they have to be added again after a load.
  attrModifier.clear();
  dicAttrModifier.clear();
  RefreshWarriorRoadAttr(std::ssize(hd.WarriorRoad));

  TrainProp = hd.TrainProp;
  const auto training = std::make_shared<ModifierUnit>();
  for (const auto [attribute, value] : TrainProp) training->AddModAttr(attribute, Fix64::FromFloat(value));
  AddModifierUnit(TRAIN_PROP, training);
  // Runs last, when her own two sets are already in place.
  FestraLua::CallModifierFunction("load_hero_modifiers", this);
}

void Hero::AddModifierUnit(const std::string& key, std::shared_ptr<ModifierUnit> mu) {
  // The map finds the old set by its key, and its pointer then finds it in the list. A replacement
  // goes to the end of the list, not to the place of the old one.
  if (const auto old = dicAttrModifier.extract(key)) std::erase(attrModifier, old.mapped());
  if (!mu) return;
  attrModifier.push_back(mu);
  dicAttrModifier[key] = std::move(mu);
}

void Hero::RefreshWarriorRoadAttr(int lv) {
  const WarriorRoadGrowthConfig* table = WarriorRoadGrowthConfig::_();
  // Levels past the table use its last row: with 40 rows, 45 reads row 40. This relies on keys
  // that run from 1 without gaps.
  const WarriorRoadGrowthConfig* row = table->GetData(std::min<int>(lv, table->Keys().size()));
  if (!row) return AddModifierUnit(WARRIOR_ROAD, nullptr);
  const auto growth = std::make_shared<ModifierUnit>();
  // Attributes and values pair up by index, and at() throws if the row has fewer values. The set
  // is filled before it is registered, so the old one stays until the new one is complete.
  for (size_t i = 0; i < row->Attributes.size(); ++i) growth->AddModAttr(row->Attributes[i], Fix64(row->Values.at(i)));
  AddModifierUnit(WARRIOR_ROAD, growth);
}

int Hero::PreFavorLevel() const { return preFavorLevel; }

void Hero::SetPreFavorLevel(int value) {
  // With 3 pending, a call with 5 keeps 3, so the screen can show the whole rise. After a 0, the
  // next value is taken again.
  if (value == 0 || preFavorLevel == 0) preFavorLevel = value;
}

// IsFavorLevelup clears the note as it reads it, and the result is stored straight back, so
// calling this twice loses nothing.
void Hero::CacheFavorLevelUp() { _favorLevelUpCache = IsFavorLevelup(); }

bool Hero::IsFavorLevelup() {
  // The note is used up by the first call, even when the levels alone would answer true. After
  // that only the comparison counts: 3 pending at level 5 is true, 0 pending is false.
  return std::exchange(_favorLevelUpCache, false) || (preFavorLevel > 0 && preFavorLevel < FavorLevel);
}

const FavorConfig* Hero::FavorRow(int level) const {
  return Config ? FavorConfig::GetData(Config->FavorType, level) : nullptr;
}

float Hero::FavorExpPercent() const {
  // The points needed to leave a level stand in the row of the next one: 30 points towards a need
  // of 120 give 0.25. At the cap, without a row or with a need of 0 the answer is 1, which also
  // avoids dividing by zero.
  const FavorConfig* next = FavorLevel < FavorLevelMax ? FavorRow(FavorLevel + 1) : nullptr;
  return next && NeedOf(*next) > 0 ? static_cast<float>(FavorNum) / NeedOf(*next) : 1;
}

std::string Hero::FavorExpProgress() const {
  const bool growing = FavorLevel < FavorLevelMax;
  const FavorConfig* row = FavorRow(growing ? FavorLevel + 1 : FavorLevelMax);
  // At the cap the need stands on both sides, as in "120/120", whatever her points are. A missing
  // row gives "0/0".
  return row ? UtilGame::GetDivdeDes(growing ? FavorNum : NeedOf(*row), NeedOf(*row)) : "0/0";
}

int Hero::MaxFavorExp() const {
  // Looks one level up without regard to FavorLevelMax, so at the cap it still gives the next
  // row's need if there is one.
  const FavorConfig* next = FavorRow(FavorLevel + 1);
  return next ? NeedOf(*next) : kUnknownFavorNeed;
}

bool Hero::isFavorFull() const { return FavorLevel == FavorLevelMax; }

Color Hero::FavorColor() const { return {1, 0, 0, 1}; }

bool Hero::UnlockInvite() const { return unlockInvite; }
bool Hero::UnlockInviteEx() const { return unlockInviteEx; }
bool Hero::UnlockFollow() const { return unlockFollow; }
bool Hero::UnlockGuard() const { return unlockGuard; }
bool Hero::UnlockSpa() const { return unlockSpa; }
bool Hero::UnlockFavorBuff() const { return unlockFavorBuff; }

void Hero::SetUnlockInvite(bool value) { SetAndAnnounce(unlockInvite, value); }
void Hero::SetUnlockInviteEx(bool value) { SetAndAnnounce(unlockInviteEx, value); }
void Hero::SetUnlockFollow(bool value) { SetAndAnnounce(unlockFollow, value); }
void Hero::SetUnlockGuard(bool value) { SetAndAnnounce(unlockGuard, value); }
void Hero::SetUnlockSpa(bool value) { SetAndAnnounce(unlockSpa, value); }
void Hero::SetUnlockFavorBuff(bool value) { SetAndAnnounce(unlockFavorBuff, value); }

bool Hero::UnlockMovingSpa() const {
  return unlockSpa && AnySkin(UnlockSkins, [](const SkinConfig& skin) {
           return skin.SeriesConf->skinType == SkinType::Spa && skin.ActionType == SkinActionType::Dynamic;
         });
}

int Hero::CurrentSkinID() const { return currentSkinID; }

void Hero::SetCurrentSkinID(int skinID) {
  currentSkinID = skinID;
  // A skin without a row leaves the former series in place, and with it the head icon and the sort
  // key.
  if (const SkinConfig* skin = SkinConfig::_()->GetData(skinID)) CurrentSeriesConf = skin->SeriesConf;
}

bool Hero::HasSkin(int skinID) const { return Contains(UnlockSkins, skinID); }

bool Hero::HasUnlockSeries(int seriesID) const {
  return AnySkin(UnlockSkins, [=](const SkinConfig& skin) { return skin.SeriesConf->sid == seriesID; });
}

void Hero::AddUnlockSkin(int skinID) { UnlockSkins.push_back(skinID); }

std::string Hero::IconHead() const { return CurrentSeriesConf ? CurrentSeriesConf->IconHead : ""; }

bool Hero::hasFlashCard() const {
  // Goes by the history, so a card that the player has since given up still counts.
  return std::ranges::any_of(CardHistorys, [](int cardID) {
    const CardConfig* card = CardConfig::_()->GetData(cardID);
    return card && card->cardRarityType == CardRarityType::Flash;
  });
}

int Hero::CurrentFullPoint() const { return currentFullPoint; }

// Only the lower end is clamped. A value above the maximum is kept, and IsFull counts it as full.
void Hero::SetCurrentFullPoint(int value) { currentFullPoint = std::max(value, 0); }

bool Hero::IsFull() const { return currentFullPoint >= MaxFullPoint; }

void Hero::InitFullPointUpdateTask() { StopFullPointUpdateTask(); }

void Hero::StopFullPointUpdateTask() {}

void Hero::Destroy() { StopFullPointUpdateTask(); }

const std::vector<const FoodConfig*>& Hero::AllLikeFood() {
  // Worked out on first use and kept. LoadData does not reset it, so it holds only while she
  // remains the same heroine. An empty result is not remembered, and the next call searches again.
  if (!Config || !allLikeFood.empty()) return allLikeFood;
  for (const FoodConfig* dish : FoodConfig::_()->Rows()) {
    // The tags of each variant are tested, but its base dish is what gets listed: if 101 and 102
    // both pass and share base 100, then 100 appears once.
    const FoodConfig* base = Likes(*Config, *dish) ? FoodConfig::_()->GetData(dish->baseID) : nullptr;
    if (base && !Contains(allLikeFood, base)) allLikeFood.push_back(base);
  }
  return allLikeFood;
}

void Hero::RefreshUnlockLikeFood(std::span<const int> ids) {
  for (const int id : ids) {
    // Known ids are left alone and ids without a row are dropped, so every stored pointer can be
    // used without a check.
    if (const FoodConfig* dish = FoodConfig::_()->GetData(id)) unlockLikeFood.try_emplace(id, dish);
  }
}

bool Hero::HasUnlockFood() const { return !unlockLikeFood.empty(); }

std::vector<const FoodConfig*> Hero::UnlockFoodList() const {
  std::vector<const FoodConfig*> dishes;
  // The map keeps the order of insertion, so the dishes come out in the order in which they were
  // discovered.
  for (const auto& [id, dish] : unlockLikeFood) dishes.push_back(dish);
  return dishes;
}

bool Hero::IsUnlockLikeFood(int id) const { return unlockLikeFood.contains(id); }

int Hero::UnlockFoodCount() const { return std::ssize(unlockLikeFood); }

Game::HeroInfo* Hero::GetHeroInfo(int id) {
  Game::HeroInfo* entry = FindEntry(Information, id);
  // Profile entries win: an id found in both lists gives the profile one. GetHeroInfoState takes a
  // type and can tell them apart.
  return entry ? entry : FindEntry(Voices, id);
}

Game::HeroInfoState Hero::GetHeroInfoState(Game::HeroInfoType type, int id) const {
  const auto* entries = EntriesOf(*this, type);
  const Game::HeroInfo* entry = entries ? FindEntry(*entries, id) : nullptr;
  // An unknown type and an entry she does not have both read as locked.
  return entry ? entry->InfoState : HeroInfoState_Lock;
}

void Hero::UpdateHeroInfo(const Game::HeroInfoData& data) {
  auto* entries = EntriesOf(*this, data.HeroInfoType);
  if (!entries) return;
  // The same message means two things by turn: the first for an id adds it as unread, the next
  // marks it read, and further ones change nothing.
  if (Game::HeroInfo* known = FindEntry(*entries, data.InfoID)) {
    known->InfoState = HeroInfoState_Read;
    return;
  }
  // Growing the list may move its entries, so pointers from GetHeroInfo must not be kept across
  // this call.
  entries->push_back({data.InfoID, HeroInfoState_Unread});
  if (data.HeroInfoType == Game::HeroInfoType::HeroInfoType_Voices) engine::Global<PlayerPorts>().showCollectTip(4);
}

// Keys of 3000 here and 2000 there give -1000, which puts this one first. Both keys come from this
// heroine's own function, so those sorted together need the same one, with keys whose difference
// fits an int.
int Hero::CompareTo(const Hero& other) const { return GetOrder(other) - GetOrder(*this); }

// With an empty function everyone gets -1, and CompareTo then finds all equal.
int Hero::GetOrder(const Hero& target) const { return order ? order(target) : -1; }

int Hero::defaultSort(const Hero& target) {
  const int series = target.CurrentSeriesConf ? target.CurrentSeriesConf->sid : 0;
  // A guard of series 2 with id 15 gets 10000 + 2000 + 15 = 12015. The weights keep the three keys
  // apart while series numbers stay below 10 and ids below 1000.
  return (target.unlockGuard ? 10000 : 0) + 1000 * series + target.HeroID;
}

void Hero::SetOrderFunc(Func<int(const Hero&)> func) { order = std::move(func); }

void Hero::SetOrderDefault() { order = &defaultSort; }

}  // namespace vorda
