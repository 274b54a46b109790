/*
 * Plays the opening movie and runs a callback when it is over. Show() and ForceShow() store the
 * callback and open the panel, OnShow() pauses the music and starts LoadVide(), and both the
 * movie's end and the skip button lead to OnVideoOver(). The preference under OPWatchKey has three
 * states: absent means not watched, false means watched but not yet confirmed by the telemetry,
 * and true means confirmed.
 */
#include "startup/opening/op_video_panel.h"

#include "core/time/coroutine_mgr.h"
#include "core/util/preferences.h"
#include "engine/audio/audio_setup.h"
#include "engine/io/device.h"
#include "engine/object/global.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/image.h"
#include "platform/services/upload_mgr.h"
#include "platform/sound/movie_mgr.h"
#include "platform/sound/sound_manager.h"
#include "startup/login/login_panel.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
Action<> OPVideoPanel::_overCallback = engine::FirstValue<_overCallback>();

int OPVideoPanel::GetLayout() const { return 200; }

bool OPVideoPanel::HasWatched() { return UtilNorra::HasKey(OPWatchKey); }

Handle<OPVideoPanel> OPVideoPanel::Show(Action<> overCallback) {
  if (HasWatched()) {
    // A stored false means that no report has been confirmed yet, so it is sent again here.
    if (!UtilNorra::ReadPlayerPrefs<bool>(OPWatchKey)) SaveOPVideoStatus();
    if (overCallback) overCallback();
    return nullptr;
  }
  _overCallback = std::move(overCallback);
  return CBGameUIManager::Instance()->OpenWindow<OPVideoPanel>();
}

void OPVideoPanel::ForceShow(Action<> overCallback) {
  _overCallback = std::move(overCallback);
  CBGameUIManager::Instance()->OpenWindow<OPVideoPanel>();
}

bool OPVideoPanel::IsOpen() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  return ui && ui->GetPanel<OPVideoPanel>();
}

void OPVideoPanel::SaveOPVideoStatus() {
  if (UtilNorra::ReadPlayerPrefs<bool>(OPWatchKey)) return;
  // Written before the upload starts, so that the movie counts as watched even if the game quits
  // or the report fails. Only the upload's callback turns it into true.
  UtilNorra::WritePlayerPrefs(OPWatchKey, false);
  CoroutineMgr::Instance()->MyStartCoroutine(UploadMgr::Upload(
      UploadMgr::UploadEvent::headstory, engine::Device::UniqueIdentifier(), std::vector<std::string>{"opvideo"},
      std::vector<std::string>{"true"}, [] { UtilNorra::WritePlayerPrefs(OPWatchKey, true); }, {}));
}

void OPVideoPanel::ShowLoginScreen(bool shown) {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  // The login panel is switched off, not closed, so that OnDispose() can bring the same one back.
  if (const Handle<LoginPanel> login = ui ? ui->GetPanel<LoginPanel>() : nullptr) login->Source()->SetActive(shown);
}

void OPVideoPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  ShowLoginScreen(false);
}

void OPVideoPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  SoundManager::Instance()->PasuseMusic();
  CoroutineMgr::Instance()->MyStartCoroutine(LoadVide());
  btnSkip->AddClickEvent(Bind(this, &OPVideoPanel::OnBtnSkipClick));
}

Routine OPVideoPanel::LoadVide() {
  // However long the middleware takes, the skip button ends the wait: the routine ends with the panel.
  while (!engine::AudioSetup::IsReady() || !MovieMgr::HasActiveInstance()) co_await engine::NextFrame();
  MovieMgr::Instance()->Play(OPVideoPath, videoRoot, Bind(this, &OPVideoPanel::OnVideoOver));
  SetMaskObjActive();
}

void OPVideoPanel::SetMaskObjActive() {
  const engine::Vector2 movie = videoRoot->GetRectTransform()->Size();
  const engine::Vector2 screen = engine::Screen::Size();
  // Height over width. For a 1920x1080 movie (0.5625), a 2048x1536 screen (0.75) is taller and
  // gets the top and bottom masks, while a 2400x1080 screen (0.45) gets the side ones. Equal
  // ratios need none.
  const float screenRatio = screen.y / screen.x;
  const float movieRatio = movie.y / movie.x;
  if (screenRatio > movieRatio) {
    MaskImageTop->SetActive(true);
    MaskImageBottom->SetActive(true);
  } else if (screenRatio < movieRatio) {
    MaskImageLeft->SetActive(true);
    MaskImageRight->SetActive(true);
  }
}

void OPVideoPanel::OnBtnSkipClick(const CBEvent& /*e*/) {
  // The skip button works before the movie middleware is up, when there may be nothing to stop.
  if (MovieMgr::HasInstance()) MovieMgr::Instance()->Stop();
  OnVideoOver();
}

void OPVideoPanel::OnVideoOver() {
  SoundManager::Instance()->ResumeMusic();
  Close();
  // Saved before the callback runs, so that code started from it already finds HasWatched() true.
  SaveOPVideoStatus();
  if (const Action<> over = _overCallback) {
    over();
    _overCallback = {};
  }
}

void OPVideoPanel::OnUpdateProcess(const std::string& msg, float process, bool isDownloading) {
  // The progress group starts inactive and appears with the first report.
  if (!hotUpdateTrans->IsActiveSelf()) hotUpdateTrans->SetActive(true);
  // An empty message keeps the previous text, so a report can move the bar alone.
  if (!msg.empty()) txtTips->SetText(msg);
  imgBar->SetFillAmount(process);
  txtSpeed->Source()->SetActive(isDownloading);
}

void OPVideoPanel::OnUpdateSpeed(const std::string& speed) { txtSpeed->SetText(speed); }

void OPVideoPanel::OnDispose() {
  CBBridgePanelBase::OnDispose();
  ShowLoginScreen(true);
}

}  // namespace vorda
