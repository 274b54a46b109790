#pragma once

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// A series of potions: a timed bonus on what battles give.
class PotionConfig : public SingletonConfig<int, PotionConfig> {
 public:
  enum class PotionType { Exp = 1, Coin = 10, Favor = 4 };

  std::string Tips() const;

  COLUMN_NAMED("ID") int id = 0;
  COLUMN_NAMED("Type") PotionType effectType{};
  COLUMN_NAMED("Value") int effectValue = 0;
  COLUMN_NAMED("Tip_des") std::string tips;
  COLUMN_NAMED("IconPath") std::string icon;

 private:
  void InitInstance() override;
};

}  // namespace vorda
