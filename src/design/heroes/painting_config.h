#pragma once

#include "design/framework/table/singleton_config.h"
#include "engine/object/math.h"

namespace vorda {

class DialogConfig;

/// Where a portrait is shown.
enum class SceneType { Normal = 1, Lottery, SPA, Battle };

/// A large portrait in one scene: its skeleton, where it can be touched, and what it says on each occasion.
class PaintingConfig : public SingletonConfig<PairKey<int, SceneType>, PaintingConfig> {
 public:
  using Dialogs = std::vector<DialogConfig*>;

  using SingletonConfig::GetData;
  PaintingConfig* GetData(int id, vorda::SceneType sceneType) const;

  /// Picks by the weights of the growth road, which leave out what her favor does not allow; `fromLottery` allows all.
  /// Null when nothing is left.
  static DialogConfig* GetRandomDialog(const Dialogs& dialogList, bool fromLottery);

  // That pick, for each occasion.
  DialogConfig* GetRandomBodyDialog() const;
  DialogConfig* GetRandomSpDialog() const;
  DialogConfig* GetRandomAngryDialog() const;
  DialogConfig* GetRandomPokeDialog() const;
  DialogConfig* GetRandomFirstDialog() const;
  DialogConfig* GetRandomHourlyDialog() const;
  DialogConfig* GetRandomPlaceDialog() const;
  DialogConfig* GetRandomFavorUpDialog() const;
  DialogConfig* GetRandomFavorCritDialog() const;
  DialogConfig* GetRandomWipeMouthDialog() const;
  DialogConfig* GetRandomHeroPageDialog() const;
  DialogConfig* GetRandomHandbookPageDialog() const;
  /// Page 0 is her profile, 1 her relations, any other the gacha.
  DialogConfig* GetRandomEnterDialog(int page) const;
  /// Status 1 is food that she likes, 2 food that she hates.
  DialogConfig* GetRandomFeedDialog(int status) const;

  /// Any of them, whatever her favor.
  DialogConfig* GetRandomBattleDialog() const;
  /// The greeting for a part of the day: 0 is the morning, 3 the night.
  DialogConfig* GetHourlyDialog(int index) const;

  // Touched too often, a heroine gets angry, and each time sooner. All portraits share the one count.
  static void CleanAngryMark();
  static void IncreaseNormalDialogPlayedCount();
  static bool CanPlayAngryDialog();
  static DialogConfig* GetAngryDialog(const PaintingConfig* cfg);

  COLUMN int id = 0;
  COLUMN_NAMED("sceneType") vorda::SceneType SceneType{};
  COLUMN std::string spineRes;

  // Touch areas, in the portrait's space.
  engine::Rect bodyRect;
  engine::Rect spRect;
  engine::Rect dragRect;
  engine::Rect headRect;
  engine::Rect feedRect;

  Dialogs BodyDialogs;
  /// For a touch of the head.
  Dialogs SpDialogs;
  Dialogs AngryDialogs;
  Dialogs PokeDialogs;
  Dialogs FirstDialogs;
  Dialogs HourlyDialogs;
  /// No column fills this one.
  Dialogs PlaceDialogs;
  Dialogs FavorUpDialogs;
  Dialogs FavorCritDialogs;
  Dialogs FavorFoodDialogs;
  Dialogs DefaultFoodDialogs;
  Dialogs HateFoodDialogs;
  Dialogs WipeMouthDialogs;
  Dialogs HeroPageDialogs;
  Dialogs HandbookPageDialogs;
  Dialogs HeroInfoEnterDialogs;
  Dialogs FetterEnterDialogs;
  Dialogs LotteryEnterDialogs;
  Dialogs BattleDialogs;

  // The ids of her lines for the results of features.
  // Read after the lists, as they follow them in the table.
  int dojodone = 0;
  int dojodonelvup = 0;
  int dojobigdone = 0;
  /// From the column "starup".
  int upgrade = 0;
  int changeGuard = 0;
  int bathbegin = 0;
  int ollasuc = 0;
  int ollafail = 0;

 private:
  static constexpr int kFirstAngryInterval = 5;

  void InitInstance() override;
  void ReadAreas(const RowCells& cells);
  void ReadDialogs(const RowCells& cells);
  void ReadResultLines(const RowCells& cells);
  static void InitDialogList(Dialogs& dialogList, const std::vector<int>& dialogIDs);

  // Shared by all portraits; each load of the table starts them again.
  static int s_normalDialogPlayedCount;
  static int s_angryDialogPlayIntervalCount;
};

/// The one value of the poke feature, from the table's first row. The table keeps no rows.
class PokeRewardConfig : public SingletonConfig<int, PokeRewardConfig> {
 public:
  static int NeedFatigue;

 private:
  void InitInstance() override;
};

}  // namespace vorda
