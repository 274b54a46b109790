/*
 * Draws up to three follow slots and runs the chooser that changes one of them. Tapping a slot
 * goes through ChooseFor, which records the slot and has change and freshlist fill the grid; a tap
 * on a cell then sets targetselect, and DOnbe sends the request through FansMgr. The slots are not
 * edited locally: they are drawn again when FAN_EVENT arrives. selectindex ties these steps
 * together, so it must be set before the chooser is filled.
 */
#include "features/collection/follow/follow_panel.h"

#include <algorithm>
#include <functional>
#include <set>

#include "assets/pictures.h"
#include "core/events/cb_event.h"
#include "core/events/world_event.h"
#include "core/util/ordering.h"
#include "core/util/values.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/portrait/favor/fans_mgr.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

constexpr int kLayout = 1900;
constexpr char kPicturePath[] = "UIMain/Img/Bg/growroad/";
constexpr std::string_view kOwnedColor = "FFFFFFFF";
constexpr std::string_view kNotOwnedColor = "838383FF";

PlayerResources& Player() { return *PlayerResources::Instance(); }

Handle<GameObject> Part(Handle<GameObject> slot, std::string_view path) { return slot->FindChild(path); }

/// The slot's button does only what the latest drawing of the slot asks.
void Rebind(Handle<GameObject> button, Action<> action) {
  const Handle<engine::Button> tap = button->GetComponent<engine::Button>();
  // Slots are drawn again on each FAN_EVENT, so without the clear one tap would run an action for
  // every drawing so far.
  tap->onClick.Clear();
  tap->onClick.Add(std::move(action));
}

/// Shows `part` only when the owned heroine has a series row, and calls `show` with it. A heroine who is not owned
/// leaves the part as it was.
void ShowSeriesOf(int heroID, Handle<GameObject> part, const std::function<void(const CardSeriesDesign&)>& show) {
  const std::shared_ptr<Hero> hero = heroID ? Player().GetHero(heroID) : nullptr;
  if (!hero) return;
  part->SetActive(hero->CurrentSeriesConf != nullptr);
  if (hero->CurrentSeriesConf) show(*hero->CurrentSeriesConf);
}

}  // namespace

// Packs the sort keys into one number. Rarity 3 with id 25 gives 13025 when owned and 23025 when
// she also stands in the slot. Rarity outranks the id only while ids stay below 1000, and the
// slot's heroine is sure to come first only while rarity and id together stay below 10000.
int RepHeroFan::GetOrder() const {
  constexpr int kFirst = 10000;
  constexpr int kPerRarity = 1000;
  return (unlock ? kFirst : 0) + (selected ? kFirst : 0) + static_cast<int>(config->Rarity) * kPerRarity +
         config->HeroId;
}

bool RepHeroFan::CompareTo(const RepHeroFan& x, const RepHeroFan& y) { return x.GetOrder() > y.GetOrder(); }

int FollowPanel::GetLayout() const { return kLayout; }

void FollowPanel::OnReady() {
  MarkFullScreen();
  WorldEvent::RegisterEvent(FansMgr::FAN_EVENT, Bind(this, &FollowPanel::Onfandata));
  btnClose->AddClickEvent(Bind(this, &FollowPanel::Close));
  selectdone->AddClickEvent(Bind(this, &FollowPanel::DOnbe));
  btnBlank->AddClickEvent(Bind(this, &FollowPanel::ShowSlots));
  // Draws what the manager already holds, so the slots do not wait for the next event.
  Fresh(FansMgr::_().GetHeros());
  gridCard->autoSelect = false;
  gridCard->OnClick = Bind(this, &FollowPanel::onClick);
}

void FollowPanel::OnDispose() {
  WorldEvent::UnRegisterEvent(FansMgr::FAN_EVENT, Bind(this, &FollowPanel::Onfandata));
  CBBridgePanelBase::OnDispose();
}

void FollowPanel::ShowSlots() {
  SlotPanel->SetActive(true);
  SelectPanel->SetActive(false);
  firsthint->SetActive(false);
  againhint->SetActive(false);
}

void FollowPanel::Onfandata(const CBEvent& e) { Fresh(FansMgr::_().GetHeros()); }

void FollowPanel::Fresh(std::vector<Game::FollowData> fd) {
  // A slot that the list does not reach keeps the locked look of its template.
  const Handle<GameObject> slots[] = {t1, t2, t3};
  for (int index = 0; index < std::min<int>(std::ssize(slots), std::ssize(fd)); ++index) {
    // The record lives in this call's own copy of the list. The button actions outlive it, which
    // is why they capture the index and not the pointer.
    fresh(&fd[index], slots[index], index);
  }
}

void FollowPanel::fresh(const Game::FollowData* followData, Handle<GameObject> t, int index) {
  const Handle<GameObject> picture = Part(t, "showbg/show");
  const Handle<GameObject> head = Part(t, "headbg/head");
  Part(t, "unlock")->SetActive(!followData);
  if (!followData) {
    picture->SetActive(false);
    head->SetActive(false);
    return;
  }
  const bool filled = followData->HeroID != 0 || followData->EffectHeroID != 0;
  // The choose button covers the change button while the slot is empty.
  Part(t, "select")->SetActive(!filled);
  if (!filled) {
    // Nobody stands in it now, whoever stood there before.
    picture->SetActive(false);
    head->SetActive(false);
    return Rebind(Part(t, "select"), Bind(this, [this, index] { ChooseFor(index, false); }));
  }
  // The large picture follows EffectHeroID and the head follows HeroID, so the two can show
  // different heroines, or just one of them when the other id is 0.
  ShowSeriesOf(followData->EffectHeroID, picture, [&](const CardSeriesDesign& shown) {
    Part(t, "showbg/show/name")->GetComponent<engine::Text>()->SetText(shown.showName);
    UtilGame::ShowImage(picture->GetComponent<engine::Image>(), kPicturePath + shown.name);
  });
  ShowSeriesOf(followData->HeroID, head, [&](const CardSeriesDesign& inSlot) {
    UtilGame::ShowImage(head->GetComponent<engine::Image>(), inSlot.IconHead);
  });
  Rebind(Part(t, "change"), Bind(this, [this, index] { ChooseFor(index, true); }));
}

void FollowPanel::ChooseFor(int index, bool filled) {
  // Set before change, because freshlist reads it to find who stands in the slot.
  selectindex = index;
  change();
  againhint->SetActive(filled);
  firsthint->SetActive(!filled);
}

void FollowPanel::change() {
  // A new choice starts without a target, so that OK without a tap sends nothing. The chooser's cells are drawn anew
  // for the slot, and a cell kept from the choice before would send the heroine it shows now, whom nobody tapped.
  targetselect = nullptr;
  SlotPanel->SetActive(false);
  SelectPanel->SetActive(true);
  freshlist();
}

void FollowPanel::freshlist() {
  const Game::FollowData* changing = FansMgr::_().GetHero(selectindex);
  const int inSlot = changing ? changing->HeroID : 0;
  std::set<int> seen;
  std::vector<RepHeroFan> heroines;
  for (const CardConfig* card : CardConfig::_()->Rows()) {
    // Several cards can share a heroine. Only the first row met for her counts, even when the
    // checks below then drop her.
    if (!seen.insert(card->HeroId).second) continue;
    const HeroConfig* hero = card->HeroConf();
    const bool owned = Player().GetHero(card->HeroId) != nullptr;
    if (!hero || !hero->IsOpen || hero->Type != HeroType::Normal || !owned) continue;
    const bool selected = card->HeroId == inSlot;
    // Heroines standing in other slots are left out. The one in this slot stays in the list so
    // that she can be taken out.
    if (FansMgr::_().IsContain(card->HeroId) && !selected) continue;
    heroines.push_back({.config = card, .unlock = owned, .selected = selected});
  }
  SortSafely(heroines, &RepHeroFan::CompareTo);
  gridCard->SetData(std::move(heroines), -1);
}

void FollowPanel::onClick(Handle<RepresentViewFan> target) {
  if (!target->Data().unlock) return;
  // The cell tapped before redraws its marks here, going from "cancel" back to "had" if it holds
  // the slot's heroine and its highlight is off. The new cell redraws its own in OnTap.
  if (targetselect) targetselect->SetMarks();
  targetselect = target;
}

void FollowPanel::DOnbe() {
  // With no target nothing is sent and the chooser stays open.
  if (!targetselect || !targetselect->HasData()) return;
  const int heroID = targetselect->Data().config->HeroId;
  const Game::FollowData* changing = FansMgr::_().GetHero(selectindex);
  // Choosing the heroine who already stands there sends 0, which takes her out. With 12 in the
  // slot, tapping 12 sends 0 and tapping 15 sends 15.
  FansMgr::_().ChangeFan(selectindex, changing && changing->HeroID == heroID ? 0 : heroID);
  SlotPanel->SetActive(true);
  SelectPanel->SetActive(false);
}

void RepresentViewFan::OnReady() {
  GridItem::OnReady();
  selectComponent = imgSelect;
  btnIcon->AddClickEvent(Bind(this, &RepresentViewFan::OnTap));
}

void RepresentViewFan::OnTap() {
  Click();
  // Comes after Click, because the marks depend on whether the highlight is active.
  SetMarks();
}

void RepresentViewFan::OnRefresh() {
  const RepHeroFan& fan = data;
  SetMarks();
  UtilGame::ShowImage(imgIcon, fan.config->IconHead());
  const PaintingConfig* painting = PaintingConfig::_()->GetData(fan.config->PaintingID(), SceneType::Normal);
  // A heroine whose painting row is missing or has no spineRes cannot be tapped.
  btnIcon->GetButton()->SetInteractable(painting && !painting->spineRes.empty());
  UtilGame::ShowImage(imgBg, fan.config->RarityHeadRes());
  const Color tint = UtilGame::FormatColor(fan.unlock ? kOwnedColor : kNotOwnedColor);
  imgIcon->SetColor(tint);
  imgBg->SetColor(tint);
}

void RepresentViewFan::SetMarks() {
  const bool chosen = imgSelect->GetGameObject()->IsActiveSelf();
  had->SetActive(data.selected && !chosen);
  cancel->SetActive(data.selected && chosen);
}

}  // namespace vorda
