/*
 * Sends the mailbox requests and completes their callbacks: a read ends with its answer, while the
 * two reward requests end when Response is handed the items.
 */
#include "net/requests/mail_protocols.h"

#include "net/transport/pack_util.h"

namespace vorda {

void MailReadProtocol::SendRPC(Action<> callback, int64_t mailID) { Send(callback, mailID); }

void MailReadProtocol::OnFailure(Command&, ErrCode) { Complete(); }

void MailRewardProtocol::SendRPC(Action<const std::vector<std::shared_ptr<Item>>&> callback, int64_t mailID) {
  Send(callback, mailID);
}

// The lock is released here together with the callback, in line with kUnlockedByResult in the
// class's flags.
void MailRewardProtocol::Response(const std::vector<std::shared_ptr<Item>>& items) { CompleteAndUnlock(items); }

void MailRewardAllProtocol::SendRPC(Action<const std::vector<std::shared_ptr<Item>>&> callback, bool includeStamina) {
  Send(callback, includeStamina);
}

void MailRewardAllProtocol::Response(const std::vector<std::shared_ptr<Item>>& items) { CompleteAndUnlock(items); }

}  // namespace vorda
