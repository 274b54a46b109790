// Requests that serve the running of the game. Others send them; only their acknowledgements come here.
#pragma once

#include <string>

#include "net/session/request.h"

namespace vorda {

/// Tells the server that the player has read one of its messages.
class UserMsgProtocol
    : public Request<UserMsgProtocol, ServerCSCmdsCodes::USER_MSG_CLOSE, kNoLock | kSilent | kInBackground> {
 public:
  static void Send(int64_t msgId);
};

class ShareProtocol : public Request<ShareProtocol, ServerCSCmdsCodes::SHARE_SUCCESS, kNamesError> {};

class GMProtocol : public Request<GMProtocol, ServerCSCmdsCodes::GMCMD, kSilent> {};

class StatLogProtocol : public Request<StatLogProtocol, ServerCSCmdsCodes::STAT_LOG, kSilent> {};

/// The check of the design tables against those of the server.
class MD5Protocol : public Request<MD5Protocol, ServerCSCmdsCodes::MD_CHECK, kNamesError> {
 public:
  /// Does nothing, unless a hot-fix says which tables to check.
  static void Send();
  /// The file's text with every line ending as CR LF.
  static std::string GetNextCRLFPosition(const std::string& fileName);
};

}  // namespace vorda
