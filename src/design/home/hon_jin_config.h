#pragma once

#include <optional>
#include <vector>

#include "design/framework/table/singleton_config.h"

namespace vorda {

class HeroConfig;
class SDEventConfig;

/// The kind of an incident. Those up to 17 are also the server's.
enum class HonJinConfigType {
  HonjinEventType_None,
  HonjinEventType_Task,
  HonjinEventType_Event,
  HonjinEventType_Move,
  HonjinEventType_ChipTask,
  HonjinEventType_InitTask,
  HonjinEventType_SingleTask,
  HonjinEventType_Delegation,
  HonjinEventType_DelegationGoods,
  HonjinEventType_DelegationMove,
  HonjinEventType_Gaiden,
  HonjinEventType_GaidenEvent,
  HonjinEventType_DelegationEvent,
  HonjinEventType_RunningMan,
  HonjinEventType_DailyEvent,
  HonjinEventType_DailyMove,
  HonjinEventType_DailyRelateGoods,
  HonjinEventType_DailyRelateMove,
  HonjinEventType_SpaShowerGel = 100,
  HonjinEventType_Shopkeeper = 2000,
  HonjinEventType_NEwbie = 99998,
  HonjinEventType_MainStory = 99999,
  HonjinEventType_Dojo = 1111111,
  HonjinEventType_Spa = 2222222,
};

/// The kinds of incident whose chibi walks about.
bool IsWalkingEvent(HonJinConfigType type);

/// Where a chibi goes among the layers of a prop.
enum class HJPropOp { AddBefore = 1, Exchange = 2, AddBehind = 4 };

/// A home location: an incident, with the place and the chibi that show it.
class HonJinConfig : public SingletonConfig<int, HonJinConfig> {
 public:
  /// On the table object. A miss gives null and says why in `errmsg`, which is otherwise emptied.
  HonJinConfig* GetItem(int id, std::string& errmsg) const;

  COLUMN int HonjinID = 0;

  // The heroine who stands there; below 1 for none.
  COLUMN int HID = 0;
  HeroConfig* HC = nullptr;
  COLUMN_NAMED("ServerHID") int ShowHID = 0;
  COLUMN HonJinConfigType EventType{};
  /// For the kinds of task, the task's id.
  COLUMN std::string EventID;
  /// The lines of her portrait there that have a row; none when there are none.
  COLUMN std::optional<std::vector<int>> PaintingID;

  // When the server may choose it.
  COLUMN int FavorLevelRequired = 0;
  COLUMN int StoryIDMin = 0;
  COLUMN int StoryIDMax = 0;
  /// The table has no such columns: they stay 0.
  int OpenTimeBeing = 0;
  int OpenTimeEnd = 0;

  // Its zone and way point.
  COLUMN int HonjinArea = 0;
  COLUMN int HonjinPost = 0;

  // Its chibi. `SDE` and `SDEC` are both the row of `SDEventID`.
  COLUMN int SDID = 0;
  COLUMN int SDEventID = 0;
  SDEventConfig* SDE = nullptr;
  SDEventConfig* SDEC = nullptr;
  COLUMN std::string SDBubble;
  COLUMN int SDBubbleType = 0;
  /// The location that stands for her while she walks away from this one.
  COLUMN int RunMapHonjinID = 0;
  /// The story that a tap on a delegation plays first.
  COLUMN std::string avg;
  COLUMN float scale = 0;
  COLUMN HJPropOp lbstype{};
  COLUMN int propsid = 0;

 private:
  void InitInstance() override;
};

/// A delegation, by the id of its location.
class HonjinDelegationConfig : public SingletonConfig<int, HonjinDelegationConfig> {
 public:
  COLUMN int ID = 0;
  COLUMN int FatigueCost = 0;
  COLUMN int ActivityAdd = 0;
  COLUMN int AutoActivityAdd = 0;
  /// The locations that can be its target.
  COLUMN std::vector<int> RandomHonjinID;

  // Text keys of its panel.
  COLUMN std::string taskcontent;
  COLUMN std::string taskok;
  COLUMN std::string Deliverycontent;
  COLUMN std::string Deliveryno;
  COLUMN std::string Deliveryyes;
  COLUMN int paintingid = 0;

  // Text keys of its titles: while open, finished by the player, finished by itself, and never begun.
  COLUMN std::string TitleOpen;
  COLUMN std::string TitleEnd;
  COLUMN std::string TitleAtouEnd;
  COLUMN std::string TitleNoStart;

 private:
  void InitInstance() override;
};

/// What the journal says of a daily incident.
class HonjinDailyConfig : public SingletonConfig<int, HonjinDailyConfig> {
 public:
  COLUMN_NAMED("ID") int id = 0;
  COLUMN std::string des;

 private:
  void InitInstance() override;
};

/// The scale and the place of a portrait on each kind of screen.
class HonjinAssConfig : public SingletonConfig<int, HonjinAssConfig> {
 public:
  /// The first row read; null for an empty table. For scripts.
  static inline HonjinAssConfig* InitHonjinAssConfig = nullptr;

  COLUMN int PaintingID = 0;

  // A heroine's incident.
  COLUMN float Seesb_Scale = 0;
  COLUMN float Seesb_ScreenRatio = 0;
  // A home task.
  COLUMN float Task_Scale = 0;
  COLUMN float Task_ScreenRatio = 0;
  // All others.
  COLUMN float ScreenRatio = 0;
  COLUMN float Common_Scale = 0;
  // A new favor level.
  COLUMN float FavorCriticalUp_Scale = 0;
  COLUMN float FavorCriticalUp_ScreenRatio = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
