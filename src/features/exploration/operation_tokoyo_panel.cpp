/*
 * Fills in the exploration flow of `TokoyoPanel` for the festival: which layer is shown, which
 * model and skip key it uses, and where the shop and back buttons lead. The layer travels in a
 * static pointer, which the select screen sets before it opens this window; `DefaultLayer` names
 * the one to use when the pointer is empty. A few steps of the base are wrapped, to check for a
 * level-up, a locked function or the favoured cards.
 */
#include "features/exploration/operation_tokoyo_panel.h"

#include "battle/lineup/lineup_panel.h"
#include "core/util/player_prefs.h"
#include "design/exploration/tokoyo_layer_config.h"
#include "design/global_design_config.h"
#include "engine/object/global.h"
#include "player/player_resources.h"
#include "player/progress/tokoyo_layer_wrap.h"
#include "ui/dialogs/level_up_panels.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/help/help_info.h"

namespace vorda {

std::shared_ptr<TokoyoLayerWrap> OperationTokoyoPanel::layer = engine::FirstValue<layer>();

std::shared_ptr<TokoyoLayerWrap>& OperationTokoyoPanel::OpenedLayer() const { return layer; }

Handle<OperationTokoyoModel> OperationTokoyoPanel::Model() { return CBM::Value<OperationTokoyoModel>(); }

Handle<LineupPanelModel> OperationTokoyoPanel::ScreenModel() const { return Model(); }

std::shared_ptr<TokoyoLayerWrap> OperationTokoyoPanel::DefaultLayer() const {
  return PlayerResources::Instance()->OperationTokoyoDefault();
}

int OperationTokoyoPanel::LayerUnderWay() const { return PlayerResources::Instance()->operationTokoyoLevel; }

const char* OperationTokoyoPanel::SelectPanel() const { return "OperationTokoyoSelect"; }

const char* OperationTokoyoPanel::SkipKey() const { return PlayerPrefs::OperationTokoyoDialog; }

void OperationTokoyoPanel::OnReady() {
  TokoyoPanel::OnReady();
  btnUp->AddClickEvent(Bind(this, [] { HelpInfoPanel::ShowHelp("OperationTokoyoPanelUp", nullptr); }));
}

void OperationTokoyoPanel::PrepareLineup() {
  TokoyoPanel::PrepareLineup();
  // Set after the base step, so that the static holds this layer's favoured cards when the lineup
  // opens. `Layer()` must not be empty here.
  LineupPanel::cardUpHash = Layer()->config->cardUpHash;
}

// Static, so that the select screen's shop button can bind it without a panel of this type.
void OperationTokoyoPanel::OpenShop() { UtilGame::OpenShopPage(GlobalDesignConfig::ShopTokoyoOperation, -1, "", 0); }

void OperationTokoyoPanel::OnShop() { OpenShop(); }

void OperationTokoyoPanel::CheckLevelUp() { PlayerLevelUpPanel::TryShowLimited(); }

/// A level reached during the event shows before the team's HP is drawn again.
void OperationTokoyoPanel::BeginContinuing() {
  CheckLevelUp();
  TokoyoPanel::BeginContinuing();
}

void OperationTokoyoPanel::OnAuto() {
  if (PlayerResources::Instance()->IsFunctionLocked(kAutoFunction, true)) return;
  TokoyoPanel::OnAuto();
}

void OperationTokoyoPanel::OnBack() { onBack(); }

// While the team can still be changed, back means choosing another layer. Once it cannot, or with
// no layer at all, this screen closes and the hub opens.
void OperationTokoyoPanel::onBack() {
  if (Layer() && Layer()->CanLineup()) {
    CBGameUIManager::Instance()->OpenWindow(SelectPanel());
    return;
  }
  Close();
  CBGameUIManager::Instance()->OpenWindow("HonJinPanel", false);
}

}  // namespace vorda
