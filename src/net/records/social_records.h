// Friends and mail.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/profile_records.h"
#include "net/records/wire_record.h"

namespace Game {

/// The friends to remove.
struct FriendUIDList {
  std::vector<int64_t> FriendUID;

  WIRE_RECORD;
};

/// One friend.
struct FriendData {
  PlayerBaseInfoData PlayerBaseInfo;
  bool GiftReceive = false;  // the friend has sent a gift that the player can collect
  bool GiftSend = false;     // the player has already sent this friend a gift

  WIRE_RECORD;
};

struct FriendListData {
  std::vector<FriendData> Friends;

  WIRE_RECORD;
};

/// The gift state towards one friend.
struct FriendGiftData {
  int64_t UID = 0;
  bool GiftReceive = false;
  bool GiftSend = false;  // a gift was already sent to this friend

  WIRE_RECORD;
};

/// A friend found through the publisher's platform.
struct FriendPlatformData {
  PlayerBaseInfoData PlayerBaseInfo;
  std::string NickName;
  bool GiftReceive = false;
  bool GiftSend = false;

  WIRE_RECORD;
};

struct FriendPlatformListData {
  std::vector<FriendPlatformData> FriendPlatforms;

  WIRE_RECORD;
};

/// An application from another player.
struct FriendInvitedData {
  PlayerBaseInfoData PlayerBaseInfo;
  std::string Message;

  WIRE_RECORD;
};

struct FriendInvitedListData {
  std::vector<FriendInvitedData> FriendInviteds;

  WIRE_RECORD;
};

/// A recommended player.
struct FriendRecommendData {
  PlayerBaseInfoData PlayerBaseInfo;

  WIRE_RECORD;
};

struct FriendRecommendListData {
  std::vector<FriendRecommendData> FriendRecommends;

  WIRE_RECORD;
};

/// An application sent by the player.
struct InviteFriendData {
  int64_t UID = 0;      // player id of the player applied to
  std::string Message;  // the player's introduction

  WIRE_RECORD;
};

/// Same layout as InviteFriendData; no message carries it.
struct FriendInviteData {
  int64_t UID = 0;
  std::string Message;

  WIRE_RECORD;
};

/// One attachment of a mail.
struct MailAttachment {
  int32_t ItemID = 0;
  int32_t ItemCnt = 0;
  int32_t Type = 0;  // a MailAttachType value
  std::vector<std::string> Params;

  WIRE_RECORD;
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

  WIRE_RECORD;
};

struct MailList {
  std::vector<MailData> Mails;

  WIRE_RECORD;
};

}  // namespace Game
