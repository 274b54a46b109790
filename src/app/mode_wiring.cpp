// What the modes reach above them, and what one mode asks of another.
#include "app/wiring.h"
#include "features/collection/card_window/grow_road_detail_panel.h"
#include "features/crafting/smithy/card_weapon_change.h"
#include "features/crafting/smithy/equip_enhance_panel.h"
#include "features/crafting/smithy/equip_soul_panel.h"
#include "features/crafting/smithy/gem_panel.h"
#include "features/exploration/operation_tokoyo_panel.h"
#include "features/exploration/play_tokoyo_panel.h"
#include "features/growth/grow_road_mgr.h"
#include "features/growth/info_item.h"
#include "features/growth/tree/grow_road_tree.h"
#include "features/ports.h"
#include "features/shop/lottery/lottery_get_panel.h"
#include "features/shop/lottery/lottery_panel.h"
#include "startup/login/account_logic.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

namespace {

// These callbacks ask the manager anew on each call, so they give its current state and not that
// of the launch.
void WireGrowthRoad(ModePorts& ports) {
  ports.hasMetHeroine = [](int heroID) { return GrowRoadMgr::Instance()->IsOwn(heroID); };
  ports.claimedRelationLevel = [](int heroID, int relationID) {
    return GrowRoadMgr::Instance()->GetHeroRelationMaxLevel(heroID, relationID);
  };
  ports.recordRelationsSeen = [](int heroID) { GrowRoadMgr::Instance()->RecordRelationRead(heroID); };
  // The cell is used without a test, so the caller must pass a live one.
  ports.readProfileEntry = [](Handle<InfoItem> cell, int heroID) { cell->OpenCovered(heroID); };
  ports.openGrowthTree = [](int heroID) {
    // The window is opened by name, which gives a general handle; As turns it into the tree. If
    // that gives nothing, the hero is not loaded and the call ends quietly.
    const Handle<GrowRoadTree> tree =
        CBGameUIManager::Instance()->OpenWindow(GrowRoadTree::kName, -1).As<GrowRoadTree>();
    if (tree) tree->ReLoad(heroID);
  };
}

void WireCardWindow(ModePorts& ports) {
  // Null stands for more than one case: no UI manager or no such panel. Callers must test the card
  // before using it.
  ports.cardWindowCard = []() -> std::shared_ptr<Card> {
    const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
    const Handle<GrowRoadDetailPanel> window = ui ? ui->GetPanel<GrowRoadDetailPanel>() : nullptr;
    return window ? window->card() : nullptr;
  };
}

void WireGacha(ModePorts& ports) {
  ports.showGainedCard = &LotteryGetPanel::ShowGetCard;
  ports.openGachaPage = [](int page) {
    // The page is set before the window opens, because the panel takes it from this static member
    // and not from an argument.
    LotteryPanel::lotteryOffset = page;
    CBGameUIManager::Instance()->OpenWindow<LotteryPanel>();
  };
}

// The layer is handed over through a static member of the panel, so it can be set before any
// window exists. The daily and the festival panel have one each, and setting one leaves the other
// as it was.
void WireExploration(ModePorts& ports) {
  ports.holdDailyExplorationLayer = [](std::shared_ptr<TokoyoLayerWrap> layer) {
    PlayTokoyoPanel::layer = std::move(layer);
  };
  ports.holdFestivalExplorationLayer = [](std::shared_ptr<TokoyoLayerWrap> layer) {
    OperationTokoyoPanel::layer = std::move(layer);
  };
}

void WireSmithy(ModePorts& ports) {
  // Unlike the three callbacks below, this one passes weapon and callback as arguments and leaves
  // no static state behind.
  ports.confirmWeaponChange = [](const std::shared_ptr<Weapon>& weapon, Action<> onConfirm) {
    CardWeaponChange::Open(weapon, std::move(onConfirm), true);
  };
  // Weapon and close action are the window's input and must be set before it opens. They are
  // static, so one weapon can be worked on at a time, and a new call replaces the earlier close
  // action even with an empty one.
  ports.enhanceWeapon = [](const std::shared_ptr<Weapon>& weapon, Action<> onClose) {
    EquipEnhancePanel::weapon = weapon;
    EquipEnhancePanel::CloseAction = std::move(onClose);
    CBGameUIManager::Instance()->OpenWindow<EquipEnhancePanel>();
  };
  // Follows the same order as the enhancement: first the two static members, then the window.
  ports.mergeWeaponSoul = [](const std::shared_ptr<Weapon>& weapon, Action<> onClose) {
    EquipSoulPanel::weapon = weapon;
    EquipSoulPanel::CloseAction = std::move(onClose);
    CBGameUIManager::Instance()->OpenWindow<EquipSoulPanel>();
  };
  ports.inlayWeaponGems = [](const std::shared_ptr<Weapon>& weapon, Action<> onClose) {
    GemPanel::curWeapon = weapon;
    GemPanel::CloseAction = std::move(onClose);
    // This window is opened by its name, with the card window's panel named beside it, while the
    // two above are opened by type.
    CBGameUIManager::Instance()->OpenWindow("GemPanel", "GrowRoadDetailPanel", false, true);
  };
}

}  // namespace

// The one global object is passed by reference to the helpers, each of which fills its own fields,
// so their order is free and a second call just assigns them again.
void WireModePorts() {
  ModePorts& ports = engine::Global<ModePorts>();
  ports.bindAccount = [] { AccountLogic::Instance()->BindingAccount(); };
  WireGrowthRoad(ports);
  WireCardWindow(ports);
  WireGacha(ports);
  WireExploration(ports);
  WireSmithy(ports);
}

}  // namespace vorda
