/*
 * Fills the pot's slots from the material grid, tests the filling against the trial recipes and
 * sends it to the server. A plus on a grid cell goes through FoodTryPanel::OnPlus to a SlotData,
 * which does the counting and reports back: OnRefresh leads to FreshState, and OnDeselect tells
 * the panel that a slot has run empty. selectDic and the slots' own items describe the same
 * filling, so whatever changes one must change the other. The server's answer is stored in result
 * before PutInto starts the cooking.
 */
#include "features/crafting/kitchen/food_try_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "core/objects/activation.h"
#include "core/util/ordering.h"
#include "core/util/queries.h"
#include "core/visuals/looks.h"
#include "design/food/food_try_configs.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "engine/object/log.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "net/requests/food_protocols.h"
#include "platform/sound/sound_manager.h"
#include "player/kitchen/food.h"
#include "player/kitchen/ingredients.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/goods/c_good_item_tip.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/animation/animator_event.h"
#include "ui/widgets/choices/button_group.h"
#include "ui/widgets/pointer/pointer.h"

namespace vorda {
namespace {

constexpr int kAddSound = 54;
/// A dish above this quality is a fine one, which the pot greets more brightly.
constexpr int kHighQuality = 3;

Handle<PlayerResources> Store() { return PlayerResources::Instance(); }

void FloatingTip(const char* key) { PopTipsPanel::Show(ToI18n(key), nullptr); }

void OpenTip(const Item& material) {
  if (material.Config) CGoodItemTip::Open(material.Config, {});
}

}  // namespace

// ---- a slot

FoodTryPanel::SlotData::SlotData(Handle<SlotView> view) : view(view) {
  // These lambdas hold the address of this SlotData, so it must not be copied or moved; OnReady
  // creates it with make_shared and keeps it in slotDataList. Clear calls neither OnDeselect nor
  // OnRefresh, which is why it can run here before the panel has set them.
  view->btnPlus->AddClickEvent([this] { OnPlus(); });
  view->btnMinus->AddClickEvent([this] { OnMinus(); });
  view->btnIcon->AddClickEvent([this] {
    if (item) OpenTip(*item);
  });
  Clear();
}

void FoodTryPanel::SlotData::ShowParts(bool holds) {
  view->imgNone->SetActive(!holds);
  for (const Handle<GameObject> part :
       {view->txtCount->GetGameObject(), view->btnMinus->Source(), view->btnPlus->Source(),
        view->imgIcon->GetGameObject(), view->txtName->GetGameObject()}) {
    part->SetActive(holds);
  }
}

void FoodTryPanel::SlotData::ShowItem(std::shared_ptr<Item> material) {
  item = std::move(material);
  select.MaterialId = item->ItemID;
  // Starts at 0 because the caller follows with OnPlus, which adds the first piece and writes the
  // count text.
  select.Num = 0;
  UtilGame::ShowImage(view->imgIcon, item->Config ? item->Config->Icon : "");
  view->txtName->SetText(item->Config ? item->Config->Name() : "");
  ShowParts(true);
}

void FoodTryPanel::SlotData::OnPlus() {
  if (!item) return;
  // The owned count is tested before the slot's limit, so the tip names the bound that the player
  // meets first: with 4 owned the fifth plus shows FoodMaterialMax, with 20 owned the tenth shows
  // SlotAddMax.
  if (select.Num >= item->Count) return FloatingTip("FoodMaterialMax");
  if (select.Num >= kSlotMax) return FloatingTip("SlotAddMax");
  ++select.Num;
  view->imgCloud->RePlay("add");
  SoundManager::Instance()->PlayUISFX(kAddSound);
  view->txtCount->SetText(std::to_string(select.Num));
  OnRefresh();
}

void FoodTryPanel::SlotData::OnMinus() {
  // A count above 0 implies an item, since Clear drops both together; the code below therefore
  // uses item without a null check.
  if (select.Num <= 0) return;
  --select.Num;
  if (select.Num > 0) {
    view->txtCount->SetText(std::to_string(select.Num));
  } else {
    // The id has to be reported before Clear, which sets item to null. OnRefresh comes last, so
    // that FreshState sees the map and the slot already emptied.
    OnDeselect(item->ItemID);
    Clear();
  }
  OnRefresh();
}

void FoodTryPanel::SlotData::Clear() {
  ShowParts(false);
  item = nullptr;
  // MaterialId keeps its old value, but GetItemList skips a slot without an item, so the stale id
  // is not sent.
  select.Num = 0;
}

// ---- the panel

void FoodTryPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  MarkFullScreen();
  btnBack->AddClickEvent(Bind(this, [this] { Back(); }));
  btnGroup->OnClick = Bind(this, &FoodTryPanel::OnGroup);
  btnTry->AddClickEvent(Bind(this, &FoodTryPanel::OnTryClick));
  for (const Handle<SlotView> view : *listSlot) {
    const auto slot = std::make_shared<SlotData>(view);
    slot->OnDeselect = Bind(this, &FoodTryPanel::OnDeselect);
    slot->OnRefresh = Bind(this, &FoodTryPanel::FreshState);
    slotDataList.push_back(slot);
  }
  btnLid->AddClickEvent(Bind(this, &FoodTryPanel::OnLid));
  btnFire->AddClickEvent(Bind(this, &FoodTryPanel::OnFire));
  btnClear->AddClickEvent(Bind(this, &FoodTryPanel::OnClear));
  btnFold->AddClickEvent(Bind(this, &FoodTryPanel::OnFold));
  btnUnfold->AddClickEvent(Bind(this, &FoodTryPanel::OnUnfold));
  btnGroupRecord->OnClick = Bind(this, &FoodTryPanel::OnGroupRecord);
}

void FoodTryPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  ShowOnly(rtfmState, 0);
  CBGameUIManager::Instance()->ResetEffectLayer(spinePot->GetGameObject(), 1);
  btnGroup->Select(0);
  FreshState();
  // The favourites are fetched on opening only for their number, so that the count is right before
  // a record tab is chosen. AddFavor and RemoveFavor then adjust it locally.
  FoodTryFavorListProtocol::SendRPC(Bind(this, [this](const Game::TryMakeFoodRecordListData& favourites) {
    ownFavorCount = static_cast<int>(favourites.Records.size());
    RefreshFavor();
  }));
}

void FoodTryPanel::ShowOnly(Handle<RectTransform> parent, int index) {
  int at = 0;
  // An index past the last child hides them all.
  for (const Handle<Transform> child : parent->Children()) child->GetGameObject()->SetActive(at++ == index);
}

void FoodTryPanel::OnGroup(int type) {
  std::vector<std::shared_ptr<FoodMaterial>> materials = Store()->GetFoodMaterialByType(type);
  SortNaturally(materials);
  gridMaterial->SetData(std::move(materials), 0);
}

void FoodTryPanel::OnPlus(std::shared_ptr<Item> item) {
  std::shared_ptr<SlotData> slot = _Get(selectDic, item->ItemID);
  if (!slot) {
    // Only a new material needs a free slot; one already in the pot is found in selectDic and just
    // counts up.
    if (selectDic.size() >= slotDataList.size()) return FloatingTip("FoodMaterialSlotMax");
    const auto empty = std::ranges::find_if(slotDataList, [](const auto& each) { return !each->item; });
    if (empty == slotDataList.end()) return;
    // The id is read here because the next line moves item away. The entry must also exist before
    // the slot's OnPlus runs, since its OnRefresh reaches FreshState, which counts selectDic.
    slot = selectDic[item->ItemID] = *empty;
    slot->ShowItem(std::move(item));
  }
  slot->OnPlus();
}

void FoodTryPanel::OnMinus(Handle<MaterialView> view) {
  if (!view || !view->HasData()) return;
  // The map is filled under item->ItemID but searched here, and in the cell's OnRefresh, under
  // config->id, so the two must be the same number.
  if (const std::shared_ptr<SlotData> slot = _Get(selectDic, view->Data()->config->id)) slot->OnMinus();
}

void FoodTryPanel::OnDeselect(int id) {
  selectDic.erase(id);
  gridMaterial->Refresh();
}

void FoodTryPanel::OnClear() {
  // Emptied before the tab is reselected, because the cells' selected mark is read from this map.
  // The slots' Clear does not report back, hence the single FreshState at the end.
  selectDic.clear();
  btnGroup->Reselect();
  for (const std::shared_ptr<SlotData>& slot : slotDataList) slot->Clear();
  FreshState();
}

std::vector<Game::TryMakeFoodMaterialData> FoodTryPanel::GetItemList() const {
  std::vector<Game::TryMakeFoodMaterialData> list;
  for (const std::shared_ptr<SlotData>& slot : slotDataList) {
    if (slot->item && slot->select.Num > 0) list.push_back(slot->select);
  }
  return list;
}

bool FoodTryPanel::HasMatch() const {
  const std::vector<Game::TryMakeFoodMaterialData> list = GetItemList();
  int sum = 0;
  for (const Game::TryMakeFoodMaterialData& entry : list) sum += entry.Num;
  return std::ranges::any_of(FoodTryRecipeConfig::_()->Rows(), [&](const FoodTryRecipeConfig* row) {
    // A recipe without slots has none to fill.
    if ((row->tryMaterialList ? row->tryMaterialList->size() : 0) != list.size()) return false;
    if (row->minCount >= 1 && sum < row->minCount) return false;
    if (row->maxCount >= 1 && sum > row->maxCount) return false;
    return row->Match(list);
  });
}

void FoodTryPanel::FreshState() {
  rtfmState->GetGameObject()->SetActive(true);
  const bool match = HasMatch();
  // Child 1 stands for a match, child 2 for two or more materials that match nothing, child 0 for
  // a pot with at most one material and no match.
  ShowOnly(rtfmState, match ? 1 : selectDic.size() > 1 ? 2 : 0);
  btnTry->SetEnable(match);
  ExtentionNorra::SetUIGray(btnTry->Source(), match ? nullptr : Store()->Gray());
}

// The record area folds away first, so that the pot is in sight.
void FoodTryPanel::OnTryClick() {
  if (isFold) return OnTry();
  isFold = true;
  animatorEvent->Play("fold", Bind(this, &FoodTryPanel::OnTry));
}

void FoodTryPanel::OnTry() {
  FoodTryProtocol::SendRPC(Bind(this,
                                [this](const Game::TryMakeFoodResultData& answer) {
                                  result = answer;
                                  const std::shared_ptr<Food> food = Store()->GetFood(result.FoodUID);
                                  // Quality 4 counts as high, quality 3 does not; a dish that the
                                  // store does not find counts as ordinary. The flag is set before
                                  // PutInto, along with result.
                                  isHighFood = food && food->ItemConfig && food->ItemConfig->Quality > kHighQuality;
                                  PutInto();
                                }),
                           GetItemList());
}

// ---- a material

void FoodTryPanel::MaterialView::OnReady() {
  GridItem::OnReady();
  btnPlus->onClick.Add(Bind(this, [this] {
    if (!HasData() || !parentPanel) return;
    parentPanel->OnPlus(Data()->item);
    // A plus may have put the material into a slot, so this cell renews its own mark. The minus
    // below needs no such call: the mark changes only when the slot runs empty, and then
    // OnDeselect refreshes the grid.
    OnRefresh();
  }));
  btnMinus->onClick.Add(Bind(this, [this] {
    if (parentPanel) parentPanel->OnMinus(this);
  }));
  btnPlus->onPress.Add(Bind(this, &MaterialView::OnPress));
  btnMinus->onPress.Add(Bind(this, &MaterialView::OnPress));
}

void FoodTryPanel::MaterialView::OnPress() {
  if (HasData()) OpenTip(*Data()->item);
}

void FoodTryPanel::MaterialView::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  const Item& item = *Data()->item;
  const std::string icon = item.Config ? item.Config->Icon : "";
  UtilGame::ShowImage(imgQualityBg, item.Config ? item.Config->QualityResBgg() : "");
  UtilGame::ShowImage(imgIcon, icon);
  // A single piece shows no number: a count of 1 gives an empty text, a count of 2 gives "2".
  txtCount->SetText(item.Count > 1 ? std::to_string(item.Count) : "");
  if (!imgIcon->GetSprite()) engine::Log::Error("{0}资源缺失icon = {1}", item.ItemID, icon);
}

void FoodTryPanel::MaterialView::OnRefresh() {
  imgSelected->SetActive(HasData() && parentPanel && parentPanel->selectDic.contains(Data()->config->id));
}

}  // namespace vorda
