/*
 * Keeps the player's side-story slots and history as the server sends them, and answers the
 * questions the home screens ask about them. Slots are held by position and also by the home
 * location they occupy, and both maps share the same slot object. A full list replaces everything,
 * while a partial one overwrites its own entries and redraws the marks over the chibis concerned;
 * both then raise the red-dot event. Claims and give-ups go out as requests and do not touch the
 * maps here.
 */
#include "home/gaiden/gaiden_center.h"

#include "assets/pictures.h"
#include "core/events/world_event.h"
#include "core/util/values.h"
#include "design/home/gaiden_configs.h"
#include "design/items/item_config.h"
#include "engine/object/global.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/portrait/painting/painting_mgr.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/task_agent.h"
#include "home/incidents/incident_mgr.h"
#include "home/incidents/red_alert.h"
#include "home/ports.h"
#include "net/records/constants.h"
#include "net/records/home_records.h"
#include "net/requests/home_protocols.h"
#include "net/requests/side_story_protocols.h"
#include "net/session/player_net_work.h"
#include "player/function_ids.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/panels/u_list.h"

namespace vorda {

void GaidenCenter::OnAwake() { KeepAcrossSceneLoads(); }
namespace {

constexpr char kRedPointEvent[] = "gaiden_red_point";
constexpr char kEventMark[] = "Effect/Prefabe/uieffect_benzheng_qibao_neizhi_aixin";
constexpr char kLocationMark[] = "Effect/Prefabe/uieffect_benzheng_qipao_xiao";
// In hundredths of a percent, so 10000 is the full reward.
constexpr int kWholeModity = 10000;

int64_t Now() { return PlayerResources::Instance()->CurServerTime(); }

/// The icon of a chibi's event award: a chest for several things, a heart for favor, else the one thing's own.
std::optional<std::string> EventAwardIcon(const HonjinGaidenAwardConfig& award) {
  const ItemList& rewards = award.TriggerRewardList;
  // The order decides mixed awards: two items with favor show the chest, while one item with favor
  // shows the heart.
  if (rewards.size() >= 2) return "UIMain/Benzhen/Neizhi_img_baoxiang";
  if (award.FavorAdd != 0) return "UIMain/Benzhen/Spa_img_aixin";
  if (rewards.empty()) return "";
  // No value, unlike an empty name, tells the caller to leave the marker's icon alone.
  if (!rewards.front()->Config) return std::nullopt;
  return rewards.front()->Config->Icon;
}

// Callers have already checked the chibi and its event record, which are used here without a test.
void ShowMark(Handle<SDAgent> chibi, std::string effect, bool open) {
  // Set first, because PlayOneShot reads the marker's name from this record.
  chibi->_HJEvent->comma = std::move(effect);
  // PlayOneShot sets this too, but not when the name is unchanged or the chibi is hidden, so it is
  // set here in either case.
  chibi->SetIsOpenTask(open);
  chibi->UpdatePosition();
  if (chibi->_TaskAgent) chibi->_TaskAgent->PlayOneShot();
}

}  // namespace

// Slots

// The lists come off the wire, where an array always decodes as one, empty for a count of 0 and never absent: so none
// is ever handed here, and an empty list is a list like any other, which refreshes the dispatch board and calls for the
// red dots.

void GaidenCenter::UpdateDataTotal(const std::vector<Game::HonjinGaiden>& HonjinGaiden) {
  dicHonjinGaiden.clear();
  dicRefreshSDAgent.clear();
  for (const Game::HonjinGaiden& record : HonjinGaiden) {
    const Slot slot = std::make_shared<Game::HonjinGaiden>(record);
    // If a position came twice in a full list the first record would stay, whereas a partial
    // update lets the last one win.
    dicHonjinGaiden.emplace(slot->Pos, slot);
    // Location 0 is left out, so that slots without a location do not compete for one entry.
    if (slot->HonjinID != 0) dicRefreshSDAgent.emplace(slot->HonjinID, slot);
  }
  WorldEvent::Dispatcher(kRedPointEvent);
}

void GaidenCenter::UpdateData(const Game::HonjinGaidenList& data) {
  for (const Game::HonjinGaiden& record : data.Gaidens) {
    const Slot slot = std::make_shared<Game::HonjinGaiden>(record);
    dicHonjinGaiden[slot->Pos] = slot;
    // Location 0 never gets in: the first test holds only for ids already in the map, and 0 is
    // never put there.
    if (dicRefreshSDAgent.contains(slot->HonjinID) || slot->HonjinID != 0) dicRefreshSDAgent[slot->HonjinID] = slot;
    // Comes after the map is updated, because the redraw reads the slot back from it by location.
    RefreshSDAgentHUD(slot->HonjinID);
  }
  engine::Global<HomePorts>().refreshDispatchBoard();
  WorldEvent::Dispatcher(kRedPointEvent);
}

// History

void GaidenCenter::UpdateDataTotal(const std::vector<Game::GaidenHistory>& data) {
  dicGaidenHistory.clear();
  for (const Game::GaidenHistory& record : data) dicGaidenHistory.emplace(record.GaidenID, record);
  WorldEvent::Dispatcher(kRedPointEvent);
}

void GaidenCenter::UpdateData(const Game::GaidenHistoryList& data) {
  for (const Game::GaidenHistory& record : data.Gaidens) dicGaidenHistory[record.GaidenID] = record;
  WorldEvent::Dispatcher(kRedPointEvent);
}

// Questions

bool GaidenCenter::IsHonjinAward(int honjinId) const {
  // A location that the cache does not hold has no award to offer.
  const std::shared_ptr<HHEventCell> cell = RedAlert::_().GetHHEventCell(honjinId);
  if (!cell || !cell->hjd) return false;
  const int64_t trigger = cell->hjd->HonjinEventTriggerTime;
  // A trigger time of 0 means no award. A time equal to now is already due: with a trigger of 500,
  // the award opens at 500 and not at 499.
  if (trigger == 0 || trigger > Now()) return false;
  return static_cast<bool>(ChibiAt(honjinId));
}

bool GaidenCenter::IsAwardSDAgent(int honjinId) const {
  const auto found = dicRefreshSDAgent.find(honjinId);
  // An event counts only while its chibi is present, since it is claimed by tapping that chibi.
  return found != dicRefreshSDAgent.end() && ChibiAt(honjinId) && found->second->EventState;
}

Game::HeroState GaidenCenter::IsHeroDDDDD(int heroid) const {
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(heroid);
  return hero ? hero->HeroState : Game::HeroState::HeroState_None;
}

bool GaidenCenter::IsDDDDD(int gaidenid) const {
  return std::ranges::any_of(dicHonjinGaiden, [gaidenid](const auto& entry) {
    return entry.second->GaidenID == gaidenid && entry.second->HonjinID >= 1;
  });
}

bool GaidenCenter::IsLock(int gaidenid) const {
  for (const HonjinGaidenConfig* row : HonjinGaidenConfig::_()->Rows()) {
    // Several rows can share an id, and the first in table order decides. Reaching the needed
    // level is enough: a need of 10 opens at level 10.
    if (row->ID == gaidenid) return row->NeedPlayerLevel > PlayerResources::Instance()->PlayerLevel();
  }
  // An id without a row counts as locked.
  return true;
}

const Game::GaidenHistory* GaidenCenter::IsDoing(int gaidenid) const {
  const auto found = dicGaidenHistory.find(gaidenid);
  // Points into the history map, so it must not be kept across an update: a full list clears the
  // map and the record with it.
  return found == dicGaidenHistory.end() ? nullptr : &found->second;
}

bool GaidenCenter::IsAnyFinish() const {
  if (!PlayerResources::Instance()->IsFunctionOpen(FunctionID::FunctionID_Gaiden)) return false;
  return std::ranges::any_of(dicHonjinGaiden, [](const auto& entry) {
    const Game::HonjinGaiden& slot = *entry.second;
    // A slot below Begin that has no location also answers yes, so a true result does not prove
    // that something has finished.
    return (slot.HonjinID == 0 && slot.Pos < Game::GaidenAwaidPos::GaidenAwaidPos_Begin) ||
           slot.State == static_cast<int16_t>(GaidenCellT::Finished);
  });
}

std::vector<const HonjinGaidenConfig*> GaidenCenter::GetGaidenConfigCellArray(int gaidenid) {
  std::vector<const HonjinGaidenConfig*> series;
  for (const HonjinGaidenConfig* row : HonjinGaidenConfig::_()->Rows()) {
    if (row->ID == gaidenid) series.push_back(row);
  }
  return series;
}

bool GaidenCenter::IsHalfRewardByHeroFatigue(const Hero& _hero) {
  // Guards the division below; a hero without a cap is never cut.
  if (_hero.FatigueMax == 0) return false;
  const float ratio = static_cast<float>(_hero.Fatigue) / static_cast<float>(_hero.FatigueMax) * 100.0f;
  for (const FatigueModityConfig* band : FatigueModityConfig::_()->Rows()) {
    // Band limits are in hundredths of a percent and both ends count. Fatigue 30 of 120 is 25,
    // which fits a band from 2000 to 5000 (20 to 50); a GaidenModity of 5000 gives 50, below 100,
    // so the reward is halved. On an edge shared by two bands, either one can decide.
    if (ratio >= band->FatigueMinRatio / 100.0f && ratio <= band->FatigueMaxRatio / 100.0f &&
        band->GaidenModity / 100.0f < 100.0f) {
      return true;
    }
  }
  return false;
}

// Marks

Handle<SDAgent> GaidenCenter::ChibiAt(int honjinId) {
  // The answer is null when there is no incident manager, and also when it finds no chibi at the
  // location, so callers check the result.
  if (!IncidentMgr::HasInstance()) return nullptr;
  Handle<SDAgent> chibi;
  IncidentMgr::Instance()->GetHonJinPos(honjinId, chibi);
  return chibi;
}

void GaidenCenter::RefreshSDAgentHUD(int honjindid) {
  const auto found = dicRefreshSDAgent.find(honjindid);
  // A location without a slot keeps whatever mark it has; the mark is closed only for a slot whose
  // event state is off.
  if (found == dicRefreshSDAgent.end()) return;
  const Handle<SDAgent> chibi = ChibiAt(honjindid);
  if (!chibi || !chibi->_HJEvent) return;
  if (found->second->EventState) {
    DrawAwardMark(chibi, *found->second);
  } else {
    ShowMark(chibi, "", false);
  }
}

void GaidenCenter::DrawAwardMark(Handle<SDAgent> chibi, const Game::HonjinGaiden& slot) {
  // The marker has to exist before the icon is set below, and replacing it would discard an icon
  // set earlier.
  ShowMark(chibi, kEventMark, true);
  chibi->_isneedplayacg = true;
  // A slot whose award has no row draws no icon.
  const HonjinGaidenAwardConfig* award = HonjinGaidenAwardConfig::_()->GetData(slot.AwardID);
  if (!award) return;
  const std::optional<std::string> icon = EventAwardIcon(*award);
  if (icon && chibi->_TaskAgent) chibi->_TaskAgent->SetGaidenHudImg(*icon, "benzhen_aixin");
}

void GaidenCenter::RefreshHonjinHUD(const Game::HonjinDate& date) {
  if (date.HonjinEventTriggerTime == 0 || date.HonjinEventTriggerTime > Now()) return;
  const Handle<SDAgent> chibi = ChibiAt(date.HonjinID);
  // A location mark already in place is left alone, while an event mark is replaced by it.
  if (!chibi || !chibi->_HJEvent || chibi->_HJEvent->comma == kLocationMark) return;
  ShowMark(chibi, kLocationMark, true);
  if (chibi->_TaskAgent) chibi->_TaskAgent->SetGaidenHudImg("uimain/Benzhen/1", "1");
}

// Requests

void GaidenCenter::StartHonjinAward(int honjinId) {
  HonjinClickSDAwardProtocol::StartAwardOnClickSDAgent(honjinId, [] { PaintingMgr::SafeClose(); });
}

Routine GaidenCenter::_StartHonjinAward(int honjinId) {
  co_await engine::Seconds(10);
  // The center is looked up after the ten seconds instead of being held through them.
  Instance()->StartHonjinAward(honjinId);
}

bool GaidenCenter::StartAwardSDAgent(int honjinId) {
  if (!IsAwardSDAgent(honjinId)) return false;
  // The lookup cannot miss, because IsAwardSDAgent has just found this entry. The request names
  // the slot's position, not the location, and the true returned below means that it was issued,
  // not that the award has arrived.
  HonjinGaidenClickSDAwardProtocol::StartAwardOnClickSDAgent(dicRefreshSDAgent.at(honjinId)->Pos,
                                                             [] { PaintingMgr::SafeClose(); });
  return true;
}

void GaidenCenter::StartAward(int pos, Action<> callback) {
  HonjinGaidenAwardProtocol::StartAward(pos, std::move(callback));
}

void GaidenCenter::StartAward(const Game::GaidenAwardReq& req, Action<> callback) {
  HonjinGaidenAwardProtocol::StartAward(req, std::move(callback));
}

void GaidenCenter::StartGiveUp(int pos) {
  PlayerNetWork::Instance()->SendRPC(ServerCSCmdsCodes::HONJIN_GAIDEN_GIVEUP, pos, true);
}

void GaidenCenter::Gaiden_AWARD() { engine::Global<HomePorts>().showDispatchClaim(); }

void GaidenCenter::Gaiden_GIVEUP() { engine::Global<HomePorts>().closeDispatchChoosers(); }

// Rewards

ItemList GaidenCenter::CopyRewardList(const ItemList& rewardList) {
  ItemList copy;
  copy.reserve(rewardList.size());
  // Each item is cloned because the list holds shared pointers: copying only those would let the
  // halving in IsHalfRewardList change the caller's own items. Entries must not be null.
  for (const std::shared_ptr<Item>& item : rewardList) copy.push_back(item->Clone());
  return copy;
}

ItemList GaidenCenter::IsHalfRewardList(const UList<ItemTips>& FinishRewarditemList, const ItemList& rewardList,
                                        int FatigueModity) {
  ItemList copy = CopyRewardList(rewardList);
  // Only the rewards on show are cut; those beyond the tips come back as they are.
  const FatigueModityConfig* band = FatigueModityConfig::_()->GetData(FatigueModity);
  // With 3 tips and 5 rewards, the first three can be cut and the last two return whole; with 3
  // tips and 2 rewards, the third tip is hidden.
  for (int i = 0; i < FinishRewarditemList.Count(); ++i) {
    const Handle<ItemTips> cell = FinishRewarditemList.Item(i);
    const bool shown = i < static_cast<int>(copy.size());
    cell->SetActive(shown);
    if (!shown) continue;
    // The cut is a flat half for any rate below the whole: 9000 turns 10 into 5 just as 5000 does.
    if (band && band->GaidenModity < kWholeModity) copy[i]->Count /= 2;
    cell->Fresh(copy[i].get(), false);
  }
  return copy;
}

void GaidenCenter::HeroFatigueStyle(const Hero& _hero, Handle<engine::Text> value, Handle<engine::Image> process,
                                    Handle<engine::Image> lv) {
  // A cap of 0 is past for any fatigue, a full red bar, and 0 of 0 fills nothing.
  const float ratio = static_cast<float>(_hero.Fatigue) / static_cast<float>(_hero.FatigueMax);
  process->SetFillAmount(ratio);
  value->SetText(std::to_string(_hero.Fatigue) + "/" + std::to_string(_hero.FatigueMax));
  // Tested from the highest down: 120 of 120 takes this style, 60 of 120 the middle one and 59 of
  // 120 the last. With 0 of 0 the ratio is not a number, both comparisons fail, and the last style
  // applies.
  if (ratio >= 1) {
    process->SetColor(ExtentionNorra::ToColor(0xEC2121FF));
    UtilGame::ShowImage(lv, "uimain/Common/neizhi_icon_pilaodu04");
  } else if (ratio >= 0.5f) {
    process->SetColor(ExtentionNorra::ToColor(0xFFAE00FF));
    UtilGame::ShowImage(lv, "uimain/Common/neizhi_icon_pilaodu03");
  } else {
    process->SetColor(ExtentionNorra::ToColor(0x7EC72CFF));
    UtilGame::ShowImage(lv, "uimain/Common/neizhi_icon_pilaodu02");
  }
}

}  // namespace vorda
