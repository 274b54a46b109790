// The mailbox: the welcome mails of a new player, reading them and taking what they carry.
#include <algorithm>
#include <string>
#include <string_view>

#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "net/records/constants.h"
#include "net/records/item_records.h"
#include "net/records/social_records.h"

namespace vorda::devserver {
namespace {

using namespace Game::GOODS_ID;

constexpr int64_t kDay = 24 * 60 * 60;

/// Stands in a mail's link for where the stand-in serves its web pages, which changes from run to run.
constexpr std::string_view kWebPages = "{web}";
/// Where the news mail's link pointed before it led to the stand-in's own pages.
constexpr std::string_view kNowhere = "https://vorda.example/news";

/// The mails as the client is to see them, their links leading to the stand-in's pages.
Game::MailList Sent(const Context& context, std::vector<Game::MailData> mails) {
  for (Game::MailData& mail : mails) {
    if (mail.Url.starts_with(kNowhere))
      mail.Url.replace(0, kNowhere.size(), std::string(kWebPages) + "/notice/festival");
    for (size_t at = mail.Url.find(kWebPages); at != std::string::npos; at = mail.Url.find(kWebPages, at)) {
      mail.Url.replace(at, kWebPages.size(), context.webAddress);
    }
  }
  return Game::MailList{std::move(mails)};
}

Game::MailData& MailOf(Context& context, int64_t mailID) {
  std::vector<Game::MailData>& mails = context.account.mails;
  const auto found = std::ranges::find(mails, mailID, &Game::MailData::MailID);
  Require(found != mails.end(), ErrCode::ERR_MAIL_INVALID);
  return *found;
}

bool HasItems(const Game::MailData& mail) { return !mail.AttachmentFlag && !mail.Attachment.empty(); }

bool CarriesStamina(const Game::MailData& mail) {
  return std::ranges::any_of(mail.Attachment, [](const Game::MailAttachment& item) {
    return item.ItemID == GOODS_ID_STAMINA || item.ItemID == GOODS_ID_TASKSTAMINA;
  });
}

/// Marks the mails' attachments as taken, gives them, and tells the client the mails and then what they held.
void Take(Context& context, const std::vector<Game::MailData*>& taken) {
  std::vector<Game::ItemData> items;
  Game::MailList changed;
  for (Game::MailData* mail : taken) {
    for (const Game::MailAttachment& item : mail->Attachment) {
      items.push_back({.ItemID = item.ItemID, .Count = item.ItemCnt});
    }
    mail->AttachmentFlag = true;
    mail->ReadFlag = true;
    changed.Mails.push_back(*mail);
  }
  GiveQuietly(context, items);
  context.Push<&IClientCmds::MailNtf>(Sent(context, changed.Mails));
  context.Push<&IClientCmds::GetMailItemResult>(Game::ItemDataList{items});
}

void Read(Context& context, int64_t mailID) {
  Game::MailData& mail = MailOf(context, mailID);
  mail.ReadFlag = true;
  context.Push<&IClientCmds::MailNtf>(Sent(context, {mail}));
}

void TakeOne(Context& context, int64_t mailID) {
  Game::MailData& mail = MailOf(context, mailID);
  Require(!mail.Attachment.empty(), ErrCode::ERR_MAIL_NO_ITEM);
  Require(!mail.AttachmentFlag, ErrCode::ERR_MAIL_ALREADY_GOT_ITEM);
  Take(context, {&mail});
}

/// Stamina is left in its mails unless the player asks for it too, so that she does not waste it over her cap.
void TakeAll(Context& context, bool includeStamina) {
  std::vector<Game::MailData*> taken;
  for (Game::MailData& mail : context.account.mails) {
    if (HasItems(mail) && (includeStamina || !CarriesStamina(mail))) taken.push_back(&mail);
  }
  Require(!taken.empty(), ErrCode::ERR_MAIL_NO_ATTACHMENT);
  Take(context, taken);
}

void OnLogin(Context& context) {
  std::erase_if(context.account.mails, [now = Now()](const Game::MailData& mail) { return mail.ExpireTime <= now; });
  context.Push<&IClientCmds::MailNtf>(Sent(context, context.account.mails));
}

void Welcome(Account& account) {
  const int64_t now = Now();
  account.mails = {
      {.MailID = 1,
       .Title = "Welcome to the inn",
       .Body = "The lanterns are lit and your room is ready. Take these to settle in.",
       .Attachment = {{.ItemID = GOODS_ID_RMB, .ItemCnt = 300}, {.ItemID = GOODS_ID_GOLD, .ItemCnt = 5000}},
       .MailTime = now - 60,
       .ExpireTime = now + 30 * kDay},
      {.MailID = 2,
       .Title = "A little pick-me-up",
       .Body = "Some stamina for the road ahead.",
       .Attachment = {{.ItemID = GOODS_ID_STAMINA, .ItemCnt = 60}},
       .MailTime = now - 120,
       .ExpireTime = now + 7 * kDay},
      {.MailID = 3,
       .Title = "News from the road",
       .Body = "Read the latest <link=news><u>news</u></link>. <link=bad><u>Another link</u></link>.",
       .Url = std::string(kWebPages) + "/notice/festival;javascript:alert(1)",
       .MailTime = now - 180,
       .ExpireTime = now + 14 * kDay},
  };
}

const Registration kMail({
    .requests = {{ServerCSCmdsCodes::MAIL_READ, Read},
                 {ServerCSCmdsCodes::MAIL_GETITEM, TakeOne},
                 {ServerCSCmdsCodes::MAIL_GETALL, TakeAll}},
    .onCreate = Welcome,
    .onLogin = OnLogin,
});

}  // namespace
}  // namespace vorda::devserver
