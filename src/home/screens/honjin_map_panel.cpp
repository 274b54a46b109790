/*
 * Sends the player from the map to a part of the home base and marks which parts are locked. One
 * list pairs the buttons with their parts and serves both the click handlers and the marks, while
 * IsSceneLock decides for both, so a button's look and its effect follow the same rule. Clicks ask
 * for the lock tip; drawing the marks does not.
 */
#include "home/screens/honjin_map_panel.h"

#include "design/weapons/weapon_forging_config.h"
#include "engine/object/global.h"
#include "engine/ui/canvas/image.h"
#include "home/gaiden/gaiden_center.h"
#include "home/hub/hon_jin_god.h"
#include "home/ports.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/help/help_info.h"

namespace vorda {
namespace {

using enum HonJinTopology;

constexpr char kHelpKey[] = "HonjinMapPanel.top.btnHelp";
constexpr char kNormal[] = "rtfmNormal";
constexpr char kLock[] = "rtfmLock";

/// The function that opens each part that the map shows.
std::optional<int> FunctionOf(HonJinTopology hjt) {
  // A part without a function here counts as locked, so a new part needs a case in this switch as
  // well as an entry in ZoneButtons.
  switch (hjt) {
    case blacksmith: return 28;
    case spa: return 29;
    case kitchen: return 30;
    case dojo: return 31;
    case honjin: return 24;
    case honjin2: return 25;
    case threegods: return 26;
    default: return std::nullopt;
  }
}

}  // namespace

std::vector<std::pair<Handle<CBBridgeButton>, HonJinTopology>> HonjinMapPanel::ZoneButtons() const {
  return {{btnBlacksmith, blacksmith}, {btnSpa, spa},         {btnKitchen, kitchen},  {btnDojo, dojo},
          {btnHonjin1, honjin},        {btnHonjin2, honjin2}, {btnHonjin3, threegods}};
}

void HonjinMapPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnClose->AddClickEvent(Bind(this, [this] { Back(); }));
  btnHelp->AddClickEvent([] { HelpInfoPanel::ShowHelp(kHelpKey, nullptr); });
  for (const auto& [button, hjt] : ZoneButtons()) {
    // The part is copied into the handler, since the list it comes from is gone when the loop
    // ends.
    button->AddClickEvent(Bind(this, [this, hjt = hjt] { GoToHonjin(hjt); }));
  }
  NeizhiButton->AddClickEvent(Bind(this, &HonjinMapPanel::NeiZhiClick));
}

void HonjinMapPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  // Asked without tips, or merely opening the map would show one for each locked part.
  for (const auto& [button, hjt] : ZoneButtons()) ShowNormalLock(button->GetRectTransform(), IsSceneLock(hjt, false));
  ShowNormalLock(NeizhiButton->GetRectTransform(),
                 PlayerResources::Instance()->IsFunctionLocked(FunctionID::FunctionID_Gaiden, false));
  imgBSRed->GetGameObject()->SetActive(WeaponForgingConfig::IsForgingRed());
  imgSpaRed->GetGameObject()->SetActive(engine::Global<HomePorts>().spa.wantsPlayer());
  imgSeesbRed->GetGameObject()->SetActive(GaidenCenter::Instance()->IsAnyFinish());
}

// The spa, for example, is locked exactly when function 29 is. A part without a function returns
// true before the player's data is asked, so it shows no tip even when isTips is set.
bool HonjinMapPanel::IsSceneLock(HonJinTopology hjt, bool isTips) {
  const std::optional<int> function = FunctionOf(hjt);
  return !function || PlayerResources::Instance()->IsFunctionLocked(*function, isTips);
}

// The two children are opposites, and either may be absent; the one that exists is still set.
void HonjinMapPanel::ShowNormalLock(Handle<Transform> transform, bool isLock) {
  if (const Handle<Transform> lock = transform->Find(kLock)) lock->GetGameObject()->SetActive(isLock);
  if (const Handle<Transform> normal = transform->Find(kNormal)) normal->GetGameObject()->SetActive(!isLock);
}

// The lock is tested first, with its tip. Choosing the part the player is already in needs no
// loading and simply goes back.
void HonjinMapPanel::GoToHonjin(HonJinTopology hjt) {
  if (IsSceneLock(hjt, true)) return;
  const Handle<HonJinGod> god = HonJinGod::Instance();
  if (hjt == god->CurHonJinScene()) {
    Back();
    return;
  }
  // A switch that cannot start, as while another one is still loading, leaves the map where it was.
  if (god->SwitchScene(hjt)) Close();
}

void HonjinMapPanel::NeiZhiClick() {
  if (PlayerResources::Instance()->IsFunctionLocked(FunctionID::FunctionID_Gaiden, true)) return;
  CBGameUIManager::Instance()->OpenWindow("PrincessDailyPanel", "HonJinPanel", false, true);
}

}  // namespace vorda
