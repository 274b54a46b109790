// The experience pool: a store of card experience from which a card is trained by at most one level.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/singleton/singleton_mono.h"
#include "net/records/card_records.h"

namespace vorda {

class Card;
class TrainConfig;
class equipView;
struct ExppoolHeroFan;

/// How many trainings a request asks for; only one at a time is sent.
enum class TrainType : int16_t { TrainType_Once = 0, TrainType_Max = 1 };

/// What the experience-pool screen chooses and shows: the pool, the card to train, the training item that pays first,
/// and the server's last training result. The server trains; this only previews and asks.
class ExpPool : public SingletonMono<ExpPool> {
 public:
  /// The pool's experience is the count of this item.
  static constexpr int kPoolItem = 14;

  /// Reads the pool again.
  void NewTrain();
  /// The owned card of the chooser's entry; none without one.
  void UseCard(const ExppoolHeroFan* rve);
  /// The training item of that item id; none when it has no row.
  void UseTrainConfig(int itemid);
  /// One training as the client expects it: the pool left, the level reached and its cap, the bar's value after, and
  /// what the next level needs. False, with a tip, while no card is chosen.
  bool PreviewTrain(int& onwerexp, int& cardlevel, int& cardmaxlevel, int64_t& realExpMax, int& nextlevelneedexp);
  int GetNextLevel(const Card& c) const;
  int64_t GetNextLevelNeedExp(const Card& c) const;
  int64_t GetLevelNeedExp(const Card& c, int level) const;
  /// A card of design data like `c` at another level, to show its attributes there.
  std::shared_ptr<Card> GetCard(const Card& c, int level) const;
  void RequestTrain();
  void RequestTrain(TrainType traintype, int carduid, int itemid);
  void TrainData(const Game::TrainCardResult& result);
  void ResponseTrain();
  /// The open screen plays the training.
  void Dis();
  /// Uses one card-experience item to fill the pool; `done` runs once the server has.
  void UserEquipConfig(Handle<equipView> ev, Action<> done);
  /// Forgets everything; the screen's next opening starts anew.
  void Dispose();

  int OnwerExp() const { return _OnwerExp; }
  void SetOnwerExp(int value) { _OnwerExp = value; }
  int OnwerExpMax() const { return _OnwerExpMax; }
  void SetOnwerExpMax(int value) { _OnwerExpMax = value; }

  /// Experience drawn as reserved on the pool's second bar.
  float UseTrain = 0;
  const TrainConfig* _TC = nullptr;
  std::shared_ptr<Card> _C;
  std::optional<Game::TrainCardResult> _TrainCardResult;

 private:
  void OnAwake() override;
  int _OnwerExp = 0;
  int _OnwerExpMax = 0;
};

}  // namespace vorda
