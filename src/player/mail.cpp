/*
 * Holds a mail's latest record beside values derived from it. The constructor fixes the sending
 * time, links and attachments, then lets `Fresh` store the record and its expiry, as later updates
 * do.
 */
#include "player/mail.h"

#include "core/text/text.h"
#include "core/time/util_time.h"
#include "core/util/ordering.h"
#include "player/player_resources.h"

namespace vorda {

Mail::Mail(const Game::MailData& record)
    : mailTime(UtilGame::ConvertIntDateTime(record.MailTime)),
      URLArrary(SplitAny(record.Url, ";", SplitOptions::RemoveEmpty)) {
  for (const auto& attached : record.Attachment) {
    itemList.push_back(std::make_shared<Item>(attached.ItemID, attached.ItemCnt));
  }
  Fresh(record);
}

void Mail::Fresh(const Game::MailData& record) {
  data = record;
  dueTime = UtilGame::ConvertIntDateTime(record.ExpireTime);
}

TimeSpan Mail::RemainTime() const { return dueTime - PlayerResources::Instance()->Now(); }

// Reads the record, since `itemList` stays filled after the attachments are taken.
bool Mail::HasItems() const { return !data.AttachmentFlag && !data.Attachment.empty(); }

int Mail::IconIndex() const { return (HasItems() ? 1 : 0) + (data.ReadFlag ? 0 : 2); }

int Mail::CompareTo(const Mail& other) const {
  // The other mail's key stands first, which reverses the order: true before false, later before
  // earlier.
  return Compare(std::pair(other.HasItems(), other.mailTime), std::pair(HasItems(), mailTime));
}

std::optional<std::string> Mail::Link(int index) const {
  // Empty parts were dropped on splitting, so in "a;;b" index 1 is "b".
  if (index < 0 || index >= std::ssize(URLArrary)) return std::nullopt;
  return URLArrary[index];
}

}  // namespace vorda
