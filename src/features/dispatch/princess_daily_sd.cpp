// The heroine chooser of the errand board: who can go, for how long, what it costs and brings, and the start.
#include <algorithm>
#include <charconv>
#include <tuple>

#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/objects/hierarchy.h"
#include "core/time/coroutine_mgr.h"
#include "core/util/ordering.h"
#include "core/util/values.h"
#include "design/activities/operation_config.h"
#include "design/cards/card_series_design.h"
#include "design/framework/locale/time_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/home/gaiden_configs.h"
#include "design/home/hon_jin_config.h"
#include "design/home/hon_jin_zone_config.h"
#include "engine/object/enum_names.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/toggle.h"
#include "features/dispatch/detail/dispatch_parts.h"
#include "features/dispatch/princess_daily_panel.h"
#include "net/requests/side_story_protocols.h"
#include "player/activities/activity_helper.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using enum GaidenCenter::GaidenCellT;
using HeroineCell = PrincessDailyPanel::GaidenSDCellView;
using HelpCell = PrincessDailyPanel::GaidenSDHelpCellView;

// Builds the heroine chooser for one tier and carries its choices into the start request.
// OpenGaidenSD writes the tier into the center's draft, AddGsr, then fills the list and picks a
// time option; later steps read the tier back from that draft. Choosing an option or a heroine
// renews the cost and the preview. DoneGaidenSD checks the choice, StartGaiden sends the draft,
// and Gaiden_Start takes the answer and starts the presentation or lifts the block. Closing
// without success resets the heroine and the option in the draft.
constexpr uint32_t kActivityColour = 0x367A4EFF;
constexpr uint32_t kPlainColour = 0x000000FF;
constexpr uint32_t kChosenText = 0x200402FF;
constexpr uint32_t kOtherText = 0xFEF5DAFF;
constexpr char kGain[] = " <color=#3C8355FF>+{0}</color>";
constexpr const char* kOptions[] = {"chose1", "chose2", "chose3"};
constexpr int kScrollHintFrom = 10;
constexpr float kListEnd = 0.05f;
constexpr float kWhole = 10000;

/// The running side-story activity's discount of fatigue, in ten-thousandths, if one runs.
std::optional<int> FatigueDiscount() {
  const std::vector<const OperationConfig*> running =
      PlayerResources::Instance()->GetActivityByType(ActivityHelper::OPERATION_TYPE_GAIDEN);
  if (running.empty()) return std::nullopt;
  // When several activities run, the first in the list gives the discount; they are not added up.
  return running.front()->EffectValue;
}

/// The shortest decimal that reads back as the same single-precision number, as "1.6".
std::string Shortest(float value) {
  // The shortest form of a float fits well within 32 characters, so the conversion cannot run out
  // of room and its error value is not tested.
  char buffer[32];
  const auto [end, error] = std::to_chars(std::begin(buffer), std::end(buffer), value);
  return std::string(buffer, end);
}

std::string GainText(std::string_view key, const std::string& amount) { return ToI18n(key) + Format(kGain, amount); }

Handle<engine::Toggle> ToggleOf(const Handle<RectTransform>& group, std::string_view name) {
  const Handle<GameObject> option = dispatch::Part(group->GetGameObject(), name);
  return option ? option->GetComponent<engine::Toggle>() : nullptr;
}

const HonjinGaidenConfig* DraftTier() {
  const Game::GaidenStartReq& draft = GaidenCenter::Instance()->AddGsr;
  return HonjinGaidenConfig::_()->GetData({draft.GaidenID, draft.SeriesID});
}

/// The slot record under the position, if any.
const Game::HonjinGaiden* SlotAt(int pos) {
  const auto& slots = GaidenCenter::Instance()->dicHonjinGaiden;
  const auto found = slots.find(pos);
  return found == slots.end() ? nullptr : found->second.get();
}

}  // namespace

// Opening and the list

void PrincessDailyPanel::OpenGaidenSD(const HonjinGaidenConfig* hgc, int pos) {
  if (!hgc) return;
  Game::GaidenStartReq& draft = GaidenCenter::Instance()->AddGsr;
  draft.GaidenID = hgc->ID;
  draft.SeriesID = hgc->SeriesID;
  // The job chooser passes position 0, which means no change: the draft keeps the slot position
  // set before.
  if (pos > 0) draft.Pos = pos;
  xuanren->SetActive(true);
  RefreshAll(*hgc, pos);
  const Color colour = ExtentionNorra::ToColor(FatigueDiscount() ? kActivityColour : kPlainColour);
  txtFatigueCostSD->SetColor(colour);
  txtFatigueCostSDTitle->SetColor(colour);
  for (int i = 0; i < std::ssize(kOptions); ++i) {
    // A tier may have fewer than three options. A place without one asks for id 0, and an id
    // without a row empties the label.
    const int option = i < std::ssize(hgc->AwardID) ? hgc->AwardID[i] : 0;
    const HonjinGaidenAwardConfig* award = HonjinGaidenAwardConfig::_()->GetData(option);
    dispatch::SetText(timegroup->GetGameObject(), std::string(kOptions[i]) + "/Text",
                      award ? UtilGame::SecondsCeil2(award->NeedTime, false) : "");
  }
  // The first option is picked before the slot is looked at, so the draft gets an AwardID again
  // after a close has set it to -1. The draft's GaidenID and SeriesID must be written by then,
  // because the options are read through DraftTier.
  SelectTimegrouponValue(kOptions[0]);
  // A companion place that holds a heroine keeps her time option.
  if (const Game::HonjinGaiden* slot = SlotAt(pos)) {
    for (int i = 0; i < std::ssize(kOptions) && i < std::ssize(hgc->AwardID); ++i) {
      // Matches by award id: with options 11, 12 and 13 and a record that holds 12, chose2 is
      // picked.
      if (hgc->AwardID[i] == slot->AwardID) SelectTimegrouponValue(kOptions[i]);
    }
  }
}

void PrincessDailyPanel::RefreshAll(const HonjinGaidenConfig& hgc, int pos) {
  xuanrenTitle->SetText(ToI18n(hgc.Title));
  const HonJinZoneConfig* zone = HonJinZoneConfig::_()->GetData(hgc.HonjinArea);
  xuanrenPlace->SetText(zone ? ToI18n(zone->Title) : "");
  std::vector<int> candidates = hgc.NpcHonjinID;
  candidates.insert(candidates.end(), hgc.FinishHonjinID.begin(), hgc.FinishHonjinID.end());
  const Game::HonjinGaiden* slot = SlotAt(pos);
  // The heroine set in this place is marked only while the slot is neither running nor finished;
  // an id below 1 means that none is set.
  const HonJinConfig* setPlace = slot && slot->HonjinID >= 1 && slot->State != static_cast<int16_t>(Doing) &&
                                         slot->State != static_cast<int16_t>(Finished)
                                     ? HonJinConfig::_()->GetData(slot->HonjinID)
                                     : nullptr;
  std::vector<GaidenSDCell> list;
  for (const int id : candidates) {
    const HonJinConfig* place = HonJinConfig::_()->GetData(id);
    if (!place || !place->HC) continue;
    const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(place->HID);
    // A heroine the player does not own, or whose OpenHonjin is unset, is left out. Those not
    // owned can still appear in the help list.
    if (!hero || !hero->OpenHonjin) continue;
    list.push_back({._cc = place->HC->seriesConfig,
                    ._hjc = place,
                    ._hero = hero,
                    ._HGC = &hgc,
                    .isNPC = place->HC->Type == HeroType::NPC,
                    .isBusying = GaidenCenter::Instance()->IsHeroDDDDD(place->HID) != Game::HeroState::HeroState_None,
                    .isLow = hero->Fatigue >= hero->FatigueMax,
                    .isGOUGOU = setPlace && setPlace->HID == place->HID});
  }
  SortSafely(list, [](const GaidenSDCell& a, const GaidenSDCell& b) { return a.CompareTo(b) < 0; });
  // The hint and the arrow read the size before the list is moved away, since its contents cannot
  // be relied on afterwards. The arrow appears from 11 entries on.
  EmptyHint->SetActive(list.empty());
  arrow->SetActive(std::ssize(list) > kScrollHintFrom);
  xuanrengridCard->SetData(std::move(list), -1);
}

int PrincessDailyPanel::GaidenSDCell::CompareTo(const GaidenSDCell& other) const {
  const auto rank = [](const GaidenSDCell& cell) {
    // A lower tuple comes first and false is below true, hence the negated mark. A free, rested
    // heroine with fatigue 50 comes before a free, rested helper with 0, because isNPC is compared
    // before fatigue. Without a hero, the fatigue counts as 0.
    return std::tuple(!cell.isGOUGOU, cell.isBusying, cell.isLow, cell.isNPC, cell._hero ? cell._hero->Fatigue : 0);
  };
  const auto order = rank(*this) <=> rank(other);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

void PrincessDailyPanel::OnScroll(Vector2 position) { arrow->SetActive(position.y > kListEnd); }

// The time options and what they cost

void PrincessDailyPanel::SelectTimegrouponValue(const std::string& name) {
  Game::GaidenStartReq& draft = GaidenCenter::Instance()->AddGsr;
  if (const HonjinGaidenConfig* tier = DraftTier()) {
    for (int i = 0; i < std::ssize(kOptions) && i < std::ssize(tier->AwardID); ++i) {
      // Names and ids go by index: chose2 takes AwardID[1]. A name beyond the tier's options
      // leaves the draft's AwardID as it was.
      if (name == kOptions[i]) draft.AwardID = tier->AwardID[i];
    }
  }
  if (const HonjinGaidenAwardConfig* award = HonjinGaidenAwardConfig::_()->GetData(draft.AwardID)) {
    // ActivityState has to follow ShowCost: both write the same fatigue text, and the discounted
    // one must stand.
    ShowCost(*award);
    ShowPreview(*award);
    ActivityState(*award);
  }
  for (const char* option : kOptions) {
    const bool chosen = name == option;
    if (const Handle<engine::Text> text = dispatch::TextAt(timegroup->GetGameObject(), std::string(option) + "/Text")) {
      text->SetColor(ExtentionNorra::ToColor(chosen ? kChosenText : kOtherText));
    }
    if (const Handle<engine::Toggle> toggle = ToggleOf(timegroup, option); toggle && chosen) {
      // Set without notifying, so that a choice made by code does not come back as a change by the
      // player.
      toggle->SetIsOnWithoutNotify(true);
    }
  }
}

void PrincessDailyPanel::TimegrouponValueChanged(bool /*on*/) {
  // The event's flag does not say which option changed, so the toggles are asked in order. With
  // none on, the choice stays as it is.
  for (const char* option : kOptions) {
    const Handle<engine::Toggle> toggle = ToggleOf(timegroup, option);
    if (toggle && toggle->IsOn()) return SelectTimegrouponValue(option);
  }
}

void PrincessDailyPanel::ShowCost(const HonjinGaidenAwardConfig& award) {
  txtActivityAddSD->SetText(GainText("_txt_RecipeExp", std::to_string(award.AddProficiency)));
  // The division is in whole numbers, so a FatigueCost of 250 shows as +2.
  txtFatigueCostSD->SetText(GainText("honjin_tired_value", std::to_string(award.FatigueCost / 100)));
}

void PrincessDailyPanel::ShowPreview(const HonjinGaidenAwardConfig& award) {
  int count = award.ItemCntShow;
  // Nothing is halved before a heroine is chosen, so the preview first shows the full count.
  // onClick renews it, since her fatigue decides. An odd count loses its remainder: 5 becomes 2.
  const bool halved = selected && selected->_hero && GaidenCenter::IsHalfRewardByHeroFatigue(*selected->_hero);
  awardReduce->SetActive(halved);
  if (halved) count /= 2;
  // Without the clearing, each new option or heroine would add another item beside the old ones.
  ExtentionNorra::ClearChild(xuanrenaward);
  UtilGame::CreateItem(xuanrenaward, award.ItemIDShow, count);
}

void PrincessDailyPanel::ActivityState(const HonjinGaidenAwardConfig& award) {
  const std::optional<int> discount = FatigueDiscount();
  if (!discount) return;
  const Color plain = ExtentionNorra::ToColor(kPlainColour);
  txtFatigueCostSD->SetColor(plain);
  txtFatigueCostSDTitle->SetColor(plain);
  // The discount is in ten-thousandths: a FatigueCost of 200 and a discount of 2000 give 2 * (1 -
  // 0.2) = 1.6, shown as +1.6.
  const float cost = static_cast<float>(award.FatigueCost / 100) * (1.0f - static_cast<float>(*discount) / kWhole);
  txtFatigueCostSD->SetText(GainText("honjin_tired_value", Shortest(cost)));
}

// Choosing her and the start

void PrincessDailyPanel::onClick(Handle<GaidenSDCellView> target) {
  if (!target || !target->HasData()) return;
  targetselect = target;
  selected = target->Data();
  if (const HonjinGaidenAwardConfig* award =
          HonjinGaidenAwardConfig::_()->GetData(GaidenCenter::Instance()->AddGsr.AwardID)) {
    ShowCost(*award);
    ShowPreview(*award);
    ActivityState(*award);
  }
}

void PrincessDailyPanel::DoneGaidenSD() {
  dispatch::TellGuide(EventConfig::GUIDE_TRIGGER_CANCEL_EVENT, "starttipOver");
  if (!selected) {
    TipsToolPanel::Show(ToI18n("_txt_PrincessDailyPanel_NoSelectHero"), -1);
    return;
  }
  // When the reward would be halved, the player is asked first, and StartGaiden then runs only
  // from the dialog.
  if (selected->_hero && GaidenCenter::IsHalfRewardByHeroFatigue(*selected->_hero)) {
    DialogPanel::Show(ToI18n("FatigueMaxRatioTips"), Bind(this, &PrincessDailyPanel::StartGaiden), nullptr);
    return;
  }
  StartGaiden();
}

void PrincessDailyPanel::StartGaiden() {
  // Tested again because this may run later, from the dialog, when CloseGaidenSD may have dropped
  // the choice.
  if (!selected || !selected->_hjc) return;
  Game::GaidenStartReq& draft = GaidenCenter::Instance()->AddGsr;
  draft.HonjinID = selected->_hjc->HonjinID;
  // Shown before the request goes out. Gaiden_Start hides it when no presentation follows, and
  // _start hides it once the stage stands; a new way out of the start has to hide it too.
  starttipblock->SetActive(true);
  HonjinGaidenStartProtocol::StartGaiden(draft, Bind(this, &PrincessDailyPanel::Gaiden_Start));
}

void PrincessDailyPanel::Gaiden_Start(const std::optional<Game::GaidenStartReq>& gsr) {
  // A refusal brings no request and so no slot. Otherwise the record at the requested position
  // decides: the presentation plays only if it is in the Doing state and the panel is open.
  const Game::HonjinGaiden* slot = gsr ? SlotAt(gsr->Pos) : nullptr;
  const Handle<PrincessDailyPanel> open = CBGameUIManager::Instance()->GetPanel<PrincessDailyPanel>();
  if (slot && slot->State == static_cast<int16_t>(Doing) && open) {
    CoroutineMgr::Instance()->MyStartCoroutine(_start(ShowPreStage()));
  } else {
    starttipblock->SetActive(false);
  }
  CloseGaidenSD(true);
}

void PrincessDailyPanel::CloseGaidenSD(bool success) {
  xuanren->SetActive(false);
  targetselect = nullptr;
  selected.reset();
  if (!success) {
    Game::GaidenStartReq& draft = GaidenCenter::Instance()->AddGsr;
    // Only the heroine and the option are reset. Position, job and tier stay, so a player who goes
    // back to the job chooser still chooses for the same slot; CloseGaidenChoose clears the
    // position.
    draft.HonjinID = -1;
    draft.AwardID = -1;
  }
  for (const char* option : kOptions) {
    if (const Handle<engine::Toggle> toggle = ToggleOf(timegroup, option)) toggle->SetIsOnWithoutNotify(false);
  }
  ExtentionNorra::ClearChild(xuanrenaward);
}

// The help list

void PrincessDailyPanel::OpenChooseSDHelp(int gaidenid) {
  xuanrenbangzhu->SetActive(true);
  const std::vector<const HonjinGaidenConfig*> tiers = GaidenCenter::GetGaidenConfigCellArray(gaidenid);
  std::vector<GaidenSDHelpCell> list;
  if (!tiers.empty()) {
    // The first tier stands for the whole job: its title and its two id lists are used.
    const HonjinGaidenConfig& first = *tiers.front();
    dispatch::SetText(xuanrenbangzhu, "Panel/Title", ToI18n(first.Title));
    std::vector<int> able = first.FinishHonjinID;
    able.insert(able.end(), first.NpcHonjinID.begin(), first.NpcHonjinID.end());
    for (const int id : able) {
      const HonJinConfig* place = HonJinConfig::_()->GetData(id);
      if (!place || !place->HC || !place->HC->IsOpen) continue;
      list.push_back(
          {._cc = place->HC->seriesConfig, ._isGet = PlayerResources::Instance()->GetHero(place->HID) != nullptr});
    }
  }
  // Owned heroines move to the front, and within both groups the order of the id lists stays.
  std::ranges::stable_partition(list, &GaidenSDHelpCell::_isGet);
  xuanrenbangzhugridCard->SetData(std::move(list), 0);
}

void PrincessDailyPanel::CloseChooseSDHelp() { xuanrenbangzhu->SetActive(false); }

// The cells

void HeroineCell::OnReady() {
  GridItem::OnReady();
  selectComponent = imgSelect->GetTransform();
  btnIcon->AddClickEvent(Bind(this, &HeroineCell::OnTap));
}

// Binds one heroine, and may run again on the same cell for another. The marks are therefore
// hidden first, so that the early return for a free heroine leaves none of the last one's.
void HeroineCell::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  const GaidenSDCell& cell = data;
  if (cell._cc) UtilGame::ShowImage(imgIcon, cell._cc->IconHead);
  imgBusying->GetGameObject()->SetActive(false);
  imgLow->SetActive(false);
  imgbuzu->SetActive(false);
  imggougou->SetActive(cell.isGOUGOU);
  if (cell._hero) GaidenCenter::HeroFatigueStyle(*cell._hero, value, process, lv);
  const bool free = !cell.isBusying && !cell.isLow;
  btnIcon->SetEnable(free);
  if (free) return;
  // imgLow marks both cases, while imgbuzu is for full fatigue only and the state picture for a
  // busy heroine.
  imgLow->SetActive(true);
  imgbuzu->SetActive(cell.isLow);
  if (cell.isBusying && cell._hero) {
    imgBusying->GetGameObject()->SetActive(true);
    // The picture's path is built from the enum value's name, so renaming a HeroState value also
    // changes which picture is asked for.
    UtilGame::ShowImage(imgBusying, "UIMain/Txt/" + engine::EnumName(cell._hero->HeroState) + "_img");
  }
}

void HeroineCell::OnTap() {
  Click();
  if (parentPanel) parentPanel->onClick(this);
}

void HelpCell::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  if (data._cc) UtilGame::ShowImage(imgIcon, data._cc->IconHead);
  xuanrenbangzhulock->SetActive(!data._isGet);
}

}  // namespace vorda
