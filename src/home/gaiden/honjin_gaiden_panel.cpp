/*
 * Builds the list of heroines who can be sent on a side story and shows the cost and gain of the
 * one tapped. RefreshAll reads the story's row, turns its locations into candidates through
 * AddCandidate, sorts them and hands them to the grid. A cell draws its candidate in OnData and
 * disables its button when she is away, busy or too tired, so that a tap reaches onClick for an
 * available heroine. Both buttons of the panel close it and hand control back to the home base.
 */
#include "home/gaiden/honjin_gaiden_panel.h"

#include <climits>
#include <string>
#include <tuple>

#include "assets/pictures.h"
#include "core/util/ordering.h"
#include "core/util/values.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/home/gaiden_configs.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "home/hub/hon_jin_god.h"
#include "home/incidents/red_alert.h"
#include "net/records/home_records.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using enum HonJinConfigType;

constexpr int kLayout = 1200;
constexpr int kLockLayout = 3000;
constexpr float kGreenFrom = 0.6f;
constexpr float kRedTo = 0.29f;

/// What keeps a heroine busy, by her incidents in the cache's order: the last that occupies her wins. A task,
/// delegation or side story that she has finished no longer does; a delivery or a side-story event always does.
HonJinConfigType BusyType(const std::vector<std::shared_ptr<HHEventCell>>& cells) {
  // A finished job is skipped rather than written as None, so it cannot clear an earlier one: an
  // unfinished task followed by a finished side story still yields the task.
  HonJinConfigType busy = HonjinEventType_None;
  for (const std::shared_ptr<HHEventCell>& cell : cells) {
    if (!cell || !cell->hjc) continue;
    const HonJinConfigType type = cell->hjc->EventType;
    switch (type) {
      case HonjinEventType_Task:
      case HonjinEventType_ChipTask:
      case HonjinEventType_InitTask:
      case HonjinEventType_SingleTask:
      case HonjinEventType_Delegation:
      case HonjinEventType_Gaiden:
        // An incident without a state record counts as unfinished and keeps her busy.
        if (!cell->hjd ||
            cell->hjd->HonjinState != static_cast<int16_t>(Game::HonjinTaskState::HonjinTaskState_Finish)) {
          busy = type;
        }
        break;
      case HonjinEventType_DelegationGoods:
      case HonjinEventType_DelegationMove:
      case HonjinEventType_GaidenEvent: busy = type; break;
      default: break;
    }
  }
  return busy;
}

// Null tells the caller to load no picture. That covers deliveries and side-story events, and also
// None, which a heroine who is merely low on fatigue passes in.
const char* BusySprite(HonJinConfigType type) {
  switch (type) {
    case HonjinEventType_Task:
    case HonjinEventType_ChipTask:
    case HonjinEventType_InitTask:
    case HonjinEventType_SingleTask:
    case HonjinEventType_Delegation: return "UIMain/Txt/honjin_txt_shijian";
    case HonjinEventType_Gaiden: return "UIMain/Txt/honjin_txt_manglu";
    default: return nullptr;
  }
}

}  // namespace

// Candidates

HonjinGaidenPanel::GaidData::GaidData(const CardConfig* cc, const HonJinConfig* hjc, const HonJinConfig* finishhjc,
                                      const HonjinGaidenConfig* hgc, bool inHJ, bool npc, HonJinConfigType busyingType)
    : _cc(cc),
      _hjc(hjc),
      _finishhjc(finishhjc),
      _hero(PlayerResources::Instance()->GetHero(cc->HeroId)),
      _HC(HeroConfig::_()->GetData(cc->HeroId)),
      _HGC(hgc),
      isInHJ(inHJ),
      isNPC(npc),
      isBusying(busyingType != HonjinEventType_None),
      _busyingType(busyingType),
      isLow(_hero && _hero->Fatigue < hgc->FatigueCost / 100) {}

// The tuple is compared from left to right and false sorts before true: present, free and rested
// heroines come first, and fatigue decides only among equals. It is negated so that the higher
// value leads: 80 becomes -80 and precedes -40. A busy heroine with 80 still follows a free one
// with 40.
int HonjinGaidenPanel::GaidData::CompareTo(const GaidData& other) const {
  // A missing heroine counts as the least rested, which keeps the order a strict one.
  const auto rank = [](const GaidData& entry) {
    return std::tuple(!entry.isInHJ, entry.isBusying, entry.isLow, entry.isNPC,
                      entry._hero ? -entry._hero->Fatigue : INT_MAX);
  };
  const auto order = rank(*this) <=> rank(other);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// The panel

int HonjinGaidenPanel::GetLayout() const { return kLayout; }

void HonjinGaidenPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  MarkFullScreen();
  selectdone->AddClickEvent(Bind(this, [this] { DOnbe(false); }));
  btnBlank->AddClickEvent(Bind(this, [this] { DOnbe(true); }));
  txtFatigueCost->SetText("0");
  txtActivityAdd->SetText("0");
}

void HonjinGaidenPanel::RefreshAll(int gaidenid, int serisid) {
  _Gaideid = gaidenid;
  const HonjinGaidenConfig* story = HonjinGaidenConfig::_()->GetData({gaidenid, serisid});
  std::vector<std::shared_ptr<GaidData>> list;
  if (story) {
    Title->SetText(ExtentionNorra::ToI18n(story->Title));
    std::vector<int> places = story->NpcHonjinID;
    places.insert(places.end(), story->FinishHonjinID.begin(), story->FinishHonjinID.end());
    // Ids without a location row are dropped. Duplicates are kept, so a heroine who belongs to two
    // of these locations gets two entries, each with its own _finishhjc.
    for (const int id : places) {
      if (const HonJinConfig* place = HonJinConfig::_()->GetData(id)) AddCandidate(list, *story, *place);
    }
  }
  SortNaturally(list);
  // Emptiness has to be tested before the list is moved into the grid. A story without a row also
  // ends here, with the hint shown and an empty list handed over.
  if (list.empty()) EmptyHint->SetActive(true);
  gridCard->SetData(std::move(list), -1);
}

// Adds at most one entry for the location. `place` is stored as a pointer, as is `story`, so both
// must be table rows that outlive the list.
void HonjinGaidenPanel::AddCandidate(std::vector<std::shared_ptr<GaidData>>& list, const HonjinGaidenConfig& story,
                                     const HonJinConfig& place) const {
  const HeroConfig* hero = place.HC ? place.HC : HeroConfig::_()->GetData(place.HID);
  // The player must own the heroine, and she needs a default card because the cell takes its icon
  // from it. This holds for NPCs too.
  if (!hero || !hero->DefaultCard() || !PlayerResources::Instance()->GetHero(hero->HeroID)) return;
  if (hero->Type == HeroType::NPC) {
    // An NPC counts as standing at the location itself and is never busy, so only low fatigue can
    // rule her out.
    list.push_back(
        std::make_shared<GaidData>(hero->DefaultCard(), &place, &place, &story, true, false, HonjinEventType_None));
    return;
  }
  if (hero->Type != HeroType::Normal) return;
  std::vector<std::shared_ptr<HHEventCell>> cells;
  // Without incidents she is not in the home base. She is still listed, but sorts behind everyone
  // present and her button stays disabled.
  if (!RedAlert::_().GetHHEventCells(hero->HeroID, &cells) || cells.empty()) {
    list.push_back(
        std::make_shared<GaidData>(hero->DefaultCard(), nullptr, &place, &story, false, false, HonjinEventType_None));
    return;
  }
  const HonJinConfigType busy = BusyType(cells);
  const int standing = RedAlert::_().GeHonjinIDByHero(hero->HeroID);
  // She has incidents but no location, so she is left out altogether, unlike the heroine without
  // incidents above.
  if (standing == -1) return;
  list.push_back(std::make_shared<GaidData>(hero->DefaultCard(), HonJinConfig::_()->GetData(standing), &place, &story,
                                            true, false, busy));
}

void HonjinGaidenPanel::onClick(Handle<ViewGaiden> target) {
  if (!target || !target->Data()) return;
  targetselect = target;
  const GaidData& entry = *target->Data();
  // The table holds the cost in hundredths: 1500 shows as -15. The constructor divides the same
  // way for isLow, where a fatigue of exactly 15 is still enough.
  txtFatigueCost->SetText("-" + std::to_string(entry._HGC->FatigueCost / 100));
  int gain = entry._HGC->NPCActivityAdd;
  // An NPC brings a fixed gain. For others the heroine's bonus scales the base, and adding 0.5
  // before the cut to int rounds to the nearest: a base of 10 with a bonus of 0.25 gives 12.5,
  // then 13.
  if (!entry._HC || entry._HC->Type != HeroType::NPC) {
    const float bonus = entry._hero ? entry._hero->GaidenActivityAdd : 0.0f;
    gain = static_cast<int>(static_cast<float>(entry._HGC->ActivityAdd) * (bonus + 1.0f) + 0.5f);
  }
  txtActivityAdd->SetText("+" + std::to_string(gain));
}

void HonjinGaidenPanel::DOnbe(bool /*close*/) {
  Close();
  HonJinGod::Instance()->EnterCharacterWBCallback();
}

// A candidate's cell

void HonjinGaidenPanel::ViewGaiden::OnReady() {
  GridItem::OnReady();
  selectComponent = imgSelect->GetTransform();
  btnIcon->AddClickEvent(Bind(this, &ViewGaiden::OnTap));
}

void HonjinGaidenPanel::ViewGaiden::OnData() {
  GridItem::OnData();
  if (!HasData() || !Data()) return;
  const GaidData& entry = *Data();
  imgIcon->SetSprite(UtilGame::LoadAtlasSprite(imgIcon, entry._cc->IconHead()));
  // The marks are cleared first because the code below sets them just for an unavailable
  // candidate; a reused cell would otherwise keep those of its previous one.
  imgBusying->GetGameObject()->SetActive(false);
  imgLow->SetActive(false);
  imgbuzu->SetActive(false);
  // A reused cell may have shown a heroine who could not go.
  btnIcon->SetEnable(true);
  if (entry._hero) ShowFatigue(*entry._hero);
  if (!entry.isInHJ || entry.isBusying || entry.isLow) ShowUnavailable(entry);
}

void HonjinGaidenPanel::ViewGaiden::ShowFatigue(const Hero& hero) {
  // A heroine without a maximum shows an empty bar; the share would be no number.
  const float ratio = hero.FatigueMax == 0 ? 0.0f : static_cast<float>(hero.Fatigue) / hero.FatigueMax;
  process->SetFillAmount(ratio);
  value->SetText(std::to_string(hero.Fatigue) + "/" + std::to_string(hero.FatigueMax));
  // Both bounds are inclusive. With a maximum of 100, a fatigue of 60 is green, 59 to 30 yellow
  // and 29 red. A maximum of zero gives a share of 0 and so red.
  const uint32_t colour = ratio >= kGreenFrom ? greencolor : ratio <= kRedTo ? redcolor : yellowcolor;
  process->SetColor(ExtentionNorra::ToColor(colour));
}

void HonjinGaidenPanel::ViewGaiden::ShowUnavailable(const GaidData& entry) {
  imgLow->SetActive(true);
  btnIcon->SetEnable(false);
  if (!entry.isInHJ) {
    imgBusying->GetGameObject()->SetActive(true);
    UtilGame::ShowImage(imgBusying, "UIMain/Txt/honjin_txt_xiuxi");
    // Absence hides the other reasons: the low-fatigue mark stays off even if she is tired as
    // well.
    return;
  }
  imgbuzu->SetActive(entry.isLow);
  imgBusying->GetGameObject()->SetActive(entry.isBusying);
  if (const char* sprite = BusySprite(entry._busyingType)) UtilGame::ShowImage(imgBusying, sprite);
}

void HonjinGaidenPanel::ViewGaiden::OnTap() {
  Click();
  if (parentPanel) parentPanel->onClick(this);
}

// The lock

int HonjinGaidenLockPanel::GetLayout() const { return kLockLayout; }

void HonjinGaidenLockPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  MarkFullScreen();
}

}  // namespace vorda
