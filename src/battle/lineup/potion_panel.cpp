/*
 * Keeps one shared potion list for all registered buttons and shows or hides those buttons with
 * the player's stock. `Regist` and `UnRegist` must be paired: the first button subscribes to the
 * potion event and the last one to go unsubscribes. A tap or an event leads to `UpdateGrid`, which
 * fills the open list, and each row then runs its own countdown. The state is static, so a change
 * made for one screen's button reaches the others.
 */
#include "battle/lineup/potion_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/time/util_time.h"
#include "design/items/potion_config.h"
#include "engine/ui/text/text.h"
#include "features/portrait/painting/painting_mgr.h"
#include "player/player_resources.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr int kLayout = 1400;
// `UpdateGrid` works out the list's height from these two, so they have to match the layout of the
// rows.
constexpr float kRowHeight = 70;
constexpr float kListPadding = 10;
/// Where the list sits over the lineup, whichever button opened it.
constexpr Vector2 kBesideLineup{490, -100};

void ShowButtons(bool shown) {
  for (const Handle<CBBridgeButton> button : PotionPanel::btnPotion) {
    // A screen's button may be destroyed with its screen before the screen lets it go.
    if (button && button->Source()) button->Source()->SetActive(shown);
  }
}

}  // namespace

int PotionPanel::GetLayout() const { return kLayout; }

void PotionPanel::Regist(Handle<CBBridgeButton> potionBtn) {
  // Has to be tested before the button is added, or the event would never be registered.
  if (btnPotion.empty()) WorldEvent::RegisterEvent(EventConfig::POTION_UPDATE_EVENT, &PotionPanel::OnUpdate);
  btnPotion.push_back(potionBtn);
  potionBtn->AddClickEvent([potionBtn] { btnClick(potionBtn); });
  // Sets the new button's visibility at once instead of at the next potion event.
  OnUpdate(CBEvent());
}

void PotionPanel::UnRegist(Handle<CBBridgeButton> potionBtn) {
  if (potionBtn) potionBtn->UnRegisterEvent(CBEventView::CLICK);
  std::erase(btnPotion, potionBtn);
  if (btnPotion.empty()) WorldEvent::UnRegisterEvent(EventConfig::POTION_UPDATE_EVENT, &PotionPanel::OnUpdate);
  // Closes the list whichever button opened it, even while other buttons stay registered.
  CloseOpen();
}

void PotionPanel::CloseOpen() {
  // `instance` is emptied before the close, so code that runs during `Close` already finds no open
  // list.
  if (const Handle<PotionPanel> open = std::exchange(instance, nullptr)) open->Close();
}

void PotionPanel::OnUpdate(const CBEvent&) {
  const bool holdsAny = !PlayerResources::Instance()->Potions.empty();
  ShowButtons(holdsAny);
  // With the last potion gone the buttons are hidden, so a list left open would have nothing to
  // show and no button beside it.
  if (!holdsAny) return CloseOpen();
  if (instance) UpdateGrid();
}

void PotionPanel::btnClick(Handle<CBBridgeButton> potionBtn) {
  if (!instance) {
    const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
    instance = ui->OpenWindow<PotionPanel>();
    if (!instance) return;
    const Handle<RectTransform> list = instance->detailContent;
    if (const Handle<RectTransform> rect = potionBtn->GetRectTransform()) {
      const Vector3 scale = rect->WorldScale();
      // Half the button's size in world units, as `Size` alone leaves out the scale. A button of
      // 100 by 60 at scale 2 gives 100 and 60, and the list is placed that far left of and below
      // the button's position.
      const Vector3 half{rect->Size().x * 0.5f * scale.x, rect->Size().y * 0.5f * scale.y, 0};
      list->SetPosition(rect->Position() - half);
    }
    // Comes after the placing by the button, since it replaces that position while the lineup is
    // there.
    if (ui->GetPanel("LineupPanel")) list->SetAnchoredPosition(kBesideLineup);
  }
  UpdateGrid();
}

// Needs an open list: both callers check `instance` first. The potions are sorted in a copy, so
// the player's own order stays, and potions of the same series keep their order among themselves.
void PotionPanel::UpdateGrid() {
  std::vector<Game::PotionData> potions = PlayerResources::Instance()->Potions;
  std::ranges::stable_sort(potions, {}, &Game::PotionData::SeriesID);
  const Handle<PotionPanel> open = instance;
  // Three potions give 3 * 70 + 10 = 220. It is computed before `SetData`, because the move there
  // leaves `potions` without a count to rely on.
  const float height = std::ssize(potions) * kRowHeight + kListPadding;
  open->gridItem->SetData(std::move(potions), 0);
  const Handle<RectTransform> rect = open->gridItem->GetRectTransform();
  rect->SetSizeAlong(engine::kVertical, height);
}

void PotionPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnBg->AddClickEvent(Bind(this, [] { CloseOpen(); }));
  // The portrait's touch area is closed while the list is up; `OnDispose` sets it to `Body` again.
  PaintingMgr::SafeSetTouchAreaInside(PaintingMgr::AllClose);
}

void PotionPanel::OnDispose() {
  CBBridgePanelBase::OnDispose();
  PaintingMgr::SafeSetTouchAreaInside(PaintingMgr::Body);
}

void PotionPanel::PotionItemView::OnReady() { GridItem::OnReady(); }

void PotionPanel::PotionItemView::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  const PotionConfig* config = PotionConfig::_()->GetData(Data().SeriesID);
  // A row drawn again for another potion stops the countdown of the one before, which would write its own time over
  // this one's every second.
  txt_levelTime->StopAllRoutines();
  txt_levelTime->StartRoutine(
      UtilTime::UpdateTimePerSecond(Data().PotionEndTime, Bind(this, &PotionItemView::ShowTime), format));
  // A series without a row still shows its time, with an empty description and an empty picture
  // name.
  txt_functionDetail->SetText(config ? config->Tips() : "");
  UtilGame::ShowImage(icon, config ? config->icon : "");
}

void PotionPanel::PotionItemView::ShowTime(const std::string& time) { txt_levelTime->SetText(time); }

}  // namespace vorda
