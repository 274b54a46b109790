// What the shared screens reach above them.
#include "app/wiring.h"
#include "battle/engine/festra_engine.h"
#include "battle/lineup/lineup_panel.h"
#include "features/arena/pvp_panel.h"
#include "features/collection/card_window/grow_road_detail_panel.h"
#include "features/collection/hero_list_panel.h"
#include "features/crafting/smithy/card_weapon_change.h"
#include "features/growth/grow_road_mgr.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/shop/store_card_detail_panel.h"
#include "features/shop/store_item_detail_panel.h"
#include "features/shop/store_panel.h"
#include "features/spa/spa_mgr.h"
#include "features/stage/battle_map_panel.h"
#include "home/hub/hon_jin_god.h"
#include "home/hub/hon_jin_manager.h"
#include "home/main_city/main_city.h"
#include "home/screens/hon_jin_journal_panel.h"
#include "startup/notice/notice_panel.h"
#include "ui/displays/ports.h"
#include "ui/effects/ports.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// Connects the shared screens to the home, shop, card and mode panels by filling the global
// ScreenPorts table, plus one hook in EffectPorts. WireScreenPorts runs the four Wire functions,
// and their hooks find the live panel or singleton when they are called. Hooks that need a window
// open it, and pass data on only if that worked. Where a panel reads its input from a static
// field, the field is written before the window is opened.
Handle<HonJinGod> Home() { return HonJinGod::Instance(); }

void WireHome(ScreenPorts& ports) {
  // Asks HonJinManager, whereas the other home hooks go through HonJinGod, so the two can differ:
  // HonJinGod may be there while no home is loaded.
  ports.isHomeLoaded = [] { return static_cast<bool>(HonJinManager::_); };
  ports.isHomeWindowOpen = [] { return static_cast<bool>(Home()->GetCurrentHonjinWindow()); };
  ports.reopenHomeWindow = [] { Home()->ReOpenHonJinWindow(); };
  ports.openHomeWindow = [] { Home()->OpenHonjinWindow(); };
  ports.homeScene = [] { return Home()->CurHonJinScene(); };
  ports.jumpHomeTo = [](HonJinTopology zone) { Home()->GotoHonJin(zone, nullptr, nullptr, true); };
  ports.setHomeJumpPanel = [](const std::string& panelName) { Home()->SetJumpName(panelName); };
  ports.isHomeScene = [](const std::string& sceneName) { return Home()->IsHJ(sceneName); };
  ports.backToHome = [] { return Home()->BackHonjin(); };
  ports.isHomeEntering = [] { return Home()->IsLoadingHonjin(); };
  ports.hideMainCity = &MainCity::S_Hide;
  ports.openJournal = [] {
    if (const Handle<HonJinJournalPanel> journal = CBGameUIManager::Instance()->OpenWindow<HonJinJournalPanel>()) {
      journal->ReFresh();
    }
  };
  ports.closePortrait = &PaintingMgr::SafeClose;
  ports.hidePortrait = &PaintingMgr::S_Hide;
  ports.enablePortraitWelcome = &PaintingMgr::EnableWelcomeDialog;
}

void WireShop(ScreenPorts& ports) {
  ports.showShopPage = [](Handle<ICBPanel> panel, int shopType, int subType, int index) {
    // The caller passes the panel it has; one that is not the store casts to null and is left
    // alone.
    if (const Handle<StorePanel> store = panel.As<StorePanel>()) store->Show(shopType, subType, index);
  };
  ports.quickBuyGiftPack = [](StoreConfig* row, Action<> refresh) {
    // If the window does not open, refresh is dropped uncalled. quickBuyItem works the same way
    // with its own panel.
    if (const Handle<StoreCardDetailPanel> detail = CBGameUIManager::Instance()->OpenWindow<StoreCardDetailPanel>()) {
      detail->QuickBuy(row, std::move(refresh));
    }
  };
  ports.quickBuyItem = [](StoreConfig* row, Action<> refresh) {
    if (const Handle<StoreItemDetailPanel> detail = CBGameUIManager::Instance()->OpenWindow<StoreItemDetailPanel>()) {
      detail->QuickBuy(row, std::move(refresh));
    }
  };
}

void WireCards(ScreenPorts& ports) {
  ports.listedCards = [] {
    // The filtered cards are given only while the list is open; otherwise the result is empty,
    // which callers can read as nothing to page through.
    const bool listOpen = bool(CBGameUIManager::Instance()->GetPanel<HeroListPanel>());
    return listOpen ? HeroListPanel::FilteredCards() : std::vector<std::shared_ptr<Card>>{};
  };
  ports.openWeaponGrowth = [](std::vector<std::shared_ptr<Card>> cards, int index, std::shared_ptr<Card> card) {
    const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
    const Handle<HeroListPanel> list = ui->GetPanel<HeroListPanel>();
    const Handle<GrowRoadDetailPanel> detail = ui->OpenWindow<GrowRoadDetailPanel>();
    if (!detail) return;
    // Back in the heroines' list, the cards that were paged through, at the card that the change began from.
    Action<> close = nullptr;
    if (list) {
      // cards is copied into the closure because the original is moved into Fresh further down.
      // The list handle is tested again when the action runs, since the list may have gone while
      // the detail was open.
      close = [list, cards, index] {
        if (list) list->gridCard->SetData(cards, index);
      };
    }
    // A card that the list's filter hides is paged alone, as when the list is closed: at no index the detail shows no
    // card.
    if (index < 0) {
      // With cards {a, b}, card c and index -1, the detail gets {c} at 0; with index 1 it gets {a,
      // b} at 1.
      detail->Fresh({std::move(card)}, 0, std::move(close));
    } else {
      detail->Fresh(std::move(cards), index, std::move(close));
    }
    detail->ShowProperty(3);
  };
  ports.showWeapon = [](std::shared_ptr<Weapon> weapon, Action<> change) {
    CardWeaponChange::Open(weapon, std::move(change), false);
  };
  ports.isRaisedInLineup = [](int cardID) { return LineupPanel::cardUpHash.contains(cardID); };
  ports.recordHeardLine = [](int heroID, int dialogID) { GrowRoadMgr::Instance()->RecordSound(heroID, dialogID); };
}

void WireModes(ScreenPorts& ports) {
  ports.goToTokoyo = &BattleMapPanel::GotoTokoyo;
  ports.openNotice = [](const std::string& url) {
    // OpenWindow takes no address, so the panel gets it from this static, which must be set first.
    NoticePanel::m_NoticeUrl = url;
    CBGameUIManager::Instance()->OpenWindow<NoticePanel>();
  };
  ports.openPageInNotice = &NoticePanel::ShowHyperLink;
  ports.canClaimArenaPrize = [] {
    // GetPVPRankStatus answers through references. Only canClaim is used; it starts as false, so
    // an untouched value means nothing to claim.
    int rank = 0;
    bool canClaim = false;
    bool claimedAll = false;
    PVPPanel::GetPVPRankStatus(rank, canClaim, claimedAll);
    return canClaim;
  };
  // Position 0 is a valid free place, so the result is compared with -1, not tested for being
  // nonzero.
  ports.hasFreeSpaPlace = [] { return SpaMgr::Instance()->GetFreePos() != -1; };
}

}  // namespace

// Has to run before the shared screens call their ports. soundDelta lives in EffectPorts, a
// separate table, so it is set here directly and not by a Wire function.
void WireScreenPorts() {
  ScreenPorts& ports = engine::Global<ScreenPorts>();
  WireHome(ports);
  WireShop(ports);
  WireCards(ports);
  WireModes(ports);
  engine::Global<EffectPorts>().soundDelta = &FestraEngine::MainDelta;
}

}  // namespace vorda
