/*
 * Keeps mails by id, refreshing a known one in place so that its holders see the change, and
 * queues user messages. Each ShowNextMsg call shows the oldest message and removes it.
 */
#include "core/util/queries.h"
#include "design/framework/locale/to_i18n.h"
#include "player/mail.h"
#include "player/player_resources.h"
#include "player/ports.h"

namespace vorda {

void PlayerResources::RefreshMail(const Game::MailList& mailList) {
  for (const Game::MailData& data : mailList.Mails) {
    if (const std::shared_ptr<Mail> known = _Get(mailDic, data.MailID)) {
      known->Fresh(data);
    } else {
      mailDic[data.MailID] = std::make_shared<Mail>(data);
    }
  }
}

void PlayerResources::DeleteMail(int64_t mailID) { mailDic.erase(mailID); }

void PlayerResources::AddMsg(const Game::UserMsgData& msg) {
  msgList.push_back(msg);
  // Elsewhere the message waits in the list until ShowNextMsg is called.
  if (engine::Global<PlayerPorts>().isHomeOutside()) ShowNextMsg();
}

bool PlayerResources::ShowNextMsg() {
  if (msgList.empty()) return false;
  // A copy, because the erase destroys the element it came from.
  const Game::UserMsgData message = msgList.front();
  msgList.erase(msgList.begin());
  engine::Global<PlayerPorts>().showTip(ToI18n(message.Msg), message.MsgId);
  return true;
}

}  // namespace vorda
