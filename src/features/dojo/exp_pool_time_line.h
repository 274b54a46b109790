#pragma once

#include <array>
#include <string_view>

#include "design/cards/card_enums.h"
#include "design/home/hang_configs.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace engine {
class Image;
class Skeleton;
}  // namespace engine

namespace vorda {

class Card;
class ExppoolPanel;
class SDAgent;
class SpineAnimationMono;
class TrainConfig;

/// The experience pool's stage: a background and a stage by the card's class, her chibi, a home-base figure on the
/// melee stage, and the sparring partner of the training item, posed by how she feels about him. It plays a training
/// that the server has accepted: two attacks, their bubbles, and the success mark with her line.
class ExpPoolTimeLine : public Component {
 public:
  void Ready();
  void SetCard(std::shared_ptr<Card> c);
  void ResetCard();
  void ShowEqup(int honjinid, Handle<Transform> root);
  void ShowBg(int id);
  void ShowHero(std::shared_ptr<Card> c, Handle<Transform> root);
  void SetTrain(const TrainConfig* row);
  void SetTrain(const TrainConfig* row, Handle<Transform> root);
  void RefreshRelation();
  void effectbone(int motionstag, std::shared_ptr<engine::Skeleton> skeleton, Handle<Transform> root);
  static engine::Routine _Dis(Handle<ExpPoolTimeLine> self, Handle<ExppoolPanel> panel);

  /// By (melee 0, ranged 2) + (night 1, day 0).
  static constexpr std::array<std::string_view, 4> BgRes{
      "UIMain/Img/Bg/exppool/Exppool_bg_04", "UIMain/Img/Bg/exppool/Exppool_bg_03",
      "UIMain/Img/Bg/exppool/Exppool_bg_02", "UIMain/Img/Bg/exppool/Exppool_bg_01"};
  /// By `Relation`: the partner's pose, his bubble and hers.
  static constexpr std::array<std::string_view, 3> relationcarddo{"win", "B_sit01", "B_recline01"};
  static constexpr std::array<int, 3> relationtrainqp{11, 12, 13};
  static constexpr std::array<int, 3> relationtcardqp{14, 15, 16};

  Handle<Transform> _bigScuceees;
  Handle<Transform> _Scuceees;
  Handle<engine::Image> _attach_bg;
  Handle<Transform> _wood_parent;
  Handle<Transform> _arrow_parent;

 private:
  /// The stage of the card's class, and its home-base figure; none for a class outside the six.
  Handle<Transform> StageOf(CardClass cc) const;

  std::shared_ptr<Card> _C;
  CardClass _cc = CardClass::Knife;
  Handle<SpineAnimationMono> _sdCard;
  Handle<SDAgent> _sdStory;
  const TrainConfig* _TC = nullptr;
  Handle<SpineAnimationMono> _sdTrainCard;
  Relation _Relation = Relation::Normal;
};

}  // namespace vorda
