/*
 * Shows a window with a skill's name and plays the preview movie into its picture.
 * PlaySkillPreview opens the window, sets the skill and starts the movie; when that ends,
 * OnMovieEnd dims the picture and reveals the replay button, which starts it over.
 */
#include "features/collection/card_window/skill_preview_panel.h"

#include "design/cards/skill_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "platform/sound/movie_mgr.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr int kLayout = 999;
constexpr float kEndedAlpha = 0.5f;

}  // namespace

void SkillPreviewPanel::PlaySkillPreview(const SkillConfig* config) {
  const Handle<SkillPreviewPanel> panel = CBGameUIManager::Instance()->OpenWindow<SkillPreviewPanel>();
  if (!panel) return;
  // The skill has to be set first, as Play does nothing without one.
  panel->SetSkillConfig(config);
  panel->Play();
}

int SkillPreviewPanel::GetLayout() const { return kLayout; }

void SkillPreviewPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnReplay->AddClickEvent(Bind(this, &SkillPreviewPanel::OnReplay));
  btnBack->AddClickEvent(Bind(this, &SkillPreviewPanel::OnClose));
}

void SkillPreviewPanel::SetSkillConfig(const SkillConfig* config) {
  _Config = config;
  txtSkillName->SetText(config ? config->Name() : "");
}

void SkillPreviewPanel::Play() {
  if (!_Config || !MovieMgr::HasInstance()) return;
  MovieMgr::Instance()->Play(OPVideoPath, imgTarget, Bind(this, &SkillPreviewPanel::OnMovieEnd));
}

void SkillPreviewPanel::OnMovieEnd() {
  imgTarget->SetColor({1, 1, 1, kEndedAlpha});
  btnReplay->Source()->SetActive(true);
}

void SkillPreviewPanel::OnReplay() {
  // Undoes the half alpha that OnMovieEnd left on the picture.
  imgTarget->SetColor(Color::kWhite);
  Play();
}

void SkillPreviewPanel::OnClose() {
  // Stops the movie before the window that it draws into closes.
  if (MovieMgr::HasInstance()) MovieMgr::Instance()->Stop();
  CBGameUIManager::Instance()->CloseWindow(PanelName());
}

}  // namespace vorda
