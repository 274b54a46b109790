#include "features/stage/fail_guide_panel.h"

#include <algorithm>
#include <cstdlib>

#include "assets/pictures.h"
#include "design/interface/open_function_config.h"
#include "design/stages/stage_result_configs.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/portrait/painting/painting_mgr.h"
#include "home/main_city/main_city.h"
#include "player/player_resources.h"
#include "ui/displays/scene_flags.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr char kHome[] = "HonJinPanel";

void SetMainCityVisible(bool visible) {
  if (const Handle<MainCity> city = MainCity::Instance()) city->GetGameObject()->SetActive(visible);
}

}  // namespace

bool FailGuidePanel::ShowAfterDefeat() {
  PlayerResources& player = *PlayerResources::Instance();
  if (!std::exchange(player._LastFail, false)) return false;
  return CBGameUIManager::Instance()->OpenWindow("FailGuidePanel", kHome, true, true) != nullptr;
}

void FailGuidePanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnBack->AddClickEvent(Bind(this, &FailGuidePanel::onBack));
  if (PaintingMgr::HasInstance()) PaintingMgr::Instance()->SetVisible(false);
  CBGameUIManager::Instance()->CloseWindow("PaintingPanel");
  SetMainCityVisible(false);
}

void FailGuidePanel::FunctionFilter(std::vector<const FailGuideConfig*>& list) {
  const PlayerResources& player = *PlayerResources::Instance();
  std::erase_if(list, [&](const FailGuideConfig* row) {
    return OpenFunctionConfig::_()->GetData(row->functionID) && player.IsFunctionLocked(row->functionID, false);
  });
}

void FailGuidePanel::OnShow() {
  CBBridgePanelBase::OnShow();
  std::vector<const FailGuideConfig*> list;
  for (const FailGuideConfig* row : FailGuideConfig::_()->GetDataList()) list.push_back(row);
  FunctionFilter(list);
  gridGuide->SetData(list, 0);
  if (!list.empty()) return;
  SetMainCityVisible(true);
  CBGameUIManager::Instance()->OpenWindow(kHome);
}

void FailGuidePanel::onItemClick(FailGuideItem& item) {
  const FailGuideConfig* row = item.Data();
  if (!row) return;
  // No column fills the sub index, which is 0 then.
  PlayerResources::Instance()->_FailGuideSubInded = std::atoi(row->modelName.c_str());
  CBGameUIManager::Instance()->OpenWindow(row->panelName, kHome, true, true);
}

void FailGuidePanel::onBack() {
  if (UtilGame::IsMainCity()) {
    SetMainCityVisible(true);
  } else {
    CBGameUIManager::Instance()->CloseWindow(PanelName());
  }
  CBGameUIManager::Instance()->OpenWindow(kHome);
}

void FailGuidePanel::FailGuideItem::OnReady() {
  GridViewItem::OnReady();
  // Bound once: the grid hands the cell one row after another as it recycles it.
  btn->AddClickEvent(Bind(this, [this] {
    if (parentPanel) parentPanel->onItemClick(*this);
  }));
}

void FailGuidePanel::FailGuideItem::OnData(const FailGuideConfig* const& row) {
  GridViewItem::OnData(row);
  if (!row) return;
  UtilGame::ShowImage(imgItemBg, row->iconPath);
  txtTips->SetText("");
}

}  // namespace vorda
