// The experience shown after a battle: each card's level and bar, the player's, the wanted task's, and the pool that
// takes the cards' surplus.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/stage/stage_manager.h"
#include "core/events/cb_event.h"
#include "engine/scene/game_object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class Card;
class CardUpgradeConfig;
class RewardTaskConfig;

/// On the result screen: fills its widgets from the battle's result and the records taken before it, then steps the
/// bars frame by frame when asked, and says when each has ended. It never changes the player's state.
class FinishPanelLevelUp : public Component {
 public:
  /// One card on screen, with the widgets of its slot.
  class CardInfo {
   public:
    explicit CardInfo(Handle<Transform> slot);

    void SetCardInfoEnterData(const StageManager::Card4Result& enter, const StageManager::Card4Result& finish,
                              const Card& card);
    engine::Routine ExpCard(StageManager::Card4Result enter, StageManager::Card4Result finish);
    void InitData(const StageManager::Card4Result& record);
    void RefreshFavor(bool inHonjin, bool isFull, const Game::HeroAddFavor* favor);
    engine::Routine ExpPool(Handle<Transform> target);

    Handle<GameObject> CardObj() const { return cardObj; }

    Handle<engine::Image> imgRarity;
    Handle<engine::Image> imgLevelUp;
    Handle<engine::Image> expBar;
    Handle<Transform> ExpUp;
    Handle<engine::Text> levelNow;
    Handle<engine::Text> levelMax;
    Handle<engine::Text> txtExpUp;
    Handle<Transform> maxLevel;
    Handle<engine::Text> txtExp;
    Handle<GameObject> FavorRootObj;
    Handle<engine::Text> txtFavor;
    Handle<engine::Image> favorIcon;
    bool _ExpDone = false;
    bool _ExpSkip = false;
    bool _OverFlowDone = false;
    bool _OverFlowSkip = false;
    std::string _EffectPath = "effect/prefabe/uieffect_HeroList";
    int HeroID = 0;

   private:
    void ShowExp(int exp, const CardUpgradeConfig* row);
    /// The final level and experience, by the row that the stepping `reached`; none shows the level alone.
    void ShowFinal(const StageManager::Card4Result& finish, const CardUpgradeConfig* reached);

    Handle<GameObject> cardObj;
  };

  static constexpr int kSlots = 6;
  static constexpr int kMainSlots = 3;
  /// Rate factor of the wanted-experience bar.
  static inline float expSpeed = 50;

  void FillLevelUpData();
  void FillPVPLevelUpData();
  void CardLevelUp();
  bool IsCardExpDone() const;
  void PlayerLevelUp();
  bool IsPlayerExpDone() const { return _isPlayerExpDone; }
  void CardExpOverFlow();
  bool IsOverFlowDone() const;
  void EnableCardEffect();
  void InitCardData();
  void InitHeroFavorData();
  void Skip();
  void PlayerLevelUpFinished(const CBEvent& event);

  const std::vector<std::unique_ptr<CardInfo>>& Cards() const { return _CardinfoList; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Init();
  /// The main cards shown, from slot 0 without gaps; returns how many.
  int FillMainCards(bool withGain);
  void FillAssistCards(int mainShown);
  void InitPlayerData();
  void InitWantedPlayerData();
  /// The wanted bar and its figure; nothing without the row.
  static const RewardTaskConfig* WantedRow(int level);
  void ShowWantedExp(const RewardTaskConfig* row, double exp);
  void ShowPlayerExp(int exp, int expMax);
  int LargestGain(size_t from, size_t to) const;
  engine::Routine ExpPlayer();
  engine::Routine WantedExpPlayer();
  engine::Routine ExpPoolBar(int points);
  engine::Routine CheckPlayerLevelUpEvent();

  std::array<Handle<Transform>, kSlots> arrCharactors;
  std::vector<std::unique_ptr<CardInfo>> _CardinfoList;
  Handle<engine::Image> imgExpPoolBar;
  Handle<engine::Text> txtExpPool;
  bool _ExpPoolSkip = false;
  Handle<engine::Text> txtExp;
  Handle<engine::Text> txtLV;
  Handle<engine::Image> imgExpPlayerBar;
  Handle<engine::Text> txtExpPlayerUp;
  Handle<engine::Text> txtWantedExp;
  Handle<engine::Text> txtWantedLV;
  Handle<engine::Image> imgWantedExpPlayerBar;
  Handle<engine::Text> txtWantedExpPlayerUp;
  bool _PlayerExpSkip = false;
  int _OwnExp = 0;
  Handle<Transform> _zrVipExpAddTrans;
  Handle<engine::Image> imgExp;
  Handle<engine::Text> txtMainExeUp;
  Handle<engine::Text> txtSubExeUp;
  Handle<Transform> subTitle;
  bool _isPlayerExpDone = false;
  bool waitPlayerLevelUp = false;
  EventCallBack levelUpListener;
};

}  // namespace vorda
