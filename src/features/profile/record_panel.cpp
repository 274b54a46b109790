/*
 * Fills the player's profile card from the player store and places the representing heroine beside
 * it. `OnReady` wires the buttons and the event once, while `OnShow` reads the store anew at each
 * opening. The sign and name editors write to the store and the labels from the callbacks of their
 * requests, so the card does not run ahead of the server; the head is edited by a sub-panel, which
 * calls `FreshHead` afterwards. `onClose` undoes the event registration and hands the screen back
 * to the home panel.
 */
#include "features/profile/record_panel.h"

#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/text/format.h"
#include "core/time/util_time.h"
#include "core/util/platform.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/heroes/painting_config.h"
#include "design/items/item_config.h"
#include "design/stages/pvp_rank_config.h"
#include "engine/object/global.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/ports.h"
#include "features/profile/change_head_panel.h"
#include "home/main_city/main_city.h"
#include "net/requests/profile_protocols.h"
#include "platform/sdk/sdk_manager.h"
#include "platform/share/share_panel.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/goods/c_good_item_tip.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/navigation.h"
#include "ui/displays/resource_counters.h"
#include "ui/displays/scene_flags.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/entry_bridges.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// The check that shows the button and the click that opens the window share this name, so they
// cannot drift apart.
constexpr char kSettingPanel[] = "SettingPanel";
/// Where the heroine stands beside the card, and the layer of her animations there.
constexpr float kArtistX = -3.42f;
constexpr float kArtistY = 0;
constexpr int kArtistLayer = 5;
/// She stands over the window and its bar; its back button, title, card and editors draw over her.
constexpr int kArtistOrder = 1;

void ShowIf(const Handle<Component>& part, bool shown) { part->GetGameObject()->SetActive(shown); }

Handle<PlayerResources> Store() { return PlayerResources::Instance(); }

// Ranks count from 1: a 0 gives the text for no rank, a 5 the rank text with 5 filled in.
std::string RankText(int rank) { return rank < 1 ? ToI18n("pvp_no_rank") : _ToI18nFormate("rank_tips", rank); }

void ShowGrade(const Handle<engine::Image>& image, const PVPRankConfig* row) {
  // Without a row the picture stays as it was.
  if (row) UtilGame::ShowImage(image, row->RankGradeImgPath());
}

// With one free rename allowed, a count of 0 is still free and a count of 1 has to pay.
bool IsFreeRename() { return Store()->RenameCount() < GlobalDesignConfig::FreeRenameCount(); }

}  // namespace

void RecordPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  BindEditors();
  btnShare->AddClickEvent([] { SharePanel::Show(SharePanel::ShareType::Record); });
  Store()->CheckOpenFunction(btnShare, FunctionID::FunctionID_Share);
  // `onClose` takes this off again and has to name the same object and method.
  WorldEvent::RegisterEvent(PlayerResources::CHANGE_REPRESENT_EVENT, Bind(this, &RecordPanel::UpdateRepresentHero));
  btnItem->AddClickEvent(
      [] { CGoodItemTip::Open(ItemConfig::_()->GetData(GlobalDesignConfig::ChangeNameCostItem()), {}); });
  btnCopy->AddClickEvent(Bind(this, [this] {
    // Copies the label as shown, which `OnShow` has filled with the player's id.
    ClipboardManager::CopyToClipboard(txtID->GetText());
    PopTipsPanel::Show(ToI18n("CopySuccess"), nullptr);
  }));
  if (PaintingMgr::HasInstance()) PaintingMgr::Instance()->HideDialog(false, false);
  // This build has no settings screen of its own.
  btnSetting->SetActive(UtilGame::IsKnownPanel(kSettingPanel));
  btnSetting->AddClickEvent([] {
    // Checked at the click rather than when the button is wired, so a function unlocked since then
    // opens.
    if (Store()->IsFunctionLocked(FunctionID::FunctionID_Setting, true)) return;
    CBGameUIManager::Instance()->OpenWindow(kSettingPanel, false, true, nullptr, false, -1, "RecordPanel");
  });
  btnBack->AddClickEvent(Bind(this, &RecordPanel::onClose));
  const Handle<SDKManager> sdk = SDKManager::Instance();
  // Without an SDK manager the edition comes from the class constant, so the test below works in
  // both cases.
  const SDKManager::ESDKType edition = sdk ? sdk->SdkType : SDKManager::kEdition;
  if (edition == SDKManager::ESDKType::GoogleSDK || edition == SDKManager::ESDKType::IOSIAP) {
    engine::Global<ModePorts>().bindAccount();
  }
}

// Both text editors follow one pattern: a button opens the box, two buttons hide it without
// storing anything, and one sends the text.
void RecordPanel::BindEditors() {
  btnChangeSign->AddClickEvent(Bind(this, [this] {
    // Refilled from the store at each opening, so text from a cancelled edit does not come back.
    inputSignature->SetValue(Store()->Sign);
    ShowIf(changeSign, true);
  }));
  for (const Handle<CBBridgeButton>& cancel : {btnSignCancel, btnSignClose}) {
    cancel->AddClickEvent(Bind(this, [this] { ShowIf(changeSign, false); }));
  }
  btnSignEnsure->AddClickEvent(Bind(this, &RecordPanel::OnSignEnsure));
  btnChangeName->AddClickEvent(Bind(this, &RecordPanel::ShowChangeName));
  for (const Handle<CBBridgeButton>& cancel : {btnNameCancel, btnNameClose}) {
    cancel->AddClickEvent(Bind(this, [this] { ShowIf(changename, false); }));
  }
  btnNameEnsure->AddClickEvent(Bind(this, &RecordPanel::OnNameEnsure));
  btnChangeHead->AddClickEvent(Bind(this, [this] { changehead->show(); }));
}

void RecordPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  const Handle<PlayerResources> store = Store();
  txtPlayerName->SetText(store->PlayerName());
  txtPlayerLevel->SetText(std::to_string(store->PlayerLevel()));
  // With 30 of 120 the label reads 30/120 and the bar is a quarter full.
  txtExpValue->SetText(Format("{0}/{1}", store->ExpCur(), store->ExpMax()));
  // A level that needs no experience fills nothing, where the division would give no number at all.
  imgExp->SetFillAmount(store->ExpMax() > 0 ? static_cast<float>(store->ExpCur()) / store->ExpMax() : 0);
  txtID->SetText(std::to_string(store->PlayerId()));
  txtCreateTime->SetText(UtilTime::ConvertServerTimeToString(store->CreateTime, "yyyy-MM-dd"));
  FillGrades();
  FillCounters();
  txtSignature->SetText(store->Sign);
  // The handler does not read its event, so an empty one will do for this direct call.
  UpdateRepresentHero({});
  FreshHead();
  ShowBadges();
}

void RecordPanel::FillGrades() {
  const Handle<PlayerResources> store = Store();
  // The current grade is looked up by score, the best one by the row id kept in the statistics;
  // the rank texts come from separate numbers.
  ShowGrade(imgCurGrade, PVPRankConfig::_()->GetConfigByScore(store->Score));
  txtCurRank->SetText(RankText(store->pvpRank));
  ShowGrade(imgBestGrade, PVPRankConfig::_()->GetData(store->Statistics.HighestRank));
  txtBestRank->SetText(RankText(store->Statistics.HighestTop));
}

void RecordPanel::FillCounters() {
  const Game::PlayerStatisticsData& counts = Store()->Statistics;
  txtDistinctCard->SetText(std::to_string(counts.DistinctCard));
  txtTotalCard->SetText(std::to_string(counts.TotalCard));
  txtTotalPVE->SetText(std::to_string(counts.TotalPve));
  txtTotalPVP->SetText(std::to_string(counts.TotalPvp));
  txtTotalEvent->SetText(std::to_string(counts.TotalEvent));
  txtTotalInvite->SetText(std::to_string(counts.TotalInvite));
}

// Kept apart from `OnShow` so that the head chooser can redraw the head without refilling the
// whole card.
void RecordPanel::FreshHead() { UtilGame::UpdateHeadInfo(imgIcon, imgIconBorder); }

void RecordPanel::ShowBadges() {
  UtilGame::ShowYorvaneInfo(btnPlatform, btnGameCenter, Store()->Platform(), Store()->HasStartGift,
                            Store()->zrVipKind());
}

// Runs at each opening and again whenever the representing heroine changes. It takes her from the
// store, which must therefore be up to date before the event is sent.
void RecordPanel::UpdateRepresentHero(const CBEvent&) {
  const Handle<PaintingMgr> painting = PaintingMgr::Instance();
  painting->ShowHeroPainting(Store()->RepresentHero(), SceneType::Normal, -1, "", "", true, {}, kArtistLayer, {}, false,
                             true, false);
  // Placed after she is shown, so that the position applies to the heroine now on screen.
  painting->ResetCharacterTransLottery(kArtistX, kArtistY);
  CBGameUIManager::Instance()->ResetPaintingLayer(Source(), kArtistOrder);
  painting->SetTouchArea(PaintingMgr::AllClose);
}

// The editors

/// The stored sign changes once the server has taken it; a refusal leaves the editor open with the text typed.
void RecordPanel::OnSignEnsure() {
  // Captured by value below: the field may be edited before the answer comes, and what is stored
  // must be what was sent.
  const std::string sign = inputSignature->Value();
  ChangeSignProtocol::SendRPC(Bind(this,
                                   [this, sign] {
                                     Store()->Sign = sign;
                                     txtSignature->SetText(sign);
                                     ShowIf(changeSign, false);
                                   }),
                              sign);
}

void RecordPanel::ShowChangeName() {
  ShowIf(changename, true);
  // Decides between two looks of the editor: the free label, or the item button with its price.
  const bool free = IsFreeRename();
  ShowIf(txtNameFree, free);
  btnItem->SetActive(!free);
  if (free) return;
  if (const ItemConfig* cost = ItemConfig::_()->GetData(GlobalDesignConfig::ChangeNameCostItem())) {
    // The small picture is named after the icon with a suffix, so "seal" would load "seal_s".
    // Without an item row the picture is left alone.
    UtilGame::ShowImage(imgNameCost, cost->Icon + "_s");
  }
  // Owned over needed: three items at a price of one read 3/1.
  txtNameCostNum->SetText(Format("{0}/{1}", Store()->GetItemCount(GlobalDesignConfig::ChangeNameCostItem()),
                                 GlobalDesignConfig::ChangeNameCostNum()));
}

/// The name goes as typed; the server decides whether it may be used.
void RecordPanel::OnNameEnsure() {
  // Tested again at the confirmation, as the number owned may have changed since the editor
  // opened. Owning exactly the price is enough: at a price of 2, one item is refused and two pass.
  if (!IsFreeRename() &&
      Store()->GetItemCount(GlobalDesignConfig::ChangeNameCostItem()) < GlobalDesignConfig::ChangeNameCostNum()) {
    PopTipsPanel::Show(ToI18n("EnmptySealNotEnough"), nullptr);
    // The editor stays open with the typed name, so nothing has to be entered again.
    return;
  }
  const std::string name = inputName->Value();
  PlayerRenameProtocol::Send(name, Bind(this, [this, name] {
                               // The store is updated before the label and the badges are redrawn,
                               // and the editor closes last. Until this callback runs, the card
                               // keeps the old name.
                               Store()->SetPlayerName(name);
                               txtPlayerName->SetText(name);
                               ShowBadges();
                               ShowIf(changename, false);
                             }));
}

void RecordPanel::onClose() {
  // Done before the windows change, so that no late event brings the heroine back while the panel
  // is closing.
  WorldEvent::UnRegisterEvent(PlayerResources::CHANGE_REPRESENT_EVENT, Bind(this, &RecordPanel::UpdateRepresentHero));
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  // In the main city the heroine's painting is handed back and the city object, if there is one,
  // is switched on before the home panel opens.
  if (UtilGame::IsMainCity()) {
    PaintingMgr::Instance()->FirstShowHeroPainting(false);
    if (const Handle<MainCity> city = MainCity::Instance()) city->GetGameObject()->SetActive(true);
    ui->CloseWindow("RecordPanel");
    ui->OpenWindow("HonJinPanel");
  } else {
    ui->CloseWindow("RecordPanel");
    ui->OpenWindow("HonJinPanel");
    // Outside the main city the painting is closed instead, after the home panel has been opened.
    PaintingMgr::SafeClose();
  }
}

}  // namespace vorda
