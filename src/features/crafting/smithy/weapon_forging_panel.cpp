/*
 * Drives the choice of what to forge and sends the forging request. A tap on a kind either selects
 * its row directly, when its Class is 0, or fills the class grid, where a second tap selects the
 * row. The selected row is kept in m_ClassData, from which the cost, the batch count's limits and
 * the request are worked out. Choosing another row puts the batch count back to 1, and m_ClassData
 * must be set before that because the cost is redrawn at once.
 */
#include "features/crafting/smithy/weapon_forging_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "core/text/format.h"
#include "core/text/text.h"
#include "core/util/ordering.h"
#include "design/cards/card_enums.h"
#include "design/framework/locale/number_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "design/weapons/weapon_forging_config.h"
#include "engine/object/enum_names.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "net/requests/equip_protocols.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/goods/c_good_item_tip.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// A count that the player does not hold.
constexpr Color kShort{1, 0, 0, 1};

void ShowTip(const char* key) { PopTipsPanel::Show(ExtentionNorra::ToI18n(key), nullptr); }

void SetShown(Handle<Component> part, bool shown) { part->GetGameObject()->SetActive(shown); }

/// "N" to "UR" for the star levels 1 to 5; the digits of any other.
std::string RarityName(int star) {
  return star >= 1 && star <= 5 ? engine::EnumName(static_cast<CardRarity>(star)) : std::to_string(star);
}

}  // namespace

void WeaponForgingPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  // Owned by the panel because the choosers' lists hold plain pointers; the entry has to outlive
  // the cells that show it.
  randomEntry = std::make_shared<WeaponForgingConfig>();
  BtnClose->AddClickEvent(Bind(this, &WeaponForgingPanel::OnClose));
  BtnCloseProb->AddClickEvent(Bind(this, &WeaponForgingPanel::OnCloseProb));
  btnreplaceProp->AddClickEvent(Bind(this, &WeaponForgingPanel::OnReplaceProp));
  btnreplaceMystique->AddClickEvent(Bind(this, &WeaponForgingPanel::OnReplaceMystique));
  btnProbability->AddClickEvent(Bind(this, &WeaponForgingPanel::OnProbability));
  btnNormalProbOK->AddClickEvent(Bind(this, &WeaponForgingPanel::OnNormalProbOK));
  btnNormalProbNo->AddClickEvent(Bind(this, &WeaponForgingPanel::OnNormalProbNo));
  btnSecretProbOK->AddClickEvent(Bind(this, &WeaponForgingPanel::OnSecretProbOK));
  btnSecretProbNo->AddClickEvent(Bind(this, &WeaponForgingPanel::OnSecretProbNo));
  BtnConfim->AddClickEvent(Bind(this, &WeaponForgingPanel::OnConfim));
  btnGO->AddClickEvent(Bind(this, &WeaponForgingPanel::OnGo));
  btnBatchOk->AddClickEvent(Bind(this, &WeaponForgingPanel::OnBatchOk));
  anyClickBatchOK->AddClickEvent(Bind(this, &WeaponForgingPanel::OnBatchOk));
  BtnStartForging->AddClickEvent(Bind(this, &WeaponForgingPanel::OnBtnStartForging));
  // The cost picture is bound as an image, so it is given a button here to make it open the item's
  // tip.
  AddView<CBBridgeButton>(ImageCost->GetGameObject())->AddClickEvent(Bind(this, &WeaponForgingPanel::OnImageCost));
  btnMinus->AddClickEvent(Bind(this, &WeaponForgingPanel::OnMinus));
  btnPlus->AddClickEvent(Bind(this, &WeaponForgingPanel::OnPlus));
  btnMax->AddClickEvent(Bind(this, &WeaponForgingPanel::OnMax));
  GridWeaponStar->OnClick = Bind(this, &WeaponForgingPanel::OnStarClick);
  GridWeaponClass->OnClick = Bind(this, &WeaponForgingPanel::OnClassClick);
  GridChoseNormalProb->OnClick = Bind(this, &WeaponForgingPanel::OnSelectNormalProbClick);
  GridChoseSecretProb->OnClick = Bind(this, &WeaponForgingPanel::OnSelectSecretProbClick);
}

void WeaponForgingPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  CBGameUIManager::Instance()->ResetEffectLayer(WeaponEffect->GetGameObject(), 1, true);
  // Fills just the kinds. The classes, the cost and the rate-ups follow from OnStarClick.
  GridWeaponStar->SetData(WeaponForgingConfig::GetStarList(), 0);
}

void WeaponForgingPanel::OnHide() { CBBridgePanelBase::OnHide(); }

// Choosing what to forge

void WeaponForgingPanel::OnStarClick(Handle<ActView> cell) {
  WeaponForgingConfig* row = cell->Data();
  ShowRateIndicator(*row);
  SetShown(rtfmBatch, row->Class == 0);
  SetShown(rtfmNormal, row->Class != 0);
  // A row of Class 0 is itself what gets forged, so no class grid is needed and the batch controls
  // are shown. Other kinds stand for a star level, and their classes are gathered below.
  if (row->Class == 0) {
    m_ClassData = row;
    ResetBatchCount();
    ShowEffect(*row);
    m_listClassData = {row};
    return LoadChoseNormalProData(row->ID);
  }
  m_listClassData.clear();
  for (WeaponForgingConfig* other : WeaponForgingConfig::_()->Rows()) {
    // Keeps base rows of the same star level and the same OperationID. For a kind with star 4 and
    // OperationID 0, a star 4 row with OperationID 7 is left out, as is a row whose BaseForging is
    // not 0.
    if (other->BaseForging == 0 && other->Class != 0 && other->Star == row->Star &&
        other->OperationID == row->OperationID) {
      m_listClassData.push_back(other);
    }
  }
  SortSafely(m_listClassData, [](auto* a, auto* b) { return a->CompareTo(b) < 0; });
  // m_ClassData is not set in this branch; OnClassClick sets it from the class cell.
  GridWeaponClass->SetData(m_listClassData, 0);
}

// Exactly one of the three indicators is shown. A non-zero OperationID wins over the class, and
// with OperationID 0 the Class decides: 0 gives normalProb, 2 gives mystiqueProb. Outside events
// the indicator goes back to its random mark, so the raised icons of the kind shown before do not
// linger.
void WeaponForgingPanel::ShowRateIndicator(const WeaponForgingConfig& row) {
  const bool event = row.OperationID != 0;
  SetShown(eventlProb, event);
  SetShown(normalProb, !event && row.Class == 0);
  SetShown(mystiqueProb, !event && row.Class != 0);
  if (event) return;
  if (row.Class == 0) {
    SetShown(ListNormalProbIcon, false);
    SetShown(busuiji, true);
  } else {
    SetShown(mystiqueProbList, false);
    SetShown(busuijiMystique, true);
  }
}

void WeaponForgingPanel::OnClassClick(Handle<ClassView> cell) {
  // Must come before ResetBatchCount, which redraws the cost from m_ClassData and would otherwise
  // show the former class's item.
  m_ClassData = cell->Data();
  ShowEffect(*m_ClassData);
  ResetBatchCount();
  LoadChoseSecretProData(m_ClassData->ID);
}

void WeaponForgingPanel::ShowEffect(const WeaponForgingConfig& row) {
  // Star level 5 becomes UR, then ur, and loads UIMain/Common/Hero_img_ur.
  UtilGame::ShowImage(ImageQualityClass, Format("UIMain/Common/Hero_img_{0}", ToLower(RarityName(row.Star))));
  txtQualityClass->SetText(ExtentionNorra::ToI18n(row.ClassName));
  UtilGame::ShowImage(ImageClassBigIcon, row.WeaponClassIcon);
}

void WeaponForgingPanel::RefreshCostItem() {
  if (!m_ClassData || !m_ClassData->CostItem) return;
  const Item& cost = *m_ClassData->CostItem;
  if (cost.Config) UtilGame::ShowImage(ImageCost, cost.Config->Icon);
  // With a cost of 30 and a batch count of 3 the player needs 90. Holding 90 stays white, and 89
  // turns red.
  const int need = cost.Count * batchCount;
  const int owned = cost.Own();
  txtCostNum->SetText(UtilGame::GetDivdeDes(owned, need));
  txtCostNum->SetColor(owned < need ? kShort : Color::kWhite);
  if (m_ClassData->Class == 0) txtBatchCount->SetText(std::to_string(batchCount));
}

// Called whenever another row is chosen, so that a count picked for one cost does not carry over
// to a row with a different one.
void WeaponForgingPanel::ResetBatchCount() {
  batchCount = 1;
  RefreshCostItem();
}

void WeaponForgingPanel::OnMinus() {
  if (!m_ClassData) return;
  // The count stops at 1, where the tap shows a tip instead of lowering it.
  if (batchCount < 2) return ShowTip("ForgeReachMin");
  --batchCount;
  RefreshCostItem();
}

void WeaponForgingPanel::OnPlus() {
  if (!m_ClassData) return;
  if (batchCount >= MaxCount) return ShowTip("ForgeReachMax");
  // Asks about the count after the step: at 4, the player has to afford 5. The upper limit is
  // tested first, so at 10 the tip names the limit even if the player is also short of items.
  if (!m_ClassData->CostItem || !m_ClassData->CostItem->IsMeetTimes(batchCount + 1)) return ShowTip("ForgeReachLack");
  ++batchCount;
  RefreshCostItem();
}

void WeaponForgingPanel::OnMax() {
  if (!m_ClassData) return;
  if (batchCount == MaxCount) return ShowTip("ForgeReachMax");
  const int most = m_ClassData->CostItem ? m_ClassData->CostItem->MeetMaxCount() : 0;
  // Enough for 25 forgings gives 10, and enough for 7 raises a count of 3 to 7. Enough for none
  // leaves the count at 1, since this button does not lower it.
  if (most > MaxCount) {
    batchCount = MaxCount;
  } else if (most <= batchCount) {
    return;
  } else {
    batchCount = most;
  }
  RefreshCostItem();
}

void WeaponForgingPanel::OnImageCost() {
  if (m_ClassData && m_ClassData->CostItem) CGoodItemTip::Open(m_ClassData->CostItem->Config, {});
}

void WeaponForgingPanel::RefreshTask() { GridWeaponStar->RefreshSelect(); }

// Forging

void WeaponForgingPanel::OnBtnStartForging() {
  if (!m_ClassData) return;
  // A chosen rate-up is a forging row of its own, so its ID is sent in place of the base row's.
  const int id = m_UpProbabilityWeaponForgingData ? m_UpProbabilityWeaponForgingData->ID : m_ClassData->ID;
  // What it costs is only a hint: the server says whether the player can pay.
  WeaponForgingProtocol::SendRPC(Bind(this, &WeaponForgingPanel::SendRPCCallback), id, batchCount);
}

// The stage

void WeaponForgingPanel::HideCanves() {
  // Images and transforms are both turned into Component handles so that one loop can switch them.
  for (const Handle<Component> part : {Handle<Component>(ImageClassBigIcon), Handle<Component>(WeaponEffect),
                                       Handle<Component>(bottomImageback), Handle<Component>(TopImage)}) {
    SetShown(part, false);
  }
}

// Has to name the same four parts as HideCanves: a part hidden there and left out here would stay
// hidden after an overlay closes.
void WeaponForgingPanel::ShowCanves() {
  for (const Handle<Component> part : {Handle<Component>(ImageClassBigIcon), Handle<Component>(WeaponEffect),
                                       Handle<Component>(bottomImageback), Handle<Component>(TopImage)}) {
    SetShown(part, true);
  }
}

void WeaponForgingPanel::OnClose() { Back(); }

// The cells

void WeaponForgingPanel::ActView::OnReady() {
  GridItem::OnReady();
  // Tells GridItem which part marks the cell as selected.
  selectComponent = imgSelect;
  btn->AddClickEvent(Bind(this, &ActView::Click));
}

void WeaponForgingPanel::ActView::OnRefresh() {
  UtilGame::ShowImage(leftweaponStarIcon, data->ForgingName);
  UtilGame::ShowImage(imgNormal, data->ForgingLeftBgName);
  UtilGame::ShowImage(imgSelect, data->ForgingLeftSelectName);
  // The red mark is evaluated when the cell is refreshed, so a change in the row's state shows at
  // the next refresh.
  imgRed->SetActive(data->IsStarRed());
}

void WeaponForgingPanel::ClassView::OnReady() {
  GridItem::OnReady();
  selectComponent = imgSelectClass->GetTransform();
  btn->AddClickEvent(Bind(this, &ClassView::Click));
}

void WeaponForgingPanel::ClassView::OnRefresh() {
  // The class number is part of the picture's path: class 3 loads Common_Icon_zhiye3_w.
  UtilGame::ShowImage(ImageClass, Format("UIMain/Common/Common_Icon_zhiye{0}_w", data->Class));
}

}  // namespace vorda
