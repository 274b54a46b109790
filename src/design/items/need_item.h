#pragma once

#include <string>

#include "design/items/item.h"

namespace vorda {

/// An ingredient of a recipe: an item and how many of it one cooking takes.
class NeedItem {
 public:
  /// Throws `TableError` when the id has no row: every count and text of it reads the row, and a table that names an
  /// item it lacks would otherwise fail only when a screen first asks.
  NeedItem(int itemID, int count);

  int OwnCount() const;
  bool MeetNeed() const;
  std::string DesCount() const;
  /// "owned/needed".
  std::string DesNeedCount() const;
  std::string NotEnoughTips() const;

  ItemConfig* config;
  int needCount;

 private:
  Item AsCost() const;
};

}  // namespace vorda
