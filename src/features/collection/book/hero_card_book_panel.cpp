/*
 * Shows the cards of one heroine in up to three slots, each with its pictures, its unlock lines
 * and the way to get it. HeroCardBookPanel::SetData sorts and places the cards, then hands each to
 * a HeroCardItem. The item stores the config before anything else, because ShowUnlockRows and
 * GetRetrieveTips read it from m_cardConfig. The slots are filled in OnReady, so a heroine given
 * before that would find none to draw in. HeroCardFlowerItem works apart from the panel and draws
 * a single star award.
 */
#include "features/collection/book/hero_card_book_panel.h"

#include <algorithm>
#include <vector>

#include "assets/pictures.h"
#include "core/text/format.h"
#include "design/cards/card_config.h"
#include "design/cards/card_growth_configs.h"
#include "design/cards/card_series_design.h"
#include "design/cards/star_levels.h"
#include "design/framework/locale/to_i18n.h"
#include "design/profile/icon_configs.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "player/player_resources.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

constexpr char kPicturePath[] = "UIMain/Img/Bg/growroad/";
constexpr int kUnlockSlots = 4;
constexpr float kCardPitch = 444;
constexpr float kCardOffset = -104;
constexpr float kCardY = -3;

constexpr char kBattleIcon[] = "uimain/starup/starup_icon_wushichuzhan";
constexpr char kBattleTitle[] = "fight_card_unlock_title_1";

std::string IconPath(int iconID) {
  // An icon ID without a row gives an empty path instead of a null read.
  const IconConfig* icon = IconConfig::_()->GetData(iconID);
  return icon ? icon->ResPath : "";
}

void SetText(Handle<GameObject> object, const std::string& text) {
  object->GetComponent<engine::Text>()->SetText(text);
}

}  // namespace

void HeroCardBookPanel::OnReady() {
  m_backBtn->AddClickEvent(Bind(this, &HeroCardBookPanel::Close));
  m_cardItems = {card1, card2, card3};
}

void HeroCardBookPanel::SetData(int heroID) {
  // m_heroID starts at 0, so a first call with 0 also returns here and leaves the slots as they
  // are.
  if (heroID == m_heroID) return;
  m_heroID = heroID;
  std::vector<CardConfig*> cards = CardConfig::_()->GetCardListByHeroID(heroID);
  // The order matters beyond looks: the card that lands in slot 0 is drawn as the first one and
  // gets other unlock texts. The stable sort keeps cards of equal rarity in the order of the
  // config list.
  std::ranges::stable_sort(cards, {}, &CardConfig::Rarity);
  const int count = static_cast<int>(cards.size());
  for (int slot = 0; slot < std::ssize(m_cardItems); ++slot) {
    const Handle<HeroCardItem> item = m_cardItems[slot];
    item->GetGameObject()->SetActive(slot < count);
    if (slot >= count) continue;
    item->SetData(cards[slot], slot == 0);
    // Centres the row around kCardOffset. One card sits at -104; two sit at -326 and 118; three at
    // -548, -104 and 340.
    const float x = -(count - 1) * 0.5f * kCardPitch + kCardOffset + slot * kCardPitch;
    item->GetComponent<RectTransform>()->SetAnchoredPosition({x, kCardY});
  }
}

Handle<GameObject> HeroCardItem::Part(std::string_view path) const { return GetGameObject()->FindChild(path); }

void HeroCardItem::SetData(const CardConfig* config, bool isFirst) {
  m_cardConfig = config;
  UtilGame::ShowImage(imgRarityIcon, config->RarityWordRes());
  const CardSeriesDesign* series = config->defaultSeriesConfig();
  UtilGame::ShowImage(IconImg, series ? kPicturePath + series->name : "");
  UtilGame::ShowImage(BGImg, config->FrameBigBg());
  NotOwnObj->SetActive(PlayerResources::Instance()->CheckNewCard(config->CardId));
  UtilGame::ShowImage(Part("zhandouka/cardTagImg")->GetComponent<engine::Image>(), config->cardRarityTypePath());
  SetText(Part("zhandouka/cardTagText"), config->cardRarityTypeName());
  ShowUnlockRows(isFirst);
  std::string tips;
  const bool canGet = GetRetrieveTips(tips);
  GetFromRootObj->SetActive(canGet);
  if (canGet) GetFromText->SetText(tips);
}

// Collects the lines for the card's rarity type, then draws them into the fixed slots. The include
// text is shown only on cards after the first.
void HeroCardItem::ShowUnlockRows(bool isFirst) {
  const Handle<GameObject> include = Part("UnlockRoot/includeTips");
  SetText(Part("UnlockRoot/Title"), ExtentionNorra::ToI18n(isFirst ? "card_book_can_unlock" : "card_book_more_unlock"));
  include->SetActive(!isFirst);
  std::vector<UnlockRow> rows;
  // Pairs icon and title by index, so the title list must be at least as long as the icon list.
  // UnlockRow keeps the title as a view, so the titles must outlive `rows`.
  const auto addAll = [&rows](const CardConfig::UnlockLines& icons, const CardConfig::UnlockLines& titles) {
    for (int line = 0; line < std::ssize(icons); ++line) rows.push_back({std::string(icons[line]), titles[line]});
  };
  // A type without a case here adds no rows, and the loop below then hides all four slots.
  switch (m_cardConfig->cardRarityType) {
    case CardRarityType::Battle:
      rows.push_back({kBattleIcon, kBattleTitle});
      if (!isFirst) SetText(include, "");
      break;
    case CardRarityType::Restrain:
      // The first card lists the battle line itself; a later one leaves it out and shows the
      // include text instead.
      if (isFirst) rows.push_back({kBattleIcon, kBattleTitle});
      addAll(CardConfig::RestrainCardUnlockIcon, CardConfig::RestrainCardUnlockTitle);
      if (!isFirst) SetText(include, ExtentionNorra::ToI18n("card_book_restrain_include_tips"));
      break;
    case CardRarityType::Flash:
      // The list must hold at least one line, since front() is written to right after.
      addAll(CardConfig::FlashCardUnlockIcon, CardConfig::FlashCardUnlockTitle);
      // The first line is the card's own head.
      rows.front().icon = IconPath(m_cardConfig->headIcon);
      if (!isFirst) SetText(include, ExtentionNorra::ToI18n("card_book_flash_include_tips"));
      break;
  }
  for (int slot = 0; slot < kUnlockSlots; ++slot) {
    // The children are numbered from 1: slot 0 is unlock1, slot 3 is unlock4.
    const Handle<GameObject> unlock = Part(Format("UnlockRoot/unlock{0}", slot + 1));
    unlock->SetActive(slot < std::ssize(rows));
    if (slot >= std::ssize(rows)) continue;
    UtilGame::ShowImage(unlock->FindChild("icon")->GetComponent<engine::Image>(), rows[slot].icon);
    SetText(unlock->FindChild("title"), ExtentionNorra::ToI18n(rows[slot].title));
  }
}

bool HeroCardItem::GetRetrieveTips(std::string& tips) const {
  tips.clear();
  const std::string& way = m_cardConfig->GetWay;
  if (way.empty()) return false;
  tips = ExtentionNorra::ToI18n(way);
  return true;
}

void HeroCardFlowerItem::SetData(const CardStarUpgradeConfig* config) {
  m_config = config;
  switch (config->AwardType) {
    case StarAwardType::Skin:
      UtilGame::ShowImage(IconImg, "uimain/StarUp/starup_icon_waiguan");
      FlowerName->SetText(ExtentionNorra::ToI18n("new_facade"));
      break;
    case StarAwardType::Spa:
      UtilGame::ShowImage(IconImg, "uimain/StarUp/starup_icon_yuyijiesuo");
      FlowerName->SetText(ExtentionNorra::ToI18n("bathrobe"));
      break;
    case StarAwardType::HeadIcon:
      // Without its row the icon keeps its picture, and still takes that picture's size.
      if (const IconConfig* icon = IconConfig::_()->GetData(config->AwardParam))
        UtilGame::ShowImage(IconImg, icon->ResPath);
      // The scale is set outright, not multiplied, so filling the same item again does not shrink
      // the icon further.
      IconImg->SetNativeSize();
      IconImg->GetTransform()->SetLocalScale(Vector3(0.74f));
      FlowerName->SetText(ExtentionNorra::ToI18n("herohead"));
      break;
    // Other award types leave icon and name as they were; the title below is still written.
    default: break;
  }
  FlowerTitle->SetText(Format(ExtentionNorra::ToI18n("hero_card_flower"), CoreUtils::GetStarLevel(config->starLevel)));
}

}  // namespace vorda
