#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/time/date_time.h"
#include "design/items/item.h"
#include "net/records/social_records.h"

namespace vorda {

class Mail {
 public:
  explicit Mail(const Game::MailData& record);

  /// Takes the flags and the expiry of a newer record. What was sent, and when, stays.
  void Fresh(const Game::MailData& record);
  /// Negative once it has expired.
  TimeSpan RemainTime() const;
  /// There are attachments still to take.
  bool HasItems() const;
  /// 1 for attachments to take, plus 2 while unread.
  int IconIndex() const;
  /// Those with something to take first, then the newest.
  int CompareTo(const Mail& other) const;
  /// The address of the body's link `index`, when there is one. The notice panel's web view decides which
  /// addresses it loads.
  std::optional<std::string> Link(int index) const;

  Game::MailData data;
  DateTime mailTime;
  DateTime dueTime;
  ItemList itemList;
  std::vector<std::string> URLArrary;
};

}  // namespace vorda
