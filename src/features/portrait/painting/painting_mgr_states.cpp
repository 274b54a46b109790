// The manager's side of the poke-and-touch states.
#include "engine/behaviour/behaviour_tree.h"
#include "features/portrait/painting/painting_fsm.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/panel/painting_panel.h"
#include "ui/displays/scene_flags.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/scripted/cb_lua_panel.h"

namespace vorda {
namespace {

// Forwards requests to the state machine, the behaviour tree and the panels around the portrait.
// State changes go through m_FSMSystem, while poke lines and touch feel are only flags that the
// tree picks up. The main city pair swaps LihuiPanel with the home and banner panels and does
// nothing unless IsHonjinInside holds.
constexpr char kLihuiPanel[] = "LihuiPanel";
constexpr char kHonJinPanel[] = "HonJinPanel";
constexpr char kBannerPanel[] = "BannerPanel";

void ShowPanelObject(const std::string& name, bool show) {
  if (const auto panel = CBGameUIManager::Instance()->GetPanel(name)) panel->Source()->SetActive(show);
}

}  // namespace

void PaintingMgr::ForcePokeNoneState() { m_FSMSystem->ChangeState(PaintingState::None); }

void PaintingMgr::ForcePokeNormalState() { m_FSMSystem->ChangeState(PaintingState::NormalState); }

void PaintingMgr::ForceMainPanelState() { m_FSMSystem->ChangeState(PaintingState::MainPanelState); }

// The flag is written before the change, so it already holds when the new state is entered. A tap
// in OnTouchClick takes the same step with the flag set to true.
void PaintingMgr::ChangeStateToPreTouch() {
  m_FSMSystem->NeedStopVoice = false;
  m_FSMSystem->ChangeState(PaintingState::PreTouchState);
}

// Goes back to the resting state of the place the portrait is in, which differs inside and outside
// Honjin.
void PaintingMgr::ExistPokeTouchMode() {
  m_FSMSystem->ChangeState(UtilGame::IsHonjinInside() ? PaintingState::MainPanelState : PaintingState::NormalState);
}

// The panel decides: the state moves to PokeFullState only when its InvokePoke returns true.
void PaintingMgr::InvokePoke() {
  if (const auto panel = OpenPanel(); panel && panel->InvokePoke())
    m_FSMSystem->ChangeState(PaintingState::PokeFullState);
}

void PaintingMgr::PlayPokeDialog() { SetTreeVariable("isPoke", true); }

void PaintingMgr::ShowPokeReward() {
  if (const auto panel = OpenPanel(); panel && _showPokeReward) panel->ReceivePrize(HeroID(), true);
}

void PaintingMgr::SetPokeVisable(bool visible) {
  if (const auto panel = OpenPanel()) panel->SetPokeVisable(visible);
}

void PaintingMgr::PauseFSMSystem() { m_FSMSystem->SetPause(true); }

void PaintingMgr::ResumeFSMSystem() { m_FSMSystem->SetPause(false); }

PaintingState PaintingMgr::GetFSMState() const { return m_FSMSystem->GetCurPaintingState(); }

void PaintingMgr::ShowPaintingPanelForMainCity() {
  if (!UtilGame::IsHonjinInside()) return;
  CBGameUIManager::Instance()->OpenWindow(kLihuiPanel, false);
  ShowPanelObject(kHonJinPanel, false);
  ShowPanelObject(kBannerPanel, false);
}

void PaintingMgr::ClosePaintingPanelForMainCity() {
  if (!UtilGame::IsHonjinInside()) return;
  const auto ui = CBGameUIManager::Instance();
  ui->CloseWindow(kLihuiPanel);
  // Home is brought back only if it counts as shown. Its object was merely switched off, so OnShow
  // is run by hand after it is active again.
  if (const auto home = ui->GetLuaPanel(kHonJinPanel); home && home->HasShow()) {
    home->Source()->SetActive(true);
    home->ExcAction("OnShow");
  }
  ShowPanelObject(kBannerPanel, true);
}

void PaintingMgr::StartTouchFeel() { SetTreeVariable("isTouchFeel", true); }

void PaintingMgr::StopTouchFeel() { SetTreeVariable("isTouchFeel", false); }

}  // namespace vorda
