/*
 * Turns the player's state into red badges. One table gives each kind a string of badge places and
 * a check, another gives it panel names. Events, opened panels and direct calls meet in
 * checkRedPoint, which runs the check; the check passes its yes or no through Show to
 * ActivityHelper::ParseStr. Both tables are static, so the registered kinds belong to the class
 * and not to an instance.
 */
#include "ui/badges/red_point_helper.h"

#include <stdexcept>

#include "core/events/cb_event.h"
#include "core/events/world_event.h"
#include "core/text/format.h"
#include "core/text/text.h"
#include "design/global_design_config.h"
#include "design/shop/store_config.h"
#include "engine/object/global.h"
#include "net/records/constants.h"
#include "player/activities/activity_helper.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "script/lua_env_manager.h"
#include "ui/displays/ports.h"

namespace vorda {
namespace {

using Type = RedPointHelper::RedPointType;

/// The events of the player's state, and the kind of badge that each concerns.
constexpr std::pair<const char*, Type> kEvents[] = {{"player_sakura_event", Type::PVP},
                                                    {"update_wantedtask", Type::Wanted},
                                                    {"update_friend", Type::Friend},
                                                    {"update_store", Type::Store}};

// Dereferences the instance untested. checkRedPoint tests it first; a check that is called
// directly relies on its caller for that.
const PlayerResources& Player() { return *PlayerResources::Instance(); }

}  // namespace

std::unique_ptr<RedPointHelper> RedPointHelper::_ins = engine::FirstValue<_ins>();

RedPointHelper& RedPointHelper::_() {
  if (!_ins) {
    // Stored before init runs, so a call of `_` from within init would get this instance and not
    // start another.
    _ins = std::make_unique<RedPointHelper>();
    _ins->init();
  }
  return *_ins;
}

void RedPointHelper::init() {
  // A filled table means that the kinds are in. Returning here also skips Subscribe, so a second
  // init adds no second set of listeners. Further kinds must come after init, or the five below
  // would be left out.
  if (!paras.empty()) return;
  const auto add = [this](Type type, void (RedPointHelper::*check)(const std::string&), std::string str,
                          std::vector<std::string> panels) {
    AddNewType(static_cast<int>(type), std::move(str), Bind(this, check)) = std::move(panels);
  };
  // The two places are separated by |, one in each panel named below. Opening either panel updates
  // both.
  add(Type::Wanted, &RedPointHelper::checkWanted,
      "GameUIRoot/BattleMapPanel/BL/gridPlay/btnWeapon;UIMain/Common/Common_redpoint;(61, -3, 0.0);(0.5, 0.5, 0.5);"
      "Image|GameUIRoot/WantedPanel/Exp/update/btnUpdate;UIMain/Common/Common_redpoint;(84, 20, 0.0);(0.5, 0.5, 0.5);"
      "Image",
      {"BattleMapPanel", "WantedPanel"});
  add(Type::PVP, &RedPointHelper::checkPVP,
      "GameUIRoot/BattleMapPanel/BL/gridPlay/btnPVP;UIMain/Common/Common_redpoint;(61, -3, 0.0);(0.5, 0.5, 0.5);Image",
      {"BattleMapPanel"});
  // No event in kEvents leads to Food: it is checked on opening BattleMapPanel, on a check of all
  // kinds, or by a direct call.
  add(Type::Food, &RedPointHelper::checkFood,
      "GameUIRoot/BattleMapPanel/BL/gridPlay/btnFood;UIMain/Common/Common_redpoint;(61, -3, 0.0);(0.5, 0.5, 0.5);Image",
      {"BattleMapPanel"});
  add(Type::Friend, &RedPointHelper::checkFriend,
      "GameUIRoot/HonJinPanel/animatorEvent/TR/btnFriend;UIMain/Common/Common_redpoint;(13, 17, 0.0);(0.5, 0.5, 0.5);"
      "Image|GameUIRoot/FriendPanel/content/btnGroup/btnApplied;UIMain/Common/Common_redpoint;(80, 30, 0.0);"
      "(0.5, 0.5, 0.5);Image",
      {"HonJinPanel", "FriendPanel"});
  add(Type::Store, &RedPointHelper::checkStore,
      "GameUIRoot/HonJinPanel/animatorEvent/BL_palace/maskBL/gridBL/btnStore;UIMain/Common/Common_redpoint;"
      "(36.60001, 28, 0.0);(0.5, 0.5, 0.5);Image",
      {"HonJinPanel"});
  Subscribe();
}

void RedPointHelper::Subscribe() {
  for (const auto& [event, type] : kEvents) WorldEvent::RegisterEvent(event, Bind(this, &RedPointHelper::OnEvent));
}

void RedPointHelper::OnEvent(const CBEvent& e) {
  for (const auto& [event, type] : kEvents) {
    if (e.ID == event) checkRedPoint(static_cast<int>(type));
  }
}

std::vector<std::string>& RedPointHelper::AddNewType(int type, std::string str, Check action) {
  // Thrown before either table changes. 0 must not be registered, as checkRedPoint takes it for
  // all kinds and would call itself without end.
  if (paras.contains(type)) throw std::invalid_argument(Format("The red point {0} is registered already", type));
  paras.emplace(type, std::pair(std::move(str), std::move(action)));
  return panelDic[type];
}

void RedPointHelper::checkRedPoint(int type) {
  if (!PlayerResources::Instance() || !Player().HasLogin()) return;
  if (type == static_cast<int>(Type::All)) {
    // Runs in the order of registration: Wanted, PVP, Food, Friend, Store, then later ones.
    for (const auto& [registered, entry] : paras) checkRedPoint(registered);
    return;
  }
  if (const auto found = paras.find(type); found != paras.end()) found->second.second(found->second.first);
}

void RedPointHelper::checkRedPoint(const std::string& panelName) {
  for (const auto& [type, panels] : panelDic) {
    // With the kinds of init, BattleMapPanel runs Wanted, PVP and Food, and HonJinPanel runs
    // Friend and Store.
    if (std::ranges::find(panels, panelName) != panels.end()) checkRedPoint(type);
  }
}

// Called with false too, so that a badge can go away once its reason has.
void RedPointHelper::Show(const std::string& str, bool show) const { ActivityHelper::ParseStr(str, show, childName); }

void RedPointHelper::checkWanted(const std::string& str) {
  const Game::MufuStateData& wanted = Player().mufuStateData;
  Show(str, wanted.MufuRefreshNum >= 1 && wanted.MufuLevel >= GlobalDesignConfig::WantedUpateLev);
}

void RedPointHelper::checkTokoyoGate(const std::string& str) {
  Show(str, Player().TokoyoStamina >= Player()._LimitData.MaxTokoyoStamina);
}

void RedPointHelper::checkPVP(const std::string& str) {
  // The prize is asked about only when the tickets are below their maximum.
  Show(str, Player().PvPTicket >= Player()._LimitData.MaxPvP || engine::Global<ScreenPorts>().canClaimArenaPrize());
}

void RedPointHelper::checkFood(const std::string& str) { Show(str, Player().GetChapterPassTimes() > 0); }

void RedPointHelper::checkSPA(const std::string& str) {
  // While the function is locked the badges are left as they are, neither shown nor hidden.
  if (Player().IsFunctionLocked(FunctionID::FunctionID_HonjinSpa, false)) return;
  const bool show = engine::Global<ScreenPorts>().hasFreeSpaPlace();
  for (const std::string& entry : ExtentionBase::_Split(str, "|")) Show(entry, show);
}

void RedPointHelper::checkSortilege(const std::string& str) {
  // 99 items show nothing, 100 show the badge.
  Show(str, Player().GetItemCount(Game::GOODS_ID::GOODS_ID_ACTIVITY) > 99);
}

void RedPointHelper::checkFriend(const std::string& str) { Show(str, Player().isFriendRed()); }

void RedPointHelper::checkStore(const std::string& str) { Show(str, !StoreConfig::_()->checkStoreRed().empty()); }

void RedPointHelper::checkFavorCup(const std::string& str) { Show(str, Player().isPalaceRed()); }

}  // namespace vorda
