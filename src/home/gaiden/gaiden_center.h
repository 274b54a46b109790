// The player's side stories: timed jobs on which a heroine is sent from a numbered dispatch slot.
#pragma once

#include <tsl/ordered_map.h>

#include <map>
#include <memory>
#include <vector>

#include "core/singleton/singleton_mono.h"
#include "design/items/item.h"
#include "net/records/enums.h"
#include "net/records/side_story_records.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/widgets/panels/u_list.h"

namespace Game {
struct HonjinDate;
}

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class Hero;
class HonjinGaidenConfig;
class SDAgent;

/// Holds the slot records and the history that the server sends, answers the home-base screens' questions about them,
/// draws the marks over side-story chibis and sends the award and give-up requests.
///
/// A slot's record is shared by the slot map and the map of locations, so a change through one shows in the other.
class GaidenCenter : public SingletonMono<GaidenCenter> {
 public:
  enum class GaidenCellT { Normal = 0, Doing = 1, Finished = 2, Lock = 3 };
  using Slot = std::shared_ptr<Game::HonjinGaiden>;

  // What the server sends: the login snapshot replaces, the pushes merge.
  void UpdateDataTotal(const std::vector<Game::HonjinGaiden>& HonjinGaiden);
  void UpdateData(const Game::HonjinGaidenList& data);
  void UpdateDataTotal(const std::vector<Game::GaidenHistory>& data);
  void UpdateData(const Game::GaidenHistoryList& data);

  // Questions.
  bool IsHonjinAward(int honjinId) const;
  bool IsAwardSDAgent(int honjinId) const;
  Game::HeroState IsHeroDDDDD(int heroid) const;
  /// Under way with its chibi placed.
  bool IsDDDDD(int gaidenid) const;
  /// True as well for a side story without a row.
  bool IsLock(int gaidenid) const;
  /// The history record, or null.
  const Game::GaidenHistory* IsDoing(int gaidenid) const;
  /// Whether the home-base screens should draw the player's attention to the dispatch screen.
  bool IsAnyFinish() const;
  /// Each series of the side story, in table order.
  static std::vector<const HonjinGaidenConfig*> GetGaidenConfigCellArray(int gaidenid);
  static bool IsHalfRewardByHeroFatigue(const Hero& _hero);

  // Marks over the chibis.
  void RefreshHonjinHUD(const Game::HonjinDate& date);
  void RefreshSDAgentHUD(int honjindid);

  // Requests.
  void StartHonjinAward(int honjinId);
  /// The same after ten seconds, on the shared host.
  static Routine _StartHonjinAward(int honjinId);
  bool StartAwardSDAgent(int honjinId);
  void StartAward(int pos, Action<> callback);
  void StartAward(const Game::GaidenAwardReq& req, Action<> callback);
  void StartGiveUp(int pos);
  /// The success steps of the award and the give-up.
  void Gaiden_AWARD();
  void Gaiden_GIVEUP();

  // Rewards cut by fatigue.
  static ItemList IsHalfRewardList(const UList<ItemTips>& FinishRewarditemList, const ItemList& rewardList,
                                   int FatigueModity);
  static ItemList CopyRewardList(const ItemList& rewardList);
  static void HeroFatigueStyle(const Hero& _hero, Handle<engine::Text> value, Handle<engine::Image> process,
                               Handle<engine::Image> lv);

  /// By ascending position; the companion records (10000 and above) come last.
  std::map<int, Slot> dicHonjinGaiden;
  /// For each location where a slot's chibi stands, that slot's record.
  tsl::ordered_map<int, Slot> dicRefreshSDAgent;
  tsl::ordered_map<int, Game::GaidenHistory> dicGaidenHistory;
  /// Composed by the dispatch screen.
  Game::GaidenStartReq AddGsr;
  Game::GaidenStartReq AwardGsr;

 private:
  void OnAwake() override;
  /// The chibi that the incident manager shows at the location, if any.
  static Handle<SDAgent> ChibiAt(int honjinId);
  static void DrawAwardMark(Handle<SDAgent> chibi, const Game::HonjinGaiden& slot);
};

}  // namespace vorda
