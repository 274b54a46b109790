#pragma once

#include <optional>
#include <vector>

#include "design/framework/table/singleton_config.h"
#include "net/records/enums.h"

namespace vorda {

/// A line that a heroine speaks. Rows that are not marked `isShow` are left out of the table.
class DialogConfig : public SingletonConfig<int, DialogConfig> {
 public:
  enum class SoundType { Sys = 1, Ue, Battle, Honjin };

  std::string Text() const;
  /// Its title in the voice lists.
  std::string SoundDes() const;
  std::string SoundUnlockDes() const;

  /// On the table object: all her lines.
  std::vector<DialogConfig*> GetItems(int heroid) const;
  /// The ids that have a row, in their order; none when there are none.
  static std::optional<std::vector<int>> RemoveInvalidDialogID(std::vector<int> dialogIDs);

  // In the order of the table's columns, in which a row is read.
  COLUMN int id = 0;
  COLUMN_NAMED("heroid") int HeroID = 0;
  /// She never says it below this favor level, and says it less often above `MaxFavorLevel`.
  COLUMN_NAMED("minFavorLevel") int MinFavorLevel = 0;
  COLUMN_NAMED("maxFavorLevel") int MaxFavorLevel = 0;
  COLUMN_NAMED("type") SoundType _SoundType{};
  COLUMN std::string text;
  /// The cue in her voice bank.
  COLUMN std::string soundID;
  COLUMN Game::HeroInfoUnlockType UnlockType{};
  COLUMN int param1 = 0;
  COLUMN std::string soundunlockdes;
  COLUMN std::string sounddes;

  // The portrait's animation and face before, during and after the line.
  COLUMN std::string preRock;
  COLUMN std::string preRockEmotion;
  COLUMN std::string inLoop;
  COLUMN std::string inLoopEmotion;
  COLUMN std::string postRock;
  COLUMN std::string postRockEmotion;
  /// In seconds.
  COLUMN float totalTime = 0;
  COLUMN int sortID = 0;

 private:
  void InitInstance() override;
};

/// The line that a card speaks on an event. The key is the event's number and the card id.
class FunctionVoiceConfig : public SingletonConfig<PairKey<int, int>, FunctionVoiceConfig> {
 public:
  enum Function {
    EQUIP = 1,
    CHANGE_SP,
    CHANGE_GUARD,
    DISPLAY_SP,
    PVE_DIE,
    PVE_WIN,
    PVE_FAIL,
    UPGRADE,
    BATH_START,
    TRAIN_START,
    EXPPOOL_SUC,
    EXPPOOL_BIGSUC,
    LINEUP,
    LINEUP_LEADER,
  };

  /// The line's cue; "0" when the line has no row.
  std::string GetCue() const;

  COLUMN_NAMED("FunctionID") int functionID = 0;
  COLUMN_NAMED("CardID") int cardID = 0;
  COLUMN_NAMED("DialogID") int dialogID = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
