// The trial screen's records: the player's own trials, those that others shared, and her favourites, each a list that
// the server sends when its tab is opened; and copying a record's materials into the slots.
#include <algorithm>

#include "assets/pictures.h"
#include "core/util/ordering.h"
#include "core/util/queries.h"
#include "design/food/food_config.h"
#include "design/food/recipe_config.h"
#include "design/framework/locale/number_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/crafting/kitchen/food_try_panel.h"
#include "net/requests/food_protocols.h"
#include "platform/sound/sound_manager.h"
#include "player/kitchen/ingredients.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/widgets/animation/animator_event.h"
#include "ui/widgets/choices/button_group.h"

namespace vorda {
namespace {

constexpr int kCopySound = 54;

// The values serve twice, as the index that btnGroupRecord hands to OnGroupRecord and as the child
// of rtfmEmpty that ShowRecord turns on, so the order here must follow both.
enum RecordTab { kOwn, kShared, kFavourites };

void FloatingTip(const char* key) { PopTipsPanel::Show(ToI18n(key), nullptr); }

}  // namespace

// ---- a record

TryRecord TryRecord::Parse(const Game::TryMakeFoodRecordData& data) {
  // playerName stays empty and isFavor false; the shared and favourites tabs fill them in
  // afterwards.
  return {.itemList = UtilGame::ParseItem(data.Materials), .data = data};
}

TryRecord TryRecord::Parse(const Game::TryMakeFoodRecordShareData& data) {
  TryRecord record = Parse(data.Record);
  record.playerName = data.UserName;
  return record;
}

int TryRecord::CompareTo(const TryRecord& other) const {
  // A negative result puts this record first: times 200 and 100 give -1 for the 200. At equal
  // times the difference of the recipe ids decides, so 12 against 15 gives -3 and 12 leads.
  if (data.Time != other.data.Time) return data.Time > other.data.Time ? -1 : 1;
  return data.RecipeID - other.data.RecipeID;
}

// ---- the panel's side

void FoodTryPanel::OnFold() {
  // isFold starts as true and is also set by OnTryClick, so the animation plays only on a real
  // change of state.
  if (isFold) return;
  isFold = true;
  animatorEvent->Play("fold");
}

void FoodTryPanel::OnUnfold() {
  if (!isFold) return;
  isFold = false;
  // The tab is chosen anew at each unfolding, so that OnGroupRecord can ask the server for a
  // current list rather than leave the one from the last time.
  btnGroupRecord->Reselect();
  animatorEvent->Play("unfold");
}

void FoodTryPanel::OnGroupRecord(int index) {
  switch (index) {
    case kOwn:
      return FoodTrySelfRecordProtocol::SendRPC(Bind(this, [this](const Game::TryMakeFoodRecordListData& records) {
        std::vector<TryRecord> list;
        for (const Game::TryMakeFoodRecordData& record : records.Records) list.push_back(TryRecord::Parse(record));
        ShowRecord(std::move(list), kOwn);
      }));
    case kShared:
      return FoodTryShareRecordProtocol::SendRPC(
          Bind(this, [this](const Game::TryMakeFoodRecordShareListData& records) {
            std::vector<TryRecord> list;
            for (const Game::TryMakeFoodRecordShareData& record : records.Records) {
              list.push_back(TryRecord::Parse(record));
            }
            ShowRecord(std::move(list), kShared);
          }));
    case kFavourites:
      return FoodTryFavorListProtocol::SendRPC(Bind(this, [this](const Game::TryMakeFoodRecordListData& records) {
        std::vector<TryRecord> list;
        for (const Game::TryMakeFoodRecordData& record : records.Records) {
          list.push_back(TryRecord::Parse(record));
          // Parse does not set this mark, so the tab does; OnData reads it to offer deleting in
          // place of adding.
          list.back().isFavor = true;
        }
        ShowRecord(std::move(list), kFavourites);
      }));
    default: return;
  }
}

void FoodTryPanel::ShowRecord(std::vector<TryRecord> list, int index) {
  gridRecord->Source()->SetActive(!list.empty());
  rtfmEmpty->GetGameObject()->SetActive(list.empty());
  // An empty list leaves the grid hidden and shows the hint that belongs to this tab.
  if (list.empty()) return ShowOnly(rtfmEmpty, index);
  SortSafely(list, [](const TryRecord& x, const TryRecord& y) { return x.CompareTo(y) < 0; });
  gridRecord->SetData(std::move(list), 0);
}

void FoodTryPanel::RefreshFavor() {
  txtOwnFavor->SetText(UtilGame::GetDivdeDes(ownFavorCount, GlobalDesignConfig::FoodTryFavorMax));
}

void FoodTryPanel::AddFavor() {
  ++ownFavorCount;
  RefreshFavor();
}

void FoodTryPanel::RemoveFavor(int index) {
  --ownFavorCount;
  RefreshFavor();
  gridRecord->Remove(index);
  // With the last favourite gone, the view changes to what ShowRecord shows for an empty list,
  // without another request.
  if (ownFavorCount != 0) return;
  gridRecord->Source()->SetActive(false);
  rtfmEmpty->GetGameObject()->SetActive(true);
  ShowOnly(rtfmEmpty, kFavourites);
}

void FoodTryPanel::CopyRecord(const std::vector<std::shared_ptr<Item>>& itemList) {
  // The map is rebuilt from nothing, while each slot is either overwritten or cleared. Material i
  // goes to slot i: with 3 materials and 5 slots, slots 0 to 2 are copied and 3 and 4 cleared.
  selectDic.clear();
  int worst = 0;
  for (std::size_t i = 0; i < slotDataList.size(); ++i) {
    const std::shared_ptr<SlotData>& slot = slotDataList[i];
    if (i >= itemList.size()) {
      slot->Clear();
      continue;
    }
    const int copied = slot->Copy(*itemList[i]);
    // A result of 2 means that Copy has cleared the slot, so it must stay out of the map, or the
    // map would name a material that no slot holds.
    if (copied != 2) selectDic[itemList[i]->ItemID] = slot;
    // Keeps the gravest result, so one tip at most appears: results of 0, 2 and 1 give 2, and only
    // FoodMaterialLack is shown.
    worst = std::max(worst, copied);
  }
  SoundManager::Instance()->PlayUISFX(kCopySound);
  // Runs after the map is complete, since the grid cells take their selected mark from it. Copy
  // does not call OnRefresh, so FreshState is run once here for all the slots.
  btnGroup->Reselect();
  FreshState();
  if (worst == 2) FloatingTip("FoodMaterialLack");
  if (worst == 1) FloatingTip("FoodMaterialShort");
}

int FoodTryPanel::SlotData::Copy(const Item& entry) {
  const std::shared_ptr<FoodMaterial> material = _Get(PlayerResources::Instance()->foodMaterialDic, entry.ItemID);
  if (!material || !material->item || material->item->Count == 0) {
    Clear();
    return 2;
  }
  ShowParts(true);
  // Holds the player's own item, not the record's entry: its Count is what is owned, and OnPlus
  // uses that as its limit later on.
  item = material->item;
  select.MaterialId = item->ItemID;
  view->txtName->SetText(item->Config ? item->Config->Name() : "");
  UtilGame::ShowImage(view->imgIcon, entry.Config ? entry.Config->Icon : "");
  view->imgCloud->RePlay("add");
  // A record with 5 pieces against 3 owned puts in 3 and returns 1; with 8 owned it puts in 5 and
  // returns 0.
  const bool enough = item->Count >= entry.Count;
  select.Num = enough ? entry.Count : item->Count;
  view->txtCount->SetText(std::to_string(select.Num));
  return enough ? 0 : 1;
}

// ---- a record's cell

const FoodConfig* FoodTryPanel::RecordView::GetFood(int id) {
  if (id != 0) {
    const RecipeConfig* recipe = RecipeConfig::_()->GetData(id);
    // The id is looked up as a recipe first and as a food only if no such recipe exists. Id 0, a
    // recipe with an empty foodList and an unknown id all end at the failed dish below.
    const FoodConfig* food =
        recipe ? (recipe->foodList.empty() ? nullptr : recipe->foodList.front()) : FoodConfig::_()->GetData(id);
    if (food) return food;
  }
  return FoodConfig::_()->GetData(GlobalDesignConfig::TryMakeFoodFailedFoodUID);
}

void FoodTryPanel::RecordView::OnReady() {
  GridItem::OnReady();
  btnAdd->AddClickEvent(Bind(this, [this] {
    if (!HasData()) return;
    // The count belongs to the panel, so the callback takes the panel and not the cell, which may
    // hold another record when the answer arrives.
    FoodTryFavorAddProtocol::SendRPC(Data().data, [panel = parentPanel](ErrCode) {
      FloatingTip("AddFavorSuccess");
      if (panel) panel->AddFavor();
    });
  }));
  btnDelete->AddClickEvent(Bind(this, [this] {
    if (!HasData()) return;
    // The cell may show another record by the time the answer comes: the record's place is taken now.
    FoodTryFavorRemoveProtocol::SendRPC(Data().data, [panel = parentPanel, at = index](ErrCode) {
      if (panel) panel->RemoveFavor(at);
    });
  }));
  btnCopy->AddClickEvent(Bind(this, [this] {
    if (HasData() && parentPanel) parentPanel->CopyRecord(Data().itemList);
  }));
}

void FoodTryPanel::RecordView::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  const TryRecord& record = Data();
  txtPlayerName->GetGameObject()->SetActive(!record.playerName.empty());
  txtPlayerName->SetText(record.playerName);
  imgBigSuccess->SetActive(record.data.Great);
  btnDelete->Source()->SetActive(record.isFavor);
  btnAdd->Source()->SetActive(!record.isFavor);
  const FoodConfig* food = GetFood(record.data.RecipeID);
  const ItemConfig* dish = food ? food->ItemConfig() : nullptr;
  txtFoodName->SetText(dish ? dish->Name() : "");
  UtilGame::ShowImage(imgFoodIcon, food ? food->bigIcon : "");
  int i = 0;
  for (const Handle<ItemShortTips> cell : *itemList) {
    // Every cell is refreshed, those past the record's materials with null, so that a reused cell
    // does not keep materials of its former record. std::ssize keeps the comparison with the int
    // signed.
    cell->Fresh(i < std::ssize(record.itemList) ? record.itemList[i].get() : nullptr);
    ++i;
  }
}

}  // namespace vorda
