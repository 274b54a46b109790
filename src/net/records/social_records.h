// Friends and mail.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/profile_records.h"

namespace Game {

/// The friends to remove.
struct FriendUIDList {
  std::vector<int64_t> FriendUID;
};

/// One friend.
struct FriendData {
  PlayerBaseInfoData PlayerBaseInfo;
  bool GiftReceive = false;  // the friend has sent a gift that the player can collect
  bool GiftSend = false;     // the player has already sent this friend a gift
};

struct FriendListData {
  std::vector<FriendData> Friends;
};

/// The gift state towards one friend.
struct FriendGiftData {
  int64_t UID = 0;
  bool GiftReceive = false;
  bool GiftSend = false;  // a gift was already sent to this friend
};

/// A friend found through the publisher's platform.
struct FriendPlatformData {
  PlayerBaseInfoData PlayerBaseInfo;
  std::string NickName;
  bool GiftReceive = false;
  bool GiftSend = false;
};

struct FriendPlatformListData {
  std::vector<FriendPlatformData> FriendPlatforms;
};

/// An application from another player.
struct FriendInvitedData {
  PlayerBaseInfoData PlayerBaseInfo;
  std::string Message;
};

struct FriendInvitedListData {
  std::vector<FriendInvitedData> FriendInviteds;
};

/// A recommended player.
struct FriendRecommendData {
  PlayerBaseInfoData PlayerBaseInfo;
};

struct FriendRecommendListData {
  std::vector<FriendRecommendData> FriendRecommends;
};

/// An application sent by the player.
struct InviteFriendData {
  int64_t UID = 0;      // player id of the player applied to
  std::string Message;  // the player's introduction
};

/// Same layout as InviteFriendData; no message carries it.
struct FriendInviteData {
  int64_t UID = 0;
  std::string Message;
};

/// One attachment of a mail.
struct MailAttachment {
  int32_t ItemID = 0;
  int32_t ItemCnt = 0;
  int32_t Type = 0;  // a MailAttachType value
  std::vector<std::string> Params;
};

/// One mail.
struct MailData {
  int64_t MailID = 0;
  std::string Title;
  std::string Body;
  std::string Url;  // links, separated by ";"
  bool ReadFlag = false;
  std::vector<MailAttachment> Attachment;
  bool AttachmentFlag = false;  // the attachments have been collected
  int64_t MailTime = 0;
  int64_t ExpireTime = 0;
};

struct MailList {
  std::vector<MailData> Mails;
};

}  // namespace Game
