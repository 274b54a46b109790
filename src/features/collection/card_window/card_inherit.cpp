/*
 * Runs the window in which a card exchanges level and stars with another card of its series.
 * setCard fixes the target and fills the grid with the other cards; a click on a cell reaches
 * OnClick through the cell's signal, stores the choice and redraws both panels as before and
 * after. OnConfirm asks once more, and OnInherit sends the request, then closes the window and
 * opens the star-up display. Window and cells share the choice through two static members, so
 * OnDispose has to clear them.
 */
#include "features/collection/card_window/card_inherit.h"

#include <algorithm>

#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/objects/hierarchy.h"
#include "core/text/format.h"
#include "core/util/values.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/heroes/hero_config.h"
#include "design/profile/icon_configs.h"
#include "design/weapons/weapon_config.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/collection/card_window/card_star_up_display.h"
#include "features/collection/card_window/grow_road_detail_panel.h"
#include "features/collection/card_window/hero_property.h"
#include "features/collection/confirm_again_panel.h"
#include "features/portrait/painting/painting_mgr.h"
#include "net/requests/card_protocols.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/cards/card_widget.h"
#include "ui/displays/effect_loading.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/stars_level.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/effects/ui_masks.h"

namespace vorda {
namespace {

// These numbers are part of the object names hero1 and hero2 and also go to PaintingMgr, so they
// must match the layout.
constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr char kJoinEffect[] = "effect/prefabe/uieffect_jicheng";
constexpr int kJoinEffectOffset = -6;
/// The button answers this long after the first choice, when the effect has joined the cards.
constexpr float kButtonDelay = 0.34f;
constexpr char kShort[] = "FF0000FF";
constexpr char kEnough[] = "FFFFFFFF";

std::string L(std::string_view key) { return ExtentionNorra::ToI18n(key); }

Handle<engine::Text> TextAt(Handle<Transform> panel, std::string_view path) {
  return panel->Find(path)->GetGameObject()->GetComponent<engine::Text>();
}

void SetShown(Handle<Transform> panel, std::string_view path, bool shown) {
  panel->Find(path)->GetGameObject()->SetActive(shown);
}

/// Candidates in the exploration team last, then the higher levels, then the older cards.
bool ComesFirst(const std::shared_ptr<Card>& a, const std::shared_ptr<Card>& b) {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  const bool aAway = player->IsCardInTokoyo(*a);
  const bool bAway = player->IsCardInTokoyo(*b);
  // Being away outranks level: a level 50 card at home comes before a level 80 card that is away.
  // Two level 50 cards at home are ordered by the lower instanceID.
  if (aAway != bAway) return bAway;
  if (a->Level != b->Level) return a->Level > b->Level;
  return a->instanceID < b->instanceID;
}

}  // namespace

std::shared_ptr<Card> CardInherit::selectCard = engine::FirstValue<selectCard>();
Handle<CardInherit::CardView> CardInherit::selectCardView = engine::FirstValue<selectCardView>();

// A candidate

void CardInherit::CardView::OnReady() {
  GridItem::OnReady();
  selectComponent = imgSelect->GetTransform();
  mask = Source()->GetComponentInParent<UIImageMask>();
  panel = CBGameUIManager::Instance()->GetPanel(kPanelName).As<CardInherit>();
}

void CardInherit::CardView::OnRefresh() {
  const std::shared_ptr<Card> card = Data();
  imgSelect->SetActive(card == selectCard);
  // The widget of the last refresh has to go first, or each refresh would stack another card on
  // it.
  ExtentionNorra::ClearChild(imgCard->GetGameObject());
  const bool away = PlayerResources::Instance()->IsCardInTokoyo(*card);
  // A card that is away gets an empty action, so a click on its widget doesn't reach
  // onSelectedSelf.
  UtilGame::CreateCard(imgCard, card.get(), away ? Action<>() : Action<>(Bind(this, &CardView::onSelectedSelf)));
  ignorMask_imgIntokoyo->SetActive(away);
  if (mask) mask->SetMat();
}

void CardInherit::CardView::onSelectedSelf() {
  const std::shared_ptr<Card> card = Data();
  const std::shared_ptr<Card> target = panel ? panel->TargetCard() : nullptr;
  if (!card || !target) return;
  // Stars go both ways, so each card must be able to hold the other's. With the target at star
  // level 8, a candidate whose starMax is 6 is refused, and the earlier choice stays as it was.
  if (card->config->starMax < target->StarLevel || target->config->starMax < card->StarLevel) {
    return TipsToolPanel::Show(L("CardInheritMaxStar"), -1);
  }
  // Has to run before _onClick: OnClick overwrites selectCardView with the new cell, and the old
  // highlight could then no longer be reached.
  if (const Handle<CardView> previous = selectCardView) previous->imgSelect->SetActive(false);
  _onClick(this);
  imgSelect->SetActive(true);
}

// The window

bool CardInherit::canOpenWin(const std::shared_ptr<Card>& card) {
  if (!card) return false;
  const SharedVector<Card> series = PlayerResources::Instance()->GetCardBySeriesID(card->config->SeriesID);
  return std::ranges::any_of(series, [&](const std::shared_ptr<Card>& other) { return other != card; });
}

std::shared_ptr<Card> CardInherit::SelectedCard() { return selectCard; }

void CardInherit::OnReady() {
  CBBridgePanelBase::OnReady();
  for (const auto& [object, cell] : gridCard->itemDic) cell->_onClick.Add(Bind(this, &CardInherit::OnClick));
  btnInherit->AddClickEvent(Bind(this, &CardInherit::OnConfirm));
  btnBack->AddClickEvent(Bind(this, [this] { CBGameUIManager::Instance()->CloseWindow(PanelName()); }));
  behaviour = Source()->AddComponent<Component>();
  tips->SetText(L("inheritTips"));
  UtilGame::SetItemIcon(itemIcon, nullptr, GlobalDesignConfig::CardInheritItemID, 0, true, false);
  updateStamina({});
}

void CardInherit::onActive() {
  CBBridgePanelBase::onActive();
  WorldEvent::RegisterEvent(EventConfig::Sakura_EVENT, Bind(this, &CardInherit::updateStamina));
}

void CardInherit::OnDispose() {
  CBBridgePanelBase::OnDispose();
  WorldEvent::UnRegisterEvent(EventConfig::Sakura_EVENT, Bind(this, &CardInherit::updateStamina));
  // Static members outlive the window. Left set, they would make the next window start with a card
  // already chosen and keep that card alive.
  selectCard = nullptr;
  selectCardView = nullptr;
  PaintingMgr::ClearUIPainting(0);
  if (const Handle<GrowRoadDetailPanel> window = CBGameUIManager::Instance()->GetPanel<GrowRoadDetailPanel>()) {
    window->PropertyPanel->Fresh();
    GrowRoadDetailPanel::FreshPanel(false);
  }
}

void CardInherit::updateStamina(const CBEvent& e) {
  const int held = PlayerResources::Instance()->GetItemCount(GlobalDesignConfig::CardInheritItemID);
  txtNum->SetText(Format("{0}/{1}", held, GlobalDesignConfig::CardInheritItemCount));
  txtNum->SetColor(UtilGame::FormatColor(held < GlobalDesignConfig::CardInheritItemCount ? kShort : kEnough));
}

void CardInherit::setCard(std::shared_ptr<Card> card) {
  sCard = std::move(card);
  ShowCard(sCard, nullptr, kRight);
  showCardLeft();
  SharedVector<Card> candidates = PlayerResources::Instance()->GetCardBySeriesID(sCard->config->SeriesID);
  // The local list can hold the target too, which must not be offered as its own partner.
  std::erase(candidates, sCard);
  std::ranges::stable_sort(candidates, ComesFirst);
  gridCard->SetData(std::move(candidates), -1);
}

Handle<Transform> CardInherit::CardPanel(int index) const {
  return Source()->GetTransform()->Find(Format("hero{0}", index));
}

void CardInherit::DrawPainting(int index, int paintingID) {
  const Handle<engine::RawImage> picture =
      CardPanel(index)->Find("mask/bg")->GetGameObject()->GetComponent<engine::RawImage>();
  picture->SetTexture(PaintingMgr::ShowUIPainting(paintingID, SceneType::Battle, false, Vector2(0), "", "", index)
                          .As<engine::Texture>());
}

// The shared choice decides the state: without one, the target's own painting appears in the
// material of Mat2 with the tip; with one, Mat1 and the details appear. leftPainting isn't updated
// here, so at the first choice ShowCard still finds -1 and draws the chosen card's painting over
// this one.
void CardInherit::showCardLeft() {
  const Handle<Transform> left = CardPanel(kLeft);
  const bool chosen = selectCard != nullptr;
  DrawPainting(kLeft, sCard->config->PaintingID());
  for (const char* part : {"txtLevel", "txtweapon", "txtname1", "stars"}) SetShown(left, part, chosen);
  SetShown(left, "tips", !chosen);
  const Handle<engine::RawImage> picture = left->Find("mask/bg")->GetGameObject()->GetComponent<engine::RawImage>();
  picture->SetMaterial((chosen ? Mat1 : Mat2)->GetMaterial());
}

// Looks up the look gained on the way from the card's own star level to newStar; without a row the
// config's painting serves. From star 4 to 7 the call is ShowHeroNewSkin(7, CardId, 4), with the
// new star first.
int CardInherit::PaintingAt(const Card& card, int newStar) {
  const int skin = HeroConfig::ShowHeroNewSkin(newStar, card.config->CardId, card.StarLevel);
  const CardSeriesDesign* look = CardSeriesDesign::_()->GetData(skin, SkinType::Advance);
  return look ? look->PaintingID : card.config->PaintingID();
}

// A null otherCard hides the arrow and the second level. For the left panel a card must already be
// chosen, because the last part reads it without a test; OnClick stores it before calling.
void CardInherit::ShowCard(const std::shared_ptr<Card>& card, const std::shared_ptr<Card>& otherCard, int index) {
  const Handle<Transform> panel = CardPanel(index);
  TextAt(panel, "txtLevel/level1")->SetText(std::to_string(card->Level));
  TextAt(panel, "txtLevel/level2")->SetText(otherCard ? std::to_string(otherCard->Level) : "");
  SetShown(panel, "txtLevel/arrow", otherCard != nullptr);
  TextAt(panel, "txtname1/txtName")->SetText(card->SeriesConfig() ? card->SeriesConfig()->showName : "");
  panel->Find("stars")->GetGameObject()->GetComponent<StarsLevel>()->SetCount(
      card->StarLevel, card->StarMax(), otherCard ? otherCard->StarLevel : 0, false);
  // Rarities 1 to 5 map to indexes 0 to 4. A rarity of 0 is raised to 1 and a 7 lowered to 5,
  // which keeps the index in range.
  const int rarity = std::clamp(static_cast<int>(card->config->Rarity), 1, static_cast<int>(rarityColor.size()));
  panel->Find("bg_light")
      ->GetGameObject()
      ->GetComponent<engine::Image>()
      ->SetColor(UtilGame::FormatColor(rarityColor[rarity - 1]));
  UtilGame::ShowImage(panel->Find("txtname1/rarity")->GetGameObject()->GetComponent<engine::Image>(),
                      card->config->RarityWordRes());
  const Handle<RectTransform> weaponView = panel->Find("txtweapon/bg/weaponView").As<RectTransform>();
  // Cleared even when the card has no weapon, or the weapon of the card shown before would stay on
  // view.
  ExtentionNorra::ClearChild(weaponView->GetGameObject());
  if (card->Weapon) {
    UtilGame::CreateItem(weaponView, card->Weapon->config->WeaponPrototypeId, 1, false, {Any(card->Weapon), Any(1.0f)});
  }

  const std::shared_ptr<Card>& chosen = selectCard;
  if (index == kLeft && chosen) {
    // The paintings preview the result, so the star levels are crossed. With the target at star 4
    // and the chosen card at 7, the left painting is looked up for 4 and the right one for 7.
    const int painting = PaintingAt(*chosen, sCard->StarLevel);
    if (painting != leftPainting) DrawPainting(kLeft, leftPainting = painting);
  }
  const int right = chosen ? PaintingAt(*sCard, chosen->StarLevel) : card->PaintingID();
  if (right != rightPainting) DrawPainting(kRight, rightPainting = right);
  // Unlocks follow from a pair of cards, so a draw of the right panel hides both marks and ends
  // here.
  if (index != kLeft) {
    unlockSpa->SetActive(false);
    unlockIcon->SetActive(false);
    return;
  }
  const int cardID = sCard->config->CardId;
  const int icon = HeroConfig::GetHeroUnlockNewHeadIcon(chosen->StarLevel, cardID, sCard->StarLevel);
  unlockSpa->SetActive(HeroConfig::GetHeroUnlockNewSpa(chosen->StarLevel, cardID, sCard->StarLevel));
  unlockIcon->SetActive(icon != -1);
  if (const IconConfig* row = icon != -1 ? IconConfig::_()->GetData(icon) : nullptr) {
    UtilGame::ShowImage(headIcon, row->ResPath);
  }
  // setCard drew the right panel while nothing was chosen, so the values after the exchange are
  // added here. For a target of level 20 and a chosen card of level 60, level1 stays 20 and level2
  // becomes 60.
  const Handle<Transform> rightPanel = CardPanel(kRight);
  TextAt(rightPanel, "txtLevel/level2")->SetText(std::to_string(chosen->Level));
  SetShown(rightPanel, "txtLevel/arrow", true);
  rightPanel->Find("stars")->GetGameObject()->GetComponent<StarsLevel>()->SetCount(sCard->StarLevel, sCard->StarMax(),
                                                                                   chosen->StarLevel, false);
}

// The choice is stored first because showCardLeft and ShowCard both read it from the shared
// member.
void CardInherit::OnClick(Handle<CardView> item) {
  selectCard = item->Data();
  selectCardView = item;
  // exchange returns the old value and leaves false behind, so the left details and the join
  // effect are started by the first choice only.
  if (std::exchange(isFirst, false)) {
    showCardLeft();
    behaviour->StartRoutine(EnableButton(this));
  }
  ShowCard(selectCard, sCard, kLeft);
}

Routine CardInherit::EnableButton(Handle<CardInherit> self) {
  self->_eff = UtilGame::ShowEffect(self->effectPos, kJoinEffect, kJoinEffectOffset, true);
  co_await engine::Seconds(kButtonDelay);
  self->btnInherit->GetButton()->SetInteractable(true);
}

void CardInherit::OnConfirm() {
  const std::shared_ptr<Card>& chosen = selectCard;
  if (!chosen) return;
  std::string warning;
  if (sCard->config->Rarity < chosen->config->Rarity) warning = L("CardInheritConfirm2");
  // The warnings aren't joined: this test comes last and replaces the one for rarity. A target of
  // level 60 and rarity 3 with a chosen card of level 40 and rarity 4 shows only
  // CardInheritConfirm3.
  if (chosen->Level < sCard->Level) warning = L("CardInheritConfirm3");
  ConfirmAgainPanel::Show(Bind(this, &CardInherit::OnInherit), L("CardInheritConfirm1"), warning);
}

void CardInherit::OnInherit() {
  // Copies rather than references, because closing the window clears selectCard, and the callback
  // keeps its own copies of what it needs.
  const std::shared_ptr<Card> chosen = selectCard;
  const std::shared_ptr<Card> target = sCard;
  if (!chosen || !target) return;
  // Stars and unlocks are read before the request goes out: the display compares the state before
  // and after, and the cards may have changed when the callback runs.
  const int oldStar = target->StarLevel;
  const int newStar = chosen->StarLevel;
  const int cardID = target->config->CardId;
  const int newIcon = HeroConfig::GetHeroUnlockNewHeadIcon(newStar, cardID, oldStar);
  const bool newSpa = HeroConfig::GetHeroUnlockNewSpa(newStar, cardID, oldStar);
  CardInheritProtocol::SendRPC(Bind(this,
                                    [=, this] {
                                      engine::Log::Info("CardInherit succ");
                                      CBGameUIManager::Instance()->CloseWindow(PanelName());
                                      const Handle<CardStarUpDisplay> display =
                                          CBGameUIManager::Instance()
                                              ->OpenWindow(CardStarUpDisplay::kPanelName, false, false, nullptr)
                                              .As<CardStarUpDisplay>();
                                      if (display)
                                        display->ShowCardStarUp(target, newStar, oldStar, newIcon, newSpa, 0, true);
                                    }),
                               {.CardUID = chosen->instanceID, .ConsumeUID = target->instanceID});
}

}  // namespace vorda
