// A heroine's relations with the others: each related heroine's head, favor and next reward, and the ladder of a
// relation's levels. A tap on a head claims the relation's next level, which the server grants or refuses.
#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "net/records/hero_records.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class Card;
class HeroRelationRewardConfig;

class HeroRelationPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// The controls that show one relation.
  struct Set {
    Handle<engine::Image> head;
    Handle<engine::Image> line;
    Handle<Transform> award;
    Handle<GameObject> chara;
  };

  void Fresh(int heroId);
  void FillRelationData(const std::vector<int>& relations);
  void FreshRelation(int relation, const Set& set);
  void FreshAward(const std::vector<HeroRelationRewardConfig*>& rows, int claimed, Handle<Transform> parent,
                  Handle<GameObject> chara);
  static void ActiveAward(Handle<Transform> award, const std::string& path);
  void StartCallbackCo(const std::string& message);
  static Routine HeroRelationCallback(Handle<HeroRelationPanel> self);
  void FreshHeroDate();
  /// Her card of the most stars, the first of them in the store's order; null without cards. Computed once.
  std::shared_ptr<Card> MaxStarCard();

  BIND Handle<engine::Image> Center;
  BIND Handle<engine::Image> Follow1;
  BIND Handle<engine::Image> Follow2;
  BIND Handle<engine::Image> Follow3;
  BIND Handle<engine::Image> Follow4;
  BIND Handle<engine::Image> line1;
  BIND Handle<engine::Image> line2;
  BIND Handle<engine::Image> line3;
  BIND Handle<engine::Image> line4;
  BIND_INACTIVE Handle<Transform> award1;
  BIND_INACTIVE Handle<Transform> award2;
  BIND_INACTIVE Handle<Transform> award3;
  BIND_INACTIVE Handle<Transform> award4;
  BIND_INACTIVE Handle<GameObject> chara1;
  BIND_INACTIVE Handle<GameObject> chara2;
  BIND_INACTIVE Handle<GameObject> chara3;
  BIND_INACTIVE Handle<GameObject> chara4;
  BIND Handle<CBBridgeButton> btnDetail;
  BIND_INACTIVE Handle<CBBridgeButton> FavorTips;
  BIND_INACTIVE Handle<GameObject> awardTemp;
  BIND_INACTIVE Handle<GameObject> awardItemTemp;
  BIND Handle<Transform> fansTips;
  BIND Handle<engine::Text> txtUp;
  BIND Handle<engine::Text> txtFavorMax;
  BIND Handle<engine::Text> txtHeroName;
  BIND Handle<engine::Text> txtFavorLv;
  BIND_INACTIVE Handle<GameObject> forbidden;
  BIND Handle<engine::Animator> btnFavor;
  BIND Handle<CBBridgeButton> btnBack;

  int _HeroId = -1;
  bool isPlaying = false;

  /// The click effects of a relation, under "effect/prefabe/", by its place among one to four relations.
  static inline const std::vector<std::string> group1{"uieffect_herorelation_dianji03"};
  static inline const std::vector<std::string> group2{"uieffect_herorelation_dianji01",
                                                      "uieffect_herorelation_dianji03"};
  static inline const std::vector<std::string> group3{
      "uieffect_herorelation_dianji01", "uieffect_herorelation_dianji03", "uieffect_herorelation_dianji04"};
  static inline const std::vector<std::string> group4{
      "uieffect_herorelation_dianji01", "uieffect_herorelation_dianji02", "uieffect_herorelation_dianji03",
      "uieffect_herorelation_dianji04"};
  /// By how many relations there are, from one.
  static inline const std::vector<std::vector<std::string>> _ClickEffect{group1, group2, group3, group4};

 protected:
  int GetLayout() const override;
  void OnReady() override;

 private:
  /// The sets that `count` relations use, in the order of the relations.
  std::vector<Set> SetsFor(int count) const;
  std::vector<int> Relations() const;
  void Claim(int setIndex);
  /// Related heroine's id to the reward row of the relation's next level, -1 when every level is claimed.
  const tsl::ordered_map<int, int>& FanRelationAddDic();
  /// The next reward of her bond with the related heroine, on the bond's card.
  void ShowNextReward(Handle<GameObject> chara, int relatedHeroID);

  std::array<Set, 4> sets;
  std::optional<Game::HeroRelationRewardReq> _Req;
  Handle<GameObject> _SelectEffect;
  /// The animation of `btnFavor`.
  Handle<engine::Animator> _anim;
  std::optional<tsl::ordered_map<int, int>> nextRewards;
  std::optional<std::shared_ptr<Card>> maxStarCard;
};

}  // namespace vorda
