// Records that the servers exchange among themselves. Only GmCmdDataReq is ever sent by a client.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/wire_record.h"

namespace Game {

/// A new account as the global server records it.
struct GBCreateUserData {
  // Text fields start empty and numbers start at 0, so a record that is filled only in part cannot
  // tell an unset number from a real 0.
  std::string Guid;
  std::string PtID;
  std::string LoginIP;
  std::string DeviceType;
  std::string PartnerID;
  std::string PtAcc;
  std::string Extension;
  int32_t ScreenWidth = 0;
  int32_t ScreenHeight = 0;
  std::string DeviceModule;
  std::string DeviceID;
  int32_t GraphicAPILevel = 0;
  std::string Version;
  std::string Network;
  std::string TelecomOper;
  int32_t Channel = 0;
  // Sixteen bits here but 32 in GlobalUserDataWrap::OSType, so a value copied from there must fit
  // in -32768 to 32767.
  int16_t OSType = 0;
  std::string PayToken;
  std::string InstallChannel;

  WIRE_RECORD;
};

/// One player as the global server lists it.
struct GlobalUserDataWrap {
  int64_t Uid = 0;
  std::string Username;
  int32_t Level = 0;
  int32_t Score = 0;
  int64_t ScoreTime = 0;
  int64_t SessID = 0;
  bool Reconnect = false;
  int32_t Season = 0;
  int32_t OSType = 0;
  std::string PtID;
  bool Online = false;
  int32_t IconID = 0;
  int32_t IconBorder = 0;
  int32_t PvPCardLevel = 0;

  WIRE_RECORD;
};

// Holds its entries by value; with no players the list is simply empty.
struct GlobalUserList {
  std::vector<GlobalUserDataWrap> Users;

  WIRE_RECORD;
};

/// A game-master command.
struct GmCmdDataReq {
  std::string Kind;
  // Text, not a number: a numeric id has to be formatted before it is stored here.
  std::string Dataid;
  int32_t Count = 0;

  WIRE_RECORD;
};

/// A reference to a command handled later.
struct InternalAsyncCmd {
  // The record carries two numbers and no payload, so the command's own data has to be found by
  // other means. At 16 signed bits, numbering from 0 upwards has 32768 values before one must
  // repeat.
  int16_t SeqID = 0;
  int16_t Opcode = 0;

  WIRE_RECORD;
};

/// A mail that the operators' service sends to one player.
struct OpsaMailData {
  int64_t MailID = 0;
  std::string MailTitle;
  std::string MailContent;
  int32_t IsAttachment = 0;
  int32_t AttachmentNum = 0;
  int32_t Type = 0;
  // There is one id and one count, so a mail of this kind describes a single sort of item, unlike
  // SystemMailData, whose attachment is text.
  int32_t ItemId = 0;
  int32_t ItemNum = 0;

  WIRE_RECORD;
};

/// A system mail addressed to players by level and account age.
struct SystemMailData {
  int64_t MailID = 0;
  std::string Title;
  std::string Body;
  std::string Url;
  std::string Sender;
  int32_t MinLevel = 0;
  int32_t MaxLevel = 0;
  int64_t MinCreateTime = 0;
  int64_t MaxCreateTime = 0;
  std::string Attachment;
  int64_t MailTime = 0;
  int32_t MailDeleteTag = 0;

  WIRE_RECORD;
};

/// A SystemMailData that is sent automatically within a period.
struct SystemAutoMailData {
  // The fields down to MailDeleteTag repeat those of SystemMailData without inheriting them. The
  // two types do not convert to each other, and a field added to one must be added to the other by
  // hand if they are to stay alike.
  int64_t MailID = 0;
  std::string Title;
  std::string Body;
  std::string Url;
  std::string Sender;
  int32_t MinLevel = 0;
  int32_t MaxLevel = 0;
  int64_t MinCreateTime = 0;
  int64_t MaxCreateTime = 0;
  std::string Attachment;
  int64_t MailTime = 0;
  int32_t MailDeleteTag = 0;
  int64_t AutoTimeStart = 0;
  int64_t AutoTimeEnd = 0;
  int64_t AutoTimeDetail = 0;

  WIRE_RECORD;
};

struct InternalFriendData {
  int64_t UID = 0;
  bool GiftReceive = false;
  bool GiftSend = false;

  WIRE_RECORD;
};

struct InternalFriendListData {
  std::vector<InternalFriendData> Friends;

  WIRE_RECORD;
};

struct InternalFriendInvitedData {
  int64_t UID = 0;
  std::string Message;

  WIRE_RECORD;
};

struct InternalFriendInvitedListData {
  std::vector<InternalFriendInvitedData> FriendInviteds;

  WIRE_RECORD;
};

// InternalFriendData with a nickname added, again keyed by the numeric player id.
struct InternalFriendPlatformData {
  int64_t UID = 0;
  std::string NickName;
  bool GiftReceive = false;
  bool GiftSend = false;

  WIRE_RECORD;
};

struct InternalFriendPlatformListData {
  std::vector<InternalFriendPlatformData> FriendPlatforms;

  WIRE_RECORD;
};

// Bare player ids: names and levels have to come from a record such as InternalPlayerData, matched
// by UID.
struct InternalFriendRecommendListData {
  std::vector<int64_t> FriendRecommends;

  WIRE_RECORD;
};

struct InternalFriendsData {
  std::vector<int64_t> Friends;

  WIRE_RECORD;
};

// Keyed by the text GUID; InternalPlatformFriendPlayerData has the numeric UID in its place, so
// the two cannot be matched by id without a lookup such as InternalPlayerData, which holds both.
struct InternalPlatformFriendData {
  std::string GUID;
  std::string NickName;

  WIRE_RECORD;
};

struct InternalPlatformFriendListData {
  std::vector<InternalPlatformFriendData> PlatformFriends;

  WIRE_RECORD;
};

struct InternalPlatformFriendPlayerData {
  int64_t UID = 0;
  std::string NickName;

  WIRE_RECORD;
};

struct InternalPlatformFriendPlayerListData {
  std::vector<InternalPlatformFriendPlayerData> PlatformFriendPlayers;

  WIRE_RECORD;
};

/// A player's profile as the servers exchange it.
struct InternalPlayerData {
  int64_t UID = 0;
  std::string GUID;
  std::string UserName;
  int32_t Level = 0;
  int32_t IconID = 0;
  int32_t IconBorder = 0;
  std::string Sign;
  int64_t LastLogoutTime = 0;
  int32_t GuardID = 0;
  int32_t HighestRank = 0;
  int32_t TotalCard = 0;
  int32_t DistinctCard = 0;
  int32_t TotalPve = 0;
  int32_t TotalPvp = 0;
  int32_t TotalEvent = 0;
  int32_t TotalInvite = 0;
  // The flag is a refusal, so the default false leaves invitations allowed.
  bool FriendInvitedNotAllowed = false;
  int64_t SessionId = 0;
  bool StartPriv = false;
  // PvPPlayerDataWrap::ZRVipKind has 16 bits, so a value above 32767 would not survive a copy into
  // it: 40000 would wrap to -25536.
  int32_t ZRVIPKind = 0;

  WIRE_RECORD;
};

struct InternalPlayerListData {
  std::vector<InternalPlayerData> Players;

  WIRE_RECORD;
};

}  // namespace Game
