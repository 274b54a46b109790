// The mailbox.
#pragma once

#include <memory>
#include <vector>

#include "net/session/request.h"

namespace vorda {

class Item;

/// Sent as an unread mail is tapped. Its answer, a refusal too, runs the callback, which draws the mails again as the
/// store holds them.
class MailReadProtocol : public Request<ServerCSCmdsCodes::MAIL_READ, kSilent> {
 public:
  static void SendRPC(Action<> callback, int64_t mailID);

 protected:
  void OnFailure(Command& cmd, ErrCode ec) override;
};

class MailRewardProtocol
    : public Request<ServerCSCmdsCodes::MAIL_GETITEM, kUnlockedByResult, const std::vector<std::shared_ptr<Item>>&> {
 public:
  static void SendRPC(Action<const std::vector<std::shared_ptr<Item>>&> callback, int64_t mailID);
  static void Response(const std::vector<std::shared_ptr<Item>>& items);
};

class MailRewardAllProtocol
    : public Request<ServerCSCmdsCodes::MAIL_GETALL, kUnlockedByResult, const std::vector<std::shared_ptr<Item>>&> {
 public:
  static void SendRPC(Action<const std::vector<std::shared_ptr<Item>>&> callback, bool includeStamina);
  static void Response(const std::vector<std::shared_ptr<Item>>& items);
};

}  // namespace vorda
