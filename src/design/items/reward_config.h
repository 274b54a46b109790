#pragma once

#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"

namespace vorda {

/// A fixed bundle of items that other tables name by id.
class RewardConfig : public SingletonConfig<int, RewardConfig> {
 public:
  COLUMN_NAMED("ID") int id = 0;
  ItemList itemList;

 private:
  void InitInstance() override;
};

enum class RewardState { None, CanGet, Got };

/// A bundle that is won with stars, and how far the player is with it.
class RewardWrap {
 public:
  explicit RewardWrap(RewardConfig* config);

  RewardConfig* config;
  RewardState state = RewardState::None;
  int StarCount = 0;
};

/// An item that refills over time.
class RecoverItemConfig : public SingletonConfig<int, RecoverItemConfig> {
 public:
  /// The first row that was ever read; a reload does not move it.
  static RecoverItemConfig* InitOllaObjectConfig;

  int ItemID = 0;
  int RecoverMax = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
