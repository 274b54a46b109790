// Small tables that stories and incidents refer to.
#pragma once

#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"
#include "net/records/enums.h"

namespace vorda {

/// The reward for reviewing a story.
class StoryRewardConfig : public SingletonConfig<int, StoryRewardConfig> {
 public:
  /// The reward id that a story's own table gives it; 0 for none, and for the classes whose tables give none.
  static int RewardIDOf(Game::StoryClass storyClass, int storyID);

  COLUMN int ID = 0;
  ItemList rewardList;

 private:
  void InitInstance() override;
};

/// How a story places a skeleton. One without a row has 1 for both values.
class StoryAssConfig : public SingletonConfig<std::string, StoryAssConfig> {
 public:
  // On the table object.
  StoryAssConfig* GetItem(std::string_view id) const;
  /// The first row of the last load.
  static StoryAssConfig* InitStoryAssConfig;

  COLUMN std::string path;
  /// Its height on the screen.
  COLUMN float ScreenRatio = 0;
  COLUMN float scale = 0;

 private:
  void InitInstance() override;
};

/// One option of a gift that lets the player choose.
class ChoiceAwardConfig : public SingletonConfig<PairKey<int, int>, ChoiceAwardConfig> {
 public:
  /// The gift.
  COLUMN_NAMED("id") int ID = 0;
  COLUMN_NAMED("choiceid") int Choiceid = 0;
  COLUMN_NAMED("itemid") int Itemid = 0;
  COLUMN_NAMED("num") int Num = 0;

 private:
  void InitInstance() override;
};

/// What a prize incident gives.
class PrizeAwardConfig : public SingletonConfig<int, PrizeAwardConfig> {
 public:
  COLUMN_NAMED("ID") int id = 0;
  COLUMN int AddFavor = 0;
  ItemList items;

 private:
  void InitInstance() override;
};

/// What a heroine says of a prize incident.
class PrizeTalkConfig : public SingletonConfig<int, PrizeTalkConfig> {
 public:
  COLUMN_NAMED("HeroID") int id = 0;
  COLUMN std::string TalkPath;
  /// The key of its line in the journal.
  COLUMN std::string des;

 private:
  void InitInstance() override;
};

}  // namespace vorda
