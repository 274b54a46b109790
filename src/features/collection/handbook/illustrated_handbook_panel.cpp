/*
 * Runs the handbook's entry page with its weapon button, lock state and weapon progress. First
 * opening and return from the cache both go through showDirectory, which reads the lock and the
 * counts anew, and both close the painting.
 */
#include "features/collection/handbook/illustrated_handbook_panel.h"

#include "core/objects/activation.h"
#include "core/text/format.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/portrait/painting/painting_mgr.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// The weapons' progress bar among the directory's.
constexpr int kWeaponBar = 3;
constexpr int kAllWeapons = -1;

// A click passes true and may raise the tip; drawing the page passes false, so a refresh stays
// silent.
bool WeaponsLocked(bool showTip) {
  return PlayerResources::Instance()->IsFunctionLocked(FunctionID::FunctionID_Weapon, showTip);
}

}  // namespace

void IllustratedHandbookPanel::OnReady() {
  btnClose->AddClickEvent(Bind(this, [this] {
    Close();
    CBGameUIManager::Instance()->OpenWindow("HonJinPanel");
  }));
  btnWeapon->AddClickEvent(Bind(this, &IllustratedHandbookPanel::OnWeapon));
  showDirectory();
  ClosePortrait();
}

void IllustratedHandbookPanel::OnShowFromCache() {
  CBBridgePanelBase::OnShowFromCache();
  showDirectory();
  // Restarts the entrance from its first frame, since a cached page does not run OnReady again.
  if (animtor) animtor->Play("directory_in", 0, 0.0f);
  ClosePortrait();
}

void IllustratedHandbookPanel::ClosePortrait() {
  PaintingMgr::SafeClose();
  PaintingMgr::SafeSetTouchArea(PaintingMgr::AllClose);
}

void IllustratedHandbookPanel::OnWeapon() {
  if (WeaponsLocked(true)) return;
  CBGameUIManager::Instance()->OpenWindow("IllustratedWeaponPanel", false);
}

void IllustratedHandbookPanel::showDirectory() {
  // Keeps one child of the button and turns the others off: child 1 while weapons are locked,
  // child 0 once they are open.
  ExtentionNorra::DeactiveChildBut(btnWeapon->GetRectTransform(), {WeaponsLocked(false) ? 1 : 0});
  int owned = 0;
  int total = 0;
  PlayerResources::Instance()->GetWeaponProgressByType(kAllWeapons, owned, total);
  // Capped so that 12 owned of 10 reads 10/10 and fills the bar to exactly 1.
  const int shown = std::min(owned, total);
  const Handle<GameObject> root = Source();
  root->FindChild(Format("shegnzi/nums{0}", kWeaponBar))
      ->GetComponent<engine::Text>()
      ->SetText(Format("{0}/{1}", shown, total));
  // A table without weapons fills nothing, where the division would give no number at all.
  root->FindChild(Format("shegnzi/jindutiao{0}/Image", kWeaponBar))
      ->GetComponent<engine::Image>()
      ->SetFillAmount(total > 0 ? static_cast<float>(shown) / static_cast<float>(total) : 0);
}

}  // namespace vorda
