/*
 * Offers a row of toggles, one per candidate, and reports the picked id through a callback.
 * NewHero must come after Heros is filled, because FreshTG writes those ids into the names of the
 * toggle objects. When a toggle changes, onValueChanged parses the name of the one that is on back
 * into an id; OK sends that id and Cancel sends -1.
 */
#include "features/collection/follow/fans_panel.h"

#include <charconv>

#include "assets/pictures.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

constexpr int kLayout = 1200;

std::vector<Handle<engine::Toggle>> TogglesOf(Handle<engine::ToggleGroup> group) {
  std::vector<Handle<engine::Toggle>> toggles;
  for (const Handle<Transform> child : group->GetTransform()->Children()) {
    if (const Handle<engine::Toggle> toggle = child->GetComponent<engine::Toggle>()) toggles.push_back(toggle);
  }
  return toggles;
}

/// A toggle named after a candidate's id stands for her.
std::optional<int> HeroOf(const engine::Toggle& toggle) {
  const std::string& name = toggle.GetGameObject()->Name();
  int id = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  // The whole name must be a number: "12" gives 12, while "12a" stops early and an empty name
  // fails, and both give no heroine.
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return id;
}

}  // namespace

int FansPanel::GetLayout() const { return kLayout; }

void FansPanel::OnReady() {
  btnOk->AddClickEvent(Bind(this, [this] {
    ChangeOK();
    Close();
  }));
  btnCancel->AddClickEvent(Bind(this, [this] {
    ChangeCancel();
    Close();
  }));
  for (const Handle<engine::Toggle> toggle : TogglesOf(_ToggleGroup)) {
    toggle->onValueChanged.Add(Bind(this, &FansPanel::onValueChanged));
  }
}

void FansPanel::NewHero(int newheroid, Action<int> callback) {
  NewHI = newheroid;
  _CB = std::move(callback);
  FreshTG();
  Fill();
}

void FansPanel::FreshTG() {
  const int limit = PlayerResources::Instance()->_LimitData.MaxHonjinFollow;
  const std::vector<Handle<engine::Toggle>> toggles = TogglesOf(_ToggleGroup);
  for (int index = 0; index < std::ssize(toggles); ++index) {
    const Handle<engine::Toggle> toggle = toggles[index];
    // With a limit of 2, toggles 0 and 1 open and toggle 2 is locked.
    const bool open = index < limit;
    toggle->SetInteractable(open);
    toggle->GetGameObject()->FindChild("Background/lock")->SetActive(!open);
    toggle->GetGameObject()->FindChild("Background/unlock")->SetActive(open);
    // A toggle without a candidate keeps its present name and picture.
    if (index >= std::ssize(Heros)) continue;
    toggle->GetGameObject()->SetName(std::to_string(Heros[index]));
    if (const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(Heros[index])) {
      UtilGame::ShowImage(toggle->GetGameObject()->FindChild("Background")->GetComponent<engine::Image>(),
                          hero->IconHead());
    }
  }
  for (const Handle<engine::Toggle> toggle : toggles) toggle->SetIsOn(false);
  // Nothing is chosen yet, so OK appears only through onValueChanged.
  btnOk->Source()->SetActive(false);
}

void FansPanel::Fill() { Content->SetText(ExtentionNorra::ToI18n("fans")); }

// The flag does not tell which toggle changed, so the choice is rebuilt from all of them. With
// none on, OK stays hidden and selHero is -1.
void FansPanel::onValueChanged(bool select) {
  btnOk->Source()->SetActive(false);
  selHero = -1;
  for (const Handle<engine::Toggle> toggle : TogglesOf(_ToggleGroup)) {
    if (!toggle->GetGameObject()->IsActiveInHierarchy() || !toggle->IsOn()) continue;
    if (const std::optional<int> hero = HeroOf(*toggle)) {
      selHero = *hero;
      btnOk->Source()->SetActive(true);
      return;
    }
  }
}

void FansPanel::ChangeOK() { _CB(selHero); }

void FansPanel::ChangeCancel() { _CB(-1); }

}  // namespace vorda
