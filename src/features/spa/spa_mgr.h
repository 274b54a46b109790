// The spa of the home base: its numbered slots, in which heroines take timed stays that the server runs.
#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton/singleton_mono.h"
#include "design/home/hon_jin_topology.h"
#include "net/records/spa_records.h"

namespace vorda {

class CardConfig;
class CProcess;
class SDAgent;
class SpaBillBoard;

/// One slot as the client sees it: the server's record and the state that the client shows.
class SpaHangData {
 public:
  /// Real seconds since start-up at which the stay's time was last synchronised; 0 until then.
  float LocalStartTime = 0;
  Game::CardHangOP _op = Game::CardHangOP::HangOP_None;
  Game::HangData _hd;
};

/// An entry of the heroine choice screen: her card, and her slot if she has one. A filler has hero id -1.
struct SpaCard {
  SpaCard() = default;
  SpaCard(int heroid, const CardConfig* c, std::shared_ptr<SpaHangData> lhd);
  int GetOrder() const;
  /// Negative puts this entry first.
  int CompareTo(const SpaCard& other) const;

  int _Pos = -1;
  const CardConfig* _Card = nullptr;
  std::shared_ptr<SpaHangData> _LocalHangData;
  int _Heroid = -1;
};

/// Keeps the spa's slots as the server pushes them, proposes and requests stays, builds the slots' chibis and
/// billboards in the spa scene, runs the finish of a stay with its story and favor, and holds the shower gel's state
/// and the milk recovery. The spa's scripts call its public operations.
class SpaMgr : public SingletonMono<SpaMgr> {
 public:
  /// The spa's zone, whose posts are 12xx.
  static constexpr int kTopology = 12;
  /// The choice screen is padded with empty entries to this many.
  static constexpr int kListLength = 10;
  static constexpr char kBillBoardTemplate[] = "uimain/panels/BBSpa";
  /// The idle of a heroine whose stay is over.
  static constexpr char kDizzyIdle[] = "B_bath_yun";

  // Fed by the server.

  /// `isadd` false for the login snapshot, which replaces every slot; true for a push, which merges.
  void CacheHangData(const std::vector<Game::HangData>& data, bool isadd);
  /// She has left the spa.
  void HangRemove(int HeroID);
  /// The server has accepted `hangReq`.
  void HangOPCallBack(const Game::HangOPReq& hangReq);

  // Queries.

  /// Seconds that the stay has run by the server's clock, at most its `MaxHangTime`.
  int64_t GetDuring(const SpaHangData& shd) const;
  /// The first free post within the player's limit, or -1.
  int GetFreePos() const;
  /// Whether the post is among the first posts, up to the player's limit, of the place last loaded.
  bool IsUnLock(int pos) const;
  /// Whether she already occupies a slot, with the hint that says so.
  bool IsRepeatHeroid(int HeroId, std::string& errorcode) const;
  /// The spa wants the player: a stay is over, a hair wash waits, or a slot is free for a heroine who could take it.
  bool IsNeedFinishSpa() const;
  std::vector<SpaCard> GetSpaCardList();
  /// -1 gives the first candidate.
  const CardConfig* GetCard(int uid) const;
  void GetCurrentCard();
  /// The slot at the post; null for none.
  std::shared_ptr<SpaHangData> SlotAt(int pos) const;

  // Operations.

  void Hang(int HeroID, Game::CardHangOP op, int Pos);
  void Hang_Up(int heroid);
  void Hang_Up_Ready(int slotID);
  void Hang_Dn_Ready(int pos);
  void UnloadReady();
  bool Hang_Dn(std::shared_ptr<SpaHangData> lhd);
  /// An entry of the choice screen or a slot was tapped.
  bool Click(int heroid, std::shared_ptr<SpaHangData> lhd);
  /// A slot's chibi was tapped. True when the hub is to blur the scene.
  bool EnterPainting(int slotid);
  void UpdateSlot(Game::CardHangOP op, int slot, std::shared_ptr<SpaHangData> lhd);

  // The finish of a stay.

  /// The player confirms that she leaves: the finish is sent.
  void NWDn(const Game::HangData& _HangData);
  /// The server's finish: her spa story and the favor gained.
  void NWDnCallBack(const Game::HangFinishData& finishdata);
  /// Closes the portrait and returns the home base to normal.
  void PaintingCallback(bool closepp);

  // The scene.

  void OnLevelLoaded(HonJinTopology t);
  void SpaMEnter();
  void SpaMLeave();
  void HonjinMLeave();
  void Unload();
  void EnableSpa(bool flag);
  void RefreshSPABB();
  void LoadHangSD();
  void UnloadHangSD();
  /// Lets a chibi idle in the dizzy look of a stay that is over.
  static void Dizzy(Handle<SDAgent> sda);

  // The shower gel and the milk.

  void UpdateHangDoveItemList(const Game::HangDoveData& lll);
  void UpdateGel();
  std::string GetgelrewardIcon() const;
  /// True when there is nothing to collect.
  bool onShowerGelClick();
  bool IsEnterSpaMilk() const { return _IsEnterSpaMilk; }
  void EnterMilkSpaMgr(bool isEnter);
  void ShowSpaMilkRecovery(int slotid);
  void SpaMilkRecoverySendRPC();
  void ReLoadArtistContentHero(int hid, Handle<GameObject> artist);

  tsl::ordered_map<int, Handle<GameObject>> dicAllSlotGo;
  tsl::ordered_map<int, Handle<SpaBillBoard>> dicSlotButton;
  tsl::ordered_map<int, Handle<SDAgent>> dicSlotSDAgent;
  /// The last diagnostic: why a chibi, a portrait or a story could not be made.
  std::string errmsg;
  /// The heroines who can take a stay, by hero id.
  tsl::ordered_map<int, const CardConfig*> VCards;
  tsl::ordered_map<int, std::shared_ptr<SpaHangData>> dicPosHand;
  /// The server's last record of each post.
  tsl::ordered_map<int, Game::HangData> cacheHDs;
  /// Runs on each slot that a refresh starts; set by the login's full refresh alone, so that it stamps every stay.
  Action<SpaHangData&> m_CallBackUpdateHangData;
  /// The post of the stay whose finish was asked for or whose story runs; -1 for none.
  int _DnPos = -1;
  /// The stay whose finish was asked for, as it stood when it was asked: a finish resent after a reconnect is answered
  /// once the reconnect's login has already emptied her slot.
  std::optional<Game::HangData> _leaving;
  std::optional<Game::HangData> _hangData;
  std::optional<Game::HangFinishData> _finishData;
  std::vector<const CardConfig*> orderCard;
  HonJinTopology _HonJinTopology = HonJinTopology::away;
  std::string _errcode;
  Handle<SDAgent> _sdNewbie;
  Handle<GameObject> goShowerGel;
  bool freshLoad = false;
  std::optional<Game::HangDoveData> _HangDoveData;
  bool _IsEnterSpaMilk = false;
  /// A milk recovery is being shown; no other starts meanwhile.
  bool isProcess = false;
  int m_milkHeroId = 0;

 protected:
  void OnAwake() override;
  void OnFrame() override;

 private:
  void UpdateHandData(const std::vector<Game::HangData>& records);
  void UpdateHangLocalStartTime(SpaHangData& lhd);
  void RaiseRedPoint();
  void RefreshChoiceList();
  bool IsFreeForSpa(int heroid) const;

  void ShowPainting(std::shared_ptr<SpaHangData> lhd);
  void ShowCardPaintingCallback(std::shared_ptr<SpaHangData> lhd);
  void DelayEnterStory(std::shared_ptr<SpaHangData> shd, const Game::HangFinishData& finishdata);
  bool EnterStory(const Game::HangData& hd);
  void FavorShow();
  void StoryCompleteDelegate(Handle<CProcess> p);
  void StoryCloseDelegate(Handle<CProcess> p);
  void RealDn();
  void StoryFinish();
  void FavorUp(int heroID);
  /// The spa camera's completion, which has nothing to do.
  void Done(bool flag);

  void StructSpaTopo();
  void DeStructSpatopo();
  bool AttachPos(int Heroid, int pos);
  void FreshStatus(int pos, int CardUID, Handle<SDAgent> sda);
  void DestroyChibi(Handle<SDAgent> sda);
  bool UpdateLoad();

  void AddGelHint();
  void RemoveGelHint();
  void DeletegoShowerGel();
  void NewbieUpdateState();
  /// The attendant's billboard tap.
  void onShowerGelClick(Handle<SDAgent> sda);
  /// Zooms the spa camera out; `cb` is not used.
  void Reset(Action<bool> cb);
  void FinishMilk(Handle<SpaBillBoard> board);
};

}  // namespace vorda
