/*
 * Fills in the exploration flow of `TokoyoPanel` for the daily layers, with their own layer,
 * model, skip key and shop. The daily select screen sets the static `layer` before it opens this
 * window, and `DefaultLayer` names the one to use when it is empty. The resource bar is rebuilt
 * along with the automatic-exploration button, as both depend on whether that function is open.
 */
#include "features/exploration/play_tokoyo_panel.h"

#include "core/text/format.h"
#include "core/util/player_prefs.h"
#include "core/visuals/looks.h"
#include "design/global_design_config.h"
#include "engine/object/global.h"
#include "player/player_resources.h"
#include "player/progress/tokoyo_layer_wrap.h"
#include "script/excute_lua_on_start.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

/// The sub shop of the far shore's goods.
constexpr int kExplorationGoods = 801;
constexpr int kStamina = 4;

}  // namespace

std::shared_ptr<TokoyoLayerWrap> PlayTokoyoPanel::layer = engine::FirstValue<layer>();

// Returned by reference, so the caller works on the static itself and a change outlives this
// panel.
std::shared_ptr<TokoyoLayerWrap>& PlayTokoyoPanel::OpenedLayer() const { return layer; }

Handle<TokoyoModel> PlayTokoyoPanel::Model() { return CBM::Value<TokoyoModel>(); }

Handle<LineupPanelModel> PlayTokoyoPanel::ScreenModel() const { return Model(); }

std::shared_ptr<TokoyoLayerWrap> PlayTokoyoPanel::DefaultLayer() const {
  return PlayerResources::Instance()->DailyTokoyoDefault();
}

int PlayTokoyoPanel::LayerUnderWay() const { return PlayerResources::Instance()->dailyTokoyoLevel; }

const char* PlayTokoyoPanel::SelectPanel() const { return "PlayTokoyoSelect"; }

const char* PlayTokoyoPanel::SkipKey() const { return PlayerPrefs::DailyTokoyoDialog; }

void PlayTokoyoPanel::OnShop() { UtilGame::GoToShop(GlobalDesignConfig::ShopTokoyo, kExplorationGoods, "", 0); }

void PlayTokoyoPanel::RefreshAuto() {
  // The bar takes a list of item numbers joined by commas. With the function closed it is "4";
  // with it open and an item numbered 57 it would be "4,57".
  std::string shown = std::to_string(kStamina);
  const bool open = PlayerResources::Instance()->IsFunctionOpen(kAutoFunction);
  btnAuto->Source()->SetActive(open);
  if (open) {
    TokoyoPanel::RefreshAuto();
    shown = Format("{0},{1}", kStamina, GlobalDesignConfig::TokoyoAutoItem->ItemID);
  }
  gridRes->Call(shown, true);
}

}  // namespace vorda
