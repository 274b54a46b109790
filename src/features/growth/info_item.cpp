/*
 * Shows one profile entry in a recycled cell, covered or open as GrowRoadMgr's record says. A tap
 * on the tip only calls the handlers; the entry is opened when OpenCovered is called with the
 * heroine's id.
 */
#include "features/growth/info_item.h"

#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_profile_configs.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/growth/grow_road_mgr.h"

namespace vorda {

void InfoItem::AddClickEvent(Action<Handle<InfoItem>> call) { _onClick.Add(std::move(call)); }

void InfoItem::OnReady() {
  GridViewExItem::OnReady();
  Handle<engine::Button> button = unlockTips->GetComponent<engine::Button>();
  if (!button) button = unlockTips->AddComponent<engine::Button>();
  button->onClick.Add(Bind(this, &InfoItem::OnTipClicked));
}

void InfoItem::OnTipClicked() { _onClick(this); }

void InfoItem::OpenCovered(int heroID) {
  // A read entry has its lockPanel off, so a second call ends here and opens nothing again.
  if (!lockPanel->IsActiveSelf()) return;
  GrowRoadMgr::Instance()->OpenInformaiton(id, heroID);
  lockPanel->SetActive(false);
  Bg->SetActive(true);
}

void InfoItem::OnData(HeroInfoConfig* const& heroInfo) {
  GridViewExItem::OnData(heroInfo);
  if (!heroInfo) return;
  title->SetText(ToI18n(heroInfo->title));
  txtLock->SetText(ToI18n(heroInfo->unlockTips));
  id = heroInfo->ID;

  // Every part is set, since a recycled cell still shows the entry before.
  const Game::HeroInfo* entry = GrowRoadMgr::Instance()->GetHeroInfo(heroInfo->ID, heroInfo->heroID);
  const bool locked = !entry;
  const bool unread = entry && entry->InfoState == Game::HeroInfoState::HeroInfoState_Unread;
  lockPanel->SetActive(locked || unread);
  lockTips->SetActive(locked);
  unlockTips->SetActive(unread);
  Bg->SetActive(!locked && !unread);
  // An unread entry gets its text already, while still covered, so OpenCovered has only to swap
  // the panels.
  txtDesc->SetText(locked ? std::string() : ToI18n(heroInfo->infoDesc));
}

}  // namespace vorda
