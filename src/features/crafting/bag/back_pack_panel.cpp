/*
 * Fills a bag of six tabs and the details of the chosen entry. A toggle change or the backpack
 * event runs `onValueChanged`, which has `Show` build the tab's entries, choose one, draw its
 * details and hand the list to the grid. Cells draw themselves in `ActView::OnData` and pass a
 * click back to the panel's `onClick`. `selectActData` is the shared state: the detail methods
 * read the chosen weapon, gem or dish from it, and the use buttons read what to send, so it is set
 * before the details are drawn.
 */
#include "features/crafting/bag/back_pack_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/objects/activation.h"
#include "core/objects/hierarchy.h"
#include "core/util/ordering.h"
#include "design/food/food_config.h"
#include "design/food/recipe_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item.h"
#include "design/items/prop_data.h"
#include "design/weapons/gem_config.h"
#include "design/weapons/weapon_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_bar.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/toggle.h"
#include "net/requests/equip_protocols.h"
#include "player/bag/bp_data.h"
#include "player/bag/gem.h"
#include "player/kitchen/food.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/reward_panels.h"
#include "ui/displays/weapons/slot_info.h"
#include "ui/displays/weapons/weapon_view.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

constexpr int kLayout = 1600;
/// Ids up to this are the game's own currencies and counters.
constexpr int kLastCustomItem = 9;
/// The scroll bar's value below which the last row is in sight.
constexpr float kArrowHidesAt = 0.05f;
/// The rows of a dish's bonuses in the details.
constexpr int kFoodRows = 5;

/// The toggles' names, and the tabs that they stand for.
constexpr std::pair<std::string_view, PBType> kTabs[] = {
    {"Toggle1", PBType::PBType_6}, {"Toggle2", PBType::PBType_2}, {"Toggle3", PBType::PBType_3},
    {"Toggle4", PBType::PBType_4}, {"Toggle5", PBType::PBType_5}, {"Toggle6", PBType::PBType_1},
};

Handle<PlayerResources> Store() { return PlayerResources::Instance(); }

const ItemConfig* ItemRow(int itemID) { return ItemConfig::_()->GetData(itemID); }

// Missing nodes are tolerated: this and `ImageAt` give null, and their callers then skip the node,
// so a layout may lack some of the labels.
Handle<engine::Text> TextAt(Handle<GameObject> root, std::string_view path) {
  const Handle<GameObject> found = root->FindChild(path);
  return found ? found->GetComponent<engine::Text>() : nullptr;
}

void SetText(Handle<GameObject> root, std::string_view path, const std::string& text) {
  if (const Handle<engine::Text> label = TextAt(root, path)) label->SetText(text);
}

Handle<engine::Image> ImageAt(Handle<GameObject> root, std::string_view path) {
  const Handle<GameObject> found = root->FindChild(path);
  return found ? found->GetComponent<engine::Image>() : nullptr;
}

void ShowChild(Handle<GameObject> root, std::string_view path, bool shown) {
  ExtentionNorra::SafeSetActive(root->FindChild(path), shown);
}

// Ids up to 9 share one type name; from 10 on the row's own is used.
std::string TypeText(const ItemConfig& row) {
  return row.ItemID <= kLastCustomItem ? ToI18n("GOODS_TYPE_CUSTOM_1") : row.ItemTypeName();
}

/// The frame of the item's quality and its icon.
void ShowPictures(Handle<GameObject> root, const ItemConfig& row) {
  const Handle<engine::Image> frame = ImageAt(root, "Item_bgg");
  const Handle<engine::Image> icon = ImageAt(root, "imgIcon");
  if (frame) frame->SetSprite(UtilGame::LoadAtlasSprite(frame, row.QualityResBgg()));
  if (icon) icon->SetSprite(UtilGame::LoadAtlasSprite(icon, row.Icon));
}

void ShowGetway(Handle<GameObject> root, const ItemConfig& row) {
  SetText(root, "getway/txtGetway", row.getway.empty() ? "" : ToI18n(row.getway));
  ShowChild(root, "getway", !row.getway.empty());
}

}  // namespace

// ---- ActData

BackPackPanel::ActData::ActData(std::shared_ptr<Item> item) : ic(item->Config), it(std::move(item)), count(it->Count) {}

BackPackPanel::ActData::ActData(std::shared_ptr<Weapon> weapon)
    : ic(weapon->config ? weapon->config->ItemConfig() : nullptr), ed(std::move(weapon)) {}

// The row is read from the parameter before the move, and the count from the member after it.
// Members are initialized in the order of their declaration, so the class must keep `ic`, the
// instance and `count` in that order; the other constructors with a count rely on it too.
BackPackPanel::ActData::ActData(std::shared_ptr<Gem> gem)
    : ic(gem->config ? gem->config->itemConfig : nullptr), gd(std::move(gem)), count(gd->Count) {}

BackPackPanel::ActData::ActData(std::shared_ptr<Food> food)
    : ic(food->ItemConfig), fd(std::move(food)), count(fd->Count) {}

BackPackPanel::ActData::ActData(std::shared_ptr<BpData> entry)
    : ic(ItemRow(entry->ID)), bpdata(std::move(entry)), count(bpdata->count) {}

// Null for the empty entries that pad a short tab, as they have no item row.
PBType BackPackPanel::ActData::Tab() const { return ic ? ic->PBType : PBType::Null; }

// The count handed to the item widget. On the gem and dish tabs a single piece gives -1 in place
// of 1, while 5 stays 5; the other four tabs pass the count as it is.
int BackPackPanel::ActData::ItemShowCount() const {
  switch (Tab()) {
    using enum PBType;
    case PBType_1:
    case PBType_2:
    case PBType_5:
    case PBType_6: return count;
    case PBType_3:
    case PBType_4: return count == 1 ? -1 : count;
    default: return -100;
  }
}

// A script's entry on the tabs of weapons, gems and dishes has no instance of those: its own id stands in.
int BackPackPanel::ActData::GetOrder() const {
  if (!ic) return 1;
  switch (Tab()) {
    using enum PBType;
    // Entries of these tabs can share an `ItemID`, so the instance id tells them apart when a
    // choice is looked up again; on the other tabs the item id is enough.
    case PBType_2:
    case PBType_3:
    case PBType_4: return GetInstance();
    case PBType_1:
    case PBType_5:
    case PBType_6: return ic->ItemID;
    default: return 1;
  }
}

// A script entry is asked first, as it carries its own id and none of the other instances. Tabs
// without instances give 1 for each entry, so `CompareTo` finds two of them with the same `ItemID`
// equal.
int BackPackPanel::ActData::GetInstance() const {
  const PBType tab = Tab();
  if (tab != PBType::PBType_2 && tab != PBType::PBType_3 && tab != PBType::PBType_4) return 1;
  if (bpdata) return bpdata->UID;
  if (tab == PBType::PBType_4 && fd) return fd->UID;
  if (tab == PBType::PBType_3 && gd) return gd->GemUID;
  if (tab == PBType::PBType_2 && ed) return ed->InstanceID;
  return 1;
}

// Both sides need an item row. Sorts by item id, then by instance: (20, 7), (15, 9), (20, 3) come
// out as (15, 9), (20, 3), (20, 7).
int BackPackPanel::ActData::CompareTo(const ActData& other) const {
  if (ic->ItemID == other.ic->ItemID) return GetInstance() - other.GetInstance();
  return ic->ItemID - other.ic->ItemID;
}

// ---- the panel

int BackPackPanel::GetLayout() const { return kLayout; }

std::vector<Handle<engine::Toggle>> BackPackPanel::Toggles() const {
  std::vector<Handle<engine::Toggle>> toggles;
  for (const Handle<Transform> child : _ToggleGroup->GetTransform()->Children()) {
    if (const Handle<engine::Toggle> toggle = child->GetComponent<engine::Toggle>()) toggles.push_back(toggle);
  }
  return toggles;
}

// Tabs hang on the names of the toggle objects: a toggle renamed in the layout but not in the
// table gives `Null`, and `onValueChanged` then fills nothing for it.
PBType BackPackPanel::TabOf(const engine::Toggle& toggle) {
  const std::string& name = toggle.GetGameObject()->Name();
  for (const auto& [toggleName, tab] : kTabs) {
    if (name == toggleName) return tab;
  }
  return PBType::Null;
}

void BackPackPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  // The back button of its template, as on every full screen: no other control of the bag leaves it.
  btnBack->AddClickEvent(Bind(this, [this] { Back(); }));
  for (const Handle<engine::Toggle> toggle : Toggles()) {
    toggle->onValueChanged.Add(Bind(this, &BackPackPanel::onValueChanged));
  }
  // No toggle has raised its event yet, so the tab that is on at the start is filled by hand.
  onValueChanged(true);
  btnUse->AddClickEvent(Bind(this, &BackPackPanel::onUseClick));
  btnBatchUse->AddClickEvent(Bind(this, &BackPackPanel::onUseBatchClick));
  WorldEvent::RegisterEvent(EventConfig::UPDATE_BACKPACK, Bind(this, &BackPackPanel::UpdateBackPack));
  _Scrollbar = gridWeapon->Source()->GetComponent<engine::ScrollView>()->VerticalScrollBar();
  // The arrow follows the bar alone: a tab too short to scroll has hidden it, and its bar stays at the bottom.
  _Scrollbar->onValueChanged.Add(Bind(this, [this](float value) { arrow->SetActive(value > kArrowHidesAt); }));
}

void BackPackPanel::OnDispose() {
  // Names the same object and method as the registration in `OnReady`, so that the two form a
  // pair.
  WorldEvent::UnRegisterEvent(EventConfig::UPDATE_BACKPACK, Bind(this, &BackPackPanel::UpdateBackPack));
  CBBridgePanelBase::OnDispose();
}

// False marks new contents rather than a new tab: the list is rebuilt without
// `ResetBottegaVeneta`, so that the entry last used can be chosen again.
void BackPackPanel::UpdateBackPack(const CBEvent&) { onValueChanged(false); }

// Goes through all toggles whichever one raised the event, because the one switched off needs its
// look changed as well as the one switched on. Child "1" is the look when off, "2" the look when
// on.
void BackPackPanel::onValueChanged(bool select) {
  for (const Handle<engine::Toggle> toggle : Toggles()) {
    const Handle<GameObject> object = toggle->GetGameObject();
    if (toggle->IsOn()) {
      // Comes before `Show`, which asks the store for the remembered entry.
      if (select) Store()->ResetBottegaVeneta();
      if (const PBType tab = TabOf(*toggle); tab != PBType::Null) Show(tab, toggle);
    }
    ShowChild(object, "1", !toggle->IsOn());
    ShowChild(object, "2", toggle->IsOn());
  }
}

std::vector<BackPackPanel::ActData> BackPackPanel::Entries(PBType bpt) {
  const Handle<PlayerResources> store = Store();
  std::vector<ActData> entries;
  // Turns away a missing row as well as a hidden one; `CompareTo` later reads the row without a
  // test.
  const auto listed = [](const ItemConfig* row) { return row && row->ShowInPB; };
  switch (bpt) {
    using enum PBType;
    case PBType_1:
    case PBType_5:
    case PBType_6:
      for (const auto& [id, item] : store->GetAllItems()) {
        if (listed(item->Config) && item->Config->PBType == bpt) entries.emplace_back(item);
      }
      break;
    case PBType_2:
      for (const std::shared_ptr<Weapon>& weapon : store->WeaponList()) {
        if (weapon->config && listed(weapon->config->ItemConfig())) entries.emplace_back(weapon);
      }
      break;
    case PBType_3:
      for (const auto& [uid, gem] : store->GetAllGems()) {
        if (gem->config && listed(gem->config->itemConfig)) entries.emplace_back(gem);
      }
      break;
    case PBType_4:
      for (const auto& [uid, food] : store->GetAllFoods()) {
        if (listed(food->ItemConfig)) entries.emplace_back(food);
      }
      break;
    default: break;
  }
  // Script entries join the tab that their row names. They need a row, but are not tested for
  // `ShowInPB`.
  for (const std::shared_ptr<BpData>& entry : store->lsBpData) {
    const ItemConfig* row = ItemRow(entry->ID);
    if (row && row->PBType == bpt) entries.emplace_back(entry);
  }
  // The sort must come before the padding, as empty entries have no row to compare. The padding
  // gives a short tab its empty cells, and lets `Show` choose entry 0 even when nothing is owned.
  SortSafely(entries, [](const ActData& x, const ActData& y) { return x.CompareTo(y) < 0; });
  if (std::ssize(entries) < kMinEntries) entries.resize(kMinEntries);
  return entries;
}

void BackPackPanel::Show(PBType bpt, Handle<engine::Toggle> t) {
  const Handle<PlayerResources> store = Store();
  std::vector<ActData> entries = Entries(bpt);
  if (bpt == PBType::PBType_1 || bpt == PBType::PBType_5 || bpt == PBType::PBType_6) {
    ShowChild(t->GetGameObject(), "imgRed", store->isBackPackGiftRed());
  }
  // Counts the entries with a row, since the padded list has at least `kMinEntries` and its size
  // would let even an empty tab scroll.
  const int owned = static_cast<int>(std::ranges::count_if(entries, [](const ActData& e) { return e.ic != nullptr; }));
  const bool scrolls = owned >= kMinEntries;
  gridWeapon->Source()->GetComponent<engine::ScrollView>()->vertical = scrolls;
  arrow->SetActive(scrolls);

  int index = 0;
  // An id as `GetOrder` gives it, not a position, so it still fits after the list has grown or
  // shrunk. With orders 15, 20 and 31, a remembered 20 gives index 1; an entry that is gone gives
  // 0, as does the first fill.
  const int remembered = store->GetBottegaIndex(bpt, -1);
  if (selectActData) {
    const auto found = std::ranges::find_if(entries, [&](const ActData& e) { return e.GetOrder() == remembered; });
    index = found == entries.end() ? 0 : static_cast<int>(found - entries.begin());
  }
  // Copied before the list is moved into the grid, and set before `ShowItem`, which reads the
  // instance from it. On an empty tab this is an empty entry, whose null row clears and hides the
  // details.
  selectActData = entries[index];
  ShowItem(bpt, selectActData->ic, selectActData->count);
  gridWeapon->SetData(std::move(entries), index);
}

void BackPackPanel::onClick(Handle<ActView> target) {
  // An empty entry has no row to show: the choice and its details stay as they were.
  if (!target || !target->HasData() || !target->Data().ic) return;
  const ActData& entry = target->Data();
  targetselect = target;
  selectActData = entry;
  // A script entry draws its own details under `right`, so the panel's drawing is skipped.
  if (entry.bpdata) return entry.bpdata->_Lua->OnShow(right, entry.bpdata->UID, entry.bpdata->ID, entry.count);
  ShowItem(entry.ic->PBType, entry.ic, entry.count);
}

void BackPackPanel::ShowItem(PBType bpt, const ItemConfig* row, int count, const engine::Any& o) {
  const bool weapon = bpt == PBType::PBType_2;
  // The panes are switched before they are filled, because both fill methods hide them again on a
  // null row; the other order would leave empty panes on the screen.
  daoju->SetActive(!weapon);
  wuqi->SetActive(weapon);
  bbbb->SetActive(true);
  if (weapon) return showitem_equip(row, count, o);
  book->SetActive(false);
  showitem_(row, count, o);
}

void BackPackPanel::showitem_(const ItemConfig* row, int count, const engine::Any& /*o*/) {
  if (!row) {
    for (const char* image : {"Item_bgg", "imgIcon"}) {
      if (const Handle<engine::Image> picture = ImageAt(daoju, image)) picture->SetSprite(nullptr);
    }
    for (const char* text : {"txtName", "txtPrefix", "txtType", "txtNum", "item/txtDes", "getway/txtGetway"}) {
      SetText(daoju, text, "");
    }
    for (const Handle<GameObject> part : {BtnUseGrid, wuqi, daoju, bbbb}) part->SetActive(false);
    return;
  }
  ShowPictures(daoju, *row);
  SetText(daoju, "txtPrefix", "");
  SetText(daoju, "txtName", row->Name());
  SetText(daoju, "txtType", TypeText(*row));
  SetText(daoju, "txtNum", std::to_string(count));
  ShowGetway(daoju, *row);
  // Closed for each item and opened by its case below, or a section of the item shown before would
  // remain.
  for (const char* section : {"gem", "item", "food", "lv"}) ShowChild(daoju, section, false);

  switch (row->ItemType) {
    using enum ItemType;
    case GOODS_TYPE_FOOD: {
      ShowChild(daoju, "food", true);
      const FoodConfig* dish = FoodConfig::_()->GetData(row->ItemID);
      // Gives the reference something to bind to when the dish has no row; the bonus lines are
      // then all hidden.
      const std::vector<PropData> none;
      const std::vector<PropData>& props = dish ? dish->PropList : none;
      for (int i = 0; i < kFoodRows; ++i) {
        const Handle<GameObject> line = daoju->FindChild("food/" + std::to_string(i));
        if (!line) continue;
        const bool shown = i < std::ssize(props);
        line->SetActive(shown);
        if (!shown) continue;
        SetText(line, "txttitle", props[i].KeyDes());
        SetText(line, "txtattack", "+" + props[i].ValueDes());
      }
      // The instance comes from the choice and not from `row`. A script's entry has none, and its
      // prefix and level stay blank.
      const std::shared_ptr<Food>& food = selectActData ? selectActData->fd : nullptr;
      if (food) SetText(daoju, "txtPrefix", food->PrefixName());
      ShowChild(daoju, "lv", true);
      SetText(daoju, "lv/txtLvValue", food && food->FoodConfig ? std::to_string(food->FoodConfig->level) : "");
      break;
    }
    case GOODS_TYPE_RECIPE:
      if (const RecipeConfig* recipe = RecipeConfig::_()->GetData(row->ItemID)) {
        SetText(daoju, "txtType", TypeText(*row) + ":" + recipe->FoodTypeName());
      }
      break;
    case GOODS_TYPE_GEM: {
      ShowChild(daoju, "gem", true);
      const std::shared_ptr<Gem>& gem = selectActData ? selectActData->gd : nullptr;
      SetText(daoju, "gem/txtStarLevel", gem && gem->config ? std::to_string(gem->config->star) : "");
      // A gem without a property must not show the property of the gem shown before it.
      const bool hasProp = gem && !gem->props.empty();
      SetText(daoju, "gem/txttitle", hasProp ? PropData::GetKeyDes(gem->props.front().Key) : "");
      SetText(daoju, "gem/txtattack",
              hasProp ? "+" + PropData::GetValueDes(gem->props.front().Key, Fix64::FromFloat(gem->props.front().Value))
                      : "");
      break;
    }
    case GOODS_TYPE_BOOK: break;
    default:
      ShowChild(daoju, "item", true);
      SetText(daoju, "item/txtDes", row->Des());
      break;
  }
  SetBatchUseBtn(row, count);
}

void BackPackPanel::showitem_equip(const ItemConfig* row, int count, const engine::Any& /*o*/) {
  if (!row) {
    for (const char* image : {"Item_bgg", "imgIcon", "wuqitype"}) {
      if (const Handle<engine::Image> picture = ImageAt(wuqi, image)) picture->SetSprite(nullptr);
    }
    for (const char* text : {"txtName", "txtType", "txtNum", "getway/txtGetway"}) SetText(wuqi, text, "");
    for (const Handle<GameObject> part : {BtnUseGrid, wuqi, daoju, bbbb}) part->SetActive(false);
    return;
  }
  // Held by value, so that the weapon lives through the drawing. A script's entry has none: its
  // item row is still shown, with blank attack and base property.
  const std::shared_ptr<Weapon> weapon = selectActData ? selectActData->ed : nullptr;
  const WeaponConfig* design = weapon ? weapon->config : nullptr;
  ShowPictures(wuqi, *row);
  if (const Handle<engine::Image> weaponClass = ImageAt(wuqi, "wuqitype")) {
    UtilGame::ShowImage(weaponClass, design ? design->ImgClassRes() : "");
  }
  SetText(wuqi, "txtName", row->Name());
  SetText(wuqi, "txtType", row->ItemID <= kLastCustomItem ? ToI18n("GOODS_TYPE_CUSTOM_1") : "");
  SetText(wuqi, "txtNum", std::to_string(count));
  SetText(wuqi, "txtattack", weapon ? weapon->AttackText() : "");
  SetText(wuqi, "txtspeedName", weapon ? weapon->BasePropertyRandomName() : "");
  SetText(wuqi, "txtspeed", weapon ? weapon->BasePropertyRandomValue() : "");
  ShowGetway(wuqi, *row);

  if (weapon) {
    WeaponView::ShowSlots(*gemInfo, weapon);
    WeaponView::ShowProperties(rtfmExtraProp, *propList, *weapon);
    WeaponView::ShowTrait(
        {rtfmTrait, txtTraitName, txtTraitLevel, txtTraitDes, rtfmTraitLock, txtTraitNameLock, txtTraitDesLock},
        *weapon);
  }
  SetBatchUseBtn(row, count);
}

// Expects a row: both callers return earlier on a null one.
void BackPackPanel::SetBatchUseBtn(const ItemConfig* row, int count) {
  BtnUseGrid->SetActive(row->CanUseInPB);
  if (!row->CanUseInPB) return;
  // With a single piece the batch button would do the same as the plain one.
  const bool batch = count >= 2 && row->IsCanBatchUse;
  btnBatchUse->Source()->SetActive(batch);
  if (batch) {
    // With 30 owned and a limit of 10 the button offers 10; with 4 owned it offers 4. The number
    // is kept with the choice, so that `onUseBatchClick` sends what the label says.
    const int most = std::min(count, row->BatchUseMaxCount);
    txtBatchUseItem->SetText(_ToI18nFormate("UseItemCount_PB", most));
    if (selectActData) selectActData->batchUseCount = most;
  }
  txtUseItem->SetText(_ToI18nFormate("UseItemCount_PB", 1));
}

void BackPackPanel::onUseClick() { Use(1); }

void BackPackPanel::onUseBatchClick() {
  if (selectActData) Use(selectActData->batchUseCount);
}

// Nothing waits for the answer: the item pushes raise "update_backpack", whose rebuild chooses the used entry again
// while any is left. A refusal is shown by the request itself.
void BackPackPanel::Use(int count) {
  if (!selectActData || !selectActData->ic || selectActData->ic->PBType != PBType::PBType_6) return;
  const ItemConfig& row = *selectActData->ic;
  // Noted before the request, and by the same id that `Show` compares, so that the rebuild can
  // find the entry.
  Store()->GetBottegaIndex(row.PBType, selectActData->GetOrder());
  // An item with a choice of rewards sends no request from here: its panel opens instead, and
  // `count` is not passed on.
  if (row.ItemType == ItemType::GOODS_TYPE_SELECTREWARD) {
    return SelectRewardItemPanel::OpenSelectRewardItemPanel(row.ItemID);
  }
  UseItemProtocol::SendRPC(nullptr, row.ItemID, count);
}

// ---- a cell

void BackPackPanel::ActView::OnReady() {
  GridItem::OnReady();
  selectComponent = imgSelect->GetTransform();
  btnIcon->AddClickEvent(Bind(this, &ActView::click));
}

void BackPackPanel::ActView::click() {
  Click();
  // The panel reads the entry from this cell, so a click on an empty cell is turned away there and
  // not here.
  if (parentPanel) parentPanel->onClick(this);
}

// Cells are reused, so each path must undo what an earlier entry left: an empty entry clears the
// drawn icon, and the worn mark is hidden before the kind of entry is looked at.
void BackPackPanel::ActView::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  const ActData& entry = Data();
  empty->SetActive(!entry.ic);
  notempty->SetActive(entry.ic != nullptr);
  if (!entry.ic) return ExtentionNorra::ClearChild(weaponView);
  // A recycled cell may come from a worn weapon; a script draws only under the icon's root.
  imgEquipped->SetActive(false);
  if (entry.bpdata) {
    return entry.bpdata->_Lua->OnShowItem(weaponView, entry.bpdata->UID, entry.bpdata->ID, entry.count);
  }
  debug->SetText(std::to_string(entry.GetOrder()));
  switch (entry.Tab()) {
    using enum PBType;
    case PBType_1:
    case PBType_3:
    case PBType_4:
    case PBType_5:
    case PBType_6: return UtilGame::CreateItem(weaponView, entry.ic->ItemID, entry.ItemShowCount());
    case PBType_2:
      UtilGame::CreateItem(weaponView, entry.ic->ItemID, entry.ItemShowCount());
      // A weapon counts as worn when its `CardUID` is not 0.
      return imgEquipped->SetActive(entry.ed && entry.ed->CardUID != 0);
    default: return;
  }
}

}  // namespace vorda
