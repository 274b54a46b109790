// The slots: what the server says of them, what the player proposes, and what the screens ask.
#include "features/spa/spa_mgr.h"

#include <algorithm>

#include "core/events/world_event.h"
#include "core/util/ordering.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/home/hang_configs.h"
#include "engine/object/enum_names.h"
#include "engine/object/log.h"
#include "engine/object/time.h"
#include "features/spa/spa_bill_board.h"
#include "features/spa/spa_choose_panel.h"
#include "home/hub/hon_jin_god.h"
#include "net/requests/spa_protocols.h"
#include "player/card.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/scripted/cb_lua_panel.h"

namespace vorda {

// Keeps one entry per spa post in dicPosHand, joining the server's records with the proposals that
// the player makes locally. Records enter through CacheHangData or HangRemove, are cached in
// cacheHDs and pass through UpdateHandData into the slots, after which the red point event goes
// out. Hang with HangOP_Ready makes a proposal that stays on the client, while a start or a finish
// is only requested here and the slot waits for a record. Lookups of heroines rest on VCards,
// which GetCurrentCard rebuilds, and the choice list on orderCard, which GetSpaCardList fills.
void SpaMgr::OnAwake() { KeepAcrossSceneLoads(); }
namespace {

using enum Game::CardHangOP;

/// The spa's function in the function table.
constexpr int kSpaFunction = 29;
constexpr char kRedPointEvent[] = "spa_red_point";

// Read afresh on each call, so a raised limit counts at once.
int MaxHang() { return PlayerResources::Instance()->_LimitData.MaxHang; }

// Null while there is no UI manager, so callers test the handle before they use it.
Handle<SpaChoosePanel> OpenChoicePanel() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  return ui ? ui->GetPanel<SpaChoosePanel>() : nullptr;
}

Handle<CBLuaPanel> ScriptPanel() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  return ui ? ui->GetLuaPanel("SpaPanel") : nullptr;
}

}  // namespace

// The choice screen's entries.

SpaCard::SpaCard(int heroid, const CardConfig* c, std::shared_ptr<SpaHangData> lhd)
    : _Pos(lhd ? lhd->_hd.Pos : -1), _Card(c), _LocalHangData(std::move(lhd)), _Heroid(heroid) {}

// An entry without a card gives 1 and hero 5 gives 6, so among heroines the lower hero id comes
// first.
int SpaCard::GetOrder() const { return _Card ? _Card->HeroId + 1 : 1; }

int SpaCard::CompareTo(const SpaCard& other) const {
  // Two slots are ranked by state alone: the larger _op value goes first, and equal states are a
  // tie whoever the heroines are.
  if (_LocalHangData && other._LocalHangData) {
    return static_cast<int>(other._LocalHangData->_op) - static_cast<int>(_LocalHangData->_op);
  }
  if (_LocalHangData) return -1;
  if (other._LocalHangData) return 1;
  const Handle<PlayerResources> store = PlayerResources::Instance();
  const std::shared_ptr<Hero> mine = _Card ? store->GetHero(_Card->HeroId) : nullptr;
  const std::shared_ptr<Hero> theirs = other._Card ? store->GetHero(other._Card->HeroId) : nullptr;
  // Hero data decide only when both heroes are found; otherwise GetOrder does. The tests run from
  // strongest to weakest, so fatigue 80 at favor level 5 still comes before fatigue 60 at level 1.
  if (mine && theirs) {
    const auto none = Game::HeroState::HeroState_None;
    // Differing states matter only if one of them is HeroState_None. Two heroines who are busy in
    // different ways go on to the next test.
    if (mine->HeroState != theirs->HeroState && (mine->HeroState == none || theirs->HeroState == none)) {
      return mine->HeroState == none ? -1 : 1;
    }
    if (mine->UnlockSpa() != theirs->UnlockSpa()) return mine->UnlockSpa() ? -1 : 1;
    if (mine->Fatigue != theirs->Fatigue) return mine->Fatigue > theirs->Fatigue ? -1 : 1;
    if (mine->FavorLevel != theirs->FavorLevel) return mine->FavorLevel < theirs->FavorLevel ? -1 : 1;
    if (mine->FavorNum != theirs->FavorNum) return mine->FavorNum < theirs->FavorNum ? -1 : 1;
  }
  return GetOrder() - other.GetOrder();
}

// Fed by the server.

void SpaMgr::CacheHangData(const std::vector<Game::HangData>& data, bool isadd) {
  if (isadd) {
    // Without the callback a push leaves the local start times of the slots alone.
    m_CallBackUpdateHangData = nullptr;
  } else {
    m_CallBackUpdateHangData = Bind(this, &SpaMgr::UpdateHangLocalStartTime);
    cacheHDs.clear();
    // A new snapshot holds every stay there is: one that it leaves out has ended meanwhile.
    std::vector<int> ended;
    // A proposal is known only to the client, so its absence from the snapshot says nothing and it
    // stays. The posts are gathered first because erasing inside this loop would invalidate its
    // iterator.
    for (const auto& [pos, slot] : dicPosHand) {
      if (!slot || slot->_op != HangOP_Ready) ended.push_back(pos);
    }
    for (const int pos : ended) {
      dicPosHand.erase(pos);
      UpdateSlot(HangOP_None, pos, nullptr);
    }
  }
  for (const Game::HangData& record : data) cacheHDs[record.Pos] = record;
  GetCurrentCard();
  UpdateHandData(data);
  // Outside the spa scene the slots are only recorded, and no chibis are loaded for them.
  if (HonJinGod::Instance()->CurHonJinScene() == HonJinTopology::spa) LoadHangSD();
  // Sent last, so that a listener asking IsNeedFinishSpa is answered from the new records.
  RaiseRedPoint();
}

/// Only what came in now is applied: a post emptied by an older record may since hold a new proposal.
void SpaMgr::UpdateHandData(const std::vector<Game::HangData>& records) {
  for (const Game::HangData& record : records) {
    const int pos = record.Pos;
    const auto found = dicPosHand.find(pos);
    // Hero id 0 marks an emptied post: the entry goes, a proposal included, and the billboard is
    // reset even if there was no entry.
    if (record.HeroID == 0) {
      if (found != dicPosHand.end()) dicPosHand.erase(found);
      UpdateSlot(HangOP_None, pos, nullptr);
      continue;
    }
    std::shared_ptr<SpaHangData> slot;
    if (found != dicPosHand.end() && found->second) {
      slot = found->second;
      // The entry is updated in place, so whoever shares the pointer, such as the callback of an
      // open portrait, sees the new record.
      slot->_hd = record;
      if (record.HeroID < 0) {
        slot->_op = HangOP_None;
        continue;
      }
    } else {
      slot = std::make_shared<SpaHangData>();
      slot->_hd = record;
      dicPosHand[pos] = slot;
    }
    // A record with a heroine sets HangOP_Start whatever the slot was before; this is where a
    // proposal becomes a stay.
    slot->_op = HangOP_Start;
    if (m_CallBackUpdateHangData) m_CallBackUpdateHangData(*slot);
  }
}

// Turns her departure into a blank record for her post and sends it down the same path as a push.
// The search stops at the first slot with her id; if there is none, the heroines and the red point
// are still refreshed.
void SpaMgr::HangRemove(int HeroID) {
  std::vector<Game::HangData> emptied;
  for (const auto& [pos, slot] : dicPosHand) {
    if (slot && slot->_hd.HeroID == HeroID) {
      // Cache and list get the same record, so IsNeedFinishSpa goes on counting the post, now as a
      // free one.
      emptied.push_back(cacheHDs[pos] = Game::HangData{.Pos = pos});
      break;
    }
  }
  GetCurrentCard();
  UpdateHandData(emptied);
  if (HonJinGod::Instance()->CurHonJinScene() == HonJinTopology::spa) LoadHangSD();
  RaiseRedPoint();
}

// Only the choice panel and the local time stamp react here. The slot's _op is left to the records
// that UpdateHandData applies.
void SpaMgr::HangOPCallBack(const Game::HangOPReq& hangReq) {
  if (HonJinGod::Instance()->CurHonJinScene() == HonJinTopology::spa) {
    if (const Handle<SpaChoosePanel> panel = OpenChoicePanel()) {
      panel->Play(hangReq.HeroID);
      if (const std::shared_ptr<SpaHangData> slot = SlotAt(hangReq.Pos)) UpdateHangLocalStartTime(*slot);
    }
  }
  RaiseRedPoint();
}

void SpaMgr::UpdateHangLocalStartTime(SpaHangData& lhd) { lhd.LocalStartTime = static_cast<float>(Time::RealNow()); }

void SpaMgr::RaiseRedPoint() { WorldEvent::Dispatcher(kRedPointEvent); }

// Queries.

/// The server's clock says how long she has stayed. Counting from a local stamp would count from the program's start
/// for any stay that no login or acknowledgement stamped, and show it over at once.
int64_t SpaMgr::GetDuring(const SpaHangData& shd) const {
  // Without a start time the difference below would be the whole server clock, so such a slot
  // counts as not begun.
  if (shd._hd.HangStartTime <= 0) return 0;
  const int64_t elapsed = PlayerResources::Instance()->CurServerTime() - shd._hd.HangStartTime;
  // With a start of 1000 and a limit of 200, a clock of 1300 gives 200 and one of 950 gives 0. The
  // inner max keeps the upper bound from falling below the lower one, which std::clamp does not
  // allow.
  return std::clamp<int64_t>(elapsed, 0, std::max(shd._hd.MaxHangTime, 0));
}

std::shared_ptr<SpaHangData> SpaMgr::SlotAt(int pos) const {
  const auto found = dicPosHand.find(pos);
  return found == dicPosHand.end() ? nullptr : found->second;
}

// Stops at the first post in table order that has no heroine, then holds its index against the
// limit. With a limit of 2 and the first two posts taken, index 2 is found, 2 < 2 fails and the
// answer is -1.
int SpaMgr::GetFreePos() const {
  const std::vector<HangConfig*> rows = HangConfig::_()->GetItems(kTopology);
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::shared_ptr<SpaHangData> slot = SlotAt(rows[i]->HonjinPost);
    if (slot && slot->_hd.HeroID != 0) continue;
    return std::ssize(rows) > 0 && static_cast<int>(i) < MaxHang() ? rows[i]->HonjinPost : -1;
  }
  return -1;
}

bool SpaMgr::IsUnLock(int pos) const {
  const std::vector<HangConfig*> rows = HangConfig::_()->GetItems(static_cast<int>(_HonJinTopology));
  // The count is held between 0 and the number of rows, since begin() + open must stay inside the
  // vector: a limit of 8 over 5 rows tests 5.
  const int open = std::min<int>(std::max(MaxHang(), 0), static_cast<int>(rows.size()));
  return std::any_of(rows.begin(), rows.begin() + open,
                     [pos](const HangConfig* row) { return row->HonjinPost == pos; });
}

// Both sides are looked up in VCards, so a heroine missing there counts as no repeat. The hint is
// cleared on entry and filled only together with a true result.
bool SpaMgr::IsRepeatHeroid(int HeroId, std::string& errorcode) const {
  errorcode.clear();
  const auto candidate = VCards.find(HeroId);
  if (candidate == VCards.end()) return false;
  for (const auto& [pos, slot] : dicPosHand) {
    if (!slot) continue;
    const auto card = VCards.find(slot->_hd.HeroID);
    if (card != VCards.end() && card->second->HeroId == candidate->second->HeroId) {
      errorcode = ExtentionNorra::ToI18n("Spa_Had");
      return true;
    }
  }
  return false;
}

bool SpaMgr::IsFreeForSpa(int heroid) const {
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(heroid);
  // Bathing, on a side story, on an outing or travelling; a state the client does not know leaves her free.
  const auto state = static_cast<int>(hero ? hero->HeroState : Game::HeroState::HeroState_None);
  // The range test leans on the order of the enum: a state placed between these two counts as busy
  // too.
  const bool busy = state >= static_cast<int>(Game::HeroState::HeroState_Hang) &&
                    state <= static_cast<int>(Game::HeroState::HeroState_Travel);
  return hero && hero->UnlockSpa() && hero->Fatigue < hero->FatigueMax && !busy;
}

bool SpaMgr::IsNeedFinishSpa() const {
  const Handle<PlayerResources> store = PlayerResources::Instance();
  if (!store->IsFunctionOpen(kSpaFunction)) return false;
  // Kept as a lambda because it walks all heroes; it runs only once a free post has turned up.
  const auto anyoneFree = [&] {
    return std::ranges::any_of(store->GetAllHero(),
                               [&](const auto& hero) { return hero && IsFreeForSpa(hero->HeroID); });
  };
  const int records = static_cast<int>(cacheHDs.size());
  if (MaxHang() >= records) {
    for (const auto& [pos, record] : cacheHDs) {
      if (record.HeroID >= 1) {
        // A stay begun at 1000 with a MaxHangTime of 600 is over from 1600 on.
        if (store->CurServerTime() - record.HangStartTime >= record.MaxHangTime) return true;
        if (record.EventState == Game::HeroEventType::HeroEventType_CleanHair) return true;
      } else if (anyoneFree()) {
        return true;
      }
    }
  }
  // Posts without a record are free as well: a limit of 3 with two running stays leaves one.
  return MaxHang() > records && anyoneFree();
}

// Starts from nothing, so a heroine whose card or hero row is gone, or whose type is not Normal,
// drops out.
void SpaMgr::GetCurrentCard() {
  VCards.clear();
  const Handle<PlayerResources> store = PlayerResources::Instance();
  for (const auto& [id, hero] : store->HonjinHeros()) {
    if (!hero || hero->HeroID < 0) continue;
    const std::shared_ptr<Card> card = store->GetCardByHeroID(hero->HeroID);
    const HeroConfig* row = HeroConfig::_()->GetData(hero->HeroID);
    if (card && card->config && row && row->Type == HeroType::Normal) VCards[hero->HeroID] = card->config;
  }
}

// Leaves two lasting effects besides its result: dicPosHand is now ordered by hero id, and
// orderCard keeps only the cards of heroines who have no listed slot.
std::vector<SpaCard> SpaMgr::GetSpaCardList() {
  orderCard.clear();
  GetCurrentCard();
  // The slots are walked by their heroines from here on.
  std::vector<std::pair<int, std::shared_ptr<SpaHangData>>> slots(dicPosHand.begin(), dicPosHand.end());
  std::ranges::stable_sort(slots, {}, [](const auto& entry) { return entry.second ? entry.second->_hd.HeroID : 0; });
  dicPosHand = tsl::ordered_map<int, std::shared_ptr<SpaHangData>>(slots.begin(), slots.end());
  for (const auto& [heroid, card] : VCards) {
    if (card->Type != CardType::N) orderCard.push_back(card);
  }
  std::ranges::stable_sort(orderCard,
                           [](const CardConfig* x, const CardConfig* y) { return Card::SortCardConfig(*x, *y) < 0; });
  std::vector<SpaCard> list;
  list.reserve(kListLength);
  for (const auto& [pos, slot] : dicPosHand) {
    if (!slot) continue;
    // GetCard searches orderCard, so a slot whose heroine has a card of type N, or none in VCards,
    // is not listed.
    const CardConfig* card = GetCard(slot->_hd.HeroID);
    if (!card) continue;
    list.emplace_back(slot->_hd.HeroID, card, slot);
    // Taken out so that the loop below does not list her a second time.
    std::erase(orderCard, card);
  }
  const Handle<PlayerResources> store = PlayerResources::Instance();
  for (const CardConfig* card : orderCard) {
    const std::shared_ptr<Hero> hero = store->GetHero(card->HeroId);
    if (hero && hero->OpenHonjin && hero->UnlockSpa()) list.emplace_back(card->HeroId, card, nullptr);
  }
  // Sorted before the padding: a filler's order is 1, so it would otherwise land ahead of hero 5
  // with her 6.
  SortSafely(list, [](const SpaCard& x, const SpaCard& y) { return x.CompareTo(y) < 0; });
  while (list.size() < kListLength) list.emplace_back();
  return list;
}

// Answers from orderCard as GetSpaCardList last left it, so the result depends on that call having
// run.
const CardConfig* SpaMgr::GetCard(int uid) const {
  if (uid == -1) return orderCard.empty() ? nullptr : orderCard.front();
  const auto found = std::ranges::find_if(orderCard, [uid](const CardConfig* card) { return card->HeroId == uid; });
  return found == orderCard.end() ? nullptr : *found;
}

// Operations.

void SpaMgr::Hang(int HeroID, Game::CardHangOP op, int Pos) {
  // These two only go to the server; dicPosHand is not touched until an answer is processed.
  if (op == HangOP_Start || op == HangOP_Finish) {
    HonjinProtocol::SendRPC({.Pos = Pos, .HeroID = HeroID, .CardHangOP = op});
    return;
  }
  if (op != HangOP_Ready) return;
  std::string hint;
  if (!HonJinGod::Instance()->IsEggPain(HeroID, hint)) {
    PopTipsPanel::Show(hint, nullptr);
    return;
  }
  // -1 is how GetFreePos says that no post is open.
  if (Pos == -1) return;
  auto slot = std::make_shared<SpaHangData>();
  slot->_hd = Game::HangData{.HeroID = HeroID, .Pos = Pos};
  slot->_op = HangOP_Ready;
  if (AttachPos(HeroID, Pos)) UpdateSlot(HangOP_Ready, Pos, nullptr);
  dicPosHand[Pos] = slot;
  RefreshChoiceList();
}

void SpaMgr::Hang_Up(int heroid) {
  const int post = GetFreePos();
  if (post == -1) {
    if (const Handle<SpaChoosePanel> panel = OpenChoicePanel()) panel->FullHint(ExtentionNorra::ToI18n("Spa_Full"));
    return;
  }
  Hang(heroid, HangOP_Ready, post);
}

// Turns what the post holds into a start request. An empty post, or a heroine missing from VCards,
// sends nothing.
void SpaMgr::Hang_Up_Ready(int slotID) {
  const std::shared_ptr<SpaHangData> slot = SlotAt(slotID);
  if (slot && VCards.contains(slot->_hd.HeroID)) Hang(slot->_hd.HeroID, HangOP_Start, slot->_hd.Pos);
}

// Takes a proposal back without telling the server. It does not look at _op itself; the callers
// here test for HangOP_Ready first.
void SpaMgr::Hang_Dn_Ready(int pos) {
  const std::shared_ptr<SpaHangData> slot = SlotAt(pos);
  if (!slot || !VCards.contains(slot->_hd.HeroID)) return;
  dicPosHand.erase(pos);
  if (const auto chibi = dicSlotSDAgent.find(pos); chibi != dicSlotSDAgent.end()) {
    // Destroyed before the erase, which invalidates the iterator that leads to the chibi.
    DestroyChibi(chibi->second);
    dicSlotSDAgent.erase(chibi);
  }
  UpdateSlot(HangOP_None, pos, nullptr);
  RefreshChoiceList();
}

void SpaMgr::UnloadReady() {
  // Collected first, because Hang_Dn_Ready erases from the map being walked.
  std::vector<int> ready;
  for (const auto& [pos, slot] : dicPosHand) {
    if (slot && slot->_op == HangOP_Ready) ready.push_back(pos);
  }
  for (const int pos : ready) Hang_Dn_Ready(pos);
}

bool SpaMgr::Hang_Dn(std::shared_ptr<SpaHangData> lhd) {
  ShowPainting(std::move(lhd));
  return true;
}

// Without a slot the tap is a wish to enter, so a free post is sought. With one, the state
// decides: a proposal is withdrawn, a stay opens her portrait.
bool SpaMgr::Click(int heroid, std::shared_ptr<SpaHangData> lhd) {
  if (!HonJinGod::Instance()->IsSpa()) {
    if (const Handle<CBLuaPanel> script = ScriptPanel()) {
      script->ExcAction("SpaClick", {Any(lhd)});
    }
  }
  if (!lhd) {
    Hang_Up(heroid);
    return true;
  }
  switch (lhd->_op) {
    case HangOP_Ready: Hang_Dn_Ready(lhd->_hd.Pos); return true;
    case HangOP_Start:
    case HangOP_Finish: return Hang_Dn(lhd);
    case HangOP_None: return false;
  }
  return false;
}

// A tap that finds no slot or no card of hers tells nobody: `errmsg` keeps the last lookup's reason.
bool SpaMgr::EnterPainting(int slotid) {
  const std::shared_ptr<SpaHangData> slot = SlotAt(slotid);
  if (!slot) return false;
  // Withdrawing a proposal opens no portrait, hence false: the scene is not to be blurred.
  if (slot->_op == HangOP_Ready) {
    Hang_Dn_Ready(slotid);
    return false;
  }
  if (!VCards.contains(slot->_hd.HeroID)) return false;
  return Click(slot->_hd.HeroID, slot);
}

// Changes only the billboard, not dicPosHand, so callers keep the map themselves. A post without a
// billboard is passed over.
void SpaMgr::UpdateSlot(Game::CardHangOP op, int slot, std::shared_ptr<SpaHangData> lhd) {
  engine::Log::Info("UpdateSlot {} Set {}", slot, engine::EnumName(op));
  const auto board = dicSlotButton.find(slot);
  if (board != dicSlotButton.end() && board->second) board->second->SetStatus(op, std::move(lhd));
}

void SpaMgr::RefreshChoiceList() {
  if (const Handle<SpaChoosePanel> panel = OpenChoicePanel()) panel->RefreshFoodList();
}

}  // namespace vorda
