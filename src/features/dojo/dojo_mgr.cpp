/*
 * Keeps the dojo's slots and mirrors them in the scene. Server records are cached by card in
 * `cacheHDs`; `UpdateHandData` turns them into slots keyed by post, and `LoadHangSD` brings chibis
 * and billboards in line with those slots. A card placed here takes its slot at once through
 * `Hang`, which then asks the server to start it; the record that comes back takes the place of
 * the local one. Entering the dojo merely sets `freshLoad`, and `OnFrame` does the loading once
 * incidents allow it. Leaving tears the scene objects down, while slots and records stay.
 */
#include "features/dojo/dojo_mgr.h"

#include <limits>
#include <vector>

#include "assets/asset_bundle_manager.h"
#include "core/objects/hierarchy.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/home/dojo_config.h"
#include "design/home/hon_jin_config.h"
#include "design/home/sd_configs.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/object/random.h"
#include "engine/object/time.h"
#include "features/dojo/dojo1_panel.h"
#include "features/dojo/dojo_bill_board.h"
#include "features/portrait/chibis.h"
#include "home/chibi/sd_agent.h"
#include "home/hub/hon_jin_god.h"
#include "home/incidents/incident_mgr.h"
#include "net/session/player_net_work.h"
#include "net/transport/pack_util.h"
#include "net/transport/request_codes.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/scripted/cb_lua_panel.h"

namespace vorda {

void DojoMgr::OnAwake() { KeepAcrossSceneLoads(); }
namespace {

constexpr int kChibiLayer = 15;
// `MoodOfPost` returns these same ids as text, so a change here has to be made there as well.
constexpr int kMoodChibis[] = {99997, 99996};
constexpr char kBillBoardTemplate[] = "UIMain/Panels/DojoBB";
constexpr char kWindow[] = "DojoPanel";
/// What a chibi whose stay is over idles with.
constexpr char kWinIdle[] = "win";

std::shared_ptr<Card> OwnedCard(int carduid) { return PlayerResources::Instance()->GetCard(carduid); }

/// The mood chibi that a slot's chibi looks to, by its post.
std::string MoodOfPost(int pos) {
  // Odd posts look to one mood chibi and even posts to the other. For a post outside these four
  // the empty text makes `AttachPos` leave the chibi's `display` as it was loaded.
  switch (pos) {
    case 1401:
    case 1403: return "99997";
    case 1402:
    case 1404: return "99996";
    default: return "";
  }
}

}  // namespace

DojoHangData::DojoHangData(std::shared_ptr<Game::DojoData> record, CardHangOP op)
    : _hd(std::move(record)), _clientinittime(Time::RealNow()), _CardHangOP(op) {}

// Fed by the server.

void DojoMgr::CacheHangData(const std::vector<Game::DojoData>& records) {
  for (const Game::DojoData& record : records) UpdateData(record);
  UpdateHandData();
}

void DojoMgr::CacheHangData(const Game::DojoData& record) {
  UpdateData(record);
  UpdateHandData();
  if (HonJinGod::Instance()->CurHonJinScene() == HonJinTopology::dojo) LoadHangSD();
}

void DojoMgr::UpdateData(const Game::DojoData& record) {
  const auto cached = cacheHDs.find(record.CardUID);
  if (cached == cacheHDs.end()) {
    cacheHDs.emplace(record.CardUID, std::make_shared<Game::DojoData>(record));
    return;
  }
  // Changes the cached object in place instead of replacing it, because slots share the pointer
  // and must see the new values. The card's id is the map's key and so needs no copying.
  Game::DojoData& kept = *cached->second;
  kept.DojoID = record.DojoID;
  kept.DojoStartTime = record.DojoStartTime;
  kept.Pos = record.Pos;
}

// Adds and updates slots by post, and empties one only for a record whose `CardUID` is 0. A slot
// that no cached record names stays as it is, which is what keeps a card just placed by `Hang` in
// its slot until the server answers.
void DojoMgr::UpdateHandData() {
  for (const auto& [carduid, record] : cacheHDs) {
    const auto slot = dicSlotHand.find(record->Pos);
    if (record->CardUID == 0) {
      if (slot != dicSlotHand.end()) dicSlotHand.erase(slot);
      continue;
    }
    if (slot != dicSlotHand.end()) {
      DojoHangData& entry = dicSlotHand.at(record->Pos);
      // For a card placed by `Hang` this swaps its local record for the server's, and the state
      // set below turns it from Ready to Start.
      entry._hd = record;
      // A stay that has run out shows as over on its billboard by its time (`RefreshSlot`), whatever the push says.
      entry.Set_op(record->CardUID < 1 ? CardHangOP::HangOP_None : CardHangOP::HangOP_Start);
      continue;
    }
    DojoHangData entry(record);
    // The entry was made in the Start state, which is the one state whose time is worked out from
    // the record, so a stay already over when first seen is stored as Finish.
    if (GetLastDuring(record->DojoID, entry) <= 0) entry.Set_op(CardHangOP::HangOP_Finish);
    dicSlotHand.emplace(record->Pos, std::move(entry));
  }
}

void DojoMgr::RemoveHangData(int CardUID) {
  // Drops the cached record first; left in `cacheHDs`, it would make `UpdateHandData` build the
  // slot again.
  RemoveCard(CardUID);
  UpdateHandData();
}

void DojoMgr::OnDojoResult(const Game::DojoFinishResult& data) { _DojoFinishResult = data; }

void DojoMgr::DojoStartCallBack() {}

// Shows the result that `OnDojoResult` stored last, so the result has to arrive before the
// acknowledgement. With the window closed nothing is shown, and the result stays readable through
// `LastResult`.
void DojoMgr::DojoFinishCallBack() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  if (const Handle<Dojo1Panel> window = ui ? ui->GetPanel<Dojo1Panel>() : nullptr) {
    window->ShowResult(_DojoFinishResult);
  }
}

// The slots.

float DojoMgr::GetLastDuring(int dojoid, const DojoHangData& dhd) const {
  switch (dhd._op()) {
    case CardHangOP::HangOP_Finish: return -1;
    case CardHangOP::HangOP_Start: break;
    // None and Ready give the largest float, so no `<= 0` test takes them for a finished stay.
    default: return std::numeric_limits<float>::max();
  }
  std::string reason;
  const DojoConfig* row = DojoConfig::_()->GetItem(dojoid, reason);
  // A stay of an unknown kind cannot be timed, so it waits until the server says more.
  if (!row) return std::numeric_limits<float>::max();
  const int64_t sinceStart = PlayerResources::Instance()->ServerTime() - dhd._hd->DojoStartTime;
  // A start later than the server time gives a negative difference, which is held at 0 so that it
  // cannot lengthen the stay. With an interval of 3600, a server time 1000 past the start and a
  // slot made 60 seconds ago, 3600 - 1000 - 60 leaves 2540.
  const float beforeLogin = static_cast<float>(std::max<int64_t>(0, sinceStart));
  const float sinceSeen = static_cast<float>(Time::RealNow() - dhd._clientinittime);
  return std::max(0.0f, static_cast<float>(row->DojoInterval) - beforeLogin - sinceSeen);
}

// Works the state out without storing it: a slot whose time ran out still holds Start, and
// `EnterPainting` goes by that stored value.
CardHangOP DojoMgr::StateOf(const DojoHangData& dhd) const {
  if (dhd._op() != CardHangOP::HangOP_Start) return dhd._op();
  return GetLastDuring(dhd._hd->DojoID, dhd) <= 0 ? CardHangOP::HangOP_Finish : CardHangOP::HangOP_Start;
}

// The pointer leads into `dicSlotHand`, so it must not be used after a slot is added or erased.
const DojoHangData* DojoMgr::SlotAt(int pos) const {
  const auto found = dicSlotHand.find(pos);
  return found == dicSlotHand.end() ? nullptr : &found->second;
}

const DojoHangData* DojoMgr::SlotOfCard(int carduid) const {
  for (const auto& [pos, entry] : dicSlotHand) {
    if (entry._hd->CardUID == carduid) return &entry;
  }
  return nullptr;
}

// Ready does the local placing and then calls itself with Start, which does nothing but send the
// request. `Pos` counts only for Start, since Ready draws its own post.
void DojoMgr::Hang(int CardUID, int dojoid, CardHangOP op, int Pos) {
  if (op == CardHangOP::HangOP_Start) {
    _DojoStartData = {.CardUID = CardUID, .Pos = Pos, .DojoID = dojoid};
    PlayerNetWork::Instance()->SendRPC(ServerCSCmdsCodes::DojoStart, _DojoStartData, true);
    return;
  }
  if (op != CardHangOP::HangOP_Ready) return;
  const std::shared_ptr<Card> card = OwnedCard(CardUID);
  if (!card) return;
  if (!HonJinGod::Instance()->IsEggPain(card->config->HeroId, errmsg)) {
    PopTipsPanel::Show(errmsg, nullptr);
    return;
  }
  const int pos = GetFreePos();
  if (pos == -1) return;
  auto record = std::make_shared<Game::DojoData>(Game::DojoData{.CardUID = CardUID, .Pos = pos, .DojoID = dojoid});
  // The chibi and billboard have to exist before `UpdateSlot`, which does nothing without them.
  // When they cannot be made the card still takes the slot and the start is still asked for;
  // `LoadHangSD` tries the chibi again.
  if (AttachPos(dojoid, CardUID, pos, kNotStarted)) UpdateSlot(CardHangOP::HangOP_Ready, pos, kNotStarted);
  dicSlotHand.insert_or_assign(pos, DojoHangData(std::move(record), CardHangOP::HangOP_Ready));
  Hang(CardUID, dojoid, CardHangOP::HangOP_Start, pos);
}

void DojoMgr::Hang_Up_Ready(int pos) {
  const DojoHangData* entry = SlotAt(pos);
  if (!entry || !OwnedCard(entry->_hd->CardUID)) return;
  const Game::DojoData record = *entry->_hd;
  Hang(record.CardUID, record.DojoID, CardHangOP::HangOP_Start, pos);
}

void DojoMgr::Hang_Dn_Ready(int pos) {
  const DojoHangData* entry = SlotAt(pos);
  if (!entry || !OwnedCard(entry->_hd->CardUID)) return;
  // `UpdateSlot` needs the chibi and billboard, so it runs before they are removed. `cacheHDs` is
  // left alone: a card the server has a record for would come back at the next `UpdateHandData`.
  dicSlotHand.erase(pos);
  UpdateSlot(CardHangOP::HangOP_None, pos, kNotStarted);
  if (const auto chibi = dicSlotSDAgent.find(pos); chibi != dicSlotSDAgent.end()) {
    DestroyChibi(chibi->second);
    dicSlotSDAgent.erase(chibi);
  }
  RemoveBB(pos);
}

void DojoMgr::Hang_Dn(int carduid, CardHangOP _op) {
  HonJinGod::Instance()->RevertHonjinWindow();
  if (_op == CardHangOP::HangOP_Finish) CallWindow("OpenSuccess", carduid);
  if (_op == CardHangOP::HangOP_Start) CallWindow("OpenQuitPanel", carduid);
}

bool DojoMgr::EnterPainting(int pos) {
  HonJinGod::Instance()->RevertHonjinWindow();
  const DojoHangData* entry = SlotAt(pos);
  if (!entry) return false;
  // By the slot's own state: a stay that ran out while watched is still running here, and asks to be broken off.
  const CardHangOP state = entry->_op();
  if (state != CardHangOP::HangOP_Finish && state != CardHangOP::HangOP_Start) return false;
  CallWindow(state == CardHangOP::HangOP_Finish ? "OpenSuccess" : "OpenQuitPanel", entry->_hd->CardUID);
  return true;
}

int DojoMgr::UsedSlots() const {
  return static_cast<int>(
      std::ranges::count_if(dicSlotHand, [](const auto& slot) { return slot.second._hd->CardUID != 0; }));
}

int DojoMgr::GetFreePos() const {
  // The limit holds whatever posts are free: with `MaxDojo` at 2 and two cards placed, the answer
  // is -1 even if other posts stand empty.
  if (UsedSlots() >= PlayerResources::Instance()->_LimitData.MaxDojo) return -1;
  const auto taken = [this](int post) {
    return std::ranges::any_of(dicSlotHand, [post](const auto& slot) {
      return slot.second._hd->CardUID != 0 && slot.second._hd->Pos == post;
    });
  };
  // The dojo's own posts, whichever zone the hub shows: the posts of the zone shown would seat a dojo stay on the
  // spa's mats when a card is placed from elsewhere.
  std::vector<int> posts;
  for (const HangConfig* slot : HangConfig::_()->GetItems(static_cast<int>(HonJinTopology::dojo))) {
    posts.push_back(slot->HonjinPost);
  }
  // Drawn among all the posts, again while the drawn one is taken.
  if (std::ranges::all_of(posts, taken)) return -1;
  // The check above also returns for an empty list, since `all_of` is true of nothing. So at least
  // one post is free here, which the loop needs to end.
  int drawn = 0;
  do {
    drawn = posts[engine::Random::Range(0, static_cast<int>(posts.size()))];
  } while (taken(drawn));
  return drawn;
}

bool DojoMgr::IsRepeatHeroid(int HeroID, std::string& errorcode) const {
  for (const auto& [pos, entry] : dicSlotHand) {
    const std::shared_ptr<Card> card = OwnedCard(entry._hd->CardUID);
    if (card && card->config->HeroId == HeroID) {
      errorcode = ToI18n("Dojo_Had");
      return true;
    }
  }
  return false;
}

// Finds the post first and erases after the loop, because erasing inside it would invalidate the
// iterator. The cached record goes even when no slot holds the card.
void DojoMgr::RemoveCard(int carduid) {
  int pos = -1;
  for (const auto& [at, entry] : dicSlotHand) {
    if (entry._hd->CardUID == carduid) {
      pos = at;
      break;
    }
  }
  if (pos != -1) {
    dicSlotHand.erase(pos);
    if (const auto chibi = dicSlotSDAgent.find(pos); chibi != dicSlotSDAgent.end()) {
      DestroyChibi(chibi->second);
      dicSlotSDAgent.erase(chibi);
    }
  }
  cacheHDs.erase(carduid);
  if (pos != -1) RemoveBB(pos);
}

void DojoMgr::CallWindow(const std::string& function, int carduid) const {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  const Handle<CBLuaPanel> window = ui ? ui->GetPanel(kWindow).As<CBLuaPanel>() : nullptr;
  if (window) window->ExcAction(function, {Any(carduid)});
}

// The scene.

void DojoMgr::OnLevelLoaded(HonJinTopology t) {
  _HonJinTopology = t;
  if (t == HonJinTopology::dojo) {
    freshLoad = true;
    return;
  }
  UnloadHangSD();
  freshLoad = false;
}

void DojoMgr::OnFrame() {
  if (_HonJinTopology == HonJinTopology::dojo) UpdateLoad();
}

bool DojoMgr::UpdateLoad() {
  // The flag stays set while incidents forbid loading, so `OnFrame` tries again the next frame;
  // cleared before the work, it lets one arrival load once.
  if (!freshLoad || IncidentMgr::Instance()->IsForbidLoad()) return false;
  freshLoad = false;
  LoadHangSD();
  LoadMoodSD();
  return true;
}

void DojoMgr::Unload() {
  UnloadHangSD();
  freshLoad = true;
}

void DojoMgr::DestroyChibi(Handle<SDAgent> sda) {
  if (!sda) return;
  HonJinGod::Instance()->UnregHonjinBB(sda);
  engine::Destroy(sda->GetGameObject());
}

void DojoMgr::LoadHangSD() {
  std::vector<int> stale;
  for (const auto& [pos, sda] : dicSlotSDAgent) {
    const DojoHangData* entry = SlotAt(pos);
    if (!entry || entry->_op() == CardHangOP::HangOP_None) stale.push_back(pos);
  }
  for (const int pos : stale) {
    DestroyChibi(dicSlotSDAgent[pos]);
    dicSlotSDAgent.erase(pos);
    if (const auto button = dicSlotButton.find(pos); button != dicSlotButton.end()) {
      if (button->second) engine::Destroy(button->second->GetGameObject());
      dicSlotButton.erase(button);
    }
    // Its billboard stays until the dojo is unloaded.
  }
  for (const auto& [pos, entry] : dicSlotHand) {
    const Game::DojoData& record = *entry._hd;
    const auto chibi = dicSlotSDAgent.find(pos);
    // `AttachPos` runs only for a post without a chibi and fills `dicSlotSDAgent` when it
    // succeeds. `shown` therefore guarantees an entry below, where `[]` would otherwise add an
    // empty one.
    const bool shown = chibi != dicSlotSDAgent.end() ||
                       AttachPos(record.DojoID, record.CardUID, pos, GetLastDuring(record.DojoID, entry));
    if (shown) {
      const Handle<SDAgent> sda = dicSlotSDAgent[pos];
      HonJinGod::Instance()->RegHonjinBB(sda);
      FreshStatus(pos, record.CardUID, sda);
    }
    RefreshSlot(pos);
  }
}

void DojoMgr::RefreshSlot(int pos) {
  const DojoHangData* entry = SlotAt(pos);
  if (!entry) return;
  const float last = GetLastDuring(entry->_hd->DojoID, *entry);
  UpdateSlot(last <= 0 ? CardHangOP::HangOP_Finish : entry->_op(), pos, last);
}

void DojoMgr::UnloadHangSD() {
  for (const auto& [pos, sda] : dicSlotSDAgent) DestroyChibi(sda);
  dicSlotSDAgent.clear();
  for (const auto& [id, sda] : _sdMood) DestroyChibi(sda);
  _sdMood.clear();
  for (const auto& [pos, board] : dicPosBB) DestroyBoardNamed(pos);
  dicPosBB.clear();
}

// Makes the chibi and its billboard for a post. A missing card, design row or agent returns false
// before either map is changed, so a failed call leaves nothing to undo.
bool DojoMgr::AttachPos(int dojoid, int CardUID, int pos, float time) {
  const std::shared_ptr<Card> card = OwnedCard(CardUID);
  if (!card) {
    errmsg = "card == null";
    return false;
  }
  const HangHonjinConfig* row = HangHonjinConfig::_()->GetItem(
      HangHonjinConfig::GetKey(card->config->HeroId, card->config->CardId, static_cast<int>(HonJinTopology::dojo)),
      errmsg);
  if (!row) return false;
  const Handle<SDAgent> sda = HonJinGod::Instance()->LoadHangSDAgent(row, pos, HonJinTopology::dojo,
                                                                     HonJinConfigType::HonjinEventType_Dojo, errmsg);
  if (!sda) return false;
  ExtentionNorra::SetLayer(sda->GetGameObject(), kChibiLayer);
  sda->GetGameObject()->SetName(std::to_string(pos));
  sda->hjtFunction = HonJinTopology::dojo;
  sda->Birth();
  if (const std::string mood = MoodOfPost(pos); !mood.empty() && sda->_HJEvent) sda->_HJEvent->display = mood;
  dicSlotSDAgent.insert_or_assign(pos, sda);
  UtilGame::RefreshCardWeapon(*card->config, 0, sda->GetGameObject());
  AddBB(dojoid, pos, sda, time);
  return true;
}

void DojoMgr::AddBB(int dojoid, int pos, Handle<SDAgent> sda, float time) {
  std::string reason;
  const DojoConfig* row = DojoConfig::_()->GetItem(dojoid, reason);
  Handle<DojoBillBoard> board;
  if (const auto found = dicPosBB.find(pos); found != dicPosBB.end() && found->second) {
    board = found->second;
  } else {
    const Handle<GameObject> made = AssetBundleManager::Instance()->InstantiatePrefab(kBillBoardTemplate);
    board = made->GetComponent<DojoBillBoard>();
    made->SetActive(true);
    made->GetTransform()->SetParent(CBGameUIManager::Instance()->BillBoard()->GetTransform(), false);
    // `DestroyBoardNamed` finds the board under the billboard root by this name.
    made->SetName(std::to_string(pos));
    made->GetTransform()->SetLocalScale(Vector3(1));
    dicPosBB.insert_or_assign(pos, board);
  }
  board->Refreash(CardHangOP::HangOP_None, pos, sda->GetTransform(), time, row ? row->DojoInterval : -1);
}

void DojoMgr::UpdateSlot(CardHangOP op, int pos, float lasttime) {
  const auto board = dicPosBB.find(pos);
  const auto chibi = dicSlotSDAgent.find(pos);
  // Does nothing until the post has both a live chibi and a live board, so callers need not check
  // whether the scene is loaded.
  if (board == dicPosBB.end() || !board->second || chibi == dicSlotSDAgent.end() || !chibi->second) return;
  board->second->Refreash(op, pos, chibi->second->GetTransform(), lasttime, -1);
  if (op != CardHangOP::HangOP_Finish) return;
  if (const Handle<engine::BehaviourTree> tree = chibi->second->GetMainBT())
    tree->SetVariable("idlename", engine::Any(std::string(kWinIdle)));
}

void DojoMgr::RemoveBB(int pos) {
  const auto found = dicPosBB.find(pos);
  if (found == dicPosBB.end()) return;
  DestroyBoardNamed(pos);
  dicPosBB.erase(found);
}

void DojoMgr::DestroyBoardNamed(int pos) {
  const Handle<GameObject> root = CBGameUIManager::Instance()->BillBoard();
  if (const Handle<GameObject> board = root ? root->FindChild(std::to_string(pos)) : nullptr) engine::Destroy(board);
}

// Hides by scale 0 rather than by deactivating, so the boards stay active and keep their entries
// in `dicPosBB`. A board made later starts at scale 1, whatever was set here.
void DojoMgr::EnableBB(bool flag) {
  for (const auto& [pos, board] : dicPosBB) {
    if (board) board->GetTransform()->SetLocalScale(Vector3(flag ? 1.0f : 0.0f));
  }
}

void DojoMgr::LoadMoodSD() {
  for (const int id : kMoodChibis) {
    const HonJinConfig* row = HonJinConfig::_()->GetItem(id, errmsg);
    if (!row) continue;
    Handle<SDAgent> sda;
    UpdateStory(row, HonJinTopology::dojo, sda);
    if (!sda) continue;
    sda->GetGameObject()->SetName(std::to_string(id));
    if (sda->_HJEvent) sda->_HJEvent->EventType = HonJinConfigType::HonjinEventType_Dojo;
    _sdMood.insert_or_assign(id, sda);
  }
}

void DojoMgr::UpdateStory(const HonJinConfig* hjc, HonJinTopology honjinname, Handle<SDAgent>& _sdStory) {
  _sdStory = HonJinGod::Instance()->LoadShinjuku(hjc->HonjinID, honjinname, errmsg);
  if (!_sdStory) return;
  ExtentionNorra::SetLayer(_sdStory->GetGameObject(), kChibiLayer);
  _sdStory->Birth();
}

void DojoMgr::RefreshPos() {
  for (const auto& [pos, button] : dicSlotButton) {
    const auto chibi = dicSlotSDAgent.find(pos);
    if (chibi != dicSlotSDAgent.end() && chibi->second) SetPos(chibi->second->GetTransform()->Position(), button);
  }
}

void DojoMgr::SetPos(Vector3 wpos, Handle<Transform> cc) {
  if (!cc) return;
  // A point without a place on the UI gives no value, and the button then stays where it was.
  if (const std::optional<Vector3> onUi = DojoBillBoard::ToUi(wpos)) cc->SetPosition(*onUi);
}

void DojoMgr::FreshStatus(int /*pos*/, int /*CardUID*/, Handle<SDAgent> /*sda*/) {}

}  // namespace vorda
