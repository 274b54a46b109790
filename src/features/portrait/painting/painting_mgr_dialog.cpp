// The dialog box: a line typed out with voice and body animation, and the greetings of the main city.
#include <fmt/format.h>

#include "core/events/world_event.h"
#include "core/time/date_time.h"
#include "core/util/preferences.h"
#include "design/cards/card_series_design.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/text/text.h"
#include "features/portrait/painting/painting_drag.h"
#include "features/portrait/painting/painting_fsm.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/painting/painting_talk.h"
#include "features/portrait/panel/painting_panel.h"
#include "platform/services/stat_log_manager.h"
#include "platform/sound/sound_manager.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/displays/ports.h"
#include "ui/displays/scene_flags.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/scripted/cb_lua_panel.h"
#include "ui/widgets/text/text_mesh_writer_tool.h"

namespace vorda {
namespace {

// Speaks a portrait's line and chooses the greeting to go with it. The ShowDialog overloads narrow
// step by step: the stored DialogConfig gives the body animation, the config gives voice and
// speaker, and the last overload fills the box and starts the typewriter. Its completion reaches
// HideDialog through OnTypewriterDone, and HideDialog then reports to the delegate kept in
// m_DialogOverDelegate. Greetings are armed by static flags, which ChooseGreeting uses up.
// s_isFirstDialog ties a fold event to the unfold event that HideDialog sends when the line ends.
constexpr char kFoldEvent[] = "honjin_fold";
constexpr char kUnfoldEvent[] = "honjin_un_fold";
constexpr char kLihuiPanel[] = "LihuiPanel";
constexpr float kFadeSeconds = 0.5f;
/// The small lag after the voice or the body, whichever is longer, before the line goes.
constexpr float kLineTail = 0.1f;

// The hero's id is part of the preference key, so a line spoken by one hero does not silence the
// greeting of the next.
std::string TimeDialogKey(int heroID) { return fmt::format("TimeDialog_{}", heroID); }

/// "\n" as two characters in the table is a line break on the screen.
std::string WithLineBreaks(std::string text) {
  // The search resumes one past the replaced spot, because two characters have shrunk to one: in
  // "a\nb" the match is at 1, the break now fills 1, and the search goes on from 2, where "b"
  // stands.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
    text.replace(at, 2, "\n");
  }
  return text;
}

void FadeBox(Handle<Transform> box, float alpha, float seconds) {
  if (const auto group = box->GetComponent<engine::CanvasGroup>()) engine::Tweens::Fade(group, alpha, seconds);
}

}  // namespace

// Swaps the two boxes, so that at most one of them is active. dialogTrans() follows the same flag,
// which means that showing and hiding both work on the box chosen here.
void PaintingMgr::SetShowSmallDlg(bool value) {
  isShowSmallDlg = value;
  if (_dialogTrans) _dialogTrans->GetGameObject()->SetActive(!value);
  if (_dialogTrans_s) _dialogTrans_s->GetGameObject()->SetActive(value);
}

Handle<Transform> PaintingMgr::dialogTrans() const { return isShowSmallDlg ? _dialogTrans_s : _dialogTrans; }

// Null keeps the line already set, so ShowDialog(nullptr, ...) speaks the previous one again.
void PaintingMgr::SetDialogConfig(const DialogConfig* config) {
  if (config) _dialogConfig = config;
}

void PaintingMgr::ShowDialog(Action<bool> overDelegate, bool autoCloseOnDialogOver) {
  if (!_dialogConfig) return;
  // Stays 0 when there is no skeleton, which leaves the length of the line to the voice alone.
  float animationTime = 0;
  if (spineAnimation) {
    const auto talk = spineAnimation->GetGameObject()->GetOrAddComponent<PaintingTalk>();
    talk->KeepMove = spineAnimation->KeepMove();
    animationTime = talk->ShowDialogAction(spineAnimation, _dialogConfig, true);
  }
  ShowDialog(_currentPainting, _dialogConfig, std::move(overDelegate), autoCloseOnDialogOver, animationTime);
  StatLogManager::HeroClick(_currentPainting ? _currentPainting->id : 0, _dialogConfig->id);
}

void PaintingMgr::ShowDialog() { ShowDialog({}, false); }

void PaintingMgr::ShowDialog(const DialogConfig* dialogConfig, Action<bool> overDelegate) {
  SetDialogConfig(dialogConfig);
  ShowDialog(std::move(overDelegate), false);
}

void PaintingMgr::ShowDialog(const PaintingConfig* paintingConfig, const DialogConfig* dialogConfig,
                             Action<bool> overDelegate, bool autoCloseOnDialogOver, float animationTime) {
  // A refused line drops overDelegate without calling it, so a caller must not wait for the
  // callback to learn that nothing was shown.
  if (!paintingConfig || !dialogConfig) return;
  const HeroConfig* speaker = HeroConfig::_()->GetData(dialogConfig->HeroID);
  const CardSeriesDesign* series = speaker ? speaker->seriesConfig : nullptr;
  const float voice = series ? SoundManager::Instance()->Recite(series->name, dialogConfig->soundID, this, true) : 0.0f;
  engine::Global<ScreenPorts>().recordHeardLine(dialogConfig->HeroID, dialogConfig->id);
  // With a voice of 2.4 seconds and an animation of 3.0 the duration is 3.1. A speaker without a
  // series has no voice and an empty name, but the text still appears.
  ShowDialog(dialogConfig->Text(), series ? series->showName : "", std::move(overDelegate), autoCloseOnDialogOver,
             std::max(voice, animationTime) + kLineTail);
}

void PaintingMgr::ShowDialog(const std::string& dialog, const std::string& showName, Action<bool> overDelegate,
                             bool autoCloseOnDialogOver, float duration) {
  const Handle<Transform> box = dialogTrans();
  if (dialog.empty() || !box) return;
  // A delegate still waiting from an earlier line is overwritten here and is not called.
  m_DialogOverDelegate = std::move(overDelegate);
  _DialogProtectTime = static_cast<float>(Time::RealNow());
  _isShowDialog = true;
  box->GetGameObject()->SetActive(true);
  if (!UtilGame::IsHonjinInside()) SetFastCloseButton(true);
  if (const auto name = box->Find("bg/heroNameDialog")) name->GetComponent<engine::Text>()->SetText(showName);
  // Both branches write the scale, since the same box may last have been shown in the other mode
  // and would otherwise keep that mode's size.
  if (isShowUIPainting) {
    box->SetLocalScale({1, 1, 1});
  } else {
    box->SetLocalScale(CBGameUIManager::Instance()->Root()->GetTransform()->LocalScale());
    box->SetLocalPosition({0, -3.74f, 0});
  }
  if (const auto content = box->Find("bg/dialogContent")) {
    const auto writer = content->GetComponent<TextMeshWriterTool>();
    // The line before goes without its completion, which would hide this one.
    writer->CancelCallBack();
    writer->Play(WithLineBreaks(dialog),
                 Bind(this, [this, autoCloseOnDialogOver](
                                bool interrupted) { OnTypewriterDone(interrupted, autoCloseOnDialogOver); }),
                 duration);
  }
  FadeBox(box, 1, kFadeSeconds);
}

// A line that comes to its end is reported as not interrupted, whatever the writer passes.
// HideDialog runs before anything is closed, so the delegate has been called by the time the panel
// and the portrait go.
void PaintingMgr::OnTypewriterDone(bool, bool autoClose) {
  HideDialog(false, false);
  if (!autoClose) return;
  if (const auto panel = OpenPanel()) panel->Close();
  Close();
}

// Ends the current line once. Stopping the writer can lead back here through OnTypewriterDone, and
// the cleared _isShowDialog makes that inner call return at once.
void PaintingMgr::HideDialog(bool fromSortilege, bool isInterrupted) {
  if (!_isShowDialog) return;
  // The exchange sends the unfold event a single time for each fold raised by
  // FirstShowHeroPainting or ChangeGuard; ordinary lines send none.
  if (std::exchange(s_isFirstDialog, false)) WorldEvent::Dispatcher(kUnfoldEvent);
  _isShowDialog = false;
  const Handle<Transform> box = dialogTrans();
  if (box) FadeBox(box, 0, fromSortilege ? 2.0f : kFadeSeconds);
  // The over delegate goes first, so that stopping the typewriter (which may close the portrait) cannot call it twice.
  const Action<bool> over = std::exchange(m_DialogOverDelegate, nullptr);
  if (box) {
    if (const auto content = box->Find("bg/dialogContent"))
      content->GetComponent<TextMeshWriterTool>()->Stop(isInterrupted);
  }
  over(isInterrupted);
  if (!spineAnimation) return;
  if (const auto talk = spineAnimation->GetComponent<PaintingTalk>()) talk->Finish();
  SetFastCloseButton(false);
}

// The button may be on the painting panel, on the scripted one or on both, so each that is open is
// told.
void PaintingMgr::SetFastCloseButton(bool enable) {
  if (const auto panel = OpenPanel()) panel->SetDialogFastCloseBtnEnable(enable);
  if (const auto lihui = CBGameUIManager::Instance()->GetLuaPanel(kLihuiPanel)) {
    lihui->ExcAction("SetDialogFastCloseBtnEnable", {Any(enable)});
  }
}

// Greetings.

void PaintingMgr::EnableWelcomeDialog() { s_showWelcome = true; }

// Arms one attempt, not one spoken line: ChooseGreeting clears the flag before it looks at the
// saved time, so finding nothing to say uses it up too.
void PaintingMgr::EnableShowTimeDialog() { s_showTimeDialog = true; }

bool PaintingMgr::IsHonjinNeedFold() { return s_isFirstDialog; }

// The last part wraps around midnight: 20 to 23 and 0 to 4 both give 3, while 10 gives 0 and 11
// gives 1.
int PaintingMgr::GetTimeFragment(int hour) {
  if (hour >= 5 && hour <= 10) return 0;
  if (hour >= 11 && hour <= 15) return 1;
  if (hour >= 16 && hour <= 19) return 2;
  return 3;
}

// Compares the hours alone, so 6 o'clock on one day and 9 o'clock on another count as the same
// part. Text that does not parse gives false.
bool PaintingMgr::IsInSameTimeFragments(const std::string& left, const std::string& right) {
  const auto a = DateTime::TryParse(left);
  const auto b = DateTime::TryParse(right);
  return a && b && GetTimeFragment(a->Hour()) == GetTimeFragment(b->Hour());
}

void PaintingMgr::FirstShowHeroPainting(bool playDialog) {
  const auto frame = static_cast<int>(Time::FrameCount());
  // A second call within the same frame is dropped, so one frame cannot use up two greetings or
  // send two fold events.
  if (frame == m_recordLastFrame) return;
  m_recordLastFrame = frame;
  bool showClose = false;
  int dialogID = -1;
  // The greeting has to be chosen before the portrait is shown, because its id and the close flag
  // are arguments of ShowHeroPainting. An id of -1 stands for no line.
  if (const DialogConfig* line = ChooseGreeting(playDialog, showClose, dialogID)) {
    dialogID = line->id;
    s_isFirstDialog = true;
    WorldEvent::Dispatcher(kFoldEvent);
  }
  if (ShowHeroPainting(0, SceneType::Normal, dialogID, "", "", true, {}, InitPaintingLayer, {}, false, showClose)) {
    m_FSMSystem->ChangeState(PaintingState::MainPanelState);
  }
}

/// The welcome line after login, else the line for the time of day once in each part of it; null for none.
const DialogConfig* PaintingMgr::ChooseGreeting(bool playDialog, bool& showClose, int& dialogID) {
  const auto store = PlayerResources::Instance();
  // Her greetings are her own, whatever she wears: those of the painting numbered as she is.
  const PaintingConfig* row = PaintingConfig::_()->GetData(store->RepresentHero(), SceneType::Normal);
  // The welcome comes before the line for the hour and leaves s_showTimeDialog armed for a later
  // call. This branch returns even when no line is found, and then dialogID is 0 and showClose
  // true, unlike the other null results.
  if (s_isFirstShow && s_showWelcome && playDialog) {
    s_showWelcome = false;
    showClose = true;
    dialogID = 0;
    return row ? row->GetRandomFirstDialog() : nullptr;
  }
  if (!s_showTimeDialog || !playDialog) return nullptr;
  s_showTimeDialog = false;
  const DateTime now = store->Now();
  const std::string key = TimeDialogKey(store->RepresentHero());
  const std::string stored = UtilNorra::ReadPlayerPrefs<std::string>(key);
  // A value that does not parse counts as never spoken, or the hourly line would be silenced for good.
  if (const auto last = DateTime::TryParse(stored)) {
    // The date counts as well as the part: a line spoken at 23:00 does not hold back one at 01:00,
    // though both hours are in part 3.
    if (last->Date() == now.Date() && GetTimeFragment(last->Hour()) == GetTimeFragment(now.Hour())) return nullptr;
  }
  const DialogConfig* line = row ? row->GetHourlyDialog(GetTimeFragment(now.Hour())) : nullptr;
  if (!line) return nullptr;
  // Saved only once a line has been found, so a part of the day without one is not marked as
  // spoken.
  UtilNorra::WritePlayerPrefs(key, now.ToString());
  showClose = true;
  return line;
}

// Gives -1 for a hero the player lacks or one without a current series; ChangeGuard hands that to
// the table and stops if no row comes back.
int PaintingMgr::HeroPaintingID(int heroId) {
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(heroId);
  return hero && hero->CurrentSeriesConf ? hero->CurrentSeriesConf->PaintingID : -1;
}

void PaintingMgr::ChangeGuard(int guardHeroID) {
  if (guardHeroID == HeroID()) return;
  const int paintingID = HeroPaintingID(guardHeroID);
  const PaintingConfig* row = PaintingConfig::_()->GetData(paintingID, SceneType::Normal);
  if (!row) return;
  if (GetFSMState() == PaintingState::None) m_FSMSystem->ChangeState(PaintingState::NormalState);
  ShowHeroPainting(guardHeroID, SceneType::Normal, row->changeGuard, "", "", true, {}, InitPaintingLayer, {}, false,
                   false);
  if (const auto panel = OpenPanel()) {
    panel->HidePoke();
    panel->ShowHeroFavorInfo(guardHeroID, false);
  }
  // Set together with the fold event, so that HideDialog sends the matching unfold when the new
  // guard's line ends.
  s_isFirstDialog = true;
  WorldEvent::Dispatcher(kFoldEvent);
}

}  // namespace vorda
