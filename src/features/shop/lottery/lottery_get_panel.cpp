/*
 * Prepares the cards of a draw or of a single gain, then hands the panel to the `LotteryAnimation`
 * script, which runs the reveal. Init and PlayNewCard are the two ways in: both fill _itemList and
 * the card lists before starting the script. The script comes back through LoadCard for a card's
 * detail and through FinishAnimator for the grid, whose cells take their data from _itemList.
 * Disposal runs the stored close callbacks, tells the script to close and withdraws the grid's
 * guide trigger.
 */
#include "features/shop/lottery/lottery_get_panel.h"

#include <algorithm>
#include <charconv>

#include "assets/pictures.h"
#include "battle/numeric/unit.h"
#include "core/objects/hierarchy.h"
#include "core/text/text.h"
#include "design/cards/card_config.h"
#include "design/cards/skill_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/items/item_config.h"
#include "design/shop/lottery_configs.h"
#include "engine/object/enum_names.h"
#include "engine/scene/layers.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "features/guide/guide_manager.h"
#include "features/portrait/chibis.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "player/card.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "script/binding/lua_table.h"
#include "script/vorda_lua.h"
#include "ui/dialogs/skill_tips_panel.h"
#include "ui/displays/cards/big_card_widgets.h"
#include "ui/displays/effect_loading.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using TriggerType = GuideEnums::TriggerType;

// Each name is used both to raise a guide trigger and to cancel it, so the pair must stay the
// same. The grid's is raised at the end of FinishAnimator and cancelled in OnDispose; the buttons'
// is raised by the animation event and cancelled when its object is disabled.
constexpr char kGridTrigger[] = "lotteryBtnOK";
constexpr char kButtonsTrigger[] = "LotteryGetPanel";

void CallScript(std::string_view function, const Any& argument) {
  VordaLua::Globals().GetInPath<LuaFunction>(function).Call(argument);
}

void RaiseTrigger(const char* param) {
  if (!GuideManager::IsGuideOver()) GuideManager::RaiseTrigger(TriggerType::InitOver, param);
}

void RaiseTriggerCancel(const char* param) {
  if (!GuideManager::IsGuideOver()) GuideManager::RaiseTriggerCancel(param);
}

/// The digits of a cell's name, "item (3)" giving 3; 0 without any.
int IndexOfName(std::string_view name) {
  std::string digits(name);
  // All digits are joined, wherever they stand: "item2 (3)" would give 23, so a cell's name should
  // carry one number only. With no digits, or a number too large for an int, from_chars leaves
  // index at 0.
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  int index = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), index);
  return index;
}

// Null means that the rarity has no effect, which AddRarityEffect takes as a normal result. The
// default covers R and any rarity not listed here.
const char* RarityEffect(CardRarity rarity) {
  switch (rarity) {
    case CardRarity::N: return nullptr;
    case CardRarity::SR: return "Effect/Prefabe/uieffect_bigcard_sr";
    case CardRarity::SSR: return "Effect/Prefabe/uieffect_bigcard_ssr";
    case CardRarity::UR: return "Effect/Prefabe/uieffect_bigcard_ur";
    default: return "Effect/Prefabe/uieffect_bigcard_r";
  }
}

void ShowAtlas(Handle<engine::Image> image, const std::string& path) {
  if (image) image->SetSprite(UtilGame::LoadAtlasSprite(image, path));
}

}  // namespace

// The cell

void LotteryDataItem::AddClickEvent(Action<Handle<LotteryDataItem>> handler) { _onClick.Add(std::move(handler)); }

// Passes the cell itself, so that the panel's handler can read the card from it.
void LotteryDataItem::onSelectedSelf() { _onClick(this); }

void LotteryDataItem::OnData(const Game::LotteryData& entry) {
  GridViewItem::OnData(entry);
  // The card of an earlier fill goes, also when the new entry has a card: built over it, the new card would leave the
  // one before under it, one more at every fill. Its new mark goes with it, or a cell without a card would call new
  // the card that it showed before.
  if (cardWidget) engine::Destroy(std::exchange(cardWidget, nullptr));
  // A missing row, or an item of another type, leaves card null; the cell then gets no card widget
  // and no new mark.
  const ItemConfig* item = HasData() ? ItemConfig::_()->GetData(entry.ItemID) : nullptr;
  card = item && item->ItemType == ItemType::GOODS_TYPE_CARD ? CardConfig::_()->GetData(entry.ItemID) : nullptr;
  imgNew->GetGameObject()->SetActive(card && entry.NewFlag);
  if (!card) return;
  int up = 0;
  // Stays 0 for a single result. With several, the cell's number decides: cell 5 gives 1, cell 6
  // gives 2. It relies on BindCells having set index, and on Init having set isTen, before the
  // cell is filled.
  if (parentPanel && parentPanel->isTen) up = index < 6 ? 1 : 2;
  cardWidget = UtilGame::CreateBigCardLottery(imgFrameBg->GetRectTransform(), card,
                                              Bind(this, &LotteryDataItem::onSelectedSelf), up);
}

// The animation event

void LotteryGetAnimationEvent::ShowOkAgainBtn() { RaiseTrigger(kButtonsTrigger); }

void LotteryGetAnimationEvent::OnDisable() { RaiseTriggerCancel(kButtonsTrigger); }

// The panel

void LotteryGetPanel::ShowGetCard(int itemID, bool isNewCard, bool isUnlockFunc, Action<> callback) {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  // Checked before Open, so that a second gain cannot replace the entries or the callback of the
  // reveal already showing.
  if (ui->GetPanel("LotteryGetPanel")) return;
  const Handle<LotteryGetPanel> panel = ui->Open<LotteryGetPanel>();
  if (!panel) return;
  panel->SetCloseCallback(std::move(callback));
  panel->PlayNewCard(itemID, isNewCard, isUnlockFunc);
}

int LotteryGetPanel::GetLayout() const { return 1201; }

void LotteryGetPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  BindCells();
}

void LotteryGetPanel::BindCells() {
  for (const Handle<LotteryDataItem>& cell : *cardViewList) {
    // BindCells runs from OnReady and again from every Init, and AddClickEvent only ever adds.
    // Without this check a cell bound twice would report each tap twice.
    if (std::ranges::find(boundCells, cell) != boundCells.end()) continue;
    cell->AddClickEvent(Bind(this, &LotteryGetPanel::onCardClick));
    cell->index = IndexOfName(cell->Source()->Name());
    boundCells.push_back(cell);
  }
}

void LotteryGetPanel::OnDispose() {
  CBBridgePanelBase::OnDispose();
  // The exchange empties the member before the call, so a callback that leads back here finds
  // nothing left to run a second time.
  if (const Action<> close = std::exchange(_closeDelegate, nullptr)) close();
  if (const Action<> close = std::exchange(_OnClose, nullptr)) close();
  CallScript("LotteryAnimation.close", Handle<LotteryGetPanel>(this));
  RaiseTriggerCancel(kGridTrigger);
}

// Everything the script may read is set before the start call at the end, because the script
// receives this panel. The two lists are cleared first, since ListCards only appends and a
// repeated draw would otherwise add to the last one.
void LotteryGetPanel::Init(const LotteryConfig* data, const Game::LotteryDataList& itemList, Action<> againDelegate,
                           Action<> closeDelegate) {
  BindCells();
  _currentLotteryConfig = data;
  _againDelegate = std::move(againDelegate);
  _closeDelegate = std::move(closeDelegate);
  _itemList = itemList;
  cardConfigList.clear();
  cardList.clear();
  // An empty result leaves the reveal's width as it was.
  if (!_itemList.LotteryDatas.empty()) {
    // Means more than one entry, not exactly ten: 1 entry gives false, 2 or 10 give true.
    isTen = _itemList.LotteryDatas.size() > 1;
    ListCards();
  }
  CallScript("LotteryAnimation.start", Handle<LotteryGetPanel>(this));
}

// Every push to cardConfigList has its push to cardList, so one index serves both. That index is
// not the entry's place in _itemList, as skipped entries take no slot: if the second of three is
// skipped, the third sits at index 1.
void LotteryGetPanel::ListCards() {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  for (const Game::LotteryData& entry : _itemList.LotteryDatas) {
    const ItemConfig* item = ItemConfig::_()->GetData(entry.ItemID);
    if (!item) continue;
    if (item->ItemType == ItemType::GOODS_TYPE_CARD) {
      // A card not yet in the collection is left out of the lists; its cell still shows.
      const std::shared_ptr<Card> owned = player->GetCard(entry.ItemUID);
      if (!owned) continue;
      // Written on the shared Card, which cardList then holds, so whoever reads the card there
      // sees this draw's flag.
      owned->isNew = entry.NewFlag;
      cardConfigList.push_back(CardConfig::_()->GetData(owned->config->CardId));
      cardList.push_back(owned);
    } else if (CardConfig* row = item->Params.empty() ? nullptr : CardConfig::_()->GetData(item->Params[0])) {
      cardConfigList.push_back(row);
      cardList.push_back(nullptr);
    }
  }
}

void LotteryGetPanel::SetCloseCallback(Action<> callback) { _OnClose = std::move(callback); }

// Builds a result of one entry, so that FinishAnimator can lay it out like a draw's. ItemUID is 0
// and cardList stays empty, as no owned card is looked up here. An id without a card row leaves
// cardConfigList empty too, while the entry itself remains.
void LotteryGetPanel::PlayNewCard(int cardID, bool isNew, bool openHonjin) {
  card = CardConfig::_()->GetData(cardID);
  cardConfigList.clear();
  if (card) cardConfigList.push_back(card);
  cardList.clear();
  showAnimatorFromShop = true;
  _itemList.LotteryDatas = {{.ItemID = cardID, .ItemUID = 0, .NewFlag = isNew, .OpenHonjinFlag = openHonjin}};
  CallScript("LotteryAnimation.startPlayNewCard", Handle<LotteryGetPanel>(this));
}

void LotteryGetPanel::LoadCard(CardConfig* cardConfig) {
  if (!cardConfig) return;
  const HeroConfig* hero = cardConfig->HeroConf();
  txtName1->SetText(hero ? ExtentionNorra::ToI18n(hero->CVName) : "");
  UtilGame::ShowImage(texName, cardConfig->ArtNameImage());
  // The picture's name ends in the rarity's enum name in lower case: SSR gives
  // "UIMain/Common/Hero_img_ssr".
  UtilGame::ShowImage(texStar, "UIMain/Common/Hero_img_" + ToLower(engine::EnumName(cardConfig->Rarity)));
  UtilGame::ShowImage(imgCardRarityType, cardConfig->cardRarityTypePath());
  UtilGame::ShowImage(imgCardRarityType1, cardConfig->cardRarityTypePath());
  dlgIndex = 0;
  txtDlgname->SetText(cardConfig->HeroName());
  dlglenght = static_cast<int>(cardConfig->dlgid.size());
  txtcardtype->SetText(cardConfig->cardRarityTypeName());
  txtcardtype1->SetText(cardConfig->cardRarityTypeName());
  UtilGame::ShowImage(Position, cardConfig->BattleFunctionIcon);
  txtPos->SetText(cardConfig->BattleFunctionCareerTxt);
  txtPos1->SetText(cardConfig->BattleFunctionTxt);

  // The values of a fresh card of this kind: level 1, rank 1, no weapon.
  const Card sample(cardConfig->CardId, 1, 1, 0);
  // Refers to the unit of the local sample, so the sample has to live until the last value is
  // formatted.
  const Unit& unit = *sample.CardUnit;
  txtAtk->SetText(unit.FormatAttr("atk", Unit::AttrType::All));
  txtHP->SetText(unit.FormatAttr("hp_max", Unit::AttrType::All));
  txtPhyDef->SetText(unit.FormatAttr("res_physic", Unit::AttrType::All));
  txtMagDef->SetText(unit.FormatAttr("res_magic", Unit::AttrType::All));
  // The level pictures come from the ratios in the card's row, not from the sample's values shown
  // beside them.
  ShowAtlas(AtkLevelImg, CardConfig::GetLevelImgFromRatio(cardConfig->att));
  ShowAtlas(HPLevelImg, CardConfig::GetLevelImgFromRatio(cardConfig->sta));
  ShowAtlas(PhyDefLevelImg, CardConfig::GetLevelImgFromRatio(cardConfig->def));
  ShowAtlas(MagDefLevelImg, CardConfig::GetLevelImgFromRatio(cardConfig->pro));

  ShowSkill(texSpicon, cardConfig->squareskillid);
  ShowSkill(texSpicon1, cardConfig->defaultSpSkillid);
  ShowChibi(*cardConfig);
}

void LotteryGetPanel::ShowSkill(Handle<engine::Image> icon, int skillID) {
  const SkillConfig* skill = SkillConfig::_()->GetData(skillID);
  // Shown again for a skill that has a row: hidden for an earlier card without one, it would stay hidden for the rest.
  icon->GetTransform()->Parent()->GetGameObject()->SetActive(skill != nullptr);
  if (!skill) return;
  UtilGame::ShowImage(icon, skill->icon);
  const Handle<engine::Button> button = icon->GetComponent<engine::Button>();
  // The reveal fills the detail for every card it presents: a tap shows the tips of this card's skill alone.
  button->onClick.Clear();
  button->onClick.Add([skillID] { SkillTipsPanel::Show(skillID, nullptr, 1); });
}

void LotteryGetPanel::ShowChibi(const CardConfig& cardConfig) {
  // Clears the figure of the card presented before. Counting down keeps the remaining indices
  // valid whether a child leaves the list at once or later.
  for (int i = sdpos->ChildCount() - 1; i >= 0; --i) engine::Destroy(sdpos->Child(i)->GetGameObject());
  const Handle<LotteryGetPanel> self = this;
  UtilGame::CreateSD(cardConfig, [self](Handle<SpineAnimationMono> chibi) {
    if (!chibi) return;
    // The callback may come after the panel has gone. The figure has no parent here yet, so it is
    // destroyed instead of being left in the scene.
    if (!self) {
      engine::Destroy(chibi->GetGameObject());
      return;
    }
    ExtentionNorra::SetLayer(chibi->GetGameObject(), engine::Layers::kUi);
    chibi->GetTransform()->SetParent(self->sdpos, false);
    chibi->GetTransform()->SetLocalPosition({0, 0, 0});
    chibi->Play("idle", true, 1, 0.2f);
    CBGameUIManager::Instance()->ResetEffectLayer(chibi->GetGameObject(), 1, true);
  });
}

// The order matters: the cells must have their data before the loop, because AddRarityEffect picks
// the effect from the card that OnData stored. The share button is hidden first and left to
// CheckOpenFunction at the end. A cell that is gone ends the method early, so neither that check
// nor the guide trigger is reached.
void LotteryGetPanel::FinishAnimator() {
  btnShare->Source()->SetActive(false);
  cardViewList->Source()->SetActive(true);
  cardViewList->SetData(_itemList.LotteryDatas, -1);
  const Handle<engine::ScrollView> scroll = cardViewList->Source()->GetComponent<engine::ScrollView>();
  if (scroll && scroll->content) scroll->content->SetLocalPosition(Vector3(0));
  // Ten entries put the grid at gridPos, a single one at gridPos2.
  cardViewList->GetRectTransform()->SetLocalPosition(_itemList.LotteryDatas.size() > 1 ? gridPos : gridPos2);
  for (const Handle<LotteryDataItem>& cell : cardViewList->GetItemList()) {
    if (!AddRarityEffect(cell)) return;
  }
  PlayerResources::Instance()->CheckOpenFunction(btnShare, FunctionID::FunctionID_Share);
  RaiseTrigger(kGridTrigger);
}

bool LotteryGetPanel::AddRarityEffect(Handle<LotteryDataItem> cell) {
  if (!cell || !cell->Source()) return false;
  const char* effect = cell->card ? RarityEffect(cell->card->Rarity) : nullptr;
  // A cell without a card, or with an N card, needs no effect and must not stop the layout, hence
  // true. An effect that fails to load does not stop it either.
  if (!effect) return true;
  const Handle<GameObject> made =
      UtilGame::LoadEffect(effect, cell->Source(), nullptr, -1, true, true, Vector3(0), false);
  if (made) {
    made->GetTransform()->SetLocalScale(itemEffScale1);
    made->GetTransform()->SetLocalPosition(Vector3(0));
  }
  return true;
}

void LotteryGetPanel::onCardClick(Handle<LotteryDataItem> target) {
  if (target) CallScript("LotteryAnimation.showCardProp", target->card);
}

}  // namespace vorda
