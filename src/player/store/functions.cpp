/*
 * Decides which game functions are open, how their buttons look and when an unlock effect is
 * shown. ResetOpenfunction makes one Locked entry for each table row; RefreshOpenFuncList and
 * CloseFunction then store what they are given and have RefreshOF write it into the entries. The
 * reset has to come first, as ids without an entry are skipped. IsFunctionOpen weighs review,
 * tutorial and status together, while the button code leaves the tutorial out.
 */
#include "assets/asset_bundle_manager.h"
#include "core/events/world_event.h"
#include "core/objects/activation.h"
#include "core/ports.h"
#include "core/util/queries.h"
#include "core/visuals/looks.h"
#include "design/interface/open_function_config.h"
#include "engine/render/material.h"
#include "engine/ui/widgets/button.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// A build under store review keeps sharing closed, and the gift box unless the review opens it.
bool IsClosedByReview(int funcID) {
  const UpdatePort& update = engine::Global<UpdatePort>();
  if (!update.isReview()) return false;
  return funcID == FunctionID::FunctionID_Share ||
         (funcID == FunctionID::FunctionID_GiftBox && !update.isGiftBoxOpenInReview());
}

}  // namespace

bool PlayerResources::IsFunctionOpen(int funcID) const { return IsFunctionOpen(funcID, false, false); }

bool PlayerResources::IsFunctionOpen(int funcID, bool isShowTips, bool ignoreGuideLock) const {
  // An id of 0 stands for no function at all, so nothing can lock it, not even a review.
  if (funcID == 0) return true;
  if (IsClosedByReview(funcID)) return false;
  const PlayerPorts& ports = engine::Global<PlayerPorts>();
  if (!ignoreGuideLock && _hasLogin) {
    // A returned text, even an empty one, means the tutorial locks the function. The tutorial is
    // asked only once _hasLogin is set, and its lock comes before the function's own status.
    if (const std::optional<std::string> lockTips = ports.tutorialLockTips(funcID)) {
      if (isShowTips) ports.showTip(*lockTips, -1);
      return false;
    }
  }
  const std::shared_ptr<OpenFunction> function = _Get(openFuncDic, funcID);
  // A function without a table row has nothing to unlock, so it is open.
  if (!function) return true;
  // Only a Locked function explains itself; one that is Closed gives no tip.
  if (isShowTips && function->status == FunctionStatus::Locked) {
    ports.showTip(function->config->LockTips(), -1);
  }
  return !function->IsLocked();
}

bool PlayerResources::IsFunctionLocked(int funcID, bool isShowTips) const {
  return !IsFunctionOpen(funcID, isShowTips, false);
}

// Looks at the stored status alone, without review or tutorial. A function that has no entry is
// not locked.
bool PlayerResources::IsStatusLocked(int funcID) const {
  const std::shared_ptr<OpenFunction> function = _Get(openFuncDic, funcID);
  return function && function->IsLocked();
}

bool PlayerResources::CheckOpenFunction(Handle<engine::Button> button, int funcId) {
  if (IsClosedByReview(funcId)) {
    ExtentionNorra::InActive(button);
    return false;
  }
  // Undoes what an earlier call may have done, so a button that was hidden or grey comes back once
  // its function is unlocked.
  ExtentionNorra::Active(button);
  ExtentionNorra::SetUIGray(Handle<Component>(button), nullptr);
  if (!IsStatusLocked(funcId)) return true;
  // The lookup with at cannot throw here: IsStatusLocked is true only when the entry exists. An
  // unlock type without a case leaves the look alone, but the result is still false.
  switch (openFuncDic.at(funcId)->config->locktype) {
    case UnlockType::Gray: ExtentionNorra::SetUIGray(Handle<Component>(button), Gray()); break;
    case UnlockType::Hide: ExtentionNorra::InActive(button); break;
    default: break;
  }
  return false;
}

bool PlayerResources::CheckOpenFunction(Handle<CBBridgeButton> button, int funcId) {
  const Handle<GameObject> source = button ? button->Source() : nullptr;
  return source && CheckOpenFunction(source->GetComponent<engine::Button>(), funcId);
}

Handle<Material> PlayerResources::Gray() {
  // Loaded at the first need and kept for later calls.
  if (!gray) gray = AssetBundleManager::Instance()->LoadAsset<Material>(this, "Materials/Gray");
  return gray;
}

void PlayerResources::ResetOpenfunction() {
  openFuncDic.clear();
  for (OpenFunctionConfig* row : OpenFunctionConfig::_()->Rows()) {
    openFuncDic[row->id] = std::make_shared<OpenFunction>(row, FunctionStatus::Locked);
  }
}

// Only the latest list is kept, with one status for all its ids. RefreshOF can thus apply it again
// when the closed functions change.
void PlayerResources::RefreshOpenFuncList(const Game::OpenFunctionList& funcs, FunctionStatus status) {
  _OpenFunctionList = funcs;
  _FunctionStatus = status;
  RefreshOF();
}

void PlayerResources::RefreshOF() {
  // Closures that come before the first list wait in closeFuncList and take effect with it.
  if (!_OpenFunctionList) return;
  for (const int id : _OpenFunctionList->FunctionID) {
    if (const auto function = _Get(openFuncDic, id)) function->status = _FunctionStatus;
  }
  if (_FunctionStatus == FunctionStatus::Unlocked && !_OpenFunctionList->FunctionID.empty()) {
    WorldEvent::Dispatcher(EventConfig::UNLOCK_FUNCTION_EVENT);
  }
  // Comes last so that a closure wins over the status just written: if the list unlocks 5 and 8
  // while 8 is closed, 5 ends Unlocked and 8 Closed.
  FilterCloseFunction();
}

void PlayerResources::CloseFunction(const Game::OpenFunctionList& data) {
  closeFuncList = data.FunctionID;
  RefreshOF();
}

void PlayerResources::FilterCloseFunction() {
  for (const int id : closeFuncList) {
    if (const auto function = _Get(openFuncDic, id)) function->status = FunctionStatus::Closed;
  }
}

bool PlayerResources::ShowOpenFunction() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  // Having no top panel is fine; a top panel other than this one holds the effect back.
  if (!ui || (ui->TopPanel() && ui->TopPanel()->PanelName() != "HonJinPanel")) return false;
  // Outside the main city a place that is being unsealed shows its own unlock first.
  if (!engine::Global<PlayerPorts>().isMainCity() && IsUnsealFunc()) return false;
  // One effect for each call: the first entry that wants one is shown, and true tells the caller
  // so.
  for (const auto& [id, function] : openFuncDic) {
    if (!function->IsShowEffect()) continue;
    engine::Global<PlayerPorts>().showUnlock(function);
    return true;
  }
  return false;
}

bool PlayerResources::IsShowUnlockEffect() const {
  return IsHonjinShowing && AnyOf(openFuncDic, &OpenFunction::IsShowEffect);
}

bool PlayerResources::IsUnsealFunc() const {
  switch (_unsealHonjin) {
    case HonJinTopology::honjin: return IsFunctionOpen(FunctionID::FunctionID_Honjin);
    case HonJinTopology::honjin2: return IsFunctionOpen(FunctionID::FunctionID_Honjin2);
    case HonJinTopology::threegods: return IsFunctionOpen(FunctionID::FunctionID_Honjin3);
    case HonJinTopology::yard: return IsFunctionOpen(FunctionID::FunctionID_HonjinYard);
    default: return false;
  }
}

// True only outside the main city, when the place being unsealed is the home now shown. hasHome is
// asked before shownHome.
bool PlayerResources::CanUnseal() const {
  const PlayerPorts& ports = engine::Global<PlayerPorts>();
  if (ports.isMainCity() || _unsealHonjin == HonJinTopology::away) return false;
  return ports.hasHome() && _unsealHonjin == ports.shownHome();
}

}  // namespace vorda
