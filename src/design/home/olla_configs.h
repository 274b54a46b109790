// The outing ("Olla"): a heroine's walk through the areas of a stage, and what she meets there.
#pragma once

#include "design/framework/table/singleton_config.h"

namespace vorda {

class OllaStageConfig : public SingletonConfig<int, OllaStageConfig> {
 public:
  // The texts are keys, and the pictures those of its cell and its background. The fatigue is in hundredths.
  COLUMN_NAMED("ID") int id = 0;
  COLUMN std::vector<int> StarCondition;
  COLUMN std::string name;
  COLUMN std::string showpic;
  // What an outing costs and gives.
  COLUMN int NeedItemID = 0;
  COLUMN int NeedItemCnt = 0;
  COLUMN std::string OptionLevel;
  COLUMN std::string UnlockDes;
  COLUMN int AddExp = 0;
  COLUMN int AddFatigue = 0;
  COLUMN int ActionPoint = 0;
  COLUMN std::string Bg;

 private:
  void InitInstance() override;
};

/// An area of a stage, by stage and area.
class OllaAreaGroupConfig : public SingletonConfig<PairKey<int, int>, OllaAreaGroupConfig> {
 public:
  COLUMN int ID = 0;
  COLUMN int AreaID = 0;
  COLUMN int Weight = 0;

 private:
  void InitInstance() override;
};

class OllaStageAreaConfig : public SingletonConfig<int, OllaStageAreaConfig> {
 public:
  COLUMN_NAMED("ID") int id = 0;
  // How many events the server puts there, and how likely each number is.
  COLUMN std::vector<int> EventNum;
  COLUMN std::vector<int> Weight;
  /// The camera's x in the zone's scene.
  COLUMN float CamPos = 0;
  COLUMN std::string showpic;
  /// The key of the area's name, which the outing does not show.
  COLUMN std::string Title;

 private:
  void InitInstance() override;
};

/// A scene, and the areas that lie in it.
class OllaStageZoneConfig : public SingletonConfig<int, OllaStageZoneConfig> {
 public:
  /// On the table object: the first zone that has the area.
  OllaStageZoneConfig* GetZoneFromArea(int areaid) const;

  COLUMN_NAMED("ID") int id = 0;
  COLUMN_NAMED("AreaID") std::vector<int> areaids;
  COLUMN_NAMED("ZoneName") std::string zonename;

 private:
  void InitInstance() override;
};

/// A place where a chibi can stand.
class OllaZonePosConfig : public SingletonConfig<int, OllaZonePosConfig> {
 public:
  COLUMN int id = 0;
  COLUMN int zoneid = 0;
  COLUMN int areaid = 0;

 private:
  void InitInstance() override;
};

/// Someone who stands in the scene.
class OllaPostConfig : public SingletonConfig<int, OllaPostConfig> {
 public:
  COLUMN int ID = 0;
  COLUMN int HeroID = 0;

  // The scene's object named like `Area` has a child named like `Pos`, which is also a row of `OllaZonePosConfig`.
  COLUMN int Area = 0;
  COLUMN int Pos = 0;

  // The figure, and its rows of `SDEventConfig`: at first, to play, and at the end.
  COLUMN int SD = 0;
  COLUMN int SDEvent = 0;
  COLUMN std::vector<int> SdEventClips;
  COLUMN int endAction = 0;

  /// The story that a story event here plays.
  COLUMN std::string avg;
  COLUMN float scale = 0;

 private:
  void InitInstance() override;
};

class OllaEventConfig : public SingletonConfig<int, OllaEventConfig> {
 public:
  COLUMN int ID = 0;
  /// 1 to 6.
  COLUMN int Type = 0;
  COLUMN int HeroID = 0;
  COLUMN std::string showpic;

 private:
  void InitInstance() override;
};

/// A goal of a stage, and its reward.
class OllaConditionConfig : public SingletonConfig<int, OllaConditionConfig> {
 public:
  COLUMN int ID = 0;
  COLUMN int Type = 0;
  // The keys of two formats: the goal, and the progress towards it.
  COLUMN std::string TypeDesTarget;
  COLUMN std::string TypeDesProcess;
  COLUMN int Param = 0;
  COLUMN int Goal = 0;
  COLUMN std::string GoalIcon;
  COLUMN std::vector<int> ItemID;
  COLUMN std::vector<int> ItemCnt;

 private:
  void InitInstance() override;
};

/// What a heroine says on a stage, by heroine and stage.
class OllaDlgConfig : public SingletonConfig<PairKey<int, int>, OllaDlgConfig> {
 public:
  COLUMN int HID = 0;
  COLUMN int StageID = 0;
  COLUMN std::string BubbleKey;

 private:
  void InitInstance() override;
};

}  // namespace vorda
