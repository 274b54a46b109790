#pragma once

#include <string>

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// A background of the player's room in the main city, with its day and night rooms.
class HouseBackgroudConfig : public SingletonConfig<int, HouseBackgroudConfig> {
 public:
  static constexpr int kUnlockedByItem = 1;

  /// Its localised name.
  std::string Name() const;
  bool IsUnlock() const;

  COLUMN_NAMED("Id") int ID = 0;
  /// 1: the player must own `ItemID`; any other: always open.
  COLUMN_NAMED("Type") int TypeID = 0;
  COLUMN_NAMED("ItemId") int ItemID = 0;
  COLUMN std::string PreviewImg;
  COLUMN std::string NameImg;
  COLUMN std::string UnlockTips;
  // The object templates of the two rooms.
  COLUMN std::string DayResPath;
  COLUMN std::string NightResPath;

 private:
  void InitInstance() override;
};

}  // namespace vorda
