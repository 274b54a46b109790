/*
 * Decides which popup opens by itself at the home base. HonJinShow tries its candidates in a fixed
 * order and stops at the first that reports success. The candidates written out here check their
 * own conditions and return true only after asking a port to open a window. ShowHonjinWelcome
 * stands outside that chain and applies only away from the main city.
 */
#include "core/text/text.h"
#include "core/time/date_time.h"
#include "core/util/preferences.h"
#include "design/global_design_config.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// The day on which the weekly check-in last opened by itself.
constexpr char kWeeklySignShown[] = "WeeklySign";

}  // namespace

void PlayerResources::HonJinShow() {
  if (engine::Global<PlayerPorts>().isPlayingStory()) return;
  // The popups ask for this flag while they open.
  IsHonjinShowing = true;
  // The chain stops at the first call that returns true, so the order of the calls is their
  // priority.
  const bool showed = ShowStory() || ShowDaily() || ShowActivity() || ShowSignActivity() || ShowOpenFunction();
  if (!showed) IsHonjinShowing = false;
}

// This edition has no story to show on entering.
bool PlayerResources::ShowStory() { return false; }

bool PlayerResources::ShowDaily() {
  const PlayerPorts& ports = engine::Global<PlayerPorts>();
  if (!DailyCheckinToday || !IsFunctionOpen(FunctionID::FunctionID_LongSignin) || !ports.isMainCity() ||
      RepresentHero() == 0) {
    return false;
  }
  ports.checkInToday();
  return true;
}

/// Once a calendar day of the server's time, while the weekly check-in has a day to claim.
bool PlayerResources::ShowActivity() {
  const PlayerPorts& ports = engine::Global<PlayerPorts>();
  if (!CanWeeklyAutoSign() || !ports.isMainCity()) return false;
  const int today = ExtentionBase::_TotalDays(Now());
  // With day 19800 stored, a call on day 19800 declines, and one on day 19801 stores the new day
  // and opens the window. A day earlier than the stored one declines too.
  if (UtilNorra::ReadPlayerPrefs<int32_t>(kWeeklySignShown) >= today) return false;
  UtilNorra::WritePlayerPrefs(kWeeklySignShown, today);
  ports.openActivities(0);
  return true;
}

bool PlayerResources::ShowSignActivity() {
  const PlayerPorts& ports = engine::Global<PlayerPorts>();
  const int activity = ActivitySignOpId();
  if (activity == 0 || !ports.isMainCity()) return false;
  ports.openActivities(activity);
  return true;
}

bool PlayerResources::ShowHonjinWelcome() {
  const PlayerPorts& ports = engine::Global<PlayerPorts>();
  const int64_t lastOffline = ports.lastOfflineTime();
  if (lastOffline <= 0 || ports.isMainCity()) return false;
  if (ports.isWelcomeDone()) return false;
  // A short absence marks the welcome as done, so later calls end at the check above. The refusals
  // further down leave that mark alone and can be tried again.
  if (static_cast<int32_t>(CurServerTime() - lastOffline) < GlobalDesignConfig::MinOfflineInterval) {
    ports.setWelcomeDone(true);
    return false;
  }
  if (IsFunctionLocked(FunctionID::FunctionID_Gaiden, false) &&
      IsFunctionLocked(FunctionID::FunctionID_DailyRecord, false)) {
    return false;
  }
  if (!ports.hasWelcome()) return false;
  const Handle<ICBPanel> top = CBGameUIManager::Instance()->TopPanel();
  // Having no panel on top is fine as well; only some other panel holds the welcome back.
  if (top && ToLower(top->PanelName()) != "honjinpanel") return false;
  ports.openWelcome();
  return true;
}

void PlayerResources::PalaceShow() {
  IsPalaceShowing = false;
  IsPalaceOnceShowing = false;
}

bool PlayerResources::IsHonjinDebug() const { return false; }

void PlayerResources::SetIsHonjinDebug(bool value) { _ishonjindebug = value; }

}  // namespace vorda
