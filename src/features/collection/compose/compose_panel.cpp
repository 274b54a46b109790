/*
 * Lists the player's card chips and composes a card from the chosen stack. OnShow turns the chip
 * items into the list, a tap on a cell copies its stack into chip and shows the card it makes, and
 * OnCompose sends the request for that stack. The reply brings the uid of the new card, which is
 * handed to ComposeDisplay before the gained card is shown.
 */
#include "features/collection/compose/compose_panel.h"

#include "assets/pictures.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "features/collection/compose/compose_display.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/ports.h"
#include "net/requests/card_protocols.h"
#include "player/player_resources.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/help/help_info.h"
#include "ui/widgets/holders/holders.h"

namespace vorda {
namespace {

constexpr int kLayout = 12;
constexpr Vector2 kPortraitOffset{0, 0};
constexpr int kUICamera1 = 1;

}  // namespace

int ComposePanel::GetLayout() const { return kLayout; }

void ComposePanel::OnReady() {
  btnBack->AddClickEvent(Bind(this, &ComposePanel::Close));
  btnCompose->AddClickEvent(Bind(this, &ComposePanel::OnCompose));
  gridCard->OnClick = Bind(this, &ComposePanel::OnClick);
  HelpInfoManager::Instance().Regist(btnHelp);
}

void ComposePanel::OnShow() {
  CBBridgePanelBase::OnShow();
  std::vector<CardChip> chips;
  for (const std::shared_ptr<Item>& item : PlayerResources::Instance()->GetItems(ItemType::GOODS_TYPE_CARDCHIP)) {
    // Items that CardChip::Of makes no chip from are left out.
    if (std::optional<CardChip> made = CardChip::Of(item)) chips.push_back(std::move(*made));
  }
  gridCard->SetData(std::move(chips), 0);
}

void ComposePanel::OnClick(Handle<CardView> cell) {
  cardView = cell;
  chip = cell->Data();
  btnCompose->Source()->SetActive(chip.CanCompose());
  const CardConfig& card = *chip.config;
  const HeroConfig* hero = card.HeroConf();
  txtCVName->SetText(hero ? ExtentionNorra::ToI18n(hero->CVName) : "");
  imgCardArtist->SetTexture(
      PaintingMgr::ShowUIPainting(card.PaintingID(), SceneType::Normal, false, kPortraitOffset, "", "", kUICamera1)
          .As<engine::Texture>());
  // Takes the size from the texture, so it has to follow SetTexture.
  imgCardArtist->SetNativeSize();
  UtilGame::ShowImage(imgCardRarity, card.RarityWordRes());
  UtilGame::ShowImage(imgCardName, card.ArtNameImage());
  // The rarity's number is the index, so the colours must be in the order of the enum.
  imgRarityFlare->SetColor(colorRarity->Item(static_cast<int>(card.Rarity)));
}

void ComposePanel::OnCompose() {
  // Without an item in chip there is no stack to send.
  if (!chip.item) return;
  // The reply works from this copy, as the player may tap another stack, and so change chip,
  // before it comes.
  const CardChip composing = chip;
  // Asked before the request goes out, because by the time of the reply the card is already among
  // the player's.
  const bool isNew = PlayerResources::Instance()->CheckNewCard(composing.config->CardId);
  ComposeProtocol::SendRPC(Bind(this,
                                [composing, isNew](int uid) {
                                  const std::shared_ptr<Card> card = PlayerResources::Instance()->GetCard(uid);
                                  if (!card) return;
                                  ComposeDisplay::card = card;
                                  engine::Global<ModePorts>().showGainedCard(composing.config->CardId, isNew, false,
                                                                             nullptr);
                                }),
                           composing.item->ItemID);
}

void ComposePanel::CardView::OnReady() {
  GridItem::OnReady();
  selectComponent = imgSelect->GetTransform();
  btnRarity->AddClickEvent(Bind(this, &CardView::Click));
}

void ComposePanel::CardView::OnRefresh() {
  const CardChip& shown = data;
  // Sets the bar without raising the slider's change event, as only the display changes here.
  sliExp->SetValueWithoutNotify(shown.Progress());
  txtExp->SetText(shown.ProgressDes());
  UtilGame::ShowImage(imgClass, shown.config->IconClass());
  UtilGame::ShowImage(imgIcon, shown.config->IconHead());
  UtilGame::ShowImage(imgRarity, shown.config->RarityHeadRes());
}

}  // namespace vorda
