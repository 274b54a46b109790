// The spa scene: a slot object and a billboard at each post, and a chibi in each occupied slot.
#include "assets/asset_bundle_manager.h"
#include "core/objects/hierarchy.h"
#include "design/cards/card_config.h"
#include "design/home/hang_configs.h"
#include "design/home/hon_jin_config.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/scene/transform.h"
#include "features/spa/spa_bill_board.h"
#include "features/spa/spa_choose_panel.h"
#include "features/spa/spa_mgr.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/sd_spine_animation_controller.h"
#include "home/hub/hon_jin_god.h"
#include "home/incidents/incident_mgr.h"
#include "home/walk/mahatten.h"
#include "home/walk/wow.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// The render layer of the spa's chibis.
constexpr int kChibiLayer = 15;

}  // namespace

// Puts the dizzy idle in two places, the behaviour tree's variable and the animation controller. A
// null agent is ignored, and an agent that lacks one of the two parts still gets the other.
void SpaMgr::Dizzy(Handle<SDAgent> sda) {
  if (!sda) return;
  if (const Handle<engine::BehaviourTree> tree = sda->GetMainBT()) {
    tree->SetVariable("idlename", engine::Any(std::string(kDizzyIdle)));
  }
  if (const Handle<SDSpineAnimationController> animation = sda->AnimationController()) {
    // The name goes in before Stop and Continue, so that the restarted playback can pick it up.
    animation->EditorIdleName = kDizzyIdle;
    animation->Stop();
    animation->Continue();
  }
}

// Stores the topology for every level, because OnFrame and SpaMLeave test it. Only arriving in the
// spa arms freshLoad; another level disarms it, so a load still waiting is dropped.
void SpaMgr::OnLevelLoaded(HonJinTopology t) {
  _HonJinTopology = t;
  if (t != HonJinTopology::spa) {
    freshLoad = false;
    return;
  }
  CBGameUIManager::Instance()->CacheUISource("SpaChoosePanel");
  CBGameUIManager::Instance()->CacheUISource("PaintingPanel");
  // Slots and boards are built at once, while the chibis wait for a later frame through freshLoad.
  StructSpaTopo();
  freshLoad = true;
}

// A non-empty dicAllSlotGo means the scene is already built, and the call then does nothing, not
// even the refresh at the end. DeStructSpatopo has to empty that map before a rebuild. If the map
// of way points is missing, dicAllSlotGo stays empty and a later call tries again.
void SpaMgr::StructSpaTopo() {
  if (!dicAllSlotGo.empty()) return;
  Handle<Mahatten> map;
  if (WoW::GetMahatten("spa", map) && map) {
    const Handle<GameObject> root = CBGameUIManager::Instance()->BillBoard();
    for (const HangConfig* row : HangConfig::_()->GetItems(kTopology)) {
      const int post = row->HonjinPost;
      const Handle<Transform> slot = UtilNorra::CreateGameObject(std::to_string(post));
      slot->SetPosition(map->GetWayPointPos(post));
      // Recorded before the board is made, so a post whose board fails still has a slot object
      // where AttachPos can put a chibi.
      dicAllSlotGo[post] = slot->GetGameObject();
      const Handle<GameObject> made = AssetBundleManager::Instance()->InstantiatePrefab(kBillBoardTemplate);
      const Handle<SpaBillBoard> board = made ? made->GetComponent<SpaBillBoard>() : nullptr;
      if (!board) {
        if (made) engine::Destroy(made);
        continue;
      }
      made->GetTransform()->SetParent(root->GetTransform(), false);
      made->SetName(std::to_string(post));
      made->GetTransform()->SetLocalScale(Vector3(1));
      board->bindobj = slot->GetGameObject();
      board->SetIsUnLock(IsUnLock(post));
      board->SetStatus(Game::CardHangOP::HangOP_None, nullptr);
      dicSlotButton[post] = board;
    }
  }
  // Runs after the loop above, so that the blank HangOP_None status can't follow a real one.
  for (const SpaCard& entry : GetSpaCardList()) {
    if (entry._LocalHangData) UpdateSlot(entry._LocalHangData->_op, entry._Pos, entry._LocalHangData);
  }
}

// Boards go before slots because each board's bindobj refers to its slot object. Emptying both
// maps is what lets StructSpaTopo build again.
void SpaMgr::DeStructSpatopo() {
  for (const auto& [post, board] : dicSlotButton) {
    if (!board) continue;
    board->Remove();
    board->GetTransform()->SetParent(nullptr);
    engine::Destroy(board->GetGameObject());
  }
  dicSlotButton.clear();
  for (const auto& [post, slot] : dicAllSlotGo) {
    if (slot) engine::Destroy(slot);
  }
  dicAllSlotGo.clear();
}

void SpaMgr::OnFrame() {
  if (_HonJinTopology == HonJinTopology::spa) UpdateLoad();
}

// Returns true only for the call that loads. While the incident manager forbids loading, freshLoad
// stays set and the next frame asks again.
bool SpaMgr::UpdateLoad() {
  if (!freshLoad || IncidentMgr::Instance()->IsForbidLoad()) return false;
  // Cleared before the load, so one arming gives one load. A post whose chibi fails to attach is
  // not retried on the next frame.
  freshLoad = false;
  LoadHangSD();
  return true;
}

// Leaves dicSlotSDAgent alone: the caller must erase the entry or clear the map, or a handle to
// the destroyed chibi stays behind.
void SpaMgr::DestroyChibi(Handle<SDAgent> sda) {
  if (!sda) return;
  HonJinGod::Instance()->UnregHonjinBB(sda);
  sda->GetTransform()->SetParent(nullptr);
  engine::Destroy(sda->GetGameObject());
}

// Brings the chibis in line with dicPosHand and can be called repeatedly. If posts 1 and 2 have
// chibis, the slot of 2 is gone and 3 is newly occupied, then 2 is destroyed, 1 is kept and
// registered again, and 3 gets a new chibi.
void SpaMgr::LoadHangSD() {
  // The posts are collected first, since erasing from dicSlotSDAgent while looping over it would
  // invalidate the loop's iterator.
  std::vector<int> stale;
  for (const auto& [post, sda] : dicSlotSDAgent) {
    const std::shared_ptr<SpaHangData> slot = SlotAt(post);
    if (!slot || slot->_op == Game::CardHangOP::HangOP_None) stale.push_back(post);
  }
  for (const int post : stale) {
    DestroyChibi(dicSlotSDAgent[post]);
    dicSlotSDAgent.erase(post);
  }
  const Handle<HonJinGod> hub = HonJinGod::Instance();
  // A copy: attaching a chibi may not change the slots, but a screen refreshed on the way might.
  const auto slots = dicPosHand;
  for (const auto& [post, slot] : slots) {
    if (!slot) continue;
    const auto chibi = dicSlotSDAgent.find(post);
    if (chibi != dicSlotSDAgent.end() && chibi->second) {
      hub->RegHonjinBB(chibi->second);
      FreshStatus(post, slot->_hd.HeroID, chibi->second);
      UpdateSlot(slot->_op, post, slot);
      continue;
    }
    // A failed post is skipped along with its board update, and the remaining posts still load.
    if (!AttachPos(slot->_hd.HeroID, post)) continue;
    UpdateSlot(slot->_op, post, slot);
    // AttachPos returned true, so the entry exists and is not null; the index operator adds
    // nothing here.
    const Handle<SDAgent> sda = dicSlotSDAgent[post];
    hub->RegHonjinBB(sda);
    FreshStatus(post, slot->_hd.HeroID, sda);
    // The limit itself counts as full: with a MaxHangTime of 3600, a duration of 3599 keeps the
    // usual idle and 3600 makes the chibi dizzy.
    if (GetDuring(*slot) >= slot->_hd.MaxHangTime) Dizzy(sda);
  }
  RefreshChoiceList();
}

// Returns false, with dicSlotSDAgent untouched, when the card, its config row or the agent can't
// be had. A success overwrites the entry without destroying the old chibi, so the caller must
// first check that the post has none, as LoadHangSD does.
bool SpaMgr::AttachPos(int Heroid, int pos) {
  const auto card = VCards.find(Heroid);
  if (card == VCards.end()) {
    errmsg = "card == null";
    return false;
  }
  const HangHonjinConfig* row =
      HangHonjinConfig::_()->GetItem(HangHonjinConfig::GetKey(Heroid, card->second->CardId, kTopology), errmsg);
  if (!row) return false;
  const Handle<SDAgent> sda = HonJinGod::Instance()->LoadHangSDAgent(row, pos, HonJinTopology::spa,
                                                                     HonJinConfigType::HonjinEventType_Spa, errmsg);
  if (!sda) return false;
  sda->hjtFunction = HonJinTopology::spa;
  sda->GetGameObject()->SetName(std::to_string(pos));
  ExtentionNorra::SetLayer(sda->GetGameObject(), kChibiLayer);
  sda->Birth();
  dicSlotSDAgent[pos] = sda;
  if (const auto board = dicSlotButton.find(pos); board != dicSlotButton.end() && board->second) {
    sda->AddCompleteEvent(Bind(board->second, &SpaBillBoard::SDAgentVisible));
  }
  // StructSpaTopo put the slot object on the way point, so a zero local position stands the chibi
  // there. Without a slot object the chibi stays unparented, and the attachment still counts as a
  // success.
  if (const auto slot = dicAllSlotGo.find(pos); slot != dicAllSlotGo.end() && slot->second) {
    sda->GetTransform()->SetParent(slot->second->GetTransform());
    sda->GetTransform()->SetLocalPosition(Vector3(0));
  }
  return true;
}

// Copies the event state cached for the post to the hero. An unknown card, hero or record leaves
// everything as it was.
void SpaMgr::FreshStatus(int pos, int CardUID, Handle<SDAgent> /*sda*/) {
  if (!VCards.contains(CardUID)) return;
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(CardUID);
  const auto record = cacheHDs.find(pos);
  if (hero && record != cacheHDs.end()) hero->HeroEvent = record->second.EventState;
}

void SpaMgr::UnloadHangSD() {
  for (const auto& [post, sda] : dicSlotSDAgent) DestroyChibi(sda);
  dicSlotSDAgent.clear();
}

// Unlike SpaMLeave this works in any topology and arms freshLoad, so the next permitted UpdateLoad
// loads the chibis again.
void SpaMgr::Unload() {
  UnloadHangSD();
  DeStructSpatopo();
  freshLoad = true;
}

// Must run while _HonJinTopology is still the spa; once OnLevelLoaded has stored another level,
// this returns early and nothing is torn down.
void SpaMgr::SpaMLeave() {
  if (_HonJinTopology != HonJinTopology::spa) return;
  // Chibis are children of the slot objects, so they are unregistered and detached before those
  // are destroyed.
  UnloadHangSD();
  DeStructSpatopo();
  _IsEnterSpaMilk = false;
}

void SpaMgr::SpaMEnter() {
  AddGelHint();
  UpdateGel();
  NewbieUpdateState();
}

void SpaMgr::HonjinMLeave() { RemoveGelHint(); }

// Posts whose board could not be made have no entry in dicSlotButton and are passed over.
void SpaMgr::EnableSpa(bool flag) {
  for (const auto& [post, board] : dicSlotButton) {
    if (board) board->EnableSpa(flag);
  }
}

void SpaMgr::RefreshSPABB() {
  for (const auto& [post, board] : dicSlotButton) {
    if (board) board->RefreshSPABB();
  }
}

}  // namespace vorda
