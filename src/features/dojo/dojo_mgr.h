// The dojo: cards placed in its training slots for timed stays, which the server runs.
#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <string>

#include "core/singleton/singleton_mono.h"
#include "design/home/hang_configs.h"
#include "design/home/hon_jin_topology.h"
#include "net/records/spa_records.h"

namespace vorda {

class DojoBillBoard;
class HonJinConfig;
class SDAgent;

/// One slot: its record and its state.
class DojoHangData {
 public:
  explicit DojoHangData(std::shared_ptr<Game::DojoData> record, CardHangOP op = CardHangOP::HangOP_Start);

  CardHangOP _op() const { return _CardHangOP; }
  void Set_op(CardHangOP op) { _CardHangOP = op; }

  /// The slot's record; for a slot that the server sent, the cached record itself, so its later changes show here.
  std::shared_ptr<Game::DojoData> _hd;
  /// The real-time clock when the slot was made, which counts a stay on from the server's time at login.
  double _clientinittime = 0;

 private:
  CardHangOP _CardHangOP = CardHangOP::HangOP_None;
};

/// The dojo's slots as the server last sent them, with the cards placed here on the way to a start; and, while the dojo
/// is the home base's scene, each slot's chibi with its billboards, and the dojo's two mood chibis.
class DojoMgr : public SingletonMono<DojoMgr> {
 public:
  /// The remaining time of a slot that has not started.
  static constexpr float kNotStarted = 2147483648.0f;

  // Fed by the server.

  /// The login snapshot's slots.
  void CacheHangData(const std::vector<Game::DojoData>& records);
  /// A pushed slot.
  void CacheHangData(const Game::DojoData& record);
  void RemoveHangData(int CardUID);
  /// Keeps the result of a stay that ended; the acknowledgement of its finish shows it in the window that asked.
  void OnDojoResult(const Game::DojoFinishResult& data);
  void DojoStartCallBack();
  void DojoFinishCallBack();

  // Called by the dojo's screens and the hub.

  /// Ready places a card in a free slot and asks to start it; Start asks again. Other states do nothing.
  void Hang(int CardUID, int dojoid, CardHangOP op, int Pos);
  /// Asks again to start the card placed at `pos`.
  void Hang_Up_Ready(int pos);
  /// Takes the card placed at `pos` out again, without asking the server.
  void Hang_Dn_Ready(int pos);
  /// Opens the window that ends a stay in that state.
  void Hang_Dn(int carduid, CardHangOP _op);
  /// A tap on a slot's chibi. True when a window was asked for.
  bool EnterPainting(int pos);
  /// The slots with a card in them.
  int UsedSlots() const;
  /// A free slot, drawn at random, or -1.
  int GetFreePos() const;
  /// True, with the hint in `errorcode`, when a card of hers is in a slot.
  bool IsRepeatHeroid(int HeroID, std::string& errorcode) const;
  /// Seconds left of the slot's stay: -1 once it is over, `kNotStarted` before it has begun.
  float GetLastDuring(int dojoid, const DojoHangData& dhd) const;
  /// The state that the slot shows: a running stay whose time is up counts as over.
  CardHangOP StateOf(const DojoHangData& dhd) const;
  void RemoveCard(int carduid);
  void UpdateData(const Game::DojoData& record);
  void UpdateHandData();

  /// The slot at that position; null when it is empty.
  const DojoHangData* SlotAt(int pos) const;
  /// The slot that holds the card; null when none does.
  const DojoHangData* SlotOfCard(int carduid) const;
  const tsl::ordered_map<int, DojoHangData>& Slots() const { return dicSlotHand; }
  const Game::DojoFinishResult& LastResult() const { return _DojoFinishResult; }

  // The scene.

  void OnLevelLoaded(HonJinTopology t);
  bool UpdateLoad();
  void Unload();
  void LoadHangSD();
  void UnloadHangSD();
  bool AttachPos(int dojoid, int CardUID, int pos, float time);
  void AddBB(int dojoid, int pos, Handle<SDAgent> sda, float time);
  void UpdateSlot(CardHangOP op, int pos, float lasttime);
  /// Shows the slot's state again, as its remaining time now makes it.
  void RefreshSlot(int pos);
  void RemoveBB(int pos);
  void EnableBB(bool flag);
  void LoadMoodSD();
  void UpdateStory(const HonJinConfig* hjc, HonJinTopology honjinname, Handle<SDAgent>& _sdStory);
  void RefreshPos();
  void SetPos(Vector3 wpos, Handle<Transform> cc);
  void FreshStatus(int pos, int CardUID, Handle<SDAgent> sda);

  std::string errmsg;

 protected:
  void OnAwake() override;
  void OnFrame() override;

 private:
  void DestroyChibi(Handle<SDAgent> sda);
  /// The billboard root's child named by the post.
  void DestroyBoardNamed(int pos);
  /// Asks the window over the dojo to run one of its end-of-stay functions for the card.
  void CallWindow(const std::string& function, int carduid) const;

  tsl::ordered_map<int, DojoHangData> dicSlotHand;
  tsl::ordered_map<int, std::shared_ptr<Game::DojoData>> cacheHDs;
  Game::DojoStartData _DojoStartData;
  Game::DojoFinishResult _DojoFinishResult;

  tsl::ordered_map<int, Handle<SDAgent>> dicSlotSDAgent;
  tsl::ordered_map<int, Handle<Transform>> dicSlotButton;
  tsl::ordered_map<int, Handle<DojoBillBoard>> dicPosBB;
  tsl::ordered_map<int, Handle<SDAgent>> _sdMood;
  HonJinTopology _HonJinTopology = HonJinTopology::away;
  bool freshLoad = false;
};

}  // namespace vorda
