#pragma once

#include <tsl/ordered_map.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton/singleton_mono.h"
#include "design/heroes/hero_config.h"
#include "net/records/card_records.h"
#include "net/records/hero_records.h"
#include "net/records/result_codes.h"

namespace vorda {

class Card;
class Command;
class CProcess;
class DialogConfig;
class PlayerRoadConfig;
class WarriorRoadConfig;

/// Keeps each heroine's record as the server sent it, and answers from it what the growth road asks: which nodes are
/// studied or could be, which profile entries and voice lines are known, and where a red point belongs.
///
/// Each topic below is defined in the file that its heading names.
class GrowRoadMgr : public SingletonMono<GrowRoadMgr> {
 public:
  static constexpr int Player = HeroConfig::PlayerTreeHeroID;
  /// The preferences that hold what the player has seen of a heroine, as numbers joined by "_".
  static constexpr char GrowRoadRedPref[] = "GrowRoadRedPref_{0}";
  static constexpr char RelationPref[] = "RelationPref_{0}";

  // ---- grow_road_mgr.cpp

  /// The login snapshot; one heroine's new record; an unlocked entry.
  void UpdateGRData(const std::vector<Game::HeroData>& datas);
  void UpdateGRData(const Game::HeroData& data);
  void UpdateGRData(const Game::HeroInfoData& data);
  /// `data` with `hd` after its entries.
  static std::vector<Game::HeroInfo> AddNew(const std::vector<Game::HeroInfo>& data, const Game::HeroInfo& hd);

  /// Null without a record; good until the next push.
  Game::HeroData* GetHeroData(int heroID);
  static bool IsPlayer(int id);
  static int PlayerID();
  /// She has a record, and lives in the home base.
  bool IsOwn(int id);
  /// True for grid 0, the parent of a root.
  bool IsStudyed(int heroid, int gridid);
  int GetGridUnlockCount(int heroId);
  /// -1 when the player does not own her.
  static int GetHeroPaintingID(int heroId);

  /// Asks to study a node, unless a study is unanswered. The node arrives in her next record.
  void reqStudyClick(int heroId, int gridId);
  void StudyClickCallBack();
  void PlayAwardItem();
  void StartStory(const std::string& path);

  tsl::ordered_map<int, Game::HeroData> DicHeroData;
  /// The study that was last asked for, until it has succeeded.
  Game::GetWarriorRoadReq req;
  /// While it is not -1 a study is refused. Only the answer to a study sets it, back to -1; scripts may set it.
  int16_t _req = -1;

  // ---- grow_road_rules.cpp

  /// Whether a node's requirements are met, its parent aside. False for null.
  bool IsCanLock(const WarriorRoadConfig* wrc);
  bool IsCanLock(const PlayerRoadConfig* wrc);
  /// The total that a node of the player's tree may ask for besides the level; true when it asks for none.
  static bool MeetsSpecialNeed(const PlayerRoadConfig& node);
  static bool IsResourceEnough(const WarriorRoadConfig* wrc);
  static bool IsResourceEnough(const PlayerRoadConfig* wrc);
  /// The studied nodes that belong to her tree.
  int GetRealOwnPoint(int heroId);
  /// The nodes that can be studied now, in table order.
  std::vector<int> GetHeroCanUnlockGird(int heroId);
  /// The sum of the favor levels of a race.
  static int GetRaceTotalFavor(int race);
  /// Counts cards, not heroines.
  static int GetCardStarHeroCount(int cardStar);

  // ---- grow_road_entries.cpp

  Game::HeroInfo* GetHeroInfo(int id, int heroId);
  /// These mark an entry read at once, and report that. The mark is taken back if the server does not accept it.
  void OpenInformaiton(int id, int heroId);
  void OpenSound(int id, int heroId);
  /// A line was heard.
  void RecordSound(int heroId, int id);
  /// The answer to HEROINFO_READ and DIALOG_REPORT, which their request classes pass on.
  /// `errcode` is the text of the report's failure, empty when it was taken.
  void WarriorReadCallBack(Command& cmd, const std::string& errcode);
  bool IsSoundOpen(int heroId, int dialogId);
  void PlaySound(const DialogConfig& dc);
  /// A line's weight in a random choice; 0 when it is never picked.
  int GetSoundWeight(int heroId, int dialogId, bool fromLottery);

  // ---- grow_road_red_points.cpp

  int GetHeroRelationMaxLevel(int heroId, int RelationId);
  int GetRelationUnlockCount(int heroId);
  /// For each of her relations that has a next level: that level if it can be reached, else 0.
  std::vector<int> CheckHeroRelation(int hero);
  void RecordRelationRead(int heroId);
  bool HeroRelationRed(int hero);
  /// A node has become studiable since RecordHeroRead.
  bool HeroGrowroadRed(int heroId);
  void RecordHeroRead(int heroId);
  bool IsHeroRed(int heroId);
  bool IsGrowroadRed();

 private:
  void OnAwake() override;
  struct Report {
    int16_t opcode = 0;
    int heroId = 0;
    Game::HeroInfoData entry;
    /// It marks the first of her entries of that id, where it otherwise marks them all.
    bool firstOnly = false;
    /// What a refusal puts back: the state of each entry that it marked in her record, in their order.
    std::vector<Game::HeroInfoState> statesBefore;
  };

  void onStart();
  void onFinish(Handle<CProcess> process);
  /// Shows the card window's card as a far-view portrait at the window's place, with no line and no touch areas.
  void ShowCardPortrait(const std::shared_ptr<Card>& card);

  /// Null without a record or such an entry.
  Game::HeroInfo* FindEntry(int heroId, const Game::HeroInfoData& entry);
  /// Each entry of her record that the report marks, with its place among them.
  void ForEachMarked(const Report& report, const std::function<void(Game::HeroInfo&, size_t)>& visit);
  /// Marks its entries read and sends it, or keeps it until the reports before it are answered.
  void QueueReport(Report report);
  void SendFirstReport();
  void EndFirstReport(bool accepted);

  std::string _StoryPath;
  /// The session allows one request of a code at a time, so only the first is on its way.
  std::deque<Report> reports;
};

}  // namespace vorda
