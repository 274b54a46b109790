// A heroine in the spa: her portrait, the end of her stay, her spa story and the favor that it brought.
#include <random>
#include <utility>

#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/home/hang_configs.h"
#include "design/home/sd_way_point_config.h"
#include "features/portrait/favor/add_favor_pop_panel.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/panel/painting_panel.h"
#include "features/spa/spa_camera.h"
#include "features/spa/spa_choose_panel.h"
#include "features/spa/spa_mgr.h"
#include "home/hub/hon_jin_camera.h"
#include "home/hub/hon_jin_manager.h"
#include "net/requests/spa_protocols.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "story/runner/c_process.h"
#include "story/runner/c_story_model.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/scripted/cb_lua_panel.h"

namespace vorda {
namespace {

using enum Game::CardHangOP;

/// Body, drag and special.
constexpr int kTouchAreas = 1 + 2 + 8;

// Null when the home base's manager is not there, so the caller tests the handle.
Handle<SpaCamera> TheSpaCamera() {
  const Handle<HonJinManager> manager = HonJinManager::_;
  return manager ? manager->GetComponent<SpaCamera>() : nullptr;
}

}  // namespace

// Works on the slot now held at the post rather than on the one passed in, which may be out of
// date by the time of the tap. Each early return comes before the camera, the panels or the
// proposals are touched, so a failed lookup leaves the screen as it was.
void SpaMgr::ShowPainting(std::shared_ptr<SpaHangData> lhd) {
  if (!lhd) return;
  const std::shared_ptr<SpaHangData> slot = SlotAt(lhd->_hd.Pos);
  if (!slot) return;
  const int heroid = slot->_hd.HeroID;
  const auto card = VCards.find(heroid);
  if (card == VCards.end()) {
    errmsg = "card == null " + std::to_string(heroid);
    return;
  }
  const HangHonjinConfig* row =
      HangHonjinConfig::_()->GetItem(HangHonjinConfig::GetKey(heroid, card->second->CardId, kTopology), errmsg);
  if (!row) return;
  if (const Handle<SpaCamera> camera = TheSpaCamera()) camera->EnableSpa(false, Bind(this, &SpaMgr::Done));
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(heroid);
  // -1 stands for no chosen line and stays if she is unknown or has not unlocked the spa, or if
  // the row has no lines.
  int dialog = -1;
  // A row without lines is read as one of no lines.
  if (hero && hero->UnlockSpa() && row->PaintingID) {
    // The distribution includes both ends, so size - 1 is the last index: three lines give 0, 1 or
    // 2.
    std::uniform_int_distribution<size_t> pick(0, row->PaintingID->size() - 1);
    std::random_device seed;
    dialog = row->PaintingID->at(pick(seed));
  }
  if (const Handle<SpaChoosePanel> panel = CBGameUIManager::Instance()->OpenWindow<SpaChoosePanel>()) {
    panel->EnterExitStatus(slot, false);
  }
  // Open proposals are dropped before the portrait shows. The local pointer keeps this slot's data
  // alive whatever is erased from the map.
  UnloadReady();
  std::string reason;
  const SDWayPointConfig* post = SDWayPointConfig::LoadSDWayPointCSV(slot->_hd.Pos, reason);
  // A post without a way point row counts as one without a bathrobe, which gives the normal scene
  // and Clothes_A.
  const bool bathrobe = post && post->Bathrobe == 1;
  const Handle<PaintingMgr> painting = PaintingMgr::Instance();
  painting->SetTouchArea(kTouchAreas);
  // True only for a slot that is neither started nor finished.
  const bool feeding = slot->_op != HangOP_Start && slot->_op != HangOP_Finish;
  // The callback holds the slot itself, so it still has her record if the post is emptied while
  // the portrait loads.
  painting->ShowHonjinPainting(
      heroid, bathrobe ? SceneType::SPA : SceneType::Normal, dialog, nullptr, bathrobe ? "Clothes_B" : "Clothes_A", 0,
      false, Bind(this, [this, slot] { ShowCardPaintingCallback(slot); }), true, feeding, nullptr, true);
}

// Sends the lucky event's request only for a stay whose record carries LuckyState.
void SpaMgr::ShowCardPaintingCallback(std::shared_ptr<SpaHangData> lhd) {
  if (lhd && lhd->_hd.LuckyState) SpaLuckEventProtocol::SendRPC(lhd->_hd.HeroID);
}

void SpaMgr::NWDn(const Game::HangData& _HangData) {
  // Post and stay are noted before the request goes out, because NWDnCallBack reads both to find
  // whose finish has come.
  _DnPos = _HangData.Pos;
  _leaving = _HangData;
  Hang(_HangData.HeroID, HangOP_Finish, _HangData.Pos);
}

void SpaMgr::NWDnCallBack(const Game::HangFinishData& finishdata) {
  // Taken and cleared in one step, so one noted stay serves a single answer, whichever branch is
  // used.
  const std::optional<Game::HangData> leaving = std::exchange(_leaving, std::nullopt);
  if (const std::shared_ptr<SpaHangData> slot = SlotAt(_DnPos)) {
    // The live slot is preferred, and the noted copy serves only when the post holds none. That
    // copy must match both the post and the hero id, or the answer is dropped.
    DelayEnterStory(slot, finishdata);
  } else if (leaving && leaving->Pos == _DnPos && leaving->HeroID == finishdata.HeroID) {
    // Her finish was resent after a reconnect, whose login no longer holds her stay: her story and what she gained
    // still show, from her stay as it stood when she was asked to leave.
    DelayEnterStory(std::make_shared<SpaHangData>(SpaHangData{._op = HangOP_Finish, ._hd = *leaving}), finishdata);
  }
}

void SpaMgr::DelayEnterStory(std::shared_ptr<SpaHangData> shd, const Game::HangFinishData& finishdata) {
  // Both are kept as copies because they are read later: FavorShow needs the gains, and the
  // level-up at the very end needs the heroine, when the slot may be gone.
  _hangData = shd->_hd;
  _finishData = finishdata;
  PaintingMgr::Instance()->Hide();
  const bool told = EnterStory(shd->_hd);
  FavorShow();
  // Without her story the stay still ends as one with a story does: the scene resumes and a level-up shows. The tap on
  // her stopped the home base, its windows hidden and its chibis still, and only the end of her stay runs it again.
  if (!told) StoryFinish();
}

// Tells whether a story was created; on false the caller ends the stay itself. Her card id is part
// of the row's key, so a heroine missing from VCards has no story.
bool SpaMgr::EnterStory(const Game::HangData& hd) {
  const auto card = VCards.find(hd.HeroID);
  const HangHonjinConfig* row = card == VCards.end()
                                    ? nullptr
                                    : HangHonjinConfig::_()->GetItem(
                                          HangHonjinConfig::GetKey(hd.HeroID, card->second->CardId, kTopology), errmsg);
  // GetItem writes the reason itself, but it is not called without a card, so the reason is set
  // here.
  if (card == VCards.end()) errmsg = "card == null";
  if (!row) {
    // No story will run, so no post is left marked as leaving.
    _DnPos = -1;
    return false;
  }
  _DnPos = hd.Pos;
  const Handle<CProcess> story = CStoryModel::Instance()->CreateAVGStory(
      Game::StoryClass::StoryClass_None, row->StoryID, Bind(this, &SpaMgr::StoryCompleteDelegate),
      Bind(this, &SpaMgr::StoryCloseDelegate), false);
  return static_cast<bool>(story);
}

void SpaMgr::FavorShow() {
  if (!_finishData) return;
  const Game::HangFinishData finish = *_finishData;
  // All three must hold for the plain tip: a stay shorter than the refresh interval, no favor and
  // no fatigue gain. A short stay that brought 1 favor still gets the panel.
  if (finish.HangTime < GlobalDesignConfig::HangRefreshInterval() && finish.AddFavor <= 0 && finish.AddFatigue < 1) {
    PopTipsPanel::Show(ExtentionNorra::ToI18n("TipContent_Favor_zero"), nullptr);
    return;
  }
  AddFavorPopPanel::Show(
      finish.AddFavor, finish.HeroID,
      [fatigue = finish.AddFatigue] {
        if (fatigue < 1) return;
        // Shown in hundredths with the rest cut off: 1250 reads as 12.
        PopTipsPanel::Show(ExtentionNorra::ToI18n("_txt_SpaChoosePanel__exp") + std::to_string(fatigue / 100), nullptr);
      },
      true, 0);
}

void SpaMgr::StoryCompleteDelegate(Handle<CProcess> p) {
  // A story without a process counts as not skipped. After a skip the post stays noted in _DnPos,
  // while the stay is wound up either way.
  if (!p || !p->IsSkip()) RealDn();
  StoryFinish();
}

void SpaMgr::StoryCloseDelegate(Handle<CProcess> /*p*/) { StoryFinish(); }

void SpaMgr::RealDn() { _DnPos = -1; }

void SpaMgr::StoryFinish() { PaintingCallback(true); }

// With `closepp` the portrait goes and the home base runs again; the rest happens in both cases.
// The level-up is handed to the commit panel as its finish action, so it waits for that panel.
void SpaMgr::PaintingCallback(bool closepp) {
  if (closepp) {
    CBGameUIManager::Instance()->CloseWindow("LihuiPanel", false);
    PaintingMgr::Instance()->Hide();
    if (const Handle<HonJinManager> manager = HonJinManager::_) manager->Run();
  }
  HonJinApi::Quit();
  if (const LuaFunction commit = VordaLua::Globals().GetInPath<LuaFunction>("util.ShowCommit")) commit.Call();
  // Looked up after ShowCommit has been called, since that script call comes before the panel is
  // expected.
  const Handle<CBLuaPanel> panel = CBGameUIManager::Instance()->GetLuaPanel("CommitPanel");
  const LuaFunction finish = panel ? panel->GetCustomFunc<LuaFunction>("SetFinish") : LuaFunction();
  if (!finish) return;
  finish.Call(Action<>(Bind(this, [this] {
    // Reads the member when the action runs, not when it is bound, so it names the heroine of the
    // latest finish.
    if (_hangData) FavorUp(_hangData->HeroID);
  })));
}

void SpaMgr::Done(bool /*flag*/) {}

// Opens the portrait panel only if her favor has in fact risen a level; an ordinary gain ends here
// quietly.
void SpaMgr::FavorUp(int heroID) {
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(heroID);
  if (!hero || !hero->IsFavorLevelup()) return;
  if (const Handle<PaintingPanel> panel = CBGameUIManager::Instance()->OpenWindow<PaintingPanel>()) {
    panel->ShowFavorLevelUp(heroID, SceneType::Normal, -1, nullptr);
  }
}

}  // namespace vorda
