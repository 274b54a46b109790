/*
 * Shows the shop's pages, tabs and goods, and carries a purchase from the tap to the reward.
 * `Show` or a tap on a page sets `_StoreId` and builds the tabs; choosing a tab sets
 * `_SubStoreId`, after which `ShowData` and `ShowRedInfo` read both ids, so the page must be set
 * before the tab. A purchase runs from `onClick` through a detail panel to `onConfirm` and comes
 * back in `StoreCallback`, with `selectedItem` linking the steps.
 */
#include "features/shop/store_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/sound/cues.h"
#include "core/text/format.h"
#include "core/util/platform.h"
#include "core/util/preferences.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/interface/panel_configs.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "design/shop/gift_configs.h"
#include "design/shop/store_config.h"
#include "design/shop/store_type_configs.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_bar.h"
#include "engine/ui/widgets/scroll_view.h"
#include "features/shop/lottery/lottery_get_panel.h"
#include "features/shop/store_card_detail_panel.h"
#include "features/shop/store_item_detail_panel.h"
#include "net/records/constants.h"
#include "platform/sound/sound_manager.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "script/binding/lua_table.h"
#include "script/excute_lua_on_start.h"
#include "script/vorda_lua.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/navigation.h"
#include "ui/displays/reward_panels.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/scripted/cb_lua_panel.h"
#include "ui/help/help_info.h"
#include "ui/widgets/choices/button_group.h"
#include "ui/widgets/lists/grid_view.h"

namespace vorda {
namespace {

using Game::GOODS_ID::GOODS_ID_PENGLAISHI;
using Game::GOODS_ID::GOODS_ID_RMB;

/// The arrow shows while the list can still scroll down this far.
constexpr float kArrowScroll = 0.01f;
/// The sub shops that sell star diamonds and diamonds.
constexpr int kStarDiamondShop = 501;
constexpr int kDiamondShop = 502;

// The child may not exist, and both callers test the result, so a button without a `name` or `red`
// child just goes without its label or dot. `owner` must not be null.
Handle<Transform> Child(const Handle<Component>& owner, std::string_view name) {
  return owner->GetTransform()->Find(name);
}

}  // namespace

// Pages

void ShopPageItem::OnReady() {
  GridItem::OnReady();
  selectComponent = select;
  btn->AddClickEvent(Bind(this, &ShopPageItem::Click));
}

void ShopPageItem::OnData() {
  GridItem::OnData();
  if (!HasData() || !data) return;
  UtilGame::ShowImage(icon, data->ShopIconPath);
  txtShopName->SetText(ToI18n(Format("outline_shopType_{0}", data->shopType)));
}

void ShopPageItem::UpdateRedInfo() {
  if (!data) return;
  // One sub shop without its key is enough: with sub shops 11 and 12 and a key for 11 alone, the
  // point is lit. A page with no sub shops stays dark.
  const bool unseen = std::ranges::any_of(
      data->subType, [](int subShop) { return !UtilNorra::HasKey(Format("SawStoreSub_{0}", subShop)); });
  redImg->GetGameObject()->SetActive(unseen);
}

// The panel

int StorePanel::_SelectIndex = engine::FirstValue<_SelectIndex>(0);

void StorePanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnBack->AddClickEvent(Bind(this, &StorePanel::OnBack));
  for (const Handle<StoreListItem> cell : *srvItems) cell->AddClickEvent(Bind(this, &StorePanel::onClick));
  gridPage->OnClick = Bind(this, &StorePanel::OnPageGridClick);
  tabGroup->Init();
  tabGroup->OnClick = Bind(this, &StorePanel::OnTabGroupClick);
  HelpInfoManager::Instance().Regist(imgHelp);
  // The scroll view or its bar may be absent; the arrow then keeps the state that `ShowData` gave
  // it.
  const Handle<engine::ScrollView> scroll = srvItems->Source()->GetComponent<engine::ScrollView>();
  if (const Handle<engine::ScrollBar> bar = scroll ? scroll->VerticalScrollBar() : nullptr) {
    bar->onValueChanged.Add(
        Bind(this, [this](float value) { arrow->GetGameObject()->SetActive(value >= kArrowScroll); }));
  }
  btnGm->Source()->SetActive(false);
  btnConsume->Source()->SetActive(true);
  // Zero picks the iOS text, any other value the Android one. `OpenConsumptionNotice` makes the
  // same test, so change both together or the label and the page it opens will disagree.
  txtConsume->SetText(ToI18n(UtilForMacro::GetRuntimeOS() != 0 ? "txtComsumeAndroid" : "txtComsumeIOS"));
  btnConsume->AddClickEvent(Bind(this, &StorePanel::OpenConsumptionNotice));
}

void StorePanel::Show(int type, int subType, int selectIndex) {
  const StoreConfig* shop = StoreConfig::_();
  shopTypes = shop->GetShopTypes();
  // Stored before anything below can fill the grid, because `ShowData` passes it on as the row to
  // scroll to.
  _SelectIndex = selectIndex;
  std::vector<StoreTypeConfig*> pages;
  for (const int shopType : shopTypes) pages.push_back(StoreTypeConfig::_()->GetData(shopType));
  const auto found = std::ranges::find(shopTypes, type);
  // For pages {1, 4, 6}, type 4 gives index 1; a type outside the list gives -1, which selects no
  // page.
  gridPage->SetData(pages, found == shopTypes.end() ? -1 : static_cast<int>(found - shopTypes.begin()));
  if (subType == -1) return;
  // A shop type that is no page of the list, as the gift packs are, still fills the grid from its own sub shops, where
  // the page shown before would have lent its goods.
  _StoreId = type;
  // This refills `_ButtonGroupMap`, so the search below must follow it, or it would look through
  // the tabs of the page before.
  BuildTabs(type);
  const auto tab = std::ranges::find(_ButtonGroupMap, subType);
  // The index counts the tabs that show, not the designed sub shops. A closed or unknown sub shop
  // is not in the map and falls back to tab 0, as does a page with fewer than two sub shops, whose
  // map is empty.
  const bool shown = shopSubTypes.size() >= 2 && tab != _ButtonGroupMap.end();
  tabGroup->SetTags(shown ? static_cast<int>(tab - _ButtonGroupMap.begin()) : 0);
}

// The tabs and goods are built at once, without waiting for an answer to the age question.
// `_PrePage` moves only for pages that do not ask, which gives a refusal a page to return to.
void StorePanel::OnPageGridClick(Handle<ShopPageItem> cell) {
  StoreTypeConfig* page = cell ? cell->Data() : nullptr;
  if (!page) return;
  _StoreId = page->shopType;
  if (page->ShowAgeTips) {
    if (const LuaFunction ask = VordaLua::Globals().GetInPath<LuaFunction>("ratedData.OpenBirthdayPanel")) ask.Call();
    const Handle<CBLuaPanel> rated = CBGameUIManager::Instance()->GetLuaPanel("RatedPanel");
    const LuaFunction onDecline = rated ? rated->GetCustomFunc<LuaFunction>("SetNoCustom") : LuaFunction();
    if (onDecline && _PrePage) {
      // The page is captured at this tap, so a later change of `_PrePage` does not alter where
      // this question leads back. Its index is looked up only when the action runs, since each
      // `Show` refills `shopTypes`.
      onDecline.Call(Action<>(Bind(this, [this, previous = _PrePage] {
        const auto at = std::ranges::find(shopTypes, previous->shopType);
        if (at != shopTypes.end()) gridPage->Select(static_cast<int>(at - shopTypes.begin()));
      })));
    }
  } else {
    _PrePage = page;
  }
  BuildTabs(_StoreId);
  // Tab 0 stands for the first open sub shop, or for the page's only one while the tab group is
  // hidden.
  tabGroup->SetTags(0);
  SoundManager::Instance()->PlayUISFX(UI::ui_tab);
}

// Packs the open sub shops into the buttons from the left, with no gap for a closed one. With sub
// shops 11, 12 and 13 and 12 closed, the map becomes {11, 13}, so button 1 opens 13. The map's
// size serves as the index of the next free button.
void StorePanel::BuildTabs(int shopType) {
  const StoreConfig* shop = StoreConfig::_();
  shopSubTypes = shop->GetSubShopTypes(shopType);
  _ButtonGroupMap.clear();
  // Closed sub shops count here too: of two with one closed, the group still shows, with a single
  // tab.
  const bool tabbed = shopSubTypes.size() >= 2;
  tabGroup->GetGameObject()->SetActive(tabbed);
  if (!tabbed) return;
  // The page before may have used more buttons than this one will, so all are hidden before any is
  // shown.
  for (const Handle<ButtonGroupItemEx>& button : tabGroup->buttons) button->GetGameObject()->SetActive(false);
  for (const int subShop : shopSubTypes) {
    if (!shop->isSubShopOpen(subShop) || _ButtonGroupMap.size() >= tabGroup->buttons.size()) continue;
    const Handle<ButtonGroupItemEx> button = tabGroup->buttons[_ButtonGroupMap.size()];
    button->GetGameObject()->SetActive(true);
    const StoreSubTypeConfig* row = StoreSubTypeConfig::_()->GetData(subShop);
    if (const Handle<Transform> name = Child(button, "name")) {
      name->GetComponent<engine::Text>()->SetText(row ? row->shopName : "");
    }
    _ButtonGroupMap.push_back(subShop);
  }
}

void StorePanel::OnTabGroupClick(int selectIdx) {
  // An empty map means that no tab shows; index 0 then reaches the first sub shop of the design
  // list.
  const std::vector<int>& tabs = _ButtonGroupMap.empty() ? shopSubTypes : _ButtonGroupMap;
  if (selectIdx < 0 || selectIdx >= static_cast<int>(tabs.size())) return;
  const int subShop = tabs[selectIdx];
  // Choosing the sub shop already held neither reloads the goods nor moves the list.
  if (subShop == _SubStoreId) return;
  _SubStoreId = subShop;
  ShowData();
  ShowRedInfo();
}

void StorePanel::ShowData() {
  // `GetItems` may leave this unset, which counts as a sub shop without currencies and empties
  // both bars.
  std::optional<std::vector<int>> topItems;
  const std::vector<StoreConfig*> rows = StoreConfig::_()->GetItems(_StoreId, _SubStoreId, topItems);
  srvItems->SetData(rows, _SelectIndex);
  const std::vector<int> currencies = topItems.value_or(std::vector<int>{});
  ShowCurrencies(currencies);
  ShowResourceBar(currencies);
  const Handle<GridView> grid = srvItems->gridView;
  // Sets the arrow for the unscrolled list; the scroll bar's handler takes over from there. With
  // 2.5 groups of 4 in view, 10 offers fit, so the arrow shows from the 11th on.
  arrow->GetGameObject()->SetActive(grid->groupView * grid->groupSize < static_cast<float>(rows.size()));
  const StoreSubTypeConfig* subShop = StoreSubTypeConfig::_()->GetData(_SubStoreId);
  rechargeTip->GetGameObject()->SetActive(subShop && subShop->ConsumptionTips);
}

void StorePanel::ShowCurrencies(const std::vector<int>& currencies) {
  // The bar is anchored at its right end and as wide as its cells, so that however few they are they stand against it.
  const Handle<GridView> bar = srvCurrency->gridView;
  // The width stops at one full group: 3 currencies in a group of 5, each 120 wide, give 360, and
  // 7 give 600 rather than 840.
  const int columns = std::min(static_cast<int>(currencies.size()), bar->groupSize);
  bar->GetRectTransform()->SetSizeAlong(engine::kHorizontal, columns * bar->itemWidth);
  srvCurrency->SetData(currencies, 0);
}

void StorePanel::ShowResourceBar(const std::vector<int>& currencies) {
  std::string ids;
  for (const int id : currencies) ids += (ids.empty() ? "" : ",") + std::to_string(id);
  // The first call adds the component with the function's name and the ids, such as "3,7", in its
  // fields. Later calls find it there and hand the new ids over directly, so no second component
  // piles up.
  if (const Handle<ExcuteLuaOnStart> bar = gridRes->GetComponent<ExcuteLuaOnStart>()) {
    bar->Call(ids, true);
    return;
  }
  const Handle<ExcuteLuaOnStart> bar = gridRes->GetGameObject()->AddComponent<ExcuteLuaOnStart>();
  bar->luaFunction = "util.initResList";
  bar->tip = ids;
}

void StorePanel::ShowRedInfo() {
  const StoreConfig* shop = StoreConfig::_();
  // The visit is recorded before the red set is read, so that the set already takes it into
  // account.
  shop->RecordSub(_StoreId, _SubStoreId);
  const std::set<int> red = shop->checkStoreRed();
  for (const Handle<ShopPageItem> page : gridPage->GetItemList()) {
    if (!page->HasData() || !page->Data()) continue;
    const std::vector<int>& subShops = page->Data()->subType;
    const bool lit = std::ranges::any_of(subShops, [&](int subShop) { return IsRed(subShop, red); });
    page->redImg->GetGameObject()->SetActive(lit);
  }
  ShowTabRedPoints(red);
}

bool StorePanel::IsRed(int subShop, const std::set<int>& red) const {
  // A closed sub shop may still be in the red set; without the second test a page would be lit for
  // something the player cannot open.
  return red.contains(subShop) && StoreConfig::_()->isSubShopOpen(subShop);
}

void StorePanel::ShowTabRedPoints(const std::set<int>& red) {
  // A tab is lit by the sub shop that it shows, which is not always the one at its place in the page's design list.
  for (size_t tab = 0; tab < tabGroup->buttons.size(); ++tab) {
    const Handle<Transform> dot = Child(tabGroup->buttons[tab], "red");
    if (!dot) continue;
    // Buttons past the end of the map show no sub shop, so their dots are put out.
    dot->GetGameObject()->SetActive(tab < _ButtonGroupMap.size() && IsRed(_ButtonGroupMap[tab], red));
  }
}

void StorePanel::onClick(Handle<StoreListItemBase> target) {
  // Set before the checks, so a tap without an offer also clears the old choice and `onConfirm`
  // then finds nothing to buy.
  selectedItem = target;
  const StoreConfig* row = target ? target->Data() : nullptr;
  if (!row) return;
  if (StoreConfig::_()->SoldOut(row)) {
    PopTipsPanel::Show(ToI18n("Sold_Out"), nullptr);
    return;
  }
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  const Action<int> confirm = Bind(this, &StorePanel::onConfirm);
  // An offer whose item is a gift pack opens the card detail; all others open the item detail.
  // Both report back through the same `confirm`.
  if (GiftPackConfig::_()->GetData(row->itemId)) {
    if (const Handle<StoreCardDetailPanel> detail = ui->OpenWindow<StoreCardDetailPanel>()) {
      detail->SetData(target.As<StoreListItem>(), confirm);
    }
    return;
  }
  if (const Handle<StoreItemDetailPanel> detail = ui->OpenWindow<StoreItemDetailPanel>())
    detail->SetData(target, confirm);
}

void StorePanel::onConfirm(int count) {
  const StoreConfig* row = selectedItem ? selectedItem->Data() : nullptr;
  if (!row) return;
  UtilGame::StoreConfirm(*row, count, Bind(this, &StorePanel::StoreCallback), false);
  TakeCardFlags(*row);
}

// Notes how the player stands towards the card at the time of confirming, for `StoreItemShow` to
// use once the answer is in. For an item that is no card the flags keep their old values, which
// `StoreItemShow` does not read in that case.
void StorePanel::TakeCardFlags(const StoreConfig& row) {
  const ItemConfig* item = ItemConfig::_()->GetData(row.itemId);
  if (!item || item->ItemType != ItemType::GOODS_TYPE_CARD) return;
  const Handle<PlayerResources> player = PlayerResources::Instance();
  newCard = player->CheckNewCard(row.itemId);
  const CardConfig* card = CardConfig::_()->GetData(row.itemId);
  const std::shared_ptr<Hero> hero = card ? player->GetHero(card->HeroId) : nullptr;
  // Needs a new card of a rarity other than `Battle`, whose hero the player either lacks or has
  // without `OpenHonjin`.
  newCardOpenHonjin = newCard && card && card->cardRarityType != CardRarityType::Battle && (!hero || !hero->OpenHonjin);
}

void StorePanel::StoreCallback(Command& cmd, ErrCode errcode) {
  // Runs on failure too, since it also shows the failure message; the card display follows only on
  // success.
  StoreItemFresh(cmd, errcode);
  if (errcode == ErrCode::SUCCESS) StoreItemShow();
}

void StorePanel::StoreItemFresh(Command& cmd, ErrCode errcode) {
  if (!selectedItem) return;
  if (errcode != ErrCode::SUCCESS) {
    PopTipsPanel::Show(ToI18n("Buy_Faild"), nullptr);
    return;
  }
  selectedItem->Fresh();
  ShowRedInfo();
  const StoreConfig* row = selectedItem->Data();
  // Only a gift pack gets past this point; a single card is shown by `StoreItemShow` instead.
  const GiftPackConfig* pack = row ? GiftPackConfig::_()->GetData(row->itemId) : nullptr;
  if (!pack) return;
  ItemList contents;
  for (const std::shared_ptr<GiftConfig>& line : GiftPackConfig::_()->GetGiftItemList(pack)) {
    contents.push_back(std::make_shared<Item>(line->dropId, line->count));
  }
  RewardPanel::ShowReward(contents, nullptr, true);
}

void StorePanel::StoreItemShow() {
  const StoreConfig* row = selectedItem ? selectedItem->Data() : nullptr;
  const ItemConfig* item = row ? ItemConfig::_()->GetData(row->itemId) : nullptr;
  if (!item || item->ItemType != ItemType::GOODS_TYPE_CARD) return;
  LotteryGetPanel::ShowGetCard(row->itemId, newCard, newCardOpenHonjin);
  // Cleared once used, so that the next card does not inherit them.
  newCard = false;
  newCardOpenHonjin = false;
}

void StorePanel::StoreNftFresh() {
  // The push only tells what has been bought: a gift pack's contents were shown by the answer to its purchase, and
  // showing them again here would tell the player of a second pack that never came.
  if (!selectedItem) return;
  selectedItem->Fresh();
  ShowRedInfo();
}

void StorePanel::OnBack() {
  Close();
  // The screens that a shop's page was opened from show what was bought: the spa's robes, and the soul merge, whose
  // materials a soul item just bought joins.
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  // Both methods are called by name, so renaming one in its panel must be repeated here. A screen
  // that is not there is passed over.
  if (const Handle<ICBPanel> robes = ui->GetPanel("BathrobePanel")) engine::CallMethod(*robes, "RefreshDialog");
  if (const Handle<ICBPanel> soulMerge = ui->GetPanel("EquipSoulPanel")) {
    engine::CallMethod(*soulMerge, "RefreshWeaponList");
  }
}

void StorePanel::OpenConsumptionNotice() {
  // The link is found by the button's object name, so renaming the button in the template also
  // needs a change in the link table.
  const SettingLinkConfig* link = SettingLinkConfig::_()->GetItemByButton(btnConsume->Source()->Name());
  if (!link) return;
  UtilGame::OpenNoticePanel(UtilForMacro::GetRuntimeOS() != 0 ? link->androidLinkJP : link->iOSLinkJP, false);
}

// True means that the player is short: 50 held against a price of 60 gives true, 60 against 60
// gives false. A null offer, or one priced in another currency, gives false.
bool StorePanel::CheckDiamondEnough(const StoreConfig* selectedItem) {
  if (!selectedItem) return false;
  const int currency = selectedItem->currencyId();
  if (currency != GOODS_ID_RMB && currency != GOODS_ID_PENGLAISHI) return false;
  return PlayerResources::Instance()->ShopGetItemCount(currency) < selectedItem->currencyCount();
}

void StorePanel::GotoBuy(const StoreConfig* selectedItem, bool& goToBuy, int& targetShop, std::string& tips) {
  // The outputs are filled before any early return, so a caller gets a shop and a text key even
  // when `goToBuy` stays false.
  goToBuy = false;
  targetShop = kStarDiamondShop;
  tips = "CheckStoreLeap";
  if (!CheckDiamondEnough(selectedItem)) return;
  const int shop = selectedItem->currencyId() == GOODS_ID_PENGLAISHI ? kStarDiamondShop : kDiamondShop;
  if (!StoreConfig::_()->isSubShopOpen(shop)) return;
  goToBuy = true;
  targetShop = shop;
}

}  // namespace vorda
