// The mailbox.
#pragma once

#include <memory>
#include <vector>

#include "net/session/request.h"

namespace vorda {

class Item;

/// Sent as an unread mail is tapped. Its answer, a refusal too, runs the callback, which draws the mails again as the
/// store holds them.
class MailReadProtocol : public Request<MailReadProtocol, ServerCSCmdsCodes::MAIL_READ, kSilent> {
 public:
  static void SendRPC(Action<> callback, int64_t mailID);

 protected:
  void OnFailure(Command& cmd, ErrCode ec) override;

 public:
  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class MailRewardProtocol : public Request<MailRewardProtocol, ServerCSCmdsCodes::MAIL_GETITEM, kUnlockedByResult,
                                          const std::vector<std::shared_ptr<Item>>&> {
 public:
  static void SendRPC(Action<const std::vector<std::shared_ptr<Item>>&> callback, int64_t mailID);
  static void Response(const std::vector<std::shared_ptr<Item>>& items);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class MailRewardAllProtocol : public Request<MailRewardAllProtocol, ServerCSCmdsCodes::MAIL_GETALL, kUnlockedByResult,
                                             const std::vector<std::shared_ptr<Item>>&> {
 public:
  static void SendRPC(Action<const std::vector<std::shared_ptr<Item>>&> callback, bool includeStamina);
  static void Response(const std::vector<std::shared_ptr<Item>>& items);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

}  // namespace vorda
