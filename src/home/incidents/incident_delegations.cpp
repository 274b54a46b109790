// The incident manager's other taps: delegations offered at a giver and handed over at a target, the heroine's
// painting, side-story arrivals and awards, and the flight of an activity gain.
#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "design/home/hon_jin_config.h"
#include "design/home/sd_way_point_config.h"
#include "engine/object/global.h"
#include "engine/object/random.h"
#include "features/portrait/painting/painting_mgr.h"
#include "home/chibi/sd_agent.h"
#include "home/gaiden/gaiden_center.h"
#include "home/hub/hon_jin_manager.h"
#include "home/incidents/incident_mgr.h"
#include "home/incidents/red_alert.h"
#include "home/ports.h"
#include "home/screens/honjin_dele_panel.h"
#include "net/records/side_story_records.h"
#include "net/session/player_net_work.h"
#include "net/transport/pack_util.h"
#include "net/transport/request_codes.h"
#include "platform/sound/sound_manager.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/scripted/cb_lua_panel.h"

namespace vorda {
namespace {

using Game::HonjinTaskState;

// A chibi without an event gives -1, so callers can go straight to the config lookup and test the
// row.
int LocationOf(const Handle<SDAgent>& sda) { return sda && sda->_HJEvent ? sda->_HJEvent->HonJinID : -1; }

/// The screens that show an activity gain, as they are open now.
struct GainScreens {
  std::vector<Handle<CBLuaPanel>> journals;
  Handle<ICBPanel> board;
};

GainScreens OpenGainScreens() {
  GainScreens screens;
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  // Without a UI manager both members stay empty, and ShowGain then only plays the sound.
  if (!ui) return screens;
  for (const char* name : {"HonJinPanel", "BSPanel", "DojoPanel", "KitchenPanel", "SpaPanel"}) {
    if (const Handle<CBLuaPanel> panel = ui->GetLuaPanel(name)) screens.journals.push_back(panel);
  }
  screens.board = ui->GetPanel("PrincessDailyPanel");
  return screens;
}

void ShowGain(const GainScreens& screens, int gain) {
  for (const Handle<CBLuaPanel>& journal : screens.journals) {
    // Tested again because this may run when the flight lands, after a screen that was open at its
    // start has gone.
    if (journal) journal->ExcAction("RefreshJournal");
  }
  if (screens.board) engine::Global<HomePorts>().showDispatchActivityGain(gain);
  SoundManager::Instance()->PlayUISFX(UI::ui_activity_up);
}

}  // namespace

// Delegations.

bool IncidentMgr::ClickDelegate(Handle<SDAgent> sda) {
  const int honjinid = LocationOf(sda);
  const HonJinConfig* row = HonJinConfig::_()->GetData(honjinid);
  const HonjinDelegationConfig* delegation = HonjinDelegationConfig::_()->GetData(honjinid);
  // False tells the caller that the tap was not a delegation; both rows are needed to go on.
  if (!row || !delegation) return false;
  if (!row->avg.empty()) {
    // The chibi travels as the story's user data, which is how OnStoryFinish gets it back to open
    // the panel afterwards.
    const auto finish = Bind(this, &IncidentMgr::OnStoryFinish);
    if (engine::Global<HomePorts>().playStory(Game::StoryClass::StoryClass_None, row->avg, finish, finish, sda))
      return true;
  }
  // Reached when the location has no story or playStory returns false, so the delegation is still
  // offered.
  ShowHeroPainting(honjinid, delegation->paintingid);
  return true;
}

void IncidentMgr::OnStoryFinish(Handle<CProcess> p) {
  // This runs ahead of the chibi check so that it also happens for a story that hands back no
  // chibi.
  HonJinGod::Instance()->EnterCharacterWBCallback();
  // A story that cannot be found finishes at once, with no runner and so with no chibi.
  const Handle<SDAgent> sda = engine::Global<HomePorts>().storyUserData(p).As<Handle<SDAgent>>().value_or(nullptr);
  if (!sda) return;
  const int honjinid = LocationOf(sda);
  if (const HonjinDelegationConfig* delegation = HonjinDelegationConfig::_()->GetData(honjinid))
    ShowHeroPainting(honjinid, delegation->paintingid);
}

// Despite its name this opens the delegation panel on the location's task, and then locks the
// location in RedAlert.
void IncidentMgr::ShowHeroPainting(int honjinid, int /*paintingid*/) {
  if (const Handle<HonjinDelePanel> panel = CBGameUIManager::Instance()->OpenWindow<HonjinDelePanel>()) {
    panel->ShowTask(honjinid);
  }
  RedAlert::_().Lock(honjinid);
}

bool IncidentMgr::ClickDelegateTarget(Handle<SDAgent> sda) {
  // Remembered before the checks, so it is set even when the tap turns out not to be handled.
  _SDAgentTarget = sda;
  const int key = LocationOf(sda);
  int giver = -1;
  for (const HonjinDelegationConfig* row : HonjinDelegationConfig::_()->Rows()) {
    // The search runs from the target back to its giver, and the last matching row wins: if rows
    // 10 and 12 both list location 7, the giver is 12. Without a match it stays -1.
    if (std::ranges::count(row->RandomHonjinID, key) > 0) giver = row->ID;
  }
  const std::shared_ptr<HHEventCell> cell = RedAlert::_().GetHHEventCell(giver);
  // The state that matters is the one on the giver's cell, not on the tapped target's, so a giver
  // without delegation data ends the tap here.
  if (!cell || !cell->hjd) return false;
  const HonjinDelegationConfig* delegation = HonjinDelegationConfig::_()->GetData(giver);
  const HonJinConfig* target = HonJinConfig::_()->GetData(key);
  const auto state = static_cast<HonjinTaskState>(cell->hjd->HonjinState);
  // A delegation already received can be handed over here. The tap counts as handled even if no
  // panel opens.
  if (state == HonjinTaskState::HonjinTaskState_Received) {
    if (const Handle<HonjinDelePanel> panel =
            delegation ? CBGameUIManager::Instance()->OpenWindow<HonjinDelePanel>() : nullptr) {
      panel->ShowGiveTask(giver);
    }
    return true;
  }
  // Before the delegation is taken, only a target whose HID is negative shows the task. A target
  // with a HID of 0 or more returns false, as do the remaining states.
  if (state == HonjinTaskState::HonjinTaskState_None && target && target->HID < 0 && delegation) {
    if (const Handle<HonjinDelePanel> panel = CBGameUIManager::Instance()->OpenWindow<HonjinDelePanel>()) {
      panel->ShowTargetTask(giver);
    }
    return true;
  }
  return false;
}

// Operations other than taking and awarding are dropped without a message.
void IncidentMgr::RequestDelegate(int id, Game::HonjinOp op) {
  if (op == Game::HonjinOp::Honjin_Take || op == Game::HonjinOp::Honjin_Award) Request(id, op);
}

void IncidentMgr::Request(int id, Game::HonjinOp op) {
  // Kept because the callback is told only success or failure and must look up here what was
  // asked. There is room for one request, so a newer one replaces it.
  _HonjinDelegationOpReq = Game::HonjinDelegationOpReq{id, op};
  PlayerNetWork::Instance()->SendRPC(ServerCSCmdsCodes::HONJINDELEGATION_OP, *_HonjinDelegationOpReq, true);
}

void IncidentMgr::DelegateCallback(bool success) {
  if (!success) {
    if (const Handle<CBGameUIManager> ui = CBGameUIManager::Instance()) ui->CloseWindow("HonjinDelePanel");
    return;
  }
  // Taking the request out empties the field, so a second success without a new request does
  // nothing.
  const std::optional<Game::HonjinDelegationOpReq> request = std::exchange(_HonjinDelegationOpReq, std::nullopt);
  if (!request) return;
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  // An award opens the panel if need be, whereas a take only informs a panel that is already
  // there.
  if (request->OperateType == Game::HonjinOp::Honjin_Award) {
    if (const Handle<HonjinDelePanel> panel = ui->OpenWindow<HonjinDelePanel>()) panel->ShowAward(nullptr);
  } else if (request->OperateType == Game::HonjinOp::Honjin_Take) {
    if (const Handle<HonjinDelePanel> panel = ui->GetPanel("HonjinDelePanel").As<HonjinDelePanel>()) {
      panel->OnOkClose(request->HonjinID);
    }
  }
}

// Paintings.

bool IncidentMgr::EnterPainting(int heroid, int honjinid) {
  const HonJinConfig* row = HonJinConfig::_()->GetData(honjinid);
  // A location without a heroine, or an id without a row, has no painting to show.
  if (heroid < 0 || !row) return false;
  int dialogid = -1;
  // One of the location's lines is drawn at random; without a list, -1 goes on as the dialog id.
  if (row->PaintingID) {
    const int index = engine::Random::Range(0, static_cast<int>(row->PaintingID->size()));
    dialogid = row->PaintingID->at(index);
  }
  return EnterPainting(row->SDID, heroid, dialogid, honjinid);
}

bool IncidentMgr::EnterPainting(int /*sdid*/, int heroid, int dialogid, int honjinid) {
  const HeroConfig* hero = HeroConfig::_()->GetData(heroid);
  // Only heroes of the normal type have this painting; for others the caller gets false.
  if (!hero || hero->Type != HeroType::Normal) return false;
  // Without a HonJinManager nothing is shown, yet the call still reports true.
  if (!HonJinManager::_) return true;
  std::string skin = "Clothes_A";
  SceneType scene = SceneType::Normal;
  // Outfit and scene change together, and only when the current zone is the spa and the location's
  // post has Bathrobe set to 1. A missing row or post keeps the defaults.
  if (HonJinGod::Instance()->CurHonJinScene() == HonJinTopology::spa) {
    const HonJinConfig* row = HonJinConfig::_()->GetData(honjinid);
    std::string error;
    const SDWayPointConfig* post = row ? SDWayPointConfig::LoadSDWayPointCSV(row->HonjinPost, error) : nullptr;
    if (post && post->Bathrobe == 1) {
      skin = "Clothes_B";
      scene = SceneType::SPA;
    }
  }
  // Once she has said her line, a side-story award that waits at the location is handed out.
  const auto dialogOver = [honjinid](bool) {
    const Handle<GaidenCenter> gaiden = GaidenCenter::Instance();
    // StartHonjinAward is the fallback, tried only when StartAwardSDAgent returns false. The
    // location id is captured by value because this runs after EnterPainting has returned.
    if (!gaiden->StartAwardSDAgent(honjinid)) gaiden->StartHonjinAward(honjinid);
  };
  PaintingMgr::Instance()->ShowHonjinPainting(heroid, scene, dialogid,
                                              Bind(this, &IncidentMgr::SeeSBCharacterWBCallback), skin, honjinid, true,
                                              nullptr, true, true, Bind(this, dialogOver), false);
  return true;
}

void IncidentMgr::SeeSBCharacterWBCallback(bool flag) {
  // Home is resumed only when the painting reports true.
  if (flag) ResumeHome();
}

// Side stories.

bool IncidentMgr::ClickGaiden(int /*honjinid*/) {
  // The result is false whether the function is locked or the board opens, so callers cannot tell
  // the two apart by it.
  if (PlayerResources::Instance()->IsFunctionLocked(FunctionID::FunctionID_Gaiden, true)) return false;
  engine::Global<HomePorts>().openDispatchBoard();
  return false;
}

void IncidentMgr::GaidenArrive(int honjinid, int selecthonjinid, int /*showhonjinid*/) {
  // Both ids must match the current selection; an arrival for an earlier one is ignored.
  if (honjinid != _CurHonjinid || selecthonjinid != _CurShowHonjinid) return;
  Handle<SDAgent> sda;
  if (GetHonJinPos(honjinid, sda)) sda->GetGameObject()->SetActive(false);
  // The field is emptied before the panel closes, so a repeated arrival finds nothing to close.
  if (const Handle<CBBridgePanelBase> panel = std::exchange(_HonjinGaidenLockPanel, nullptr)) panel->Close();
}

// Only sends the request; no local state changes here.
void IncidentMgr::GaidenAward(int honjinid, int selecthonjinid, int /*showhonjinid*/) {
  PlayerNetWork::Instance()->SendRPC(ServerCSCmdsCodes::HONJINGAIDEN_AWARDREQ,
                                     Game::HonjinGaidenAwardReq{honjinid, selecthonjinid}, true);
}

void IncidentMgr::SelectGaidenCallback() {
  if (_sdGaidenAgent) {
    // The hub and the map let go of the chibi before it is destroyed, so neither keeps an entry
    // for it. The ids are reset last, because the erase still needs the current one.
    HonJinGod::Instance()->UnregHonjinBB(_sdGaidenAgent);
    dicSDAgent.erase(_CurHonjinid);
    engine::Destroy(_sdGaidenAgent->GetGameObject());
  }
  _CurHonjinid = -1;
  _CurShowHonjinid = -1;
  _sdGaidenAgent = nullptr;
}

void IncidentMgr::CancelGaidenCallback() { SelectGaidenCallback(); }

void IncidentMgr::ActivityShow(int /*heroid*/) {
  const std::shared_ptr<Game::ActivityChange> change = RedAlert::_()._ActivityChange;
  if (!change) return;
  // Copied out as a plain number because the flight's callback runs later, when RedAlert may hold
  // a different change.
  const int gain = change->ChangeValue;
  const GainScreens screens = OpenGainScreens();
  // Without the flag there is no flight, and the gain shows at once.
  if (!change->Flag) {
    ShowGain(screens, gain);
    return;
  }
  // The screens open as the flight starts are those that show the gain when it lands.
  Handle<SDAgent> from;
  // If no chibi is found, `from` stays null and the flight is started with a null transform.
  GetHonJinPos(change->HonjinID, from);
  HonJinGod::Instance()->FlyEffect(from ? from->GetTransform() : nullptr, HonJinGod::uieffect_huoyuedu_feixing,
                                   [screens, gain] { ShowGain(screens, gain); });
}

}  // namespace vorda
